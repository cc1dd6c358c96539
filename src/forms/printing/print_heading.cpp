/*
 * Keeps the print heading in app.heading. LoadHeading reads it from the folder and SaveHeader
 * writes its four texts as one record line. The heading dialog shows and edits the heading.
 * Loading the dialog fills empty texts with placeholders; OK copies the four boxes back and saves,
 * closing the dialog only when the save worked.
 */
#include "forms/printing/print_heading.h"

#include "common/file_io.h"
#include "common/messages.h"
#include "common/record_line.h"
#include "forms/paysheet/app.h"
#include "forms/printing/employer_heading.h"

namespace qv {

HeadingForm& App::headingForm() { return formIn(headingForm_); }

void LoadHeading(App& app) {
    bool damaged = false;
    // The heading in memory is passed in as well, and damage to the file is reported through the
    // flag.
    app.heading = printHeadingOf(app.folder(), app.heading, &damaged);
    // The next save keeps a damaged file aside.
    if (damaged) app.fileDamaged(app.pathOf(kHeadingFileName));
}

bool SaveHeader(App& app) {
    const PrintHeading& h = app.heading;
    RecordWriter out;
    // The four texts go in the same order as the dialog's boxes: company, address, zip line, id
    // number.
    out.text(h.HeadCompany).text(h.HeadAddress).text(h.HeadZip).text(h.HeadIdNumber).endLine();
    std::string error;
    if (!app.saveFile(app.pathOf(kHeadingFileName), out.str(), &error)) {
        app.ui().message(headingNotSavedMessage(kHeadingFileName, error));
        return false;
    }
    return true;
}

void HeadingForm::Form_Load() {
    App& a = app();
    LoadHeading(a);
    PrintHeading& h = a.heading;
    // The placeholders are written into app.heading itself, not only into the boxes, so a check
    // print treats such a heading as untyped.
    if (h.HeadCompany.empty()) h.HeadCompany = kHeadingPlaceholders[0];
    if (h.HeadAddress.empty()) h.HeadAddress = kHeadingPlaceholders[1];
    if (h.HeadZip.empty()) h.HeadZip = kHeadingPlaceholders[2];
    if (h.HeadIdNumber.empty()) h.HeadIdNumber = kHeadingPlaceholders[3];
    txtHeader = {h.HeadCompany, h.HeadAddress, h.HeadZip, h.HeadIdNumber};
}

void HeadingForm::cmdOK_Click() {
    ensureLoaded();
    PrintHeading& h = app().heading;
    // The boxes are read back by the index Form_Load filled them at.
    h.HeadCompany = txtHeader[0];
    h.HeadAddress = txtHeader[1];
    h.HeadZip = txtHeader[2];
    h.HeadIdNumber = txtHeader[3];
    // The dialog stays open when the file could not be written, so the
    // user's typing is not lost.
    if (!SaveHeader(app())) return;
    unload();
}

// Cancel saves nothing but leaves app.heading as Form_Load set it, placeholders included.
void HeadingForm::cmdCancel_Click() { unload(); }

std::span<const Control> HeadingForm::controls() {
    static constexpr Control kTable[] = {
        control<&HeadingForm::txtHeader>("txtHeader"),
        command<&HeadingForm::cmdOK_Click>("cmdOK").caption("OK"),
        command<&HeadingForm::cmdCancel_Click>("cmdCancel").caption("Cancel"),
    };
    return kTable;
}

void HeadingForm::resetControls() { resetToDesign(*this, app()); }

}  // namespace qv
