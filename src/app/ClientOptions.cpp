/*
 * Turns command line text into ClientOptions. Each option is declared with a parser that returns
 * the value or throws a Mistake saying what the option wants. An option that is not given keeps
 * its default, as its callback is the only thing here that writes to it.
 */
#include "app/ClientOptions.h"

#include "engine/core/Enum.h"
#include "engine/core/Strings.h"
#include "engine/platform/Url.h"
#include "foundation/commandline/CommandLine.h"

namespace ebrin {
namespace {

constexpr int kLargestWindowSide = 8192;

std::string ParseContentRoot(const std::string& url) {
    if (!Url::IsWeb(url)) throw CommandLine::Mistake("wants an http or https address");
    return url.ends_with('/') ? url : url + '/';
}

DevicePlatform ParsePlatform(const std::string& name) {
    if (const auto platform = EnumFromName<DevicePlatform>(name)) return *platform;
    // The names come from the enumeration itself, so a new platform appears in the message without
    // a change here.
    std::string known = "wants one of";
    for (const Enumerator& platform : Enumerators<DevicePlatform>()) known.append(" ").append(platform.m_Name);
    throw CommandLine::Mistake(known);
}

Vec2i ParseWindowSize(const std::string& text) {
    const auto sides = Split(text, 'x');
    // A side that is no number becomes 0, which the range check below refuses.
    const Vec2i size(ParseNumber<int>(sides.front()).value_or(0), ParseNumber<int>(sides.back()).value_or(0));
    // Clamping changes a side outside 1 to 8192, so the comparison fails for 9000x720. The count
    // refuses a lone 800, which would otherwise pass as 800 x 800.
    if (sides.size() == 2 && size == glm::clamp(size, 1, kLargestWindowSide)) return size;
    throw CommandLine::Mistake("wants a width and a height, as in 1280x720");
}

}  // namespace

void ClientOptions::DeclareOn(CommandLine& commandLine) {
    const auto declare = [&](const char* name, const char* valueName, const char* help, auto& option, auto parse) {
        // The option is held by reference, so the ClientOptions object must still exist when the
        // command line is parsed.
        commandLine.Add(name, valueName, help, [&option, parse](const std::string& text) { option = parse(text); });
    };
    declare("--content-root", "URL", "Replaces the built-in content root", m_ContentRoot, ParseContentRoot);
    declare("--data-dir", "DIR", "Where to keep preferences and downloads", m_DataFolder, std::identity());
    declare("--platform", "NAME", "The platform to behave as", m_Platform, ParsePlatform);
    declare("--scene", "NAME", "The built-in scene to start in: Test is the offline one", m_FirstScene,
            std::identity());
    declare("--size", "WxH", "The size of the window", m_Window.m_Size, ParseWindowSize);
}

}  // namespace ebrin
