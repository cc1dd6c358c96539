// The pay date picker: fills the pay sheet's pay date box `txtWeek`. Opened
// modally by a click in that box. See date_picker.h for what a view binds.
#pragma once

#include "forms/shell/date_picker.h"

namespace qv {

class PayDatePickerForm : public DatePicker {
public:
    explicit PayDatePickerForm(App& app) : DatePicker(app) {}

    static constexpr std::string_view kOKCaption = "Ok";
    std::string_view cmdOKCaption() const override { return kOKCaption; }
    static std::span<const Control> controls() { return pickerControls<PayDatePickerForm>(); }

    // A click in the pay date box.
    void open() { openOnTarget(); }

protected:
    std::string* targetBox() override;
    // The sheet shows the edition of the chosen date's tax year.
    void dateWritten() override;
    // The open employee's schedule.
    PaySchedule schedule() const override;
};

}  // namespace qv
