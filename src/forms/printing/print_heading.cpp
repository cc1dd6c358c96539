#include "forms/printing/print_heading.h"

#include "common/file_io.h"
#include "common/messages.h"
#include "common/record_line.h"
#include "forms/paysheet/app.h"
#include "forms/printing/employer_heading.h"

namespace qv {

HeadingForm& App::headingForm() { return formIn(headingForm_); }

bool typedHeading(const PrintHeading& h) {
    const std::array<const std::string*, 4> texts{&h.HeadCompany, &h.HeadAddress, &h.HeadZip, &h.HeadIdNumber};
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (!texts[i]->empty() && *texts[i] != kHeadingPlaceholders[i]) return true;
    return false;
}

PrintHeading headingOfEmployer(const EmployerRecord& e) {
    return PrintHeading{e.name, e.address, e.cityStateZip, formatEin(e.ein)};
}

std::string employerLineOf(const PrintHeading& h) {
    const std::array<const std::string*, 3> texts{&h.HeadCompany, &h.HeadAddress, &h.HeadZip};
    std::string line;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (texts[i]->empty() || *texts[i] == kHeadingPlaceholders[i]) continue;
        if (!line.empty()) line += ", ";
        line += *texts[i];
    }
    return line;
}

namespace {

void readHeadingFile(App& app) {
    const std::filesystem::path path = app.pathOf(kHeadingFileName);
    if (!fileExists(path)) return;
    auto content = readWholeFile(path);
    try {
        if (!content) throw RecordReadError(std::string(kHeadingFileName), "cannot be read");
        RecordReader in(*content, kHeadingFileName, {4});
        PrintHeading read;
        read.HeadCompany = in.text();
        read.HeadAddress = in.text();
        read.HeadZip = in.text();
        read.HeadIdNumber = in.text();
        app.heading = std::move(read);
    } catch (const RecordReadError&) {
        // A heading file cut short keeps the heading in memory; the prints
        // then show what the user last saw. The next save keeps it aside.
        app.fileDamaged(path);
    }
}

}  // namespace

void LoadHeading(App& app) {
    readHeadingFile(app);
    if (typedHeading(app.heading)) return;
    // A missing or damaged employer file leaves the heading as it is; the
    // filings tell about a damaged one where it is used.
    EmployerRecord employer;
    if (loadEmployer(app.folder(), employer, nullptr) && !employer.name.empty())
        app.heading = headingOfEmployer(employer);
}

bool SaveHeader(App& app) {
    const PrintHeading& h = app.heading;
    RecordWriter out;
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
    if (h.HeadCompany.empty()) h.HeadCompany = kHeadingPlaceholders[0];
    if (h.HeadAddress.empty()) h.HeadAddress = kHeadingPlaceholders[1];
    if (h.HeadZip.empty()) h.HeadZip = kHeadingPlaceholders[2];
    if (h.HeadIdNumber.empty()) h.HeadIdNumber = kHeadingPlaceholders[3];
    txtHeader = {h.HeadCompany, h.HeadAddress, h.HeadZip, h.HeadIdNumber};
}

void HeadingForm::cmdOK_Click() {
    ensureLoaded();
    PrintHeading& h = app().heading;
    h.HeadCompany = txtHeader[0];
    h.HeadAddress = txtHeader[1];
    h.HeadZip = txtHeader[2];
    h.HeadIdNumber = txtHeader[3];
    // The dialog stays open when the file could not be written, so the
    // user's typing is not lost.
    if (!SaveHeader(app())) return;
    unload();
}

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
