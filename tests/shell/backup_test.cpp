/*
 * Backs up a company folder into one archive file and restores it, using real temporary folders. A
 * round trip must give back every byte. A damaged or crafted archive must be refused with nothing
 * written. A restore never lands in a folder that already holds files, and backups taken before a
 * risky step are pruned to the newest ten. SHA-256 is also checked on fixed inputs, and restored
 * trees are compared through treeOf, so every file's name and content must both match.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "common/sha256.h"
#include "engine/shell/backup.h"
#include "support/temp_folder.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// Every regular file below `folder`, by its relative path.
std::map<std::string, std::string> treeOf(const fs::path& folder) {
    // Keys are paths relative to the folder in generic form, so nested files compare alike on any
    // platform; comparing two such maps checks names and bytes together.
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file()) out[fs::relative(e.path(), folder).generic_string()] = *readWholeFile(e.path());
    return out;
}

// A small company folder: nested files, an empty one, bytes that are not text.
void fillCompany(const TempFolder& dir) {
    fs::create_directories(dir / "state/2026");
    dir.write("Smith.use", "\"Smith\",1\r\n");
    dir.write("state/2026/OR.txt", "\"Year\",2026\n");
    dir.write("empty.txt", "");
    // The explicit length keeps the leading NUL, where the literal alone would stop the string
    // before it; the CR and LF show that no line endings are rewritten.
    dir.write("binary.bin", std::string("\0\xff\n\r\x01", 5));
}

TEST(Sha256, KnownDigests) {
    EXPECT_EQ(sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // 56 bytes: the length no longer fits the last block.
    EXPECT_EQ(sha256Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
}

TEST(Backup, RestoresEveryByteIntoANewFolder) {
    TempFolder company, elsewhere;
    fillCompany(company);
    // The lock file and an earlier backup are added so that the count of 4 below shows both were
    // left out.
    company.write(std::string(FolderLock::kLockFileName), "");
    fs::create_directories(company / "Backups");
    company.write("Backups/old.qvb", "an older backup");
    std::string error;
    std::size_t files = 0;
    ASSERT_TRUE(writeBackup(company, elsewhere / "copy.qvb", &error, &files)) << error;
    // Only fillCompany's four files: Smith.use, state/2026/OR.txt, empty.txt and binary.bin.
    EXPECT_EQ(files, 4u);
    // The target folder does not exist yet, and restoreBackup creates it.
    ASSERT_TRUE(restoreBackup(elsewhere / "copy.qvb", elsewhere / "restored", &error, &files)) << error;
    std::map<std::string, std::string> expected = treeOf(company);
    // The lock and the folder's own backups are never part of a backup.
    expected.erase(std::string(FolderLock::kLockFileName));
    expected.erase("Backups/old.qvb");
    EXPECT_EQ(treeOf(elsewhere / "restored"), expected);
    const auto archive = readArchive(*readWholeFile(elsewhere / "copy.qvb"), &error);
    ASSERT_TRUE(archive);
    // The archive records the version of the program that wrote it.
    EXPECT_EQ(archive->version, programVersion());
}

// A damaged or hostile archive is refused whole: no target folder, nothing
// left beside it.
TEST(Backup, DamagedArchivesAreRefusedWithNothingWritten) {
    TempFolder company;
    fillCompany(company);
    // A valid archive of the four files, built in memory without writing a backup file; the
    // damaged cases below are cut from it.
    const std::string good = archiveText(*collectFolder(company, nullptr));
    // Builds archives that writeBackup would never make, with a version and entries of the test's
    // choosing, so only restoreBackup's own checks keep them off the disk.
    auto crafted = [](std::vector<BackupEntry> files) { return archiveText({"18.0.0", std::move(files)}); };
    const std::size_t body = good.size() - 5;  // inside the last file's bytes
    struct Case {
        const char* what;
        std::string archive;
        const char* says;
    };
    const std::vector<Case> cases = {
        {"a flipped byte", good.substr(0, body) + char(good[body] ^ 1) + good.substr(body + 1), "checksum"},
        {"a cut file", good.substr(0, good.size() - 3), "cut short"},
        {"bytes after the end", good + "x", "after its last file"},
        {"a changed list", [&] {
             std::string a = good;
             // Changes one letter of the first Smith in the text; the restore must notice that the
             // list of files no longer matches.
             a[a.find("Smith")] = 'J';
             return a;
         }(), "list of files does not match"},
        {"a path leaving the folder", crafted({{"../evil.use", "x"}}), "leaves its folder"},
        {"a path leaving from inside", crafted({{"a/../../evil.use", "x"}}), "leaves its folder"},
        {"an absolute path", crafted({{"/tmp/evil.use", "x"}}), "absolute path"},
        {"a path listed twice", crafted({{"a.use", "x"}, {"a.use", "y"}}), "listed twice"},
        {"a file that is a folder too", crafted({{"a", "x"}, {"a/b", "y"}}), "both a file and a folder"},
        {"not a backup", "Smith.use\n", "not a Quorvane backup"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh folder for each case, so that leftovers of one case cannot hide in the next.
        TempFolder place;
        place.write("in.qvb", c.archive);
        std::string error;
        EXPECT_FALSE(restoreBackup(place / "in.qvb", place / "restored", &error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        // After the refusal the folder holds only the archive itself: no restored folder and no
        // partial file.
        EXPECT_EQ(treeOf(place), (std::map<std::string, std::string>{{"in.qvb", c.archive}}));
        // Nothing may appear one level above the temp folder either, outside what treeOf looks at.
        EXPECT_FALSE(fs::exists(place.path().parent_path() / "evil.use"));
    }
}

TEST(Backup, NeverRestoresOverAFolderThatHoldsFiles) {
    TempFolder company, other;
    fillCompany(company);
    other.write("Jones.use", "mine");
    std::string error;
    // The archive is written beside the company folder rather than inside it, so it is no part of
    // the tree compared later.
    ASSERT_TRUE(writeBackup(company, company.path().parent_path() / (company.path().filename().string() + ".qvb"),
                            &error));
    const fs::path archive = company.path().parent_path() / (company.path().filename().string() + ".qvb");
    // The target holds a file, so the restore is refused and the target keeps only that file.
    EXPECT_FALSE(restoreBackup(archive, other, &error));
    EXPECT_NE(error.find("already exists"), std::string::npos) << error;
    EXPECT_EQ(treeOf(other), (std::map<std::string, std::string>{{"Jones.use", "mine"}}));
    // An empty folder made for it is fine.
    TempFolder empty;
    // An existing folder is accepted as target when it is empty.
    EXPECT_TRUE(restoreBackup(archive, empty, &error)) << error;
    EXPECT_EQ(treeOf(empty), treeOf(company));
    // The archive lies outside every temp folder, so it is removed by hand.
    fs::remove(archive);
}

TEST(Backup, BeforeARiskyStepKeepsTheLastTen) {
    TempFolder company;
    fillCompany(company);
    // Each backup is given a time one second after the previous one, passed in rather than read
    // from the clock, so the order of the twelve is fixed.
    const auto start = std::chrono::system_clock::now();
    std::vector<fs::path> made;
    for (int i = 0; i < 12; ++i) {
        std::string error;
        auto path = backupBeforeRisk(company, "close year", &error, start + std::chrono::seconds(i));
        ASSERT_TRUE(path) << error;
        EXPECT_EQ(path->parent_path(), company / "Backups");
        // The step's label ends the file name, with its space turned into a dash.
        EXPECT_NE(path->filename().string().find("-close-year.qvb"), std::string::npos);
        made.push_back(*path);
    }
    // The newest ten are there, each a whole backup of the folder without the others.
    for (int i = 0; i < 12; ++i) EXPECT_EQ(fs::exists(made[i]), i >= 2) << i;
    const auto last = readArchive(*readWholeFile(made.back()), nullptr);
    ASSERT_TRUE(last);
    // Four files means the backups already sitting in Backups were left out of the newest one.
    EXPECT_EQ(last->files.size(), 4u);
}

}  // namespace
}  // namespace qv
