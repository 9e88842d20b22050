// The colours of a window's picture, read from a Windows bitmap: 8 bits a pixel through its
// palette, or 24 (blue, green, red, rows padded to four bytes).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/bitmap_header.h"

namespace q58 {

struct BitmapColours {
  int32_t width = 0, height = 0;
  std::vector<uint32_t> rgb;  // 0x00RRGGBB, row-major, top row first

  uint32_t at(int32_t x, int32_t y) const { return rgb[size_t(y) * size_t(width) + size_t(x)]; }
};

// Reads a bitmap window_picture_problem() passes (a palette index past the colours stored reads
// as black); throws BitmapHeaderError with that problem for any other.
BitmapColours decode_bitmap_colours(std::span<const uint8_t> bytes);

}  // namespace q58
