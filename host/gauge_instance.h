// One gauge placed on a panel: the module's definition it was made from and everything the
// host keeps for it. The module's records are shared by every instance of a gauge; an
// instance never keeps anything in their host-owned fields. The host writes into the records
// only what a callback is about to read (variable values, the text buffer pointer), right
// before calling it, so instances never see each other's state.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/mouse_areas.h"
#include "module/records.h"

namespace q58 {

struct Placement {
  double x = 0, y = 0;            // on the panel, in panel pixels
  double width = 0, height = 0;   // 0: the gauge's own size
};

// What the host derived for one element on the last update: what would be drawn.
struct ElementView {
  ElementCommon* element = nullptr;
  int depth = 0;                  // 0 for the root
  // needle
  double value = 0;               // the update callback's result (needle, icon, string)
  double angle = 0;               // degrees the bitmap is turned clockwise, after the movement limit
  double target_angle = 0;        // before the limit
  bool has_angle = false;
  std::vector<double> table_angles;  // the needle table's point angles, unwrapped
  // icon
  int32_t image = 0;              // the image index
  int32_t shown_bitmap = -1;      // bitmap id shown, or -1 for nothing
  // slider and sprite offsets in pixels, sprite rotation in degrees
  double offset_x = 0, offset_y = 0, rotation = 0;
  // moving image: the position on each axis, within its range
  double position_x = 0, position_y = 0;
  // string
  std::vector<char> text_buffer;
  std::string text;
};

using InstanceId = uint32_t;

struct GaugeInstance {
  InstanceId id = 0;
  GaugeDefinition* definition = nullptr;
  Placement placement;
  std::vector<ElementView> elements;  // tree order: each element before its children
  AreaParent areas;
  // Mouse button held on a child area, for repeats and drags.
  const MouseArea* held = nullptr;
  uint32_t held_button = 0;
  double held_x = 0, held_y = 0;
};

// Flattens the element tree of a definition into views, in drawing order.
std::vector<ElementView> element_views(GaugeDefinition& definition);

const char* element_kind_name(uint32_t kind);

}  // namespace q58
