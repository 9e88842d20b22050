#include "render/renderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/gauge_size.h"
#include "render/overlay.h"
#include "render/pixel_rows.h"
#include "render/text.h"

namespace q58::render {

namespace {

void clear(cairo_surface_t* s) {
  ContextHandle cr(cairo_create(s));
  cairo_set_operator(cr.get(), CAIRO_OPERATOR_CLEAR);
  cairo_paint(cr.get());
}

// A side of the picture in whole pixels: the size asked for, or the picture's own. A size past
// what a picture holds (or infinite) is refused before it is narrowed to an integer.
int32_t side(double asked, int32_t own, const GaugeInstance& gauge) {
  const double v = asked > 0 ? asked : own;
  if (!(v <= kLargestGaugeSide))
    throw RenderError("gauge \"" +
                      std::string(gauge.definition && gauge.definition->name ? gauge.definition->name : "?") +
                      "\": asked to be drawn " + std::to_string(v) + " pixels wide or high, more than the " +
                      std::to_string(int(kLargestGaugeSide)) + " a picture holds");
  return std::max<int32_t>(1, int32_t(std::lround(v)));
}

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
  cairo_matrix_t m = d.to_gauge;
  if (cairo_matrix_invert(&m) != CAIRO_STATUS_SUCCESS) return;  // squashed flat: nothing to see
  cairo_pattern_set_matrix(pattern.get(), &m);
  cairo_pattern_set_filter(pattern.get(), CAIRO_FILTER_BILINEAR);
  cairo_set_source(cr, pattern.get());
  cairo_rectangle(cr, d.bounds.x0, d.bounds.y0, d.bounds.x1 - d.bounds.x0, d.bounds.y1 - d.bounds.y0);
  if (d.mask == nullptr) return cairo_fill(cr);
  cairo_clip(cr);
  cairo_mask_surface(cr, d.mask->surface.get(), d.mask_x, d.mask_y);
}

// Picture pixels to target pixels, through the gauge's scale.
cairo_matrix_t to_target(cairo_t* cr, const DrawnElement& d) {
  cairo_matrix_t ctm, out;
  cairo_get_matrix(cr, &ctm);
  cairo_matrix_multiply(&out, &d.to_gauge, &ctm);
  return out;
}

cairo_matrix_t scaled(const DrawnElement& d, double sx, double sy) {
  cairo_matrix_t scale, out;
  cairo_matrix_init_scale(&scale, sx, sy);
  cairo_matrix_multiply(&out, &d.to_gauge, &scale);
  return out;
}

PixelBox whole_pixels(const Box& b) {
  return PixelBox{int32_t(std::floor(b.x0)), int32_t(std::floor(b.y0)), int32_t(std::ceil(b.x1)),
                  int32_t(std::ceil(b.y1))};
}

bool axis_aligned(const cairo_matrix_t& m) { return m.xy == 0 && m.yx == 0; }

// Where a picture is drawn: over a whole gauge (a full draw, the base, a static layer) or over a
// box of it a redraw paints.
enum class Over { WholeGauge, Box };

// The one choice of how a picture is drawn (`m`: picture pixels to target pixels). Our own
// bilinear loop, which samples as cairo's filter does at a fraction of the cost, takes a picture
// seen through no mask whose matrix it holds: turned, always; only scaled and moved, when a box is
// redrawn, for over a whole gauge cairo's own scaling loop is faster. Everything else (text,
// masked pictures) goes through cairo.
bool through_own_loop(const DrawnElement& d, const cairo_matrix_t& m, Over over) {
  return !d.has_text && d.image != nullptr && d.mask == nullptr && (over == Over::Box || !axis_aligned(m)) &&
         samples_like_cairo(m);
}

void draw_own(cairo_surface_t* target, const PixelBox& box, const DrawnElement& d, const cairo_matrix_t& m) {
  const PixelBox ink = whole_pixels(d.image->ink);
  draw_turned(target, box, d.image->surface.get(), m, &ink);
}

void draw_element(cairo_t* cr, const DrawnElement& d, const PixelBox& box, Over over) {
  if (d.has_text) return draw_text_box(cr, d.text);
  if (d.image == nullptr || d.bounds.empty()) return;
  const cairo_matrix_t m = to_target(cr, d);
  if (through_own_loop(d, m, over)) return draw_own(cairo_get_target(cr), box, d, m);
  draw_picture(cr, d);
}

}  // namespace

PixelSize drawn_size(const GaugeInstance& gauge, const DrawSize& size, ImageCache& images) {
  const ElementCommon* root = gauge.elements.empty() ? nullptr : gauge.elements.front().element;
  const Image* own = root == nullptr ? nullptr : images.image(root->bitmap_id, false, Look::Lit);
  if (own == nullptr) {
    const std::string name = gauge.definition && gauge.definition->name ? gauge.definition->name : "?";
    throw RenderError("gauge \"" + name + "\": its root picture (bitmap " +
                      std::to_string(root ? root->bitmap_id : -1) +
                      ") is not among the module's bitmaps, so the gauge has no size to draw at");
  }
  // A side not given (0 or less) follows the gauge's own proportions.
  const double w = size.width, h = size.height;
  const GaugeSize drawn = gauge_size(w > 0 ? std::optional(w) : std::nullopt, h > 0 ? std::optional(h) : std::nullopt,
                                     GaugeSize{double(own->width), double(own->height)});
  return PixelSize{side(drawn.width, own->width, gauge), side(drawn.height, own->height, gauge)};
}

cairo_surface_t* GaugePicture::draw(const GaugeInstance& gauge, const DrawSize& size, const DrawOptions& options) {
  update(gauge, size, options);
  return picture(gauge);
}

const DrawStats& GaugePicture::update(const GaugeInstance& gauge, const DrawSize& size, const DrawOptions& options,
                                      Views views) {
  if (views == Views::Counted && nothing_changed(gauge, size, options)) return no_changes();
  return update_changes(gauge, size, options, views);
}

const DrawStats& GaugePicture::stats() const { return stats_; }
const OpaqueRuns& GaugePicture::opaque() const { return opaque_; }
void GaugePicture::invalidate() { stale_ = true; }

bool GaugePicture::same_setting(const GaugeInstance& gauge, const DrawSize& size, const DrawOptions& options) const {
  return !stale_ && options == options_ && gauge.definition == definition_ && !gauge.elements.empty() &&
         gauge.elements.size() == elements_.size() &&
         gauge.elements.front().element == elements_.front().inputs.record.element && sized_for(gauge, size);
}

bool GaugePicture::sized_for(const GaugeInstance& gauge, const DrawSize& size) const {
  return surface_ && gauge.elements.front().element->bitmap_id == sized_for_.root && size == sized_for_.size;
}

bool GaugePicture::nothing_changed(const GaugeInstance& gauge, const DrawSize& size, const DrawOptions& options) const {
  return count_trusted_ && gauge.views_changed == views_seen_ && same_setting(gauge, size, options) && same_records();
}

bool GaugePicture::same_records() const {
  for (const Element& e : elements_)
    if (!same_record(e.inputs.record)) return false;
  return true;
}

const DrawStats& GaugePicture::no_changes() {
  if (!stats_.boxes.empty()) {  // what the last update drew
    stats_.full = false;
    stats_.rectangles = 0;
    stats_.pixels = 0;
    stats_.boxes.clear();
  }
  return stats_;
}

bool GaugePicture::resize(const GaugeInstance& gauge, const DrawSize& asked) {
  if (!gauge.elements.empty() && sized_for(gauge, asked)) return false;
  const PixelSize size = drawn_size(gauge, asked, images_);  // throws for a gauge without its root picture
  const ElementCommon& root = *gauge.elements.front().element;
  const Image* own = images_.image(root.bitmap_id, false, Look::Lit);
  const double scale_x = double(size.width) / own->width, scale_y = double(size.height) / own->height;
  sized_for_ = SizedFor{root.bitmap_id, asked};
  if (surface_ && size.width == size_.width && size.height == size_.height && scale_x == scale_x_ &&
      scale_y == scale_y_)
    return false;
  size_ = size;
  scale_x_ = scale_x;
  scale_y_ = scale_y;
  for (SurfaceHandle* s : {&surface_, &base_}) *s = make_surface(CAIRO_FORMAT_ARGB32, size_.width, size_.height);
  for (Element& e : elements_) e.layer = Layer{};  // drawn at the old scale
  return true;
}

void add_merged(std::vector<PixelBox>& boxes, PixelBox box) {
  for (size_t i = 0; i < boxes.size();) {
    const PixelBox& b = boxes[i];
    if (b.x0 > box.x1 || box.x0 > b.x1 || b.y0 > box.y1 || box.y0 > b.y1) {
      ++i;
      continue;
    }
    box = PixelBox{std::min(b.x0, box.x0), std::min(b.y0, box.y0), std::max(b.x1, box.x1), std::max(b.y1, box.y1)};
    boxes.erase(boxes.begin() + ptrdiff_t(i));
    i = 0;  // the grown box may now reach boxes already passed
  }
  boxes.push_back(box);
}

// A gauge coordinate scaled to device pixels, moved by `margin` and held within [0, size] before
// it becomes an int, so a box reaching past the picture (or to infinity) converts defined.
static int device_edge(double gauge, double scale, int margin, int size) {
  const double v = (margin < 0 ? std::floor(gauge * scale) : std::ceil(gauge * scale)) + margin;
  return int(std::clamp(v, 0.0, double(size)));
}

std::optional<PixelBox> GaugePicture::device_box(const Box& b) const {
  if (b.empty() || std::isnan(b.x0) || std::isnan(b.y0) || std::isnan(b.x1) || std::isnan(b.y1)) return std::nullopt;
  const PixelBox p{device_edge(b.x0, scale_x_, -1, size_.width), device_edge(b.y0, scale_y_, -1, size_.height),
                   device_edge(b.x1, scale_x_, 1, size_.width), device_edge(b.y1, scale_y_, 1, size_.height)};
  if (p.x1 <= p.x0 || p.y1 <= p.y0) return std::nullopt;
  return p;
}

// Lays out again the elements whose inputs changed and adds the areas they leave and take to
// `boxes`; `base_changed` tells whether one of them lies in the base.
void GaugePicture::lay_out_changed(const GaugeInstance& gauge, Look light, bool& base_changed,
                                   std::vector<PixelBox>& boxes) {
  for (size_t i = 0; i < elements_.size(); ++i) {
    Element& e = elements_[i];
    if (same_inputs(gauge.elements[i], light, e.inputs)) continue;
    read_inputs(gauge.elements[i], light, e.inputs);
    DrawnElement now = lay_out(e.inputs, images_);
    if (now.same_look(e.drawn)) continue;
    if (i < base_elements_) base_changed = true;
    const std::optional<PixelBox> taken = device_box(now.bounds);
    for (const std::optional<PixelBox>& p : {e.device_box, taken})
      if (p) add_merged(boxes, *p);
    e.drawn = std::move(now);
    e.device_box = taken;
  }
}

// Every element laid out from what its record and view hold now.
void GaugePicture::lay_out_all(const GaugeInstance& gauge, Look light) {
  elements_.resize(gauge.elements.size());
  for (size_t i = 0; i < elements_.size(); ++i) {
    Element& e = elements_[i];
    read_inputs(gauge.elements[i], light, e.inputs);
    e.drawn = lay_out(e.inputs, images_);
    e.device_box = device_box(e.drawn.bounds);
  }
}

// The part of `box` drawn element i may touch, if any.
std::optional<PixelBox> GaugePicture::part_of(size_t i, const PixelBox& box) const {
  const std::optional<PixelBox>& mine = elements_[i].device_box;
  if (!mine || mine->x0 >= box.x1 || box.x0 >= mine->x1 || mine->y0 >= box.y1 || box.y0 >= mine->y1)
    return std::nullopt;
  return PixelBox{std::max(box.x0, mine->x0), std::max(box.y0, mine->y0), std::min(box.x1, mine->x1),
                  std::min(box.y1, mine->y1)};
}

// Draws the elements [first, end) that overlap `box`, each limited to it.
void GaugePicture::draw_overlapping(cairo_t* cr, size_t first, size_t end, const PixelBox& box) const {
  for (size_t i = first; i < end; ++i)
    if (const std::optional<PixelBox> part = part_of(i, box))
      draw_element(cr, elements_[i].drawn, *part, Over::WholeGauge);
}

void GaugePicture::paint_base() {
  clear(base_.get());
  ContextHandle cr(cairo_create(base_.get()));
  cairo_scale(cr.get(), scale_x_, scale_y_);
  draw_overlapping(cr.get(), 0, base_elements_, PixelBox{0, 0, size_.width, size_.height});
  cairo_surface_flush(base_.get());
}

// The context for drawing through cairo inside `box`, made on first need: most redraws are
// copies and our own loops alone.
cairo_t* GaugePicture::cairo_in(ContextHandle& cr, const PixelBox& box) {
  if (!cr) cr.reset(cairo_create(surface_.get()));
  cairo_reset_clip(cr.get());
  cairo_identity_matrix(cr.get());
  cairo_rectangle(cr.get(), box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0);
  cairo_clip(cr.get());
  cairo_scale(cr.get(), scale_x_, scale_y_);
  return cr.get();
}

// Whether element i can keep a picture of its own at device size: a static picture seen through
// no mask, so drawing its layer over the picture is drawing it (to within cairo's rounding).
bool GaugePicture::layered(const GaugeInstance& gauge, size_t i) const {
  const DrawnElement& d = elements_[i].drawn;
  return gauge.elements[i].element->kind == kElementStaticImage && d.image != nullptr && d.mask == nullptr &&
         !d.has_text;
}

// The static picture's layer, drawn now if it is not up to date.
cairo_surface_t* GaugePicture::layer(size_t i) {
  Element& e = elements_[i];
  Layer& l = e.layer;
  if (l.pixels && l.look.same_look(e.drawn)) return l.pixels.get();
  if (!l.pixels) l.pixels = make_surface(CAIRO_FORMAT_ARGB32, size_.width, size_.height);
  else clear(l.pixels.get());
  l.look = e.drawn;
  if (const std::optional<PixelBox>& box = e.device_box) {
    ContextHandle cr(cairo_create(l.pixels.get()));
    cairo_scale(cr.get(), scale_x_, scale_y_);
    draw_element(cr.get(), e.drawn, *box, Over::WholeGauge);
    cairo_surface_flush(l.pixels.get());
  }
  l.ink = ink_spans(l.pixels.get());
  return l.pixels.get();
}

void GaugePicture::paint_box(ContextHandle& cr, const GaugeInstance& gauge, const PixelBox& box) {
  // The base and the first layer over the box in one pass when that layer covers all of it.
  size_t first = base_elements_;
  while (first < elements_.size() && !part_of(first, box)) ++first;
  const auto first_part = first < elements_.size() ? part_of(first, box) : std::nullopt;
  const bool fused = first_part && first_part->x0 == box.x0 && first_part->y0 == box.y0 && first_part->x1 == box.x1 &&
                     first_part->y1 == box.y1 && layered(gauge, first);
  if (fused) copy_over_pixels(surface_.get(), box, base_.get(), 0, 0, layer(first), 0, 0);
  else copy_pixels(surface_.get(), base_.get(), box);
  bool cairo_set = false;
  for (size_t i = fused ? first + 1 : first; i < elements_.size(); ++i) {
    const DrawnElement& d = elements_[i].drawn;
    const auto found = part_of(i, box);
    if (!found) continue;
    const PixelBox part = *found;
    if (layered(gauge, i)) {
      over_ink_pixels(surface_.get(), layer(i), part, elements_[i].layer.ink);
      continue;
    }
    // Our own loop draws straight into the picture, without cairo's setting up.
    if (const cairo_matrix_t m = scaled(d, scale_x_, scale_y_); through_own_loop(d, m, Over::Box)) {
      draw_own(surface_.get(), part, d, m);
      continue;
    }
    draw_element(cairo_set ? cr.get() : cairo_in(cr, box), d, part, Over::Box);
    cairo_set = true;
  }
  if (options_.overlay) {
    const OverlayFrame frame{size_.width / scale_x_, size_.height / scale_y_, 1.0 / scale_x_, 1.0 / scale_y_,
                             gauge.definition && gauge.definition->name ? gauge.definition->name : ""};
    draw_mouse_areas(cairo_set ? cr.get() : cairo_in(cr, box), gauge.areas, frame);
  }
}

void GaugePicture::paint(const GaugeInstance& gauge, const std::vector<PixelBox>& boxes) {
  ContextHandle cr;
  for (const PixelBox& box : boxes) paint_box(cr, gauge, box);
  cairo_surface_flush(surface_.get());
}

// The static pictures that lead the drawing order.
size_t leading_static(const GaugeInstance& gauge) {
  size_t count = 0;
  while (count < gauge.elements.size() && gauge.elements[count].element->kind == kElementStaticImage) ++count;
  return count;
}

const DrawStats& GaugePicture::update_changes(const GaugeInstance& gauge, const DrawSize& size,
                                              const DrawOptions& options, Views views) {
  const bool resized = resize(gauge, size);
  bool full = resized || !same_setting(gauge, size, options);
  std::vector<PixelBox>& boxes = stats_.boxes;  // kept from draw to draw to spare the allocations
  boxes.clear();
  // The first level, then the second: element by element, an element of the base changed in
  // look drawing everything.
  const bool counted = views == Views::Counted;
  const bool views_same = counted && count_trusted_ && gauge.views_changed == views_seen_;
  if (!full && !(views_same && same_records())) lay_out_changed(gauge, panel_look(options), full, boxes);
  views_seen_ = gauge.views_changed;
  count_trusted_ = counted;
  stale_ = false;
  options_ = options;
  definition_ = gauge.definition;
  if (full) {
    lay_out_all(gauge, panel_look(options));  // a layer still showing what its element shows is kept
    boxes.assign(1, PixelBox{0, 0, size_.width, size_.height});
    base_elements_ = leading_static(gauge);
    paint_base();
    opaque_ = opaque_runs(base_.get());
  }
  stats_.full = full;
  stats_.rectangles = int(boxes.size());
  stats_.pixels = 0;
  for (const PixelBox& b : boxes) stats_.pixels += b.area();
  if (full) {
    unpainted_.clear();
    paint(gauge, boxes);
  } else {
    for (const PixelBox& b : boxes) add_merged(unpainted_, b);
  }
  return stats_;
}

cairo_surface_t* GaugePicture::picture(const GaugeInstance& gauge) {
  if (!unpainted_.empty()) {
    paint(gauge, unpainted_);
    unpainted_.clear();
  }
  return surface_.get();
}

cairo_surface_t* GaugePicture::picture(const GaugeInstance& gauge, const PixelBox& area) {
  if (unpainted_.empty()) return surface_.get();
  painting_.clear();
  waiting_.clear();
  for (const PixelBox& b : unpainted_) {
    const PixelBox in = split_box(b, area, waiting_);
    if (in.area() > 0) painting_.push_back(in);
  }
  unpainted_.swap(waiting_);
  if (!painting_.empty()) paint(gauge, painting_);
  return surface_.get();
}

GaugePicture* Renderer::find(InstanceId id) const {
  if (id < kDenseIds) return id < dense_.size() ? dense_[id].get() : nullptr;
  auto it = pictures_.find(id);
  return it == pictures_.end() ? nullptr : it->second.get();
}

std::unique_ptr<GaugePicture>& Renderer::slot(InstanceId id) {
  if (id >= kDenseIds) return pictures_[id];
  if (id >= dense_.size()) dense_.resize(size_t(id) + 1);
  return dense_[id];
}

GaugePicture& Renderer::picture_of(InstanceId id) {
  GaugePicture* picture = find(id);
  if (picture == nullptr) picture = (slot(id) = std::make_unique<GaugePicture>(images_)).get();
  return *picture;
}

cairo_surface_t* Renderer::draw(const GaugeInstance& gauge, const DrawOptions& options) {
  return draw(gauge, placement_size(gauge), options);
}

cairo_surface_t* Renderer::draw(const GaugeInstance& gauge, const DrawSize& size, const DrawOptions& options) {
  return picture_of(gauge.id).draw(gauge, size, options);
}

const DrawStats& Renderer::update(const GaugeInstance& gauge, const DrawOptions& options, Views views) {
  return picture_of(gauge.id).update(gauge, placement_size(gauge), options, views);
}

GaugePicture& Renderer::drawn(InstanceId id) const {
  GaugePicture* picture = find(id);
  if (picture == nullptr) throw RenderError("instance " + std::to_string(id) + " has not been drawn");
  return *picture;
}

cairo_surface_t* Renderer::picture(const GaugeInstance& gauge) { return drawn(gauge.id).picture(gauge); }

cairo_surface_t* Renderer::picture(const GaugeInstance& gauge, const PixelBox& area) {
  return drawn(gauge.id).picture(gauge, area);
}

const DrawStats& Renderer::stats(InstanceId id) const { return drawn(id).stats(); }

void Renderer::invalidate(InstanceId id) {
  if (GaugePicture* picture = find(id)) picture->invalidate();
}

void Renderer::forget(InstanceId id) {
  if (find(id) == nullptr) return;
  slot(id).reset();
  ++forgotten_;
}

}  // namespace q58::render
