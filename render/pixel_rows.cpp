/*
 * Works on the memory of cairo image surfaces directly. The drawing functions share one order:
 * flush the surfaces so their memory is current, clip the box with within_both, return if nothing
 * is left, walk the rows, then mark the changed rectangle dirty so cairo takes note of it.
 * Blending goes down to over_row, which has an SSE2 and a plain form; over_row_runs splits a row
 * so that opaque stretches are copied instead. opaque_runs and ink_spans scan a picture beforehand
 * into per-row run lists, which the drawing functions use only if they match the source's height.
 */
#include "render/pixel_rows.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <utility>

#include "base/pixels.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace q58::render {

namespace {

// A view of a surface's pixels, taken once per call; it owns nothing, so the surface must outlive
// it and be flushed before pixels are touched through it.
struct Rows {
  unsigned char* data;
  int32_t width, height, stride;

  explicit Rows(cairo_surface_t* s)
      : data(cairo_image_surface_get_data(s)),
        width(cairo_image_surface_get_width(s)),
        height(cairo_image_surface_get_height(s)),
        stride(cairo_image_surface_get_stride(s)) {}
  // The stride counts bytes, not pixels, and may exceed width * 4. The offsets are widened to
  // ptrdiff_t before multiplying so that a large picture can't overflow 32 bits.
  uint32_t* row(int32_t x, int32_t y) const {
    return reinterpret_cast<uint32_t*>(data + std::ptrdiff_t(y) * stride + std::ptrdiff_t(x) * 4);
  }
};

// `box` of the source held within the source and, moved by (dx, dy), within the target.
PixelBox within_both(const Rows& to, const Rows& from, const PixelBox& box, int32_t dx, int32_t dy) {
  // The result stays in source coordinates. With dx = -10, a source 100 wide and a target 50 wide,
  // columns are held to [10, 60), which land on [0, 50) of the target. A box that misses either
  // picture comes out with x1 <= x0 or y1 <= y0, which callers must test.
  return PixelBox{std::max({box.x0, 0, -dx}), std::max({box.y0, 0, -dy}), std::min({box.x1, from.width, to.width - dx}),
                  std::min({box.y1, from.height, to.height - dy})};
}

#if defined(__SSE2__)
// Four premultiplied pixels `src` over four `dst`, with over()'s sums lane by lane.
inline __m128i over4(__m128i src, __m128i dst) {
  const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(0x80), full = _mm_set1_epi16(0xFF);
  __m128i out[2];
  for (int half_index = 0; half_index < 2; ++half_index) {
    const __m128i s16 = half_index == 0 ? _mm_unpacklo_epi8(src, zero) : _mm_unpackhi_epi8(src, zero);
    const __m128i d16 = half_index == 0 ? _mm_unpacklo_epi8(dst, zero) : _mm_unpackhi_epi8(dst, zero);
    // each pixel's alpha in all four of its lanes, then 255 less it
    const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s16, 0xFF), 0xFF);
    // Divides by 255 with rounding, without a division: t = d * (255 - a) + 128, then (t + (t >>
    // 8)) >> 8. For d = 200 and a = 128, t is 25528 and the result 100. The largest sum, 65153 +
    // 254, still fits an unsigned 16-bit lane.
    const __m128i t = _mm_add_epi16(_mm_mullo_epi16(d16, _mm_sub_epi16(full, a)), half);
    const __m128i kept = _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    // The byte-wise saturating add holds a channel at 255 rather than letting it carry into the
    // lane's upper byte, so the pack below gets values from 0 to 255.
    out[half_index] = _mm_adds_epu8(s16, kept);
  }
  return _mm_packus_epi16(out[0], out[1]);
}

inline __m128i load4(const uint32_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
inline void store4(uint32_t* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }
// The first n (1 to 3) pixels at p, the other lanes see-through; and stored back.
inline __m128i load_rest(const uint32_t* p, int32_t n) {
  // Reads no pixel beyond n, since the row's memory may end there. The lanes left zero blend to
  // nothing and store_rest doesn't write them.
  return _mm_setr_epi32(int32_t(p[0]), n > 1 ? int32_t(p[1]) : 0, n > 2 ? int32_t(p[2]) : 0, 0);
}
inline void store_rest(uint32_t* p, __m128i v, int32_t n) {
  p[0] = uint32_t(_mm_cvtsi128_si32(v));
  if (n > 1) p[1] = uint32_t(_mm_cvtsi128_si32(_mm_srli_si128(v, 4)));
  if (n > 2) p[2] = uint32_t(_mm_cvtsi128_si32(_mm_srli_si128(v, 8)));
}

// `s` over `u`, written to `d` (which may be `u`): four pixels at once; see-through groups take
// `u` as it is and opaque ones `s`. The last one to three go through the same sums, a row's ends
// being short runs more often than not.
void over_row(uint32_t* d, const uint32_t* u, const uint32_t* s, int32_t count) {
  int32_t i = 0;
  const __m128i alpha_bits = _mm_set1_epi32(int32_t(0xFF000000u)), zero = _mm_setzero_si128();
  for (; i + 4 <= count; i += 4) {
    const __m128i src = load4(s + i);
    const __m128i alpha = _mm_and_si128(src, alpha_bits);
    // Premultiplied pixels of alpha 0 have no colour either, so the result is `u`; when blending
    // in place it is already there and the store is skipped.
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xFFFF) {
      if (u != d) store4(d + i, load4(u + i));
      continue;
    }
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, alpha_bits)) == 0xFFFF) {
      store4(d + i, src);
      continue;
    }
    store4(d + i, over4(src, load4(u + i)));
  }
  // Seven pixels, for example, are one group of four and a rest of three.
  if (i < count) store_rest(d + i, over4(load_rest(s + i, count - i), load_rest(u + i, count - i)), count - i);
}
#else
void over_row(uint32_t* d, const uint32_t* u, const uint32_t* s, int32_t count) {
  for (int32_t i = 0; i < count; ++i) {
    const uint32_t p = s[i];
    // Alpha is the top byte, so a plain comparison with 0xFF000000 finds the fully opaque pixels.
    d[i] = p >= 0xFF000000u ? p : p == 0 ? u[i] : over(p, u[i]);
  }
}
#endif

// over_row of columns [x0, x1) of one row, the columns of its opaque runs [run, end) copied
// from `s` instead; d, u and s point at column x0 of their rows.
void over_row_runs(uint32_t* d, const uint32_t* u, const uint32_t* s, int32_t x0, int32_t x1, const InkSpans::Run* run,
                   const InkSpans::Run* end) {
  // The first column not yet written; all columns before it are done. For columns [10, 40) and a
  // run [20, 60), 10 to 19 are blended, 20 to 39 copied, and nothing is left for the last call.
  int32_t at = x0;
  for (; run != end && run->x0 < x1; ++run) {
    const int32_t a = std::max(run->x0, at), b = std::min(run->x1, x1);
    // Skips runs that end before x0. The loop relies on the runs being in column order.
    if (a >= b) continue;
    if (at < a) over_row(d + (at - x0), u + (at - x0), s + (at - x0), a - at);
    std::memcpy(d + (a - x0), s + (a - x0), size_t(b - a) * 4);
    at = b;
  }
  if (at < x1) over_row(d + (at - x0), u + (at - x0), s + (at - x0), x1 - at);
}

// Runs made for a picture `height` high, or none when they are not its own.
const OpaqueRuns* trusted(const OpaqueRuns* opaque, int32_t height) {
  // Falling back to null costs only speed: every column is then blended, with the same result.
  return opaque != nullptr && opaque->fits(height) ? opaque : nullptr;
}

// The opaque runs of row y (of trusted runs, or none).
std::pair<const InkSpans::Run*, const InkSpans::Run*> runs_of(const OpaqueRuns* opaque, int32_t y) {
  // Two null pointers make an empty range, so over_row_runs blends the whole row in its last call.
  if (opaque == nullptr) return {nullptr, nullptr};
  const InkSpans::Run* first = opaque->runs.data();
  return {first + opaque->first_run[size_t(y)], first + opaque->first_run[size_t(y) + 1]};
}

}  // namespace

void copy_pixels(cairo_surface_t* to, cairo_surface_t* from, const PixelBox& box, int32_t dx, int32_t dy) {
  cairo_surface_flush(to);
  cairo_surface_flush(from);
  const Rows out(to), in(from);
  const PixelBox b = within_both(out, in, box, dx, dy);
  // Must come before the copy: a negative width turned into size_t would become a huge length.
  if (b.x1 <= b.x0 || b.y1 <= b.y0) return;
  for (int32_t y = b.y0; y < b.y1; ++y)
    std::memcpy(out.row(b.x0 + dx, y + dy), in.row(b.x0, y), size_t(b.x1 - b.x0) * 4);
  cairo_surface_mark_dirty_rectangle(to, b.x0 + dx, b.y0 + dy, b.x1 - b.x0, b.y1 - b.y0);
}

void over_pixels(cairo_surface_t* to, cairo_surface_t* from, const PixelBox& box, int32_t dx, int32_t dy,
                 const OpaqueRuns* opaque) {
  cairo_surface_flush(to);
  cairo_surface_flush(from);
  const Rows out(to), in(from);
  const PixelBox b = within_both(out, in, box, dx, dy);
  if (b.x1 <= b.x0 || b.y1 <= b.y0) return;
  opaque = trusted(opaque, in.height);
  for (int32_t y = b.y0; y < b.y1; ++y) {
    uint32_t* d = out.row(b.x0 + dx, y + dy);
    const auto [run, end] = runs_of(opaque, y);
    // Target and backdrop are the same row here, so the blend is done in place.
    over_row_runs(d, d, in.row(b.x0, y), b.x0, b.x1, run, end);
  }
  cairo_surface_mark_dirty_rectangle(to, b.x0 + dx, b.y0 + dy, b.x1 - b.x0, b.y1 - b.y0);
}

OpaqueRuns opaque_runs(cairo_surface_t* picture, int32_t least) {
  cairo_surface_flush(picture);
  const Rows in(picture);
  OpaqueRuns opaque;
  opaque.first_run.reserve(size_t(in.height) + 1);
  for (int32_t y = 0; y < in.height; ++y) {
    // A row without runs repeats the index: two runs, none, then one give 0, 2, 2, 3 with the
    // closing entry.
    opaque.first_run.push_back(uint32_t(opaque.runs.size()));
    const uint32_t* row = in.row(0, y);
    for (int32_t x = 0; x < in.width;) {
      if (row[x] < 0xFF000000u) {
        ++x;
        continue;
      }
      const int32_t start = x;
      while (x < in.width && row[x] >= 0xFF000000u) ++x;
      if (x - start >= least) opaque.runs.push_back({start, x});
    }
  }
  // The closing entry ends the last row's range and is what runs_fit compares with the number of
  // runs.
  opaque.first_run.push_back(uint32_t(opaque.runs.size()));
  return opaque;
}

InkSpans ink_spans(cairo_surface_t* picture, int32_t gap) {
  cairo_surface_flush(picture);
  const Rows in(picture);
  InkSpans ink{std::vector<int32_t>(size_t(in.height), 0), std::vector<int32_t>(size_t(in.height), 0), {}, {}};
  ink.first_run.reserve(size_t(in.height) + 1);
  for (int32_t y = 0; y < in.height; ++y) {
    const uint32_t* row = in.row(0, y);
    // Trimmed from both ends to the first and last ink; a blank row ends with x0 == x1 == width
    // and gets no runs.
    int32_t x0 = 0, x1 = in.width;
    while (x0 < x1 && row[x0] == 0) ++x0;
    while (x1 > x0 && row[x1 - 1] == 0) --x1;
    ink.x0[size_t(y)] = x0, ink.x1[size_t(y)] = x1;
    ink.first_run.push_back(uint32_t(ink.runs.size()));
    // Runs of ink parted by `gap` or more see-through columns.
    for (int32_t x = x0; x < x1;) {
      // `end` stays one past the last ink seen while `clear` counts the see-through columns since.
      // With a gap of 8, ink at 3 to 5 and again from 10 gives one run; if it resumes at 14, the
      // first run closes as [3, 6).
      int32_t end = x + 1, clear = 0;
      for (int32_t at = end; at < x1 && clear < gap; ++at) {
        if (row[at] == 0) {
          ++clear;
        } else {
          clear = 0;
          end = at + 1;
        }
      }
      ink.runs.push_back({x, end});
      x = end;
      while (x < x1 && row[x] == 0) ++x;
    }
  }
  ink.first_run.push_back(uint32_t(ink.runs.size()));
  return ink;
}

void over_ink_pixels(cairo_surface_t* to, cairo_surface_t* from, const PixelBox& box, const InkSpans& ink) {
  const int32_t height = cairo_image_surface_get_height(from);
  if (ink.x0.size() != size_t(height) || ink.x1.size() != size_t(height)) return over_pixels(to, from, box);
  // Spans without usable runs still serve: each row is then blended over its single span.
  const bool by_runs = runs_fit(ink.first_run, ink.runs.size(), height);
  cairo_surface_flush(to);
  cairo_surface_flush(from);
  const Rows out(to), in(from);
  const PixelBox b = within_both(out, in, box, 0, 0);
  if (b.x1 <= b.x0 || b.y1 <= b.y0) return;
  for (int32_t y = b.y0; y < b.y1; ++y) {
    if (!by_runs) {
      const int32_t x0 = std::max(b.x0, ink.x0[size_t(y)]), x1 = std::min(b.x1, ink.x1[size_t(y)]);
      if (x0 < x1) over_row(out.row(x0, y), out.row(x0, y), in.row(x0, y), x1 - x0);
      continue;
    }
    for (uint32_t r = ink.first_run[size_t(y)]; r < ink.first_run[size_t(y) + 1]; ++r) {
      const int32_t x0 = std::max(b.x0, ink.runs[r].x0), x1 = std::min(b.x1, ink.runs[r].x1);
      if (x0 < x1) over_row(out.row(x0, y), out.row(x0, y), in.row(x0, y), x1 - x0);
    }
  }
  cairo_surface_mark_dirty_rectangle(to, b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0);
}

void copy_over_pixels(cairo_surface_t* to, const PixelBox& box, cairo_surface_t* under, int32_t under_x,
                      int32_t under_y, cairo_surface_t* over, int32_t over_x, int32_t over_y,
                      const OpaqueRuns* opaque) {
  cairo_surface_flush(to);
  cairo_surface_flush(under);
  cairo_surface_flush(over);
  const Rows out(to), below(under), above(over);
  // The box arrives in `to`'s coordinates and is clipped first in `under`'s, then in `over`'s.
  // Columns 30 to 60 with under_x = 10 and over_x = 25 become 20 to 50, then 5 to 35. Clipping
  // only shrinks the box, so one test for emptiness afterwards is enough.
  PixelBox b = within_both(out, below, {box.x0 - under_x, box.y0 - under_y, box.x1 - under_x, box.y1 - under_y},
                           under_x, under_y);
  b = within_both(out, above,
                  {b.x0 + under_x - over_x, b.y0 + under_y - over_y, b.x1 + under_x - over_x, b.y1 + under_y - over_y},
                  over_x, over_y);
  if (b.x1 <= b.x0 || b.y1 <= b.y0) return;
  // b is now in `over`'s pixels
  const int32_t ux = over_x - under_x, uy = over_y - under_y;
  opaque = trusted(opaque, above.height);
  for (int32_t y = b.y0; y < b.y1; ++y) {
    const auto [run, end] = runs_of(opaque, y);
    over_row_runs(out.row(b.x0 + over_x, y + over_y), below.row(b.x0 + ux, y + uy), above.row(b.x0, y), b.x0, b.x1, run,
                  end);
  }
  cairo_surface_mark_dirty_rectangle(to, b.x0 + over_x, b.y0 + over_y, b.x1 - b.x0, b.y1 - b.y0);
}

}  // namespace q58::render
