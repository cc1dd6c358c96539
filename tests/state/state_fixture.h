// A fresh App in a temporary working folder, answered by a scripted Ui.
#pragma once

#include "engine/state/state_settings.h"
#include "forms/paysheet/pay_sheet_form.h"
#include "forms/state/state_form.h"
#include "support/app_fixture.h"

namespace qv::test {

class StateFixture : public testing::AppTest {
protected:
    // The pay sheet is the main window and is always up before this dialog is
    // touched: start it with the federal tables beside it, then close the
    // state dialog its start-up prepared, so each test opens it itself.
    StateFixture() : AppTest(Date{2018, 6, 1}, "qv_state_") {
        copyShippedFederalTables();
        app.paySheetForm();
        app.stateForm().unload();
        ui.clearShown();
    }
};

}  // namespace qv::test
