// The employer's heading as the program holds it, its file "Header.sav" and
// the dialog that edits it; the rule that picks the heading is the engine's
// (engine/printing/print_heading.h).
#pragma once

#include <array>
#include <string>

#include "engine/printing/print_heading.h"
#include "forms/paysheet/controls.h"
#include "forms/paysheet/form.h"

namespace qv {

class App;

// Reads "Header.sav" when it can be read; otherwise (missing, or damaged) the
// heading keeps what it held. A damaged file is never half-applied.
void LoadHeading(App& app);
// Writes the four texts to "Header.sav", replacing it atomically. Returns
// false and tells the user when the file cannot be written.
bool SaveHeader(App& app);

// "Print Out Heading": four boxes for company, address, zip code line and ID
// number.
class HeadingForm : public Form {
public:
    explicit HeadingForm(App& app) : Form(app) {}

    static constexpr const char* kCaption = "Print Out Heading";

    std::array<std::string, 4> txtHeader{};

    // Every control of the window.
    static std::span<const Control> controls();

    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    void Form_Load() override;
    void resetControls() override;
};

}  // namespace qv
