// Two new employees made as a user makes them (File, New): Adams paid
// weekly, Baker every other week; what the run's tests pay.
#pragma once

#include <gtest/gtest.h>

#include "forms/employee/new_open_save.h"
#include "forms/paysheet/pay_sheet_form.h"
#include "support/app_fixture.h"

namespace qv::testing {

inline void newWeeklyAdamsAndBiWeeklyBaker(HeadlessApp& s) {
    s.copyShippedFederalTables();
    s.copyShippedTaxYears();
    s.app.paySheetForm();
    for (const bool weekly : {true, false}) {
        s.ui.answerNo().answerInput(weekly ? "Adams" : "Baker");
        ASSERT_TRUE(NewUser(s.app));
        s.app.profile.Weekly = weekly;
        s.app.profile.BiWeekly = !weekly;
        ASSERT_TRUE(saveEmployeeFiles(s.app));
    }
}

}  // namespace qv::testing
