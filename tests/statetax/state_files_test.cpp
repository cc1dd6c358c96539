// The state files reach a new working folder like the tax year files: copied
// from the shipped folder, a user's own copy never replaced.
#include <gtest/gtest.h>

#include "common/file_io.h"
#include "engine/shell/shipped_files.h"
#include "engine/statetax/state_rules.h"
#include "support/temp_folder.h"

namespace qv::statetax {
namespace {

namespace fs = std::filesystem;

TEST(StateFiles, ANewFolderGetsEveryShippedStateFileAndAUsersCopyIsKept) {
    testing::TempFolder root;
    const fs::path folder = root / "w";
    fs::create_directories(folder / "state" / "2026");
    const std::string own = "# my own Oregon figures\n";
    ASSERT_TRUE(replaceFile(folder / "state" / "2026" / "OR.txt", own));

    ASSERT_TRUE(prepareWorkingFolder(folder, fs::path(QUORVANE_DATA)));
    const auto shipped = stateRulesFiles(fs::path(QUORVANE_DATA));
    ASSERT_FALSE(shipped.empty());
    EXPECT_EQ(stateRulesFiles(folder), shipped);
    for (const fs::path& f : shipped) {
        if (f.filename() == "OR.txt") continue;
        EXPECT_EQ(readWholeFile(folder / f), readWholeFile(fs::path(QUORVANE_DATA) / f)) << f;
    }
    EXPECT_EQ(readWholeFile(folder / "state" / "2026" / "OR.txt"), own);
    // The user's damaged copy is what the program then reports.
    StateRules r;
    std::string problem;
    EXPECT_FALSE(readStateRules(folder, 2026, "OR", r, &problem));
    EXPECT_NE(problem.find("\"state/2026/OR.txt\""), std::string::npos) << problem;
}

}  // namespace
}  // namespace qv::statetax
