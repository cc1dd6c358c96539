/*
 * Prepares the working folder from the shipped data and finds both folders from environment
 * variables, all inside a temporary root. prepareWorkingFolder creates a missing folder private to
 * its owner and keeps an existing folder's mode. It copies the shipped tables file only where no
 * entry of that name exists, and it reports a missing shipped file or an unusable target. EnvVar
 * sets each variable for one scope, so the lookups can be tested against set, empty and unset
 * values.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "common/file_io.h"
#include "engine/shell/shipped_files.h"
#include "support/app_fixture.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// Sets or clears an environment variable for one test and puts it back after.
class EnvVar {
public:
    // The old value is saved before the change; a null value unsets the variable instead of
    // setting it empty.
    EnvVar(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    // Restores the saved value, or unsets the variable if it had none, so nested scopes leave the
    // environment as they found it.
    ~EnvVar() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass string
    // literals.
    const char* name_;
    // Empty when the variable was unset, which lets the destructor tell that case apart from an
    // empty value.
    std::optional<std::string> old_;
};

class ShippedFiles : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(shipped());
        // Written in binary so the CRLF ending survives and compares byte for byte.
        write(shipped() / "Federal18.dtt", "shipped tables\r\n");
    }
    fs::path shipped() const { return root_ / "share"; }
    static void write(const fs::path& p, const std::string& content) {
        std::ofstream out(p, std::ios::binary);
        out << content;
    }
    static unsigned mode(const fs::path& p) {
        // Zeroed first, so a failed stat gives mode 0.
        struct stat st {};
        ::stat(p.c_str(), &st);
        // Keeps the permission bits plus the setuid, setgid and sticky bits, and drops the file
        // type.
        return st.st_mode & 07777;
    }
    testing::TempFolder root_{"qv_shipped_"};
};

TEST_F(ShippedFiles, PrepareWorkingFolder) {
    struct Case {
        const char* what;
        std::function<fs::path(const fs::path& root)> setUp;  // returns the working folder
        bool ok;
        std::optional<std::string> tablesAfter;  // the tables file after, when checked
    };
    const Case cases[] = {
        {"a missing folder is created with the tables", [](const fs::path& r) { return r / "home" / "Quorvane"; }, true,
         "shipped tables\r\n"},
        {"an empty folder gets the tables",
         [](const fs::path& r) {
             fs::create_directories(r / "w");
             return r / "w";
         },
         true, "shipped tables\r\n"},
        {"the user's own tables stay",
         [](const fs::path& r) {
             fs::create_directories(r / "w");
             write(r / "w" / "Federal18.dtt", "mine\r\n");
             return r / "w";
         },
         true, "mine\r\n"},
        {"an unreadable copy of the user's stays",
         [](const fs::path& r) {
             fs::create_directories(r / "w");
             write(r / "w" / "Federal18.dtt", "mine\r\n");
             // With no permissions at all, the call must see that the file exists and keep it
             // rather than replace what it cannot read.
             fs::permissions(r / "w" / "Federal18.dtt", fs::perms::none);
             return r / "w";
         },
         true, "mine\r\n"},
        {"a broken link of that name is left alone",
         [](const fs::path& r) {
             fs::create_directories(r / "w");
             // A link to a path that does not exist; the name is taken, so nothing is copied.
             fs::create_symlink(r / "nowhere", r / "w" / "Federal18.dtt");
             return r / "w";
         },
         true, std::nullopt},
        {"a file where the folder should be",
         [](const fs::path& r) {
             // A regular file at the folder's path makes the call fail with an error.
             write(r / "w", "x");
             return r / "w";
         },
         false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::path caseRoot = root_ / "case";
        // Each case starts from an empty root, so folders left by earlier cases cannot satisfy it.
        fs::remove_all(caseRoot);
        fs::create_directories(caseRoot);
        fs::path folder = c.setUp(caseRoot);
        std::string error;
        EXPECT_EQ(prepareWorkingFolder(folder, shipped(), &error), c.ok) << error;
        // An error message is set exactly when the call fails.
        EXPECT_EQ(error.empty(), c.ok) << error;
        std::error_code ec;
        // Gives back read and write so the unreadable case can be read and later removed; ec
        // absorbs the error where no such file exists, as in the last case.
        fs::permissions(folder / "Federal18.dtt", fs::perms::owner_read | fs::perms::owner_write, ec);
        if (c.tablesAfter) {
            EXPECT_EQ(readWholeFile(folder / "Federal18.dtt"), c.tablesAfter);
        }
        // A broken link stays broken: nothing was written through it.
        if (fs::is_symlink(folder / "Federal18.dtt")) {
            // exists follows the link, so false means its target was never created.
            EXPECT_FALSE(fs::exists(folder / "Federal18.dtt"));
        }
    }
}

TEST_F(ShippedFiles, NewFolderIsPrivateAndAnExistingOneKeepsItsMode) {
    const fs::path fresh = root_ / "fresh";
    ASSERT_TRUE(prepareWorkingFolder(fresh, shipped()));
    // A folder that the call creates is owner-only.
    EXPECT_EQ(mode(fresh), 0700u);

    const fs::path existing = root_ / "existing";
    fs::create_directories(existing);
    ::chmod(existing.c_str(), 0750);
    ASSERT_TRUE(prepareWorkingFolder(existing, shipped()));
    EXPECT_EQ(mode(existing), 0750u);
}

TEST_F(ShippedFiles, MissingShippedTablesOrFolderAreReported) {
    std::string error;
    EXPECT_FALSE(prepareWorkingFolder(root_ / "w", root_ / "no-share", &error));
    // The error names the full path of the missing shipped file, and nothing is copied into the
    // new folder.
    EXPECT_NE(error.find((root_ / "no-share" / "Federal18.dtt").string()), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(root_ / "w" / "Federal18.dtt"));

    error.clear();
    // An empty working folder path is refused with a message.
    EXPECT_FALSE(prepareWorkingFolder({}, shipped(), &error));
    EXPECT_FALSE(error.empty());
}

TEST_F(ShippedFiles, ShippedFolderLookup) {
    {
        EnvVar data("QUORVANE_DATA", "/opt/elsewhere/data");
        // A set data variable is used exactly as given.
        EXPECT_EQ(shippedFolder(), fs::path("/opt/elsewhere/data"));
    }
    for (const char* unset : {static_cast<const char*>(nullptr), ""}) {
        // The test program is no installed program: the source tree's data.
        EnvVar data("QUORVANE_DATA", unset);
        // Unset and empty both fall back to the data folder built into the test; equivalent
        // compares the folders themselves, not how their paths are spelled.
        EXPECT_TRUE(fs::equivalent(shippedFolder(), QUORVANE_DATA));
    }
}

TEST_F(ShippedFiles, DefaultWorkingFolder) {
    {
        EnvVar named("QUORVANE_FOLDER", "/srv/pay");
        EnvVar home("HOME", "/home/ann");
        // The folder variable wins over HOME.
        EXPECT_EQ(defaultWorkingFolder(), fs::path("/srv/pay"));
    }
    {
        EnvVar named("QUORVANE_FOLDER", nullptr);
        EnvVar home("HOME", "/home/ann");
        // With the folder variable unset, the result falls back to a folder under HOME.
        EXPECT_EQ(defaultWorkingFolder(), fs::path("/home/ann/Quorvane"));
    }
    {
        EnvVar named("QUORVANE_FOLDER", "");
        EnvVar home("HOME", nullptr);
        // An empty folder variable counts as unset, and with no HOME either the result is an empty
        // path.
        EXPECT_EQ(defaultWorkingFolder(), fs::path());
    }
}

}  // namespace
}  // namespace qv
