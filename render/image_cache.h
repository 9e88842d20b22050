// The module's pictures as cairo surfaces, made once per way they are drawn: with or without
// see-through black, lit or darkened for night, and as masks.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "base/cairo_handles.h"
#include "render/bitmap_source.h"

namespace q58::render {

// A rectangle in some pixel space, x0/y0 inclusive, x1/y1 exclusive; empty when x1 <= x0.
struct Box {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  bool operator==(const Box&) const = default;
};

Box intersect(const Box& a, const Box& b);

struct Image {
  SurfaceHandle surface;
  int32_t width = 0, height = 0;
  Box ink;  // the part of the picture that is not see-through
};

enum class Look { Lit, Night };

// How much of its colour a picture keeps at night unless it is flagged bright.
constexpr double kNightLight = 0.28;

// One colour channel as drawn at night.
inline uint8_t darkened(uint8_t channel) { return uint8_t(channel * kNightLight + 0.5); }

class ImageCache {
 public:
  explicit ImageCache(const BitmapSource& source) : source_(source) {}
  // The picture with this id as drawn, or null when the module has none.
  const Image* image(int32_t id, bool see_through, Look look);
  // The picture as a mask (A8): it lets through wherever it is not see-through black.
  const Image* mask(int32_t id);

 private:
  const BitmapSource& source_;
  // Looked up for every element of every gauge each frame: hashed on the id and the way drawn.
  // Nodes stay put as the tables grow, so the pictures handed out stay valid.
  std::unordered_map<uint64_t, Image> images_;
  std::unordered_map<int32_t, Image> masks_;
};

}  // namespace q58::render
