// What the ledger, check, offset and overtime window tests share: a Ui that
// chooses the printer in the real dialog, answers to modal windows, and the
// steps that open the ledger and read its grid.
#pragma once

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "common/file_io.h"
#include "engine/ledger/year_ledger.h"
#include "forms/employee/save_employee_form.h"
#include "forms/ledger/ledger_form.h"
#include "forms/ledger/ledger_grid_form.h"
#include "forms/ledger/year_totals_form.h"
#include "forms/overtime/overtime_form.h"
#include "forms/printing/check_form.h"
#include "forms/printing/print_offset_form.h"
#include "gui/platform/chosen_printer.h"
#include "support/pdf_reading.h"
#include "view_session.h"

using qv::testing::ViewSession;

namespace fs = std::filesystem;

namespace ledger_views {

// The program's dialogs answered from the script, but the printer chosen in
// the real printer dialog, as on the desktop.
class PrintingUi : public qv::platform::ScriptedUi {
public:
    explicit PrintingUi(qv::gui::ChosenPrinter& printer) : printer_(printer) {}
    bool choosePrinter() override { return printer_.choose(nullptr); }
    bool choosePrinter(std::string_view documentName) override {
        return printer_.choose(nullptr,
                               QString::fromUtf8(documentName.data(), static_cast<qsizetype>(documentName.size())));
    }

private:
    qv::gui::ChosenPrinter& printer_;
};

// Answers modal windows of one kind as they come up: `answer` gets each one
// (until it returns false, which stops the watch).
class Answer : public QObject {
public:
    template <class Dialog>
    static void each(QObject* owner, std::function<bool(Dialog*)> answer) {
        auto* watch = new Answer(owner);
        watch->test_ = [answer](QWidget* w) {
            auto* d = qobject_cast<Dialog*>(w);
            return d ? std::optional<bool>(answer(d)) : std::nullopt;
        };
        watch->timer_.start(10);
    }

private:
    explicit Answer(QObject* owner) : QObject(owner) {
        connect(&timer_, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal == last_) return;
            if (auto more = test_(modal)) {
                last_ = modal;
                if (!*more) timer_.stop();
            }
        });
    }
    std::function<std::optional<bool>(QWidget*)> test_;
    QTimer timer_;
    // Guarded: the next dialog of a kind may be made where the last one was.
    QPointer<QWidget> last_;
};

// The printer dialog: print to this PDF file.
inline bool printTo(QPrintDialog* dialog, const fs::path& pdf) {
    if (auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename")))
        file->setText(QString::fromStdString(pdf.string()));
    dialog->accept();
    return true;
}

inline int previewPages(QPrintPreviewDialog* preview) {
    auto* pages = preview->findChild<QPrintPreviewWidget*>();
    return pages ? pages->pageCount() : -1;
}

inline void pressPrint(QPrintPreviewDialog* preview) {
    auto* print = preview->findChild<QAction*>(QStringLiteral("previewPrint"));
    QVERIFY(print);
    print->trigger();
}

using qv::testing::pdfPages;
using qv::testing::pdfText;

inline void click(QWidget* w, Qt::MouseButton button = Qt::LeftButton) {
    QVERIFY(w);
    QTest::mouseClick(w, button, {}, w->rect().center());
}

// A period worked out on the pay sheet: hours typed and ADD pressed.
inline void calculate(ViewSession& s, const QString& hours) {
    auto* box = s.find<QLineEdit>(s.sheet(), QStringLiteral("txtAmount_0"));
    QVERIFY(box);
    box->selectAll();
    QTest::keyClicks(box, hours);
    click(s.find<QPushButton>(s.sheet(), QStringLiteral("cmdCal")));
}

inline void openLedger(ViewSession& s) { click(s.find<QPushButton>(s.sheet(), QStringLiteral("cmdYear"))); }

inline QWidget* gridWindow(ViewSession& s) { return s.windowOf(s.app().ledgerGridForm()); }

inline QString cell(ViewSession& s, const char* name, int slot) {
    QWidget* w = gridWindow(s)->findChild<QWidget*>(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(slot));
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    return QStringLiteral("<missing>");
}

// Every cell of every row, to see which rows a click changed.
inline std::vector<QStringList> gridRows(ViewSession& s) {
    static const char* kCells[] = {"txtDate", "txtFed",  "txtSS",   "txtMedi", "txtState", "txtCity",
                                   "txtMuni", "txtBond", "txtDues", "txtPen",  "txtMisc",  "txtKplan",
                                   "txtTips", "txtOT",   "txtNet",  "txtGross"};
    std::vector<QStringList> rows;
    for (int i = 0; i < qv::kLedgerSlots; ++i) {
        QStringList row;
        for (const char* c : kCells) row << cell(s, c, i);
        rows.push_back(row);
    }
    return rows;
}

}  // namespace ledger_views
