// The filing report window: the report chosen in the Reports menu for the
// quarter or year typed, shown before it is printed (dialog and preview like
// every print) or exported to a workbook in the working folder.
#pragma once

#include <span>
#include <string>

#include "forms/filings/filings.h"
#include "forms/paysheet/controls.h"
#include "forms/paysheet/form.h"

namespace qv {

class FilingReportForm : public Form {
public:
    explicit FilingReportForm(App& app) : Form(app) {}

    // Opens the window on a report: the last quarter (or year) that ended
    // before today, shown at once.
    void open(FilingKind kind);

    std::string Caption;       // the report's title
    std::string lbPeriod;      // "Quarter (YYYYQN)" or "Year"
    std::string txtPeriod;     // 2026Q3 or 2026
    std::string lbReport;      // the report as text
    bool reportShown = false;  // Print and Export need a report on screen

    static std::span<const Control> controls();

    void cmdShow_Click();
    void cmdPrint_Click();
    void cmdExport_Click();
    void cmdClose_Click();

    // The report on screen, for the printer and the workbook.
    const FilingReport& report() const { return filing_.report; }

protected:
    void resetControls() override;

private:
    FilingKind kind_ = FilingKind::Form941;
    Filing filing_;
};

}  // namespace qv
