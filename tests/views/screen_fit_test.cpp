// Every window opens wholly on the screen: at its natural size where that
// fits, with nothing scrolled; else within the screen, its content scrolling
// and the buttons that end it in view. ctest runs this on screens of
// 1366x768 and 1920x1080 (QUORVANE_SCREEN names the size it expects).
#include <QAbstractScrollArea>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include "every_window.h"
#include "gui/desktop.h"
#include "gui/platform/help_window.h"

using qv::testing::ViewSession;
using qv::testing::WindowCase;

namespace {

bool insideScrollArea(const QWidget* w, const QWidget* window) {
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(p)) return true;
    return false;
}

}  // namespace

class ScreenFitTest : public QObject {
    Q_OBJECT

private slots:
    void screenIsTheOneAskedFor();
    void windowOpensWhollyOnTheScreen_data();
    void windowOpensWhollyOnTheScreen();
    void helpTopicTakesMostOfTheWidth();
};

void ScreenFitTest::screenIsTheOneAskedFor() {
    const QByteArray asked = qgetenv("QUORVANE_SCREEN");
    if (asked.isEmpty()) QSKIP("no screen size asked for");
    const QSize size = QGuiApplication::primaryScreen()->geometry().size();
    QCOMPARE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()), QString::fromLatin1(asked));
}

void ScreenFitTest::windowOpensWhollyOnTheScreen_data() { qv::testing::addWindowRows(); }

void ScreenFitTest::windowOpensWhollyOnTheScreen() {
    const WindowCase& c = qv::testing::windowOfRow();
    ViewSession s;
    qv::Form& form = qv::testing::openWindow(s, c);
    QWidget* inner = s.windowOf(form);
    QVERIFY2(inner, "the form has no window");
    QWidget* window = inner->window();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTest::qWait(20);

    const QRect screen = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    QVERIFY2(screen.contains(frame), qPrintable(QStringLiteral("frame %1,%2 %3x%4 on a screen of %5x%6")
                                                    .arg(frame.x())
                                                    .arg(frame.y())
                                                    .arg(frame.width())
                                                    .arg(frame.height())
                                                    .arg(screen.width())
                                                    .arg(screen.height())));

    // What the window would be without a screen's edge.
    const QRect inside = window->geometry();
    const QSize room(screen.width() - (frame.width() - inside.width()),
                     screen.height() - (frame.height() - inside.height()));
    const QSize natural = window->sizeHint();
    if (natural.width() <= room.width() && natural.height() <= room.height()) {
        for (const QScrollBar* bar : window->findChildren<QScrollBar*>())
            QVERIFY2(!bar->isVisible(),
                     qPrintable(QStringLiteral("a %1 scroll bar though %2x%3 fits in %4x%5 (window %6x%7)")
                                    .arg(bar->orientation() == Qt::Vertical ? "vertical" : "horizontal")
                                    .arg(natural.width())
                                    .arg(natural.height())
                                    .arg(room.width())
                                    .arg(room.height())
                                    .arg(window->width())
                                    .arg(window->height())));
    }
    // The buttons outside the scrolled part are in view.
    for (const QPushButton* button : window->findChildren<QPushButton*>()) {
        if (!button->isVisible() || insideScrollArea(button, window)) continue;
        const QRect at(button->mapTo(window, QPoint(0, 0)), button->size());
        QVERIFY2(window->rect().contains(at), qPrintable(button->objectName() + QStringLiteral(" is cut off")));
    }
}

QTEST_MAIN(ScreenFitTest)
// The help reads on the screen: the topic's text takes most of the window,
// the list of topics a narrow column beside it, and the window fits.
void ScreenFitTest::helpTopicTakesMostOfTheWidth() {
    auto* help = new qv::gui::HelpWindow;
    help->open(QStringLiteral(QUORVANE_DATA "/help/Qvhelp.html"), qv::platform::HelpTopic::Default);
    QVERIFY(QTest::qWaitForWindowExposed(help));
    QTest::qWait(20);
    const QRect screen = help->screen()->availableGeometry();
    QVERIFY(screen.contains(help->frameGeometry()));
    const auto* contents = help->findChild<QWidget*>(QStringLiteral("helpContents"));
    const auto* browser = help->findChild<QWidget*>(QStringLiteral("helpBrowser"));
    QVERIFY(contents && browser);
    QVERIFY2(browser->width() * 10 >= help->width() * 6,
             qPrintable(QStringLiteral("topic %1 of %2").arg(browser->width()).arg(help->width())));
    QVERIFY2(contents->width() * 3 <= help->width(),
             qPrintable(QStringLiteral("contents %1 of %2").arg(contents->width()).arg(help->width())));
    QVERIFY(browser->width() >= 400);
    delete help;
}

#include "screen_fit_test.moc"
