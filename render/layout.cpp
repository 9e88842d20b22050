#include "render/layout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace q58::render {

namespace {

double radians(double degrees) { return degrees * std::numbers::pi / 180; }

bool same_matrix(const cairo_matrix_t& a, const cairo_matrix_t& b) {
  return a.xx == b.xx && a.yx == b.yx && a.xy == b.xy && a.yy == b.yy && a.x0 == b.x0 && a.y0 == b.y0;
}

// The box in gauge coordinates that holds `box` (picture pixels) carried through `m`.
Box carried(const Box& box, const cairo_matrix_t& m) {
  if (box.empty()) return {};
  const double xs[] = {box.x0, box.x1, box.x0, box.x1}, ys[] = {box.y0, box.y0, box.y1, box.y1};
  Box out{INFINITY, INFINITY, -INFINITY, -INFINITY};
  for (int i = 0; i < 4; ++i) {
    double x = xs[i], y = ys[i];
    cairo_matrix_transform_point(&m, &x, &y);
    out = Box{std::min(out.x0, x), std::min(out.y0, y), std::max(out.x1, x), std::max(out.y1, y)};
  }
  return out;
}

cairo_matrix_t translation(double x, double y) {
  cairo_matrix_t m;
  cairo_matrix_init_translate(&m, x, y);
  return m;
}

// Picture pixel (ox, oy) lands on gauge pixel (x, y), turned clockwise by `degrees` about it.
cairo_matrix_t turned_about(double x, double y, double ox, double oy, double degrees) {
  cairo_matrix_t m = translation(x + 0.5, y + 0.5);
  cairo_matrix_rotate(&m, radians(degrees));
  cairo_matrix_translate(&m, -(ox + 0.5), -(oy + 0.5));
  return m;
}

// Where along an axis the picture stands: at the minimum its near edge meets the mask's, at
// the maximum its far edge does, so it travels its size less the mask's over the range.
double travel(double position, double lo, double hi, int32_t mask_size, int32_t picture_size) {
  const double fraction = hi == lo ? 0 : (position - lo) / (hi - lo);
  return fraction * double(mask_size - picture_size);
}

// What every kind's look reads: the record's placing, the pictures, and how they are shown.
struct Context {
  int32_t bitmap_id;
  double x, y, offset_x, offset_y;  // the record's, as doubles: their sums cannot overflow
  ImageCache& images;
  Look look;
  bool see_through;
};

DrawnElement picture(Context& c, int32_t bitmap, const cairo_matrix_t& m) {
  DrawnElement d;
  d.image = c.images.image(bitmap, c.see_through, c.look);
  d.to_gauge = m;
  if (d.image != nullptr) d.bounds = carried(d.image->ink, m);
  return d;
}

DrawnElement flat(Context& c, int32_t bitmap, double dx, double dy) {
  return picture(c, bitmap, translation(c.x - c.offset_x + dx, c.y - c.offset_y + dy));
}

// The mask of a moving image or sprite: the bitmap after its picture, if there is one.
const Image* mask_of(Context& c) {
  const std::optional<int32_t> id = bitmap_after(c.bitmap_id, 1);
  return id ? c.images.mask(*id) : nullptr;
}

// Limits a picture to what shows through the mask at id + 1 placed at (x, y); no mask, nothing shows.
DrawnElement through_mask(Context& c, DrawnElement d, double x, double y) {
  d.mask = mask_of(c);
  d.mask_x = x, d.mask_y = y;
  if (d.mask == nullptr) return DrawnElement{};
  const Box ink = d.mask->ink;
  d.bounds = intersect(d.bounds, Box{ink.x0 + x, ink.y0 + y, ink.x1 + x, ink.y1 + y});
  return d;
}

// ---- each kind's look, from its row's Own and Drawn ------------------------------------------

DrawnElement look(StaticKind, Context& c, const StaticKind::Own&, const StaticKind::Drawn&) {
  return flat(c, c.bitmap_id, 0, 0);
}

DrawnElement look(NeedleKind, Context& c, const NeedleKind::Own&, const NeedleKind::Drawn& d) {
  return picture(c, c.bitmap_id, turned_about(c.x, c.y, c.offset_x, c.offset_y, d.angle));
}

DrawnElement look(SliderKind, Context& c, const SliderKind::Own&, const SliderKind::Drawn& d) {
  return flat(c, c.bitmap_id, d.offset_x, d.offset_y);
}

// The image the icon's index selects, when the index is one of its images; none otherwise,
// and none when the module has no bitmap for that image: the parent shows through.
DrawnElement look(IconKind, Context& c, const IconKind::Own& own, const IconKind::Drawn& d) {
  const int32_t image = d.image;
  const bool in_range = image >= 0 && uint32_t(image) < std::max<uint32_t>(own.image_count, 1);
  const std::optional<int32_t> bitmap = in_range ? bitmap_after(c.bitmap_id, image) : std::nullopt;
  return bitmap ? flat(c, *bitmap, 0, 0) : DrawnElement{};
}

DrawnElement look(MovingKind, Context& c, const MovingKind::Own& own, const MovingKind::Drawn& d) {
  const Image* mask = mask_of(c);
  const Image* pic = c.images.image(c.bitmap_id, c.see_through, c.look);
  if (mask == nullptr || pic == nullptr) return {};
  const double x = c.x - c.offset_x, y = c.y - c.offset_y;
  const double dx = travel(d.position_x, own.min_x, own.max_x, mask->width, pic->width);
  const double dy = travel(d.position_y, own.min_y, own.max_y, mask->height, pic->height);
  return through_mask(c, picture(c, c.bitmap_id, translation(x + dx, y + dy)), x, y);
}

// The sprite's picture is stored turned half a turn; its centre stands on the offset point
// (relative to the position), moved by the X and Y offsets along the picture's own axes and
// turned clockwise by the rotation, all seen through the mask placed on the position.
DrawnElement look(SpriteKind, Context& c, const SpriteKind::Own& own, const SpriteKind::Drawn& d) {
  const Image* pic = c.images.image(c.bitmap_id, c.see_through, c.look);
  if (pic == nullptr) return {};
  cairo_matrix_t m = translation(c.x + c.offset_x + 0.5, c.y + c.offset_y + 0.5);
  cairo_matrix_rotate(&m, radians(d.rotation + 180));
  cairo_matrix_translate(&m, d.offset_x, d.offset_y);
  const float sx = own.texture_scale_x, sy = own.texture_scale_y;
  cairo_matrix_scale(&m, sx > 0 ? sx : 1.0, sy > 0 ? sy : 1.0);
  cairo_matrix_translate(&m, -pic->width / 2.0, -pic->height / 2.0);
  return through_mask(c, picture(c, c.bitmap_id, m), c.x, c.y);
}

DrawnElement look(StringKind, Context& c, const StringKind::Own& own, const StringKind::Drawn& d_in) {
  DrawnElement d;
  d.has_text = true;
  const double x = c.x - c.offset_x, y = c.y - c.offset_y;
  d.text.box = Box{x, y, x + own.box_width, y + own.box_height};
  d.text.text = d_in.text;
  d.text.style = TextStyle{windows_colour(own.text_colour), own.draw_flags, std::max<uint32_t>(own.max_length, 1)};
  d.text.background = windows_colour(own.background_colour);
  d.text.opaque_background = !(c.see_through && d.text.background == kSeeThrough);
  if (c.look == Look::Night) {
    for (Rgb* rgb : {&d.text.style.colour, &d.text.background})
      *rgb = Rgb{darkened(rgb->r), darkened(rgb->g), darkened(rgb->b)};
  }
  d.bounds = d.text.box;
  return d;
}

DrawnElement look(UnknownKind, Context&, const UnknownKind::Own&, const UnknownKind::Drawn&) { return {}; }

// The record's fields every kind has, compared with `f` (the record `e` need not be f's own).
bool same_common(const ElementCommon& e, const RecordFields& f) {
  return f.head.kind == e.kind && f.head.bitmap_id == e.bitmap_id && f.head.x == e.x && f.head.y == e.y &&
         f.offsets.x == e.offset_x && f.offsets.y == e.offset_y && f.image_flags == e.image_flags;
}

RecordFields record_fields(const ElementCommon& e) {
  RecordFields f{&e, {e.kind, e.bitmap_id, e.x, e.y}, {e.offset_x, e.offset_y}, e.image_flags, false, {}};
  with_kind(e.kind, [&]<typename Kind>(Kind) {
    f.has_own = !std::is_empty_v<typename Kind::Own>;
    f.own.emplace<row_index<Kind>()>(Kind::own(record_of<Kind>(e)));
  });
  return f;
}

}  // namespace

bool TextBox::operator==(const TextBox& o) const {
  return box == o.box && text == o.text && style.colour == o.style.colour && style.flags == o.style.flags &&
         style.cells == o.style.cells && background == o.background && opaque_background == o.opaque_background;
}

bool DrawnElement::same_look(const DrawnElement& o) const {
  return image == o.image && same_matrix(to_gauge, o.to_gauge) && mask == o.mask && mask_x == o.mask_x &&
         mask_y == o.mask_y && has_text == o.has_text && text == o.text;
}

void read_inputs(const ElementView& view, bool night, ElementInputs& out) {
  out.record = record_fields(*view.element);
  out.night = night;
  with_kind(view.element->kind, [&]<typename Kind>(Kind) {
    const typename Kind::View& v = view.get<typename Kind::View>();  // throws for a view of another kind
    auto* drawn = std::get_if<row_index<Kind>()>(&out.drawn);
    if (drawn == nullptr) drawn = &out.drawn.emplace<row_index<Kind>()>();
    read_drawn<Kind>(v, *drawn);
  });
}

bool same_inputs(const ElementView& view, bool night, const ElementInputs& inputs) {
  const ElementCommon& e = *view.element;
  if (inputs.night != night || !same_common(e, inputs.record) || !same_own(e, inputs.record.own)) return false;
  return with_kind(e.kind, [&]<typename Kind>(Kind) {
    const auto* v = view.as<typename Kind::View>();
    const auto* drawn = std::get_if<row_index<Kind>()>(&inputs.drawn);
    return v != nullptr && drawn != nullptr && same_drawn<Kind>(*v, *drawn);
  });
}

DrawnElement lay_out(const ElementInputs& inputs, ImageCache& images) {
  const RecordFields& r = inputs.record;
  const Look look_of = inputs.night && !(r.image_flags & kImageBright) ? Look::Night : Look::Lit;
  Context c{r.head.bitmap_id,    double(r.head.x), double(r.head.y), double(r.offsets.x),
            double(r.offsets.y), images,           look_of,          (r.image_flags & kImageTransparent) != 0};
  return with_kind(r.head.kind, [&]<typename Kind>(Kind) {
    const auto* own = std::get_if<row_index<Kind>()>(&r.own);
    const auto* drawn = std::get_if<row_index<Kind>()>(&inputs.drawn);
    return own != nullptr && drawn != nullptr ? look(Kind{}, c, *own, *drawn) : DrawnElement{};
  });
}

DrawnElement lay_out(const ElementView& view, ImageCache& images, bool night) {
  ElementInputs inputs;
  read_inputs(view, night, inputs);
  return lay_out(inputs, images);
}

}  // namespace q58::render
