/*
 * Builds the modal save prompt: a line the form fills, a fixed second line, the name box and three
 * buttons in one row. Closing the window runs the same handler as cmdEnd, and the form's controls
 * are bound after all of them exist.
 */
#include "gui/views/save_employee_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "forms/employee/save_employee_form.h"
#include "gui/desktop.h"
#include "gui/text.h"
#include "gui/widgets.h"

namespace qv::gui {

SaveUserView::SaveUserView(Desktop& desktop, SaveEmployeeForm& form)
    : QDialog(desktop.mainWindow()), View(desktop, form, this, Modality::Modal) {
    setObjectName(QStringLiteral("frmSaveUser"));
    setWindowTitle(shown(SaveEmployeeForm::kCaption));
    Widgets w(SaveEmployeeForm::controls());

    auto* page = new QVBoxLayout(this);
    page->addWidget(w.make<QLabel>("lbLine1"));
    page->addWidget(Widgets::fixed(SaveEmployeeForm::kLine2));
    auto* name = w.make<QLineEdit>("txtSaveUser");
    // Twenty-four widths of "M" leave room for a full employee name whatever the font.
    name->setMinimumWidth(name->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 24);
    page->addWidget(name);

    auto* buttons = new QHBoxLayout;
    auto* save = w.make<QPushButton>("cmdSaveUser");
    // Save is the default button, so Enter pressed in the name box saves.
    save->setDefault(true);
    buttons->addWidget(save);
    buttons->addWidget(w.make<QPushButton>("cmdEnd"));
    buttons->addWidget(w.make<QPushButton>("cmdQuit"));
    page->addLayout(buttons);

    // Closing the prompt saves nothing, as "&No" does.
    onClose(&SaveEmployeeForm::cmdEnd_Click);
    bindControls(SaveEmployeeForm::controls());
}

}  // namespace qv::gui
