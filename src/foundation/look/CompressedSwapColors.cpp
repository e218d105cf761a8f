/*
 * Keeps the catalogue of colour palettes by id and swaps single pixels according to one. Both
 * loaders store through AddClientCompressedSwapColor into the shared static map. While a palette
 * is read, Bind turns its colours into Pixels, so GetColorSwap can compare them directly with
 * those of a texture.
 */
#include "foundation/look/CompressedSwapColors.h"

#include <algorithm>

#include "engine/core/ProcessState.h"
#include "engine/scene/format/AssetType.h"
#include "foundation/content/LoaderScriptable.h"

namespace ebrin {
namespace {

constexpr char kSwapColorBundle[] = "scriptableswapcolor";

}  // namespace

REGISTER_ASSET(CompressedSwapColors);

std::map<std::uint16_t, AssetRef<CompressedSwapColors>> CompressedSwapColors::m_ScriptableSwapColors;
ON_PROCESS_RESET(CompressedSwapColors::m_ScriptableSwapColors.clear());

void CompressedSwapColorsBlock::Bind(const DataNode& node, BindContext& context) {
    std::vector<Color> colors;
    // Qualified because the member Bind would otherwise hide the free function that reads the
    // list.
    ebrin::Bind(colors, node, context);
    m_Pixels.resize(colors.size());
    std::ranges::transform(colors, m_Pixels.begin(), Pixel::From);
}

Routine CompressedSwapColors::LoadScriptable(Ref<Component> host, ProgressAction progress, ErrorAction error) {
    return LoaderScriptable::LoadCatalogue<CompressedSwapColors>(host, kSwapColorBundle, AddClientCompressedSwapColor,
                                                                 std::move(progress), std::move(error));
}

void CompressedSwapColors::LoadScriptableSync() {
    LoaderScriptable::DownloadAssetBundleSync(
        kSwapColorBundle, LoaderScriptable::StoreEach<CompressedSwapColors>(AddClientCompressedSwapColor));
}

void CompressedSwapColors::AddClientCompressedSwapColor(const AssetRef<CompressedSwapColors>& palette) {
    m_ScriptableSwapColors[palette->m_Id] = palette;
}

AssetRef<CompressedSwapColors> CompressedSwapColors::GetClientCompressedSwapColors(std::int16_t id) {
    // Must come before the lookup: the keys are unsigned, so -1 would be searched as 65535.
    if (id < 0) return nullptr;
    const auto found = m_ScriptableSwapColors.find(id);
    return found == m_ScriptableSwapColors.end() ? nullptr : found->second;
}

void CompressedSwapColors::GetColorSwap(Pixel& color, std::uint8_t variant) const {
    // Also covers a palette without blocks, where even variant 0 returns here and front() is not
    // reached. Variant 0 otherwise maps the base onto itself.
    if (variant >= m_Blocks.size()) return;
    const std::vector<Pixel>& base = m_Blocks.front().m_Pixels;
    const std::vector<Pixel>& replacements = m_Blocks[variant].m_Pixels;
    // Limits the search to indexes that both lists have: with 40 base colours and 20 replacements,
    // only the first 20 are searched. If a base colour occurs twice, its first place decides.
    const auto end =
        base.begin() + static_cast<std::ptrdiff_t>(std::min({base.size(), replacements.size(), kSearchedColors}));
    if (const auto match = std::find(base.begin(), end, color); match != end)
        color = replacements[match - base.begin()];
}

}  // namespace ebrin
