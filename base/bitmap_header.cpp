/*
 * Reads a bitmap's header fields and judges whether the picture can be drawn. read_bitmap_header()
 * throws on a header it cannot make sense of; window_picture_problem() turns that into text and
 * adds the limits on size, depth, compression and length.
 */
#include "base/bitmap_header.h"

#include <climits>

#include "base/little_endian.h"

namespace q58 {

BitmapHeader read_bitmap_header(std::span<const uint8_t> b) {
  BitmapHeader h;
  h.info_at = b.size() >= 2 && b[0] == 'B' && b[1] == 'M' ? kBitmapFileHeaderSize : 0;
  if (b.size() < h.info_at + kBitmapInfoHeaderSize)
    throw BitmapHeaderError("too short for its header (" + std::to_string(b.size()) + " bytes)");
  h.info_size = le32(b, h.info_at);
  // Subtracting cannot wrap, since the length was checked above, whereas adding a huge info_size
  // to an offset might.
  if (h.info_size < kBitmapInfoHeaderSize || h.info_size > b.size() - h.info_at)
    throw BitmapHeaderError("unknown header size " + std::to_string(h.info_size));
  const int32_t width = le32_signed(b, h.info_at + 4), height = le32_signed(b, h.info_at + 8);
  // INT32_MIN has no positive counterpart in 32 bits, so the negation below would overflow.
  if (width <= 0 || height == 0 || height == INT32_MIN)
    throw BitmapHeaderError("size " + std::to_string(width) + " x " + std::to_string(height) +
                            " is not a picture (the width must be positive, the height not 0)");
  h.width = width;
  h.height = height < 0 ? -height : height;
  h.bottom_up = height > 0;
  h.bits_per_pixel = le16(b, h.info_at + 14);
  h.compression = le32(b, h.info_at + 16);
  h.colours_used = le32(b, h.info_at + 32);
  return h;
}

std::string window_picture_problem(std::span<const uint8_t> bytes) {
  BitmapHeader h;
  try {
    h = read_bitmap_header(bytes);
  } catch (const BitmapHeaderError& e) {
    return e.what();
  }
  // The limits come before the arithmetic: with sides and colours bounded, the products below stay
  // small.
  if (h.width > kLargestPictureSide || h.height > kLargestPictureSide)
    return "size " + std::to_string(h.width) + " x " + std::to_string(h.height) + " is out of range";
  if (h.bits_per_pixel != 8 && h.bits_per_pixel != 24)
    return std::to_string(h.bits_per_pixel) + " bits a pixel: a window picture has 8 or 24";
  if (h.compression != 0) return "compressed: a window picture is stored uncompressed";
  if (h.bits_per_pixel == 8 && h.colours_used > 256)
    return "a palette of " + std::to_string(h.colours_used) + " colours";
  const size_t palette = h.bits_per_pixel == 8 ? (h.colours_used == 0 ? 256 : h.colours_used) * 4 : 0;
  // A width of 3 at 24 bits has 9 bytes, rounded up to 12; the last row must have its padding too.
  const size_t stride = (size_t(h.width) * (h.bits_per_pixel / 8) + 3) & ~size_t(3);
  if (bytes.size() < h.palette_at() + palette + stride * size_t(h.height)) return "its pixels are cut short";
  return "";
}

}  // namespace q58
