// What the payroll run's window and its prints share: the quiet Ui that
// answers for the user while the run works, and the pay sheet as it was
// before the run took it over.
#pragma once

#include <array>
#include <filesystem>
#include <string>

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

}  // namespace qv
