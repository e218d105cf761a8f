#include "engine/platform/Credentials.h"

#include <system_error>

#include <fmt/core.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/platform/backend/DesktopServices.h"

namespace ebrin {
namespace {

std::string MachineIdentity() {
    for (const char* source : {"/etc/machine-id", "/var/lib/dbus/machine-id", "/proc/sys/kernel/hostname"}) {
        if (const auto identity = Files::Read(source); identity && !identity->empty()) return *identity;
    }
    return {};
}

/// Each entry has a key of its own, so that one file cannot be passed off as another.
std::string SealingKey(const std::string& key) {
    return Crypto::Hash(Crypto::Digest::Sha256,
                        fmt::format("ebrin credential\n{}\n{}\n{}", MachineIdentity(), getuid(), key));
}

std::filesystem::path SealedFilePath(const std::string& key) {
    return Folders::Data() / "credentials" / Crypto::ToHex(Crypto::Hash(Crypto::Digest::Sha256, key));
}

/// Hashed, since a path need not be the valid UTF-8 that the keyring asks for.
std::string KeyringScope() {
    const std::filesystem::path folder = std::filesystem::weakly_canonical(Folders::Data() / "credentials");
    return Crypto::ToHex(Crypto::Hash(Crypto::Digest::Sha256, folder.native()));
}

}  // namespace

void Credentials::Set(const std::string& key, const std::string& secret) {
    if (Desktop::IsConnected() && DesktopServices::StoreSecret(KeyringScope(), key, secret)) {
        std::filesystem::remove(SealedFilePath(key));
        return;
    }
    Files::Write(SealedFilePath(key), Crypto::Seal(SealingKey(key), secret), {.m_OwnerOnly = true});
}

std::optional<std::string> Credentials::Get(const std::string& key) {
    // A sealed file is always newer than what the keyring holds: storing there removes it.
    try {
        if (const auto sealed = Files::Read(SealedFilePath(key))) {
            if (auto secret = Crypto::Unseal(SealingKey(key), *sealed)) return secret;
            Log::Warning("The credential \"{}\" is damaged, or belongs to another machine or user", key);
        }
    } catch (const std::system_error& error) {
        Log::Warning("{}", error.what());
    }
    return Desktop::IsConnected() ? DesktopServices::FindSecret(KeyringScope(), key) : std::nullopt;
}

}  // namespace ebrin
