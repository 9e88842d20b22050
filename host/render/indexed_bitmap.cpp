/*
 * Decodes an uncompressed 8-bit bitmap held in memory into a palette and one index per pixel, top
 * row first and without row padding. read_header() checks the header's fields and works out where
 * the palette lies; decode_bitmap() then checks the total length once before it reads any colour
 * or pixel. A failed check throws RenderError through require().
 */
#include "host/render/indexed_bitmap.h"

namespace q58::render {

namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr uint32_t kMinInfoSize = 40;
constexpr int32_t kLargestSide = 16384;

// Does no bounds check of its own, so callers test the length first. Each byte is widened before
// its shift, since a plain int could overflow at << 24.
uint32_t le32(std::span<const uint8_t> b, size_t at) {
  return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}
uint16_t le16(std::span<const uint8_t> b, size_t at) { return uint16_t(b[at] | b[at + 1] << 8); }

void require(bool ok, const std::string& what) {
  if (!ok) throw RenderError("bitmap: " + what);
}

struct Header {
  size_t info = 0;         // where the info header starts
  size_t palette = 0;      // where the palette starts
  size_t colours = 256;    // palette entries stored
  bool bottom_up = true;
};

Header read_header(std::span<const uint8_t> b, IndexedBitmap& out) {
  Header h;
  // Data without the "BM" mark is taken to start directly at the info header, as bitmaps in
  // Windows resources do.
  h.info = b.size() >= 2 && b[0] == 'B' && b[1] == 'M' ? kFileHeaderSize : 0;
  require(b.size() >= h.info + kMinInfoSize, "too short for its header");
  const uint32_t info_size = le32(b, h.info);
  // Besides the minimum, this keeps the palette's start inside the data; the subtraction cannot
  // wrap after the length check above.
  require(info_size >= kMinInfoSize && info_size <= b.size() - h.info, "unknown header size " + std::to_string(info_size));
  const int32_t height = int32_t(le32(b, h.info + 8));
  out.width = int32_t(le32(b, h.info + 4));
  out.height = height < 0 ? -height : height;
  h.bottom_up = height > 0;
  require(out.width > 0 && out.width <= kLargestSide && out.height > 0 && out.height <= kLargestSide,
          "size " + std::to_string(out.width) + " x " + std::to_string(height) + " is out of range");
  require(le16(b, h.info + 14) == 8, "only 8 bits per pixel are drawn, not " + std::to_string(le16(b, h.info + 14)));
  require(le32(b, h.info + 16) == 0, "only uncompressed bitmaps are drawn");
  const uint32_t used = le32(b, h.info + 32);
  require(used <= 256, "palette of " + std::to_string(used) + " colours");
  // In this format a count of 0 stands for the full 256 colours.
  h.colours = used == 0 ? 256 : used;
  h.palette = h.info + info_size;
  return h;
}

}  // namespace

IndexedBitmap decode_bitmap(std::span<const uint8_t> b) {
  IndexedBitmap out;
  const Header h = read_header(b, out);
  // Stored rows are padded to a multiple of four bytes: a width of 5 takes 8.
  const size_t stride = (size_t(out.width) + 3) & ~size_t(3);
  const size_t pixels_at = h.palette + h.colours * 4;
  // This one test covers the palette and every row read below. The limit on each side, checked
  // earlier, keeps the product small enough not to overflow.
  require(b.size() >= pixels_at + stride * size_t(out.height), "pixel data is truncated");
  for (size_t i = 0; i < h.colours; ++i) {
    const size_t at = h.palette + i * 4;
    // Entries are stored blue, green, red and an unused byte, hence the reversed order.
    out.palette[i] = Rgb{b[at + 2], b[at + 1], b[at]};
  }
  out.pixels.resize(size_t(out.width) * size_t(out.height));
  for (int32_t y = 0; y < out.height; ++y) {
    // A bottom-up bitmap stores its last row first: with height 3, output row 0 comes from stored
    // row 2.
    const size_t row = size_t(h.bottom_up ? out.height - 1 - y : y);
    const auto src = b.subspan(pixels_at + row * stride, size_t(out.width));
    std::copy(src.begin(), src.end(), out.pixels.begin() + ptrdiff_t(size_t(y) * size_t(out.width)));
  }
  return out;
}

}  // namespace q58::render
