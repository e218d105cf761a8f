#pragma once

#include <string>

#include "engine/render/Bitmap.h"

namespace ebrin::pack {

class Import;

struct SvgDrawing {
    Bitmap m_Picture;
    /// The column and row of the source's point (0, 0).
    Vec2 m_Origin;
};

/// Draws one symbol of a sheet, with `scale` pixels for each of its units.
SvgDrawing DrawSvgSymbol(Import& import, const std::string& file, const std::string& id, float scale);

}  // namespace ebrin::pack
