// What the state windows show of the state files of the working folder: the
// states a year's files hold, a state's figures with their sources, and the
// captions of the certificate's fields.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

struct StateChoice {
    std::string code, name;
    // How the list shows it: "OR  Oregon".
    std::string item() const { return code + "  " + name; }
};

// The newest year of the working folder's state files no later than `year`;
// 0 when none is.
int stateFilesYear(const std::filesystem::path& folder, int year);

// Every state (and DC) whose `year` file reads, by code. Localities withholding
// beside a state (New York City, Yonkers) are no state of their own.
std::vector<StateChoice> statesOfYear(const std::filesystem::path& folder, int year);

// The state's figures as the calculation will read them, read only: its form,
// verdict and default, then every figure line and the notes citing their
// sources. The reason when the file is missing or damaged.
std::string stateFiguresText(const std::filesystem::path& folder, int year, std::string_view code);

// A certificate field as the forms name it ("allowances" -> "Allowances").
std::string fieldCaption(std::string_view field);

}  // namespace qv
