// Where and how each element of a gauge is drawn, from what the host derived for it on the
// last update. Two layouts that compare equal draw the same pixels; an element is laid out from
// its inputs alone, so equal inputs lay out the same and a gauge lays out again only the
// elements whose inputs changed.
#pragma once

#include <cairo.h>

#include <string>

#include "host/gauge_instance.h"
#include "host/render/image_cache.h"
#include "host/render/text.h"

namespace q58::render {

struct TextBox {
  Box box;                   // gauge coordinates
  std::string text;
  TextStyle style;
  Rgb background;
  bool opaque_background = true;
  bool operator==(const TextBox&) const;
};

struct DrawnElement {
  const Image* image = nullptr;                  // null: no picture (a string, or nothing shown)
  cairo_matrix_t to_gauge{1, 0, 0, 1, 0, 0};     // picture pixels to gauge coordinates
  const Image* mask = nullptr;                   // moving image and sprite: seen only through this
  double mask_x = 0, mask_y = 0;                 // the mask's top-left corner in gauge coordinates
  bool has_text = false;
  TextBox text;
  Box bounds;                                    // what it may touch, in gauge coordinates

  bool same_look(const DrawnElement& other) const;
};

// Everything the drawing of an element depends on: its record's placing and its kind's own
// fields, and what the last update derived for it.
struct ElementInputs {
  struct Numbers {
    uint32_t kind = 0;
    int32_t bitmap_id = 0, x = 0, y = 0, offset_x = 0, offset_y = 0;
    uint32_t image_flags = 0;
    bool night = false;                                  // darkened unless flagged bright
    uint32_t image_count = 0;                            // icon
    double min_x = 0, max_x = 0, min_y = 0, max_y = 0;   // moving image
    float texture_scale_x = 0, texture_scale_y = 0;      // sprite
    int32_t box_width = 0, box_height = 0;               // string
    uint32_t text_colour = 0, background_colour = 0, draw_flags = 0, max_length = 0;
    double angle = 0;               // needle
    int32_t image = 0;              // icon
    double move_x = 0, move_y = 0;  // slider offsets, moving image positions, sprite offsets
    double rotation = 0;            // sprite
    bool operator==(const Numbers&) const = default;
  } numbers;
  std::string text;  // string
  bool operator==(const ElementInputs&) const = default;
};

// Reads the element's inputs into `out` (its text reusing the room it has).
void read_inputs(const ElementView& view, bool night, ElementInputs& out);

// True when read_inputs would read exactly `in` now: compared field by field where they stand,
// without copying them (most elements of a panel change nothing from one frame to the next).
// False for a view of another kind than its element, which read_inputs reports.
bool same_inputs(const ElementView& view, bool night, const ElementInputs& in);

DrawnElement lay_out(const ElementInputs& inputs, ImageCache& images);

// The fields of an element's record that its drawing reads, kept beside it: compared with the
// record where it stands, they tell whether the record changed without reading the element's
// view (whose changes the host counts). Small and side by side, a gauge's are one stream to
// read; of a kind's own fields only its kind's are kept.
struct RecordFields {
  const ElementCommon* element = nullptr;
  uint32_t kind = 0, image_flags = 0;
  int32_t bitmap_id = 0, x = 0, y = 0, offset_x = 0, offset_y = 0;
  struct StringBox {
    int32_t box_width, box_height;
    uint32_t text_colour, background_colour, draw_flags, max_length;
  };
  struct Ranges {
    double min_x, max_x, min_y, max_y;
  };
  struct TextureScale {
    float x, y;
  };
  union Own {
    StringBox string;
    uint32_t image_count;  // icon
    Ranges moving;
    TextureScale sprite;
  } own{};
};

RecordFields record_fields(const ElementView& view);

// True when the record still holds what `f` says. The fields are compared with & rather than
// &&: all of them read and one branch taken, where most records hold what they held.
inline bool same_record(const RecordFields& f) {
  const ElementCommon& e = *f.element;
  const bool placed = (f.kind == e.kind) & (f.bitmap_id == e.bitmap_id) & (f.x == e.x) & (f.y == e.y) &
                      (f.offset_x == e.offset_x) & (f.offset_y == e.offset_y) & (f.image_flags == e.image_flags);
  switch (f.kind) {
    case kElementString: {
      const auto& s = reinterpret_cast<const StringElement&>(e);
      const RecordFields::StringBox& o = f.own.string;
      return placed & (o.box_width == s.box_width) & (o.box_height == s.box_height) & (o.text_colour == s.text_colour) &
             (o.background_colour == s.background_colour) & (o.draw_flags == s.draw_flags) & (o.max_length == s.max_length);
    }
    case kElementIcon: return placed & (f.own.image_count == reinterpret_cast<const IconElement&>(e).image_count);
    case kElementMovingImage: {
      const auto& m = reinterpret_cast<const MovingImageElement&>(e);
      const RecordFields::Ranges& o = f.own.moving;
      return placed & (o.min_x == m.min_x) & (o.max_x == m.max_x) & (o.min_y == m.min_y) & (o.max_y == m.max_y);
    }
    case kElementSprite: {
      const auto& s = reinterpret_cast<const SpriteElement&>(e);
      return placed & (f.own.sprite.x == s.texture_scale_x) & (f.own.sprite.y == s.texture_scale_y);
    }
    default: return placed;  // nothing of its own is read
  }
}

// The element as drawn; `night` darkens every element not flagged bright.
DrawnElement lay_out(const ElementView& view, ImageCache& images, bool night);

}  // namespace q58::render
