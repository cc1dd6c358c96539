/*
 * Prepares the sample employees, payroll runs and deposit accounts of the working folder by
 * driving the same forms and engine calls a user's clicks would reach, so each window opens on
 * data worth a picture. calculateSample types one hourly employee into the profile and calculates
 * a pay sheet. openSalariedSample creates and posts a salaried employee's year, and
 * openSemiMonthlyRun copies that employee's files under new names, so it finds nothing to copy
 * unless openSalariedSample ran first. openSampleRun copies the hourly employee's files in the
 * same way before opening the payroll run.
 */
#include "gui/screenshot_samples.h"

#include <filesystem>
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

namespace qv::shots {

// A weekly employee at $18.50 an hour with 40 hours and 5 of overtime.
void calculateSample(App& app) {
    app.UserFile = "Pat Sample";
    app.saveEmployeeForm().txtSaveUser = app.UserFile;
    qv::ProfileForm& profile = app.profileForm();
    // The fields are typed between ensureLoaded and unload, with fillVar_ called last, so the
    // profile takes in every typed value before the form goes away.
    profile.ensureLoaded();
    profile.txtName = "Pat Sample";
    profile.txtHourRate = "18.50";
    profile.cboStatus = "Married";
    profile.cboDepend = "2";
    profile.txtMuni = "25";
    profile.txtPension = "3";
    profile.fillVar_();
    profile.unload();
    qv::PaySheetForm& sheet = app.paySheetForm();
    sheet.Caption = "  User:  " + app.UserFile;
    sheet.lbUser = app.UserFile;
    sheet.txtWeek = "6/29/2018";
    // The first box gets 40 regular hours and the fourth box gets the 5 hours of overtime.
    sheet.txtAmount[0] = "40";
    sheet.txtAmount[3] = "5";
    sheet.cmdCal_Click();
}

// The sample employee's files under three more names, each with its own
// hours, calculated in the payroll run.
// The sample folder is no prepared working folder: the state files the
// program ships are copied in as preparing one would.
void useShippedStateFiles(App& app) {
    // skip_existing keeps any state file already in the working folder, so a second call changes
    // nothing; a failed copy or a missing shipped folder is left in the error code instead of
    // throwing.
    std::error_code ignored;
    std::filesystem::create_directories(app.folder() / "state", ignored);
    std::filesystem::copy(app.dataFolder / "state", app.folder() / "state",
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing,
                          ignored);
}

void openSampleRun(App& app) {
    const char* others[] = {"Lee Ortiz", "Sam Chen", "Robin Hale"};
    // Every file whose stem is the sample's name is copied, whatever its extension; the new copies
    // may turn up in the same iteration, but their stems differ, so they are skipped.
    for (const auto& e : std::filesystem::directory_iterator(app.folder())) {
        if (e.path().stem() != "Pat Sample") continue;
        for (const char* name : others)
            std::filesystem::copy_file(e.path(), app.folder() / (name + e.path().extension().string()),
                                       std::filesystem::copy_options::overwrite_existing);
    }
    app.paySheetForm().mnuPayrollRun_Click();
    qv::PayrollRunForm& run = app.payrollRunForm();
    // The sample company's December week; the 2018 sample employees sit it out.
    run.txtDate_Change("12/18/2026");
    run.cboSchedule = "Weekly";
    run.cboSchedule_Click();
    // Row i of the run gets row i of this table, four boxes each; run row 2, for example, gets 32
    // and 8 in its first two boxes. Any run row past the fifth is unticked, so only five employees
    // are calculated.
    const char* hours[][4] = {
        {"40", "", "", "2"}, {"80", "", "", "5"}, {"32", "8", "", ""}, {"40", "", "3", ""}, {"80", "", "", ""}};
    for (std::size_t i = 0; i < run.rows.size(); ++i) {
        if (i >= std::size(hours)) {
            run.setInclude(i, false);
            continue;
        }
        for (std::size_t b = 0; b < 4; ++b) run.setAmount(i, b, hours[i][b]);
    }
    // Row 3 is the one with a figure in its third box.
    run.setOt2x(3, true);
    run.calculate();
}

// Dana Reyes and two more semi-monthly employees, one of whom left in
// November, in the run of December's second half.
void openSemiMonthlyRun(App& app) {
    // Only extensions that exist are copied, so an employee who lacks a file is copied without it.
    for (const char* name : {"Jo Park", "Ann Wu"})
        for (const char* ext : {".use", ".and", ".pay", ".sta", ".cti", ".nci", ".hol", ".ovw", ".cfe"}) {
            const std::filesystem::path from = app.folder() / ("Dana Reyes" + std::string(ext));
            if (std::filesystem::exists(from))
                std::filesystem::copy_file(from, app.folder() / (name + std::string(ext)),
                                           std::filesystem::copy_options::overwrite_existing);
        }
    // An end with no start marks this copy as having left, which the run shows once ckShowLeft is
    // ticked.
    qv::writeEmployment(app.folder(), "Ann Wu", qv::Employment{{std::nullopt, qv::Date{2026, 11, 20}}, {}});
    app.paySheetForm().mnuPayrollRun_Click();
    qv::PayrollRunForm& run = app.payrollRunForm();
    // Each value is set and then its click handler is called, as the user's choice would do. The
    // schedule comes first because the pay dates offered follow it.
    run.cboSchedule = "Semi-Monthly";
    run.cboSchedule_Click();
    run.cboPayDate = "12/15/2026";
    run.cboPayDate_Click();
    run.ckShowLeft = 1;
    run.ckShowLeft_Click();
    run.calculate();
}

void openDirectDeposit(App& app) {
    qv::openEmployee(app, app.folder(), "Pat Sample");
    qv::DepositAccount savings;
    savings.routing = "011000015";
    savings.account = "5550001";
    savings.savings = true;
    savings.share = qv::DepositShare::Amount;
    savings.amount = qv::Currency::fromUnits(1000000);
    savings.prenoted = "11/6/2026";
    qv::DepositAccount checking;
    checking.routing = "021000021";
    checking.account = "123456789";
    qv::saveDepositAccounts(app.folder(), "Pat Sample", {savings, checking}, nullptr);
    app.paySheetForm().mnuUserInfo_Click();
    app.profileForm().cmdDeposit_Click();
}

// Dana Reyes, 60,000 a year paid on the 15th and the month's last day, paid
// for every date of 2026 by the payroll run, then opened on the pay sheet.
void openSalariedSample(App& app) {
    const std::string name = "Dana Reyes";
    app.UserFile = name;
    app.saveEmployeeForm().txtSaveUser = name;
    qv::ProfileForm& profile = app.profileForm();
    profile.ensureLoaded();
    // ClearAll empties the fields before typing, so nothing from the earlier sample carries over.
    profile.ClearAll();
    profile.showProfile();
    profile.txtName = name;
    profile.txtAddress = "18 Harbor Lane";
    profile.txtStateCityZip = "Salem, OR 97301";
    profile.txtSSnum = "555-12-3456";
    profile.cboStatus = "Single";
    profile.cboDepend = "1";
    // The frequency options are exclusive: the other three are cleared and only semi-monthly is
    // set.
    profile.optWeek = profile.optBiWeek = profile.optMonth = false;
    profile.optSemiMonth = true;
    profile.txtSalary = "60000";
    profile.txtHoursWeek = "40";
    profile.fillVar_();
    profile.unload();
    // Each pay date gets a fresh run that includes only this employee, two dates a month for 24 in
    // all. A date that fails preparePost is not posted and is passed over silently.
    for (const qv::Date& d : qv::calendarPayDates(qv::PayFrequency::SemiMonthly, 2026, false)) {
        qv::PayrollRun run(app.folder());
        run.setPayDate(qv::shortDate(d));
        run.loadEmployees();
        run.includeOnly({name});
        run.calculate({});
        if (run.preparePost().ok) run.post();
    }
    // The employee is opened again after the posting, so the pay sheet reads the files the runs
    // wrote, and the week is set to the year's last pay date.
    qv::openEmployee(app, app.folder(), name);
    app.paySheetForm().txtWeek = "12/31/2026";
}

}  // namespace qv::shots
