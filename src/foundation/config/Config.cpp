/*
 * Reads the local file whole, evens out its line ends and puts each pair into ScriptableConfig,
 * where it replaces an earlier value of the same key.
 */
#include "foundation/config/Config.h"

#include <algorithm>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "foundation/config/ScriptableConfig.h"
#include "foundation/runtime/Role.h"

namespace ebrin::Config {

namespace {

constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";

void ParseText(std::string text) {
    if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
    // The pairs go first: replacing each "\r" alone would turn one "\r\n" into two line ends, with
    // an empty line between them.
    text = ReplaceAll(std::move(text), "\r\n", "\n");
    std::ranges::replace(text, '\r', '\n');
    // Spaces go from inside values too: "Name = My World" is stored as "MyWorld" under "Name".
    std::erase(text, ' ');

    std::vector<std::string_view> lines = Split(text, '\n');
    // A line end at the close of the file leaves an empty last part, which is not a faulty line.
    if (lines.back().empty()) lines.pop_back();
    for (const std::string_view line : lines) {
        // A line without "=" or with two of them, such as "a=b=c", is logged and skipped, and
        // reading goes on.
        if (const auto parts = Split(line, '='); parts.size() == 2) {
            ScriptableConfig::InsertKeyValueConfig(std::string(parts[0]), std::string(parts[1]));
        } else {
            Log::Info("[Config] Error during reading conf file");
        }
    }
}

}  // namespace

bool m_IsServer = false;
ON_PROCESS_RESET(m_IsServer = false);

bool ParseConfigFile() {
    const bool asServer = Utils::IsServer() || Device::RunningPlatform() == DevicePlatform::WindowsEditor;
    // Set before the read, so it stays true even when the file is missing.
    if (asServer) m_IsServer = true;
    try {
        const std::optional<std::string> text = Files::Read(asServer ? m_ServerConfigFile : m_ClientConfigFile);
        if (text) ParseText(*text);
        return text.has_value();
    } catch (const std::system_error&) {
        return false;
    }
}

}  // namespace ebrin::Config
