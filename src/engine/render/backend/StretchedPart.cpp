#include "engine/render/backend/StretchedPart.h"

#include <cstring>
#include <vector>

namespace ebrin {
namespace {

// SDL's fixed point: 16 bits of fraction, of which the linear stretch weighs with 7.
constexpr int kFractionBits = 16;
constexpr std::int64_t kHalf = std::int64_t(1) << (kFractionBits - 1);
constexpr int kWeightBits = 7;
constexpr std::uint32_t kWholeWeight = 1u << kWeightBits;

/// The source pixels that a place of the stretched picture is made of, and the weight of the second.
struct Tap {
    int m_First = 0;
    int m_Second = 0;
    std::uint32_t m_Weight = 0;
};

/// For each place from `first` on, `count` of them, of `source` pixels stretched to `stretched`. The linear stretch
/// rounds where the first centre falls and repeats the edge pixels beyond the outer centres; the nearest takes the
/// pixel under each centre.
std::vector<Tap> TapsOf(int source, int stretched, int first, int count, bool isLinear) {
    const std::int64_t step = (std::int64_t(source) << kFractionBits) / stretched;
    const std::int64_t start = isLinear ? ((step * kHalf + kHalf) >> kFractionBits) - kHalf : step / 2;
    std::vector<Tap> taps;
    taps.reserve(static_cast<std::size_t>(count));
    for (int place = first; place < first + count; ++place) {
        const std::int64_t at = start + place * step;
        const int index = static_cast<int>(at >> kFractionBits);
        if (!isLinear) {
            taps.push_back({index, index, 0});
        } else if (at < 0) {
            taps.push_back({0, 0, 0});
        } else if (index > source - 2) {
            taps.push_back({source - 1, source - 1, 0});
        } else {
            const auto weight = static_cast<std::uint32_t>(at >> (kFractionBits - kWeightBits)) & (kWholeWeight - 1);
            taps.push_back({index, index + 1, weight});
        }
    }
    return taps;
}

std::uint32_t ToArgb(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
    return a << 24 | r << 16 | g << 8 | b;
}

/// Weighs `count` bytes of a row between two source rows, in blocks that the compiler makes vector sums of.
void WeighDown(const std::uint8_t* __restrict upper, const std::uint8_t* __restrict lower, std::uint32_t down,
               std::size_t count, std::uint16_t* __restrict into) {
    constexpr std::size_t kBlock = 16;
    const auto up = static_cast<std::uint16_t>(kWholeWeight - down);
    const auto downward = static_cast<std::uint16_t>(down);
    std::size_t at = 0;
    for (; at + kBlock <= count; at += kBlock) {
        for (std::size_t in = 0; in < kBlock; ++in)
            into[at + in] = static_cast<std::uint16_t>(upper[at + in] * up + lower[at + in] * downward);
    }
    for (; at < count; ++at) into[at] = static_cast<std::uint16_t>(upper[at] * up + lower[at] * downward);
}

/// Weighs a row that WeighDown gave, four channels a pixel from `first` on, along the row.
void WeighAcross(const std::uint16_t* __restrict weighed, const std::vector<Tap>& columns, int first,
                 std::uint32_t* __restrict into) {
    for (std::size_t x = 0; x < columns.size(); ++x) {
        const Tap& column = columns[x];
        const std::uint16_t* const left = weighed + static_cast<std::ptrdiff_t>(column.m_First - first) * 4;
        const std::uint16_t* const right = weighed + static_cast<std::ptrdiff_t>(column.m_Second - first) * 4;
        const std::uint32_t across = column.m_Weight;
        const std::uint32_t back = kWholeWeight - across;
        const auto channel = [&](int index) {
            return (left[index] * back + right[index] * across) >> (2 * kWeightBits);
        };
        into[x] = ToArgb(channel(0), channel(1), channel(2), channel(3));
    }
}

void TakeNearest(const Pixel* row, const std::vector<Tap>& columns, int first, std::uint32_t* into) {
    for (std::size_t x = 0; x < columns.size(); ++x) {
        const Pixel& pixel = row[columns[x].m_First - first];
        into[x] = ToArgb(pixel.r, pixel.g, pixel.b, pixel.a);
    }
}

}  // namespace

// Each row is weighed between its two source rows over the columns that it reads, then along the row, without
// rounding between the two, as SDL does.
void StretchPart(const Bitmap& source, const StretchedPart& part, bool isLinear, std::uint8_t* into, int pitch) {
    const SDL_Rect& area = part.m_Area;
    const SDL_Rect& shown = part.m_Shown;
    if (shown.w <= 0 || shown.h <= 0) return;
    const std::vector<Tap> columns = TapsOf(area.w, part.m_Size.x, shown.x, shown.w, isLinear);
    const std::vector<Tap> rows = TapsOf(area.h, part.m_Size.y, shown.y, shown.h, isLinear);
    const int first = columns.front().m_First;
    const int span = columns.back().m_Second - first + 1;
    const auto width = static_cast<std::size_t>(span);
    std::vector<std::uint16_t> weighed(isLinear ? width * 4 : 0);
    std::vector<std::uint32_t> row(static_cast<std::size_t>(shown.w));
    for (int y = 0; y < shown.h; ++y) {
        const Tap& tap = rows[static_cast<std::size_t>(y)];
        const Pixel* const upper = &source.At(area.x + first, area.y + tap.m_First);
        if (isLinear) {
            const Pixel* const lower = &source.At(area.x + first, area.y + tap.m_Second);
            WeighDown(&upper->r, &lower->r, tap.m_Weight, weighed.size(), weighed.data());
            WeighAcross(weighed.data(), columns, first, row.data());
        } else {
            TakeNearest(upper, columns, first, row.data());
        }
        std::memcpy(into + static_cast<std::ptrdiff_t>(y) * pitch, row.data(), row.size() * sizeof(std::uint32_t));
    }
}

}  // namespace ebrin
