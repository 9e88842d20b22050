// A gauge's mouse area list as a tree of nested parents, hit-tested in gauge coordinates,
// and the tooltip text of the parent under the pointer.
#pragma once

#include "base/error.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "module/records.h"

namespace q58 {

struct AreaParent {
  const MouseArea* area = nullptr;
  std::vector<const MouseArea*> children;
  const MouseArea* tooltip = nullptr;  // the first tooltip of this parent, if any
  std::vector<AreaParent> nested;
};

// Thrown for a list that does not open with a parent or whose parents are not closed.
struct MouseListError : Error {
  explicit MouseListError(const std::string& message) : Error(Kind::Host, message) {}
};

// Parses a list from its first record to the end-of-list record.
AreaParent parse_mouse_areas(const MouseArea* list);

struct AreaHit {
  const MouseArea* child = nullptr;    // the clickable area under the point, if any
  const AreaParent* parent = nullptr;  // the innermost parent holding the point
  int32_t cursor = kCursorNone;
  uint32_t help_id = 0;
};

// An all-zero parent box covers the whole gauge. Nested parents are searched before the
// parent's own children; children in list order, the first that holds the point wins.
AreaHit hit_test(const AreaParent& root, double x, double y);

// The tooltip that applies to a hit: that of the innermost parent with one.
const MouseArea* tooltip_for(const AreaParent& root, double x, double y);

// Calls the argument's callback after `refresh` has written its source variable.
using RefreshArgument = std::function<void(TooltipArgument&)>;

// Fills the %n!d! and %n!s! placeholders (arguments numbered from 1, in any order). Numbers are
// shown as whole numbers, truncated toward zero and saturated; NaN and infinities show as 0.
std::string format_tooltip(const MouseArea& tooltip, GaugeDefinition* gauge, const RefreshArgument& refresh);

// The whole-number text of a tooltip number.
std::string tooltip_number_text(double value);

}  // namespace q58
