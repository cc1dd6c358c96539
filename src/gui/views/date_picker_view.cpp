#include "gui/views/date_picker_view.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDate>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextCharFormat>
#include <QVBoxLayout>

#include "forms/shell/date_picker.h"
#include "forms/shell/date_picker_form.h"
#include "forms/shell/pay_date_picker_form.h"
#include "gui/desktop.h"
#include "gui/widgets.h"

namespace qv::gui {

namespace {
QDate qDate(const Date& d) { return QDate(d.year, d.month, d.day); }

// A semi-monthly or monthly employee's pay dates stand out in bold; the
// days between them are greyed, as a click there goes on to the next pay
// date. Every day looks alike while any day may be chosen.
void markPayDates(QCalendarWidget& calendar, const DatePicker& picker) {
    calendar.setDateTextFormat(QDate(), QTextCharFormat());
    if (!picker.offersCalendarPayDates()) return;
    // The page shows up to six weeks, from the month before into the next.
    const QDate first = QDate(calendar.yearShown(), calendar.monthShown(), 1).addDays(-7);
    const QDate last = first.addDays(7 * 7);
    QTextCharFormat pay;
    pay.setFontWeight(QFont::Bold);
    QTextCharFormat between;
    between.setForeground(calendar.palette().color(QPalette::Disabled, QPalette::Text));
    for (QDate d = first; d <= last; d = d.addDays(1))
        calendar.setDateTextFormat(d, picker.offers(Date{d.year(), d.month(), d.day()}) ? pay : between);
}
}  // namespace

DatePickerView::DatePickerView(Desktop& desktop, DatePicker& form, const QString& title, std::span<const Control> table)
    : QDialog(desktop.mainWindow()), View(desktop, form, this, Modality::Modal), picker_(form) {
    setWindowTitle(title);
    Widgets w(table);
    auto* page = new QVBoxLayout(this);
    auto* calendar = w.make<QCalendarWidget>("DTPicker1");
    calendar_ = calendar;
    calendar->setDateRange(qDate(form.firstDate()), qDate(form.lastDate()));
    calendar->setGridVisible(true);
    // Digits typed into the calendar would pass through dates nobody meant
    // (a month typed before its year); a date is picked with the mouse or
    // the arrow keys, or typed into the box itself.
    calendar->setDateEditEnabled(false);
    page->addWidget(calendar);
    QObject::connect(calendar, &QCalendarWidget::currentPageChanged, this,
                     [this, calendar] { markPayDates(*calendar, picker_); });
    // Every change of the date reaches the box at once, through the form,
    // which keeps it within the dates offered.
    QObject::connect(calendar, &QCalendarWidget::selectionChanged, this, [this, calendar, &form] {
        const QDate d = calendar->selectedDate();
        run([&form, d] { form.DTPicker1_Change(Date{d.year(), d.month(), d.day()}); });
    });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = w.make<QPushButton>("cmdOK");
    ok->setDefault(true);
    buttons->addWidget(ok);
    page->addLayout(buttons);

    onClose(&DatePicker::Form_QueryUnload);
    bindControls(table);
}

void DatePickerView::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    QWidget* from = QApplication::activeWindow();
    if (from && from != this && from != parentWidget())
        move(from->frameGeometry().center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
}

void DatePickerView::pull() {
    // One picker serves boxes of pay dates and of any date: the dates it
    // offers are set before the picker's date is shown.
    {
        const QSignalBlocker quiet(calendar_);
        calendar_->setDateRange(qDate(picker_.firstDate()), qDate(picker_.lastDate()));
    }
    View::pull();
    markPayDates(*calendar_, picker_);
}

PayDatePickerView::PayDatePickerView(Desktop& desktop, PayDatePickerForm& form)
    : DatePickerView(desktop, form, QStringLiteral("Pay Date"), PayDatePickerForm::controls()) {
    setObjectName(QStringLiteral("frmDateMain"));
}

WeekDatePickerView::WeekDatePickerView(Desktop& desktop, DatePickerForm& form)
    : DatePickerView(desktop, form, QStringLiteral("Date"), DatePickerForm::controls()) {
    setObjectName(QStringLiteral("frmDate"));
}

}  // namespace qv::gui
