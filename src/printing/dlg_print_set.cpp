/*
 * Edits the check's horizontal and vertical print offsets and prints a check. Loading converts the
 * profile's stored offsets into text for the two boxes and shows the pay sheet's week. apply
 * converts the box texts back into stored offsets and saves the profile. Both Apply and Print go
 * through apply, and Print closes the window whether or not a printer is chosen.
 */
#include "printing/dlg_print_set.h"

#include "common/numbers.h"
#include "employee/profile_files.h"
#include "paysheet/app.h"
#include "printing/check_print.h"
#include "printing/print_sources.h"
#include "printing/document_name.h"

namespace qv {

DlgPrintSet& App::dlgPrintSet() { return formIn(dlgPrintSet_); }


void DlgPrintSet::Form_Load() {
    App& a = app();
    LoadProfile(a);
    // profileOffset turns the profile's stored value into the number shown in the box, and apply
    // uses storedOffset to convert back.
    PrintHorz = profileOffset(a.profile.CheckHorz);
    PrintVert = profileOffset(a.profile.CheckVert);
    cboHorz = std::to_string(PrintHorz);
    cboVert = std::to_string(PrintVert);
    lbWeek = snapshotPaySheet(a).txtWeek;
}

bool DlgPrintSet::apply() {
    ensureLoaded();
    App& a = app();
    a.profile.CheckHorz = storedOffset(cboHorz);
    a.profile.CheckVert = storedOffset(cboVert);
    return SaveOT(a);
}

void DlgPrintSet::cmdApply_Click() { apply(); }

void DlgPrintSet::cmdPrint_Click() {
    // The offsets are saved first, so a check that cannot be printed still
    // keeps what the user chose.
    apply();
    // PrintCheck runs only when the printer choice succeeds.
    if (app().ui().choosePrinter(employeeDocumentName(app(), "check"))) PrintCheck(app());
    unload();
}

void DlgPrintSet::cmdCancel_Click() { unload(); }

std::span<const Control> DlgPrintSet::controls() {
    using D = DlgPrintSet;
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

void DlgPrintSet::resetControls() { resetToDesign(*this, app()); }

}  // namespace qv
