// The control tables of every form: each names its controls once, and a
// window that is unloaded gets every control of its table back as designed.
#include <gtest/gtest.h>

#include <set>
#include <string>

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
#include "forms/paysheet/pay_sheet_form.h"
#include "forms/printing/check_form.h"
#include "forms/printing/print_heading.h"
#include "forms/printing/print_offset_form.h"
#include "forms/shell/about_form.h"
#include "forms/shell/date_picker_form.h"
#include "forms/shell/pay_date_picker_form.h"
#include "forms/state/state_form.h"
#include "paysheet/paysheet_fixture.h"

namespace qv::testing {
namespace {

// Gives every element of every control a value no window is designed with.
void scribble(Form& f, std::span<const Control> table) {
    // Array controls are walked over their count of elements and plain controls once, at index 0.
    // Only the accessors a control has are touched.
    for (const Control& c : table) {
        const int n = c.isArray() ? c.count : 1;
        for (int i = 0; i < n; ++i) {
            if (c.text) *c.text(f, i) = "scribbled";
            // Swaps a check value of 0 for 1 and 1 for 0. Options, visibility and enabling are
            // negated, and dates are set to one fixed date.
            if (c.check) *c.check(f, i) = 1 - *c.check(f, i);
            if (c.option) *c.option(f, i) = !*c.option(f, i);
            if (c.date) *c.date(f, i) = Date{2001, 2, 3};
            if (c.visible) *c.visible(f, i) = !*c.visible(f, i);
            if (c.enabled) *c.enabled(f, i) = !*c.enabled(f, i);
        }
    }
}

// Every element of `table` of `a` equals that of `b`; the first difference.
std::string firstDifference(Form& a, Form& b, std::span<const Control> table) {
    // Returns the name of the first element that differs, with a suffix saying which property
    // differed. It returns an empty string when everything matches.
    for (const Control& c : table) {
        const int n = c.isArray() ? c.count : 1;
        for (int i = 0; i < n; ++i) {
            const std::string name = c.objectName(i);
            if (c.text && *c.text(a, i) != *c.text(b, i)) return name;
            if (c.check && *c.check(a, i) != *c.check(b, i)) return name;
            if (c.option && *c.option(a, i) != *c.option(b, i)) return name + " (option)";
            if (c.date && !(*c.date(a, i) == *c.date(b, i))) return name + " (date)";
            if (c.visible && *c.visible(a, i) != *c.visible(b, i)) return name + " (visible)";
            if (c.enabled && *c.enabled(a, i) != *c.enabled(b, i)) return name + " (enabled)";
        }
    }
    return {};
}

// Checks one form's control table. Every named element must be unique, and unloading must bring
// back the values a freshly built form has.
class ControlTables : public PaySheetSession {
protected:
    template <class F>
    void check(F& form, const char* what) {
        SCOPED_TRACE(what);
        // The table is static on the form type, so a new instance built below shares it.
        const std::span<const Control> table = F::controls();
        ASSERT_FALSE(table.empty());

        std::set<std::string> names;
        for (const Control& c : table) {
            // Separators are skipped because they carry no name of their own.
            if (c.separator) continue;
            EXPECT_FALSE(c.name.empty());
            const int n = c.isArray() ? c.count : 1;
            for (int i = 0; i < n; ++i)
                if (c.hasIndex(i)) {
                    EXPECT_TRUE(names.insert(c.objectName(i)).second) << c.objectName(i);
                }
        }

        // The form is loaded before scribbling so the accessors reach live controls. After unload,
        // a new instance built from the app serves as the design to compare against.
        form.ensureLoaded();
        scribble(form, table);
        form.unload();
        F designed(app);
        EXPECT_EQ(firstDifference(form, designed, table), "");
    }
};

TEST_F(ControlTables, EveryFormNamesEachControlOnceAndUnloadRestoresTheDesign) {
    // The second argument only labels failures of that form in the trace.
    check(app.paySheetForm(), "Form1");
    check(app.profileForm(), "frmTaxInfo");
    check(app.saveEmployeeForm(), "frmSaveUser");
    check(app.stateForm(), "DialogState");
    check(app.cityForm(), "DialogCity");
    check(app.nonCityForm(), "DialogNonCity");
    check(app.headingForm(), "DialogHeader");
    check(app.leaveForm(), "DialogVac");
    check(app.ledgerForm(), "MDIForm1");
    check(app.ledgerGridForm(), "frmYear");
    check(app.yearTotalsForm(), "frmYearTot");
    check(app.checkForm(), "frmChecks");
    check(app.printOffsetForm(), "dlgPrintSet");
    check(app.overtimeForm(), "Form2");
    check(app.payDatePickerForm(), "frmDateMain");
    check(app.datePickerForm(), "frmDate");
    check(app.aboutForm(), "frmAboutSpcl");
}

TEST_F(ControlTables, ThePaySheetMenusKeepTheirOrderAndRules) {
    std::string shown;
    std::string menu;
    // Builds one string from the menu entries in table order: each menu name once, followed by its
    // captions. Separators appear as "-", every entry ends in a comma, and menus are joined by
    // "|". Entries without a menu are ignored.
    for (const Control& c : PaySheetForm::controls()) {
        if (c.menu.empty()) continue;
        if (c.menu != menu) {
            menu = std::string(c.menu);
            shown += (shown.empty() ? "" : "|") + menu + ":";
        }
        shown += c.separator ? std::string("-") + "," : std::string(c.designedCaption) + ",";
    }
    EXPECT_EQ(shown,
              "File:&New,&Open,Open from Employee List…,&Save,Delete Employee…,Import Employees…,-,Open Company Folder…,New Company Folder…,Back Up…,Restore…,-,"
              "C&hecks,Payroll Run,-,Print Sheet,&Print Image,-,&Clear,E&xit,"
              "|Forms:&Vacation,OT %,&Year to Date,"
              "|Options:H&eader,-,&User Info,Form &W-4,-,S&tate Tax,C&ity Tax,Non City Tax,E&mployer,Ta&x Years,"
              "|Reports:Form &941 Figures,Form 9&40 Figures,&State Unemployment Wages,&W-2 and W-3,Tax &Deposits,"
              "|Help:He&lp,-,&About,");
}

}  // namespace
}  // namespace qv::testing
