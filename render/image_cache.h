// The module's pictures as cairo surfaces, made once per way they are drawn: with or without
// see-through black, as they are, darkened for night or in a tint, and as masks.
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

// How much of its colour a picture keeps at night unless it is flagged bright.
constexpr double kNightLight = 0.28;

// One colour channel as drawn at night.
inline uint8_t darkened(uint8_t channel) { return uint8_t(channel * kNightLight + 0.5); }

// One colour channel times a tint's share of it (0 to 255), rounded as cairo multiplies.
inline uint8_t tinted(uint8_t channel, uint8_t share) {
  const uint32_t t = uint32_t(channel) * share + 0x80;
  return uint8_t((t + (t >> 8)) >> 8);
}

// The light a picture is drawn in: as it is (Lit), darkened to the night light (Night), or in
// a tint (0xRRGGBB), each colour channel times the tint's share of it: the panel light's colour
// at night, the panel's own colour by day.
struct Look {
  enum class Light : uint8_t { AsIs, Dark, Tinted };
  Light light = Light::AsIs;
  uint32_t tint = 0xFFFFFF;  // for Tinted

  static const Look Lit, Night;
  static constexpr Look in_tint(uint32_t rgb) { return Look{Light::Tinted, rgb & 0xFFFFFFu}; }
  Rgb apply(Rgb c) const {
    switch (light) {
      case Light::Dark: return Rgb{darkened(c.r), darkened(c.g), darkened(c.b)};
      case Light::Tinted:
        return Rgb{tinted(c.r, uint8_t(tint >> 16)), tinted(c.g, uint8_t(tint >> 8)), tinted(c.b, uint8_t(tint))};
      case Light::AsIs: break;
    }
    return c;
  }
  // 26 bits that tell one look from another.
  uint32_t key() const { return uint32_t(light) << 24 | (light == Light::Tinted ? tint : 0); }
  bool operator==(const Look& o) const { return key() == o.key(); }
};
inline constexpr Look Look::Lit{};
inline constexpr Look Look::Night{Look::Light::Dark};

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
