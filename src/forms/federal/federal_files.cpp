#include "forms/federal/federal_files.h"

#include <optional>
#include <string>

#include "common/file_io.h"
#include "common/messages.h"
#include "common/record_line.h"
#include "forms/paysheet/app.h"

namespace qv {
namespace {

bool tableFileExists(App& app, std::string_view fileName) {
    if (fileExists(app.pathOf(fileName))) return true;
    app.ui().message(kFederalMissingMessage);
    return false;
}

}  // namespace

bool FederalFileExists(App& app) { return tableFileExists(app, kFederalFileName); }

bool LoadFederalTables(App& app) { return LoadFederalTables(app, kFederalFileName); }

bool LoadFederalTables(App& app, std::string_view fileName) {
    if (!tableFileExists(app, fileName)) return false;
    const std::string name(fileName);
    std::optional<std::string> content = readWholeFile(app.pathOf(fileName));
    if (!content) {
        app.ui().message(federalUnreadableMessage(name));
        return false;
    }
    // Read into a separate record and take it only when the whole file read,
    // so a damaged file never leaves half-replaced tables behind.
    try {
        FederalTables loaded = parseFederalTables(*content, name);
        app.federal = std::move(loaded);
    } catch (const RecordReadError& e) {
        app.ui().message(federalDamagedMessage(name, e.what()));
        return false;
    }
    return true;
}

}  // namespace qv
