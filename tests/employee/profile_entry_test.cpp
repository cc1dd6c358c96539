/*
 * Exercises the profile screen's conversion without a window. openedBoxes fills the boxes from a
 * profile, and profileFromBoxes reads them back against the current profile. It gives either a new
 * profile or a refusal message, never both. Blank boxes take the screen's defaults. The same steps
 * driven by hand must write the files the screen's OK writes.
 */
#include <gtest/gtest.h>

#include <map>

#include "common/file_io.h"
#include "common/messages.h"
#include "engine/employee/profile_entry.h"
#include "forms/employee/new_open_save.h"
#include "forms/employee/profile_form.h"
#include "forms/paysheet/pay_sheet_form.h"
#include "support/app_fixture.h"

namespace qv {
namespace {

// Each box that must convert, with a text it refuses, in the order the
// boxes are read: the first refused box names the message.
TEST(ProfileEntry, ARefusedBoxNamesItselfAndChangesNothing) {
    // box points at a ProfileBoxes member, so one table can put a bad text into any box.
    struct Case {
        const char* what;
        std::string ProfileBoxes::*box;
        const char* text;
        std::string_view message;
    };
    // 1e40 parses as a number but exceeds a single-precision float, so it is refused with the same
    // message as text.
    const Case cases[] = {
        {"rate 1 not a number", &ProfileBoxes::txtHourRate, "12x", kHourRate1NotNumber},
        {"rate 1 beyond a single", &ProfileBoxes::txtHourRate, "1e40", kHourRate1NotNumber},
        {"rate 2 not a number", &ProfileBoxes::txtHourRate2, "7..5", kHourRate2NotNumber},
        {"tips rate not a number", &ProfileBoxes::txtTipsRate, "2-", kTipsRateNotNumber},
        {"federal exemptions 10", &ProfileBoxes::cboDepend, "10", kFederalExemptionsRange},
        {"federal exemptions not whole", &ProfileBoxes::cboDepend, "2.5", kFederalExemptionsRange},
        {"state exemptions below 0", &ProfileBoxes::cboDepend2, "-1", kStateExemptionsRange},
    };
    EmployeeProfile current;
    current.EmpName = "Jane Roe";
    current.HourRate = 11;
    // Each case starts from freshly opened boxes and also changes the name. A refused box must
    // still yield no profile at all, so the name change is lost too.
    for (const Case& c : cases) {
        ProfileBoxes b = openedBoxes(profileAsOpened(current));
        b.txtName = "Changed";
        b.*c.box = c.text;
        const ProfileEntry e = profileFromBoxes(current, b);
        EXPECT_FALSE(e.profile) << c.what;
        EXPECT_EQ(e.refusal, c.message) << c.what;
    }
    // Two refused boxes: the one read first is named.
    ProfileBoxes b = openedBoxes(current);
    // Both boxes are bad, yet the tips rate's message is expected. The tips box is therefore read
    // before the federal exemptions box.
    b.cboDepend = "12";
    b.txtTipsRate = "x";
    EXPECT_EQ(profileFromBoxes(current, b).refusal, kTipsRateNotNumber);
}

// A blank profile opens showing the screen's defaults. On reading back, a rate of "0" becomes 7.5,
// blank exemptions become "0", a blank status becomes "Single" and an empty second rate becomes 0.
TEST(ProfileEntry, BlanksTakeTheScreensDefaults) {
    ProfileBoxes b = openedBoxes(profileAsOpened(EmployeeProfile{}));
    EXPECT_EQ(b.txtHourRate, "7.5");
    EXPECT_EQ(b.txtTax[4], "Health Ins");
    EXPECT_EQ(b.txtName, "Employee's Name");
    EXPECT_TRUE(b.optWeek);
    EXPECT_EQ(b.ckKpPer, 1);
    b.txtHourRate = "0";
    b.cboDepend = " ";
    b.cboStatus = "";
    b.txtHourRate2 = "";
    b.txtMuni = "12abc";  // an amount box reads the number it starts with
    const ProfileEntry e = profileFromBoxes(EmployeeProfile{}, b);
    ASSERT_TRUE(e.profile);
    EXPECT_EQ(e.hourRateShown, "7.5");
    EXPECT_EQ(e.profile->HourRate, 7.5f);
    EXPECT_EQ(e.profile->HourRate2, 0.0f);
    EXPECT_EQ(e.profile->FedExemptions, "0");
    EXPECT_EQ(e.profile->FedStatus, "Single");
    EXPECT_EQ(e.profile->CrUnion, 12.0f);
}

// The command line's road (the opened boxes, the values typed, the checks,
// the save-all) writes exactly the files and bytes of the screen's Save.
TEST(ProfileEntry, TheCommandsRoadWritesTheScreensBytes) {
    // Maps each file name in a folder to its bytes, empty when unreadable. Two folders then
    // compare by names and contents in one equality.
    auto files = [](const std::filesystem::path& dir) {
        std::map<std::string, std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(dir))
            out[e.path().filename().string()] = readWholeFile(e.path()).value_or("");
        return out;
    };
    // Both apps start from the same date and the same profile. One goes through the screen and the
    // other through the entry functions, and their folders must end up identical.
    testing::HeadlessApp screen(Date{2018, 6, 15}), command(Date{2018, 6, 15});
    for (testing::HeadlessApp* h : {&screen, &command}) {
        h->app.profile.EmpName = "Old Name";
        h->app.profile.BiWeekly = true;
        h->app.profile.HourRate = 9;
        h->copyShippedFederalTables();
        h->app.paySheetForm();
        h->ui.clearShown();
    }

    ProfileForm& f = screen.app.profileForm();
    f.open();
    f.txtName = "Jane Roe";
    f.txtHourRate = "12.25";
    f.cboDepend = "3";
    f.cmdOk_Click();
    ASSERT_TRUE(screen.ui.messages().empty()) << screen.ui.messages().front();

    // The command road starts from the profile as the screen would open it, so defaults filled on
    // opening reach the saved bytes on both roads.
    const EmployeeProfile opened = profileAsOpened(command.app.profile);
    ProfileBoxes b = openedBoxes(opened);
    b.txtName = "Jane Roe";
    b.txtHourRate = "12.25";
    b.cboDepend = "3";
    const ProfileEntry e = profileFromBoxes(opened, b);
    ASSERT_TRUE(e.profile);
    command.app.profile = *e.profile;
    ASSERT_TRUE(saveEmployeeFiles(command.app));

    const auto written = files(command.dir);
    EXPECT_EQ(written, files(screen.dir));
    // The named files must be present, so the equality cannot pass on two folders left empty.
    EXPECT_TRUE(written.count(".use") && written.count(".ovb") && written.count(".sta"));
}

}  // namespace
}  // namespace qv
