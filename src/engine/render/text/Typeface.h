#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace ebrin {

/// How much of each pixel a letter covers, from 0 to 255. The first row is the top one.
struct Coverage {
    Vec2i m_Size;
    /// The top left corner, from the pen's place on the baseline; y is up.
    Vec2i m_Corner;
    std::vector<std::uint8_t> m_Values;

    int At(int column, int row) const {
        const bool inside = column >= 0 && column < m_Size.x && row >= 0 && row < m_Size.y;
        return inside ? m_Values[row * m_Size.x + column] : 0;
    }
};

/// The outlines and measures of a font file. Measures are in ems.
class Typeface {
public:
    /// Columns of a Coverage to a pixel: what lets a letter start between two pixels.
    static constexpr int kOversampling = 4;

    /// Throws when the bytes are no font.
    explicit Typeface(std::vector<std::uint8_t> bytes);
    ~Typeface();

    /// Never given twice in a process.
    std::uint32_t Id() const { return m_Id; }

    float Ascent() const { return m_Ascent; }
    float LineHeight() const { return m_LineHeight; }
    float Advance(char32_t code);
    float Kerning(char32_t left, char32_t right);

    /// kOversampling times as wide as it will be drawn, and without empty margins.
    Coverage Rasterise(char32_t code, int pixelSize);

private:
    struct Faces;

    std::vector<std::uint8_t> m_Bytes;
    std::unique_ptr<Faces> m_Faces;
    std::uint32_t m_Id = 0;
    float m_Ascent = 0;
    float m_LineHeight = 0;
    std::unordered_map<char32_t, float> m_Advances;
    std::unordered_map<std::uint64_t, float> m_Kernings;
};

}  // namespace ebrin
