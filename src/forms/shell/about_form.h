// The About box: the maker's brand word, the product title, the version and
// the tax years the working folder holds figures for.
// A view binds kBrand, kProductTitle, lblVersion, lblTaxYears and kOKCaption, and calls
// cmdOK_Click() for the button (closing by the frame does the same). Modal.
#pragma once

#include <string>
#include <string_view>

#include "forms/paysheet/controls.h"
#include "forms/paysheet/form.h"

namespace qv {

class AboutForm : public Form {
public:
    explicit AboutForm(App& app) : Form(app) {}

    static constexpr std::string_view kBrand = "VORNAXEL";
    // The product, not one tax year of it: the years are told below.
    static constexpr std::string_view kProductTitle = "Quorvane";
    static constexpr std::string_view kOKCaption = "OK";
    // This edition's version numbers.
    static constexpr int kMajor = 18, kMinor = 0, kRevision = 0;

    // "Version 18.0.0" once the box has opened.
    std::string lblVersion;
    // "Tax years 2018, 2026": the years whose figures the working folder holds.
    std::string lblTaxYears;

    // Every control of the window.
    static std::span<const Control> controls();

    // The menu "&About": shows the box.
    void open() { show(); }
    void cmdOK_Click() { unload(); }

protected:
    void Form_Load() override;
    void resetControls() override { resetToDesign(*this, app()); }
};

}  // namespace qv
