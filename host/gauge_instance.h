// One gauge placed on a panel: the module's definition it was made from and everything the
// host keeps for it. The module's records are shared by every instance of a gauge; an
// instance never keeps anything in their host-owned fields. The host writes into the records
// only what a callback is about to read (variable values, the text buffer pointer), right
// before calling it, so instances never see each other's state.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "host/element_kinds.h"
#include "host/module_library.h"
#include "host/mouse_areas.h"
#include "module/records.h"

namespace q58 {

// Where a gauge lies on its panel window, in the window's panel units, as the panel (or a script)
// places it. A screen that shows the panel keeps its own boxes in screen pixels
// (screen/screen_layout.h) and never writes this.
struct Placement {
  double x = 0, y = 0;
  double width = 0, height = 0;  // 0: the gauge's own size
};

static_assert(std::variant_size_v<ElementState> == kElementSprite + 2, "a view for every element kind");

// The kind a view type belongs to (its index in ElementState).
template <typename View, size_t I = 0>
constexpr uint32_t kind_of_view() {
  if constexpr (std::is_same_v<std::variant_alternative_t<I, ElementState>, View>) return uint32_t(I);
  else return kind_of_view<View, I + 1>();
}

struct ElementView {
  ElementCommon* element = nullptr;
  int depth = 0;  // 0 for the root
  ElementState state;

  // The view when the element is of that kind, otherwise null.
  template <typename View>
  View* as() {
    return std::get_if<View>(&state);
  }
  template <typename View>
  const View* as() const {
    return std::get_if<View>(&state);
  }
  // The view of that kind; throws HostError naming both kinds when the element is of another.
  template <typename View>
  View& get() {
    return *checked<View>(as<View>());
  }
  template <typename View>
  const View& get() const {
    return *checked<View>(as<View>());
  }

 private:
  template <typename View, typename Pointer>
  Pointer checked(Pointer p) const {
    if (p == nullptr)
      throw HostError("the element is " + a_kind(element->kind) + ", not " + a_kind(kind_of_view<View>()));
    return p;
  }
};

using InstanceId = uint32_t;

struct GaugeInstance {
  InstanceId id = 0;
  GaugeDefinition* definition = nullptr;
  Placement placement;
  std::vector<ElementView> elements;  // tree order: each element before its children
  AreaParent areas;
  // Counts the updates that changed what a drawing reads from one of the views (an angle, an
  // image index, an offset, a text): a drawing that saw the same count saw the same views.
  uint64_t views_changed = 0;
  // Mouse button held on a child area, for repeats and drags.
  const MouseArea* held = nullptr;
  uint32_t held_button = 0;
  double held_x = 0, held_y = 0;
};

// Flattens the element tree of a definition into views, in drawing order.
std::vector<ElementView> element_views(GaugeDefinition& definition);

}  // namespace q58
