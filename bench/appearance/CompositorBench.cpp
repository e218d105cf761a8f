/*
 * Times how long SpritesManager takes to compose a dressed character in its four facings.
 * DressedFox loads the colour and body part catalogues once, ahead of the timed loop, and keeps
 * one list of layers per facing beside a single list of layer numbers. Every iteration queues one
 * query per facing, then calls Update until four callbacks have counted themselves.
 */
#include <chrono>

#include <benchmark/benchmark.h>

#include "appearance/compositor/SpritesManager.h"
#include "appearance/layers/LayersNumberTemplate.h"
#include "engine/content/BundleArchive.h"
#include "engine/content/Content.h"
#include "engine/core/ProcessState.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "foundation/content/ContentPaths.h"
#include "foundation/content/LoaderScriptable.h"
#include "foundation/look/BodyPartTemplate.h"
#include "foundation/look/CompressedPlayerTexture.h"
#include "foundation/look/CompressedSwapColors.h"

namespace ebrin {
namespace {

BundleRef OpenBuiltBundle(const std::string& name) {
    const auto file = Folders::Program() / "../content" / Utils::GetAllCDNPathForPlatform() / name;
    return Content::Open(name, std::make_shared<BundleArchive>(Files::Read(file).value()));
}

/// The fox of the starter content in its clothes, with every layer recoloured.
struct DressedFox {
    static constexpr std::uint32_t kLastTemplate = 6;

    LayerNumbers m_Numbers;
    std::map<Direction, TextureLayers> m_Layers;

    DressedFox() {
        const SwapColorChoice fur{
            LoaderScriptable::LoadFromAssetBundle<CompressedSwapColors>(OpenBuiltBundle("scriptableswapcolor")).front(),
            2};
        for (const auto& part :
             LoaderScriptable::LoadFromAssetBundle<BodyPartTemplate>(OpenBuiltBundle("scriptablebodypart"))) {
            // Tested before the part's own bundles are opened, so a template with id 7 or more
            // costs nothing further.
            if (part->m_Id > kLastTemplate) continue;
            for (const auto& [category, down, left, right, up] : part->m_BodyPartTexturesName) {
                // One number per category, while the textures below go to each facing: entry i
                // here belongs to entry i of all four layer lists.
                m_Numbers.push_back(LayersNumberTemplate::m_Template()->GetLayerNumberForBodyPart(category));
                const BundleRef bundle = OpenBuiltBundle(part->BundleName(category));
                for (const Direction facing : kFacings) {
                    // The facing's numeric value is the index, so Direction has to count down,
                    // left, right, up from zero.
                    const auto texture =
                        bundle->Load(bundle->Name() + "/" + std::array{down, left, right, up}[ToUnderlying(facing)]);
                    m_Layers[facing].push_back({fur, std::dynamic_pointer_cast<CompressedPlayerTexture>(texture)});
                }
            }
        }
    }
};

/// Time is from queueing the four facings to their last callback; the processor's is the main thread's share of that.
void ComposeDressedCharacter(benchmark::State& state) {
    const DressedFox fox;
    SpritesManager& compositor = SpritesManager::Instance();
    compositor.Launch();
    for (auto _ : state) {
        // The callbacks hold a reference to this counter, so the iteration may not end before all
        // four have run.
        std::size_t done = 0;
        for (const auto& [facing, layers] : fox.m_Layers) {
            compositor.AddQueryToQueue(0, facing, fox.m_Numbers, layers, [&](const auto& result) {
                // A failed facing is counted too, or the wait below would never end.
                if (!result) state.SkipWithError("A facing was not composed");
                ++done;
            });
        }
        while (done < kFacings.size()) {
            // Sleeping instead of spinning keeps the wait out of the processor time.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            compositor.Update();
        }
    }
    ResetProcessState();
}
BENCHMARK(ComposeDressedCharacter)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ebrin
