#include "gui/screen_fit.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace qv::gui {

namespace {

// The frame around a window that was never shown is not known yet: a title
// bar and borders as most window managers draw them, rather too large than
// too small, so the frame does not end below the screen's edge.
QMargins likelyFrame(const QWidget* window) {
    const int title =
        std::max(window->style()->pixelMetric(QStyle::PM_TitleBarHeight), window->fontMetrics().height() * 2) + 6;
    return QMargins(4, title, 4, 8);
}

QMargins frameOf(const QWidget* window) {
    const QRect inside = window->geometry();
    const QRect frame = window->frameGeometry();
    if (window->isVisible() && frame != inside)
        return QMargins(inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
                        frame.bottom() - inside.bottom());
    return likelyFrame(window);
}

QScreen* screenFor(const QWidget* window) {
    if (const QWidget* parent = window->parentWidget(); parent && parent->window()->isVisible())
        if (QScreen* s = parent->window()->screen()) return s;
    if (QScreen* s = window->screen()) return s;
    return QGuiApplication::primaryScreen();
}

// Moves `r` inside `room` (its top left corner wins when it is the larger).
QRect inside(QRect r, const QRect& room) {
    if (r.right() > room.right()) r.moveRight(room.right());
    if (r.bottom() > room.bottom()) r.moveBottom(room.bottom());
    if (r.left() < room.left()) r.moveLeft(room.left());
    if (r.top() < room.top()) r.moveTop(room.top());
    return r;
}

}  // namespace

QRect roomFor(const QWidget* window, const QScreen* screen) {
    return screen->availableGeometry().marginsRemoved(frameOf(window));
}

namespace {

void fit(QWidget* window) {
    QScreen* screen = screenFor(window);
    if (!screen) return;
    const QRect room = roomFor(window, screen);
    const QMargins frame = frameOf(window);

    // The size a window asks for is known once its widgets are polished and
    // the layouts have taken in what that changed.
    window->ensurePolished();
    for (int pass = 0; pass < 3; ++pass) QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (QLayout* layout = window->layout()) layout->activate();
    QSize natural = window->sizeHint();
    if (!natural.isValid()) natural = window->size();
    natural = natural.expandedTo(window->minimumSizeHint());
    // A body that scrolls one way needs the other's scroll bar beside it.
    const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    if (natural.height() > room.height()) natural.rwidth() += bar;
    if (natural.width() > room.width()) natural.rheight() += bar;
    const QSize size = natural.boundedTo(room.size());
    // A minimum larger than the room would hold the window over the edge.
    window->setMinimumSize(window->minimumSize().boundedTo(size));
    window->resize(size);

    // Where the window's inside stands: where it was put or moved, else
    // centred over its parent window or the screen.
    QRect at(window->geometry().topLeft(), size);
    if (!window->testAttribute(Qt::WA_Moved)) {
        const QWidget* parent = window->parentWidget() ? window->parentWidget()->window() : nullptr;
        const QRect over = parent && parent->isVisible() ? parent->geometry() : room;
        at.moveCenter(over.center());
    } else {
        at.moveTopLeft(window->pos() + QPoint(frame.left(), frame.top()));
    }
    at = inside(at, room);
    window->move(at.topLeft() - QPoint(frame.left(), frame.top()));
}

// Fits its window again each time it is shown, when its widgets have taken
// their final size and before the window reaches the screen.
class Refit : public QObject {
public:
    explicit Refit(QWidget* window) : QObject(window) {
        setObjectName(QStringLiteral("qvRefit"));
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent() && event->type() == QEvent::Show && !event->spontaneous())
            fit(static_cast<QWidget*>(watched));
        return false;
    }
};

}  // namespace

void fitToScreen(QWidget* window) {
    if (!window || !window->isWindow()) return;
    if (!window->findChild<QObject*>(QStringLiteral("qvRefit"), Qt::FindDirectChildrenOnly)) new Refit(window);
    fit(window);
}

FittingScroll::FittingScroll(QWidget* body) {
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    if (body) hold(body);
}

void FittingScroll::hold(QWidget* body) {
    setWidget(body);
    body->installEventFilter(this);
    updateGeometry();
}

bool FittingScroll::eventFilter(QObject* watched, QEvent* event) {
    if (watched == widget() && event->type() == QEvent::LayoutRequest) updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}

// The whole body, however large: the window is bounded by fitToScreen.
QSize FittingScroll::sizeHint() const {
    const int edges = 2 * frameWidth();
    const QWidget* body = widget();
    if (!body) return QScrollArea::sizeHint();
    QSize want = body->sizeHint().expandedTo(body->minimumSizeHint());
    // Wrapped text asks for its height at the width it gets, which may be
    // taller than its hint: short of it, the body would scroll for a line.
    if (body->hasHeightForWidth()) want.setHeight(std::max(want.height(), body->heightForWidth(want.width())));
    return want + QSize(edges, edges);
}

// Small: the window may shrink to the screen and let the body scroll.
QSize FittingScroll::minimumSizeHint() const {
    const int line = fontMetrics().height();
    return QScrollArea::minimumSizeHint().expandedTo(QSize(line * 4, line * 4)).boundedTo(sizeHint());
}

}  // namespace qv::gui
