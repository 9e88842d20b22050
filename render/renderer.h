// Draws gauge instances with cairo, at the size they are asked for: the element tree in order
// (children over parents), with see-through black, night lighting and an optional outline of
// every mouse area. Each instance keeps its picture and what it last drew, so an update that
// changed a few elements redraws only their old and new areas.
//
// What each instance's picture keeps, and when each part is valid (GaugePicture). Two spaces:
// gauge units (the records' x and y, the root bitmap's own pixels) and device pixels (the
// picture's, gauge units times the scale). A gauge is drawn at the size it is given (DrawSize): a
// screen gives its box on the screen; without one it is drawn at its placement's size, one panel
// unit a pixel, and a gauge placed without a size at its root bitmap's own size (the default size
// in its definition is carried for the simulator and not used as a drawing size: its unit is the
// simulator's own, and a panel gives every gauge its size).
//   sized_for   the root's bitmap and the size asked for that the picture's size and the scale
//               were worked out from (the scale is the size over the root bitmap's own size).
//               Valid while the root's record names that bitmap and the same size is asked for;
//               either changed, both are worked out again, and if the size or the scale moved the
//               pictures are made again (a full draw).
//   elements    one per element of the gauge, in drawing order, resized only by a full draw;
//               each holds:
//     inputs      what it was laid out from: its record's fields (compared alone at the first
//                 level below) and its view's results (render/layout.h);
//     drawn       its look, lay_out(inputs): valid while the inputs stand;
//     device_box  the device pixels `drawn` may touch (a pixel of margin for smoothing), at the
//                 scale of the last full draw;
//     layer       for a static picture above the first moving part: that picture alone at device
//                 size, with the look it shows; valid while that look is the element's `drawn`
//                 and the scale stands (dropped when the pictures are made again).
//   base        the leading static pictures drawn at the last full draw, and its opaque runs.
//   surface     the picture: up to date but for the unpainted areas, those updates changed that
//               no one has asked to see yet.
//
// When an element is drawn again. Everything is drawn (a full draw) at first, after invalidate(),
// and when the options, the definition, the number of elements, the size or the scale changed,
// or an element of the base changed its look. Otherwise two levels:
//   1. The gauge: with the host's count of view changes trusted (Views::Counted) and standing
//      where the last counted update saw it, and every record still holding the fields its inputs
//      keep, nothing changed and nothing more is read.
//   2. The element: one whose inputs differ from what its record and view hold now is laid out
//      again; if its look changed, the device boxes it left and now takes are redrawn (copied
//      from the base, the layers laid over, the moving parts drawn).
//
// Which pictures go through our own loop, chosen in one place (through_own_loop in
// renderer.cpp): a bilinear loop (render/turned_picture.cpp, SSE2 where there is one) that samples
// the same points with the same 7-bit weights as pixman's bilinear filter (within 3 of cairo's
// value in each channel, tested against cairo at many angles and scales) and visits only the
// target pixels the picture's ink reaches; the gauges' pictures are held within a see-through
// margin of a pixel, so that a sample reaching past a picture's edge reads its four pixels
// directly. It takes every picture seen through no mask whose matrix it holds, turned or not,
// when a box of a gauge is redrawn; over a whole gauge (a full draw, the base, a static layer)
// it takes only the turned ones, cairo's own scaling loop being faster for a picture only scaled
// and moved. Masked pictures and text stay with cairo.
//
// Copies and OVER of whole pixels between pictures (a redraw's base, the static layers, the
// screen's window pictures and gauge pictures) go through render/pixel_rows.cpp, which gives
// cairo's own bits without its per-paint setting up; where the first picture over a changed box
// covers all of it (a gauge over its window's picture, a static layer over a gauge's base), the
// copy and the OVER are one pass over each row; a static layer is laid over only where each of its
// rows has ink, run by run where see-through columns part it (the two sides of a ring of arcs).
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "base/cairo_handles.h"
#include "host/gauge_instance.h"
#include "render/bitmap_source.h"
#include "render/image_cache.h"
#include "render/layout.h"
#include "render/pixel_rows.h"
#include "render/turned_picture.h"

namespace q58::render {

struct DrawOptions {
  bool night = false;    // panel darkness: only elements flagged bright stay lit
  bool overlay = false;  // outline every mouse area, marked with its cursor
  bool operator==(const DrawOptions&) const = default;
};

// How an update learns which views changed: by comparing every element's view with what it
// was laid out from, or, Counted, by trusting the host's count of view changes (views_changed):
// while that count stands where the last counted update saw it, only the records are compared.
enum class Views { Compared, Counted };

// What the last draw of an instance did.
struct DrawStats {
  bool full = false;            // the whole picture was drawn
  int rectangles = 0;           // rectangles redrawn
  int64_t pixels = 0;           // pixels redrawn
  std::vector<PixelBox> boxes;  // the areas redrawn, in the picture's pixels
};

struct PixelSize {
  int32_t width = 0, height = 0;
};

// The size a gauge is asked to be drawn at, in its picture's pixels: a side of 0 takes the root
// picture's own (one given side keeps the picture's proportions).
struct DrawSize {
  double width = 0, height = 0;
  bool operator==(const DrawSize&) const = default;
};

// The gauge's placement's size, one panel unit a pixel: how a gauge is drawn off any screen.
inline DrawSize placement_size(const GaugeInstance& gauge) { return {gauge.placement.width, gauge.placement.height}; }

// The largest side the renderer draws a gauge at, in pixels (what a cairo picture holds).
constexpr double kLargestGaugeSide = 32767;

// Adds `box` to `boxes`, merging every box it overlaps or touches into one, so no pixel is
// drawn twice and the list stays short.
void add_merged(std::vector<PixelBox>& boxes, PixelBox box);

// The picture of one instance, kept up to date by draw(); what it keeps: at the top.
class GaugePicture {
 public:
  explicit GaugePicture(ImageCache& images) : images_(images) {}
  // Brings the picture up to date with what the instance shows now, drawn at `size`, and returns
  // it (owned here).
  cairo_surface_t* draw(const GaugeInstance& gauge, const DrawSize& size, const DrawOptions& options);
  // Works out what changed since the last update (stats()), leaving the painting of the areas a
  // redraw would paint until the picture is next asked for: a picture no one looks at this frame
  // (a gauge under another window) is not painted. A full draw is painted at once.
  const DrawStats& update(const GaugeInstance& gauge, const DrawSize& size, const DrawOptions& options,
                          Views views = Views::Compared);
  // The picture up to date with the last update: the areas left from updates since painted now.
  cairo_surface_t* picture(const GaugeInstance& gauge);
  // The picture up to date within `area` (its own pixels): the rest of the areas left from
  // updates waits until it is asked for (the part of a gauge another window hides).
  cairo_surface_t* picture(const GaugeInstance& gauge, const PixelBox& area);
  const DrawStats& stats() const;
  // Where the picture is opaque whatever the elements over the base show: the base's opaque
  // runs (everything is laid over the base, and laid over an opaque pixel leaves it opaque).
  const OpaqueRuns& opaque() const;
  // The next draw draws everything (into the same picture).
  void invalidate();

 private:
  // The static picture of an element above the first moving part, alone at device size.
  struct Layer {
    SurfaceHandle pixels;
    InkSpans ink;       // of each row of pixels: a redraw lays over only these
    DrawnElement look;  // as it was drawn there
  };
  struct Element {
    ElementInputs inputs;
    DrawnElement drawn;
    std::optional<PixelBox> device_box;
    Layer layer;
  };
  struct SizedFor {
    int32_t root = -1;
    DrawSize size;
  };

  // Nothing calls for a full draw: the options, definition, elements and size are as drawn.
  bool same_setting(const GaugeInstance& gauge, const DrawSize& size, const DrawOptions& options) const;
  bool sized_for(const GaugeInstance& gauge, const DrawSize& size) const;
  // The first level: the host's count as the last counted update saw it, over records as they
  // were.
  bool nothing_changed(const GaugeInstance& gauge, const DrawSize& size, const DrawOptions& options) const;
  bool same_records() const;
  const DrawStats& no_changes();
  const DrawStats& update_changes(const GaugeInstance& gauge, const DrawSize& size, const DrawOptions& options,
                                  Views views);
  // Works out the size and scale again when what they follow changed; true when either moved
  // (the pictures are then made again).
  bool resize(const GaugeInstance& gauge, const DrawSize& size);
  // The device pixels a box in gauge coordinates may touch, with a pixel of margin for smoothing.
  std::optional<PixelBox> device_box(const Box& gauge_box) const;
  void lay_out_all(const GaugeInstance& gauge, bool night);
  void lay_out_changed(const GaugeInstance& gauge, bool night, bool& base_changed, std::vector<PixelBox>& boxes);
  std::optional<PixelBox> part_of(size_t i, const PixelBox& box) const;
  void draw_overlapping(cairo_t* cr, size_t first, size_t end, const PixelBox& box) const;
  void paint_base();
  cairo_t* cairo_in(ContextHandle& cr, const PixelBox& box);
  bool layered(const GaugeInstance& gauge, size_t i) const;
  cairo_surface_t* layer(size_t i);
  void paint_box(ContextHandle& cr, const GaugeInstance& gauge, const PixelBox& box);
  void paint(const GaugeInstance& gauge, const std::vector<PixelBox>& boxes);

  ImageCache& images_;
  // As the last update saw them.
  const GaugeDefinition* definition_ = nullptr;
  DrawOptions options_;
  uint64_t views_seen_ = 0;     // the host's count of view changes
  bool count_trusted_ = false;  // the last update trusted that count
  bool stale_ = false;
  SizedFor sized_for_;
  PixelSize size_;
  double scale_x_ = 1, scale_y_ = 1;
  std::vector<Element> elements_;
  SurfaceHandle surface_;
  SurfaceHandle base_;
  size_t base_elements_ = 0;
  OpaqueRuns opaque_;
  std::vector<PixelBox> unpainted_;
  DrawStats stats_;
  std::vector<PixelBox> painting_, waiting_;  // scratch of picture(gauge, area)
};

// The size a gauge is drawn at: `size`, or its root picture's own size where it gives none (one
// given side keeps the picture's proportions). Throws RenderError for a gauge without its root
// picture, or a size past kLargestGaugeSide.
PixelSize drawn_size(const GaugeInstance& gauge, const DrawSize& size, ImageCache& images);

class Renderer {
 public:
  explicit Renderer(const BitmapSource& source) : images_(source) {}
  // The instance's picture, up to date at `size` (at its placement's size without one); owned
  // by the renderer until the instance is forgotten.
  cairo_surface_t* draw(const GaugeInstance& gauge, const DrawOptions& options = {});
  cairo_surface_t* draw(const GaugeInstance& gauge, const DrawSize& size, const DrawOptions& options);
  // GaugePicture::update and picture, for a caller that may not need every picture it updates.
  const DrawStats& update(const GaugeInstance& gauge, const DrawOptions& options = {}, Views views = Views::Compared);
  cairo_surface_t* picture(const GaugeInstance& gauge);
  cairo_surface_t* picture(const GaugeInstance& gauge, const PixelBox& area);
  const DrawStats& stats(InstanceId id) const;
  void invalidate(InstanceId id);
  void forget(InstanceId id);
  ImageCache& images() { return images_; }
  // The instance's picture, made on first need: it stays where it is until the instance is
  // forgotten, which forgotten() counts, so a caller may keep it while that count stands.
  GaugePicture& picture_of(InstanceId id);
  uint64_t forgotten() const { return forgotten_; }

 private:
  // The host numbers its instances from 1: those below kDenseIds are found by index, a lookup
  // every gauge makes every frame; any others in the map.
  static constexpr InstanceId kDenseIds = 4096;
  GaugePicture* find(InstanceId id) const;
  GaugePicture& drawn(InstanceId id) const;  // throws RenderError for an instance never drawn
  std::unique_ptr<GaugePicture>& slot(InstanceId id);

  ImageCache images_;
  std::vector<std::unique_ptr<GaugePicture>> dense_;
  std::unordered_map<InstanceId, std::unique_ptr<GaugePicture>> pictures_;
  uint64_t forgotten_ = 0;
};

}  // namespace q58::render
