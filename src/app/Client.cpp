#include "app/Client.h"

#include "app/CatalogueLoaders.h"
#include "app/NetworkedLocalPlayer.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Memory.h"
#include "engine/platform/TimeZone.h"
#include "engine/render/text/Font.h"
#include "foundation/config/ContentRoot.h"
#include "foundation/content/LoaderAndUpdater.h"

namespace ebrin {
namespace {

constexpr char kDefaultFont[] = "fonts/body";

/// The window already depends on the platform, so this comes before it is made, and so do the heap's and the time
/// zone's settings, since making the application starts worker threads.
const WindowOptions& ApplyOptions(const ClientOptions& options) {
    Memory::ReturnLargeBlocksWhenFreed();
    Memory::ShareOneHeapAmongWorkers();
    TimeZone::ReadOnce();
    if (!options.m_ContentRoot.empty()) Utils::m_CDNPath = options.m_ContentRoot;
    if (!options.m_DataFolder.empty()) Folders::SetData(options.m_DataFolder);
    if (options.m_Platform) Device::SetPlatform(*options.m_Platform);
    return options.m_Window;
}

}  // namespace

Client::Client(const ClientOptions& options) : Application(ApplyOptions(options)) {
    const BundleRef builtIn = Content::BuiltIn();
    if (!builtIn)
        throw std::runtime_error(fmt::format("The folder {} is missing beside the program", Content::kPackagedFolder));
    Font::SetDefault(std::dynamic_pointer_cast<Font>(builtIn->Load(kDefaultFont)));

    Input::SetMouseAsFinger(Device::IsMobile());
    LoaderAndUpdater::m_CatalogueLoaders = CatalogueLoaders();
    LocalPlayerProbe::m_Current = std::make_unique<NetworkedLocalPlayer>();

    GetWorld().Scenes().AddSource(builtIn);
    if (GetWorld().Scenes().Load(options.m_FirstScene)->m_Failed)
        throw std::runtime_error("There is no scene to start in");
}

}  // namespace ebrin
