// The state settings window's list of states and the state certificate
// window, through their widgets: the list holds every state of the year's
// files and shows the chosen one's figures and sources; the certificate
// window shows the state form's own fields and saves the very file
// `quorvane-cli state-w4` writes; a value the form does not allow is refused
// with nothing written.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <map>
#include <string>

#include "common/file_io.h"
#include "forms/employee/profile_form.h"
#include "forms/paysheet/pay_sheet_form.h"
#include "forms/state/state_certificate_form.h"
#include "forms/state/state_form.h"
#include "support/pdf_reading.h"
#include "view_session.h"

using qv::testing::ViewSession;
namespace fs = std::filesystem;

namespace {

// A session on 2026 with the shipped state files and an employee "Ada".
void make2026(ViewSession& s) {
    // The cast throws std::bad_cast unless the session runs on a fixed clock; pinning it to 6
    // March 2026 makes 2026 the year whose state files the settings window reads.
    dynamic_cast<qv::platform::FixedClock&>(s.app().clock()).set(qv::Date{2026, 3, 6});
    // The state list follows the pay sheet's date, which the sheet took from
    // the clock as it opened: dated on the same day.
    s.app().paySheetForm().txtWeek = "3/6/2026";
    // The session folder gets its own copy of the shipped 2026 state files, so a test may delete
    // or change one without touching the data folder; both calls throw on failure because no
    // error_code is passed.
    fs::create_directories(s.folder() / "state");
    fs::copy(fs::path(QUORVANE_DATA) / "state" / "2026", s.folder() / "state" / "2026");
    // The employee's name also names the certificate file, so every check below reads Ada.sw4 in
    // the session folder.
    s.app().UserFile = "Ada";
}

// A missing file reads as "(none)", so a comparison against a file that was never written fails
// with readable text instead of an empty string.
std::string certificateFile(const fs::path& folder) { return qv::readWholeFile(folder / "Ada.sw4").value_or("(none)"); }

// The certificate file `state-w4` writes for these arguments, in a folder of its own.
std::string savedByCommand(const ViewSession& s, const std::string& arguments) {
    // The command gets a sibling folder with a "-cli" suffix so its files never mix with the
    // session's, and remove_all first clears anything left by an earlier run that failed before
    // its own cleanup.
    const fs::path other = s.folder().string() + "-cli";
    fs::remove_all(other);
    fs::create_directories(other / "state");
    fs::copy(fs::path(QUORVANE_DATA) / "state" / "2026", other / "state" / "2026");
    // Besides the state files, the command's folder gets these two files from the data folder,
    // which make2026 does not copy into the session folder.
    for (const char* name : {"Federal18.dtt", "TaxYear2026.txt"})
        fs::copy_file(fs::path(QUORVANE_DATA) / name, other / name);
    // The command line is a Qt program, so it runs offscreen; the paths are single-quoted for the
    // shell, which keeps folders with spaces intact.
    const std::string cli =
        std::string("QT_QPA_PLATFORM=offscreen '") + QUORVANE_CLI + "' --folder '" + other.string() + "' ";
    // The employee is created on the same date the session's clock shows, then state-w4 runs with
    // the row's arguments; the output is discarded, so a failing command shows up only as "(none)"
    // or a differing certificate.
    qv::testing::commandOutput(cli + "--date 3/6/2026 new Ada 2>&1");
    qv::testing::commandOutput(cli + "--user Ada state-w4 " + arguments + " 2>&1");
    // The bytes are read before the folder is removed, and the folder is removed on every path
    // that gets this far.
    std::string bytes = certificateFile(other);
    fs::remove_all(other);
    return bytes;
}

// findText matches exactly and case-sensitively, so the data rows must spell the entries with
// their two spaces.
void choose(QComboBox* list, const QString& text) {
    const int at = list->findText(text);
    // A failing check here returns only from this helper; the test goes on and usually fails at
    // the next comparison.
    QVERIFY2(at >= 0, qPrintable(text));
    list->setCurrentIndex(at);
    // setCurrentIndex alone never emits activated, which a combo box sends only for a user's
    // choice; emitting it by hand runs the same handlers a mouse pick would.
    emit list->activated(at);
}

QWidget* openStateSettings(ViewSession& s) {
    // The menu action runs synchronously, so the state window is already up when the lookup below
    // runs; the result is null if no window is shown for the form.
    s.sheetWindow()->findChild<QAction*>(QStringLiteral("mnuState"))->trigger();
    return s.windowOf(s.app().stateForm());
}

}  // namespace

// Each slot builds its own ViewSession, so no file or window carries over from one test to the
// next.
class StateWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void theSettingsListEveryStateAndShowTheChosenFigures();
    void in2018TheSettingsKeepTheirTableAndMethodsAlone();
    void savingTheSettingsUnchangedKeepsTheCertificate();
    void theCertificateWindowSavesWhatTheCommandSaves_data();
    void theCertificateWindowSavesWhatTheCommandSaves();
    void aValueTheFormRefusesWritesNothing();
    void theProfileOpensTheSavedCertificateWithItsDefaults();
};

void StateWindowsTest::theSettingsListEveryStateAndShowTheChosenFigures() {
    ViewSession s;
    make2026(s);
    QWidget* window = openStateSettings(s);
    QVERIFY(window && window->isVisible());
    auto* frame = window->findChild<QGroupBox*>(QStringLiteral("frameStateRules"));
    auto* states = window->findChild<QComboBox*>(QStringLiteral("cboStateRules"));
    auto* figures = window->findChild<QLabel*>(QStringLiteral("lbStateFigures"));
    auto* certificate = window->findChild<QPushButton*>(QStringLiteral("cmdStateCertificate"));
    QVERIFY(frame && states && figures && certificate);
    // In 2026 the frame with the state list is shown; the next test checks that without the 2026
    // date it stays hidden.
    QVERIFY(frame->isVisible());
    // Every state and DC, the localities beside New York no state of their own.
    int files = 0;
    // Only files with a two-letter stem count as states, so a three-letter locality file such as
    // NYC's is left out; for example 50 states plus DC give 51.
    for (const auto& f : fs::directory_iterator(fs::path(QUORVANE_DATA) / "state" / "2026"))
        files += f.path().stem().string().size() == 2;
    // The extra entry is the bracket table, always first, which keeps the plain table method as
    // the default choice.
    QCOMPARE(states->count(), files + 1);
    QCOMPARE(states->itemText(0), QStringLiteral("The bracket table below"));
    // Greater than zero, not just found: DC must be a real state entry and not the bracket-table
    // row at index 0.
    QVERIFY(states->findText(QStringLiteral("DC  District of Columbia")) > 0);
    QCOMPARE(states->findText(QStringLiteral("NYC"), Qt::MatchStartsWith), -1);
    // The certificate button stays disabled while the bracket table is chosen, since there is no
    // state form to fill in.
    QVERIFY(!certificate->isEnabled());

    // Choosing a state enables the certificate button and fills the figures label with the form's
    // name, its verification mark, its rounding rule as a quoted pair and its source.
    choose(states, QStringLiteral("OR  Oregon"));
    QVERIFY(certificate->isEnabled());
    const QString text = figures->text();
    QVERIFY2(text.contains(QStringLiteral("Form OR-W-4")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("VERIFIED")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("\"Rounding\",\"cents\"")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Oregon Department of Revenue")), qPrintable(text));

    // SAVE makes Oregon's own rules the employee's, as the command does.
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("OKButton")), Qt::LeftButton);
    // The window's SAVE must write the very bytes the command writes for --state OR; the exact
    // line is checked next.
    QCOMPARE(QString::fromStdString(certificateFile(s.folder())),
             QString::fromStdString(savedByCommand(s, "--state OR")));
    // The line holds the quoted state code, an empty quoted field and #TRUE# for the state's own
    // rules, ending in CR LF.
    QCOMPARE(certificateFile(s.folder()), std::string("\"OR\",\"\",#TRUE#\r\n"));

    // Back to the bracket table: the state stays, its own rules are off.
    window = openStateSettings(s);
    // The combo box is looked up again on the reopened window rather than reusing the pointer from
    // the first opening.
    states = window->findChild<QComboBox*>(QStringLiteral("cboStateRules"));
    QCOMPARE(states->currentText(), QStringLiteral("OR  Oregon"));
    choose(states, QStringLiteral("The bracket table below"));
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("OKButton")), Qt::LeftButton);
    // Going back to the bracket table keeps OR in the file and only flips the flag to #FALSE#.
    QCOMPARE(certificateFile(s.folder()), std::string("\"OR\",\"\",#FALSE#\r\n"));
}

void StateWindowsTest::in2018TheSettingsKeepTheirTableAndMethodsAlone() {
    ViewSession s;
    // Without make2026 the clock and the sheet's date are not set to 2026, so the rules frame
    // stays hidden and SAVE must write no certificate at all.
    fs::create_directories(s.folder() / "state");
    fs::copy(fs::path(QUORVANE_DATA) / "state" / "2026", s.folder() / "state" / "2026");
    s.app().UserFile = "Ada";
    QWidget* window = openStateSettings(s);
    QVERIFY(window);
    QVERIFY(!window->findChild<QGroupBox*>(QStringLiteral("frameStateRules"))->isVisible());
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("OKButton")), Qt::LeftButton);
    QVERIFY(!fs::exists(s.folder() / "Ada.sw4"));
}

void StateWindowsTest::savingTheSettingsUnchangedKeepsTheCertificate() {
    ViewSession s;
    make2026(s);
    // Oregon's own rules, though this year's Oregon file is gone: the list
    // cannot show it, and SAVE must not turn its rules off.
    fs::remove(s.folder() / "state" / "2026" / "OR.txt");
    const std::string saved = "\"OR\",\"\",#TRUE#\r\n\"status\",\"M\"\r\n";
    QVERIFY(qv::replaceFile(s.folder() / "Ada.sw4", saved));
    QWidget* window = openStateSettings(s);
    QCOMPARE(window->findChild<QComboBox*>(QStringLiteral("cboStateRules"))->currentText(),
             QStringLiteral("The bracket table below"));
    // Earlier messages are cleared so the emptiness check below sees only what SAVE says.
    s.ui().clearShown();
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("OKButton")), Qt::LeftButton);
    // Saved and closed, with nothing to say.
    QVERIFY(s.ui().messages().empty());
    QVERIFY(!window->isVisible());
    // The certificate comes back byte for byte, status line included: an unchanged list does not
    // count as a switch to the bracket table.
    QCOMPARE(QString::fromStdString(certificateFile(s.folder())), QString::fromStdString(saved));
}

void StateWindowsTest::theCertificateWindowSavesWhatTheCommandSaves_data() {
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("locality");
    // Field caption -> what the user puts in it ("list:...", "box:...", "tick").
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("arguments");
    // The Oregon row also checks the window's title; the other rows leave the caption empty to
    // skip that check, and only Yonkers picks a locality.
    QTest::newRow("Oregon") << "OR  Oregon"
                            << "Oregon Form OR-W-4"
                            << ""
                            << QStringList{"Filing status=list:M  Married", "Allowances=box:2",
                                           "Extra withholding per pay period=box:10"}
                            << "--state OR --field status=M --field allowances=2 --field extra=10";
    QTest::newRow("Indiana county") << "IN  Indiana"
                                    << ""
                                    << "" << QStringList{"County=list:49  Marion", "Dependents=box:1"}
                                    << "--state IN --field county=49 --field dependents=1";
    QTest::newRow("Yonkers resident") << "NY  New York State"
                                      << ""
                                      << "YONKERS" << QStringList{"Filing status=list:M  Married", "Resident=tick"}
                                      << "--state NY --locality YONKERS --field status=M --field resident=1";
}

void StateWindowsTest::theCertificateWindowSavesWhatTheCommandSaves() {
    QFETCH(QString, state);
    QFETCH(QString, caption);
    QFETCH(QString, locality);
    QFETCH(QStringList, typed);
    QFETCH(QString, arguments);
    ViewSession s;
    make2026(s);
    QWidget* settings = openStateSettings(s);
    choose(settings->findChild<QComboBox*>(QStringLiteral("cboStateRules")), state);
    QTest::mouseClick(settings->findChild<QPushButton*>(QStringLiteral("cmdStateCertificate")), Qt::LeftButton);
    qv::StateCertificateForm& form = s.app().stateCertificateForm();
    QWidget* window = s.windowOf(form);
    QVERIFY(window && window->isVisible());
    // An empty caption or locality column means the check or the choice does not apply to that
    // row.
    if (!caption.isEmpty()) QCOMPARE(window->windowTitle(), caption);
    if (!locality.isEmpty()) choose(window->findChild<QComboBox*>(QStringLiteral("cboLocality")), locality);

    for (const QString& entry : typed) {
        // section('=', 0, 0) is the caption and section('=', 1) is everything after the first "=",
        // so a value may itself contain "=".
        const QString name = entry.section('=', 0, 0), what = entry.section('=', 1);
        int row = -1;
        // Every one of the kRows rows is scanned, hidden labels are skipped, and the last visible
        // label with the caption wins.
        for (int i = 0; i < static_cast<int>(qv::StateCertificateForm::kRows); ++i) {
            auto* label = window->findChild<QLabel*>(QStringLiteral("lbField_%1").arg(i));
            if (label->isVisible() && label->text() == name) row = i;
        }
        QVERIFY2(row >= 0, qPrintable(name));
        if (what.startsWith("list:")) {
            // mid(5) drops "list:", leaving the combo box entry, for example "M  Married"; mid(4)
            // below drops "box:".
            choose(window->findChild<QComboBox*>(QStringLiteral("cboField_%1").arg(row)), what.mid(5));
        } else if (what.startsWith("box:")) {
            auto* box = window->findChild<QLineEdit*>(QStringLiteral("txtField_%1").arg(row));
            QVERIFY(box->isVisible());
            QTest::keyClicks(box, what.mid(4));
        } else {
            auto* flag = window->findChild<QCheckBox*>(QStringLiteral("ckField_%1").arg(row));
            QVERIFY(flag->isVisible());
            // Any entry that is neither list: nor box: is a tick; the click lands 4 pixels from
            // the left edge at half height, where the box is drawn, instead of the widget's
            // centre.
            QTest::mouseClick(flag, Qt::LeftButton, {}, QPoint(4, flag->height() / 2));
        }
    }
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdOk")), Qt::LeftButton);
    // After OK the form is hidden, and only then is the certificate compared with the command's.
    QVERIFY(!form.visible);
    QCOMPARE(QString::fromStdString(certificateFile(s.folder())),
             QString::fromStdString(savedByCommand(s, arguments.toStdString())));
}

void StateWindowsTest::aValueTheFormRefusesWritesNothing() {
    ViewSession s;
    make2026(s);
    // An Oregon certificate with allowances already at 1, so the refused value can be told from
    // the stored one.
    const std::string saved = "\"OR\",\"\",#TRUE#\r\n\"allowances\",\"1\"\r\n";
    QVERIFY(qv::replaceFile(s.folder() / "Ada.sw4", saved));
    qv::StateCertificateForm& form = s.app().stateCertificateForm();
    // The certificate form opens directly through the desktop, without going through the settings
    // window.
    s.desktop().run(nullptr, [&form] { form.open(); });
    QWidget* window = s.windowOf(form);
    QVERIFY(window && window->isVisible());
    // Row 1 is the allowances box for Oregon, which the next check confirms by its stored 1.
    auto* allowances = window->findChild<QLineEdit*>(QStringLiteral("txtField_1"));
    QCOMPARE(allowances->text(), QStringLiteral("1"));
    // Selecting everything first makes the typing replace the 1, leaving 1000, one past the
    // allowed 999.
    allowances->selectAll();
    QTest::keyClicks(allowances, QStringLiteral("1000"));
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdOk")), Qt::LeftButton);
    // The refusal comes as a message naming the range, the window stays open, and the file keeps
    // its old bytes.
    QVERIFY(!s.ui().messages().empty());
    QVERIFY2(s.ui().messages().back().find("a count from 0 to 999") != std::string::npos,
             s.ui().messages().back().c_str());
    QVERIFY(window->isVisible());
    QCOMPARE(certificateFile(s.folder()), saved);
    // Cancel keeps the file as it was.
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdCancel")), Qt::LeftButton);
    QVERIFY(!form.visible);
    QCOMPARE(certificateFile(s.folder()), saved);
}

void StateWindowsTest::theProfileOpensTheSavedCertificateWithItsDefaults() {
    ViewSession s;
    make2026(s);
    // Only the status is stored, so row 1 of Oregon's form is blank.
    QVERIFY(qv::replaceFile(s.folder() / "Ada.sw4", "\"OR\",\"\",#TRUE#\r\n\"status\",\"M\"\r\n"));
    s.sheetWindow()->findChild<QAction*>(QStringLiteral("mnuUserInfo"))->trigger();
    QWidget* profile = s.windowOf(s.app().profileForm());
    QVERIFY(profile);
    // The profile's button opens the same certificate form, loaded from the saved file.
    QTest::mouseClick(profile->findChild<QPushButton*>(QStringLiteral("cmdStateW4")), Qt::LeftButton);
    QWidget* window = s.windowOf(s.app().stateCertificateForm());
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Oregon Form OR-W-4"));
    QCOMPARE(window->findChild<QComboBox*>(QStringLiteral("cboField_0"))->currentText(), QStringLiteral("M  Married"));
    // A field the employee left blank says what applies instead.
    QVERIFY(
        !window->findChild<QLabel*>(QStringLiteral("lbFieldDefault_0"))->text().contains(QStringLiteral("gave none")));
    QVERIFY(
        window->findChild<QLabel*>(QStringLiteral("lbFieldDefault_1"))->text().contains(QStringLiteral("gave none")));
    // Oregon's form has no locality, so the locality list stays hidden.
    QVERIFY(!window->findChild<QComboBox*>(QStringLiteral("cboLocality"))->isVisible());
    // Unchanged, OK writes the same bytes.
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdOk")), Qt::LeftButton);
    // OK on an untouched form writes exactly the bytes it loaded.
    QCOMPARE(certificateFile(s.folder()), std::string("\"OR\",\"\",#TRUE#\r\n\"status\",\"M\"\r\n"));
}

QTEST_MAIN(StateWindowsTest)
#include "state_windows_test.moc"
