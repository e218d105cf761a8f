#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Bitmap.h"

namespace ebrin::pack {

/// A PNG file of the 256 colours that serve the picture best. Flat art looks the same in a quarter of the bytes.
std::vector<std::uint8_t> ToIndexedPng(const Bitmap& picture);

}  // namespace ebrin::pack
