#pragma once

#include <string_view>

/// The local configuration file, in the working directory: one key=value on each line.

namespace ebrin::Config {

constexpr std::string_view m_ClientConfigFile = "client.config";
constexpr std::string_view m_ServerConfigFile = "server.config";

/// Set once the server's file has been chosen.
extern bool m_IsServer;

/// Puts its entries into ScriptableConfig. False when there is no file, or it cannot be read.
bool ParseConfigFile();

}  // namespace ebrin::Config
