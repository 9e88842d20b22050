/*
 * Turns a bitmap's bytes into one top-down array of colours, whichever way its rows are stored.
 * window_picture_problem() runs first, and the loops rely on it: they index the bytes without
 * checks of their own.
 */
#include "base/bitmap_colours.h"

#include <array>

namespace q58 {

namespace {

uint32_t rgb(uint8_t r, uint8_t g, uint8_t b) { return uint32_t(r) << 16 | uint32_t(g) << 8 | b; }

}  // namespace

BitmapColours decode_bitmap_colours(std::span<const uint8_t> bytes) {
  if (const std::string problem = window_picture_problem(bytes); !problem.empty()) throw BitmapHeaderError(problem);
  const BitmapHeader h = read_bitmap_header(bytes);
  BitmapColours out{h.width, h.height, std::vector<uint32_t>(size_t(h.width) * size_t(h.height))};
  const auto row_of = [&](int32_t y) { return size_t(h.bottom_up ? h.height - 1 - y : y); };
  if (h.bits_per_pixel == 8) {
    const size_t colours = h.colours_used == 0 ? 256 : h.colours_used;
    // Zero-filled, so an index past the stored colours gives black instead of reading beyond the
    // palette.
    std::array<uint32_t, 256> palette{};
    for (size_t i = 0; i < colours; ++i) {
      const uint8_t* c = bytes.data() + h.palette_at() + i * 4;
      palette[i] = rgb(c[2], c[1], c[0]);
    }
    // Rows are padded to four bytes: a width of 5 takes 8.
    const size_t stride = (size_t(h.width) + 3) & ~size_t(3), pixels_at = h.palette_at() + colours * 4;
    for (int32_t y = 0; y < h.height; ++y) {
      const uint8_t* src = bytes.data() + pixels_at + stride * row_of(y);
      for (int32_t x = 0; x < h.width; ++x) out.rgb[size_t(y) * size_t(h.width) + size_t(x)] = palette[src[x]];
    }
    return out;
  }
  // No palette is skipped at 24 bits: the pixels are read from straight after the info header.
  const size_t stride = (size_t(h.width) * 3 + 3) & ~size_t(3);
  for (int32_t y = 0; y < h.height; ++y) {
    const uint8_t* src = bytes.data() + h.palette_at() + stride * row_of(y);
    for (int32_t x = 0; x < h.width; ++x, src += 3)
      out.rgb[size_t(y) * size_t(h.width) + size_t(x)] = rgb(src[2], src[1], src[0]);
  }
  return out;
}

}  // namespace q58
