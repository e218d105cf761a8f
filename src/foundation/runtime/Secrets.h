#pragma once

#include <string>
#include <string_view>

namespace ebrin::Utils {

/// Unpredictable, and safe in a URL. Throws std::invalid_argument for a length below 1.
std::string GenerateRandomString(int length);

/// 64 lower-case hexadecimal digits.
std::string GenerateSHA256NonceFromRawNonce(std::string_view nonce);

/// 40 upper-case hexadecimal digits.
std::string PBKDF2Hash(std::string_view text, std::string_view salt);

}  // namespace ebrin::Utils
