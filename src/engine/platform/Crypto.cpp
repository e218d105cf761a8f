/*
 * Wraps OpenSSL for hashing, key derivation, random bytes and sealing. Seal runs a SealingCipher
 * and joins nonce, tag and encrypted bytes. Unseal cuts the same layout apart and hands out the
 * plain bytes only once the tag matches. RequireCrypto turns failed status codes into exceptions,
 * except for the final step of unsealing, where a mismatch is an ordinary answer.
 */
#include "engine/platform/Crypto.h"

#include <memory>
#include <stdexcept>

#include <fmt/core.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace ebrin {
namespace {

// Both sizes are part of the sealed layout, so changing one makes existing sealed data unreadable.
// 12 bytes is also the nonce length that OpenSSL assumes for GCM unless told otherwise.
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;

const unsigned char* InBytes(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* OutBytes(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

int ByteCount(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

void RequireCrypto(int result) {
    // OpenSSL reports failure as 0 in some calls and as a negative number in others, so anything
    // but 1 counts.
    if (result != 1) throw std::runtime_error("A cryptographic operation failed");
}

const EVP_MD* AlgorithmOf(Crypto::Digest digest) {
    switch (digest) {
        case Crypto::Digest::Md5: return EVP_md5();
        case Crypto::Digest::Sha1: return EVP_sha1();
        case Crypto::Digest::Sha256: return EVP_sha256();
        case Crypto::Digest::Sha512: return EVP_sha512();
    }
    throw std::invalid_argument("Unknown digest");
}

/// One pass of AES-256-GCM.
class SealingCipher {
public:
    // The values go straight to EVP_CipherInit, where 0 decrypts and 1 encrypts, so the order
    // matters.
    enum Direction { kDecrypt, kEncrypt };

    SealingCipher(Direction direction, std::string_view key, std::string_view nonce) {
        // OpenSSL gets a bare pointer and reads 32 bytes from it, whatever the length of the
        // string.
        if (key.size() != Crypto::kSealingKeySize) throw std::invalid_argument("A sealing key has 32 bytes");
        RequireCrypto(EVP_CipherInit(m_Context.get(), EVP_aes_256_gcm(), InBytes(key), InBytes(nonce), direction));
    }

    // GCM gives as many bytes as it takes, so the output needs no room for padding. When
    // decrypting, the result must not be used until MatchesTag has agreed.
    std::string Transform(std::string_view input) {
        std::string output(input.size(), '\0');
        int written = 0;
        RequireCrypto(EVP_CipherUpdate(m_Context.get(), OutBytes(output), &written, InBytes(input), ByteCount(input)));
        return output;
    }

    std::string MakeTag() {
        // The tag exists only once the encryption is finished.
        RequireCrypto(Finish());
        std::string tag(kTagSize, '\0');
        RequireCrypto(EVP_CIPHER_CTX_ctrl(m_Context.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data()));
        return tag;
    }

    bool MatchesTag(std::string tag) {
        // Has to be set before Finish, which does the comparison when decrypting. The tag is taken
        // by value because the call wants a writable pointer.
        RequireCrypto(EVP_CIPHER_CTX_ctrl(m_Context.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()));
        return Finish() == 1;
    }

private:
    int Finish() {
        unsigned char padding = 0;  // This mode writes none.
        int written = 0;
        return EVP_CipherFinal_ex(m_Context.get(), &padding, &written);
    }

    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> m_Context{EVP_CIPHER_CTX_new(),
                                                                              EVP_CIPHER_CTX_free};
};

}  // namespace

std::string Crypto::Hash(Digest digest, std::string_view bytes) {
    const EVP_MD* algorithm = AlgorithmOf(digest);
    std::string hash(static_cast<std::size_t>(EVP_MD_get_size(algorithm)), '\0');
    RequireCrypto(EVP_Digest(bytes.data(), bytes.size(), OutBytes(hash), nullptr, algorithm, nullptr));
    return hash;
}

std::string Crypto::Pbkdf2(Digest digest, std::string_view password, std::string_view salt, int iterations,
                           std::size_t size) {
    std::string key(size, '\0');
    RequireCrypto(PKCS5_PBKDF2_HMAC(password.data(), ByteCount(password), InBytes(salt), ByteCount(salt), iterations,
                                    AlgorithmOf(digest), ByteCount(key), OutBytes(key)));
    return key;
}

std::string Crypto::RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    RequireCrypto(RAND_bytes(OutBytes(bytes), ByteCount(bytes)));
    return bytes;
}

std::string Crypto::Seal(std::string_view key, std::string_view plain) {
    // A nonce used twice under one key would break GCM's secrecy and its authentication.
    const std::string nonce = RandomBytes(kNonceSize);
    SealingCipher cipher(SealingCipher::kEncrypt, key, nonce);
    const std::string encrypted = cipher.Transform(plain);
    // Five plain bytes become 12 + 16 + 5 = 33.
    return nonce + cipher.MakeTag() + encrypted;
}

std::optional<std::string> Crypto::Unseal(std::string_view key, std::string_view sealed) {
    // Anything under 28 bytes cannot hold a nonce and a tag. Exactly 28 is an empty text, sealed.
    if (sealed.size() < kNonceSize + kTagSize) return std::nullopt;
    SealingCipher cipher(SealingCipher::kDecrypt, key, sealed.substr(0, kNonceSize));
    std::string plain = cipher.Transform(sealed.substr(kNonceSize + kTagSize));
    if (!cipher.MatchesTag(std::string(sealed.substr(kNonceSize, kTagSize)))) return std::nullopt;
    return plain;
}

std::string Crypto::ToHex(std::string_view bytes) {
    std::string hex;
    // Without the cast a byte of 0xff could be a negative char and print as "-1" instead of "ff".
    for (const char byte : bytes) hex += fmt::format("{:02x}", static_cast<unsigned char>(byte));
    return hex;
}

}  // namespace ebrin
