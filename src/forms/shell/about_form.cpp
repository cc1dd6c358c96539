/*
 * Fills the About box each time it loads. The version text is built from kMajor, kMinor and
 * kRevision, and the tax-year list from the years found in the working folder. The control table
 * binds both labels and the OK button.
 */
#include "forms/shell/about_form.h"

#include "engine/federal/tax_year_file.h"
#include "forms/paysheet/app.h"

namespace qv {

AboutForm& App::aboutForm() { return formIn(aboutForm_); }

std::span<const Control> AboutForm::controls() {
    static constexpr Control kTable[] = {
        control<&AboutForm::lblVersion>("lblVersion"),
        control<&AboutForm::lblTaxYears>("lblTaxYears"),
        command<&AboutForm::cmdOK_Click>("cmdOK").caption(kOKCaption),
    };
    return kTable;
}

void AboutForm::Form_Load() {
    lblVersion = "Version " + std::to_string(kMajor) + "." + std::to_string(kMinor) + "." + std::to_string(kRevision);
    // The list is cleared first, so reloading the box does not append the years twice.
    lblTaxYears.clear();
    // Years are joined in the order taxYearsInFolder returns them, so 2018 then 2026 give "Tax
    // years 2018, 2026". No years leaves the label empty.
    for (int year : taxYearsInFolder(app().folder()))
        lblTaxYears += (lblTaxYears.empty() ? "Tax years " : ", ") + std::to_string(year);
}

}  // namespace qv
