#include "engine/content/PackedAsset.h"
#include "engine/core/Asset.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/scene/format/ExpandScene.h"
#include "engine/scene/format/SceneReader.h"

namespace ebrin {
namespace {

constexpr char kScene[] = "fuzzed.xml";
constexpr char kTheme[] = "theme.xml";
/// Run from the checkout, the fuzzed scene may use the real theme and include the real parts.
constexpr char kSourceFolder[] = "content/";

}  // namespace
}  // namespace ebrin

/// A scene's source, expanded and read with every component the client knows.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ebrin;
    Log::SetSink([](Log::Level, std::string_view) {});
    const std::string source(reinterpret_cast<const char*>(data), size);
    const auto read = [&](const std::string& path) -> std::optional<std::string> {
        if (path == kScene) return source;
        return IsContainedPath(path) ? Files::Read(kSourceFolder + path) : std::nullopt;
    };
    try {
        SceneReader reader(
            ExpandScene(kScene, kTheme, read, [](const std::string&) { return std::vector<std::string>(); }),
            LaterObjects::Wait);
        NoAssets nowhere;
        reader.BindFields(nowhere);
        reader.BuildLater(nowhere);
        reader.TakeHolder();
    } catch (const std::exception&) {
    }
    return 0;
}
