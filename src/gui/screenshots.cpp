// quorvane-screenshots FOLDER OUT: runs the desktop program on a sample
// employee in the working folder FOLDER, opens each window as a user would
// and writes OUT/<window>.png. scripts/screenshots runs it under Xvfb.
//
// A window is added with one line in kShots: its file name, the objectName
// of its window, how the user opens it and how it is closed again.
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <vector>

#include "employee/frm_save_user.h"
#include "filings/dialog_employer.h"
#include "filings/frm_filing_report.h"
#include "employee/frm_tax_info.h"
#include "employee/frm_w4.h"
#include "gui/desktop_program.h"
#include "leave/dialog_vac.h"
#include "ledger/frm_opening.h"
#include "ledger/frm_year.h"
#include "ledger/mdi_form1.h"
#include "local/dialog_city.h"
#include "local/dialog_non_city.h"
#include "overtime/form2.h"
#include "paysheet/app.h"
#include "paysheet/form1.h"
#include "payroll/frm_payroll_run.h"
#include "printing/dlg_print_set.h"
#include "printing/frm_checks.h"
#include "printing/print_heading.h"
#include "shell/frm_about_spcl.h"
#include "shell/frm_date.h"
#include "shell/frm_date_main.h"
#include "state/dialog_state.h"

namespace {

using qv::App;

struct Shot {
    const char* file;
    const char* window;
    std::function<void(App&)> open;
    std::function<void(App&)> close;
};

QWidget* topLevel(const QString& name);
void openSampleRun(App& app);

const std::vector<Shot> kShots = {
    {"pay-sheet", "Form1", [](App&) {}, [](App&) {}},
    {"save-prompt", "frmSaveUser", [](App& a) { a.form1().mnuSave_Click(); },
     [](App& a) { a.frmSaveUser().cmdEnd_Click(); }},
    {"pay-date-picker", "frmDateMain", [](App& a) { a.form1().txtWeek_Click(); },
     [](App& a) { a.frmDateMain().cmdOK_Click(); }},
    {"about", "frmAboutSpcl", [](App& a) { a.form1().mnuAbout_Click(); },
     [](App& a) { a.frmAboutSpcl().cmdOK_Click(); }},
    {"help", "helpWindow", [](App& a) { a.form1().mnuHelp_Click(); },
     [](App&) {
         if (QWidget* w = topLevel(QStringLiteral("helpWindow"))) w->close();
     }},
    {"profile", "frmTaxInfo", [](App& a) { a.form1().mnuUserInfo_Click(); },
     [](App& a) { a.frmTaxInfo().Command1_Click(); }},
    {"form-w4", "frmW4",
     [](App& a) {
         a.form1().mnuW4_Click();
         qv::FrmW4& w4 = a.frmW4();
         w4.optForm2019 = false;
         w4.optForm2020 = true;
         w4.optForm_Click();
         w4.cboFilingStatus = "Married filing jointly";
         w4.txtStep3 = "2000";
     },
     [](App& a) { a.frmW4().cmdCancel_Click(); }},
    {"state-tax", "DialogState", [](App& a) { a.form1().mnuStateTax_Click(); },
     [](App& a) { a.dialogState().CancelButton_Click(); }},
    {"city-tax", "DialogCity", [](App& a) { a.form1().mnuCityTax_Click(); },
     [](App& a) { a.dialogCity().CancelButton_Click(); }},
    {"non-city-tax", "DialogNonCity", [](App& a) { a.form1().mnuNonCity_Click(); },
     [](App& a) { a.dialogNonCity().CancelButton_Click(); }},
    {"print-heading", "DialogHeader", [](App& a) { a.form1().mnuHeader_Click(); },
     [](App& a) { a.dialogHeader().cmdCancel_Click(); }},
    {"leave-balances", "DialogVac", [](App& a) { a.form1().mnuVacation_Click(); }, [](App& a) { a.dialogVac().close(); }},
    {"ledger", "MDIForm1", [](App& a) { qv::openYearLedger(a); a.frmYear().PasteMe(0); },
     [](App& a) { qv::closeLedgerWindows(a); }},
    // The question a pay date of a later year asks; the picture is taken
    // while it waits for the answer, which is then No.
    {"close-year-question", "questionBox",
     [](App& a) {
         qv::openYearLedger(a);
         a.frmYear().PasteMe(0);
         a.form1().txtWeek = "1/4/2019";
         a.form1().cmdCal_Click();
     },
     [](App& a) {
         if (auto* box = qobject_cast<QMessageBox*>(topLevel(QStringLiteral("questionBox"))))
             box->button(QMessageBox::No)->click();
         a.form1().txtWeek = "6/29/2018";
         qv::closeLedgerWindows(a);
     }},
    {"opening-balances", "FrmOpening",
     [](App& a) {
         qv::openYearLedger(a);
         a.mdiForm1().mnuOpening_Click();
         qv::FrmOpening& w = a.frmOpening();
         w.txtOpening = {"12,480.00", "1,046.00", "773.76", "180.96", "399.36", ".00", "625.00", ".00", ".00",
                         "374.40", ".00", ".00", ".00", ".00", ".00", ".00", "416.25", "9,110.52"};
     },
     [](App& a) {
         a.frmOpening().cmdCancel_Click();
         qv::closeLedgerWindows(a);
     }},
    {"check", "frmChecks", [](App& a) { a.form1().mnuChecks_Click(); }, [](App&) {}},
    {"print-offset", "dlgPrintSet", [](App& a) { a.frmChecks().mnuPrintCheck_Click(); },
     [](App& a) { a.dlgPrintSet().cmdCancel_Click(); a.frmChecks().hide(); }},
    {"overtime", "Form2", [](App& a) { qv::openOvertimeTracker(a); }, [](App& a) { a.form2().cmdClose_Click(); }},
    {"week-date-picker", "frmDate",
     [](App& a) {
         qv::openOvertimeTracker(a);
         a.form2().Text1_Click(0);
     },
     [](App& a) {
         a.frmDate().cmdOK_Click();
         a.form2().cmdClose_Click();
     }},
    {"payroll-run", "FrmPayrollRun", [](App& a) { openSampleRun(a); }, [](App& a) { a.frmPayrollRun().cmdClose_Click(); }},
    {"employer", "DialogEmployer", [](App& a) { a.form1().mnuEmployer_Click(); },
     [](App& a) { a.dialogEmployer().cmdCancel_Click(); }},
    // The sample folder's first quarter of 2026 (tests/fixtures/filings).
    {"report-941", "FrmFilingReport",
     [](App& a) {
         a.form1().mnuReport941_Click();
         a.frmFilingReport().txtPeriod = "2026Q1";
         a.frmFilingReport().cmdShow_Click();
     },
     [](App& a) { a.frmFilingReport().cmdClose_Click(); }},
};

// A weekly employee at $18.50 an hour with 40 hours and 5 of overtime.
void calculateSample(App& app) {
    app.UserFile = "Pat Sample";
    app.frmSaveUser().txtSaveUser = app.UserFile;
    qv::FrmTaxInfo& profile = app.frmTaxInfo();
    profile.ensureLoaded();
    profile.txtName = "Pat Sample";
    profile.txtHourRate = "18.50";
    profile.cboStatus = "Married";
    profile.cboDepend = "2";
    profile.txtMuni = "25";
    profile.txtPension = "3";
    profile.fillVar_();
    profile.unload();
    qv::Form1& sheet = app.form1();
    sheet.Caption = "  User:  " + app.UserFile;
    sheet.lbUser = app.UserFile;
    sheet.txtWeek = "6/29/2018";
    sheet.txtAmount[0] = "40";
    sheet.txtAmount[3] = "5";
    sheet.cmdCal_Click();
}

// The sample employee's files under three more names, each with its own
// hours, calculated in the payroll run.
void openSampleRun(App& app) {
    const char* others[] = {"Lee Ortiz", "Sam Chen", "Robin Hale"};
    for (const auto& e : std::filesystem::directory_iterator(app.folder())) {
        if (e.path().stem() != "Pat Sample") continue;
        for (const char* name : others)
            std::filesystem::copy_file(e.path(), app.folder() / (name + e.path().extension().string()),
                                       std::filesystem::copy_options::overwrite_existing);
    }
    app.form1().mnuPayrollRun_Click();
    qv::FrmPayrollRun& run = app.frmPayrollRun();
    run.txtDate_Change("6/29/2018");
    const char* hours[][4] = {{"40", "", "", "2"}, {"40", "", "", "5"}, {"32", "8", "", ""}, {"40", "", "3", ""}};
    for (std::size_t i = 0; i < run.rows.size() && i < 4; ++i)
        for (std::size_t b = 0; b < 4; ++b) run.setAmount(i, b, hours[i][b]);
    run.setOt2x(3, true);
    run.calculate();
}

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
