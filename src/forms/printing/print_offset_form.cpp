/*
 * Shows and saves the check's horizontal and vertical print offsets, which are kept with the
 * employee's profile, and prints the check. Form_Load turns the profile's stored values into
 * PrintHorz and PrintVert with profileOffset, then shows them as drop-down texts. apply converts
 * those texts back with storedOffset and saves the profile. Printing applies first, asks for a
 * printer and prints only when one is chosen, then closes the window either way.
 */
#include "forms/printing/print_offset_form.h"

#include "common/numbers.h"
#include "engine/employee/profile_files.h"
#include "forms/employee/profile_files.h"
#include "forms/paysheet/app.h"
#include "forms/paysheet/pay_sheet_snapshot.h"
#include "forms/printing/check_print.h"
#include "forms/printing/document_name.h"
#include "forms/printing/print_sources.h"

namespace qv {

PrintOffsetForm& App::printOffsetForm() { return formIn(printOffsetForm_); }

void PrintOffsetForm::Form_Load() {
    App& a = app();
    LoadProfile(a);
    PrintHorz = profileOffset(a.profile.CheckHorz);
    PrintVert = profileOffset(a.profile.CheckVert);
    cboHorz = std::to_string(PrintHorz);
    cboVert = std::to_string(PrintVert);
    // The pay date comes from a fresh snapshot of the pay sheet, taken each time the window loads.
    lbWeek = snapshotPaySheet(a).txtWeek;
}

bool PrintOffsetForm::apply() {
    // The window is loaded before cboHorz and cboVert are read, so the boxes hold the profile's
    // values rather than their initial empty text.
    ensureLoaded();
    App& a = app();
    a.profile.CheckHorz = storedOffset(cboHorz);
    a.profile.CheckVert = storedOffset(cboVert);
    // The result is SaveOT's; both buttons that call apply ignore it.
    return SaveOT(a);
}

void PrintOffsetForm::cmdApply_Click() { apply(); }

void PrintOffsetForm::cmdPrint_Click() {
    // The offsets are saved first, so a check that cannot be printed still
    // keeps what the user chose.
    apply();
    // The printer dialog is titled by employeeDocumentName with "check". When no printer is
    // chosen, nothing prints, but the offsets stay saved and the window still unloads.
    if (app().ui().choosePrinter(employeeDocumentName(app(), "check"))) PrintCheck(app());
    unload();
}

void PrintOffsetForm::cmdCancel_Click() { unload(); }

std::span<const Control> PrintOffsetForm::controls() {
    using D = PrintOffsetForm;
    static constexpr Control kTable[] = {
        control<&D::cboVert>("cboVert"),
        control<&D::cboHorz>("cboHorz"),
        control<&D::lbWeek>("lbWeek"),
        command<&D::cmdApply_Click>("cmdApply"),
        command<&D::cmdPrint_Click>("cmdPrint").caption("Print Check"),
        command<&D::cmdCancel_Click>("cmdCancel"),
    };
    return kTable;
}

void PrintOffsetForm::resetControls() { resetToDesign(*this, app()); }

}  // namespace qv
