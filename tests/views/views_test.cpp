// The windows over their forms, on the offscreen platform: every control of
// each form's table is on its window with its name, caption and tip, the
// binding carries values both ways, and a modal window holds the pay sheet.
#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <functional>
#include <span>

#include "forms/employee/profile_form.h"
#include "forms/employee/save_employee_form.h"
#include "forms/employee/w4_form.h"
#include "forms/filings/employer_form.h"
#include "forms/filings/filing_report_form.h"
#include "forms/leave/leave_form.h"
#include "forms/local/city_form.h"
#include "forms/local/non_city_form.h"
#include "forms/paysheet/controls.h"
#include "forms/printing/print_heading.h"
#include "forms/shell/about_form.h"
#include "forms/shell/pay_date_picker_form.h"
#include "forms/state/state_form.h"
#include "gui/text.h"
#include "view_session.h"

using qv::Control;
using qv::Form;
using qv::testing::ViewSession;

namespace {

// A window the pay sheet opens with one of its commands.
template <void (qv::PaySheetForm::*Command)(), auto FormOf>
Form& fromSheet(ViewSession& s) {
    // Command is run the way the pay sheet's menu runs it, and FormOf is an App accessor called on
    // this session's app to name the form the command opens. The form comes back even if no window
    // appeared; each test checks windowOf itself.
    return s.openFromSheet(Command, (s.app().*FormOf)());
}

// Each view: how a user's session brings its window up, and its form's table.
struct ViewCase {
    // The row label under which QtTest reports this view's results.
    const char* name;
    // Given a fresh session, brings the view's window up and returns the form it shows.
    std::function<Form&(ViewSession&)> open;
    std::span<const Control> (*table)();
};

// Test rows carry an index into this array, so each row runs on exactly one entry here.
const ViewCase kViews[] = {
    {"pay sheet", [](ViewSession& s) -> Form& { return s.sheet(); }, &qv::PaySheetForm::controls},
    {"save prompt",
     [](ViewSession& s) -> Form& {
         // Shown as the save-all's prompt shows it, without waiting for an answer.
         s.app().saveEmployeeForm().show();
         // show() changes only the form. The refresh lets the desktop bring the window up, since
         // the first test requires a visible window as soon as open returns.
         s.desktop().refresh();
         return s.app().saveEmployeeForm();
     },
     &qv::SaveEmployeeForm::controls},
    {"profile", fromSheet<&qv::PaySheetForm::mnuUserInfo_Click, &qv::App::profileForm>, &qv::ProfileForm::controls},
    {"state tax", fromSheet<&qv::PaySheetForm::mnuStateTax_Click, &qv::App::stateForm>, &qv::StateForm::controls},
    {"city tax", fromSheet<&qv::PaySheetForm::mnuCityTax_Click, &qv::App::cityForm>, &qv::CityForm::controls},
    {"non-city tax", fromSheet<&qv::PaySheetForm::mnuNonCity_Click, &qv::App::nonCityForm>, &qv::NonCityForm::controls},
    {"print heading", fromSheet<&qv::PaySheetForm::mnuHeader_Click, &qv::App::headingForm>, &qv::HeadingForm::controls},
    {"leave balances", fromSheet<&qv::PaySheetForm::mnuVacation_Click, &qv::App::leaveForm>, &qv::LeaveForm::controls},
    {"pay date picker", fromSheet<&qv::PaySheetForm::txtWeek_Click, &qv::App::payDatePickerForm>,
     &qv::PayDatePickerForm::controls},
    {"about", fromSheet<&qv::PaySheetForm::mnuAbout_Click, &qv::App::aboutForm>, &qv::AboutForm::controls},
    {"form w-4", fromSheet<&qv::PaySheetForm::mnuW4_Click, &qv::App::w4Form>, &qv::W4Form::controls},
    {"employer", fromSheet<&qv::PaySheetForm::mnuEmployer_Click, &qv::App::employerForm>, &qv::EmployerForm::controls},
    {"filing report", fromSheet<&qv::PaySheetForm::mnuReport941_Click, &qv::App::filingReportForm>,
     &qv::FilingReportForm::controls},
};

// An array control is walked over all count elements and any other control over element 0 only.
// For example, count 3 gives indices 0, 1 and 2, each of which hasIndex may still skip.
int elements(const Control& c) { return c.isArray() ? c.count : 1; }

// The text a widget shows as its caption; null string when it has none.
QString captionOf(QObject* o) {
    // A QCheckBox or radio button matches here as a QAbstractButton. Any other type yields a null
    // string, which fails any comparison against a designed caption.
    if (auto* b = qobject_cast<QAbstractButton*>(o)) return b->text();
    if (auto* l = qobject_cast<QLabel*>(o)) return l->text();
    if (auto* a = qobject_cast<QAction*>(o)) return a->text();
    if (auto* g = qobject_cast<QGroupBox*>(o)) return g->title();
    return {};
}

// Edits and combo boxes report their content. Anything else falls back to its caption, so a label
// bound to text is compared by what it shows.
QString textOf(QObject* o) {
    if (auto* e = qobject_cast<QLineEdit*>(o)) return e->text();
    if (auto* c = qobject_cast<QComboBox*>(o)) return c->currentText();
    return captionOf(o);
}

// For a widget this reads its own hide flag rather than isVisible, so the result does not depend
// on whether its window is on screen. An object that is neither a widget nor an action never
// counts as hidden.
bool isShownHidden(QObject* o) {
    if (auto* w = qobject_cast<QWidget*>(o)) return w->isHidden();
    if (auto* a = qobject_cast<QAction*>(o)) return !a->isVisible();
    return false;
}
// An object that is neither a widget nor an action counts as disabled, so the enable-to-true check
// fails for it.
bool isEnabled(QObject* o) {
    if (auto* w = qobject_cast<QWidget*>(o)) return w->isEnabled();
    if (auto* a = qobject_cast<QAction*>(o)) return a->isEnabled();
    return false;
}

// Sets option `only` of the form and clears the others.
void setOnlyOption(Form& form, std::span<const Control> table, const Control* only) {
    // Only element 0 of each option is written. Passing null clears every option in the table.
    for (const Control& c : table)
        if (c.option) *c.option(form, 0) = &c == only;
}

// A click that goes through the window system, so a modal window can hold it.
void clickThroughWindow(QWidget* w) {
    // The event goes to the top-level's window handle, so the widget's centre is mapped into
    // top-level coordinates. For example, an 80x24 button at (120,80) in its window has centre
    // (39,11), which is clicked at (159,91).
    QWidget* top = w->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, w->mapTo(top, w->rect().center()));
}

}  // namespace

// QtTest runs each private slot as a test. A slot ending in _data supplies the rows for the slot
// of the same name.
class ViewsTest : public QObject {
    Q_OBJECT

private slots:
    void everyControlIsOnItsWindow_data();
    void everyControlIsOnItsWindow();
    void bindingCarriesValuesBothWays_data();
    void bindingCarriesValuesBothWays();
    void modalWindowHoldsThePaySheet();
    void leaveBalanceFollowsTyping();
};

void ViewsTest::everyControlIsOnItsWindow_data() {
    QTest::addColumn<int>("view");
    // Each row carries only the kViews index and is named by the entry's name.
    for (int i = 0; i < static_cast<int>(std::size(kViews)); ++i) QTest::newRow(kViews[i].name) << i;
}

void ViewsTest::everyControlIsOnItsWindow() {
    QFETCH(int, view);
    const ViewCase& vc = kViews[view];
    // A new session per row gives each view a fresh folder, app and desktop.
    ViewSession s;
    Form& form = vc.open(s);
    QWidget* window = s.windowOf(form);
    QVERIFY(window);
    QVERIFY(window->isVisible());
    // Comparing against an empty list makes a failure print the names the binding could not find.
    QCOMPARE(s.desktop().viewOf(form)->binding().missing(), QStringList());

    for (const Control& c : vc.table()) {
        if (c.separator) continue;
        for (int i = 0; i < elements(c); ++i) {
            if (!c.hasIndex(i)) continue;
            const QString name = QString::fromStdString(c.objectName(i));
            // A window-title control binds to the window itself, which has no child to find by
            // name.
            if (c.windowTitle) continue;
            QObject* o = window->findChild<QObject*>(name);
            QVERIFY2(o, qPrintable(name));
            if (c.check) QVERIFY2(qobject_cast<QCheckBox*>(o), qPrintable(name));
            if (c.option) {
                auto* b = qobject_cast<QAbstractButton*>(o);
                QVERIFY2(b && b->isCheckable(), qPrintable(name));
            }
            if (c.isCommand())
                QVERIFY2(qobject_cast<QAbstractButton*>(o) || qobject_cast<QAction*>(o), qPrintable(name));
            // Captions are compared after gui::shown, the conversion the view applies to designed
            // text.
            if (!c.designedCaption.empty()) QCOMPARE(captionOf(o), qv::gui::shown(c.designedCaption));
            if (!c.hoverTip.empty()) {
                auto* w = qobject_cast<QWidget*>(o);
                QVERIFY2(w, qPrintable(name));
                QCOMPARE(w->toolTip(), qv::gui::shown(c.hoverTip));
            }
        }
    }
}

// Uses the same rows, one per view.
void ViewsTest::bindingCarriesValuesBothWays_data() { everyControlIsOnItsWindow_data(); }

void ViewsTest::bindingCarriesValuesBothWays() {
    QFETCH(int, view);
    const ViewCase& vc = kViews[view];
    ViewSession s;
    Form& form = vc.open(s);
    QWidget* window = s.windowOf(form);
    QVERIFY(window);

    for (const Control& c : vc.table()) {
        if (c.separator) continue;
        for (int i = 0; i < elements(c); ++i) {
            if (!c.hasIndex(i)) continue;
            const QString name = QString::fromStdString(c.objectName(i));
            QObject* o = c.windowTitle ? window : window->findChild<QObject*>(name);
            QVERIFY2(o, qPrintable(name));
            // Form members are written directly, so the window changes only on refresh. Both
            // directions are checked, so a binding stuck at one value fails.
            if (c.visible) {
                *c.visible(form, i) = false;
                s.desktop().refresh();
                QVERIFY2(isShownHidden(o), qPrintable(name));
                *c.visible(form, i) = true;
                s.desktop().refresh();
                QVERIFY2(!isShownHidden(o), qPrintable(name));
            }
            if (c.enabled) {
                *c.enabled(form, i) = false;
                s.desktop().refresh();
                QVERIFY2(!isEnabled(o), qPrintable(name));
                *c.enabled(form, i) = true;
                s.desktop().refresh();
                QVERIFY2(isEnabled(o), qPrintable(name));
            }
            if (c.text) {
                // The form into the window.
                *c.text(form, i) = "1234";
                s.desktop().refresh();
                if (c.windowTitle)
                    QCOMPARE(window->windowTitle(), QStringLiteral("1234"));
                else
                    QCOMPARE(textOf(o), QStringLiteral("1234"));
                // Typing into the window reaches the form at once.
                if (auto* edit = qobject_cast<QLineEdit*>(o); edit && edit->isEnabled()) {
                    edit->clear();
                    QTest::keyClicks(edit, QStringLiteral("56.5"));
                    QCOMPARE(QString::fromStdString(*c.text(form, i)), QStringLiteral("56.5"));
                }
            }
            if (c.check) {
                auto* box = qobject_cast<QCheckBox*>(o);
                *c.check(form, i) = 1;
                s.desktop().refresh();
                QVERIFY2(box->isChecked(), qPrintable(name));
                box->click();
                QCOMPARE(*c.check(form, i), 0);
            }
            if (c.option) {
                // A window's option buttons are one group: one of them is set.
                auto* button = qobject_cast<QAbstractButton*>(o);
                setOnlyOption(form, vc.table(), &c);
                s.desktop().refresh();
                QVERIFY2(button->isChecked(), qPrintable(name));
                // With all options cleared, clicking each other button must set its own option and
                // clear this one. This makes the form's options exclusive as a group, not just the
                // buttons. The other option is read at element 0, this one at i.
                setOnlyOption(form, vc.table(), nullptr);
                for (const Control& other : vc.table())
                    if (other.option && &other != &c) {
                        auto* otherButton =
                            window->findChild<QAbstractButton*>(QString::fromStdString(other.objectName()));
                        otherButton->click();
                        QVERIFY2(*other.option(form, 0) && !*c.option(form, i), qPrintable(name));
                    }
                // Clicking this button last must set its own option again.
                button->click();
                QVERIFY2(*c.option(form, i), qPrintable(name));
            }
        }
    }
}

void ViewsTest::modalWindowHoldsThePaySheet() {
    ViewSession s;
    QWidget* sheet = s.sheetWindow();
    QVERIFY(QTest::qWaitForWindowExposed(sheet));
    // Typing hours gives ADD something to compute, so lbNet fills whenever the click reaches it.
    auto* hours = sheet->findChild<QLineEdit*>(QStringLiteral("txtAmount_0"));
    auto* add = sheet->findChild<QWidget*>(QStringLiteral("cmdCal"));
    auto* save = sheet->findChild<QAction*>(QStringLiteral("mnuSave"));
    QVERIFY(hours && add && save);
    QTest::keyClicks(hours, QStringLiteral("40"));

    bool held = false;
    bool promptWasModal = false;
    // A zero timeout runs once trigger has entered the prompt's event loop. The lambda only
    // records flags, which are checked after trigger returns.
    QTimer::singleShot(0, [&] {
        QWidget* prompt = s.windowOf(s.app().saveEmployeeForm());
        promptWasModal = prompt && QApplication::activeModalWidget() == prompt;
        // ADD on the pay sheet while the prompt is up reaches nothing.
        clickThroughWindow(add);
        // An empty net means ADD did not run while the prompt was up.
        held = s.sheet().lbNet.empty();
        // Answers the prompt with cmdEnd; the checks below expect its window hidden after trigger
        // returns.
        clickThroughWindow(prompt->findChild<QWidget*>(QStringLiteral("cmdEnd")));
    });
    save->trigger();  // returns once the prompt has been answered
    QVERIFY(promptWasModal);
    QVERIFY(held);
    QVERIFY(!s.windowOf(s.app().saveEmployeeForm())->isVisible());

    // The same click with no prompt up does reach ADD. This shows the earlier empty net came from
    // the modal prompt and not from a dead button.
    clickThroughWindow(add);
    QVERIFY(!s.sheet().lbNet.empty());
}

void ViewsTest::leaveBalanceFollowsTyping() {
    ViewSession s;
    Form& leave = s.openFromSheet(&qv::PaySheetForm::mnuVacation_Click, s.app().leaveForm());
    QWidget* window = s.windowOf(leave);
    QVERIFY(window);
    auto* start = window->findChild<QLineEdit*>(QStringLiteral("txtVacBal"));
    auto* taken = window->findChild<QLineEdit*>(QStringLiteral("txtVcnt_0"));
    auto* balance = window->findChild<QLabel*>(QStringLiteral("lbVacBal"));
    QVERIFY(start && taken && balance);
    // Selecting all makes the typed text replace what the edit held.
    start->selectAll();
    QTest::keyClicks(start, QStringLiteral("10"));
    // With no days taken, the balance equals the starting 10.
    QCOMPARE(balance->text(), QStringLiteral("10"));
    // A letter is refused; the days follow every key.
    taken->selectAll();
    // "x" is dropped, leaving "1.5", and the balance is 10 − 1.5 = 8.5. No refresh is called, so
    // recomputing on each key is what puts it on the label.
    QTest::keyClicks(taken, QStringLiteral("1x.5"));
    QCOMPARE(taken->text(), QStringLiteral("1.5"));
    QCOMPARE(balance->text(), QStringLiteral("8.5"));
}

// Creates the QApplication and runs every private slot of ViewsTest, row by row for the
// data-driven ones.
QTEST_MAIN(ViewsTest)
#include "views_test.moc"
