// A new employee's files as File New writes them, byte for byte, in a folder
// made ready as a first start makes it: for a 2018 day (the presets and the
// New York tables) and a 2026 day (the employer's state on its own rules, no
// city tax). Whatever builds a new employee must keep writing these bytes.
// QUORVANE_UPDATE_GOLDEN=1 writes them afresh after a deliberate change.
#include <gtest/gtest.h>

#include <string>

#include "engine/filings/employer.h"
#include "engine/shell/shipped_files.h"
#include "forms/employee/new_open_save.h"
#include "forms/paysheet/pay_sheet_form.h"
#include "printing/golden.h"
#include "support/app_fixture.h"

namespace qv {
namespace {

TEST(NewEmployeeFiles, ByteForByteOnA2018AndA2026Day) {
    struct Case {
        const char* tag;
        Date today;
    };
    for (const Case c : {Case{"2018", Date{2018, 6, 15}}, Case{"2026", Date{2026, 3, 6}}}) {
        SCOPED_TRACE(c.tag);
        testing::HeadlessApp s(c.today, "qv_new_files_");
        std::string problem;
        ASSERT_TRUE(prepareWorkingFolder(s.dir.path(), QUORVANE_DATA, &problem)) << problem;
        EmployerRecord employer;
        employer.name = "Rose City Bakery";
        employer.ein = "123456789";
        employer.state = "OR";
        employer.schedule = "Monthly";
        ASSERT_TRUE(saveEmployer(s.dir.path(), employer, nullptr));
        s.app.paySheetForm();
        s.ui.answerInput("Ada");
        ASSERT_TRUE(NewUser(s.app));

        std::string names;
        for (const auto& [name, bytes] : testing::folderFiles(s.dir)) {
            if (name.rfind("Ada.", 0) != 0) continue;
            names += name + "\n";
            testing::expectGolden(std::string("new-employee-") + c.tag + "-" + name, bytes);
        }
        testing::expectGolden(std::string("new-employee-") + c.tag + "-files", names);
    }
}

}  // namespace
}  // namespace qv
