#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Asset.h"

namespace ebrin {

class Typeface;

/// A typeface at any size. Main thread only.
class Font : public Asset {
public:
    explicit Font(std::shared_ptr<Typeface> typeface) : m_Typeface(std::move(typeface)) {}

    /// From a TrueType or OpenType file. Throws when the bytes are neither.
    static AssetRef<Font> FromBytes(std::vector<std::uint8_t> bytes);

    /// Stands in wherever a text names no font. While there is none, such text takes up room but is not drawn.
    static const AssetRef<Font>& Default();
    static void SetDefault(AssetRef<Font> font);

    Typeface& Face() const { return *m_Typeface; }

private:
    std::shared_ptr<Typeface> m_Typeface;
};

}  // namespace ebrin
