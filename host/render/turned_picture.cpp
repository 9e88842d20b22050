#include "host/render/turned_picture.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace q58::render {

namespace {

constexpr double kFixed = 65536.0;  // sample positions in 16.16 fixed point

struct Pixels {
  uint32_t* data;
  int32_t width, height, stride;  // stride in pixels

  explicit Pixels(cairo_surface_t* s)
      : data(reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s))),
        width(cairo_image_surface_get_width(s)),
        height(cairo_image_surface_get_height(s)),
        stride(cairo_image_surface_get_stride(s) / 4) {}

  uint32_t at(int32_t x, int32_t y) const {
    const bool inside = uint32_t(x) < uint32_t(width) && uint32_t(y) < uint32_t(height);
    return inside ? data[std::ptrdiff_t(y) * stride + x] : 0;
  }
};

// a and b mixed, b weighing w/256: the two channel pairs at once, each in a 16-bit lane.
inline uint32_t mix(uint32_t a, uint32_t b, uint32_t w) {
  const uint32_t rb = (((a & 0xFF00FFu) * (256 - w) + (b & 0xFF00FFu) * w) >> 8) & 0xFF00FFu;
  const uint32_t ag = (((a >> 8) & 0xFF00FFu) * (256 - w) + ((b >> 8) & 0xFF00FFu) * w) & 0xFF00FF00u;
  return rb | ag;
}

// The picture at (u, v), in 16.16 picture pixels measured from the first pixel's centre.
inline uint32_t sample_near_edge(const Pixels& p, int32_t u, int32_t v) {
  const int32_t x = u >> 16, y = v >> 16;
  const uint32_t fx = uint32_t(u >> 8) & 0xFFu, fy = uint32_t(v >> 8) & 0xFFu;
  const uint32_t top = mix(p.at(x, y), p.at(x + 1, y), fx);
  const uint32_t bottom = mix(p.at(x, y + 1), p.at(x + 1, y + 1), fx);
  return mix(top, bottom, fy);
}

#if defined(__SSE2__)
// The same where all four pixels lie inside the picture, with 7-bit weights as pixman uses:
// each channel of the row's two pixels in a 16-bit lane, the rows mixed first, then the halves.
inline uint32_t sample_inside(const Pixels& p, int32_t u, int32_t v) {
  const uint32_t* at = p.data + std::ptrdiff_t(v >> 16) * p.stride + (u >> 16);
  const __m128i top_row = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(at));
  const __m128i bottom_row = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(at + p.stride));
  if (_mm_cvtsi128_si64(_mm_or_si128(top_row, bottom_row)) == 0) return 0;  // see-through all round
  const __m128i zero = _mm_setzero_si128();
  const __m128i top = _mm_unpacklo_epi8(top_row, zero), bottom = _mm_unpacklo_epi8(bottom_row, zero);
  const __m128i fy = _mm_set1_epi16(int16_t((v >> 9) & 0x7F)), fx = _mm_set1_epi16(int16_t((u >> 9) & 0x7F));
  const __m128i rows = _mm_add_epi16(top, _mm_srai_epi16(_mm_mullo_epi16(_mm_sub_epi16(bottom, top), fy), 7));
  const __m128i right = _mm_srli_si128(rows, 8);
  const __m128i mixed = _mm_add_epi16(rows, _mm_srai_epi16(_mm_mullo_epi16(_mm_sub_epi16(right, rows), fx), 7));
  return uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(mixed, mixed)));
}
#else
inline uint32_t sample_inside(const Pixels& p, int32_t u, int32_t v) { return sample_near_edge(p, u, v); }
#endif

inline uint32_t sample(const Pixels& p, int32_t u, int32_t v) {
  const bool inside = uint32_t(u >> 16) < uint32_t(p.width - 1) && uint32_t(v >> 16) < uint32_t(p.height - 1);
  return inside ? sample_inside(p, u, v) : sample_near_edge(p, u, v);
}

// Premultiplied `s` over `d`: d keeps (255 - alpha of s) / 255 of itself, rounded.
inline uint32_t over(uint32_t s, uint32_t d) {
  const uint32_t keep = 255 - (s >> 24);
  uint32_t rb = (d & 0xFF00FFu) * keep + 0x800080u;
  rb = ((rb + ((rb >> 8) & 0xFF00FFu)) >> 8) & 0xFF00FFu;
  uint32_t ag = ((d >> 8) & 0xFF00FFu) * keep + 0x800080u;
  ag = (ag + ((ag >> 8) & 0xFF00FFu)) & 0xFF00FF00u;
  return s + (rb | ag);
}

// floor() for values already held near [0, count]: a plain conversion, no call into libm.
inline int32_t floor_small(double x) {
  const int32_t t = int32_t(x);
  return t > x ? t - 1 : t;
}

// The steps i in [0, count) at which start + i * step lies strictly between lo and hi;
// `per_step` is 1 / step.
struct Steps {
  int32_t first, end;
};
inline Steps steps_between(double start, double step, double per_step, double lo, double hi, int32_t count) {
  if (step == 0) return start > lo && start < hi ? Steps{0, count} : Steps{0, 0};
  double a = (lo - start) * per_step, b = (hi - start) * per_step;
  if (a > b) std::swap(a, b);
  a = std::clamp(a, -2.0, double(count) + 2), b = std::clamp(b, -2.0, double(count) + 2);
  const int32_t first = std::clamp(floor_small(a) + 1, 0, count);
  const int32_t end = std::clamp(-floor_small(-b), 0, count);  // ceil
  return Steps{first, std::max(first, end)};
}

int32_t fixed(double x) { return int32_t(std::lrint(x * kFixed)); }

// How the sample position moves across the target: (du, dv) a pixel along a row, with their
// reciprocals for finding where a row meets the ink.
struct Walk {
  double du, dv, per_du, per_dv;
  int32_t fixed_du, fixed_dv;
  Walk(double du, double dv)
      : du(du), dv(dv), per_du(du == 0 ? 0 : 1 / du), per_dv(dv == 0 ? 0 : 1 / dv), fixed_du(fixed(du)), fixed_dv(fixed(dv)) {}
};

// One target row: the sample position starts at (u, v), in picture pixels. Only the pixels
// whose samples reach the picture's ink (`ink`) are visited, so the fixed-point positions stay
// within the picture however far away the row starts.
inline void draw_row(uint32_t* row, int32_t count, const Pixels& p, const PixelBox& ink, double u, double v, const Walk& w) {
  const Steps across = steps_between(u, w.du, w.per_du, ink.x0 - 1, ink.x1, count);
  const Steps down = steps_between(v, w.dv, w.per_dv, ink.y0 - 1, ink.y1, count);
  const int32_t first = std::max(across.first, down.first), end = std::min(across.end, down.end);
  if (first >= end) return;
  int32_t fu = fixed(u + first * w.du), fv = fixed(v + first * w.dv);
  for (int32_t i = first; i < end; ++i, fu += w.fixed_du, fv += w.fixed_dv) {
    const uint32_t s = sample(p, fu, fv);
    if (s >= 0xFF000000u) row[i] = s;  // opaque: covers what is there
    else if (s != 0) row[i] = over(s, row[i]);
  }
}

}  // namespace

bool samples_like_cairo(const cairo_matrix_t& m) {
  cairo_matrix_t back = m;
  if (cairo_matrix_invert(&back) != CAIRO_STATUS_SUCCESS) return false;
  for (double e : {back.xx, back.yx, back.xy, back.yy})
    if (!(std::abs(e) <= 16)) return false;  // shrunk past what the 16.16 steps hold exactly
  return true;
}

void draw_turned(cairo_surface_t* target, const PixelBox& box, cairo_surface_t* picture,
                 const cairo_matrix_t& to_target, const PixelBox* ink) {
  cairo_matrix_t back = to_target;
  if (cairo_matrix_invert(&back) != CAIRO_STATUS_SUCCESS) return;
  cairo_surface_flush(target);
  cairo_surface_flush(picture);
  const Pixels out(target), in(picture);
  const PixelBox seen = ink != nullptr ? *ink : PixelBox{0, 0, in.width, in.height};
  const PixelBox b{std::max(box.x0, 0), std::max(box.y0, 0), std::min(box.x1, out.width), std::min(box.y1, out.height)};
  const Walk walk(back.xx, back.yx);
  double u = b.x0 + 0.5, v = b.y0 + 0.5;  // the first pixel's centre, into picture pixels
  cairo_matrix_transform_point(&back, &u, &v);
  u -= 0.5, v -= 0.5;
  for (int32_t y = b.y0; y < b.y1; ++y, u += back.xy, v += back.yy)  // a row down
    draw_row(out.data + std::ptrdiff_t(y) * out.stride + b.x0, b.x1 - b.x0, in, seen, u, v, walk);
  cairo_surface_mark_dirty_rectangle(target, b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0);
}

}  // namespace q58::render
