#include "cli/sheet_amounts.h"

#include <sstream>
#include <vector>

#include "common/key_filter.h"
#include "common/messages.h"
#include "common/numbers.h"

namespace qv::cli {

void addSheetAmountOptions(CLI::App& sub, SheetAmounts& a) {
    sub.add_option("--amounts", a.amounts,
                   "The eight amount boxes, separated by commas (straight time 1, straight time 2, O.T., "
                   "O.T. 1.5X, holiday, vacation-sick, dollars, tips hours); missing ones stay empty");
    sub.add_flag("--ot2x", a.ot2x, "Pay the O.T. box at double rate (2X)");
    sub.add_flag("--louisiana-prior", a.louisianaPrior, "Check \"Louisiana- Prior to July 1\"");
}

std::string sheetAmountsProblem(SheetAmounts& a) {
    a.boxes = {};
    if (a.amounts.empty()) return {};
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(a.amounts);
    while (std::getline(in, part, ',')) parts.push_back(part);
    if (a.amounts.back() == ',') parts.emplace_back();
    if (parts.size() > a.boxes.size()) return "--amounts takes at most eight amounts, separated by commas.";
    for (std::size_t i = 0; i < parts.size(); ++i) a.boxes[i] = parts[i];
    return {};
}

// What a script types must be what a user could type and mean: only the
// characters the box takes, and a number (or nothing). "abc", "$5", "1e30"
// or "--5" are refused rather than read as 0 or as something else.
bool typedAmountIsNumber(const std::string& text) {
    if (text.find_first_not_of(" ") == std::string::npos) return true;
    for (char c : text)
        if (!numericKeyAccepted(c)) return false;
    return convertNumber(text).has_value();
}

PaidPeriod payPeriod(Session& s, const SheetAmounts& a) {
    App& app = *s.app;
    PaidPeriod paid;
    SheetView& view = paid.view;
    view = openedSheetView(s);  // the sheet as the employee was opened
    view.amounts = a.boxes;
    view.ot2x = a.ot2x;
    view.louisianaPrior = view.louisianaPrior || a.louisianaPrior;
    for (const std::string& typed : a.boxes) {
        if (!typedAmountIsNumber(typed)) {
            s.ui.message(kNonNumeric);
            return paid;
        }
    }

    const PayInput input{a.boxes, a.ot2x, view.payDate, view.louisianaPrior};
    EmployeeRecords& rec = paid.records;
    PayResult& result = paid.result;
    std::string problem;
    std::optional<PayYear> year;
    if (const std::string_view amounts = payAmountsRefusal(input.amounts); !amounts.empty()) {
        result.messages.emplace_back(amounts);
    } else if (year = loadPayYear(app.folder(), input.payDate, &problem); !year) {
        result.messages.push_back(problem);
    } else {
        // The employee as opened (the records read once, when the command
        // started; a damaged file of the default files read as missing).
        rec = s.records;
        result = payEmployee(app.folder(), rec, *year, input, app.DefaultRate);
    }
    for (const std::string& m : result.messages) s.ui.message(m);
    if (year) view.taxYear = year->taxYear.year;
    view = sheetViewAfter(view, result, app.UserFile, view.totalGross);
    if (result.outcome == PayOutcome::Refused) return paid;

    // The save after the calculation; a file it could not write stops it
    // there, and the period is neither kept nor posted.
    paid.status = result.outcome == PayOutcome::Done ? kOk : kFailed;
    if (!saveFiles(s, result.files)) paid.status = kFailed;
    // A file found damaged when the employee was opened means the period was
    // worked out on other settings than the employee's.
    if (app.damagedFilesSeen() != 0) paid.status = kFailed;
    return paid;
}

}  // namespace qv::cli
