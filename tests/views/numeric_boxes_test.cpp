// Every numeric box of every window takes only "0123456789 -." however the
// text comes: keys with any modifier, a paste, a drop, an input method. The
// boxes are found from the forms' control tables, so a new window's boxes
// are covered by its line in every_window.h.
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

#include "every_window.h"
#include "gui/binding.h"
#include "gui/desktop.h"

using qv::Control;
using qv::testing::ViewSession;
using qv::testing::WindowCase;

namespace {

// One road by which text reaches a box; it must leave "12" as it is.
struct Road {
    const char* name;
    std::function<void(QLineEdit*)> bring;
};

// A drag of `text` from elsewhere let go over the box.
void dropText(QLineEdit* box, const QString& text) {
    QMimeData data;
    data.setText(text);
    const QPointF at(box->rect().center());
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
    QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &drop);
}

void keyWith(QLineEdit* box, Qt::KeyboardModifiers modifiers) { QTest::keyClick(box, Qt::Key_O, modifiers); }

const Road kRoads[] = {
    {"Alt+O", [](QLineEdit* b) { keyWith(b, Qt::AltModifier); }},
    {"Alt+Shift+O", [](QLineEdit* b) { keyWith(b, Qt::AltModifier | Qt::ShiftModifier); }},
    {"Ctrl+Alt+O", [](QLineEdit* b) { keyWith(b, Qt::ControlModifier | Qt::AltModifier); }},
    {"Meta+O", [](QLineEdit* b) { keyWith(b, Qt::MetaModifier); }},
    {"keypad letter", [](QLineEdit* b) { QTest::keyClick(b, 'x', Qt::KeypadModifier); }},
    {"paste",
     [](QLineEdit* b) {
         QApplication::clipboard()->setText(QStringLiteral("3x"));
         b->paste();
     }},
    {"drop", [](QLineEdit* b) { dropText(b, QStringLiteral("abc")); }},
    {"input method",
     [](QLineEdit* b) {
         QInputMethodEvent commit;
         commit.setCommitString(QStringLiteral("\u00f6"));
         QApplication::sendEvent(b, &commit);
     }},
};

}  // namespace

class NumericBoxesTest : public QObject {
    Q_OBJECT

private slots:
    void foreignTextNeverReachesANumericBox_data();
    void foreignTextNeverReachesANumericBox();
    void numbersStillComeInEveryWay();
};

void NumericBoxesTest::foreignTextNeverReachesANumericBox_data() { qv::testing::addWindowRows(); }

void NumericBoxesTest::foreignTextNeverReachesANumericBox() {
    const WindowCase& c = qv::testing::windowOfRow();
    ViewSession s;
    qv::Form& form = qv::testing::openWindow(s, c);
    qv::gui::View* view = s.desktop().viewOf(form);
    QVERIFY(view);
    int checked = 0;
    for (const Control& control : c.table()) {
        for (int i = 0; i < (control.isArray() ? control.count : 1); ++i) {
            if (!control.hasIndex(i) || !qv::gui::Binding::isNumericBox(control, form, i)) continue;
            auto* box = qobject_cast<QLineEdit*>(view->binding().widgetOf(control.name, i));
            QVERIFY2(box, control.objectName(i).c_str());
            if (!box->isEnabled() || box->isReadOnly()) continue;
            const QString name = QString::fromStdString(control.objectName(i));
            for (const Road& road : kRoads) {
                box->selectAll();
                QTest::keyClicks(box, QStringLiteral("12"));
                QCOMPARE(box->text(), QStringLiteral("12"));
                box->end(false);
                road.bring(box);
                QVERIFY2(box->text() == QStringLiteral("12"),
                         qPrintable(name + QStringLiteral(" took ") + QLatin1String(road.name) + QStringLiteral(": ") +
                                    box->text()));
                QCOMPARE(QString::fromStdString(*control.text(form, i)), QStringLiteral("12"));
            }
            ++checked;
        }
    }
    // Windows without numeric boxes pass trivially; the others must have
    // had every box found.
    bool hasKeyFilter = false;
    for (const Control& control : c.table()) hasKeyFilter = hasKeyFilter || control.keyPress;
    if (hasKeyFilter) QVERIFY(checked > 0);
}

// The filter refuses only what is foreign: digits, a point, a minus and a
// blank come in by paste, drop and input method as they do by keys.
void NumericBoxesTest::numbersStillComeInEveryWay() {
    ViewSession s;
    auto* box = s.find<QLineEdit>(s.sheet(), QStringLiteral("txtAmount_0"));
    QVERIFY(box);
    box->clear();
    dropText(box, QStringLiteral("40"));
    QCOMPARE(box->text(), QStringLiteral("40"));
    box->end(false);
    QApplication::clipboard()->setText(QStringLiteral("."));
    box->paste();
    box->end(false);
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("5"));
    QApplication::sendEvent(box, &commit);
    QCOMPARE(box->text(), QStringLiteral("40.5"));
    QCOMPARE(QString::fromStdString(s.sheet().txtAmount[0]), QStringLiteral("40.5"));
}

QTEST_MAIN(NumericBoxesTest)
#include "numeric_boxes_test.moc"
