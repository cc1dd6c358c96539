// The field rules the deposit file's writer and reader share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace qv::ach {

// Upper-case plain letters, left in a field of `width`, cut or filled with blanks.
std::string alpha(std::string_view text, std::size_t width);
// A whole number right in a field of `width`, filled with zeros.
std::string digits(std::int64_t value, std::size_t width);
// The text as the file carries it: marks dropped, upper case.
std::string fileText(std::string_view text);
// False when a character of the text has no plain form the file can carry.
bool carriable(std::string_view text);

inline constexpr std::int64_t kHashModulus = 10'000'000'000;  // ten digits

}  // namespace qv::ach
