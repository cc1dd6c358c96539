// "Tax Deposits" (Reports menu): the year's deposit calendar, each tax with
// its due date, what was paid and what is left; a deposit made is recorded
// here; and the chart of accounts the journal posts to is edited here, one
// "key = account" line each.
#pragma once

#include <span>
#include <string>

#include "forms/paysheet/controls.h"
#include "forms/paysheet/form.h"

namespace qv {

class DepositsForm : public Form {
public:
    explicit DepositsForm(App& app) : Form(app) {}

    static constexpr const char* kCaption = "Tax Deposits";

    // Opens on this year's calendar.
    void open();

    std::string txtYear;
    std::string lbCalendar;  // the calendar as text
    std::string txtDepositDate, txtDepositAmount;
    bool opt941 = true, opt940 = false, optState = false, optSui = false;
    std::string txtAccounts;  // "key = account" lines

    static std::span<const Control> controls();

    void cmdShow_Click();
    void cmdRecord_Click();
    void cmdSaveAccounts_Click();
    void cmdClose_Click();

protected:
    void resetControls() override;
};

}  // namespace qv
