// Draws a picture turned, scaled and moved onto another, with bilinear sampling: the needles'
// path. Pictures drawn through any plain affine transformation come through this loop rather
// than cairo's general transformed-image path, which is several times slower a pixel; it
// samples the same points with the same 7-bit weights as pixman's bilinear filter, so the two
// agree within a level or two in each channel.
#pragma once

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "base/cairo_handles.h"

namespace q58::render {

// A rectangle of whole device pixels, x0/y0 inclusive, x1/y1 exclusive.
struct PixelBox {
  int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  int64_t area() const { return int64_t(x1 - x0) * (y1 - y0); }
};

// Splits box `a` (x0, y0 inclusive, x1, y1 exclusive) by `cut`: returns the part inside `cut`
// (an empty box when there is none) and appends what lies outside it to `outside`, in at most
// four boxes: above, below, left, right.
template <class Box>
Box split_box(const Box& a, const Box& cut, std::vector<Box>& outside) {
  const Box in{std::max(a.x0, cut.x0), std::max(a.y0, cut.y0), std::min(a.x1, cut.x1), std::min(a.y1, cut.y1)};
  if (in.x1 <= in.x0 || in.y1 <= in.y0) {
    outside.push_back(a);
    return Box{};
  }
  if (a.y0 < in.y0) outside.push_back({a.x0, a.y0, a.x1, in.y0});
  if (in.y1 < a.y1) outside.push_back({a.x0, in.y1, a.x1, a.y1});
  if (a.x0 < in.x0) outside.push_back({a.x0, in.y0, in.x0, in.y1});
  if (in.x1 < a.x1) outside.push_back({in.x1, in.y0, a.x1, in.y1});
  return in;
}

// True when this loop draws a picture through `to_target` as cairo's bilinear filter does: the
// transformation is invertible and a target pixel steps at most 16 picture pixels (shrunk more,
// the 16.16 steps lose the precision cairo keeps).
bool samples_like_cairo(const cairo_matrix_t& to_target);

// A new ARGB32 picture, see-through, held within a see-through margin of its own: drawn through
// draw_turned(), the samples reaching past its edges read the margin instead of testing each
// pixel. Throws RenderError as make_surface() does.
SurfaceHandle make_picture_surface(int width, int height);

// Draws `picture` (premultiplied ARGB32) over `target` (ARGB32) through `to_target`, which maps
// picture pixels to target pixels, touching only `box` of the target. Samples outside the
// picture are see-through, as cairo's EXTEND_NONE. With `ink` (in picture pixels), only the
// target pixels whose samples reach it are visited: the rest of the picture must be see-through.
void draw_turned(cairo_surface_t* target, const PixelBox& box, cairo_surface_t* picture,
                 const cairo_matrix_t& to_target, const PixelBox* ink = nullptr);

}  // namespace q58::render
