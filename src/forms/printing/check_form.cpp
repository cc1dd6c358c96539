/*
 * Keeps the check window's boxes in step with the pay sheet. Loading, each click and each focus
 * refill the amount in figures and the words, and only loading also copies the pay sheet's week
 * into the date. The print menu just shows the offset dialog, and the check is printed from there.
 */
#include "forms/printing/check_form.h"

#include "engine/printing/amount_words.h"
#include "forms/paysheet/app.h"
#include "forms/paysheet/pay_sheet_snapshot.h"
#include "forms/printing/check_amount.h"
#include "forms/printing/print_offset_form.h"
#include "forms/printing/print_sources.h"

namespace qv {

CheckForm& App::checkForm() { return formIn(checkForm_); }

void CheckForm::refill() {
    // The words are set through the app, since the returned value, if any, is not kept; only the
    // figures come back as text for the amount box.
    FillCheckWords(app());
    txtCheckAmt = FillCheckFigures(app());
}

void CheckForm::Form_Load() {
    refill();
    txtCheckDate = snapshotPaySheet(app()).txtWeek;
}

// A click or the focus refills the check from the pay sheet; the date and
// memo keep what the user typed.
void CheckForm::Form_Click() {
    // The form is made loaded before the refill, so the refill always writes into a loaded form.
    ensureLoaded();
    refill();
}

void CheckForm::Form_GotFocus() {
    ensureLoaded();
    refill();
}

void CheckForm::mnuPrintCheck_Click() {
    ensureLoaded();
    app().printOffsetForm().show();
}

std::span<const Control> CheckForm::controls() {
    using D = CheckForm;
    static constexpr Control kTable[] = {
        control<&D::txtCheckDate>("txtCheckDate"),
        control<&D::txtPayTo>("txtPayTo"),
        control<&D::txtCheckAmt>("txtCheckAmt"),
        control<&D::txtDollars>("txtDollars"),
        control<&D::txtUserName>("txtUserName"),
        control<&D::txtUserAddress>("txtUserAddress"),
        control<&D::txtUserState>("txtUserState"),
        control<&D::txtUserSSnum>("txtUserSSnum"),
        control<&D::txtMemo>("txtMemo"),
        control<&D::txtCheckCompany>("txtCheckCompany"),
        command<&D::mnuPrintCheck_Click>("mnuPrintCheck"),
    };
    return kTable;
}

void CheckForm::resetControls() { resetToDesign(*this, app()); }

}  // namespace qv
