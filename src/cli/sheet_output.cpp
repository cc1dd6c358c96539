/*
 * Builds the pay sheet a command prints, fills it from a pay result, and writes it as aligned text
 * or as one JSON object. openedSheetView gives the sheet as the employee was opened; payPeriod
 * then sets the amounts and calls sheetViewAfter. printSheet picks text or JSON. Both forms end
 * with the messages the scripted UI collected, and every JSON string passes through displayText
 * before it is dumped.
 */
#include "cli/sheet_output.h"

#include <charconv>
#include <iomanip>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/report.h"
#include "common/text_encoding.h"
#include "engine/payroll/payroll_run.h"
#include "engine/paysheet/sheet_opening.h"
#include "forms/paysheet/pay_sheet_form.h"

namespace qv::cli {

namespace {

// A single as the shortest decimal that reads back to the same single, so
// the JSON number a script reads is the value the program holds.
double asJsonNumber(float v) {
    // std::to_chars with no format gives the shortest text that reads back to the same float, so
    // 0.1f becomes "0.1" and then the double 0.1, not 0.100000001490116. 32 characters hold any
    // such float.
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    double d = 0;
    std::from_chars(buf, end, d);
    return d;
}

// Only a value marked single takes the float path; any other value is written as the double it
// already holds.
double asJsonNumber(const NumOrText& v) {
    if (v.isSingle()) return asJsonNumber(static_cast<float>(v.number()));
    return v.number();
}

// Writes the indent, the caption left-aligned in 30 columns, then the value right-aligned in 14. A
// longer caption is not cut; it pushes the value right.
void line(std::ostream& out, std::string_view caption, const std::string& value, int indent = 2) {
    out << std::string(static_cast<std::size_t>(indent), ' ') << std::left << std::setw(30) << caption << std::right
        << std::setw(14) << value << "\n";
}

}  // namespace

// The federal caption and edition start as the table file's version. If an edition applies on the
// pay date, it replaces them. The salary box is pre-filled from the profile, and the period and
// gross so far come from the open ledger.
SheetView openedSheetView(const Session& session) {
    const App& app = *session.app;
    SheetView v;
    // Opening a named employee titles the sheet with the name.
    if (session.options.user) {
        v.title = "  User:  " + app.UserFile;
        v.user = app.UserFile;
    } else {
        v.title = PaySheetForm::kTitle;
        v.user = PaySheetForm::kUserLabel;
    }
    v.payDate = session.payDate;
    v.taxVerCaption = PaySheetForm::kFederalTableLabel;
    v.taxVer = app.federal.FedTableVer;
    if (auto shown = federalEditionOn(app.folder(), v.payDate, app.federal.FedTableVer)) {
        v.taxVerCaption = shown->caption;
        v.taxVer = shown->edition;
    }
    v.tableNotice = taxTablesNotice(app.profile);
    v.louisianaVisible = asksPriorTax(app.state);
    v.taxYear = app.taxYear.year;
    v.amounts[kSalaryBox] = proposedSalaryText(app.profile);
    // All captions come from the form first; showDeductionCaptions must run after this loop,
    // because it overwrites captions 5 to 9 with the profile's names.
    for (std::size_t i = 0; i < v.tags.size(); ++i) v.tags[i] = PaySheetForm::kTaxTagCaptions[i];
    v.showDeductionCaptions(app.profile);
    v.period = app.period;
    v.totalGross = app.ledger.TotGross.toDouble();
    return v;
}

// Leaves the amount boxes, the captions and the overtime and tips lines as they stand.
void SheetView::clearResultLines() {
    for (auto& line : taxDed) line.clear();
    sdi.clear();
    sui.clear();
    cafe.clear();
    gross.clear();
    taxes.clear();
    deduct.clear();
    net.clear();
}

void SheetView::showDeductionCaptions(const EmployeeProfile& p) {
    tags[5] = p.DedName5;
    tags[6] = p.DedName6;
    tags[7] = p.DedName7;
    tags[8] = p.DedName8;
    tags[9] = p.DedName9;
}

void SheetView::showLines(const PaySheetSnapshot& shown) {
    amounts = shown.txtAmount;
    taxDed = shown.lbTaxDed;
    sdi = shown.lbSDI;
    sui = shown.lbSUI;
    cafe = shown.lbCafe;
    taxes = shown.lbTaxes;
    deduct = shown.lbDeduct;
    net = shown.lbNet;
}

// `totalGross` replaces the view's own on every path. payPeriod passes the view's opening figure,
// so the printed gross so far stays the ledger's as opened.
SheetView sheetViewAfter(SheetView v, const PayResult& r, const std::string& userFile, double totalGross) {
    v.totalGross = totalGross;
    if (r.outcome == PayOutcome::Refused) {
        // A refusal leaves no figure that belongs to other input.
        v.clearResultLines();
        v.period.clearResults();
        return v;
    }
    v.taxVerCaption = r.lbTaxVerCaption;
    v.taxVer = r.lbTaxVer;
    v.showLines(r.sheet);
    // A period without taxable wages leaves the gross line as it stands.
    if (r.period.TaxableWages != 0) v.gross = r.sheet.lbGross;
    v.overT = r.lbOverT;
    v.tips = r.lbTips;
    // Caption 4 shows the local tax name the result gives, and falls back to the form's caption
    // when the result gives none.
    v.tags[4] = r.localCaption.empty() ? std::string(PaySheetForm::kTaxTagCaptions[4]) : r.localCaption;
    v.period = r.period;
    // The save after the calculation titles the sheet with the name; the
    // default files have none to show.
    v.user = userFile;
    // Here the title is the bare name, while openedSheetView prefixes it with "  User:  ".
    v.title = userFile.empty() ? std::string(PaySheetForm::kTitle) : userFile;
    return v;
}

// The eleven tax and deduction lines use captions 0 to 10. SDI, SUI and cafeteria use 14 to 16,
// and overtime and tips use 11 and 17, printed unindented.
void printSheetText(std::ostream& out, const SheetView& s, const platform::ScriptedUi& ui) {
    out << s.title << "\n";
    out << "User: " << s.user << "\n";
    out << PaySheetForm::kWeekEndingLabel << " " << s.payDate << "\n";
    out << s.taxVerCaption << "  " << s.taxVer << "\n";
    if (!s.tableNotice.empty()) out << s.tableNotice << "\n";
    if (s.louisianaVisible)
        out << "[" << (s.louisianaPrior ? "x" : " ") << "] " << PaySheetForm::kLouisPriorCaption << "\n";

    out << "\n" << PaySheetForm::kHoursFrame << "\n";
    for (std::size_t i = 0; i < s.amounts.size(); ++i) {
        std::string caption(PaySheetForm::kAmountCaptions[i]);
        // Box 2 is the O.T. box, and its caption shows which rate `ot2x` chose.
        if (i == 2) caption += s.ot2x ? " (2X)" : " (1X)";
        line(out, caption, s.amounts[i]);
    }

    out << "\n" << PaySheetForm::kTaxesFrame << "\n";
    for (std::size_t i = 0; i < s.taxDed.size(); ++i) line(out, s.tags[i], s.taxDed[i]);
    line(out, s.tags[14], s.sdi);
    line(out, s.tags[15], s.sui);
    line(out, s.tags[16], s.cafe);

    out << "\n";
    line(out, s.tags[11], s.overT, 0);
    line(out, s.tags[17], s.tips, 0);

    out << "\n" << PaySheetForm::kResultsFrame << "\n";
    line(out, PaySheetForm::kGrossCaption, s.gross);
    line(out, PaySheetForm::kTaxesCaption, s.taxes);
    line(out, PaySheetForm::kDeductCaption, s.deduct);
    line(out, PaySheetForm::kNetCaption, s.net);

    const auto messages = ui.messages();
    if (!messages.empty()) {
        out << "\nMessages\n";
        for (const auto& m : messages) reportMessage(out, m);
    }
}

// ordered_json keeps keys in insertion order, so scripts see a fixed layout. lbTaxTag takes only
// the first 11 captions, one for each lbTaxDed entry.
std::string sheetJson(const SheetView& s, const platform::ScriptedUi& ui) {
    using nlohmann::ordered_json;
    const PayPeriod& p = s.period;
    ordered_json j;
    j["title"] = s.title;
    j["lbUser"] = s.user;
    j["lbTaxVer"] = s.taxVer;
    j["lbTableNotice"] = s.tableNotice;
    j["txtWeek"] = s.payDate;
    j["taxYear"] = s.taxYear;
    j["txtAmount"] = s.amounts;
    j["lbTaxTag"] = std::vector<std::string>(s.tags.begin(), s.tags.begin() + 11);
    j["lbTaxDed"] = s.taxDed;
    j["lbSDI"] = s.sdi;
    j["lbSUI"] = s.sui;
    j["lbCafe"] = s.cafe;
    j["lbGross"] = s.gross;
    j["lbTaxes"] = s.taxes;
    j["lbDeduct"] = s.deduct;
    j["lbNet"] = s.net;
    j["lbOverT"] = s.overT;
    j["lbTips"] = s.tips;
    ordered_json v;
    v["PayRate"] = asJsonNumber(p.PayRate);
    v["StrPay"] = asJsonNumber(p.StrPay);
    v["StrPay2"] = asJsonNumber(p.StrPay2);
    v["TotalOt"] = asJsonNumber(p.TotalOt);
    v["TotalTips"] = asJsonNumber(p.TotalTips);
    v["TipsPay"] = asJsonNumber(p.TipsPay);
    v["GrossPay"] = asJsonNumber(p.GrossPay);
    v["KPlanAmt"] = asJsonNumber(p.KPlanAmt);
    v["PensionAmt"] = asJsonNumber(p.PensionAmt);
    v["TaxableWages"] = asJsonNumber(p.TaxableWages);
    v["FedAllow"] = asJsonNumber(p.FedAllow);
    v["FedWages"] = asJsonNumber(p.FedWages);
    v["FedTax"] = asJsonNumber(p.FedTax);
    v["SocSec"] = asJsonNumber(p.SocSec);
    v["Medicare"] = asJsonNumber(p.Medicare);
    v["SsWages"] = asJsonNumber(p.SsWages);
    v["SsRoom"] = asJsonNumber(p.SsRoom);
    v["StateExemption"] = asJsonNumber(p.StateExemption);
    v["LocalExemption"] = asJsonNumber(p.LocalExemption);
    v["CafeAmt"] = asJsonNumber(p.CafeAmt);
    v["CafeState"] = asJsonNumber(p.CafeState);
    v["StateTax"] = asJsonNumber(p.StateTax);
    v["LocalTax"] = asJsonNumber(p.LocalTax);
    v["SdiAmt"] = asJsonNumber(p.SdiAmt);
    v["SuiAmt"] = asJsonNumber(p.SuiAmt);
    v["SdiYtdWages"] = asJsonNumber(p.SdiYtdWages);
    v["SuiYtdWages"] = asJsonNumber(p.SuiYtdWages);
    v["TaxDeduct"] = asJsonNumber(p.TaxDeduct);
    v["TotDeduct"] = asJsonNumber(p.TotDeduct);
    v["NetPay"] = asJsonNumber(p.NetPay);
    v["MyTips"] = asJsonNumber(p.MyTips);
    v["StateWage"] = asJsonNumber(p.StateWage);
    v["CityWage"] = asJsonNumber(p.CityWage);
    // TotGross is already a double, so it skips the single-precision rounding.
    v["TotGross"] = s.totalGross;
    j["values"] = v;
    j["messages"] = ui.messages();
    return jsonText(std::move(j));
}

namespace {

// Walks arrays and objects recursively. Iterating an object yields its values, so keys are left
// unchanged.
void decodeStrings(nlohmann::ordered_json& j) {
    if (j.is_string()) {
        j = displayText(j.get_ref<const std::string&>());
    } else if (j.is_structured()) {
        for (auto& item : j) decodeStrings(item);
    }
}

}  // namespace

// `j` is taken by value, so the caller's object is not decoded in place; the dump uses a two-space
// indent.
std::string jsonText(nlohmann::ordered_json j) {
    decodeStrings(j);
    return j.dump(2);
}

// Returns `status` untouched, so a command can end with `return printSheet(...)`.
int printSheet(Session& session, const SheetView& view, bool json, int status) {
    if (json)
        std::cout << sheetJson(view, session.ui) << "\n";
    else
        printSheetText(std::cout, view, session.ui);
    return status;
}

// Builds a fresh opened sheet, so it shows no calculation.
int printSheet(Session& session, bool json, int status) {
    return printSheet(session, openedSheetView(session), json, status);
}

}  // namespace qv::cli
