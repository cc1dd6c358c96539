/*
 * Reports federal table files through app.ui(): one function checks that the federal tables file
 * exists, and the others read a named table file into app.federal. Each returns false after
 * showing its message.
 */
#include "forms/federal/federal_files.h"

#include <optional>
#include <string>

#include "common/file_io.h"
#include "common/messages.h"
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
    // A returned text is the reason the read failed. An empty optional means the file was read.
    if (std::optional<std::string> problem = readFederalTableFile(app.folder(), fileName, app.federal)) {
        app.ui().message(*problem);
        return false;
    }
    return true;
}

}  // namespace qv
