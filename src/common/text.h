#pragma once

// Small text steps every layer needs on typed and stored values. ASCII only:
// the program's files and the fields it checks (SSNs, routing numbers, state
// codes, names on bank files) are ASCII, so the C locale's rules are the
// rules, whatever the user's locale says.

#include <string>
#include <string_view>

namespace qv {

// The text without the given characters at either end (spaces and tabs unless
// told otherwise).
std::string trimmed(std::string_view s, std::string_view blanks = " \t");

std::string upper(std::string_view s);
std::string lower(std::string_view s);

// True when every character is 0-9 (and so for an empty text).
bool allDigits(std::string_view s);

}  // namespace qv
