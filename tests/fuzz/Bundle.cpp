#include "engine/content/Bundle.h"

#include "engine/content/BundleArchive.h"
#include "engine/core/Log.h"

/// A downloaded bundle whose hash was forged: every asset and scene is read as the client would.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ebrin;
    Log::SetSink([](Log::Level, std::string_view) {});
    try {
        const auto archive =
            std::make_shared<const BundleArchive>(std::string(reinterpret_cast<const char*>(data), size));
        NoAssets nowhere;
        Bundle bundle("fuzzed", archive, nowhere);
        for (const std::string& scene : bundle.ScenePaths()) bundle.ReadScene(scene);
        bundle.LoadAll();
    } catch (const std::exception&) {
    }
    return 0;
}
