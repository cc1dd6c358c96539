// What the payroll run's window, its calculation and its prints share: the
// quiet Ui that answers for the user while the run works, the pay sheet as it
// was before the run took it over, and the quick reads of an employee's
// frequency and ledger.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/ledger/year_ledger.h"
#include "forms/payroll/payroll_run_form.h"
#include "forms/paysheet/app.h"
#include "platform/headless/scripted_ui.h"

namespace qv {

// While the run works through its employees the program answers for the
// user: every message is kept for the employee's row, every question is
// answered No (and counts as a stop), the printer choice was made once.
class QuietUi {
public:
    explicit QuietUi(App& app) : app_(app), real_(app.swapUi(ui_)) {}
    ~QuietUi() { app_.swapUi(real_); }
    QuietUi(const QuietUi&) = delete;
    QuietUi& operator=(const QuietUi&) = delete;

    // What was shown since the last call, one text.
    std::string takeShown() {
        std::string out;
        for (const auto& s : ui_.shown()) {
            if (s.kind != platform::ScriptedUi::Kind::Message && s.kind != platform::ScriptedUi::Kind::Question)
                continue;
            if (!out.empty()) out += " ";
            out += s.text;
        }
        ui_.clearShown();
        // A message box's lines read as one line in the grid.
        for (char& c : out)
            if (c == '\r' || c == '\n') c = ' ';
        out.erase(std::unique(out.begin(), out.end(), [](char a, char b) { return a == ' ' && b == ' '; }), out.end());
        return out;
    }
    platform::Ui& real() { return real_; }

private:
    App& app_;
    platform::ScriptedUi ui_;
    platform::Ui& real_;
};

// What the pay sheet held before the run took it over, given back after.
struct SheetBefore {
    std::string user;
    std::filesystem::path folder;
    std::array<std::string, 8> boxes;
    std::string week, caption, label;
    bool opt1x = true, opt2x = false;

    explicit SheetBefore(App& app);
    void restore(App& app) const;
};

// The employee's pay frequency from its profile, read without touching the
// current employee; weekly when the profile cannot be read (Calculate
// reports that, with the employee's own message).
bool readWeekly(const std::filesystem::path& folder, App& app, const std::string& name);
// The employee's open ledger as it lies on disk; none when there is no file
// or it is damaged (Calculate reports that).
std::optional<YearLedger> readOpenLedger(const std::filesystem::path& folder, const std::string& name, bool weekly);
// The pay frequency and the ledger row proposed for the pay date: the row
// holding that date already, else the row after the last one posted.
void readRowDefaults(const std::filesystem::path& folder, App& app, PayrollRow& row, const std::string& payDate);

}  // namespace qv
