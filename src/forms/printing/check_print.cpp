/*
 * Lays out the check and the two stub copies under it, and turns the offset dialog's texts into
 * whole offsets. PrintCheck loads the ledger form hidden and fills empty amounts. It reads the
 * offsets, checks for a printer, loads the heading for years after the first tax year and gathers
 * the stub data. It then prints the check form's boxes and ends the document. printCheckLayout
 * places the face texts in a FaceLines array, printCheckPage prints them after the vertical blank
 * lines, and printCheckStubCopies adds the stubs.
 */
#include "forms/printing/check_print.h"

#include <algorithm>
#include <cmath>

#include "common/messages.h"
#include "common/numbers.h"
#include "engine/employee/ssn_on_paper.h"
#include "engine/federal/tax_year.h"
#include "engine/ledger/ledger_years.h"
#include "forms/ledger/ledger_form.h"
#include "forms/paysheet/app.h"
#include "forms/printing/check_form.h"
#include "forms/printing/employer_heading.h"
#include "forms/printing/print_heading.h"
#include "forms/printing/print_offset_form.h"
#include "forms/paysheet/pay_sheet_form.h"
#include "forms/printing/stub_rows.h"

namespace qv {

namespace {

int roundedOffset(long double v) {
    if (!std::isfinite(v)) return 0;
    v = std::clamp(v, -5.0L, 5.0L);
    return static_cast<int>(roundWholeEven(v));
}

// The check's stub copies list the tips last.
constexpr std::size_t kCheckEarningOrder[] = {earning::Regular1,   earning::Regular2, earning::Overtime12,
                                              earning::Overtime15, earning::Holiday,  earning::Vacation,
                                              earning::Adjustment, earning::Tips};

void printStubCopy(platform::Printer& pr, const CheckFace& face, const StubData& d, int h, int blankBeforeSummary) {
    const StubRows rows = stubRows(d);

    pr.printAt(h + 5, face.payTo);
    pr.printAt(h + 45, ssnOnStub(face.ssn, d.sheet.txtWeek));
    pr.printAt(h + 65, "For Week Ending: " + d.sheet.txtWeek);
    pr.printAt(h + 125, face.date);
    pr.endLine();
    pr.printAt(h + 5, "Description");
    pr.printAt(h + 30, "Rate");
    pr.printAt(h + 45, "Hours");
    pr.printAt(h + 55, "Earnings");
    pr.printAt(h + 65, "Taxes/Deduct");
    pr.printAt(h + 102, "Current");
    pr.printAt(h + 125, "YTD");
    // Column h + 5 lies behind the position after "YTD", so the rule falls on the next line, under
    // the headings.
    pr.printAt(h + 5, std::string(198, '-'));
    pr.endLine();

    // The earnings run beside the first taxes and deductions.
    for (std::size_t row = 0; row < rows.deductions.size(); ++row) {
        if (row < std::size(kCheckEarningOrder)) {
            const EarningRow& e = rows.earnings[kCheckEarningOrder[row]];
            pr.printAt(h + 5, e.label);
            pr.printAt(h + 30, e.rate);
            pr.printAt(h + 45, e.hours);
            pr.printAt(h + 55, e.amount);
        }
        const DeductionRow& t = rows.deductions[row];
        pr.printAt(h + 65, t.label);
        pr.printAt(h + 102, t.current);
        pr.printAt(h + 125, t.ytd);
        pr.endLine();
    }
    // The first copy gets two blank lines here and the second one, as printCheckStubCopies passes.
    for (int i = 0; i < blankBeforeSummary; ++i) pr.endLine();

    pr.printAt(h + 30, "Earnings");
    pr.printAt(h + 50, "Taxes");
    pr.printAt(h + 65, "Deductions");
    pr.printAt(h + 85, "Net Pay");
    pr.endLine();
    printSummaryLine(pr, h, "Current", rows.current);
    printSummaryLine(pr, h, "YTD", rows.ytd);
    // The YTD line is ended by whatever follows it.
}

// Who pays, printed on the last blank line above each stub copy so that
// nothing on the check stock moves: the heading's company, address and zip
// code line (none while the heading holds only placeholders). 2018's checks
// carried none.
std::string employerLine(const StubData& d) {
    // An empty result makes blankLinesThenEmployer print blank lines only, so 2018's checks and
    // untyped headings keep the plain layout.
    if (payDateYear(d.sheet.txtWeek) <= kFirstTaxYear || !typedHeading(d.heading)) return {};
    return employerLineOf(d.heading);
}

void blankLinesThenEmployer(platform::Printer& pr, const std::string& employer, int h, int lines) {
    // The employer takes the place of the last blank line, so the stub always starts the same
    // number of lines down: with 10 lines and an employer, 9 blanks, then the employer.
    for (int i = 0; i < lines - (employer.empty() ? 0 : 1); ++i) pr.endLine();
    if (employer.empty()) return;
    pr.printAt(h + 5, employer);
    pr.endLine();
}

}  // namespace

// valueOf reads the text's number and roundedOffset holds and rounds it, so "2.5" gives 2 and "9"
// gives 5.
int offsetChoice(std::string_view text) { return roundedOffset(static_cast<long double>(valueOf(text))); }

int profileOffset(float stored) { return roundedOffset(stored); }

float storedOffset(std::string_view text) {
    double v = valueOf(text);
    // The stored value is held to the range but not rounded: 2.5 is stored as 2.5 and shows back
    // as 2 through profileOffset.
    if (!std::isfinite(v)) return 0;
    return static_cast<float>(std::clamp(v, -5.0, 5.0));
}

void printCheckPage(platform::Printer& pr, const FaceLines& lines, const CheckFace& face, const StubData& d, int h,
                    int vert) {
    // Portrait, whatever a ledger print left set.
    pr.setLandscape(false);
    pr.setFontName("Arial");
    pr.setFontSize(11);
    // This prints vert + 1 blank lines, so a choice of 0 (vert 3) gives 4. A vert of -1 or lower
    // runs the loop no times.
    for (int i = 0; i < vert + 1; ++i) pr.endLine();
    for (const FaceLine& line : lines) {
        // Each text lands at its face column plus h. A line left empty in the array still ends a
        // line, which keeps the face's spacing.
        for (const FaceText& t : line) pr.printAt(h + t.column, t.text);
        pr.endLine();
    }
    printCheckStubCopies(pr, face, d, h);
}

void printCheckLayout(platform::Printer& pr, const CheckFace& face, const StubData& d, int h, int vert) {
    FaceLines lines;
    lines[kFaceDateLine] = {{kFaceDateColumn, face.date}};
    lines[kFacePayLine] = {{kFaceLeftColumn, face.payTo}, {kFaceAmountColumn, face.amount}};
    // Lines not set here stay empty and print as blank lines.
    lines[kFaceWordsLine] = {{kFaceWordsColumn, "*****" + face.words + "*****"}};
    lines[kFaceNameLine] = {{kFaceLeftColumn, face.name}, {kFaceSsnColumn, ssnOnStub(face.ssn, d.sheet.txtWeek)}};
    lines[kFaceAddressLine] = {{kFaceLeftColumn, face.address}};
    lines[kFaceCityLine] = {{kFaceLeftColumn, face.cityStateZip}};
    lines[kFaceMemoLine] = {{kFaceMemoColumn, face.memo}};
    printCheckPage(pr, lines, face, d, h, vert);
}

void printCheckStubCopies(platform::Printer& pr, const CheckFace& face, const StubData& d, int h) {
    // The stubs print in 8 points. Ten lines precede the first copy and seven the second, and the
    // employer line, when there is one, takes the last of each.
    pr.setFontSize(8);
    const std::string employer = employerLine(d);
    blankLinesThenEmployer(pr, employer, h, 10);
    printStubCopy(pr, face, d, h, 2);
    blankLinesThenEmployer(pr, employer, h, 7);
    printStubCopy(pr, face, d, h, 1);
}

bool PrintCheck(App& app) {
    // The ledger frame is loaded (hidden) so the year's figures are current.
    LedgerForm& ledgerFrame = app.ledgerForm();
    ledgerFrame.ensureLoaded();
    ledgerFrame.hide();
    fillEmptyAmountBoxes(app);

    PrintOffsetForm& offsets = app.printOffsetForm();
    offsets.ensureLoaded();
    offsets.PrintHorz = offsetChoice(offsets.cboHorz);
    // The +3 turns the -5..5 choice into a vert of -2..8; a choice of -4 gives vert -1 and no
    // blank line before the date.
    offsets.PrintVert = offsetChoice(offsets.cboVert) + 3;

    // The offsets are already stored on the dialog when this returns, even though nothing prints.
    if (app.printer == nullptr) {
        app.ui().message(kNoPrinterMessage);
        return false;
    }
    // The stubs name the employer: the heading as the pay stub has it.
    if (payDateYear(app.paySheetForm().txtWeek) > kFirstTaxYear) LoadHeading(app);
    auto data = gatherStubData(app);
    // When gathering fails, nothing has been printed and no document is ended.
    if (!data) return false;

    CheckForm& c = app.checkForm();
    // The words come from CheckWords, not from the txtDollars box.
    const CheckFace face{c.txtCheckDate, c.txtPayTo,       c.txtCheckAmt,  c.CheckWords, c.txtUserName,
                         c.txtUserSSnum, c.txtUserAddress, c.txtUserState, c.txtMemo};
    printCheckLayout(*app.printer, face, *data, offsets.PrintHorz, offsets.PrintVert);
    app.printer->endDocument();
    return true;
}

}  // namespace qv
