// The employer command's options for the employer's bank (direct deposit),
// kept in EmployerBank.sav beside the employer's record.
#pragma once

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace qv::cli {

void addBankOptions(CLI::App& sub);
bool bankOptionsSet();
// A usage message, or empty.
std::string validateBankOptions();
// Sets the fields given and saves the file; false after the error is reported.
bool saveBankOptions(const std::filesystem::path& folder);
// The bank's fields, when the file is there: lines of text, or a "bank"
// object added to `json`.
void showBank(const std::filesystem::path& folder, nlohmann::ordered_json* json);

}  // namespace qv::cli
