/*
 * Keeps one cairo picture for each gauge instance and repaints only what changed since its last
 * draw. A draw lays out the gauge's elements, compares them with the list kept from the draw
 * before, and gathers their old and new bounds into a region of surface pixels. Painting clips to
 * that region, clears it and draws the elements that touch it in list order. A first draw, or a
 * new size, option, definition or element count, makes a new surface and paints it whole.
 */
#include "host/render/renderer.h"

#include <cmath>
#include <string>

#include "host/render/overlay.h"
#include "host/render/text.h"

namespace q58::render {

namespace {

// A side that is not placed (zero or less) takes the picture's own; a tiny one such as 0.3 rounds
// to 0 and is held at 1, so the surface has pixels.
int32_t side(double placed, int32_t own) { return std::max<int32_t>(1, int32_t(std::lround(placed > 0 ? placed : own))); }

void fill_box(cairo_t* cr, const Box& b, Rgb c) {
  cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0);
  cairo_rectangle(cr, b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0);
  cairo_fill(cr);
}

void draw_text_box(cairo_t* cr, const TextBox& t) {
  if (t.opaque_background) fill_box(cr, t.box, t.background);
  draw_text(cr, t.box, t.text, t.style);
}

void draw_picture(cairo_t* cr, const DrawnElement& d) {
  SavedState saved(cr);
  PatternHandle pattern(cairo_pattern_create_for_surface(d.image->surface.get()));
  // A cairo pattern matrix leads from the drawing to the picture, the reverse of to_gauge, hence
  // the inversion.
  cairo_matrix_t m = d.to_gauge;
  if (cairo_matrix_invert(&m) != CAIRO_STATUS_SUCCESS) return;  // squashed flat: nothing to see
  cairo_pattern_set_matrix(pattern.get(), &m);
  cairo_pattern_set_filter(pattern.get(), CAIRO_FILTER_BILINEAR);
  cairo_set_source(cr, pattern.get());
  cairo_rectangle(cr, d.bounds.x0, d.bounds.y0, d.bounds.x1 - d.bounds.x0, d.bounds.y1 - d.bounds.y0);
  // Without a mask the rectangle is filled; with one, the same path becomes the clip and the
  // mask's alpha decides how much shows. The mask lies at mask_x, mask_y in gauge units and does
  // not turn with to_gauge.
  if (d.mask == nullptr) return cairo_fill(cr);
  cairo_clip(cr);
  cairo_mask_surface(cr, d.mask->surface.get(), d.mask_x, d.mask_y);
}

// The rectangles of a cairo region do not overlap, so the sum counts each pixel once.
DrawStats region_stats(const cairo_region_t* region, bool full) {
  DrawStats stats{full, cairo_region_num_rectangles(region), 0};
  for (int i = 0; i < stats.rectangles; ++i) {
    cairo_rectangle_int_t r;
    cairo_region_get_rectangle(region, i, &r);
    stats.pixels += int64_t(r.width) * r.height;
  }
  return stats;
}

void draw_element(cairo_t* cr, const DrawnElement& d) {
  if (d.has_text) return draw_text_box(cr, d.text);
  if (d.image != nullptr && !d.bounds.empty()) draw_picture(cr, d);
}

}  // namespace

PixelSize placed_size(const GaugeInstance& gauge, ImageCache& images) {
  const ElementCommon* root = gauge.elements.empty() ? nullptr : gauge.elements.front().element;
  const Image* own = root == nullptr ? nullptr : images.image(root->bitmap_id, false, Look::Lit);
  const std::string name = gauge.definition && gauge.definition->name ? gauge.definition->name : "?";
  if (own == nullptr)
    throw RenderError("gauge \"" + name + "\": its root picture (bitmap " + std::to_string(root ? root->bitmap_id : -1) +
                      ") is not among the module's bitmaps, so the gauge has no size to draw at");
  // One missing side follows the picture's proportions: a 200 x 100 picture placed with only
  // height 50 becomes 100 x 50. With both missing it keeps its own size.
  double w = gauge.placement.width, h = gauge.placement.height;
  if (w <= 0 && h > 0) w = h * own->width / own->height;
  if (h <= 0 && w > 0) h = w * own->height / own->width;
  return PixelSize{side(w, own->width), side(h, own->height)};
}

// placed_size() throws when there is no root element or picture, so it must run before the
// unchecked uses below. A 200 pixel wide root placed 300 wide gives a scale of 1.5.
void GaugePicture::resize(const GaugeInstance& gauge) {
  size_ = placed_size(gauge, images_);
  const Image* own = images_.image(gauge.elements.front().element->bitmap_id, false, Look::Lit);
  scale_x_ = double(size_.width) / own->width;
  scale_y_ = double(size_.height) / own->height;
  surface_.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size_.width, size_.height));
  if (cairo_surface_status(surface_.get()) != CAIRO_STATUS_SUCCESS)
    throw RenderError("cannot make a " + std::to_string(size_.width) + " x " + std::to_string(size_.height) + " picture");
}

void GaugePicture::add_box(cairo_region_t* region, const Box& b) const {
  if (b.empty()) return;
  // Rounds outward and adds a pixel for softened edges: at scale 1.5, 10.4 to 20 becomes 15.6 to
  // 30, then 14 to 31.
  const int x0 = std::max(0, int(std::floor(b.x0 * scale_x_)) - 1), y0 = std::max(0, int(std::floor(b.y0 * scale_y_)) - 1);
  const int x1 = std::min(size_.width, int(std::ceil(b.x1 * scale_x_)) + 1);
  const int y1 = std::min(size_.height, int(std::ceil(b.y1 * scale_y_)) + 1);
  if (x1 <= x0 || y1 <= y0) return;
  const cairo_rectangle_int_t r{x0, y0, x1 - x0, y1 - y0};
  cairo_region_union_rectangle(region, &r);
}

// Pairs elements by index, so both lists must be equally long; needs_full() sees to that. The old
// bounds are included to erase the element where it was.
RegionHandle GaugePicture::changes(const std::vector<DrawnElement>& now) const {
  RegionHandle region(cairo_region_create());
  for (size_t i = 0; i < now.size(); ++i) {
    if (now[i].same_look(drawn_[i])) continue;
    add_box(region.get(), drawn_[i].bounds);
    add_box(region.get(), now[i].bounds);
  }
  return region;
}

void GaugePicture::paint(const GaugeInstance& gauge, const cairo_region_t* region) {
  ContextHandle cr(cairo_create(surface_.get()));
  for (int i = 0; i < cairo_region_num_rectangles(region); ++i) {
    cairo_rectangle_int_t r;
    cairo_region_get_rectangle(region, i, &r);
    cairo_rectangle(cr.get(), r.x, r.y, r.width, r.height);
  }
  cairo_clip(cr.get());
  // Clearing comes first, or half-transparent pixels would build up over the previous drawing.
  cairo_set_operator(cr.get(), CAIRO_OPERATOR_CLEAR);
  cairo_paint(cr.get());
  cairo_set_operator(cr.get(), CAIRO_OPERATOR_OVER);
  // The region is in surface pixels and the elements are in gauge units, so the scale may only be
  // set after the clip.
  cairo_scale(cr.get(), scale_x_, scale_y_);
  for (const DrawnElement& d : drawn_) {
    RegionHandle mine(cairo_region_create());
    add_box(mine.get(), d.bounds);
    // An unchanged element that touches the region is drawn again too, since the clearing took
    // part of it.
    cairo_region_intersect(mine.get(), region);
    if (!cairo_region_is_empty(mine.get())) draw_element(cr.get(), d);
  }
  if (options_.overlay) draw_mouse_areas(cr.get(), gauge.areas, 1.0 / scale_x_);
  cairo_surface_flush(surface_.get());
}

bool GaugePicture::needs_full(const GaugeInstance& gauge, const DrawOptions& options, size_t elements) const {
  const PixelSize size = placed_size(gauge, images_);
  return !surface_ || size.width != size_.width || size.height != size_.height || !(options == options_) ||
         definition_ != gauge.definition || elements != drawn_.size();
}

RegionHandle GaugePicture::whole() const {
  const cairo_rectangle_int_t r{0, 0, size_.width, size_.height};
  return RegionHandle(cairo_region_create_rectangle(&r));
}

cairo_surface_t* GaugePicture::draw(const GaugeInstance& gauge, const DrawOptions& options) {
  std::vector<DrawnElement> now;
  now.reserve(gauge.elements.size());
  for (const ElementView& v : gauge.elements) now.push_back(lay_out(v, images_, options.night));
  // Compares with the state of the previous draw, so options_, definition_ and drawn_ may change
  // only after the region is known; paint() then reads the new ones.
  const bool full = needs_full(gauge, options, now.size());
  if (full) resize(gauge);
  RegionHandle region = full ? whole() : changes(now);
  options_ = options;
  definition_ = gauge.definition;
  drawn_ = std::move(now);
  stats_ = region_stats(region.get(), full);
  if (stats_.rectangles > 0) paint(gauge, region.get());
  // The surface stays owned by this object and a later full draw replaces it, so callers should
  // not hold on to it.
  return surface_.get();
}

// Pictures are keyed by instance, so two gauges with the same definition do not share one.
cairo_surface_t* Renderer::draw(const GaugeInstance& gauge, const DrawOptions& options) {
  auto& picture = pictures_[gauge.id];
  if (!picture) picture = std::make_unique<GaugePicture>(images_);
  return picture->draw(gauge, options);
}

const DrawStats& Renderer::stats(InstanceId id) const {
  auto it = pictures_.find(id);
  if (it == pictures_.end()) throw RenderError("instance " + std::to_string(id) + " has not been drawn");
  return it->second->stats();
}

// An unknown instance needs nothing: its first draw is full anyway.
void Renderer::invalidate(InstanceId id) {
  if (auto it = pictures_.find(id); it != pictures_.end()) it->second->invalidate();
}

}  // namespace q58::render
