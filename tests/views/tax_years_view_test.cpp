// The Tax Years window through its widgets: opened from Options, the next
// year added with a figure typed into the table and a refused one marked,
// saved as the very file `quorvane-cli tax-year new` writes; and the File
// menu's company and backup entries.
#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <filesystem>
#include <string>

#include "common/file_io.h"
#include "engine/filings/employer.h"
#include "forms/federal/tax_years_form.h"
#include "support/pdf_reading.h"
#include "view_session.h"

using qv::testing::ViewSession;
namespace fs = std::filesystem;

namespace {

// valueOf returns the value cell of the first row whose name column equals name, or null when no
// row matches or a row has no name cell.
QTableWidgetItem* valueOf(QTableWidget* table, const QString& name) {
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->item(row, 0) && table->item(row, 0)->text() == name) return table->item(row, 1);
    return nullptr;
}

}  // namespace

class TaxYearsViewTest : public QObject {
    Q_OBJECT
private slots:
    void aNewYearTypedInTheTableIsTheFileTheCommandLineWrites();
    void theFileMenuHasTheCompanyAndBackupEntries();
    void theTitleShowsTheCompanysName();
};

void TaxYearsViewTest::aNewYearTypedInTheTableIsTheFileTheCommandLineWrites() {
    ViewSession s;
    // Only the 2026 file is present, so the year list starts with one entry.
    fs::copy_file(fs::path(QUORVANE_DATA) / "TaxYear2026.txt", s.folder() / "TaxYear2026.txt");
    auto* entry = s.sheetWindow()->findChild<QAction*>(QStringLiteral("mnuTaxYears"));
    QVERIFY(entry);
    entry->trigger();
    qv::TaxYearsForm& form = s.app().taxYearsForm();
    QWidget* window = s.windowOf(form);
    QVERIFY(window && window->isVisible());
    auto* years = window->findChild<QListWidget*>(QStringLiteral("lstYears"));
    auto* table = window->findChild<QTableWidget*>(QStringLiteral("grdFigures"));
    QVERIFY(years && table);
    QCOMPARE(years->count(), 1);
    // The null check comes first, since the comparison below dereferences the item.
    QVERIFY(valueOf(table, QStringLiteral("Standard deduction, Married filing jointly")));
    QCOMPARE(valueOf(table, QStringLiteral("Standard deduction, Married filing jointly"))->text(), QStringLiteral("32200"));

    // A new year appears marked "(new)" until it is saved, built from the year before.
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdNewYear")), Qt::LeftButton);
    QCOMPARE(years->count(), 2);
    QCOMPARE(years->item(1)->text(), QStringLiteral("2027 (new)"));
    // A refused figure: marked with its reason in the row, the draft unchanged.
    valueOf(table, QStringLiteral("Medicare rate"))->setText(QStringLiteral("1.45"));
    QVERIFY(table->item(valueOf(table, QStringLiteral("Medicare rate"))->row(), 2)->text().contains(
        QStringLiteral("100 % or more")));
    QCOMPARE(QString::fromStdString(form.draft.find("Medicare rate")->value), QStringLiteral(".0145"));
    // The accepted value is restored, so the saved year differs from 2026 only in the wage base,
    // the one --set the command gets.
    valueOf(table, QStringLiteral("Medicare rate"))->setText(QStringLiteral(".0145"));
    valueOf(table, QStringLiteral("Social Security wage base"))->setText(QStringLiteral("190800"));
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdSave")), Qt::LeftButton);
    QVERIFY(qv::fileExists(s.folder() / "TaxYear2027.txt"));
    // After Save the file exists and the "(new)" mark is gone.
    QCOMPARE(years->item(1)->text(), QStringLiteral("2027"));

    const fs::path other = s.folder().string() + "-cli";
    fs::remove_all(other);
    fs::create_directories(other);
    // The command's folder gets only this one file from the data folder.
    fs::copy_file(fs::path(QUORVANE_DATA) / "Federal18.dtt", other / "Federal18.dtt");
    const std::string said = qv::testing::commandOutput(
        std::string("QT_QPA_PLATFORM=offscreen '") + QUORVANE_CLI + "' --folder '" + other.string() +
        "' tax-year new 2027 --from 2026 --set 'Social Security wage base=190800' 2>&1");
    const auto fromCli = qv::readWholeFile(other / "TaxYear2027.txt");
    const auto fromWindow = qv::readWholeFile(s.folder() / "TaxYear2027.txt");
    fs::remove_all(other);
    // On failure the command's output is shown; comparing the two optionals checks both presence
    // and every byte.
    QVERIFY2(fromCli.has_value(), said.c_str());
    QVERIFY(fromCli == fromWindow);
}

void TaxYearsViewTest::theFileMenuHasTheCompanyAndBackupEntries() {
    ViewSession s;
    // The File menu is found by its object name, so a caption change alone does not break the
    // lookup.
    auto* file = s.sheetWindow()->findChild<QMenuBar*>()->findChild<QMenu*>(QStringLiteral("File"));
    QVERIFY(file);
    QStringList captions;
    for (QAction* a : file->actions()) captions << a->text();
    // The captions end in the single ellipsis character, hence fromUtf8.
    for (const char* entry : {"Open Company Folder…", "New Company Folder…", "Back Up…", "Restore…"})
        QVERIFY2(captions.contains(QString::fromUtf8(entry)), entry);
}

// The employer record's name beside the title, followed when it changes.
void TaxYearsViewTest::theTitleShowsTheCompanysName() {
    ViewSession s;
    const QString plain = s.sheetWindow()->windowTitle();
    // With no employer record saved yet, the title carries no company name.
    QVERIFY(!plain.contains(QStringLiteral("Acme")));
    qv::EmployerRecord record;
    record.name = "Acme Bakery LLC";
    record.ein = "123456789";
    record.address = "1 Main St";
    record.cityStateZip = "Salem, OR 97301";
    record.state = "OR";
    record.schedule = "Monthly";
    std::string problem;
    // saveEmployer writes the reason into problem when it fails, shown as the failure message.
    QVERIFY2(qv::saveEmployer(s.folder(), record, &problem), problem.c_str());
    s.desktop().refresh();
    // After refresh the title is the earlier one with " - " and the company's name appended.
    QCOMPARE(s.sheetWindow()->windowTitle(), plain + QStringLiteral(" - Acme Bakery LLC"));
}

QTEST_MAIN(TaxYearsViewTest)
#include "tax_years_view_test.moc"
