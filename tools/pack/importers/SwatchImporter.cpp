#include <fmt/core.h>

#include "pack/Import.h"
#include "pack/importers/Json.h"

namespace ebrin::pack {
namespace {

/// A swap palette, written as ramps of the game's palette: each of the `variants` takes the place of all of the `base`.
void ImportSwatches(Import& import) {
    const Json source = ParseJson(import.Text(), import.File());
    const auto append = [&](Json& block, const std::string& ramp) {
        for (const char* tone : {"-light", "", "-dark"})
            block.push_back(import.Colors().Apply(fmt::format("${}{}", ramp, tone)));
    };

    Json blocks;
    Json& base = blocks.emplace_back();
    for (const Json& ramp : source.at("base")) append(base, ramp);
    for (const Json& variant : source.at("variants")) {
        Json& block = blocks.emplace_back();
        for (std::size_t i = 0; i < source.at("base").size(); ++i) append(block, variant);
    }
    const Json fields{{"type", "CompressedSwapColors"}, {"m_Id", source.at("id")}, {"m_Blocks", blocks}};
    import.AddData(import.AssetPath(), fields.dump());
}

REGISTER_IMPORTER(".swatches", ImportSwatches);

}  // namespace
}  // namespace ebrin::pack
