// The "W-2 and W-3" window: the year's W-2 of every employee with its boxes
// and the W-3 totals, printed (the employee's copies and the totals page) or
// written as the SSA's electronic W-2 file.
#pragma once

#include <span>
#include <string>

#include "engine/filings/employer.h"
#include "engine/filings/w2.h"
#include "forms/paysheet/controls.h"
#include "forms/paysheet/form.h"

namespace qv {

class W2Form : public Form {
public:
    explicit W2Form(App& app) : Form(app) {}

    // Opens the window on the year that ended last (in December, this one)
    // and shows it at once.
    void open();

    std::string Caption{"W-2 and W-3"};
    std::string lbYear{"Tax year"};
    std::string txtYear;
    std::string lbW2;    // every W-2's boxes and the W-3, as text
    bool shown = false;  // Print and the file need W-2s on screen

    static std::span<const Control> controls();

    void cmdShow_Click();
    void cmdPrint_Click();
    void cmdEfw2_Click();
    void cmdClose_Click();

    const W2Year& year() const { return year_; }

protected:
    void resetControls() override;

private:
    bool employer(EmployerRecord& out);
    W2Year year_;
};

// The W-2s and the W-3 as the window lists them; box 15 is the employee's
// state, or `employerState` for an employee without a certificate.
std::string w2ListText(const W2Year& year, const std::string& employerState);

}  // namespace qv
