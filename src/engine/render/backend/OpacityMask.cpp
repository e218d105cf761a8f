/*
 * Keeps one bit for each pixel, set where its alpha is 255, so that a rectangle can be tested up
 * to 64 pixels at a time. Update and IsOpaque share the layout: each row starts a new word, its
 * leftmost pixel in the lowest bit.
 */
#include "engine/render/backend/OpacityMask.h"

#include <algorithm>

namespace ebrin {
namespace {

constexpr int kBitsPerWord = 64;

/// The bits from `first` up to `end` of a word, both within 0 and 64.
std::uint64_t BitsBetween(int first, int end) {
    // Shifting by 64 would be undefined, so a full word is a case of its own. From 2 up to 5 gives
    // 31 without 3, which is 28: bits 2, 3 and 4.
    const std::uint64_t below = end == kBitsPerWord ? ~0ull : (1ull << end) - 1;
    return below & ~((1ull << first) - 1);
}

}  // namespace

void OpacityMask::Update(const Bitmap& bitmap, int first, int end) {
    if (bitmap.Size() != Vec2i(m_Width, m_Height)) {
        m_Width = bitmap.Size().x;
        m_Height = bitmap.Size().y;
        m_WordsPerRow = static_cast<std::size_t>((m_Width + kBitsPerWord - 1) / kBitsPerWord);
        m_Bits.assign(m_WordsPerRow * static_cast<std::size_t>(m_Height), 0);
        // The old bits are gone, so every row is taken, whatever range was asked for.
        first = 0;
        end = m_Height;
    }
    // Each word is gathered before it is stored, which takes a large picture's mask several times quicker.
    for (int row = std::max(first, 0); row < std::min(end, m_Height); ++row) {
        std::uint64_t* const words = &m_Bits[static_cast<std::size_t>(row) * m_WordsPerRow];
        const Pixel* const pixels = bitmap.Pixels().data() + static_cast<std::size_t>(row) * m_Width;
        for (int word = 0; word * kBitsPerWord < m_Width; ++word) {
            const int from = word * kBitsPerWord;
            const int count = std::min(kBitsPerWord, m_Width - from);
            std::uint64_t bits = 0;
            for (int bit = 0; bit < count; ++bit) bits |= std::uint64_t(pixels[from + bit].a == 255) << bit;
            words[word] = bits;
        }
    }
}

bool OpacityMask::IsOpaque(int x, int y, int width, int height) const {
    // Subtracting keeps a huge width or height from overflowing, as x + width could.
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || width > m_Width - x || height > m_Height - y) return false;
    const int firstWord = x / kBitsPerWord;
    const int lastWord = (x + width - 1) / kBitsPerWord;
    for (int row = y; row < y + height; ++row) {
        const std::uint64_t* const words = &m_Bits[static_cast<std::size_t>(row) * m_WordsPerRow];
        for (int word = firstWord; word <= lastWord; ++word) {
            // With x 60 and width 10, word 0 is tested from bit 60 up to 64 and word 1 from 0 up
            // to 6.
            const int from = std::max(x - word * kBitsPerWord, 0);
            const int to = std::min(x + width - word * kBitsPerWord, kBitsPerWord);
            const std::uint64_t wanted = BitsBetween(from, to);
            if ((words[word] & wanted) != wanted) return false;
        }
    }
    return true;
}

}  // namespace ebrin
