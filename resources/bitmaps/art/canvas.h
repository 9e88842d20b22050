// The painter's canvas: an ARGB image surface with its drawing context, held by the owning
// cairo handles of base/cairo_handles.h (named here too, for the painter's files).
#pragma once

#include <cairo.h>

#include <memory>

#include "base/cairo_handles.h"
#include "resources/bitmaps/art/basics.h"

namespace q58art {

// The owning handles, shared with the renderer.
using q58::ContextHandle;
using q58::make_surface;
using q58::PatternHandle;
using q58::SavedState;
using q58::SurfaceHandle;

// An ARGB image surface, fully transparent when made, with a drawing context on it.
class Canvas {
 public:
  Canvas(int width, int height);
  cairo_t* cr() const { return context_.get(); }
  cairo_surface_t* surface() const { return surface_.get(); }
  Size size() const { return size_; }

 private:
  Size size_;
  SurfaceHandle surface_;
  ContextHandle context_;
};

}  // namespace q58art
