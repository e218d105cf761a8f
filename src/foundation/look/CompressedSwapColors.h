#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/scene/Component.h"
#include "foundation/content/CatalogueLoader.h"

namespace ebrin {

class BindContext;
struct DataNode;

struct CompressedSwapColorsBlock {
    std::vector<Pixel> m_Pixels;

    /// Content writes a block as a list of colours.
    void Bind(const DataNode& node, BindContext& context);
};

/// The colours that fur, hair or cloth can be given. Never changed after loading, so any thread may read one.
class CompressedSwapColors : public Asset {
public:
    /// Base colours beyond these are never replaced.
    static constexpr std::size_t kSearchedColors = 36;

    std::uint16_t m_Id = 0;
    /// The base colours, and then for each variant the colours that take their places.
    std::vector<CompressedSwapColorsBlock> m_Blocks;
    FIELDS(CompressedSwapColors, m_Id, m_Blocks)

    static std::map<std::uint16_t, AssetRef<CompressedSwapColors>> m_ScriptableSwapColors;

    static Routine LoadScriptable(Ref<Component> host, ProgressAction progress, ErrorAction error);
    static void LoadScriptableSync();

    /// Replaces a palette of the same id.
    static void AddClientCompressedSwapColor(const AssetRef<CompressedSwapColors>& palette);

    /// Null for a negative or an unknown id.
    static AssetRef<CompressedSwapColors> GetClientCompressedSwapColors(std::int16_t id);

    /// Leaves alone a colour that the variant does not replace.
    void GetColorSwap(Pixel& color, std::uint8_t variant) const;
};

}  // namespace ebrin
