#pragma once

#include <optional>
#include <string>

/// Secrets by key, private to the data folder. They go to the desktop's keyring where one runs. Otherwise each is an
/// owner-only file sealed under a key bound to this machine and user: safe when the folder is copied elsewhere, but
/// not from another program of the same user.
namespace ebrin::Credentials {

/// Throws std::system_error when the secret can be kept nowhere.
void Set(const std::string& key, const std::string& secret);

std::optional<std::string> Get(const std::string& key);

}  // namespace ebrin::Credentials
