/*
 * Reads and writes the open employee's certificate file, named by UserFile plus the certificate
 * extension. The year it is checked against comes from the pay sheet's date box. Loading turns any
 * read or parse failure into the damaged-file handling and a message. Saving first asks the state
 * rules for a refusal and writes nothing when one is given.
 */
#include "forms/state/certificate_file.h"

#include "common/date.h"
#include "common/file_io.h"
#include "common/messages.h"
#include "common/record_line.h"
#include "forms/employee/profile_files.h"
#include "forms/paysheet/app.h"
#include "forms/paysheet/pay_sheet_form.h"

namespace qv {

using statetax::EmployeeStateCertificate;

int sheetPayYear(App& app) {
    // A box that does not parse as a short date, empty included, falls back to today's year.
    if (auto d = parseShortDate(app.paySheetForm().txtWeek)) return d->year;
    return app.clock().today().year;
}

int certificateYear(App& app, const std::string& state) {
    return statetax::stateRulesYearFor(app.folder(), state, sheetPayYear(app));
}

bool loadStateCertificate(App& app, std::optional<EmployeeStateCertificate>& out) {
    out.reset();
    const std::filesystem::path path = app.userPath(statetax::kStateCertificateExt);
    // A missing file is not an error: out stays empty and the result is true.
    if (!fileExists(path)) return true;
    const std::string name = path.filename().string();
    try {
        auto content = readWholeFile(path);
        if (!content) throw RecordReadError(name, "cannot be read");
        out = statetax::readStateCertificateFileText(*content, name);
    } catch (const RecordReadError&) {
        app.fileDamaged(path);
        app.ui().message(corruptFileMessage(name));
        return false;
    }
    return true;
}

bool saveStateCertificate(App& app, const EmployeeStateCertificate& c) {
    if (std::string refusal = statetax::certificateSaveRefusal(app.folder(), sheetPayYear(app), c); !refusal.empty()) {
        app.ui().message(refusal);
        return false;
    }
    return writeEmployeeFile(app, statetax::kStateCertificateExt, statetax::stateCertificateFileText(c));
}

}  // namespace qv
