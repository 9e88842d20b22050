#include "render/turned_picture.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "base/pixels.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace q58::render {

namespace {

constexpr double kFixed = 65536.0;  // sample positions in 16.16 fixed point

// The see-through pixels kept around a picture made by make_picture_surface(), on every side.
constexpr int32_t kMargin = 1;

// Marks a picture made by make_picture_surface(); its user data is the whole margined buffer.
const cairo_user_data_key_t kMarginedKey{};

struct Pixels {
  uint32_t* data;
  int32_t width, height, stride;  // stride in pixels
  // The see-through pixels around the picture that may be read (kMargin, or none), and the
  // bounds within which a sample's four pixels are read directly: x + margin < reach_x, as
  // unsigned, where x is the left pixels' column (and the same down).
  int32_t margin;
  uint32_t reach_x, reach_y;

  explicit Pixels(cairo_surface_t* s)
      : data(reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s))),
        width(cairo_image_surface_get_width(s)),
        height(cairo_image_surface_get_height(s)),
        stride(cairo_image_surface_get_stride(s) / 4),
        margin(cairo_surface_get_user_data(s, &kMarginedKey) != nullptr ? kMargin : 0),
        reach_x(uint32_t(width - 1 + 2 * margin)),
        reach_y(uint32_t(height - 1 + 2 * margin)) {}

  uint32_t at(int32_t x, int32_t y) const {
    const bool inside = uint32_t(x) < uint32_t(width) && uint32_t(y) < uint32_t(height);
    return inside ? data[std::ptrdiff_t(y) * stride + x] : 0;
  }
};

// The picture at (u, v), in 16.16 picture pixels measured from the first pixel's centre, from
// its four pixels: with 7-bit weights as pixman uses, the rows mixed first, then the halves.
#if defined(__SSE2__)
// The two rows' pixel pairs in the low halves; each channel in a 16-bit lane.
inline uint32_t mix_four(__m128i top_row, __m128i bottom_row, int32_t u, int32_t v) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i top = _mm_unpacklo_epi8(top_row, zero), bottom = _mm_unpacklo_epi8(bottom_row, zero);
  const __m128i fy = _mm_set1_epi16(int16_t((v >> 9) & 0x7F)), fx = _mm_set1_epi16(int16_t((u >> 9) & 0x7F));
  const __m128i rows = _mm_add_epi16(top, _mm_srai_epi16(_mm_mullo_epi16(_mm_sub_epi16(bottom, top), fy), 7));
  const __m128i right = _mm_srli_si128(rows, 8);
  const __m128i mixed = _mm_add_epi16(rows, _mm_srai_epi16(_mm_mullo_epi16(_mm_sub_epi16(right, rows), fx), 7));
  return uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(mixed, mixed)));
}

// Where all four pixels may be read (inside the picture or its margin).
inline uint32_t sample_direct(const Pixels& p, int32_t u, int32_t v) {
  const uint32_t* at = p.data + std::ptrdiff_t(v >> 16) * p.stride + (u >> 16);
  const __m128i top_row = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(at));
  const __m128i bottom_row = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(at + p.stride));
  if (_mm_cvtsi128_si64(_mm_or_si128(top_row, bottom_row)) == 0) return 0;  // see-through all round
  return mix_four(top_row, bottom_row, u, v);
}

// Anywhere: the pixels outside the picture are see-through.
inline uint32_t sample_near_edge(const Pixels& p, int32_t u, int32_t v) {
  const int32_t x = u >> 16, y = v >> 16;
  const uint32_t top_left = p.at(x, y), top_right = p.at(x + 1, y), bottom_left = p.at(x, y + 1),
                 bottom_right = p.at(x + 1, y + 1);
  if ((top_left | top_right | bottom_left | bottom_right) == 0) return 0;  // see-through all round
  return mix_four(_mm_set_epi32(0, 0, int32_t(top_right), int32_t(top_left)),
                  _mm_set_epi32(0, 0, int32_t(bottom_right), int32_t(bottom_left)), u, v);
}
#else
// The same sums a channel at a time.
inline uint32_t mix_four(uint32_t top_left, uint32_t top_right, uint32_t bottom_left, uint32_t bottom_right, int32_t u,
                         int32_t v) {
  const int32_t fx = (u >> 9) & 0x7F, fy = (v >> 9) & 0x7F;
  uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const auto channel = [shift](uint32_t pixel) { return int32_t((pixel >> shift) & 0xFF); };
    const int32_t left = channel(top_left) + (((channel(bottom_left) - channel(top_left)) * fy) >> 7);
    const int32_t right = channel(top_right) + (((channel(bottom_right) - channel(top_right)) * fy) >> 7);
    out |= uint32_t(left + (((right - left) * fx) >> 7)) << shift;
  }
  return out;
}

inline uint32_t sample_direct(const Pixels& p, int32_t u, int32_t v) {
  const uint32_t* at = p.data + std::ptrdiff_t(v >> 16) * p.stride + (u >> 16);
  return mix_four(at[0], at[1], at[p.stride], at[p.stride + 1], u, v);
}

inline uint32_t sample_near_edge(const Pixels& p, int32_t u, int32_t v) {
  const int32_t x = u >> 16, y = v >> 16;
  return mix_four(p.at(x, y), p.at(x + 1, y), p.at(x, y + 1), p.at(x + 1, y + 1), u, v);
}
#endif

// True when all four pixels of the sample at (u, v) may be read directly.
inline bool direct(const Pixels& p, int32_t u, int32_t v) {
  return uint32_t((u >> 16) + p.margin) < p.reach_x && uint32_t((v >> 16) + p.margin) < p.reach_y;
}

inline uint32_t sample(const Pixels& p, int32_t u, int32_t v) {
  return direct(p, u, v) ? sample_direct(p, u, v) : sample_near_edge(p, u, v);
}

// floor() of a value held within [-2, count + 2], as a truncation of a positive one: no call
// into libm and no branch.
inline int32_t floor_held(double x) { return int32_t(x + 4.0) - 4; }

// To 16.16, rounded to nearest (ties to even) as lrint rounds, without the call into libm.
inline int32_t fixed(double x) {
#if defined(__SSE2__) && defined(__x86_64__)
  return int32_t(_mm_cvtsd_si64(_mm_set_sd(x * kFixed)));
#else
  return int32_t(std::lrint(x * kFixed));
#endif
}

// Along one picture axis, the steps i in [0, count) of each target row at which the sample
// position start + i * step lies strictly between lo and hi. The position where a row starts
// moves by `row_step` a row down, so the two bounds, measured in steps, move by a fixed amount
// a row: worked out once, then only added up.
class RowSpan {
 public:
  // `per_step` is 1 / step.
  RowSpan(double start, double row_step, double step, double per_step, double lo, double hi, int32_t count)
      : start_(start), row_step_(row_step), lo_(lo), hi_(hi), count_(count), step_(step) {
    if (step == 0) return;
    a_ = (lo - start) * per_step, b_ = (hi - start) * per_step;
    da_ = -row_step * per_step, db_ = da_;
    if (a_ > b_) std::swap(a_, b_);
  }
  // This row's steps; then moves a row down.
  void take(int32_t& first, int32_t& end) {
    if (step_ == 0) {
      if (!(start_ > lo_ && start_ < hi_)) end = 0;
      start_ += row_step_;
      return;
    }
    const double top = double(count_) + 2;
    const double a = std::clamp(a_, -2.0, top), b = std::clamp(b_, -2.0, top);
    a_ += da_, b_ += db_;
    first = std::max(first, floor_held(a) + 1);
    end = std::min(end, count_ + 4 - int32_t(double(count_ + 4) - b));  // ceil(b)
  }

 private:
  double start_, row_step_, lo_, hi_;
  int32_t count_;
  double step_, a_ = 0, b_ = 0, da_ = 0, db_ = 0;
};

// Samples [first, end) of a row from the sample at (fu, fv), in 16.16 picture pixels.
template <uint32_t (*Sample)(const Pixels&, int32_t, int32_t)>
inline void draw_samples(uint32_t* row, int32_t first, int32_t end, const Pixels& p, int32_t fu, int32_t fv,
                         int32_t fixed_du, int32_t fixed_dv) {
  for (int32_t i = first; i < end; ++i, fu += fixed_du, fv += fixed_dv) {
    const uint32_t s = Sample(p, fu, fv);
    if (s >= 0xFF000000u) row[i] = s;  // opaque: covers what is there
    else if (s != 0) row[i] = over(s, row[i]);
  }
}

// Samples [first, end) of a target row whose first sample is at (u, v), in picture pixels. The
// samples lie on a line, and the pixels that may be read directly a box: when the run's first
// and last samples are in it, so is every one between, and none is tested.
inline void draw_run(uint32_t* row, int32_t first, int32_t end, const Pixels& p, double u, double v, double du,
                     double dv, int32_t fixed_du, int32_t fixed_dv) {
  const int32_t fu = fixed(u + first * du), fv = fixed(v + first * dv);
  const int32_t last = end - 1 - first;
  const bool inside = direct(p, fu, fv) && direct(p, fu + last * fixed_du, fv + last * fixed_dv);
  if (inside) draw_samples<sample_direct>(row, first, end, p, fu, fv, fixed_du, fixed_dv);
  else draw_samples<sample>(row, first, end, p, fu, fv, fixed_du, fixed_dv);
}

void release_pixels(void* pixels) { delete[] static_cast<uint32_t*>(pixels); }

}  // namespace

SurfaceHandle make_picture_surface(int width, int height) {
  if (width <= 0 || height <= 0 || width > (1 << 15) || height > (1 << 15))
    return make_surface(CAIRO_FORMAT_ARGB32, width, height);  // says why, or makes it as cairo does
  const int stride = width + 2 * kMargin;
  auto* pixels = new uint32_t[size_t(stride) * size_t(height + 2 * kMargin)]();
  auto* origin = reinterpret_cast<unsigned char*>(pixels + kMargin * stride + kMargin);
  SurfaceHandle s(cairo_image_surface_create_for_data(origin, CAIRO_FORMAT_ARGB32, width, height, stride * 4));
  if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS ||
      cairo_surface_set_user_data(s.get(), &kMarginedKey, pixels, release_pixels) != CAIRO_STATUS_SUCCESS) {
    delete[] pixels;  // a surface in error owns nothing
    return make_surface(CAIRO_FORMAT_ARGB32, width, height);
  }
  return s;
}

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
  if (b.x1 <= b.x0 || b.y1 <= b.y0) return;
  const int32_t count = b.x1 - b.x0;
  double u = b.x0 + 0.5, v = b.y0 + 0.5;  // the first pixel's centre, into picture pixels
  cairo_matrix_transform_point(&back, &u, &v);
  u -= 0.5, v -= 0.5;
  // Only the pixels whose samples reach the picture's ink are visited, so the fixed-point
  // positions stay within the picture however far away a row starts.
  const double per_du = back.xx == 0 ? 0 : 1 / back.xx, per_dv = back.yx == 0 ? 0 : 1 / back.yx;
  RowSpan across(u, back.xy, back.xx, per_du, seen.x0 - 1, seen.x1, count);
  RowSpan down(v, back.yy, back.yx, per_dv, seen.y0 - 1, seen.y1, count);
  const int32_t fixed_du = fixed(back.xx), fixed_dv = fixed(back.yx);
  for (int32_t y = b.y0; y < b.y1; ++y, u += back.xy, v += back.yy) {  // a row down
    int32_t first = 0, end = count;
    across.take(first, end);
    down.take(first, end);
    if (first >= end) continue;
    draw_run(out.data + std::ptrdiff_t(y) * out.stride + b.x0, first, end, in, u, v, back.xx, back.yx, fixed_du,
             fixed_dv);
  }
  cairo_surface_mark_dirty_rectangle(target, b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0);
}

}  // namespace q58::render
