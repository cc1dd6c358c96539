// Every window of the desktop and how a user's session brings it up, for the
// tests that must hold on all of them (the screen, the numeric boxes). A new
// window gets one line here.
#pragma once

#include <QTest>

#include <functional>
#include <span>
#include <vector>

#include "employee/frm_save_user.h"
#include "employee/frm_tax_info.h"
#include "leave/dialog_vac.h"
#include "ledger/frm_year.h"
#include "ledger/frm_year_tot.h"
#include "ledger/mdi_form1.h"
#include "local/dialog_city.h"
#include "local/dialog_non_city.h"
#include "overtime/form2.h"
#include "paysheet/controls.h"
#include "printing/dlg_print_set.h"
#include "printing/frm_checks.h"
#include "printing/print_heading.h"
#include "shell/frm_about_spcl.h"
#include "shell/frm_date.h"
#include "shell/frm_date_main.h"
#include "state/dialog_state.h"
#include "view_session.h"

namespace qv::testing {

// One form shown on the desktop: how the user opens it (run on the
// desktop's road), which form it is, and the form's control table. The
// ledger's grid and totals are forms of their own inside the ledger frame.
struct WindowCase {
    const char* name;
    std::function<void(App&)> open;
    std::function<Form&(App&)> form;
    std::span<const Control> (*table)();
};

inline const std::vector<WindowCase>& everyWindow() {
    static const std::vector<WindowCase> all = {
        {"pay sheet", [](App&) {}, [](App& a) -> Form& { return a.form1(); }, &Form1::controls},
        {"save prompt", [](App& a) { a.frmSaveUser().show(); }, [](App& a) -> Form& { return a.frmSaveUser(); },
         &FrmSaveUser::controls},
        {"profile", [](App& a) { a.form1().mnuUserInfo_Click(); }, [](App& a) -> Form& { return a.frmTaxInfo(); },
         &FrmTaxInfo::controls},
        {"state tax", [](App& a) { a.form1().mnuStateTax_Click(); }, [](App& a) -> Form& { return a.dialogState(); },
         &DialogState::controls},
        {"city tax", [](App& a) { a.form1().mnuCityTax_Click(); }, [](App& a) -> Form& { return a.dialogCity(); },
         &DialogCity::controls},
        {"non-city tax", [](App& a) { a.form1().mnuNonCity_Click(); },
         [](App& a) -> Form& { return a.dialogNonCity(); }, &DialogNonCity::controls},
        {"print heading", [](App& a) { a.form1().mnuHeader_Click(); },
         [](App& a) -> Form& { return a.dialogHeader(); }, &DialogHeader::controls},
        {"leave balances", [](App& a) { a.form1().mnuVacation_Click(); },
         [](App& a) -> Form& { return a.dialogVac(); }, &DialogVac::controls},
        {"pay date picker", [](App& a) { a.form1().txtWeek_Click(); },
         [](App& a) -> Form& { return a.frmDateMain(); }, &FrmDateMain::controls},
        {"about", [](App& a) { a.form1().mnuAbout_Click(); }, [](App& a) -> Form& { return a.frmAboutSpcl(); },
         &FrmAboutSpcl::controls},
        {"ledger", [](App& a) { openYearLedger(a); }, [](App& a) -> Form& { return a.mdiForm1(); },
         &MDIForm1::controls},
        {"ledger grid", [](App& a) { openYearLedger(a); }, [](App& a) -> Form& { return a.frmYear(); },
         &FrmYear::controls},
        {"ledger totals", [](App& a) { openYearLedger(a); }, [](App& a) -> Form& { return a.frmYearTot(); },
         &FrmYearTot::controls},
        {"check", [](App& a) { a.form1().mnuChecks_Click(); }, [](App& a) -> Form& { return a.frmChecks(); },
         &FrmChecks::controls},
        {"print offset",
         [](App& a) {
             a.form1().mnuChecks_Click();
             a.frmChecks().mnuPrintCheck_Click();
         },
         [](App& a) -> Form& { return a.dlgPrintSet(); }, &DlgPrintSet::controls},
        {"overtime", [](App& a) { openOvertimeTracker(a); }, [](App& a) -> Form& { return a.form2(); },
         &Form2::controls},
        {"week date picker",
         [](App& a) {
             openOvertimeTracker(a);
             a.form2().Text1_Click(0);
         },
         [](App& a) -> Form& { return a.frmDate(); }, &FrmDate::controls},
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
