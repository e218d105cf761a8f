/*
 * Makes random strings and text forms of hashes on top of the engine's cryptography functions.
 */
#include "foundation/runtime/Secrets.h"

#include <stdexcept>

#include "engine/platform/Crypto.h"
#include "foundation/text/Characters.h"

namespace ebrin::Utils {

std::string GenerateRandomString(int length) {
    if (length <= 0) throw std::invalid_argument("Expected nonce to have positive length");

    constexpr std::string_view kAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
    // The alphabet has 64 characters, so each one stands for exactly 4 of the 256 byte values.
    // Adding or removing one breaks the build.
    static_assert(256 % kAlphabet.size() == 0, "every character must be as likely as the others");
    std::string text = Crypto::RandomBytes(length);
    // The cast keeps the index from going negative where char is signed. Byte 200 gives 200 % 64 =
    // 8, the character '8'.
    for (char& byte : text) byte = kAlphabet[static_cast<unsigned char>(byte) % kAlphabet.size()];
    return text;
}

std::string GenerateSHA256NonceFromRawNonce(std::string_view nonce) {
    return Crypto::ToHex(Crypto::Hash(Crypto::Digest::Sha256, nonce));
}

std::string PBKDF2Hash(std::string_view text, std::string_view salt) {
    constexpr int kIterations = 10000;
    // In bytes: each becomes two hexadecimal digits.
    constexpr std::size_t kHashSize = 20;
    return Characters::ToUpper(Crypto::ToHex(Crypto::Pbkdf2(Crypto::Digest::Sha1, text, salt, kIterations, kHashSize)));
}

}  // namespace ebrin::Utils
