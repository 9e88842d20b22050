/*
 * Creates an ARGB32 surface of the wanted size, turning a cairo failure into an ArtError, and
 * opens a drawing context on it for Canvas.
 */
#include "cairo_handles.h"

#include <string>

namespace q58art {

static SurfaceHandle make_surface(int width, int height) {
  // Cairo reports failure through an error surface rather than a null pointer, hence the status
  // check. The handle already owns it, so throwing releases it.
  SurfaceHandle s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS)
    throw ArtError("cannot create a " + std::to_string(width) + "x" + std::to_string(height) +
                   " cairo surface: " + cairo_status_to_string(cairo_surface_status(s.get())));
  return s;
}

// Members are initialised in declaration order, so the surface exists before the context is made
// on it, and destruction runs the other way round.
Canvas::Canvas(int width, int height)
    : size_{width, height}, surface_(make_surface(width, height)), context_(cairo_create(surface_.get())) {
  cairo_set_antialias(cr(), CAIRO_ANTIALIAS_GOOD);
}

}  // namespace q58art
