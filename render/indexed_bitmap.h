// The module's pictures as the renderer reads them: 8 bits per pixel with a 256-colour palette.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "render/render_error.h"

namespace q58::render {

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

// With the transparency flag, this palette colour is see-through.
constexpr Rgb kSeeThrough{0, 0, 0};

struct IndexedBitmap {
  int32_t width = 0, height = 0;
  std::array<Rgb, 256> palette{};
  std::vector<uint8_t> pixels;  // row-major, top row first

  Rgb colour(int32_t x, int32_t y) const { return palette[pixels[size_t(y) * size_t(width) + size_t(x)]]; }
};

// Reads an uncompressed 8-bit Windows bitmap, with or without its 14-byte file header (a
// bitmap resource has none). Throws RenderError for anything else or for truncated data.
IndexedBitmap decode_bitmap(std::span<const uint8_t> bytes);

}  // namespace q58::render
