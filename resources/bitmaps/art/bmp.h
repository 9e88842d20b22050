// Windows bitmap files of 8 bits per pixel: BITMAPFILEHEADER, BITMAPINFOHEADER, a palette of
// 256 entries and bottom-up rows padded to 4 bytes, as a resource compiler embeds them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "resources/bitmaps/art/indexed_image.h"

namespace q58art {

std::vector<uint8_t> encode_bmp(const IndexedImage& image);

// Writes the file; throws ArtError naming the path when it cannot.
void write_file(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

}  // namespace q58art
