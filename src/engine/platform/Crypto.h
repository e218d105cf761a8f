#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// Arguments and results are raw bytes; ToHex prints them.
namespace ebrin::Crypto {

enum class Digest { Md5, Sha1, Sha256, Sha512 };

constexpr std::size_t kSealingKeySize = 32;

std::string Hash(Digest digest, std::string_view bytes);

std::string Pbkdf2(Digest digest, std::string_view password, std::string_view salt, int iterations, std::size_t size);

/// Unpredictable, whatever the game's random source was seeded with.
std::string RandomBytes(std::size_t count);

/// Encrypts and authenticates, with AES-256-GCM under a fresh nonce.
std::string Seal(std::string_view key, std::string_view plain);
/// Nothing when the bytes were changed, or sealed under another key.
std::optional<std::string> Unseal(std::string_view key, std::string_view sealed);

/// Two lower-case digits for each byte.
std::string ToHex(std::string_view bytes);

}  // namespace ebrin::Crypto
