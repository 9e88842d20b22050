/*
 * Decodes an 8-bit Windows bitmap into a palette and tightly packed rows, top row first. The
 * header is checked before the palette and pixel offsets are worked out from it, and the data's
 * length before anything is copied.
 */
#include "render/indexed_bitmap.h"

#include "base/bitmap_header.h"

namespace q58::render {

namespace {

constexpr int32_t kLargestSide = 16384;

void require(bool ok, const std::string& what) {
  if (!ok) throw RenderError("bitmap: " + what);
}

struct Header {
  size_t palette = 0;    // where the palette starts
  size_t colours = 256;  // palette entries stored
  bool bottom_up = true;
};

Header read_header(std::span<const uint8_t> b, IndexedBitmap& out) {
  BitmapHeader bh;
  try {
    bh = read_bitmap_header(b);
  } catch (const BitmapHeaderError& e) {
    throw RenderError(std::string("bitmap: ") + e.what());
  }
  out.width = bh.width;
  out.height = bh.height;
  require(out.width <= kLargestSide && out.height <= kLargestSide,
          "size " + std::to_string(out.width) + " x " + std::to_string(out.height) + " is out of range");
  require(bh.bits_per_pixel == 8, "only 8 bits per pixel are drawn, not " + std::to_string(bh.bits_per_pixel));
  require(bh.compression == 0, "only uncompressed bitmaps are drawn");
  require(bh.colours_used <= 256, "palette of " + std::to_string(bh.colours_used) + " colours");
  // A colour count of 0 means the full 256 entries.
  return Header{bh.palette_at(), bh.colours_used == 0 ? 256 : bh.colours_used, bh.bottom_up};
}

}  // namespace

IndexedBitmap decode_bitmap(std::span<const uint8_t> b) {
  IndexedBitmap out;
  const Header h = read_header(b, out);
  // Stored rows are padded to a multiple of 4 bytes: a width of 5 takes 8.
  const size_t stride = (size_t(out.width) + 3) & ~size_t(3);
  const size_t pixels_at = h.palette + h.colours * 4;
  require(b.size() >= pixels_at + stride * size_t(out.height), "pixel data is truncated");
  for (size_t i = 0; i < h.colours; ++i) {
    const size_t at = h.palette + i * 4;
    // Entries are stored blue, green, red, unused. Those past the stored count stay black, so
    // every pixel byte has a colour.
    out.palette[i] = Rgb{b[at + 2], b[at + 1], b[at]};
  }
  out.pixels.resize(size_t(out.width) * size_t(out.height));
  for (int32_t y = 0; y < out.height; ++y) {
    // In a bottom-up bitmap of height 3, output row 0 comes from stored row 2.
    const size_t row = size_t(h.bottom_up ? out.height - 1 - y : y);
    const auto src = b.subspan(pixels_at + row * stride, size_t(out.width));
    std::copy(src.begin(), src.end(), out.pixels.begin() + ptrdiff_t(size_t(y) * size_t(out.width)));
  }
  return out;
}

}  // namespace q58::render
