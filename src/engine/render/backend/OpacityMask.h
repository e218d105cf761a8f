#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Bitmap.h"

namespace ebrin {

/// Which pixels of a picture are wholly opaque: what lies only on those may be copied without blending, which the
/// software renderer does several times faster. One bit a pixel.
class OpacityMask {
public:
    /// Takes the bitmap's size, and reads its rows from `first` up to `end` (the top row is 0).
    void Update(const Bitmap& bitmap, int first, int end);

    /// Of pixels counted from the top left corner. An area that leaves the picture is not opaque.
    bool IsOpaque(int x, int y, int width, int height) const;

private:
    int m_Width = 0;
    int m_Height = 0;
    std::size_t m_WordsPerRow = 0;
    std::vector<std::uint64_t> m_Bits;
};

}  // namespace ebrin
