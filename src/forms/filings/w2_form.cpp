/*
 * Runs the "W-2 and W-3" window. Show works out the year's W-2s from the working folder, keeps
 * them in year_ and lays them out as fixed-width text in lbW2. Print and Write EFW2 File act on
 * that kept year, and only while `shown` is set. open() picks the default year and runs Show at
 * once. Each command loads the employer record for itself: at Show time a missing record only
 * blanks box 15's fallback state, while Print and EFW2 stop with a message. The EFW2 command
 * writes the file, reads it back and checks it before reporting success.
 */
#include "forms/filings/w2_form.h"

#include <algorithm>

#include "common/file_io.h"
#include "common/messages.h"
#include "engine/filings/efw2.h"
#include "forms/filings/w2_print.h"
#include "forms/paysheet/app.h"
#include "forms/printing/document_name.h"
#include "platform/printer.h"

namespace qv {

W2Form& App::w2Form() { return formIn(w2Form_); }

namespace {

constexpr std::string_view kTitle = "W-2 and W-3";
constexpr std::string_view kEfw2DefaultName = "W2REPORT";

// Pads `s` with spaces to `width`, on the left when `right` is set and on the right otherwise; a
// string already that wide or wider comes back whole and is never cut. Example: padded("12.50", 8,
// true) gives "   12.50".
std::string padded(std::string s, std::size_t width, bool right) {
    if (s.size() >= width) return s;
    return right ? std::string(width - s.size(), ' ') + s : s + std::string(width - s.size(), ' ');
}

}  // namespace

std::string w2ListText(const W2Year& y, const std::string& employerState) {
    // Two lines for each W-2: boxes 1 to 12D, then the state and local boxes 15 to 20 under them.
    constexpr std::size_t kName = 18, kAmount = 12, kState = 8;
    std::vector<W2BoxInfo> federal, local;
    // The split compares enum values, so every box from StateWages on in the W2Box order goes to
    // the second line and every earlier box to the first.
    for (const W2BoxInfo& b : kW2Boxes) (b.box >= W2Box::StateWages ? local : federal).push_back(b);
    std::string out = padded("Employee", kName, false);
    for (const W2BoxInfo& b : federal) out += padded("Box " + std::string(b.number), kAmount, true);
    out += "\n" + std::string(kName, ' ') + padded("Box 15", kState, false);
    for (const W2BoxInfo& b : local) out += padded("Box " + std::string(b.number), kAmount, true);
    out += "  Box 20\n";
    // Appends one W-2's two lines to `out`. Amounts are looked up by box enum value, and w2Amount
    // leaves zero boxes blank. A non-empty locality goes after the last column, two spaces in.
    auto lines = [&](const std::string& name, const W2Amounts& a, const std::string& state,
                     const std::string& locality) {
        // The name is cut to 17 characters so at least one space always separates it from the
        // first amount column.
        std::string l = padded(name.substr(0, kName - 1), kName, false);
        for (const W2BoxInfo& b : federal) l += padded(w2Amount(a[static_cast<std::size_t>(b.box)]), kAmount, true);
        l += "\n" + std::string(kName, ' ') + padded(state, kState, false);
        for (const W2BoxInfo& b : local) l += padded(w2Amount(a[static_cast<std::size_t>(b.box)]), kAmount, true);
        if (!locality.empty()) l += "  " + locality;
        out += l + "\n";
    };
    for (const W2Figures& f : y.employees) {
        // Box 15 names a state only when there are state wages, state tax or state lines;
        // otherwise it stays blank, even though a state could be found.
        const bool withheld = f[W2Box::StateWages] != 0 || f[W2Box::StateTax] != 0 || !f.states.empty();
        if (f.states.size() <= 1) {
            // The state comes from the single state line, or else the employee's own state, or
            // else the employer's state.
            const std::string& state = f.states.size() == 1 ? f.states.front().state
                                       : f.state.empty()      ? employerState
                                                              : f.state;
            lines(f.base, f.amounts, withheld ? state : "", f.locality);
            continue;
        }
        // Paid in more than one state: a line of boxes 15 to 17 for each, the
        // local boxes on the first.
        for (std::size_t i = 0; i < f.states.size(); ++i) {
            // Lines after the first start from zeroed amounts, so their local boxes print blank
            // and only boxes 15 to 17 show. Example: lines OH 30,000 and KY 10,000 give a full
            // first line with OH and 30,000.00 in box 16, then a line holding only KY and
            // 10,000.00.
            W2Amounts a = i == 0 ? f.amounts : W2Amounts{};
            a[static_cast<std::size_t>(W2Box::StateWages)] = f.states[i].wages;
            a[static_cast<std::size_t>(W2Box::StateTax)] = f.states[i].tax;
            if (i == 0) {
                lines(f.base, a, f.states[i].state, f.locality);
                continue;
            }
            std::string l = std::string(kName, ' ') + padded(f.states[i].state, kState, false);
            for (const W2BoxInfo& b : local) l += padded(w2Amount(a[static_cast<std::size_t>(b.box)]), kAmount, true);
            out += l + "\n";
        }
    }
    // The rule spans the name column and the federal columns only: 18 + 12 dashes for each
    // first-line box.
    out += std::string(kName + federal.size() * kAmount, '-') + "\n";
    // The W-3 line totals every employee through w3Totals and prints no state or locality.
    lines("W-3 (" + std::to_string(y.employees.size()) + " W-2s)", w3Totals(y.employees), "", "");
    for (const std::string& note : y.notes) out += "\n" + note;
    return out;
}

void W2Form::open() {
    ensureLoaded();
    // Example: on 15 December 2026 the year is "2026"; on 10 January 2027 it is also "2026".
    const Date today = app().clock().today();
    // The W-2s are due in January for the year just ended; in December the
    // year about to end is the one being prepared.
    txtYear = std::to_string(today.month == 12 ? today.year : today.year - 1);
    show();
    cmdShow_Click();
}

void W2Form::cmdShow_Click() {
    ensureLoaded();
    // Clearing the result first means any failure below leaves the list empty and Print and EFW2
    // disabled.
    shown = false;
    lbW2.clear();
    const auto y = convertNumber(txtYear);
    // Rejects text that is not a number, years outside 1900 to 9999, and fractions such as 2026.5.
    if (!y || *y < 1900 || *y > 9999 || *y != static_cast<int>(*y)) {
        app().ui().message("Type the tax year, e.g. 2026.", kTitle);
        return;
    }
    std::string problem;
    W2Year year;
    // On failure year_ keeps the previous year, but `shown` stays false, so no command uses it.
    if (!w2Year(app().folder(), static_cast<int>(*y), std::nullopt, year, &problem)) {
        app().ui().message("The W-2s were not worked out: " + problem, kTitle);
        return;
    }
    year_ = std::move(year);
    EmployerRecord er;
    // A missing or damaged employer record is not reported here; box 15's fallback is then blank.
    const std::string employerState = loadEmployer(app().folder(), er, nullptr) ? er.state : "";
    lbW2 = w2ListText(year_, employerState);
    shown = !year_.employees.empty();
    // With no employees the list still shows the heading and a W-3 line of 0 W-2s, under this
    // sentence.
    if (!shown) lbW2 = "Nobody was paid in " + std::to_string(year_.year) + ": there is no W-2.\n" + lbW2;
}

// Loads the employer record fresh on every call, so Print and EFW2 use the record as it is on disk
// when clicked; a failure shows noEmployerMessage and returns false.
bool W2Form::employer(EmployerRecord& out) {
    std::string problem;
    if (loadEmployer(app().folder(), out, &problem)) return true;
    app().ui().message(noEmployerMessage(problem), kTitle);
    return false;
}

void W2Form::cmdPrint_Click() {
    ensureLoaded();
    if (!shown) return;
    EmployerRecord er;
    if (!employer(er)) return;
    App& a = app();
    // Stops when no printer is chosen or when App then holds no printer.
    if (!a.ui().choosePrinter(documentName(er.name, "W-2s", std::to_string(year_.year))) || !a.printer) return;
    printW2s(*a.printer, er, year_);
}

void W2Form::cmdEfw2_Click() {
    ensureLoaded();
    if (!shown) return;
    EmployerRecord er;
    if (!employer(er)) return;
    App& a = app();
    const std::string name = a.ui().inputBox(
        "The electronic W-2 file (EFW2) for the SSA's Business Services Online is written in the "
        "working folder as:",
        kTitle, kEfw2DefaultName);
    // An empty answer from the input box writes nothing.
    if (name.empty()) return;
    if (std::string bad = fileNameProblem(name); !bad.empty()) {
        a.ui().message("\"" + name + "\" cannot be the file's name: " + bad, kTitle);
        return;
    }
    const std::filesystem::path path = a.pathOf(name);
    // The replace question appears only for an existing file; answering no leaves that file
    // untouched.
    if (fileExists(path) && !a.ui().askYesNo("\"" + name + "\" exists. Replace it?", kTitle)) return;
    std::string problem;
    if (!writeEfw2(path, er, year_.year, year_.employees, &problem)) {
        a.ui().message(problem, kTitle);
        return;
    }
    // Read back what reached the disk before telling the user it is ready.
    const auto written = readWholeFile(path);
    const std::vector<std::string> problems = written ? checkEfw2(*written, er, year_.year, year_.employees)
                                                      : std::vector<std::string>{"it cannot be read back."};
    if (!problems.empty()) {
        a.ui().message("\"" + name + "\" was written but does not check: " + problems.front(), kTitle);
        return;
    }
    a.ui().message("\"" + path.string() + "\" holds the " + std::to_string(year_.employees.size()) + " W-2s of " +
                       std::to_string(year_.year) + " and checks: upload it at the SSA's Business Services Online.",
                   kTitle);
}

void W2Form::cmdClose_Click() { unload(); }

// Binds the members to named controls once, in a static table; Print and EFW2 are enabled only
// while `shown` is set.
std::span<const Control> W2Form::controls() {
    static constexpr Control kTable[] = {
        control<&W2Form::Caption>("Caption").title(),
        control<&W2Form::lbYear>("lbYear"),
        control<&W2Form::txtYear>("txtYear"),
        control<&W2Form::lbW2>("lbW2"),
        command<&W2Form::cmdShow_Click>("cmdShow").caption("&Show"),
        command<&W2Form::cmdPrint_Click>("cmdPrint").caption("&Print W-2s").enabledBy<&W2Form::shown>(),
        command<&W2Form::cmdEfw2_Click>("cmdEfw2").caption("Write &EFW2 File").enabledBy<&W2Form::shown>(),
        command<&W2Form::cmdClose_Click>("cmdClose").caption("&Close"),
    };
    return kTable;
}

void W2Form::resetControls() {
    resetToDesign(*this, app());
    // The kept W-2s are dropped as well, so nothing from an earlier year outlives the reset.
    year_ = W2Year{};
}

}  // namespace qv
