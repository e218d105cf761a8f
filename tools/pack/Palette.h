#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Color.h"

namespace ebrin::pack {

/// The named colours that all art and every layout share.
class Palette {
public:
    static constexpr char kFile[] = "palette.txt";

    /// One "name #rrggbb" a line.
    explicit Palette(std::string_view text);

    /// "$name", "$name/alpha", "#rrggbb" or "#rrggbbaa". Throws on anything else.
    Color Get(std::string_view colour) const;

    /// Writes every "$name" of a drawing as "#rrggbb". Throws on an unknown one.
    std::string Apply(std::string_view text) const;

    /// Each name with its "#rrggbb".
    std::map<std::string, std::string> HexByName() const;

private:
    std::map<std::string, Color, std::less<>> m_Colors;
};

}  // namespace ebrin::pack
