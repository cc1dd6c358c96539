// "Opening Balances": what the employee was paid and what was withheld in the
// ledger's year before the first pay period kept here. Opened from the
// ledger window; read only for a closed year.
#pragma once

#include <array>
#include <string>

#include "engine/ledger/opening_balances.h"
#include "forms/paysheet/controls.h"
#include "forms/paysheet/form.h"

namespace qv {

class OpeningBalancesForm : public Form {
public:
    explicit OpeningBalancesForm(App& app);

    static constexpr const char* kCaption = "Opening Balances";

    // Every control of the window.
    static std::span<const Control> controls();

    // The year the amounts belong to, and what the window is for.
    std::string lbYear;
    // One box per amount, in the order of kOpeningFields, and its caption.
    std::array<std::string, 18> txtOpening{};
    std::array<std::string, 18> lbOpening{};
    // Off for a closed year.
    bool changesAllowed = true;

    // The year the window shows.
    int year() const { return year_; }

    // Every box must hold an amount (a blank box is 0); otherwise the
    // system's number message and nothing saved. Saves, refreshes the
    // ledger's totals and closes. False when nothing was saved.
    bool cmdSave_Click();
    void cmdCancel_Click();

protected:
    void Form_Load() override;
    void resetControls() override;

private:
    int year_ = 0;
};

// Writes the year's opening balances of the current employee; tells the user
// and returns false when the file cannot be written.
bool saveOpeningBalances(App& app, int year, const OpeningBalances& balances);

}  // namespace qv
