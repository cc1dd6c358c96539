// Every column the import takes is in the help manual, where users look for it.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/file_io.h"
#include "engine/employee/import_employees.h"

namespace qv {
namespace {

TEST(ImportColumns, EveryColumnIsInTheHelpManual) {
    const auto manual = readWholeFile(std::filesystem::path(QUORVANE_DATA) / "help" / "Qvhelp.html");
    ASSERT_TRUE(manual);
    std::vector<ImportColumn> columns(kImportColumns.begin(), kImportColumns.end());
    columns.push_back(kImportStateColumn);
    columns.insert(columns.end(), kImportBankColumns.begin(), kImportBankColumns.end());
    for (const ImportColumn& c : columns)
        EXPECT_NE(manual->find("<tr><td><code>" + std::string(c.name) + "</code></td>"), std::string::npos) << c.name;
}

}  // namespace
}  // namespace qv
