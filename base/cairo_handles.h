// Owning handles for the cairo objects the renderer, the art and the tools create, the one
// checked way to make an image surface, and the one way to write one as a PNG file.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <memory>
#include <string>

#include "base/error.h"

namespace q58 {

// A picture that cannot be made or drawn: what is wrong and, where it helps, what to do.
class DrawingError : public Error {
 public:
  explicit DrawingError(const std::string& message) : Error(Kind::Drawing, message) {}
};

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

// A new image surface, checked: throws DrawingError with cairo's reason when it cannot be made
// (a size out of cairo's range, or no memory).
inline SurfaceHandle make_surface(cairo_format_t format, int width, int height) {
  SurfaceHandle s(cairo_image_surface_create(format, width, height));
  if (const cairo_status_t status = cairo_surface_status(s.get()); status != CAIRO_STATUS_SUCCESS)
    throw DrawingError("cannot make a " + std::to_string(width) + " x " + std::to_string(height) +
                       " picture: " + cairo_status_to_string(status));
  return s;
}

// Writes the surface as a PNG file; throws DrawingError with cairo's reason when it cannot.
inline void write_png(cairo_surface_t* surface, const std::filesystem::path& file) {
  if (const cairo_status_t status = cairo_surface_write_to_png(surface, file.string().c_str());
      status != CAIRO_STATUS_SUCCESS)
    throw DrawingError("cannot write " + file.string() + ": " + cairo_status_to_string(status) +
                       " (check that its folder exists and is writable)");
}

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

}  // namespace q58
