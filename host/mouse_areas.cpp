/*
 * Turns the flat, end-marked list of mouse area records into a tree, then finds the area, cursor,
 * help id and tooltip under a point. Tree nodes point into the caller's records, and a hit points
 * into the tree, so list and tree must outlive what is taken from them. hit_test and tooltip_for
 * descend alike, at each level into the first nested parent whose box holds the point.
 * format_tooltip needs a real record, while tooltip_for may return null; it calls the gauge's
 * callbacks for the values.
 */
#include "host/mouse_areas.h"

#include <cmath>
#include <limits>

#include "host/services.h"
#include "module/convert.h"

namespace q58 {

namespace {

// Reads one parent starting at `p` (which must be a parent); leaves `p` after its end record.
AreaParent parse_parent(const MouseArea*& p) {
  AreaParent node;
  node.area = p++;
  for (;; ++p) {
    switch (p->kind) {
      case kAreaChild: node.children.push_back(p); break;
      case kAreaTooltip:
        if (node.tooltip == nullptr) node.tooltip = p;
        break;
      case kAreaParent:
        node.nested.push_back(parse_parent(p));
        // The nested call left p past its end record; stepping back cancels the loop's ++p, which
        // would otherwise skip a record.
        --p;
        break;
      case kAreaEndParent: ++p; return node;
      case kAreaEnd: throw MouseListError{"mouse area list ends inside an open parent"};
      default: throw MouseListError{"mouse area of unknown kind " + std::to_string(p->kind)};
    }
  }
}

bool box_holds(const MouseArea& a, double x, double y) {
  // Children get this rule too. A zero-width box at x = 5 holds nothing, since the far edge is
  // excluded.
  if (a.width == 0 && a.height == 0 && a.x == 0 && a.y == 0) return true;
  // The far edges summed in 64 bits: a module's x + width may pass what 32 bits hold.
  const int64_t x1 = int64_t(a.x) + a.width, y1 = int64_t(a.y) + a.height;
  return x >= a.x && x < double(x1) && y >= a.y && y < double(y1);
}

// The root's own box is never tested, so a point outside it still yields the root, not null.
const AreaParent* innermost(const AreaParent& node, double x, double y) {
  for (const AreaParent& n : node.nested)
    if (box_holds(*n.area, x, y)) return innermost(n, x, y);
  return &node;
}

const MouseArea* child_at(const AreaParent& node, double x, double y) {
  for (const MouseArea* c : node.children)
    if (box_holds(*c, x, y)) return c;
  return nullptr;
}

}  // namespace

AreaParent parse_mouse_areas(const MouseArea* list) {
  if (list == nullptr || list->kind != kAreaParent) throw MouseListError{"mouse area list does not open with a parent"};
  const MouseArea* p = list;
  AreaParent root = parse_parent(p);
  if (p->kind != kAreaEnd) throw MouseListError{"mouse area list has records after its outermost parent"};
  return root;
}

AreaHit hit_test(const AreaParent& root, double x, double y) {
  AreaHit hit;
  hit.parent = innermost(root, x, y);
  hit.child = child_at(*hit.parent, x, y);
  const MouseArea& shown = hit.child != nullptr ? *hit.child : *hit.parent->area;
  hit.cursor = shown.cursor;
  // A child without a help id takes its parent's; the cursor is not inherited this way.
  hit.help_id = shown.help_id != 0 ? shown.help_id : hit.parent->area->help_id;
  return hit;
}

const MouseArea* tooltip_for(const AreaParent& root, double x, double y) {
  const AreaParent* node = &root;
  // Carries the deepest tooltip met so far, so a parent without one keeps its ancestor's.
  const MouseArea* tip = root.tooltip;
  while (true) {
    const AreaParent* next = nullptr;
    for (const AreaParent& n : node->nested)
      if (box_holds(*n.area, x, y)) {
        next = &n;
        break;
      }
    if (next == nullptr) return tip;
    node = next;
    if (node->tooltip != nullptr) tip = node->tooltip;
  }
}

std::string tooltip_number_text(double value) {
  if (!std::isfinite(value)) return "0";
  return std::to_string(truncate_to_int32(value));
}

namespace {

std::string argument_text(TooltipArgument& arg, char kind, GaugeDefinition* gauge, const RefreshArgument& refresh) {
  refresh(arg);
  if (kind == 'd') {
    if (arg.number == nullptr) return "0";
    double number = 0;
    {
      ModuleCallScope scope;
      number = arg.number(0.0, 0, 0, &arg.source, gauge);
    }
    return tooltip_number_text(number);
  }
  if (arg.text == nullptr) return "";
  const char* s = nullptr;
  {
    ModuleCallScope scope;
    s = arg.text(0.0, 0, 0, &arg.source, gauge);
  }
  return s != nullptr ? s : "";
}

// Matches "%<n>!d!" or "%<n>!s!" at `i`; returns its length, or 0.
size_t placeholder(const std::string& f, size_t i, uint32_t& n, char& kind) {
  size_t j = i + 1;
  // Digits stop once n reaches 100, so n cannot overflow: "%1000!d!" halts at the last 0, finds no
  // '!' and is no placeholder.
  n = 0;
  while (j < f.size() && f[j] >= '0' && f[j] <= '9' && n < 100) n = n * 10 + uint32_t(f[j++] - '0');
  if (j == i + 1 || j + 2 >= f.size() || f[j] != '!' || f[j + 2] != '!') return 0;
  kind = f[j + 1];
  if (kind != 'd' && kind != 's') return 0;
  // For "%1!d!" at i = 0, j is 2 and the length 5.
  return j + 3 - i;
}

}  // namespace

std::string format_tooltip(const MouseArea& tooltip, GaugeDefinition* gauge, const RefreshArgument& refresh) {
  const std::string format = tooltip.action.format != nullptr ? tooltip.action.format : "";
  std::string out;
  for (size_t i = 0; i < format.size();) {
    uint32_t n = 0;
    char kind = 0;
    const size_t len = format[i] == '%' ? placeholder(format, i, n, kind) : 0;
    // A number out of range is left as written: with two arguments, "%3!d!" is copied character by
    // character.
    if (len != 0 && n >= 1 && n <= tooltip.event_or_count && tooltip.arguments != nullptr) {
      out += argument_text(tooltip.arguments[n - 1], kind, gauge, refresh);
      i += len;
    } else {
      out += format[i++];
    }
  }
  return out;
}

}  // namespace q58
