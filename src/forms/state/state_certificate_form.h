// The employee's state certificate window: one window for every state's
// form, its rows made from the form's fields in the state file (a list for
// a field with values, a number box for counts and dollars, a check box for
// a flag), each row saying what applies when the employee left it blank.
// New York offers the locality withholding beside it (New York City,
// Yonkers). "OK" saves the ".sw4" file as the state-w4 command does;
// "Cancel" keeps the file.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/statetax/certificate_file.h"
#include "forms/paysheet/controls.h"
#include "forms/paysheet/form.h"

namespace qv {

class StateCertificateForm : public Form {
public:
    explicit StateCertificateForm(App& app) : Form(app) {}

    // Room for every field a certificate may hold.
    static constexpr std::size_t kRows = std::size(statetax::kCertificateFieldNames);
    static constexpr std::string_view kNoLocality = "(none)";
    static constexpr std::string_view kDefaultItem = "(default)";

    static std::span<const Control> controls();

    std::string Caption = "State Certificate";
    std::string lbEmployee;
    std::string lbDefault;  // what applies without a certificate
    std::string lbLocality = "Locality withholding beside the state";
    std::string cboLocality;
    bool localityVisible = false;
    std::vector<std::string> localityItems;

    // Row i: its caption, its box (one of the three shown), and the default
    // that applies while it is blank.
    std::array<std::string, kRows> lbField{}, cboField{}, txtField{}, lbFieldDefault{};
    std::array<int, kRows> ckField{};
    std::array<bool, kRows> rowVisible{}, cboFieldVisible{}, txtFieldVisible{}, ckFieldVisible{};
    // The items of each row's list, the default first.
    std::array<std::vector<std::string>, kRows> cboFieldItems{};

    // Opens the window on the saved certificate. With `state` given and not
    // the saved one, on a blank form of that state (worked by its own rules).
    // False, after its message, when there is nothing to show.
    bool open(const std::string& state = {});
    // The locality chosen: its form's own fields join the rows.
    void cboLocality_Click();
    // "OK": saves; false, with the form's message and nothing written, when
    // the form does not allow a value (the window stays open).
    bool cmdOk_Click();
    void cmdCancel_Click();

    // The certificate as the boxes hold it (what OK checks and saves).
    statetax::EmployeeStateCertificate certificateAsTyped() const;

protected:
    void resetControls() override;

private:
    struct Row {
        std::string field;
        std::string type;                // count, dollars, flag; empty for a list
        std::vector<std::string> codes;  // a list's codes, in item order after the default
    };
    void showRows(const statetax::StateCertificate& values);

    statetax::EmployeeStateCertificate opened_;
    std::optional<statetax::EmployeeStateCertificate> saved_;
    std::array<Row, kRows> rows_{};
};

}  // namespace qv
