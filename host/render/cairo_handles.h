// Owning handles for the cairo objects the renderer creates.
#pragma once

#include <cairo.h>

#include <memory>

namespace q58::render {

struct SurfaceRelease {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextRelease {
  void operator()(cairo_t* c) const { cairo_destroy(c); }
};
struct PatternRelease {
  void operator()(cairo_pattern_t* p) const { cairo_pattern_destroy(p); }
};
struct RegionRelease {
  void operator()(cairo_region_t* r) const { cairo_region_destroy(r); }
};

using SurfaceHandle = std::unique_ptr<cairo_surface_t, SurfaceRelease>;
using ContextHandle = std::unique_ptr<cairo_t, ContextRelease>;
using PatternHandle = std::unique_ptr<cairo_pattern_t, PatternRelease>;
using RegionHandle = std::unique_ptr<cairo_region_t, RegionRelease>;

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

}  // namespace q58::render
