// The SHA-256 digest of a byte string, as 64 lower-case hex digits: the
// checksum a backup keeps of every file it holds.
#pragma once

#include <string>
#include <string_view>

namespace qv {

std::string sha256Hex(std::string_view bytes);

}  // namespace qv
