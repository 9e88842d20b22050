// 256-colour pictures: the form every bitmap resource of the module takes.
#pragma once

#include <cairo.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "resources/bitmaps/art/basics.h"
#include "resources/bitmaps/art/canvas.h"

namespace q58art {

struct Rgb8 {
  uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb8&) const = default;
};

// Palette index 0 is exact black, which the simulator draws as see-through; no other palette
// entry that a pixel uses is exact black.
constexpr uint8_t kTransparentIndex = 0;
constexpr Rgb8 kTransparentBlack{0, 0, 0};
// What exact black paint becomes so that it stays visible.
constexpr Rgb8 kNearBlack{8, 8, 8};

struct IndexedImage {
  Size size;
  std::array<Rgb8, 256> palette{};
  std::vector<uint8_t> pixels;  // row-major, top row first

  uint8_t at(int x, int y) const { return pixels[size_t(y) * size.width + x]; }
  Rgb8 colour(int x, int y) const { return palette[at(x, y)]; }
  bool transparent(int x, int y) const { return palette[at(x, y)] == kTransparentBlack; }
};

// Turns a drawn ARGB surface into a 256-colour picture: pixels less than half covered become
// see-through, the rest take their full colour, and a median-cut palette of up to 255 colours
// holds them (exactly, when the picture has no more colours than that).
IndexedImage quantise(cairo_surface_t* surface);

// The picture as a cairo surface again (see-through pixels transparent), for previews.
SurfaceHandle to_surface(const IndexedImage& image);

}  // namespace q58art
