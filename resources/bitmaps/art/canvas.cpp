/*
 * Builds the painter's canvas: a surface from the shared make_surface() with a drawing context on
 * it and better-quality antialiasing as the default.
 */
#include "resources/bitmaps/art/canvas.h"

namespace q58art {

// The context is made from surface_, so surface_ has to stay declared before context_ in the
// class.
Canvas::Canvas(int width, int height)
    : size_{width, height},
      surface_(make_surface(CAIRO_FORMAT_ARGB32, width, height)),
      context_(cairo_create(surface_.get())) {
  cairo_set_antialias(cr(), CAIRO_ANTIALIAS_GOOD);
}

}  // namespace q58art
