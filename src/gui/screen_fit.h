// Every window opens wholly on the screen it is shown on, from 1366x768 up:
// at its natural size when that fits the screen's available area (the
// screen less its panels and the window manager's frame), else at the
// available size with its content scrolling; and placed inside that area,
// not where the window manager happens to drop it.
//
// How a window is written for it:
//
//   auto* window = new QVBoxLayout(this);
//   window->addWidget(new FittingScroll(body), 1);   // what may not fit scrolls
//   window->addLayout(buttons);                       // OK, Cancel, Back stay in view
//
// The desktop calls fitToScreen(window) each time it shows a form's window,
// so a view registered in views/views.cpp needs nothing more. A window shown
// some other way (a dialog of the platform) calls fitToScreen itself before
// show().
#pragma once

#include <QMargins>
#include <QScrollArea>
#include <QSize>

class QScreen;
class QWidget;

namespace qv::gui {

// Sizes `window` to its natural size bounded by the room on its screen and
// moves it inside that room: where it stands (or where it was moved before
// this call) when that is inside, else pushed in from the edges. A window
// that nobody moved opens centred over its parent window, or on the screen
// when it has none. From then on the window is fitted again each time it is
// shown, once its widgets have their final size. Nothing happens to a widget
// that is not a window.
void fitToScreen(QWidget* window);

// The room for a window's inside on `screen`: its available geometry less
// the frame the window manager puts around `window` (the real frame once the
// window has been shown, else a title bar and borders of the usual size).
QRect roomFor(const QWidget* window, const QScreen* screen);

// A scrolled body that asks for the whole size of what it holds, so the
// window's natural size shows everything; fitToScreen makes the window
// smaller where the screen is, and then the body scrolls.
class FittingScroll : public QScrollArea {
public:
    explicit FittingScroll(QWidget* body);
    // Takes `body` in (the one held before is deleted).
    void hold(QWidget* body);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    // A body whose layout changed asks its window for room again.
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace qv::gui
