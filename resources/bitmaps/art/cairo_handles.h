// Owning handles for the cairo objects the program creates.
#pragma once

#include <cairo.h>

#include <memory>

#include "basics.h"

namespace q58art {

struct SurfaceRelease {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextRelease {
  void operator()(cairo_t* c) const { cairo_destroy(c); }
};
struct PatternRelease {
  void operator()(cairo_pattern_t* p) const { cairo_pattern_destroy(p); }
};

using SurfaceHandle = std::unique_ptr<cairo_surface_t, SurfaceRelease>;
using ContextHandle = std::unique_ptr<cairo_t, ContextRelease>;
using PatternHandle = std::unique_ptr<cairo_pattern_t, PatternRelease>;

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

// Saves the drawing state on construction and restores it when the scope ends.
class SavedState {
 public:
  explicit SavedState(cairo_t* cr) : cr_(cr) { cairo_save(cr_); }
  ~SavedState() { cairo_restore(cr_); }
  SavedState(const SavedState&) = delete;
  SavedState& operator=(const SavedState&) = delete;

 private:
  cairo_t* cr_;
};

}  // namespace q58art
