// Windows bitmap files of 8 bits per pixel: BITMAPFILEHEADER, BITMAPINFOHEADER, a palette of
// 256 entries and bottom-up rows padded to 4 bytes, as a resource compiler embeds them.
#pragma once

#include <cstdint>
#include <vector>

#include "resources/bitmaps/art/indexed_image.h"

namespace q58art {

std::vector<uint8_t> encode_bmp(const IndexedImage& image);

}  // namespace q58art
