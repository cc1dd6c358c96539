// How the desktop program starts: its name stays out of the window titles,
// and a second copy on a folder in use is told so at once.
#include <QApplication>
#include <QTest>

#include <chrono>
#include <thread>

#include "common/file_io.h"
#include "gui/desktop_program.h"
#include "support/temp_folder.h"

class DesktopStartTest : public QObject {
    Q_OBJECT

private slots:
    void titlesAreTheCaptionsAlone();
    void aFolderInUseIsToldAtOnce();
};

// The window system appends an application display name to every title
// ("About Qu…uorvane"); the program sets none.
void DesktopStartTest::titlesAreTheCaptionsAlone() {
    qv::gui::nameApplication();
    QCOMPARE(QApplication::applicationName(), QStringLiteral("quorvane"));
    QCOMPARE(QApplication::applicationDisplayName(), QApplication::applicationName());
}

// The other copy lets the folder go a moment later: a copy that waited would
// get it; one that answers at once finds it in use.
void DesktopStartTest::aFolderInUseIsToldAtOnce() {
    qv::testing::TempFolder folder("quorvane_start_");
    auto other = std::make_unique<qv::FolderLock>(folder.path());
    QVERIFY(other->locked());
    std::thread release([&other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        other.reset();
    });
    const auto lock = qv::gui::holdWorkingFolder(folder.path());
    const bool busy = lock->busy();
    release.join();
    QVERIFY(busy);
    QVERIFY(!lock->locked());
}

QTEST_MAIN(DesktopStartTest)
#include "desktop_start_test.moc"
