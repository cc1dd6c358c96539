// A batch cut short at each point, and records that must not be trusted:
// the recovery leaves every file wholly before or after, renames nothing it
// cannot vouch for, and says exactly what it did.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/file_batch.h"
#include "common/file_io.h"
#include "common/messages.h"
#include "support/app_fixture.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

struct Stop {};

class FileBatch : public ::testing::Test {
public:
    void SetUp() override {
        write(dir() / "A.yrw", "old A\r\n");
        write(dir() / "B.yrw", "old B\r\n");
        write(dir() / "C.yrw", "old C\r\n");
    }
    fs::path dir() const { return folder_.path(); }
    static void write(const fs::path& p, const std::string& content) {
        std::ofstream out(p, std::ios::binary);
        out << content;
    }
    std::string read(const std::string& name) const { return readWholeFile(dir() / name).value_or("<none>"); }
    std::vector<FileReplacement> batch() const {
        return {{dir() / "A.yrw", "new A\r\n"}, {dir() / "B.yrw", "new B\r\n"}, {dir() / "C.yrw", "new C\r\n"}};
    }
    // The batch stopped as a kill would stop it: after its record is written.
    void stopAfterRecord() {
        std::string error;
        EXPECT_THROW(commitFileBatch(dir(), batch(), &error,
                                     [](BatchStep s) {
                                         if (s == BatchStep::Recorded) throw Stop{};
                                     }),
                     Stop);
        ASSERT_TRUE(fileExists(dir() / kBatchRecordName));
    }
    fs::path temporary(const std::string& name) const { return dir() / ("." + name + ".qvrun"); }
    std::vector<std::string> contents() const { return {read("A.yrw"), read("B.yrw"), read("C.yrw")}; }
    bool leftovers() const {
        for (const auto& e : fs::directory_iterator(dir())) {
            const std::string n = e.path().filename().string();
            if (n.ends_with(".qvrun") || n == kBatchRecordName) return true;
        }
        return false;
    }

    testing::TempFolder folder_{"qv_batch_"};
};

const std::vector<std::string> kBefore{"old A\r\n", "old B\r\n", "old C\r\n"};
const std::vector<std::string> kAfter{"new A\r\n", "new B\r\n", "new C\r\n"};

// Killed between two renames, with a temporary file gone or changed: what
// can be vouched for is finished, nothing is mixed silently.
TEST_F(FileBatch, AnInterruptedBatchEndsWhollyBeforeOrAfter) {
    struct Case {
        const char* what;
        std::function<void(const FileBatch&)> damage;
        UnfinishedBatch outcome;
        std::vector<std::string> finished, undone;
        std::vector<std::string> files;
        const char* problem;  // a part of the one problem reported, or empty
    } cases[] = {
        {"killed after the record",
         [](const FileBatch&) {},
         UnfinishedBatch::Finished,
         {"A.yrw", "B.yrw", "C.yrw"},
         {},
         kAfter,
         ""},
        {"killed between renames",
         [](const FileBatch& t) { fs::rename(t.temporary("A.yrw"), t.dir() / "A.yrw"); },
         UnfinishedBatch::Finished,
         {"B.yrw", "C.yrw", "A.yrw"},
         {},
         kAfter,
         ""},
        {"a temporary file lost before any rename",
         [](const FileBatch& t) { fs::remove(t.temporary("B.yrw")); },
         UnfinishedBatch::Discarded,
         {},
         {"A.yrw", "B.yrw", "C.yrw"},
         kBefore,
         "B.yrw was missing or damaged"},
        {"a temporary file cut short",
         [](const FileBatch& t) { write(t.temporary("C.yrw"), "new"); },
         UnfinishedBatch::Discarded,
         {},
         {"A.yrw", "B.yrw", "C.yrw"},
         kBefore,
         "C.yrw was missing or damaged"},
        {"a temporary file lost after a rename",
         [](const FileBatch& t) {
             fs::rename(t.temporary("A.yrw"), t.dir() / "A.yrw");
             fs::remove(t.temporary("C.yrw"));
         },
         UnfinishedBatch::Finished,
         {"B.yrw", "A.yrw"},
         {},
         {"new A\r\n", "new B\r\n", "old C\r\n"},
         "C.yrw was missing or damaged: it still holds what it held before the run"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        stopAfterRecord();
        c.damage(*this);
        const BatchRecovery r = recoverUnfinishedBatch(dir());
        EXPECT_EQ(r.outcome, c.outcome);
        EXPECT_EQ(r.finished, c.finished);
        EXPECT_EQ(r.undone, c.undone);
        EXPECT_EQ(contents(), c.files);
        if (*c.problem) {
            ASSERT_EQ(r.problems.size(), 1u);
            EXPECT_NE(r.problems[0].find(c.problem), std::string::npos) << r.problems[0];
            EXPECT_NE(batchRecoveryMessage(r).find(c.problem), std::string::npos);
        } else {
            EXPECT_TRUE(r.problems.empty());
            EXPECT_EQ(batchRecoveryMessage(r), kRunInterruptedFinished);
        }
        if (!r.problems.empty() && !r.finished.empty()) {
            EXPECT_NE(batchRecoveryMessage(r).find("Finished: B.yrw, A.yrw."), std::string::npos)
                << batchRecoveryMessage(r);
        }
        EXPECT_FALSE(leftovers());
        EXPECT_EQ(recoverUnfinishedBatch(dir()).outcome, UnfinishedBatch::None);
    }
}

// A record the program did not write is followed nowhere: nothing renamed,
// outside the folder or in it, and the record kept aside for a look.
TEST_F(FileBatch, ACraftedRecordIsRefusedWithNothingRenamed) {
    testing::TempFolder outside("qv_batch_outside_");
    write(outside.path() / "victim", "keep me\n");
    write(outside.path() / ".victim.qvrun", "overwritten\n");
    write(temporary("A.yrw"), "new A\r\n");
    const std::string records[] = {
        (outside.path() / "victim").string() + "\nend\n",
        "quorvane-run 2\n0000000000000000 12 ../" + outside.path().filename().string() + "/victim\nend\n",
        "quorvane-run 2\n0000000000000000 12 .quorvane.lock\nend\n",
        "quorvane-run 2\nnot a line\nend\n",
    };
    for (const std::string& record : records) {
        SCOPED_TRACE(record);
        write(temporary("A.yrw"), "new A\r\n");
        write(dir() / kBatchRecordName, record);
        const BatchRecovery r = recoverUnfinishedBatch(dir());
        EXPECT_TRUE(r.finished.empty());
        ASSERT_EQ(r.problems.size(), 1u);
        EXPECT_NE(r.problems[0].find("Nothing was renamed"), std::string::npos) << r.problems[0];
        EXPECT_EQ(read(kRefusedBatchRecordName), record);
        EXPECT_EQ(contents(), kBefore);
        EXPECT_EQ(readWholeFile(outside.path() / "victim"), "keep me\n");
        EXPECT_FALSE(leftovers());
    }
}

// A record an older version wrote (whole paths, no checksums) is still
// finished, as long as it names files of this folder.
TEST_F(FileBatch, ARecordOfTheOlderFormIsFinished) {
    write(temporary("A.yrw"), "new A\r\n");
    write(temporary("B.yrw"), "new B\r\n");
    write(dir() / kBatchRecordName, (dir() / "A.yrw").string() + "\n" + (dir() / "B.yrw").string() + "\nend\n");
    const BatchRecovery r = recoverUnfinishedBatch(dir());
    EXPECT_EQ(r.outcome, UnfinishedBatch::Finished);
    EXPECT_EQ(r.finished, (std::vector<std::string>{"A.yrw", "B.yrw"}));
    EXPECT_EQ(contents(), (std::vector<std::string>{"new A\r\n", "new B\r\n", "old C\r\n"}));
    EXPECT_FALSE(leftovers());
}

// A link to a file outside the folder cannot be named by the record: the
// batch is refused before anything is written.
TEST_F(FileBatch, AFileOutsideTheFolderIsNotPartOfABatch) {
    testing::TempFolder outside("qv_batch_outside_");
    write(outside.path() / "elsewhere.yrw", "there\n");
    fs::create_symlink(outside.path() / "elsewhere.yrw", dir() / "D.yrw");
    std::vector<FileReplacement> files = batch();
    files.push_back({dir() / "D.yrw", "new D\r\n"});
    std::string error;
    EXPECT_FALSE(commitFileBatch(dir(), files, &error));
    EXPECT_NE(error.find("not a file of the working folder"), std::string::npos) << error;
    EXPECT_EQ(contents(), kBefore);
    EXPECT_EQ(readWholeFile(outside.path() / "elsewhere.yrw"), "there\n");
    EXPECT_FALSE(leftovers());
}

}  // namespace
}  // namespace qv
