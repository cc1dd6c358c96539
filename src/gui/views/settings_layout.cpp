/*
 * Helpers for the settings windows that style labels, make right-aligned numeric boxes, build box
 * tables with their row numbers, and lay out a window's foot row of buttons. boxTable keeps the
 * numbers in a separate widget spanning the box rows, so each number stays level with its boxes
 * only because the heights and gaps match.
 */
#include "gui/views/settings_layout.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/widgets.h"

namespace qv::gui {

namespace {
// The same gap between rows in the table and in its row numbers keeps each
// number level with its boxes.
constexpr int kRowGap = 4;
}  // namespace

QLabel* columnHeading(QLabel* label) {
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    return label;
}

QLabel* wrapped(QLabel* label) {
    label->setWordWrap(true);
    return label;
}

QLineEdit* numberBox(Widgets& w, std::string_view name, int index) {
    auto* box = w.make<QLineEdit>(name, index);
    box->setAlignment(Qt::AlignRight);
    // The sample text's width plus 12 pixels leaves room for the frame and margins; the box widens
    // with its window but never grows taller.
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("999999.0000")) + 12);
    box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return box;
}

QGridLayout* boxTable(Widgets& w, QWidget* numbersHeading, const QString& numbersName, int firstNumber, int rows,
                      std::initializer_list<TableColumn> columns) {
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(kRowGap);
    if (numbersHeading) grid->addWidget(numbersHeading, 0, 0, Qt::AlignHCenter | Qt::AlignBottom);

    auto* numbers = new QWidget;
    numbers->setObjectName(numbersName);
    auto* numberColumn = new QVBoxLayout(numbers);
    numberColumn->setContentsMargins(0, 0, 0, 0);
    numberColumn->setSpacing(kRowGap);

    // Box columns start at 1 because column 0 holds the row numbers.
    int column = 1;
    for (const TableColumn& c : columns) {
        if (c.heading) grid->addWidget(c.heading, 0, column);
        grid->setColumnStretch(column, 1);
        ++column;
    }
    for (int r = 0; r < rows; ++r) {
        column = 1;
        // Each number label is as tall as the tallest box in its row, and both layouts use
        // kRowGap, so number r lines up with grid row r+1. With firstNumber 5 and 3 rows, the
        // labels read 5, 6 and 7.
        int height = 0;
        for (const TableColumn& c : columns) {
            auto* box = numberBox(w, c.boxes, r);
            height = std::max(height, box->sizeHint().height());
            grid->addWidget(box, r + 1, column++);
        }
        auto* number = new QLabel(QString::number(firstNumber + r));
        number->setAlignment(Qt::AlignCenter);
        number->setFixedHeight(height);
        numberColumn->addWidget(number);
    }
    // The numbers widget spans grid rows 1 through rows in column 0, aligned to the top, so its
    // labels stack from the first row of boxes.
    grid->addWidget(numbers, 1, 0, rows, 1, Qt::AlignTop);
    return grid;
}

QLabel* bolded(QLabel* label) {
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

QHBoxLayout* warningRow(QLabel* word, QLabel* text) {
    auto* row = new QHBoxLayout;
    row->addWidget(bolded(word));
    row->addWidget(wrapped(text), 1);
    return row;
}

QHBoxLayout* buttonRow(std::initializer_list<QWidget*> left, std::initializer_list<QWidget*> right) {
    auto* row = new QHBoxLayout;
    // Enter in a box of the window presses no button unless the view makes
    // one the default: a table is filled with Enter between its boxes.
    auto add = [row](QWidget* b) {
        // Widgets that are not push buttons are placed unchanged.
        if (auto* button = qobject_cast<QPushButton*>(b)) button->setAutoDefault(false);
        row->addWidget(b);
    };
    for (QWidget* b : left) add(b);
    row->addStretch(1);
    for (QWidget* b : right) add(b);
    return row;
}

}  // namespace qv::gui
