/*
 * Turns palette bitmaps into cairo surfaces, ARGB for pictures and A8 for masks, and keeps each
 * result for later calls. While the pixels are written, the box of those not see-through is
 * gathered as the image's ink. An id the source lacks is not remembered here, so the source is
 * asked again each time.
 */
#include "render/image_cache.h"

#include <algorithm>
#include <cstring>

#include "render/turned_picture.h"

namespace q58::render {

Box intersect(const Box& a, const Box& b) {
  return Box{std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

namespace {

uint32_t argb(Rgb c, bool see_through, Look look) {
  // The test must come before the look is applied: at night a channel of 1 becomes 0 (0.28 + 0.5,
  // cut to 0), and such near-black pixels must stay opaque.
  if (see_through && c == kSeeThrough) return 0;
  c = look.apply(c);
  return 0xFF000000u | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
}

// Grows `ink` to hold pixel (x, y).
void take_pixel(Box& ink, int32_t x, int32_t y) {
  // The first pixel replaces the empty box; merging with it would stretch the ink to the origin.
  if (ink.empty()) {
    ink = Box{double(x), double(y), double(x + 1), double(y + 1)};
    return;
  }
  ink = Box{std::min(ink.x0, double(x)), std::min(ink.y0, double(y)), std::max(ink.x1, double(x + 1)),
            std::max(ink.y1, double(y + 1))};
}

// Writes every pixel through `pixel` (which returns whether it is ink) and keeps the ink's box.
template <typename Pixel>
Box fill_rows(cairo_surface_t* s, const IndexedBitmap& b, Pixel pixel) {
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  Box ink;
  for (int32_t y = 0; y < b.height; ++y)
    for (int32_t x = 0; x < b.width; ++x)
      if (pixel(data + ptrdiff_t(y) * stride, x, b.colour(x, y))) take_pixel(ink, x, y);
  cairo_surface_mark_dirty(s);
  return ink;
}

Image to_image(const IndexedBitmap& b, bool see_through, Look look) {
  Image out{make_picture_surface(b.width, b.height), b.width, b.height, {}};
  out.ink = fill_rows(out.surface.get(), b, [&](unsigned char* row, int32_t x, Rgb c) {
    const uint32_t v = argb(c, see_through, look);
    std::memcpy(row + size_t(x) * 4, &v, 4);
    // Opaque pixels have alpha 0xFF, so only see-through ones are 0.
    return v != 0;
  });
  return out;
}

Image to_mask(const IndexedBitmap& b) {
  Image out{make_surface(CAIRO_FORMAT_A8, b.width, b.height), b.width, b.height, {}};
  out.ink = fill_rows(out.surface.get(), b, [](unsigned char* row, int32_t x, Rgb c) {
    row[x] = c == kSeeThrough ? 0 : 0xFF;
    return c != kSeeThrough;
  });
  return out;
}

}  // namespace

const Image* ImageCache::image(int32_t id, bool see_through, Look look) {
  // The look fills bits 0 to 25, the see-through flag bit 26 and the id the bits from 27 up, so no
  // two ways of drawing collide. Id 1, see-through, at night gives 0xD000000.
  const uint64_t key = uint64_t(uint32_t(id)) << 27 | uint64_t(see_through) << 26 | look.key();
  if (auto it = images_.find(key); it != images_.end()) return &it->second;
  const IndexedBitmap* b = source_.find(id);
  if (b == nullptr) return nullptr;
  return &images_.emplace(key, to_image(*b, see_through, look)).first->second;
}

const Image* ImageCache::mask(int32_t id) {
  if (auto it = masks_.find(id); it != masks_.end()) return &it->second;
  const IndexedBitmap* b = source_.find(id);
  if (b == nullptr) return nullptr;
  return &masks_.emplace(id, to_mask(*b)).first->second;
}

}  // namespace q58::render
