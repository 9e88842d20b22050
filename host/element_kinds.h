// The kinds of element a gauge is made of, one row each. A row says, for its kind:
//   kind, name    the record's kind number and what messages call it
//   Record, View  the module's record and what the host derives for it on each update
//   Own, own()    the fields of its record, beyond those every element has, that its drawing
//                 reads (the record's doubles may sit on 4-byte boundaries, so they are read by
//                 value, field by field, in own())
//   Drawn         the results of its view that its drawing reads, and `drawn_fields`, where
//                 each stands in the view
// A row that names no Own or Drawn has none (KindRow's NoFields). Everything else is made from
// the rows: the views an instance keeps (ElementState), the host's count of view changes (a
// change of Drawn), the renderer's comparison of records and inputs (Own and Drawn as read now
// against as kept) and the layout, which gets a kind's Own and Drawn. A field added to a row's
// Own (and read in own()) or to its Drawn (and named in drawn_fields) reaches all of them; only
// the kind's look in render/layout.cpp says what it does with it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "module/records.h"

namespace q58 {

// What the host derived for one element on the last update, one kind of view per kind of
// element, so nothing can read a needle's angle from an icon.
struct StaticView {};
struct NeedleView {
  double value = 0;         // the update callback's result
  double angle = 0;         // degrees the bitmap is turned clockwise, after the movement limit
  double target_angle = 0;  // before the limit
  bool has_angle = false;
  std::vector<double> table_angles;  // the needle table's point angles, unwrapped
};
// The longest text the host gives a string element a buffer for.
constexpr uint32_t kLongestText = 65535;

struct StringView {
  double value = 0;               // the update callback's result
  std::vector<char> text_buffer;  // what the callback writes into: its maximum length and a terminator
  std::string text;
};
struct SliderView {
  double offset_x = 0, offset_y = 0;  // pixels: the result times the scale
};
struct IconView {
  double value = 0;           // the update callback's result
  int32_t image = 0;          // the image index
  int32_t shown_bitmap = -1;  // bitmap id shown, or -1 for nothing
};
struct MovingView {
  double position_x = 0, position_y = 0;  // on each axis, within its range
};
struct SpriteView {
  double offset_x = 0, offset_y = 0;  // pixels
  double rotation = 0;                // degrees
};
struct UnknownView {};  // a kind this host does not know: nothing is updated or drawn

// A field of Drawn and the field of the view it is read from.
template <typename Drawn, typename View, typename T>
constexpr std::pair<T Drawn::*, T View::*> field(T Drawn::*drawn, T View::*view) {
  return {drawn, view};
}

// ---- the rows ------------------------------------------------------------------------------

// Nothing of a record or a view beyond what every element has.
struct NoFields {
  bool operator==(const NoFields&) const = default;
};

// What every row starts from: its kind, record and view, and neither fields of its own that the
// drawing reads nor results; a row declares its own Own and own(), or Drawn and drawn_fields.
template <uint32_t Kind, typename RecordType, typename ViewType>
struct KindRow {
  static constexpr uint32_t kind = Kind;
  using Record = RecordType;
  using View = ViewType;
  using Own = NoFields;
  static Own own(const Record&) { return {}; }
  using Drawn = NoFields;
  static constexpr std::tuple<> drawn_fields{};
};

struct StaticKind : KindRow<kElementStaticImage, StaticImageElement, StaticView> {
  static constexpr const char* name = "static";
};

struct NeedleKind : KindRow<kElementNeedle, NeedleElement, NeedleView> {
  static constexpr const char* name = "needle";
  struct Drawn {
    double angle = 0;
    bool operator==(const Drawn&) const = default;
  };
  static constexpr auto drawn_fields = std::make_tuple(field(&Drawn::angle, &View::angle));
};

struct StringKind : KindRow<kElementString, StringElement, StringView> {
  static constexpr const char* name = "string";
  struct Own {
    int32_t box_width = 0, box_height = 0;
    uint32_t text_colour = 0, background_colour = 0, draw_flags = 0, max_length = 0;
    bool operator==(const Own&) const = default;
  };
  static Own own(const Record& r) {
    return {r.box_width, r.box_height, r.text_colour, r.background_colour, r.draw_flags, r.max_length};
  }
  struct Drawn {
    std::string text;
    bool operator==(const Drawn&) const = default;
  };
  static constexpr auto drawn_fields = std::make_tuple(field(&Drawn::text, &View::text));
};

struct SliderKind : KindRow<kElementSlider, SliderElement, SliderView> {
  static constexpr const char* name = "slider";
  struct Drawn {
    double offset_x = 0, offset_y = 0;
    bool operator==(const Drawn&) const = default;
  };
  static constexpr auto drawn_fields =
      std::make_tuple(field(&Drawn::offset_x, &View::offset_x), field(&Drawn::offset_y, &View::offset_y));
};

struct IconKind : KindRow<kElementIcon, IconElement, IconView> {
  static constexpr const char* name = "icon";
  struct Own {
    uint32_t image_count = 0;
    bool operator==(const Own&) const = default;
  };
  static Own own(const Record& r) { return {r.image_count}; }
  struct Drawn {
    int32_t image = 0;
    bool operator==(const Drawn&) const = default;
  };
  static constexpr auto drawn_fields = std::make_tuple(field(&Drawn::image, &View::image));
};

struct MovingKind : KindRow<kElementMovingImage, MovingImageElement, MovingView> {
  static constexpr const char* name = "moving";
  struct Own {
    double min_x = 0, max_x = 0, min_y = 0, max_y = 0;
    bool operator==(const Own&) const = default;
  };
  static Own own(const Record& r) { return {r.min_x, r.max_x, r.min_y, r.max_y}; }
  struct Drawn {
    double position_x = 0, position_y = 0;
    bool operator==(const Drawn&) const = default;
  };
  static constexpr auto drawn_fields =
      std::make_tuple(field(&Drawn::position_x, &View::position_x), field(&Drawn::position_y, &View::position_y));
};

struct SpriteKind : KindRow<kElementSprite, SpriteElement, SpriteView> {
  static constexpr const char* name = "sprite";
  struct Own {
    float texture_scale_x = 0, texture_scale_y = 0;
    bool operator==(const Own&) const = default;
  };
  static Own own(const Record& r) { return {r.texture_scale_x, r.texture_scale_y}; }
  struct Drawn {
    double offset_x = 0, offset_y = 0, rotation = 0;
    bool operator==(const Drawn&) const = default;
  };
  static constexpr auto drawn_fields =
      std::make_tuple(field(&Drawn::offset_x, &View::offset_x), field(&Drawn::offset_y, &View::offset_y),
                      field(&Drawn::rotation, &View::rotation));
};

// A kind this host does not know: nothing of its record is read, nothing updated or drawn.
struct UnknownKind : KindRow<UINT32_MAX, ElementCommon, UnknownView> {
  static constexpr const char* name = "unknown";
};

// ---- made from the rows --------------------------------------------------------------------

// ORDER: ElementKind (each row's index is its kind), then the unknown kind. Rows without fields
// of their own share NoFields, so the variants below are taken by index, never by type.
template <typename... Kinds>
struct KindList {
  using States = std::variant<typename Kinds::View...>;
  using Owns = std::variant<typename Kinds::Own...>;
  using Drawns = std::variant<typename Kinds::Drawn...>;
};
using ElementKinds =
    KindList<StaticKind, NeedleKind, StringKind, SliderKind, IconKind, MovingKind, SpriteKind, UnknownKind>;

// The row of each kind, by index.
template <size_t I, typename List>
struct KindAt;
template <size_t I, typename First, typename... Rest>
struct KindAt<I, KindList<First, Rest...>> : KindAt<I - 1, KindList<Rest...>> {};
template <typename First, typename... Rest>
struct KindAt<0, KindList<First, Rest...>> {
  using type = First;
};

constexpr size_t kKnownKinds = kElementSprite + 1;

namespace detail {
template <typename F, size_t... I>
decltype(auto) with_kind(uint32_t kind, F&& f, std::index_sequence<I...>) {
  using Result = decltype(f(UnknownKind{}));
  if constexpr (std::is_void_v<Result>) {
    if (!((kind == I ? (f(typename KindAt<I, ElementKinds>::type{}), true) : false) || ...)) f(UnknownKind{});
  } else {
    Result out{};
    if (!((kind == I ? (out = f(typename KindAt<I, ElementKinds>::type{}), true) : false) || ...))
      out = f(UnknownKind{});
    return out;
  }
}
}  // namespace detail

// Calls f with the row of `kind` (UnknownKind for a kind this host does not know).
template <typename F>
decltype(auto) with_kind(uint32_t kind, F&& f) {
  return detail::with_kind(kind, std::forward<F>(f), std::make_index_sequence<kKnownKinds>{});
}

// The view, Own and Drawn of every kind, at the index of its row.
using ElementState = ElementKinds::States;
using KindOwn = ElementKinds::Owns;
using KindDrawn = ElementKinds::Drawns;

template <typename Kind>
constexpr size_t row_index() {
  return Kind::kind < kKnownKinds ? size_t(Kind::kind) : kKnownKinds;
}

// The kind's record, read as such.
template <typename Kind>
const typename Kind::Record& record_of(const ElementCommon& e) {
  return reinterpret_cast<const typename Kind::Record&>(e);
}
template <typename Kind>
typename Kind::Record& record_of(ElementCommon& e) {
  return reinterpret_cast<typename Kind::Record&>(e);
}

// Copies the view's drawn results into `out`, reusing the room it has (a text's).
template <typename Kind>
void read_drawn(const typename Kind::View& view, typename Kind::Drawn& out) {
  std::apply([&](const auto&... f) { ((out.*(f.first) = view.*(f.second)), ...); }, Kind::drawn_fields);
}

// True when the view holds the drawn results `d`, compared where they stand, without a copy.
template <typename Kind>
bool same_drawn(const typename Kind::View& view, const typename Kind::Drawn& d) {
  return std::apply([&](const auto&... f) { return ((d.*(f.first) == view.*(f.second)) && ...); }, Kind::drawn_fields);
}

// The bitmap `index` places after `first` (an icon's image, a mask after its picture), summed in
// 64 bits: none when the sum is no bitmap id at all.
inline std::optional<int32_t> bitmap_after(int32_t first, int64_t index) {
  const int64_t id = int64_t(first) + index;
  if (id < INT32_MIN || id > INT32_MAX) return std::nullopt;
  return int32_t(id);
}

const char* element_kind_name(uint32_t kind);
// The kind's name with its article: "a needle", "an icon".
std::string a_kind(uint32_t kind);

}  // namespace q58
