/*
 * Turns the text settings of a picture into checked values. Each missing key keeps the default of
 * the struct or the one the caller gave, and numbers arrive already known to be finite.
 */
#include "pack/art/SpriteSettings.h"

#include <stdexcept>

namespace ebrin::pack {
namespace {

SpriteBorder BorderFrom(const std::vector<float>& sides) {
    if (sides.empty()) return {};
    // One number serves all four sides, so "8" means 8, 8, 8, 8. Two or three numbers are refused,
    // as their sides would be unclear.
    if (sides.size() == 1) return {sides[0], sides[0], sides[0], sides[0]};
    if (sides.size() == 4) return {sides[0], sides[1], sides[2], sides[3]};
    throw std::runtime_error("border takes one number, or left, bottom, right and top");
}

TextureFilter FilterFrom(const std::string& name, TextureFilter fallback) {
    if (name.empty()) return fallback;
    if (name == "linear") return TextureFilter::Linear;
    if (name == "nearest") return TextureFilter::Nearest;
    throw std::runtime_error("filter is linear or nearest");
}

}  // namespace

SpriteSettings SpriteSettings::From(const Settings& settings, TextureFilter defaultFilter) {
    SpriteSettings sprite;
    sprite.m_Scale = settings.Number("scale", sprite.m_Scale);
    sprite.m_UnitsPerWorldUnit = settings.Number("ppu", sprite.m_UnitsPerWorldUnit);
    // Also refuses 0, not just negative values.
    if (sprite.m_Scale <= 0 || sprite.m_UnitsPerWorldUnit <= 0) throw std::runtime_error("scale and ppu are above 0");

    // No numbers means no pivot was set, which leaves the centre, 0.5 and 0.5.
    if (const std::vector<float> pivot = settings.Numbers("pivot"); !pivot.empty()) {
        if (pivot.size() != 2) throw std::runtime_error("pivot takes two numbers");
        sprite.m_Pivot = {pivot[0], pivot[1]};
    }
    sprite.m_Border = BorderFrom(settings.Numbers("border"));
    sprite.m_Filter = FilterFrom(settings.Text("filter"), defaultFilter);
    sprite.m_Atlas = settings.Text("atlas");
    sprite.m_Indexed = settings.Text("indexed") == "true";
    return sprite;
}

}  // namespace ebrin::pack
