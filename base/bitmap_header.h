// The header of a Windows bitmap, read once for the whole host: with its 14-byte file header
// (a .bmp file, starting "BM") or without it (a bitmap resource).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "base/error.h"

namespace q58 {

struct BitmapHeaderError : Error {
  explicit BitmapHeaderError(const std::string& message) : Error(Kind::Input, message) {}
};

struct BitmapHeader {
  size_t info_at = 0;      // where the info header starts: 14 in a file, 0 in a resource
  uint32_t info_size = 0;  // 40 or more
  int32_t width = 0;       // positive
  int32_t height = 0;      // positive, whichever way the rows run
  bool bottom_up = true;   // rows stored bottom row first (a positive stored height)
  uint16_t bits_per_pixel = 0;
  uint32_t compression = 0;   // 0: uncompressed
  uint32_t colours_used = 0;  // 0: all the bit depth allows
  size_t palette_at() const { return info_at + info_size; }
};

constexpr size_t kBitmapFileHeaderSize = 14;
constexpr uint32_t kBitmapInfoHeaderSize = 40;

// Throws BitmapHeaderError, saying what is wrong, for bytes too short for the header, a header
// size it does not know, a width that is not positive, or a height of 0 or -2147483648 (whose
// size as a number of rows cannot be taken).
BitmapHeader read_bitmap_header(std::span<const uint8_t> bytes);

// The most pixels a side of a picture may have; larger ones are refused before any is read.
constexpr int32_t kLargestPictureSide = 16384;

// Why a bitmap cannot be drawn as a panel window's picture, "" when it can: it must be
// uncompressed, of 8 bits a pixel (with its palette) or 24, within the largest side, and hold
// every row it says it has.
std::string window_picture_problem(std::span<const uint8_t> bytes);

}  // namespace q58
