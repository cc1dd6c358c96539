// quorvane-screenshots FOLDER OUT: runs the desktop program on a sample
// employee in the working folder FOLDER, opens each window as a user would
// and writes OUT/<window>.png. scripts/screenshots runs it under Xvfb.
//
// A window is added with one line in kShots: its file name, the objectName
// of its window, how the user opens it and how it is closed again.
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <vector>

#include "engine/books/deposits_made.h"
#include "engine/deposit/deposit_accounts.h"
#include "engine/employee/employment.h"
#include "platform/list_chooser.h"
#include "engine/filings/employer.h"
#include "engine/payroll/payroll_run.h"
#include "forms/employee/new_open_save.h"
#include "forms/employee/profile_form.h"
#include "forms/employee/save_employee_form.h"
#include "forms/employee/w4_form.h"
#include "forms/books/deposits_form.h"
#include "forms/employee/deposit_accounts_form.h"
#include "forms/federal/tax_years_form.h"
#include "forms/filings/employer_form.h"
#include "forms/filings/filing_report_form.h"
#include "forms/filings/w2_form.h"
#include "forms/leave/leave_form.h"
#include "forms/ledger/ledger_form.h"
#include "forms/ledger/ledger_grid_form.h"
#include "forms/ledger/opening_balances_form.h"
#include "forms/local/city_form.h"
#include "forms/local/non_city_form.h"
#include "forms/overtime/overtime_form.h"
#include "forms/payroll/payroll_run_form.h"
#include "forms/paysheet/app.h"
#include "forms/paysheet/pay_sheet_form.h"
#include "forms/printing/check_form.h"
#include "forms/printing/print_heading.h"
#include "forms/printing/print_offset_form.h"
#include "forms/shell/about_form.h"
#include "forms/shell/date_picker_form.h"
#include "forms/shell/pay_date_picker_form.h"
#include "forms/state/certificate_file.h"
#include "forms/state/state_certificate_form.h"
#include "forms/state/state_form.h"
#include "gui/companies.h"
#include "gui/desktop_program.h"
#include "gui/screenshot_samples.h"

namespace {

using qv::App;

struct Shot {
    const char* file;
    const char* window;
    std::function<void(App&)> open;
    std::function<void(App&)> close;
};

QWidget* topLevel(const QString& name);
using qv::shots::calculateSample;
using qv::shots::openDirectDeposit;
using qv::shots::openSalariedSample;
using qv::shots::openSampleRun;
using qv::shots::openSemiMonthlyRun;
using qv::shots::useShippedStateFiles;

const std::vector<Shot> kShots = {
    {"pay-sheet", "Form1", [](App&) {}, [](App&) {}},
    {"save-prompt", "frmSaveUser", [](App& a) { a.paySheetForm().mnuSave_Click(); },
     [](App& a) { a.saveEmployeeForm().cmdEnd_Click(); }},
    {"pay-date-picker", "frmDateMain", [](App& a) { a.paySheetForm().txtWeek_Click(); },
     [](App& a) { a.payDatePickerForm().cmdOK_Click(); }},
    {"about", "frmAboutSpcl", [](App& a) { a.paySheetForm().mnuAbout_Click(); },
     [](App& a) { a.aboutForm().cmdOK_Click(); }},
    {"help", "helpWindow", [](App& a) { a.paySheetForm().mnuHelp_Click(); },
     [](App&) {
         if (QWidget* w = topLevel(QStringLiteral("helpWindow"))) w->close();
     }},
    {"profile", "frmTaxInfo", [](App& a) { a.paySheetForm().mnuUserInfo_Click(); },
     [](App& a) { a.profileForm().Command1_Click(); }},
    {"form-w4", "frmW4",
     [](App& a) {
         a.paySheetForm().mnuW4_Click();
         qv::W4Form& w4 = a.w4Form();
         w4.optForm2019 = false;
         w4.optForm2020 = true;
         w4.optForm_Click();
         w4.cboFilingStatus = "Married filing jointly";
         w4.txtStep3 = "2000";
     },
     [](App& a) { a.w4Form().cmdCancel_Click(); }},
    {"state-tax", "DialogState", [](App& a) { a.paySheetForm().mnuStateTax_Click(); },
     [](App& a) { a.stateForm().CancelButton_Click(); }},
    // The state's own rules from 2026 on: Oregon chosen, its figures shown.
    {"state-tax-2026", "DialogState",
     [](App& a) {
         useShippedStateFiles(a);
         a.paySheetForm().mnuStateTax_Click();
         qv::StateForm& f = a.stateForm();
         f.cboStateRules = "OR  Oregon";
         f.cboStateRules_Click();
     },
     [](App& a) { a.stateForm().CancelButton_Click(); }},
    {"state-certificate", "frmStateCertificate",
     [](App& a) {
         useShippedStateFiles(a);
         // The sample employee's certificate as OK saves it: married, two
         // allowances; the other fields left to their defaults.
         qv::saveStateCertificate(a, {"OR", "", true, {{{"status", "M"}, {"allowances", "2"}}}});
         a.stateCertificateForm().open();
     },
     [](App& a) { a.stateCertificateForm().cmdCancel_Click(); }},
    {"city-tax", "DialogCity", [](App& a) { a.paySheetForm().mnuCityTax_Click(); },
     [](App& a) { a.cityForm().CancelButton_Click(); }},
    {"non-city-tax", "DialogNonCity", [](App& a) { a.paySheetForm().mnuNonCity_Click(); },
     [](App& a) { a.nonCityForm().CancelButton_Click(); }},
    {"print-heading", "DialogHeader", [](App& a) { a.paySheetForm().mnuHeader_Click(); },
     [](App& a) { a.headingForm().cmdCancel_Click(); }},
    {"leave-balances", "DialogVac", [](App& a) { a.paySheetForm().mnuVacation_Click(); },
     [](App& a) { a.leaveForm().close(); }},
    {"ledger", "MDIForm1",
     [](App& a) {
         qv::openYearLedger(a);
         a.ledgerGridForm().PasteMe(0);
     },
     [](App& a) { qv::closeLedgerWindows(a); }},
    // The question a pay date of a later year asks; the picture is taken
    // while it waits for the answer, which is then No.
    {"close-year-question", "questionBox",
     [](App& a) {
         qv::openYearLedger(a);
         a.ledgerGridForm().PasteMe(0);
         a.paySheetForm().txtWeek = "1/9/2026";
         a.paySheetForm().cmdCal_Click();
     },
     [](App& a) {
         if (auto* box = qobject_cast<QMessageBox*>(topLevel(QStringLiteral("questionBox"))))
             box->button(QMessageBox::No)->click();
         a.paySheetForm().txtWeek = "6/29/2018";
         qv::closeLedgerWindows(a);
     }},
    {"opening-balances", "FrmOpening",
     [](App& a) {
         qv::openYearLedger(a);
         a.ledgerForm().mnuOpening_Click();
         qv::OpeningBalancesForm& w = a.openingBalancesForm();
         w.txtOpening = {"12,480.00", "1,046.00", "773.76", "180.96", "399.36", ".00", "625.00", ".00",    ".00",
                         "374.40",    ".00",      ".00",    ".00",    ".00",    ".00", ".00",    "416.25", "9,110.52"};
     },
     [](App& a) {
         a.openingBalancesForm().cmdCancel_Click();
         qv::closeLedgerWindows(a);
     }},
    {"check", "frmChecks", [](App& a) { a.paySheetForm().mnuChecks_Click(); }, [](App&) {}},
    {"print-offset", "dlgPrintSet", [](App& a) { a.checkForm().mnuPrintCheck_Click(); },
     [](App& a) {
         a.printOffsetForm().cmdCancel_Click();
         a.checkForm().hide();
     }},
    {"overtime", "Form2", [](App& a) { qv::openOvertimeTracker(a); },
     [](App& a) { a.overtimeForm().cmdClose_Click(); }},
    {"week-date-picker", "frmDate",
     [](App& a) {
         qv::openOvertimeTracker(a);
         a.overtimeForm().Text1_Click(0);
     },
     [](App& a) {
         a.datePickerForm().cmdOK_Click();
         a.overtimeForm().cmdClose_Click();
     }},
    {"payroll-run", "FrmPayrollRun", [](App& a) { openSampleRun(a); },
     [](App& a) { a.payrollRunForm().cmdClose_Click(); }},
    // 2027 added from 2026 with a new wage base typed, and one refused figure.
    {"tax-years", "frmTaxYears",
     [](App& a) {
         a.paySheetForm().mnuTaxYears_Click();
         qv::TaxYearsForm& w = a.taxYearsForm();
         w.cmdNewYear_Click();
         for (std::size_t i = 0; i < w.draft.figures.size(); ++i) {
             if (w.draft.figures[i].name == "Social Security wage base") w.figure_Change(i, "190800");
             if (w.draft.figures[i].name == "Medicare rate") w.figure_Change(i, "1.45");
         }
     },
     [](App& a) { a.taxYearsForm().unload(); }},
    // Oregon's 2026 figures with their sources, one of them refused as typed.
    {"tax-years-state", "frmTaxYears",
     [](App& a) {
         useShippedStateFiles(a);
         a.paySheetForm().mnuTaxYears_Click();
         qv::TaxYearsForm& w = a.taxYearsForm();
         w.cboFigures = "OR";
         w.cboFigures_Click();
         for (std::size_t i = 0; i < w.rowNames.size(); ++i)
             if (w.rowNames[i] == "Standard deduction" && w.typed[i].rfind("\"S\",", 0) == 0) {
                 w.figure_Change(i, "\"S\",29l0");
                 break;
             }
     },
     [](App& a) { a.taxYearsForm().unload(); }},
    // The File menu with the companies opened lately.
    {"file-menu", "File",
     [](App&) {
         if (QWidget* sheet = topLevel(QStringLiteral("Form1")))
             if (auto* bar = sheet->findChild<QMenuBar*>())
                 if (auto* menu = bar->findChild<QMenu*>(QStringLiteral("File")))
                     bar->setActiveAction(menu->menuAction());
     },
     [](App&) {
         if (QWidget* menu = topLevel(QStringLiteral("File"))) menu->close();
     }},
    // The sample bakery also pays a worker in Washington: that state's accounts in the table.
    {"employer", "DialogEmployer",
     [](App& a) {
         a.paySheetForm().mnuEmployer_Click();
         qv::EmployerForm& e = a.employerForm();
         e.txtAcctState[0] = "WA";
         e.txtAcctWithholding[0] = "";
         e.txtAcctSui[0] = "000123456";
         e.txtAcctRate[0] = "1.20";
         e.txtAcctBase[0] = "72800.00";
     },
     [](App& a) { a.employerForm().cmdCancel_Click(); }},
    // The sample folder's first quarter of 2026 (tests/fixtures/filings).
    {"report-941", "FrmFilingReport",
     [](App& a) {
         a.paySheetForm().mnuReport941_Click();
         a.filingReportForm().txtPeriod = "2026Q1";
         a.filingReportForm().cmdShow_Click();
     },
     [](App& a) { a.filingReportForm().cmdClose_Click(); }},
    // The sample folder's 2026 W-2s, every box from 1 to 20.
    {"w2-window", "FrmW2",
     [](App& a) {
         a.paySheetForm().mnuReportW2_Click();
         a.w2Form().txtYear = "2026";
         a.w2Form().cmdShow_Click();
     },
     [](App& a) { a.w2Form().cmdClose_Click(); }},
    // A salaried employee paid semi-monthly, and the year's 24 pay dates in
    // the ledger of that schedule.
    {"profile-semimonthly", "frmTaxInfo",
     [](App& a) {
         openSalariedSample(a);
         a.paySheetForm().mnuUserInfo_Click();
     },
     [](App& a) { a.profileForm().Command1_Click(); }},
    {"ledger-semimonthly", "MDIForm1", [](App& a) { qv::openYearLedger(a); },
     [](App& a) { qv::closeLedgerWindows(a); }},
    // The same employee's pay dates: the 15th and the month's last day.
    {"pay-date-picker-semimonthly", "frmDateMain", [](App& a) { a.paySheetForm().txtWeek_Click(); },
     [](App& a) { a.payDatePickerForm().cmdOK_Click(); }},
    // Its overtime tracker: 24 periods and a period's share of the allowance.
    {"overtime-semimonthly", "Form2",
     [](App& a) {
         qv::openOvertimeTracker(a);
         qv::OvertimeForm& f = a.overtimeForm();
         f.txtAnnual = "60000";
         f.txtApPercent = "5";
         f.Text1[0] = "1/15/2026";
         f.txtOT[0] = "150";
         f.Text1[1] = "1/30/2026";
         f.txtOT[1] = "225.50";
         f.cmdADD_Click();
     },
     [](App& a) { a.overtimeForm().cmdClose_Click(); }},
    // The run of the semi-monthly schedule: its employees only, its dates
    // in the list, and who left shown.
    {"payroll-run-semimonthly", "FrmPayrollRun", [](App& a) { openSemiMonthlyRun(a); },
     [](App& a) { a.payrollRunForm().cmdClose_Click(); }},
    // The sample employee's two accounts, saved: the numbers masked.
    {"direct-deposit", "frmDeposit", [](App& a) { openDirectDeposit(a); },
     [](App& a) {
         a.depositAccountsForm().cmdCancel_Click();
         a.profileForm().Command1_Click();
     }},
    // The sample folder's 2026 deposits, one of them made.
    {"deposit-calendar", "FrmDeposits",
     [](App& a) {
         qv::saveDeposits(a.folder(),
                          {{{2026, 1, 20}, qv::DepositKind::Federal941, qv::Currency::fromDouble(40533), "2026Q1"}},
                          nullptr);
         a.paySheetForm().mnuDeposits_Click();
         qv::DepositsForm& w = a.depositsForm();
         w.txtYear = "2026";
         w.cmdShow_Click();
         w.txtDepositDate = "2026-03-31";
     },
     [](App& a) { a.depositsForm().cmdClose_Click(); }},
    // The employee list of File, "Open from Employee List…" on the run's pay
    // date, one of the run's employees gone since March; the box that shows
    // those who left is ticked while the picture is taken.
    {"employee-list", "listDialog",
     [](App& a) {
         qv::writeEmployment(a.folder(), "Robin Hale", {{qv::Date{2025, 6, 2}, qv::Date{2026, 3, 31}}, {}});
         std::vector<qv::platform::ListItem> items;
         for (const qv::RosterEntry& e : qv::employeeRoster(a.folder(), qv::Date{2026, 12, 18}))
             items.push_back({e.label(), e.left});
         QTimer::singleShot(150, [] {
             if (QWidget* w = topLevel(QStringLiteral("listDialog")))
                 if (auto* box = w->findChild<QCheckBox*>(QStringLiteral("ckShowHidden"))) box->setChecked(true);
         });
         if (auto* chooser = dynamic_cast<qv::platform::ListChooser*>(&a.ui()))
             chooser->chooseFromList("Open Employee", items, "Show those who left");
     },
     [](App&) {
         if (auto* dialog = qobject_cast<QDialog*>(topLevel(QStringLiteral("listDialog")))) dialog->reject();
     }},
};

QWidget* topLevel(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible()) return w;
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    qv::gui::nameApplication();
    if (argc != 3) {
        std::fprintf(stderr, "usage: quorvane-screenshots FOLDER OUT\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const QString out = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(out);

    // Companies opened before, in settings of the sample's own.
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((folder / ".config").string()));
    for (const char* company : {"Hale Plumbing", "Acme Bakery"}) {
        const std::filesystem::path other = folder / "Companies" / company;
        std::filesystem::create_directories(other);
        qv::EmployerRecord record;
        record.name = std::string(company) + " LLC";
        record.ein = "123456789";
        record.address = "1 Main St";
        record.cityStateZip = "Salem, OR 97301";
        record.state = "OR";
        record.schedule = "Monthly";
        qv::saveEmployer(other, record, nullptr);
        qv::gui::rememberCompany(other);
    }
    qv::gui::rememberCompany(folder);

    qv::gui::DesktopProgram program(folder);
    App& app = program.app;
    qv::gui::Desktop& desktop = program.desktop;
    calculateSample(app);
    desktop.start();

    int failures = 0;
    std::size_t next = 0;
    std::function<void()> takeNext = [&] {
        if (next == kShots.size()) {
            QApplication::exit(failures == 0 ? 0 : 1);
            return;
        }
        const Shot& shot = kShots[next++];
        // The grab waits for the window to be shown and painted, also when
        // opening it waits in a modal loop.
        QTimer::singleShot(400, &application, [&, &shot = shot] {
            QWidget* w = topLevel(QString::fromUtf8(shot.window));
            const QString file = out + QStringLiteral("/") + QString::fromUtf8(shot.file) + QStringLiteral(".png");
            if (!w || !w->grab().save(file)) {
                std::fprintf(stderr, "no picture of %s\n", shot.file);
                ++failures;
            } else {
                std::printf("%s\n", qPrintable(file));
            }
            desktop.run(nullptr, [&] { shot.close(app); });
            QTimer::singleShot(0, &application, takeNext);
        });
        desktop.run(nullptr, [&] { shot.open(app); });
    };
    QTimer::singleShot(300, &application, takeNext);
    return QApplication::exec();
}
