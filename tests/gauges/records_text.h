// The records of a gauge written out as text, for the record tests of each gauge family: the
// element tree (kind, bitmap, position, pivot, image flags, and for icons and needles their
// token and fields; one '>' for each level below the root) and the mouse area list, in the
// simulator's order.
#pragma once

#include <cstdio>
#include <string>

#include "host/host.h"

namespace q58test {

// Upper-case digits with no leading zeros, so flags read 0x4001 and zero reads 0x0. The buffer
// holds the longest result, "0x" with eight digits and the terminator, 11 characters.
inline std::string hex(uint32_t v) {
  char b[16];
  std::snprintf(b, sizeof b, "0x%X", unsigned(v));
  return b;
}

// Plain values are written always; words in capitals are added only when a field departs from the
// usual. An expected text without such words therefore also states that the back pointer, the
// unused fields and the callbacks are in order.
inline std::string element_text(const q58::ElementView& v, GaugeDefinition* gauge) {
  const ElementCommon* e = v.element;
  // The root gets no mark; depth 2 gives " >> " before the kind. The mark brings its own spaces,
  // so the texts of a tree can be joined without a separator.
  std::string s = (v.depth ? " " + std::string(v.depth, '>') + " " : std::string()) + q58::element_kind_name(e->kind) + " " +
                  std::to_string(e->bitmap_id) + " at " + std::to_string(e->x) + "," + std::to_string(e->y);
  // A pivot of 0,0 is left out, but one nonzero coordinate is enough to write both.
  if (e->offset_x || e->offset_y) s += " pivot " + std::to_string(e->offset_x) + "," + std::to_string(e->offset_y);
  s += " " + hex(e->image_flags);
  if (e->gauge != gauge) s += " OF ANOTHER GAUGE";
  if (e->failures || e->special_flags || e->reserved) s += " EXTRA FIELDS";
  if (e->kind == kElementIcon) {
    // The common part is cast to the full record only after its kind has been checked, since the
    // kind alone tells which record it is.
    auto* i = reinterpret_cast<const IconElement*>(e);
    s += " token " + std::to_string(i->source.token) + " mode " + std::to_string(i->switch_mode) + " images " +
         std::to_string(i->image_count) + (i->update ? "" : " NO UPDATE");
  }
  if (e->kind == kElementNeedle) {
    auto* n = reinterpret_cast<const NeedleElement*>(e);
    s += " token " + std::to_string(n->source.token) + " move " + std::to_string(n->max_move) + " points " +
         std::to_string(n->point_count) + (n->table ? " TABLE" : "") + (n->update ? "" : " NO UPDATE");
  }
  if (e->kind == kElementSlider) {
    auto* l = reinterpret_cast<const SliderElement*>(e);
    // std::to_string writes a double with six decimals, so a scale of 1 must be expected as
    // 1.000000. Either callback missing gives the same words.
    s += " tokens " + std::to_string(l->source_x.token) + "," + std::to_string(l->source_y.token) + " scales " +
         std::to_string(l->scale_x) + "," + std::to_string(l->scale_y) +
         (l->update_x && l->update_y ? "" : " NO UPDATE");
  }
  return s;
}

// An unknown gauge gives "missing" instead of following a null pointer, so a comparison fails with
// a readable text.
inline std::string tree_text(q58::Host& host, const char* name) {
  GaugeDefinition* g = host.find_gauge(name);
  if (g == nullptr) return "missing";
  std::string s;
  for (const q58::ElementView& v : q58::element_views(*g)) s += element_text(v, g);
  return s;
}

inline std::string area_text(const MouseArea& a) {
  const std::string box = std::to_string(a.x) + "," + std::to_string(a.y) + "," + std::to_string(a.width) + "," +
                          std::to_string(a.height);
  switch (a.kind) {
    case kAreaParent:
      return "parent " + box + " help " + std::to_string(a.help_id) + " cursor " + std::to_string(a.cursor);
    case kAreaChild:
      // A click area should carry a callback and nothing else: a null callback, or a count,
      // arguments or help id that is set, adds the words.
      return "child " + box + " cursor " + std::to_string(a.cursor) + " " + hex(a.flags) +
             (a.action.click && !a.event_or_count && !a.arguments && !a.help_id ? "" : " NOT A PLAIN CLICK");
    case kAreaTooltip:
      // Arguments are only reported as present, not written out. The format must not be null, as a
      // std::string is built from it.
      return "tip \"" + std::string(a.action.format) + "\"" + (a.event_or_count || a.arguments ? " WITH ARGUMENTS" : "");
    case kAreaEndParent:
      return "end parent";
    default:
      return "end";
  }
}

inline std::string areas_text(q58::Host& host, const char* name) {
  GaugeDefinition* g = host.find_gauge(name);
  if (g == nullptr) return "missing";
  std::string s;
  // The loop has no count and relies on the list closing with kAreaEnd. That entry is written
  // before the return, so each full text finishes with "end".
  for (const MouseArea* a = g->mouse_areas;; ++a) {
    s += (s.empty() ? "" : " | ") + area_text(*a);
    if (a->kind == kAreaEnd) return s;
  }
}

}  // namespace q58test
