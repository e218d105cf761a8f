#pragma once

#include <optional>
#include <string>

#include "engine/platform/Device.h"
#include "engine/platform/Window.h"

namespace ebrin {

class CommandLine;

/// What is left empty stays as the build or the system has it.
struct ClientOptions {
    std::string m_ContentRoot;
    std::string m_DataFolder;
    /// A built-in scene.
    std::string m_FirstScene = "Loader";
    std::optional<DevicePlatform> m_Platform;
    WindowOptions m_Window{.m_Title = "Vaults of Ebrin"};

    /// Has that command line fill these options when it is parsed.
    void DeclareOn(CommandLine& commandLine);
};

}  // namespace ebrin
