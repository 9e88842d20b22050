// Draws gauge instances with cairo, at the size they are placed: the element tree in order
// (children over parents), with see-through black, night lighting and an optional outline of
// every mouse area. Each instance keeps its picture and what it last drew, so an update that
// changed a few elements redraws only their old and new areas.
//
// How a gauge's picture is kept. Each instance keeps its picture and redraws only the areas of
// elements that changed: an element is laid out from its inputs alone (its record's placing and
// kind fields, its update's results), so a draw lays out again only the elements whose inputs
// changed. A redraw copies the base (the leading static pictures, drawn once at device size), lays
// the static pictures above the moving parts over from layers kept at device size, and draws the
// moving ones. A gauge placed without a size is drawn at its root bitmap's own size, one bitmap
// pixel to a panel unit; the default size in its definition is carried for the simulator and not
// used as a drawing size (its unit is the simulator's own, and a panel gives every gauge its size).
//
// Turned pictures (needles, knobs) go through a bilinear loop of our own
// (render/turned_picture.cpp, SSE2 where there is one), scaled or not: it samples the same points
// with the same 7-bit weights as pixman's bilinear filter (within 3 of cairo's value in each
// channel, tested against cairo at many angles and scales) and visits only the target pixels the
// picture's ink reaches; the gauges' pictures are held within a see-through margin of a pixel, so
// that a sample reaching past a picture's edge reads its four pixels directly. Pictures only scaled
// and moved stay with cairo in a full draw (its own scaling loop is faster over a whole gauge);
// masked pictures and text stay with cairo.
//
// Copies and OVER of whole pixels between pictures (a redraw's base, the static layers, the
// screen's window pictures and gauge pictures) go through render/pixel_rows.cpp, which gives
// cairo's own bits without its per-paint setting up; where the first picture over a changed box
// covers all of it (a gauge over its window's picture, a static layer over a gauge's base), the
// copy and the OVER are one pass over each row; a static layer is laid over only where each of its
// rows has ink, run by run where see-through columns part it (the two sides of a ring of arcs).
//
// What each instance's picture keeps and when an element is drawn again: GaugePicture, below.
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

// Adds `box` to `boxes`, merging every box it overlaps or touches into one, so no pixel is
// drawn twice and the list stays short.
void add_merged(std::vector<PixelBox>& boxes, PixelBox box);

// The picture of one instance, kept up to date by draw().
//
// What it keeps, and when each part is valid. Two spaces: gauge units (the records' x and y,
// the root bitmap's own pixels) and device pixels (the picture's, gauge units times scale_x_,
// scale_y_).
//   sized_for_  the root's bitmap and the placed width and height that size_ and the scale were
//               worked out from. size_ is placed_size(); the scale is size_ over the root
//               bitmap's own size. Valid while the root's record names that bitmap and the
//               placement has those sides; either changed, both are worked out again, and if
//               the size or the scale moved the pictures are made again (a full draw).
//   elements_   one Element per element of the gauge, in drawing order, resized only by a full
//               draw; each Element holds:
//     inputs      what it was laid out from: its record's fields (compared alone at the first
//                 level below) and its view's results;
//     drawn       its look, lay_out(inputs): valid while the inputs stand;
//     device_box  the device pixels `drawn` may touch (a pixel of margin for smoothing), at the
//                 scale of the last full draw;
//     layer       for a static picture above the first moving part: that picture alone at device
//                 size, with the look it shows; valid while that look is the element's `drawn`
//                 and the scale stands (dropped when the pictures are made again).
//   base_       the leading static pictures (base_elements_ of them) drawn at the last full draw;
//               opaque_ is its opaque runs.
//   surface_    the picture: up to date but for unpainted_, the areas updates changed that no
//               one has asked to see yet.
//
// When an element is drawn again. Everything is drawn (a full draw) at first, after invalidate(),
// and when the options, the definition, the number of elements, the size or the scale changed,
// or an element of the base changed its look. Otherwise two levels:
//   1. The gauge: with the host's count of view changes trusted (views_counted) and standing
//      where the last counted update saw it, and every record still holding the fields its inputs keep,
//      nothing changed and nothing more is read.
//   2. The element: one whose inputs differ from what its record and view hold now is laid out
//      again; if its look changed, the device boxes it left and now takes are redrawn (copied
//      from the base, the layers laid over, the moving parts drawn).
class GaugePicture {
 public:
  explicit GaugePicture(ImageCache& images) : images_(images) {}
  // Brings the picture up to date with what the instance shows now and returns it (owned here).
  cairo_surface_t* draw(const GaugeInstance& gauge, const DrawOptions& options) {
    update(gauge, options);
    return picture(gauge);
  }
  // Works out what changed since the last update (stats()), leaving the painting of the areas a
  // redraw would paint until the picture is next asked for: a picture no one looks at this frame
  // (a gauge under another window) is not painted. A full draw is painted at once.
  // With `views_counted`, the host's count of view changes (views_changed) is trusted: while it
  // stands where the last counted update saw it, only the records are compared.
  const DrawStats& update(const GaugeInstance& gauge, const DrawOptions& options, bool views_counted = false) {
    if (views_counted && nothing_changed(gauge, options)) return no_changes();
    return update_changes(gauge, options, views_counted);
  }
  // The picture up to date with the last update: the areas left from updates since painted now.
  cairo_surface_t* picture(const GaugeInstance& gauge);
  // The picture up to date within `area` (its own pixels): the rest of the areas left from
  // updates waits until it is asked for (the part of a gauge another window hides).
  cairo_surface_t* picture(const GaugeInstance& gauge, const PixelBox& area);
  const DrawStats& stats() const { return stats_; }
  // Where the picture is opaque whatever the elements over the base show: the base's opaque
  // runs (everything is laid over the base, and laid over an opaque pixel leaves it opaque).
  const OpaqueRuns& opaque() const { return opaque_; }
  // The next draw draws everything (into the same picture).
  void invalidate() { stale_ = true; }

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
    double width = 0, height = 0;
  };

  // Nothing calls for a full draw: the options, definition, elements and size are as drawn.
  bool same_setting(const GaugeInstance& gauge, const DrawOptions& options) const {
    return !stale_ && options == options_ && gauge.definition == definition_ && !gauge.elements.empty() &&
           gauge.elements.size() == elements_.size() &&
           gauge.elements.front().element == elements_.front().inputs.record.element && sized_for(gauge);
  }
  bool sized_for(const GaugeInstance& gauge) const {
    return surface_ && gauge.elements.front().element->bitmap_id == sized_for_.root &&
           gauge.placement.width == sized_for_.width && gauge.placement.height == sized_for_.height;
  }
  // The first level: the host's count as the last counted update saw it, over records as they
  // were.
  bool nothing_changed(const GaugeInstance& gauge, const DrawOptions& options) const {
    return views_counted_ && gauge.views_changed == views_seen_ && same_setting(gauge, options) && same_records();
  }
  bool same_records() const {
    for (const Element& e : elements_)
      if (!same_record(e.inputs.record)) return false;
    return true;
  }
  const DrawStats& no_changes() {
    if (!stats_.boxes.empty()) {  // what the last update drew
      stats_.full = false;
      stats_.rectangles = 0;
      stats_.pixels = 0;
      stats_.boxes.clear();
    }
    return stats_;
  }
  const DrawStats& update_changes(const GaugeInstance& gauge, const DrawOptions& options, bool views_counted);
  // Works out the size and scale again when what they follow changed; true when either moved
  // (the pictures are then made again).
  bool resize(const GaugeInstance& gauge);
  // The device pixels a box in gauge coordinates may touch, with a pixel of margin for smoothing.
  std::optional<PixelBox> device_box(const Box& gauge_box) const;
  void lay_out_all(const GaugeInstance& gauge, bool night);
  void relay_changed(const GaugeInstance& gauge, bool night, bool& base_changed, std::vector<PixelBox>& boxes);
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
  bool views_counted_ = false;  // the last update trusted the count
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

// The size a gauge is drawn at: its placement, or its root picture's own size where the
// placement gives none (one given side keeps the picture's proportions).
PixelSize placed_size(const GaugeInstance& gauge, ImageCache& images);

class Renderer {
 public:
  explicit Renderer(const BitmapSource& source) : images_(source) {}
  // The instance's picture, up to date; owned by the renderer until the instance is forgotten.
  cairo_surface_t* draw(const GaugeInstance& gauge, const DrawOptions& options = {});
  // GaugePicture::update and picture, for a caller that may not need every picture it updates.
  const DrawStats& update(const GaugeInstance& gauge, const DrawOptions& options = {}, bool views_counted = false);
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
