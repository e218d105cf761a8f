/*
 * Wraps the bytes of a font in a shared Typeface, and keeps the one default font that TextLayout
 * takes up when its style names none.
 */
#include "engine/render/text/Font.h"

#include "engine/core/ProcessState.h"
#include "engine/render/text/Typeface.h"

namespace ebrin {
namespace {

AssetRef<Font> defaultFont;

ON_PROCESS_RESET(defaultFont.reset());

}  // namespace

AssetRef<Font> Font::FromBytes(std::vector<std::uint8_t> bytes) {
    return std::make_shared<Font>(std::make_shared<Typeface>(std::move(bytes)));
}

const AssetRef<Font>& Font::Default() {
    return defaultFont;
}

void Font::SetDefault(AssetRef<Font> font) {
    defaultFont = std::move(font);
}

}  // namespace ebrin
