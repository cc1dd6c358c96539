// "Form W-4": the employee's withholding certificate as the federal tax of a
// year with annual tables reads it. Which form the employee handed in; for
// the form from 2020 on its filing status, the Step 2 box, Step 3 and
// Step 4(a) and 4(b); and Step 4(c), which is the profile's "Additional
// Federal Withholdings" (one value, shown in both windows). Opened from the
// profile screen and the pay sheet's Options menu; its boxes are a working
// copy that Save copies into the records and writes.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/federal/form_w4_entry.h"
#include "forms/paysheet/controls.h"
#include "forms/paysheet/form.h"

namespace qv {

class ProfileForm;

class W4Form : public Form {
public:
    explicit W4Form(App& app) : Form(app) {}

    static constexpr std::string_view kCaption = kW4Caption;
    static constexpr std::string_view kFormFrame = "Which form";
    static constexpr std::string_view kStatusLabel = "Step 1(c) Filing status";
    static constexpr std::string_view kStep3Label = kW4Step3Label;
    static constexpr std::string_view kStep4aLabel = kW4Step4aLabel;
    static constexpr std::string_view kStep4bLabel = kW4Step4bLabel;
    static constexpr std::string_view kStep4cLabel = kW4Step4cLabel;

    static std::span<const Control> controls();

    std::string lbEmployee;       // whose form it is
    bool optForm2019 = true;      // "2019 or earlier"
    bool optForm2020 = false;     // "2020 or later"
    std::string cboFilingStatus;  // one of kW4StatusNames
    int ckStep2 = 0;              // "Step 2(c): two jobs in total, box checked"
    std::string txtStep3;
    std::string txtStep4a;
    std::string txtStep4b;
    std::string txtStep4c;           // the profile's "Additional Federal Withholdings"
    std::string lbOlderForm;         // what the older form takes from the profile
    bool lbOlderFormVisible = true;  // shown while the older form is chosen
    // The boxes of the form from 2020 on take input only when it is chosen.
    bool newFormEnabled = false;

    // Shows the records in the boxes (the profile screen's boxes when it is
    // open) and shows the window.
    void open();
    // Either form option pressed: the boxes that form uses are enabled.
    void optForm_Click();
    // "Save": checks every amount (a text that is not a number, or one below
    // 0, shows its message and changes nothing), copies the boxes into the
    // records, writes the profile files, the ".fw4" file and the state file
    // (which carries Step 4(c)) and closes.
    // False when refused or a file could not be written (the window stays).
    bool cmdSave_Click();
    // "Cancel": closes without copying anything.
    void cmdCancel_Click();

protected:
    void Form_Load() override;
    void resetControls() override;

private:
    void showRecords();
    // The profile screen when it is open: its boxes are the profile's working copy.
    const ProfileForm* profileScreen();
};

}  // namespace qv
