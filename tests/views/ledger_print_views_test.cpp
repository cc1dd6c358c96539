// Printing from the desktop through the printer dialog and the preview: a
// cancelled print prints nothing, the preview has the PDF's pages, and a
// whole session prints as the command line does.
#include "ledger_views_support.h"

using namespace ledger_views;

class LedgerPrintViewsTest : public QObject {
    Q_OBJECT

private slots:
    void cancelledPrintPrintsNothing_data();
    void cancelledPrintPrintsNothing();
    void previewHasThePdfsPages_data();
    void previewHasThePdfsPages();
    void wholeSessionPrintsAsTheCommandLine_data();
    void printToFileSuggestsItsOwnNameAndAsksBeforeReplacing();
    void wholeSessionPrintsAsTheCommandLine();
};

namespace {

// How a test starts each print from the windows, once a period is worked out.
struct PrintCommand {
    const char* name;
    std::function<void(ViewSession&)> run;
};

const PrintCommand kPrints[] = {
    {"stub", [](ViewSession& s) { click(s.find<QPushButton>(s.sheet(), QStringLiteral("cmdPrint"))); }},
    {"check",
     [](ViewSession& s) {
         QWidget* sheet = s.sheetWindow();
         sheet->findChild<QAction*>(QStringLiteral("mnuChecks"))->trigger();
         QWidget* checks = s.windowOf(s.app().checkForm());
         QVERIFY(checks && checks->isVisible());
         checks->findChild<QAction*>(QStringLiteral("mnuPrintCheck"))->trigger();
         QWidget* offsets = s.windowOf(s.app().printOffsetForm());
         QVERIFY(offsets && offsets->isVisible());
         click(offsets->findChild<QPushButton*>(QStringLiteral("cmdPrint")));
     }},
    {"ledger",
     [](ViewSession& s) {
         openLedger(s);
         click(gridWindow(s)->findChild<QLabel*>(QStringLiteral("Label2_0")));
         s.windowOf(s.app().ledgerForm())->findChild<QAction*>(QStringLiteral("mnuPrint"))->trigger();
     }},
    {"pay sheet picture",
     [](ViewSession& s) { s.sheetWindow()->findChild<QAction*>(QStringLiteral("mnuPrintImage"))->trigger(); }},
    {"tracker picture",
     [](ViewSession& s) {
         click(s.find<QPushButton>(s.sheet(), QStringLiteral("cmdOT")));
         click(s.windowOf(s.app().overtimeForm())->findChild<QPushButton*>(QStringLiteral("cmdPrint")));
     }},
};

struct PrintSession {
    PrintSession() : ui(printer), session(&ui) { session.app().printer = &printer; }
    qv::gui::ChosenPrinter printer;
    PrintingUi ui;
    ViewSession session;
};

}  // namespace

void LedgerPrintViewsTest::cancelledPrintPrintsNothing_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("inPreview");
    for (int i = 0; i < static_cast<int>(std::size(kPrints)); ++i) {
        QTest::newRow(qPrintable(QStringLiteral("%1, printer dialog").arg(kPrints[i].name))) << i << false;
        QTest::newRow(qPrintable(QStringLiteral("%1, preview").arg(kPrints[i].name))) << i << true;
    }
}

void LedgerPrintViewsTest::cancelledPrintPrintsNothing() {
    QFETCH(int, command);
    QFETCH(bool, inPreview);
    PrintSession p;
    ViewSession& s = p.session;
    calculate(s, QStringLiteral("40"));
    const fs::path pdf = s.folder() / "out.pdf";
    int dialogs = 0, previews = 0;
    QObject owner;
    Answer::each<QPrintDialog>(&owner, [&](QPrintDialog* d) {
        ++dialogs;
        if (inPreview) return printTo(d, pdf);
        d->reject();
        return true;
    });
    Answer::each<QPrintPreviewDialog>(&owner, [&](QPrintPreviewDialog* d) {
        ++previews;
        d->reject();
        return true;
    });
    kPrints[command].run(s);
    QVERIFY(dialogs >= 1);
    QCOMPARE(previews, inPreview ? 1 : 0);
    QVERIFY(!fs::exists(pdf));
    QVERIFY(p.ui.messages().empty());
}

void LedgerPrintViewsTest::previewHasThePdfsPages_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("pages");
    QTest::newRow("stub") << 0 << 1;
    QTest::newRow("check") << 1 << 1;
    QTest::newRow("ledger") << 2 << 1;
    QTest::newRow("pay sheet picture") << 3 << 1;
}

void LedgerPrintViewsTest::previewHasThePdfsPages() {
    QFETCH(int, command);
    QFETCH(int, pages);
    PrintSession p;
    ViewSession& s = p.session;
    calculate(s, QStringLiteral("40"));
    const fs::path pdf = s.folder() / "out.pdf";
    int shown = -1;
    QObject owner;
    Answer::each<QPrintDialog>(&owner, [&](QPrintDialog* d) { return printTo(d, pdf); });
    Answer::each<QPrintPreviewDialog>(&owner, [&](QPrintPreviewDialog* d) {
        shown = previewPages(d);
        pressPrint(d);
        return false;
    });
    kPrints[command].run(s);
    QVERIFY(fs::exists(pdf));
    QCOMPARE(shown, pdfPages(pdf));
    QCOMPARE(shown, pages);
}

void LedgerPrintViewsTest::wholeSessionPrintsAsTheCommandLine_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("cliCommand");
    QTest::newRow("stub") << 0 << QStringLiteral("stub");
    QTest::newRow("check") << 1 << QStringLiteral("check");
}

// A user's whole session through the windows: ADD, the ledger opened, the
// period posted into row 1, Close and Yes, then the stub or the check printed
// to a PDF. The PDF reads as the command line's print of the same employee
// and period, which starts afresh from the files the desktop saved.
void LedgerPrintViewsTest::wholeSessionPrintsAsTheCommandLine() {
    QFETCH(int, command);
    QFETCH(QString, cliCommand);
    PrintSession p;
    ViewSession& s = p.session;
    calculate(s, QStringLiteral("40"));
    openLedger(s);
    click(gridWindow(s)->findChild<QLabel*>(QStringLiteral("Label2_0")));
    p.ui.answerYes();
    click(gridWindow(s)->findChild<QPushButton*>(QStringLiteral("cmdBack")));
    QVERIFY(fs::exists(s.folder() / ".yrw"));

    const fs::path pdf = s.folder() / "desktop.pdf";
    QObject owner;
    Answer::each<QPrintDialog>(&owner, [&](QPrintDialog* d) { return printTo(d, pdf); });
    Answer::each<QPrintPreviewDialog>(&owner, [&](QPrintPreviewDialog* d) {
        pressPrint(d);
        return false;
    });
    kPrints[command].run(s);
    QVERIFY(fs::exists(pdf));
    const std::string desktop = pdfText(pdf);
    QVERIFY(desktop.find("Regular1 Earning") != std::string::npos);

    // The command line works on a copy of the employee's files, so the
    // desktop's hold on its folder does not stand in its way.
    const fs::path copy = s.folder().string() + "-cli";
    fs::remove_all(copy);
    fs::create_directories(copy);
    for (const auto& f : fs::directory_iterator(s.folder()))
        if (f.is_regular_file() && f.path().extension() != ".pdf" && f.path().extension() != ".lock")
            fs::copy_file(f.path(), copy / f.path().filename());
    const fs::path cli = copy / "cli.pdf";
    const std::string line = std::string("QT_QPA_PLATFORM=offscreen '") + QUORVANE_CLI + "' --folder '" +
                             copy.string() + "' --date '" + s.sheet().txtWeek + "' " + cliCommand.toStdString() +
                             " --amounts 40 --out '" + cli.string() + "' 2>&1";
    const std::string said = qv::testing::commandOutput(line);
    QVERIFY2(fs::exists(cli), said.c_str());
    const std::string fromCli = pdfText(cli);
    fs::remove_all(copy);
    // The stub is dated the day it is printed: the session's clock stands
    // still, the command line's does not.
    auto undated = [](const std::string& text) {
        return QString::fromStdString(text).replace(QRegularExpression(QStringLiteral("Date: +[0-9/]+ +")),
                                                    QStringLiteral("Date: (today) "));
    };
    QCOMPARE(undated(desktop), undated(fromCli));
}

// Printing to a file suggests the document's own name (employee, kind, pay
// date) in the folder of the last file, so the check never takes the stub's
// file unseen; a file that exists is replaced only after Yes.
void LedgerPrintViewsTest::printToFileSuggestsItsOwnNameAndAsksBeforeReplacing() {
    PrintSession p;
    ViewSession& s = p.session;
    QTimer::singleShot(0, [&s] {
        QWidget* prompt = s.windowOf(s.app().saveEmployeeForm());
        auto* name = prompt->findChild<QLineEdit*>(QStringLiteral("txtSaveUser"));
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("Smith"));
        prompt->findChild<QPushButton*>(QStringLiteral("cmdSaveUser"))->click();
    });
    s.desktop().run(nullptr, [&s] { s.sheet().mnuSave_Click(); });
    QCOMPARE(s.app().UserFile, std::string("Smith"));
    calculate(s, QStringLiteral("40"));
    const QString date = QString::fromStdString(s.sheet().txtWeek).replace(QChar('/'), QChar('-'));
    const QString folder = QString::fromStdString(s.folder().string());
    auto inFolder = [&folder](const QString& name) { return QDir(folder).filePath(name); };

    // Each print answers the printer dialog with `target` and notes what it
    // suggested; the replace question is answered from `replies`.
    QStringList suggested;
    QString target;
    std::deque<QMessageBox::StandardButton> replies;
    int asked = 0, previews = 0;
    bool namesTheFile = true;
    QObject owner;
    Answer::each<QPrintDialog>(&owner, [&](QPrintDialog* d) {
        auto* file = d->findChild<QLineEdit*>(QStringLiteral("filename"));
        suggested << (file ? file->text() : QString());
        return printTo(d, fs::path(target.toStdString()));
    });
    Answer::each<QMessageBox>(&owner, [&](QMessageBox* box) {
        if (box->objectName() != QLatin1String("replaceFileBox") || replies.empty()) return true;
        ++asked;
        namesTheFile = namesTheFile && box->text().contains(QStringLiteral("stub.pdf"));
        box->button(replies.front())->click();
        replies.pop_front();
        return true;
    });
    Answer::each<QPrintPreviewDialog>(&owner, [&](QPrintPreviewDialog* d) {
        ++previews;
        pressPrint(d);
        return true;
    });
    auto bytes = [](const fs::path& f) { return qv::readWholeFile(f).value_or(std::string()); };

    // The stub goes to stub.pdf, a file not there before: no question.
    const fs::path stub = s.folder() / "stub.pdf";
    target = QString::fromStdString(stub.string());
    kPrints[0].run(s);
    QTRY_VERIFY(fs::exists(stub));
    QCOMPARE(asked, 0);
    const std::string stubBytes = bytes(stub);

    // The check suggests its own name beside stub.pdf; typed over with
    // stub.pdf, No keeps the stub's file and prints nothing.
    replies = {QMessageBox::No};
    kPrints[1].run(s);
    QCOMPARE(suggested.size(), 2);
    QCOMPARE(suggested[1], inFolder(QStringLiteral("Smith check %1.pdf").arg(date)));
    QCOMPARE(asked, 1);
    QCOMPARE(previews, 1);
    QCOMPARE(bytes(stub), stubBytes);

    // The stub again: its own name, not the check's nor the last file.
    target = inFolder(QStringLiteral("Smith stub %1.pdf").arg(date));
    kPrints[0].run(s);
    QCOMPARE(suggested.size(), 3);
    QCOMPARE(suggested[2], inFolder(QStringLiteral("Smith stub %1.pdf").arg(date)));
    QVERIFY(suggested[2] != suggested[1]);
    QTRY_VERIFY(fs::exists(target.toStdString()));

    // Yes replaces stub.pdf with the check.
    target = QString::fromStdString(stub.string());
    replies = {QMessageBox::Yes};
    kPrints[1].run(s);
    QCOMPARE(asked, 2);
    QCOMPARE(previews, 3);
    QVERIFY(bytes(stub) != stubBytes);
    QVERIFY(pdfText(stub).find("*****") != std::string::npos);
    QVERIFY(namesTheFile);
    QVERIFY(p.ui.messages().empty());
}

QTEST_MAIN(LedgerPrintViewsTest)
#include "ledger_print_views_test.moc"
