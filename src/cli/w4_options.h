// The Form W-4 options shared by the federal and w4 commands.
#pragma once

#include <CLI/CLI.hpp>

#include <optional>
#include <string>

#include "common/numbers.h"
#include "engine/federal/form_w4.h"

namespace qv::cli {

struct W4Options {
    std::string which;  // --w4: "2019" or "2020"; empty when not given
    bool step2 = false;
    bool noStep2 = false;  // the w4 command's --no-step2
    std::optional<std::string> step3, step4a, step4b, step4c;

    // --w4, --step2, --step3, --step4a, --step4b, --step4c (and --no-step2
    // when `clearable`).
    void declare(CLI::App& sub, bool clearable);
    // Each amount given is a number of at least 0; the problem, or empty.
    std::string check() const;
    // An amount as given, 0 when absent (check() has passed).
    static Currency amount(const std::optional<std::string>& text);
    // The form these options describe with `status`.
    FormW4 formW4(W4Status status, bool from2020) const;
};

}  // namespace qv::cli
