#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/employee/employee_list.h"
#include "support/temp_folder.h"

namespace qv {
namespace {

TEST(EmployeesOfFolder, ProfilesOnlySortedWithoutTheDefaultFiles) {
    testing::TempFolder dir("qv_list_");
    for (const char* file : {"Zed.use", "Ann.use", ".use", "Ann.sta", "Bob.yrw", "Carl.USE", "Dee.use.damaged"})
        std::ofstream(dir / file) << "x";
    std::filesystem::create_directory(dir / "Folder.use");
    EXPECT_EQ(employeesOfFolder(dir), (std::vector<std::string>{"Ann", "Zed"}));
    EXPECT_TRUE(employeesOfFolder(dir / "missing").empty());
}

}  // namespace
}  // namespace qv
