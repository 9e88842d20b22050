// Whole-pixel copies and compositing between ARGB32/RGB24 pictures, without cairo: a redraw of
// a few small areas a frame spent more in cairo's setting up of each paint than in the pixels.
// The results are the same bits cairo's pixman gives for the same operations.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <vector>

#include "render/turned_picture.h"

namespace q58::render {

// Copies `box` of `from` onto `to`, moved by (dx, dy); both pictures of 32-bit pixels. The box
// is held within both pictures.
void copy_pixels(cairo_surface_t* to, cairo_surface_t* from, const PixelBox& box, int32_t dx = 0, int32_t dy = 0);

// Draws `box` of `from` (premultiplied ARGB32) over `to` (ARGB32 or RGB24), moved by (dx, dy),
// as cairo's OVER: each pixel keeps (255 - alpha) / 255 of what was there, rounded. With
// `opaque` (opaque_runs below), those columns are copied straight.
struct OpaqueRuns;
void over_pixels(cairo_surface_t* to, cairo_surface_t* from, const PixelBox& box, int32_t dx = 0, int32_t dy = 0,
                 const OpaqueRuns* opaque = nullptr);

// The columns of each row of a picture that are not see-through: row y's lie in [x0[y], x1[y]),
// none where x1[y] <= x0[y]. Where a row's ink stands apart (the two sides of a ring), `runs`
// holds it run by run: row y's are runs[first_run[y]] up to runs[first_run[y + 1]], in order,
// the see-through columns between them left out. Without first_run (one entry a row and one
// more), a row's ink is its one span.
struct InkSpans {
  std::vector<int32_t> x0, x1;
  struct Run {
    int32_t x0, x1;
  };
  std::vector<Run> runs = {};
  std::vector<uint32_t> first_run = {};
};

// Whether runs indexed by `first_run` (one entry a row and one more) were made for a picture
// `height` rows high: runs of another picture are not trusted.
inline bool runs_fit(const std::vector<uint32_t>& first_run, size_t runs, int32_t height) {
  return first_run.size() == size_t(height) + 1 && first_run.back() == runs;
}

// The ink spans of `picture` (32-bit pixels; see-through is all bits zero), with its runs: a
// see-through stretch shorter than `gap` columns inside a row's ink is kept in its run.
InkSpans ink_spans(cairo_surface_t* picture, int32_t gap = 8);

// over_pixels of `box` of `from` onto `to` (not moved), visiting only the ink of each row
// (`ink`, from ink_spans of `from`): the see-through rest would leave `to` as it is. Spans not
// of `from`'s height are not trusted: the whole box is laid over.
void over_ink_pixels(cairo_surface_t* to, cairo_surface_t* from, const PixelBox& box, const InkSpans& ink);

// The columns of each row of a picture whose pixels are fully opaque, in runs of at least a
// given length: row y's are runs[first_run[y]] up to runs[first_run[y + 1]], in order. Laid over
// anything, such a pixel is itself, so it can be copied instead.
struct OpaqueRuns {
  std::vector<InkSpans::Run> runs;
  std::vector<uint32_t> first_run;
  bool fits(int32_t height) const { return runs_fit(first_run, runs.size(), height); }
};

// The opaque runs of `picture` (32-bit pixels, alpha in the top byte) at least `least` columns
// long: shorter ones are not worth a copy of their own.
OpaqueRuns opaque_runs(cairo_surface_t* picture, int32_t least = 16);

// copy_pixels of `under` then over_pixels of `over` in one pass over each row: `box` of `to` gets
// `over` (placed at over_x, over_y) laid over `under` (placed at under_x, under_y). The box is
// held within all three pictures. With `opaque` (opaque_runs of `over`, or of a picture whose
// opaque pixels stay opaque in `over`), those columns are copied from `over` straight.
void copy_over_pixels(cairo_surface_t* to, const PixelBox& box, cairo_surface_t* under, int32_t under_x,
                      int32_t under_y, cairo_surface_t* over, int32_t over_x, int32_t over_y,
                      const OpaqueRuns* opaque = nullptr);

}  // namespace q58::render
