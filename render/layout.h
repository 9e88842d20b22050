// Where and how each element of a gauge is drawn, from what the host derived for it on the
// last update. Two layouts that compare equal draw the same pixels; an element is laid out from
// its inputs alone, so equal inputs lay out the same and a gauge lays out again only the
// elements whose inputs changed.
#pragma once

#include <cairo.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <variant>

#include "host/element_kinds.h"
#include "host/gauge_instance.h"
#include "render/image_cache.h"
#include "render/text.h"

namespace q58::render {

struct TextBox {
  Box box;  // gauge coordinates
  std::string text;
  TextStyle style;
  Rgb background;
  bool opaque_background = true;
  bool operator==(const TextBox&) const;
};

struct DrawnElement {
  const Image* image = nullptr;               // null: no picture (a string, or nothing shown)
  cairo_matrix_t to_gauge{1, 0, 0, 1, 0, 0};  // picture pixels to gauge coordinates
  const Image* mask = nullptr;                // moving image and sprite: seen only through this
  double mask_x = 0, mask_y = 0;              // the mask's top-left corner in gauge coordinates
  bool has_text = false;
  TextBox text;
  Box bounds;  // what it may touch, in gauge coordinates

  bool same_look(const DrawnElement& other) const;
};

// The fields of an element's record that its drawing reads, kept beside it: compared with the
// record where it stands, they tell whether the record changed without reading the element's
// view (whose changes the host counts). Side by side, a gauge's are one stream to read. The
// fields every kind has are kept as the record lays them out, in two runs of bytes compared as
// such: its first four fields, and the two offsets; those of its kind (its row's Own,
// host/element_kinds.h) after them.
struct RecordFields {
  struct Head {
    uint32_t kind = 0;
    int32_t bitmap_id = 0, x = 0, y = 0;
  };
  struct Offsets {
    int32_t x = 0, y = 0;
  };
  const ElementCommon* element = nullptr;
  Head head;
  Offsets offsets;
  uint32_t image_flags = 0;
  // Whether the kind's Own has any field, worked out once when the record is copied, so that
  // same_record() stays small enough to be inlined in the frame loop.
  bool has_own = false;
  KindOwn own;
};

static_assert(offsetof(ElementCommon, kind) == 0 && offsetof(ElementCommon, bitmap_id) == 4 &&
                  offsetof(ElementCommon, x) == 8 && offsetof(ElementCommon, y) == 12 &&
                  sizeof(RecordFields::Head) == 16,
              "a record's first four fields lie as RecordFields::Head");
static_assert(offsetof(ElementCommon, offset_y) == offsetof(ElementCommon, offset_x) + 4 &&
                  sizeof(RecordFields::Offsets) == 8,
              "a record's offsets lie as RecordFields::Offsets");

// True when the record `e` still holds `own` in the fields of its kind.
inline bool same_own(const ElementCommon& e, const KindOwn& own) {
  return with_kind(e.kind, [&]<typename Kind>(Kind) {
    const auto* kept = std::get_if<row_index<Kind>()>(&own);
    return kept != nullptr && Kind::own(record_of<Kind>(e)) == *kept;
  });
}

// True when the record still holds what `f` says. The fields are compared with | rather than
// ||: all of them read and one branch taken, where most records hold what they held.
inline bool same_record(const RecordFields& f) {
  const ElementCommon& e = *f.element;
  const auto* bytes = reinterpret_cast<const unsigned char*>(&e);
  const auto word = [](const void* at) {
    uint64_t w;
    std::memcpy(&w, at, sizeof w);
    return w;
  };
  const auto* head = reinterpret_cast<const unsigned char*>(&f.head);
  const uint64_t differ = (word(bytes) ^ word(head)) | (word(bytes + 8) ^ word(head + 8)) |
                          (word(bytes + offsetof(ElementCommon, offset_x)) ^ word(&f.offsets)) |
                          (e.image_flags ^ f.image_flags);
  return differ == 0 && (!f.has_own || same_own(e, f.own));
}

// Everything the drawing of an element depends on: its record's fields (RecordFields, kept once
// here) and what the last update derived for it (its kind's Drawn).
struct ElementInputs {
  RecordFields record;
  bool night = false;  // darkened unless flagged bright
  KindDrawn drawn;
};

// Reads the element's inputs into `out` (a text reusing the room it has).
void read_inputs(const ElementView& view, bool night, ElementInputs& out);

// True when read_inputs would read exactly `in` now: compared field by field where they stand,
// without copying them (most elements of a panel change nothing from one frame to the next).
// False for a view of another kind than its element, which read_inputs reports.
bool same_inputs(const ElementView& view, bool night, const ElementInputs& in);

DrawnElement lay_out(const ElementInputs& inputs, ImageCache& images);

// The element as drawn; `night` darkens every element not flagged bright.
DrawnElement lay_out(const ElementView& view, ImageCache& images, bool night);

}  // namespace q58::render
