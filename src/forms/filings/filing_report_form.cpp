/*
 * Lets the user pick a quarter or year, builds that filing through makeFiling, shows its text and
 * prints or exports the same report value. open fills a default period and shows a report at once;
 * cmdShow_Click parses the period and replaces filing_ only when the filing succeeds. reportShown
 * ties the parts together: Print and Export do nothing without it, and controls() enables their
 * buttons from it.
 */
#include "forms/filings/filing_report_form.h"

#include "common/messages.h"
#include "forms/paysheet/app.h"
#include "forms/printing/document_name.h"
#include "platform/printer.h"
#include "platform/spreadsheet.h"

namespace qv {

FilingReportForm& App::filingReportForm() { return formIn(filingReportForm_); }

namespace {

// Serves as the caption before any report is shown and as the title of the messages.
const char* kindName(FilingKind k) {
    switch (k) {
    case FilingKind::Form941:
        return "941 Figures";
    case FilingKind::Form940:
        return "940 Figures";
    case FilingKind::Sui:
        return "State Unemployment Wages";
    }
    return "";
}

}  // namespace

void FilingReportForm::open(FilingKind kind) {
    ensureLoaded();
    kind_ = kind;
    const Date today = app().clock().today();
    if (kind == FilingKind::Form940) {
        lbPeriod = "Year";
        // In January the year just ended is the one to file; later, this year so far.
        txtPeriod = std::to_string(today.month == 1 ? today.year - 1 : today.year);
    } else {
        lbPeriod = "Quarter (YYYYQN)";
        // In the month after a quarter its return is due: that quarter.
        // Later, the quarter being paid, so its figures show as they grow.
        int q = quarterOf(today);
        int y = today.year;
        // In the first month of a quarter the one before is meant: April gives 2026Q1, January
        // gives 2025Q4, May stays at 2026Q2.
        if ((today.month - 1) % 3 == 0) {
            q = q == 1 ? 4 : q - 1;
            if (q == 4) --y;
        }
        txtPeriod = std::to_string(y) + "Q" + std::to_string(q);
    }
    Caption = kindName(kind);
    lbReport.clear();
    reportShown = false;
    show();
    // The report is built as soon as the window shows; when that fails, the window stays open,
    // empty, with the message.
    cmdShow_Click();
}

void FilingReportForm::cmdShow_Click() {
    ensureLoaded();
    FilingRequest request;
    request.kind = kind_;
    bool ok = false;
    if (kind_ == FilingKind::Form940) {
        const auto y = convertNumber(txtPeriod);
        // A year must be whole and within 1900 to 9999, so 2026.5 or 1850 are refused.
        ok = y && *y >= 1900 && *y <= 9999 && *y == static_cast<int>(*y);
        if (ok) request.year = static_cast<int>(*y);
    } else {
        ok = parseQuarter(txtPeriod, request.year, request.quarter);
    }
    if (!ok) {
        app().ui().message(
            kind_ == FilingKind::Form940 ? "Type the year, e.g. 2026." : "Type the quarter as YYYYQN, e.g. 2026Q3.",
            kindName(kind_));
        return;
    }
    std::string message;
    Filing f;
    // On failure the table clears and reportShown goes false, disabling Print and Export; the
    // earlier filing_ is kept but no longer reachable through them.
    if (!makeFiling(app().folder(), request, f, &message)) {
        reportShown = false;
        lbReport.clear();
        app().ui().message(message, kindName(kind_));
        return;
    }
    filing_ = std::move(f);
    Caption = filing_.report.title;
    lbReport = filingReportText(filing_.report);
    reportShown = true;
}

void FilingReportForm::cmdPrint_Click() {
    ensureLoaded();
    if (!reportShown) return;
    App& a = app();
    // Stops when the printer choice is cancelled or no printer is available.
    if (!a.ui().choosePrinter(documentName("", filing_.report.title, "")) || !a.printer) return;
    printFilingReport(*a.printer, filing_.report);
}

void FilingReportForm::cmdExport_Click() {
    ensureLoaded();
    if (!reportShown) return;
    App& a = app();
    platform::Spreadsheet* sheet = a.spreadsheet;
    if (!sheet) {
        a.ui().message(kNoSpreadsheet);
        return;
    }
    // Named after the report's title, e.g. "941 Figures, Q3 2026.xlsx", in the working folder.
    const std::filesystem::path path = a.pathOf(filing_.report.title + ".xlsx");
    try {
        // A spreadsheet application already open is quit and released, so exportFilingReport
        // starts its own through createApplication.
        if (sheet->hasApplication()) {
            sheet->quit();
            sheet->release();
        }
        exportFilingReport(*sheet, filing_.report, path, true);
    } catch (const std::exception& e) {
        a.ui().message(exportFailedMessage(path.filename().string(), e.what()));
    }
}

void FilingReportForm::cmdClose_Click() { unload(); }

std::span<const Control> FilingReportForm::controls() {
    static constexpr Control kTable[] = {
        control<&FilingReportForm::Caption>("Caption").title(),
        control<&FilingReportForm::lbPeriod>("lbPeriod"),
        control<&FilingReportForm::txtPeriod>("txtPeriod"),
        control<&FilingReportForm::lbReport>("lbReport"),
        command<&FilingReportForm::cmdShow_Click>("cmdShow").caption("&Show"),
        command<&FilingReportForm::cmdPrint_Click>("cmdPrint")
            .caption("&Print")
            .enabledBy<&FilingReportForm::reportShown>(),
        command<&FilingReportForm::cmdExport_Click>("cmdExport")
            .caption("&Export")
            .enabledBy<&FilingReportForm::reportShown>(),
        command<&FilingReportForm::cmdClose_Click>("cmdClose").caption("&Close"),
    };
    return kTable;
}

void FilingReportForm::resetControls() {
    resetToDesign(*this, app());
    filing_ = Filing{};
}

}  // namespace qv
