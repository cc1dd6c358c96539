/*
 * Tests for listing a folder's employees and for checking new employee names. employeesOfFolder
 * counts only regular files named exactly "<name>.use" and returns the names sorted.
 * employeeNameProblem returns an empty string for a usable name, or else a reason.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/employee/employee_list.h"
#include "support/temp_folder.h"

namespace qv {
namespace {

TEST(EmployeesOfFolder, ProfilesOnlySortedWithoutTheDefaultFiles) {
    testing::TempFolder dir("qv_list_");
    // Of these only Zed.use and Ann.use count. ".use" has no name, Carl.USE differs in case, and
    // the .damaged suffix comes after the extension.
    for (const char* file : {"Zed.use", "Ann.use", ".use", "Ann.sta", "Bob.yrw", "Carl.USE", "Dee.use.damaged"})
        std::ofstream(dir / file) << "x";
    std::filesystem::create_directory(dir / "Folder.use");
    EXPECT_EQ(employeesOfFolder(dir), (std::vector<std::string>{"Ann", "Zed"}));
    EXPECT_TRUE(employeesOfFolder(dir / "missing").empty());
}

// A name that would take another employee's files, or whose files the file
// system cannot hold, is refused saying why.
TEST(EmployeeNames, AcceptedAndRefused) {
    // A name of exactly kLongestEmployeeName characters passes, and one more character is refused.
    const std::string longest(kLongestEmployeeName, 'N');
    const std::pair<std::string, const char*> cases[] = {
        {"Smith", ""},
        {"Smith.26", ""},
        {"Smith 2026", ""},
        {"Smith.2026a", ""},
        {longest, ""},
        {"Smith.2026", "a dot and four digits"},
        {".2026", "a dot and four digits"},
        {longest + "N", "too long"},
        {"a/b", "/"},
    };
    for (const auto& [name, why] : cases) {
        const std::string problem = employeeNameProblem(name);
        // An empty reason means the name must be accepted. Otherwise the problem text only has to
        // contain the reason. Smith.26 and Smith.2026a pass, so only exactly four digits after the
        // last dot are refused.
        if (*why == 0) {
            EXPECT_EQ(problem, "") << name;
        } else {
            EXPECT_NE(problem.find(why), std::string::npos) << name << ": " << problem;
        }
    }
}

}  // namespace
}  // namespace qv
