#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Color.h"

namespace ebrin {

class Typeface;

/// A typeface at any size. Main thread only.
class Font : public Asset {
public:
    Font(std::shared_ptr<Typeface> typeface, Color tint) : m_Typeface(std::move(typeface)), m_Tint(tint) {}

    /// From a TrueType or OpenType file. Throws when the bytes are neither.
    static AssetRef<Font> FromBytes(std::vector<std::uint8_t> bytes);

    /// Stands in wherever a text names no font. While there is none, such text takes up room but is not drawn.
    static const AssetRef<Font>& Default();
    static void SetDefault(AssetRef<Font> font);

    /// The same letters in a colour of their own, which multiplies that of the text.
    AssetRef<Font> Tinted(Color tint) const { return std::make_shared<Font>(m_Typeface, tint); }

    Typeface& Face() const { return *m_Typeface; }
    Color Tint() const { return m_Tint; }

private:
    std::shared_ptr<Typeface> m_Typeface;
    Color m_Tint;
};

}  // namespace ebrin
