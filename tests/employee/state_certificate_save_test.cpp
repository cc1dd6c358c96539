// The state certificate lives in a file of its own: saving the employee under
// another name takes it along, as every other record is taken along.
#include <gtest/gtest.h>

#include "common/file_io.h"
#include "forms/employee/save_employee_form.h"
#include "forms/paysheet/app.h"
#include "forms/paysheet/pay_sheet_form.h"
#include "support/app_fixture.h"

namespace qv {
namespace {

class StateCertificateSave : public testing::AppTest {
protected:
    StateCertificateSave() : AppTest(Date{2026, 3, 6}) {}
};

TEST_F(StateCertificateSave, SavedUnderAnotherNameTheCertificateGoesAlong) {
    const std::string certificate = "\"OR\",\"\",#TRUE#\r\n\"status\",\"M\"\r\n";
    ASSERT_TRUE(replaceFile(dir / "Ada.sw4", certificate));
    app.paySheetForm();
    app.UserFile = "Ada";
    SaveEmployeeForm& save = app.saveEmployeeForm();
    save.txtSaveUser = "Bea";
    ASSERT_TRUE(save.cmdSaveUser_Click());
    EXPECT_EQ(readWholeFile(dir / "Bea.sw4"), certificate);
    EXPECT_EQ(readWholeFile(dir / "Ada.sw4"), certificate);
    // Saved under its own name, nothing else is written.
    save.txtSaveUser = "Cy";
    app.UserFile = "Cy";
    ASSERT_TRUE(save.cmdSaveUser_Click());
    EXPECT_FALSE(fileExists(dir / "Cy.sw4"));
}

}  // namespace
}  // namespace qv
