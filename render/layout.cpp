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

using Inputs = ElementInputs::Numbers;

struct Context {
  const Inputs& in;
  const std::string& text;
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
  return picture(c, bitmap, translation(c.in.x - c.in.offset_x + dx, c.in.y - c.in.offset_y + dy));
}

// The image the icon's index selects, when the index is one of its images; none otherwise,
// and none when the module has no bitmap for that image: the parent shows through.
DrawnElement icon(Context& c) {
  const int32_t image = c.in.image;
  const bool in_range = image >= 0 && uint32_t(image) < std::max<uint32_t>(c.in.own.image_count, 1);
  return in_range ? flat(c, c.in.bitmap_id + image, 0, 0) : DrawnElement{};
}

DrawnElement needle(Context& c) {
  return picture(c, c.in.bitmap_id, turned_about(c.in.x, c.in.y, c.in.offset_x, c.in.offset_y, c.in.angle));
}

// Limits a picture to what shows through the mask at id + 1 placed at (x, y); no mask, nothing shows.
DrawnElement through_mask(Context& c, DrawnElement d, double x, double y) {
  d.mask = c.images.mask(c.in.bitmap_id + 1);
  d.mask_x = x, d.mask_y = y;
  if (d.mask == nullptr) return DrawnElement{};
  const Box ink = d.mask->ink;
  d.bounds = intersect(d.bounds, Box{ink.x0 + x, ink.y0 + y, ink.x1 + x, ink.y1 + y});
  return d;
}

DrawnElement moving(Context& c) {
  const Image* mask = c.images.mask(c.in.bitmap_id + 1);
  const Image* pic = c.images.image(c.in.bitmap_id, c.see_through, c.look);
  if (mask == nullptr || pic == nullptr) return {};
  const double x = c.in.x - c.in.offset_x, y = c.in.y - c.in.offset_y;
  const double dx = travel(c.in.move_x, c.in.own.min_x, c.in.own.max_x, mask->width, pic->width);
  const double dy = travel(c.in.move_y, c.in.own.min_y, c.in.own.max_y, mask->height, pic->height);
  return through_mask(c, picture(c, c.in.bitmap_id, translation(x + dx, y + dy)), x, y);
}

// The sprite's picture is stored turned half a turn; its centre stands on the offset point
// (relative to the position), moved by the X and Y offsets along the picture's own axes and
// turned clockwise by the rotation, all seen through the mask placed on the position.
DrawnElement sprite(Context& c) {
  const Image* pic = c.images.image(c.in.bitmap_id, c.see_through, c.look);
  if (pic == nullptr) return {};
  cairo_matrix_t m = translation(c.in.x + c.in.offset_x + 0.5, c.in.y + c.in.offset_y + 0.5);
  cairo_matrix_rotate(&m, radians(c.in.rotation + 180));
  cairo_matrix_translate(&m, c.in.move_x, c.in.move_y);
  const float sx = c.in.own.texture_scale_x, sy = c.in.own.texture_scale_y;
  cairo_matrix_scale(&m, sx > 0 ? sx : 1.0, sy > 0 ? sy : 1.0);
  cairo_matrix_translate(&m, -pic->width / 2.0, -pic->height / 2.0);
  return through_mask(c, picture(c, c.in.bitmap_id, m), c.in.x, c.in.y);
}

DrawnElement text(Context& c) {
  DrawnElement d;
  d.has_text = true;
  const double x = c.in.x - c.in.offset_x, y = c.in.y - c.in.offset_y;
  d.text.box = Box{x, y, x + c.in.own.box_width, y + c.in.own.box_height};
  d.text.text = c.text;
  d.text.style =
      TextStyle{windows_colour(c.in.own.text_colour), c.in.own.draw_flags, std::max<uint32_t>(c.in.own.max_length, 1)};
  d.text.background = windows_colour(c.in.own.background_colour);
  d.text.opaque_background = !(c.see_through && d.text.background == kSeeThrough);
  if (c.look == Look::Night) {
    for (Rgb* rgb : {&d.text.style.colour, &d.text.background})
      *rgb = Rgb{darkened(rgb->r), darkened(rgb->g), darkened(rgb->b)};
  }
  d.bounds = d.text.box;
  return d;
}

// The update's results, by kind.
void read_kind(const ElementView& view, Inputs& in, std::string& text) {
  const ElementCommon& e = *view.element;
  switch (e.kind) {
    case kElementNeedle: in.angle = view.get<NeedleView>().angle; break;
    case kElementString: text = view.get<StringView>().text; break;
    case kElementSlider:
      in.move_x = view.get<SliderView>().offset_x, in.move_y = view.get<SliderView>().offset_y;
      break;
    case kElementIcon: in.image = view.get<IconView>().image; break;
    case kElementMovingImage:
      in.move_x = view.get<MovingView>().position_x, in.move_y = view.get<MovingView>().position_y;
      break;
    case kElementSprite: {
      const SpriteView& v = view.get<SpriteView>();
      in.move_x = v.offset_x, in.move_y = v.offset_y, in.rotation = v.rotation;
      break;
    }
    default: break;
  }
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

KindRecord kind_record(const ElementCommon& e) {
  KindRecord r;
  switch (e.kind) {
    case kElementString: {
      const auto& s = reinterpret_cast<const StringElement&>(e);
      r.box_width = s.box_width, r.box_height = s.box_height;
      r.text_colour = s.text_colour, r.background_colour = s.background_colour;
      r.draw_flags = s.draw_flags, r.max_length = s.max_length;
      break;
    }
    case kElementIcon: r.image_count = reinterpret_cast<const IconElement&>(e).image_count; break;
    case kElementMovingImage: {
      const auto& m = reinterpret_cast<const MovingImageElement&>(e);
      r.min_x = m.min_x, r.max_x = m.max_x, r.min_y = m.min_y, r.max_y = m.max_y;
      break;
    }
    case kElementSprite: {
      const auto& s = reinterpret_cast<const SpriteElement&>(e);
      r.texture_scale_x = s.texture_scale_x, r.texture_scale_y = s.texture_scale_y;
      break;
    }
    default: break;
  }
  return r;
}

void read_inputs(const ElementView& view, bool night, ElementInputs& out) {
  const ElementCommon& e = *view.element;
  Inputs& in = out.numbers;
  in = Inputs{};
  in.kind = e.kind, in.bitmap_id = e.bitmap_id, in.x = e.x, in.y = e.y, in.offset_x = e.offset_x,
  in.offset_y = e.offset_y;
  in.image_flags = e.image_flags;
  in.night = night;
  in.own = kind_record(e);
  out.text.clear();
  read_kind(view, in, out.text);
}

namespace {

// The update's results the view holds, compared as read_kind reads them.
bool same_view(const ElementView& view, const Inputs& in, const std::string& text) {
  switch (view.element->kind) {
    case kElementNeedle: {
      const auto* v = view.as<NeedleView>();
      return v != nullptr && in.angle == v->angle;
    }
    case kElementString: {
      const auto* v = view.as<StringView>();
      return v != nullptr && text == v->text;
    }
    case kElementSlider: {
      const auto* v = view.as<SliderView>();
      return v != nullptr && in.move_x == v->offset_x && in.move_y == v->offset_y;
    }
    case kElementIcon: {
      const auto* v = view.as<IconView>();
      return v != nullptr && in.image == v->image;
    }
    case kElementMovingImage: {
      const auto* v = view.as<MovingView>();
      return v != nullptr && in.move_x == v->position_x && in.move_y == v->position_y;
    }
    case kElementSprite: {
      const auto* v = view.as<SpriteView>();
      return v != nullptr && in.move_x == v->offset_x && in.move_y == v->offset_y && in.rotation == v->rotation;
    }
    default: return true;
  }
}

}  // namespace

bool same_inputs(const ElementView& view, bool night, const ElementInputs& inputs) {
  const ElementCommon& e = *view.element;
  const Inputs& in = inputs.numbers;
  return in.kind == e.kind && in.bitmap_id == e.bitmap_id && in.x == e.x && in.y == e.y && in.offset_x == e.offset_x &&
         in.offset_y == e.offset_y && in.image_flags == e.image_flags && in.night == night &&
         same_kind_record(e, in.own) && same_view(view, in, inputs.text);
}

RecordFields record_fields(const ElementView& view) {
  const ElementCommon& e = *view.element;
  return RecordFields{&e,
                      {e.kind, e.bitmap_id, e.x, e.y},
                      {e.offset_x, e.offset_y},
                      e.image_flags,
                      has_own_fields(e.kind),
                      kind_record(e)};
}

DrawnElement lay_out(const ElementInputs& inputs, ImageCache& images) {
  const Inputs& in = inputs.numbers;
  const Look look = in.night && !(in.image_flags & kImageBright) ? Look::Night : Look::Lit;
  Context c{in, inputs.text, images, look, (in.image_flags & kImageTransparent) != 0};
  switch (in.kind) {
    case kElementStaticImage: return flat(c, in.bitmap_id, 0, 0);
    case kElementNeedle: return needle(c);
    case kElementString: return text(c);
    case kElementSlider: return flat(c, in.bitmap_id, in.move_x, in.move_y);
    case kElementIcon: return icon(c);
    case kElementMovingImage: return moving(c);
    case kElementSprite: return sprite(c);
    default: return {};
  }
}

DrawnElement lay_out(const ElementView& view, ImageCache& images, bool night) {
  ElementInputs inputs;
  read_inputs(view, night, inputs);
  return lay_out(inputs, images);
}

}  // namespace q58::render
