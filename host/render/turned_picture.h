// Draws a picture turned (and moved) onto another, with bilinear sampling: the needles' path.
// Cairo's general transformed-image path costs about 13 ns a pixel here; a needle turning every
// update on a large knob made it the whole cost of a redraw, so turned pictures that are not
// scaled come through this loop (about 2 ns a pixel) and everything else through cairo.
#pragma once

#include <cairo.h>

#include <cstdint>

namespace q58::render {

// A rectangle of whole device pixels, x0/y0 inclusive, x1/y1 exclusive.
struct PixelBox {
  int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  int64_t area() const { return int64_t(x1 - x0) * (y1 - y0); }
};

// True when `to_target` only turns and moves (no scaling, no shear): the pictures this loop
// draws as well as cairo does. Scaled pictures need cairo's filtering.
bool turns_without_scaling(const cairo_matrix_t& to_target);

// Draws `picture` (premultiplied ARGB32) over `target` (ARGB32) through `to_target`, which maps
// picture pixels to target pixels, touching only `box` of the target. Samples outside the
// picture are see-through, as cairo's EXTEND_NONE.
void draw_turned(cairo_surface_t* target, const PixelBox& box, cairo_surface_t* picture,
                 const cairo_matrix_t& to_target);

}  // namespace q58::render
