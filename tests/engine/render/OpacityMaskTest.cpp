/*
 * Checks that OpacityMask answers from its own record of a bitmap's alpha whether a whole area is
 * opaque. Update reads a range of rows into the mask, its end not included, and IsOpaque is then
 * asked without the bitmap.
 */
#include <gtest/gtest.h>

#include "engine/render/backend/OpacityMask.h"

namespace ebrin {
namespace {

struct Area {
    int m_X;
    int m_Y;
    int m_Width;
    int m_Height;
    bool m_IsOpaque;
};

// Wider than one word of the mask, with one pixel in the second row that is nearly opaque.
TEST(OpacityMask, AnAreaIsOpaqueOnlyWhenEveryPixelIs) {
    Bitmap bitmap({130, 3}, {10, 20, 30, 255});
    bitmap.At(100, 1).a = 254;
    OpacityMask mask;
    mask.Update(bitmap, 0, 3);
    // The third and fourth areas end just before the pixel at x 100 and start just after it, so
    // they stay opaque. The last four reach past an edge or are empty, and neither counts as
    // opaque.
    for (const auto& [x, y, width, height, isOpaque] : {
             Area{0, 0, 130, 1, true},
             Area{0, 0, 130, 2, false},
             Area{60, 1, 40, 2, true},
             Area{101, 1, 29, 1, true},
             Area{100, 1, 1, 1, false},
             Area{63, 0, 66, 3, false},
             Area{0, 2, 131, 1, false},
             Area{-1, 0, 2, 1, false},
             Area{0, 2, 1, 2, false},
             Area{5, 0, 0, 1, false},
         }) {
        EXPECT_EQ(mask.IsOpaque(x, y, width, height), isOpaque) << x << " " << y << " " << width << " " << height;
    }
}

TEST(OpacityMask, RereadsTheRowsItIsGivenAndStartsAfreshAtANewSize) {
    Bitmap bitmap({4, 2}, {0, 0, 0, 255});
    OpacityMask mask;
    mask.Update(bitmap, 0, 2);
    bitmap.At(1, 0).a = 0;
    bitmap.At(2, 1).a = 0;
    // Only row 1 is read again, so row 0 still counts as opaque although its pixel was cleared.
    mask.Update(bitmap, 1, 2);
    EXPECT_TRUE(mask.IsOpaque(0, 0, 4, 1));
    EXPECT_FALSE(mask.IsOpaque(0, 1, 4, 1));

    // The range is empty, but the new size makes the mask read the whole bitmap. The bitmap is
    // gone by the next line.
    mask.Update(Bitmap({8, 1}, {0, 0, 0, 255}), 0, 0);
    EXPECT_TRUE(mask.IsOpaque(0, 0, 8, 1));
}

}  // namespace
}  // namespace ebrin
