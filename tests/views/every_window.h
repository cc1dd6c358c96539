// Every window of the desktop and how a user's session brings it up, for the
// tests that must hold on all of them (the screen, the numeric boxes). A new
// window gets one line here.
#pragma once

#include <QTest>

#include <functional>
#include <span>
#include <vector>

#include "forms/employee/profile_form.h"
#include "forms/employee/save_employee_form.h"
#include "forms/leave/leave_form.h"
#include "forms/ledger/ledger_form.h"
#include "forms/ledger/ledger_grid_form.h"
#include "forms/ledger/year_totals_form.h"
#include "forms/local/city_form.h"
#include "forms/local/non_city_form.h"
#include "forms/overtime/overtime_form.h"
#include "forms/paysheet/controls.h"
#include "forms/printing/check_form.h"
#include "forms/printing/print_heading.h"
#include "forms/printing/print_offset_form.h"
#include "forms/shell/about_form.h"
#include "forms/shell/date_picker_form.h"
#include "forms/shell/pay_date_picker_form.h"
#include "forms/state/state_certificate_form.h"
#include "forms/state/state_form.h"
#include "platform/headless/scripted_ui.h"
#include "view_session.h"

namespace qv::testing {

// One form shown on the desktop: how the user opens it (run on the
// desktop's road), which form it is, and the form's control table. The
// ledger's grid and totals are forms of their own inside the ledger frame.
// A session in 2026 with the shipped state files: the state windows show the
// year's list of states and a state's certificate.
inline void useStateFiles2026(App& a) {
    dynamic_cast<platform::FixedClock&>(a.clock()).set(Date{2026, 3, 6});
    std::filesystem::create_directories(a.folder() / "state");
    std::filesystem::copy(std::filesystem::path(QUORVANE_DATA) / "state" / "2026", a.folder() / "state" / "2026",
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
}

struct WindowCase {
    const char* name;
    std::function<void(App&)> open;
    std::function<Form&(App&)> form;
    std::span<const Control> (*table)();
};

inline const std::vector<WindowCase>& everyWindow() {
    static const std::vector<WindowCase> all = {
        {"pay sheet", [](App&) {}, [](App& a) -> Form& { return a.paySheetForm(); }, &PaySheetForm::controls},
        {"save prompt", [](App& a) { a.saveEmployeeForm().show(); },
         [](App& a) -> Form& { return a.saveEmployeeForm(); }, &SaveEmployeeForm::controls},
        {"profile", [](App& a) { a.paySheetForm().mnuUserInfo_Click(); },
         [](App& a) -> Form& { return a.profileForm(); }, &ProfileForm::controls},
        {"state tax", [](App& a) { a.paySheetForm().mnuStateTax_Click(); },
         [](App& a) -> Form& { return a.stateForm(); }, &StateForm::controls},
        {"state tax 2026",
         [](App& a) {
             useStateFiles2026(a);
             a.paySheetForm().mnuStateTax_Click();
         },
         [](App& a) -> Form& { return a.stateForm(); }, &StateForm::controls},
        // Maryland: the most rows, its counties the longest list.
        {"state certificate",
         [](App& a) {
             useStateFiles2026(a);
             a.stateCertificateForm().open("MD");
         },
         [](App& a) -> Form& { return a.stateCertificateForm(); }, &StateCertificateForm::controls},
        {"city tax", [](App& a) { a.paySheetForm().mnuCityTax_Click(); }, [](App& a) -> Form& { return a.cityForm(); },
         &CityForm::controls},
        {"non-city tax", [](App& a) { a.paySheetForm().mnuNonCity_Click(); },
         [](App& a) -> Form& { return a.nonCityForm(); }, &NonCityForm::controls},
        {"print heading", [](App& a) { a.paySheetForm().mnuHeader_Click(); },
         [](App& a) -> Form& { return a.headingForm(); }, &HeadingForm::controls},
        {"leave balances", [](App& a) { a.paySheetForm().mnuVacation_Click(); },
         [](App& a) -> Form& { return a.leaveForm(); }, &LeaveForm::controls},
        {"pay date picker", [](App& a) { a.paySheetForm().txtWeek_Click(); },
         [](App& a) -> Form& { return a.payDatePickerForm(); }, &PayDatePickerForm::controls},
        {"about", [](App& a) { a.paySheetForm().mnuAbout_Click(); }, [](App& a) -> Form& { return a.aboutForm(); },
         &AboutForm::controls},
        {"ledger", [](App& a) { openYearLedger(a); }, [](App& a) -> Form& { return a.ledgerForm(); },
         &LedgerForm::controls},
        {"ledger grid", [](App& a) { openYearLedger(a); }, [](App& a) -> Form& { return a.ledgerGridForm(); },
         &LedgerGridForm::controls},
        {"ledger totals", [](App& a) { openYearLedger(a); }, [](App& a) -> Form& { return a.yearTotalsForm(); },
         &YearTotalsForm::controls},
        {"check", [](App& a) { a.paySheetForm().mnuChecks_Click(); }, [](App& a) -> Form& { return a.checkForm(); },
         &CheckForm::controls},
        {"print offset",
         [](App& a) {
             a.paySheetForm().mnuChecks_Click();
             a.checkForm().mnuPrintCheck_Click();
         },
         [](App& a) -> Form& { return a.printOffsetForm(); }, &PrintOffsetForm::controls},
        {"overtime", [](App& a) { openOvertimeTracker(a); }, [](App& a) -> Form& { return a.overtimeForm(); },
         &OvertimeForm::controls},
        {"week date picker",
         [](App& a) {
             openOvertimeTracker(a);
             a.overtimeForm().Text1_Click(0);
         },
         [](App& a) -> Form& { return a.datePickerForm(); }, &DatePickerForm::controls},
    };
    return all;
}

// One data row a window (column "which"), for a test slot run on each.
inline void addWindowRows() {
    QTest::addColumn<int>("which");
    const auto& all = everyWindow();
    for (int i = 0; i < static_cast<int>(all.size()); ++i) QTest::newRow(all[static_cast<std::size_t>(i)].name) << i;
}

// The window of the current data row.
inline const WindowCase& windowOfRow() {
    QFETCH(int, which);
    return everyWindow()[static_cast<std::size_t>(which)];
}

// Opens the window of `c` in the session, as its command does.
inline Form& openWindow(ViewSession& s, const WindowCase& c) {
    s.desktop().run(s.desktop().viewOf(s.sheet()), [&] { c.open(s.app()); });
    return c.form(s.app());
}

}  // namespace qv::testing
