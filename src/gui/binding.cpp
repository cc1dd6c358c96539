/*
 * Binds a window's widgets to a form's members through the form's control table. `attach` finds
 * each control's widget by object name, records it as a `Bound` entry, and wires Qt signals and an
 * event filter. From then on, edits are pushed into the form at once, and clicks, key presses,
 * mouse presses and changes call the form's procedures through the view's road. `pull` writes the
 * form into the widgets with their signals blocked and `pulling_` set, so those writes are not
 * pushed back. `pushOne` compares against the text last pulled, so an unchanged box leaves its
 * member untouched.
 */
#include "gui/binding.h"

#include <QAbstractButton>
#include <QAction>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QValidator>
#include <QWidget>

#include "common/key_filter.h"
#include "gui/text.h"

namespace qv::gui {

namespace {

// Null for a null object or one of another type.
template <class T>
T* as(QObject* o) {
    return qobject_cast<T*>(o);
}

// An object that is neither a widget nor an action is left as it is.
void setObjectVisible(QObject* o, bool visible) {
    if (auto* w = as<QWidget>(o)) {
        // Only a hidden child is shown: the window itself is shown by the desktop.
        if (w->isWindow()) return;
        w->setVisible(visible);
    } else if (auto* a = as<QAction>(o)) {
        a->setVisible(visible);
    }
}

void setObjectEnabled(QObject* o, bool enabled) {
    if (auto* w = as<QWidget>(o))
        w->setEnabled(enabled);
    else if (auto* a = as<QAction>(o))
        a->setEnabled(enabled);
}

// Holds a numeric box to the characters its keys may type, whichever way
// the text comes in. Characters the form itself put there (a restored
// period) stay: only an edit that adds a foreign one is refused.
class NumericText : public QValidator {
public:
    using QValidator::QValidator;
    // The text last pulled into the box. Its count of foreign characters is the allowance an edit
    // may keep.
    QString pulled;
    // With `pulled` "1.5" and '.' refused by the box's keys, the allowance is 1. Then "1.55" is
    // Acceptable, and "1.5x" (2 foreign) is Invalid.
    State validate(QString& input, int&) const override {
        return foreign(input) > foreign(pulled) ? Invalid : Acceptable;
    }

private:
    // Counts characters beyond ASCII, backspaces and ASCII characters `numericKeyAccepted`
    // refuses. The 0x80 test comes first, so the cast to char never cuts a wider character.
    static qsizetype foreign(const QString& text) {
        qsizetype n = 0;
        for (QChar c : text) {
            const char16_t u = c.unicode();
            if (u >= 0x80 || u == '\b' || !numericKeyAccepted(static_cast<char>(u))) ++n;
        }
        return n;
    }
};

}  // namespace

bool Binding::isNumericBox(const Control& control, Form& form, int index) {
    // Calls the control's KeyPress procedure twice as a probe: a digit must come back unchanged
    // and a letter as 0.
    return control.keyPress && control.keyPress(form, index, '5') == '5' && control.keyPress(form, index, 'a') == 0;
}

void Binding::attach(QWidget* window, Form& form, std::span<const Control> table, Road road) {
    window_ = window;
    form_ = &form;
    road_ = std::move(road);
    for (const Control& c : table) {
        if (c.separator) continue;
        // An array control binds each index `hasIndex` accepts, under `objectName(i)`. A plain
        // control binds index 0 once.
        const int n = c.isArray() ? c.count : 1;
        for (int i = 0; i < n; ++i) {
            if (!c.hasIndex(i)) continue;
            QObject* object = nullptr;
            // A window-title control binds to the window itself, not to a child.
            if (c.windowTitle) {
                object = window;
            } else {
                const QString name = QString::fromStdString(c.objectName(i));
                object = window->findChild<QObject*>(name);
            }
            // A widget the window lacks is recorded in `missing_` and skipped; binding goes on.
            if (!object) {
                missing_ << QString::fromStdString(c.objectName(i));
                continue;
            }
            bound_.push_back(Bound{&c, i, object, {}});
        }
    }
    // The handlers connected here look their entry up through `boundFor` at each event and keep no
    // pointer into `bound_`.
    for (Bound& b : bound_) connectEvents(b);
}

QObject* Binding::widgetOf(std::string_view name, int index) const {
    // The first entry with this name and index; null when the widget was never found, or once the
    // `QPointer` sees it destroyed.
    for (const Bound& b : bound_)
        if (b.control->name == name && b.index == index) return b.object;
    return nullptr;
}

Binding::Bound* Binding::boundFor(QObject* object) {
    // Window-title entries are skipped: they share the window object, and events on the window
    // must not reach them.
    for (Bound& b : bound_)
        if (b.object == object && !b.control->windowTitle) return &b;
    return nullptr;
}

void Binding::connectEvents(Bound& b) {
    const Control& c = *b.control;
    QObject* o = b.object;
    if (c.windowTitle) return;
    // Plain text, so a caption holding '<' or '&' shows as written.
    if (auto* label = as<QLabel>(o)) label->setTextFormat(Qt::PlainText);

    // Every edit reaches the form at once.
    if (auto* edit = as<QLineEdit>(o)) {
        // The validator is parented to the edit and goes with it.
        if (isNumericBox(c, *form_, b.index)) edit->setValidator(new NumericText(edit));
        // `textEdited` fires only on the user's edits, not on `setText`, so a pull does not come
        // back here.
        connect(edit, &QLineEdit::textEdited, this, [this, edit] {
            Bound* x = boundFor(edit);
            if (!x) return;
            pushOne(*x);
            // A box whose form follows every change (a balance beside it).
            if (auto* change = x->control->change) {
                Form* form = form_;
                const int index = x->index;
                road_([form, change, index] { change(*form, index); });
            }
        });
    } else if (auto* plain = as<QPlainTextEdit>(o)) {
        // `textChanged` also fires on `setPlainText`, but `pullOne` blocks the widget's signals
        // while it writes.
        connect(plain, &QPlainTextEdit::textChanged, this, [this, plain] {
            if (Bound* x = boundFor(plain)) pushOne(*x);
        });
    } else if (auto* combo = as<QComboBox>(o)) {
        // An editable combo pushes its typed text, guarded by `pulling_` as well. A fixed combo
        // pushes only on the user's `activated` choice.
        if (combo->isEditable())
            connect(combo, &QComboBox::editTextChanged, this, [this, combo] {
                if (Bound* x = boundFor(combo); x && !pulling_) pushOne(*x);
            });
        else
            connect(combo, &QComboBox::activated, this, [this, combo] {
                if (Bound* x = boundFor(combo)) pushOne(*x);
            });
    }

    // The filter gives these controls their key, focus and mouse-press handling in `eventFilter`.
    if (c.keyPress || c.keyDown || c.gotFocus || c.selectAllOnEntry || c.mouseDown) o->installEventFilter(this);

    // Without a click procedure: commands are disabled, and a toggled button with a check or
    // option value is pushed. A button whose value is its caption is not.
    if (!c.click) {
        // A menu entry without a procedure cannot be chosen.
        if (c.isCommand()) setObjectEnabled(o, false);
        if (auto* button = as<QAbstractButton>(o); button && c.value != Control::Value::Text)
            connect(button, &QAbstractButton::toggled, this, [this, button] {
                if (Bound* x = boundFor(button); x && !pulling_) pushOne(*x);
            });
        return;
    }
    if (auto* button = as<QAbstractButton>(o)) {
        // The clicked value is in the form before the procedure runs.
        connect(button, &QAbstractButton::clicked, this, [this, button] {
            if (Bound* x = boundFor(button)) {
                pushOne(*x);
                runClick(*x);
            }
        });
    } else if (auto* action = as<QAction>(o)) {
        connect(action, &QAction::triggered, this, [this, action] {
            if (Bound* x = boundFor(action)) runClick(*x);
        });
    } else if (auto* calendar = as<QCalendarWidget>(o)) {
        connect(calendar, &QCalendarWidget::clicked, this, [this, calendar] {
            if (Bound* x = boundFor(calendar)) runClick(*x);
        });
    } else {
        // A box or label that answers a click.
        o->installEventFilter(this);
    }
}

void Binding::runClick(const Bound& b) {
    // Form, procedure and index are copied into the call, so it does not reach back into the
    // `Bound` entry.
    Form* form = form_;
    auto* procedure = b.control->click;
    const int index = b.index;
    road_([form, procedure, index] { procedure(*form, index); });
}

namespace {

// Stands for a typed character beyond ASCII: no numeric box takes it, and a
// box whose filter lets it through gets the character as typed.
constexpr char kNotAscii = '\x7F';

// The character a key event types, as the forms see it: backspace and Enter
// included; 0 for a key that types nothing (arrows, function keys, shortcuts).
char typedCharacter(const QKeyEvent* key) {
    // Backspace becomes '\b' and Enter '\r'. Chords with Ctrl, Alt or Meta give 0, as do keys
    // typing no text or several characters, control characters and DEL.
    if (key->key() == Qt::Key_Backspace) return '\b';
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) return '\r';
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return 0;
    const QString text = key->text();
    if (text.size() != 1) return 0;
    const char16_t c = text[0].unicode();
    if (c < 0x20 || c == 0x7F) return 0;
    // A character beyond ASCII is no digit: numeric boxes refuse it, others
    // take it as typed.
    return c < 0x80 ? static_cast<char>(c) : kNotAscii;
}

int keyCode(const QKeyEvent* key) {
    // Only Enter and the four arrows have a code; 0 means KeyDown is not called.
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return kKeyCodeEnter;
    case Qt::Key_Left:
        return kKeyCodeLeft;
    case Qt::Key_Up:
        return kKeyCodeUp;
    case Qt::Key_Right:
        return kKeyCodeRight;
    case Qt::Key_Down:
        return kKeyCodeDown;
    default:
        return 0;
    }
}

}  // namespace

bool Binding::keyPressed(Bound& b, QKeyEvent* key) {
    const Control& c = *b.control;
    Form* form = form_;
    const int index = b.index;
    // The moves reach the form first; the box still gets the key (an arrow
    // moves the cursor in it).
    if (c.keyDown) {
        // KeyDown is told of the move, but the event is not eaten here.
        if (const int code = keyCode(key)) {
            auto* procedure = c.keyDown;
            road_([form, procedure, index, code] { procedure(*form, index, code); });
        }
    }
    if (!c.keyPress) return false;
    const char typed = typedCharacter(key);
    if (typed == 0) return false;
    char answer = 0;
    auto* procedure = c.keyPress;
    // `answer` is read right after `road_` returns, so the road must run this call before
    // returning.
    road_([&] { answer = procedure(*form, index, typed); });
    // An unchanged answer lets Qt type the key as usual, except Enter in a line edit, which is
    // eaten.
    if (answer == typed) return typed == '\r' && as<QLineEdit>(b.object) != nullptr;  // Enter types nothing into a box
    // A replaced character is inserted into a line edit instead, e.g. 'a' answered as 'A' types
    // 'A'. Answers of 0, '\r' or `kNotAscii` insert nothing.
    if (answer != 0 && answer != '\r' && answer != kNotAscii) {
        if (auto* edit = as<QLineEdit>(b.object)) edit->insert(QString(QChar(answer)));
    }
    // True eats the key, so a refused or replaced character never reaches the widget on its own.
    return true;
}

bool Binding::eventFilter(QObject* watched, QEvent* event) {
    Bound* b = nullptr;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        // The press runs the form's MouseDown first; the click that
        // follows toggles the box as usual.
        auto* mouse = static_cast<QMouseEvent*>(event);
        auto* widget = as<QWidget>(watched);
        // MouseDown runs only for the left button on an enabled widget, on a double click as on a
        // single press.
        if (mouse->button() == Qt::LeftButton && widget && widget->isEnabled() && (b = boundFor(watched)) &&
            b->control->mouseDown) {
            Form* form = form_;
            auto* procedure = b->control->mouseDown;
            const int index = b->index;
            road_([form, procedure, index] { procedure(*form, index); });
        }
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        auto* widget = as<QWidget>(watched);
        // A release still inside the widget counts as a click, so dragging off the widget before
        // letting go runs nothing.
        if (mouse->button() == Qt::LeftButton && widget && widget->isEnabled() &&
            widget->rect().contains(mouse->position().toPoint())) {
            if ((b = boundFor(watched)) && b->control->click) runClick(*b);
        }
        break;
    }
    case QEvent::KeyPress:
        if ((b = boundFor(watched))) return keyPressed(*b, static_cast<QKeyEvent*>(event));
        break;
    case QEvent::FocusIn:
        // GotFocus is called directly, not along the road.
        if ((b = boundFor(watched))) {
            // Entering a box is no command: the form notes it, nothing else changes.
            if (b->control->gotFocus) b->control->gotFocus(*form_, b->index);
            if (b->control->selectAllOnEntry) {
                QLineEdit* edit = as<QLineEdit>(watched);
                if (auto* combo = as<QComboBox>(watched)) edit = combo->lineEdit();
                if (edit) {
                    // After the mouse press that may have placed the cursor.
                    QMetaObject::invokeMethod(edit, &QLineEdit::selectAll, Qt::QueuedConnection);
                }
            }
        }
        break;
    default:
        break;
    }
    // Apart from an eaten key, every event goes on to the widget as usual.
    return QObject::eventFilter(watched, event);
}

void Binding::pull() {
    // Lets the combo and button handlers tell a pull's changes from the user's.
    pulling_ = true;
    for (Bound& b : bound_) pullOne(b);
    pulling_ = false;
}

void Binding::push() {
    for (Bound& b : bound_) pushOne(b);
}

void Binding::pullOne(Bound& b) {
    const Control& c = *b.control;
    QObject* o = b.object;
    if (!o) return;
    Form& f = *form_;
    // Blocks `o`'s own signals until the end of this call.
    const QSignalBlocker block(o);
    if (c.text) {
        const QString s = shown(*c.text(f, b.index));
        // Kept for `pushOne`, which leaves the member alone while the widget still shows this
        // text.
        b.pulled = s;
        if (c.windowTitle) {
            window_->setWindowTitle(s);
        } else if (auto* edit = as<QLineEdit>(o)) {
            // The validator's allowance follows each pull, so characters the form put there stay
            // allowed.
            if (auto* numeric = dynamic_cast<NumericText*>(const_cast<QValidator*>(edit->validator())))
                numeric->pulled = s;
            if (edit->text() != s) edit->setText(s);
        } else if (auto* plain = as<QPlainTextEdit>(o)) {
            if (plain->toPlainText() != s) plain->setPlainText(s);
        } else if (auto* combo = as<QComboBox>(o)) {
            if (combo->isEditable()) {
                if (combo->currentText() != s) combo->setEditText(s);
            } else {
                // `findText` gives -1 for text not in the list, which leaves the combo with no
                // entry selected.
                combo->setCurrentIndex(combo->findText(s));
            }
        } else if (auto* label = as<QLabel>(o)) {
            label->setText(s);
        } else if (auto* button = as<QAbstractButton>(o)) {
            button->setText(s);
        } else if (auto* action = as<QAction>(o)) {
            action->setText(s);
        } else if (auto* group = as<QGroupBox>(o)) {
            group->setTitle(s);
        }
    } else if (c.check) {
        // Any nonzero int shows as checked.
        if (auto* button = as<QAbstractButton>(o)) button->setChecked(*c.check(f, b.index) != 0);
    } else if (c.option) {
        if (auto* button = as<QAbstractButton>(o)) button->setChecked(*c.option(f, b.index));
    } else if (c.date) {
        const Date* d = c.date(f, b.index);
        const QDate date(d->year, d->month, d->day);
        if (auto* calendar = as<QCalendarWidget>(o)) {
            calendar->setSelectedDate(date);
        } else if (auto* edit = as<QDateEdit>(o)) {
            edit->setDate(date);
        }
    }
    // Visibility and enablement are applied after the value, for every kind of control.
    if (c.visible) setObjectVisible(o, *c.visible(f, b.index));
    if (c.enabled) setObjectEnabled(o, *c.enabled(f, b.index));
}

void Binding::pushOne(Bound& b) {
    const Control& c = *b.control;
    QObject* o = b.object;
    // Window titles are only shown, never read back.
    if (!o || c.windowTitle) return;
    Form& f = *form_;
    if (c.text) {
        QString now;
        if (auto* edit = as<QLineEdit>(o))
            now = edit->text();
        else if (auto* plain = as<QPlainTextEdit>(o))
            now = plain->toPlainText();
        else if (auto* combo = as<QComboBox>(o))
            now = combo->currentText();
        else
            return;  // captions are shown, never typed
        // An unchanged text is not converted back through `typed`, so the member keeps its exact
        // bytes.
        if (now == b.pulled) return;
        *c.text(f, b.index) = typed(now);
        b.pulled = now;
    } else if (c.check) {
        // A check box is stored as exactly 1 or 0.
        if (auto* button = as<QAbstractButton>(o)) *c.check(f, b.index) = button->isChecked() ? 1 : 0;
    } else if (c.option) {
        if (auto* button = as<QAbstractButton>(o)) *c.option(f, b.index) = button->isChecked();
    }
}

}  // namespace qv::gui
