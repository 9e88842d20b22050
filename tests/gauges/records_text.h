// The records of a gauge written out as text, for the record tests of each gauge family, and
// the check of one gauge's records against what the panel needs.
//
// An element: one '>' for each level below the root, the kind, bitmap, position, pivot, image
// flags and failure list, then the fields of its kind (tokens, needle tables, slider scales,
// moving-image ranges, the sprite's scales, the text field's box and look). A mouse area: its
// box and fields, a child's event where the simulator sends one in place of a click routine,
// a tooltip's arguments with the kind of each callback (d number, s text). Upper case marks
// what a record should not hold: a missing callback, fields set that the kind leaves zero.
#pragma once

#include <gtest/gtest.h>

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

inline std::string num(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.8g", v);
  return b;
}

// The entries before the all-zero one that ends the list.
inline std::string failures_text(const FailureEntry* f) {
  if (f == nullptr) return "";
  std::string s = " failures";
  for (; f->key != 0 || f->action != 0 || f->reserved != 0; ++f)
    s += " " + std::to_string(f->key) + ":" + std::to_string(f->action) + (f->reserved ? " RESERVED SET" : "");
  return s;
}

// The points the needle's callback values are placed by; the angles are the host's to fill.
inline std::string table_text(const NeedleElement& n) {
  if (n.table == nullptr) return "";
  std::string s;
  for (uint32_t i = 0; i < n.point_count; ++i)
    s += (i ? " " : "") + std::to_string(n.table[i].x) + "," + std::to_string(n.table[i].y) + "=" +
         num(n.table[i].value) + (n.table[i].angle != 0.0 ? " ANGLE SET" : "");
  return " [" + s + "]";
}

inline std::string update_text(bool present) { return present ? "" : " NO UPDATE"; }

inline std::string element_text(const q58::ElementView& v, GaugeDefinition* gauge) {
  const ElementCommon* e = v.element;
  std::string s = (v.depth ? " " + std::string(v.depth, '>') + " " : std::string()) + q58::element_kind_name(e->kind) +
                  " " + std::to_string(e->bitmap_id) + " at " + std::to_string(e->x) + "," + std::to_string(e->y);
  if (e->offset_x || e->offset_y) s += " pivot " + std::to_string(e->offset_x) + "," + std::to_string(e->offset_y);
  s += " " + hex(e->image_flags) + failures_text(e->failures);
  if (e->gauge != gauge) s += " OF ANOTHER GAUGE";
  if (e->special_flags || e->reserved) s += " EXTRA FIELDS";
  switch (e->kind) {
    case kElementNeedle: {
      auto* n = reinterpret_cast<const NeedleElement*>(e);
      s += " token " + std::to_string(n->source.token) + " move " + std::to_string(n->max_move) + " points " +
           std::to_string(n->point_count) + table_text(*n) + update_text(n->update);
      break;
    }
    case kElementString: {
      auto* t = reinterpret_cast<const StringElement*>(e);
      s += " token " + std::to_string(t->source[0].token) +
           (t->source[1].token || t->source[2].token ? " MORE TOKENS" : "") + " box " + std::to_string(t->box_width) +
           "x" + std::to_string(t->box_height) + " length " + std::to_string(t->max_length) + " colours " +
           hex(t->text_colour) + " " + hex(t->background_colour) + " " + hex(t->highlight_colour) + " font \"" +
           std::string(t->font) + "\" " + std::to_string(t->font_weight) + " charset " + std::to_string(t->charset) +
           " flags " + hex(t->draw_flags) + update_text(t->update);
      break;
    }
    case kElementSlider: {
      auto* l = reinterpret_cast<const SliderElement*>(e);
      s += " x " + std::to_string(l->source_x.token) + " scale " + num(l->scale_x) + update_text(l->update_x) + " y " +
           std::to_string(l->source_y.token) + " scale " + num(l->scale_y) + update_text(l->update_y);
      break;
    }
    case kElementIcon: {
      auto* i = reinterpret_cast<const IconElement*>(e);
      s += " token " + std::to_string(i->source.token) + " mode " + std::to_string(i->switch_mode) + " images " +
           std::to_string(i->image_count) + update_text(i->update);
      break;
    }
    case kElementMovingImage: {
      auto* m = reinterpret_cast<const MovingImageElement*>(e);
      s += " x " + std::to_string(m->source_x.token) + " " + num(m->min_x) + ".." + num(m->max_x) +
           update_text(m->update_x) + " y " + std::to_string(m->source_y.token) + " " + num(m->min_y) + ".." +
           num(m->max_y) + update_text(m->update_y);
      break;
    }
    case kElementSprite: {
      auto* p = reinterpret_cast<const SpriteElement*>(e);
      s += " x " + std::to_string(p->source_x.token) + " scale " + num(p->scale_x) + update_text(p->update_x) + " y " +
           std::to_string(p->source_y.token) + " scale " + num(p->scale_y) + update_text(p->update_y) + " turn " +
           std::to_string(p->source_rotation.token) + " scale " + num(p->scale_rotation) +
           update_text(p->update_rotation) + " texture " + num(p->texture_scale_x) + "x" + num(p->texture_scale_y);
      break;
    }
    default: break;
  }
  return s;
}

inline std::string tree_text(GaugeDefinition* g) {
  std::string s;
  for (const q58::ElementView& v : q58::element_views(*g)) s += element_text(v, g);
  return s;
}

inline std::string area_text(const MouseArea& a) {
  const std::string box =
      std::to_string(a.x) + "," + std::to_string(a.y) + "," + std::to_string(a.width) + "," + std::to_string(a.height);
  switch (a.kind) {
    case kAreaParent:
      return "parent " + box + " help " + std::to_string(a.help_id) + " cursor " + std::to_string(a.cursor) +
             (a.flags ? " FLAGS" : "");
    case kAreaChild: {
      // A click routine, or else the event the simulator sends itself.
      const bool click = a.action.click != nullptr;
      std::string s = "child " + box + " cursor " + std::to_string(a.cursor) + " " + hex(a.flags);
      if (!click) s += " event " + std::to_string(a.event_or_count);
      if ((click && a.event_or_count) || a.arguments || a.help_id) s += " EXTRA FIELDS";
      return s;
    }
    case kAreaTooltip: {
      std::string s = "tip \"" + std::string(a.action.format) + "\"";
      if (a.event_or_count || a.arguments) s += " args";
      if (a.event_or_count && a.arguments == nullptr) s += " MISSING";
      for (uint32_t i = 0; a.arguments != nullptr && i < a.event_or_count; ++i)
        s += std::string(i ? "," : " ") + std::to_string(a.arguments[i].source.token) +
             (a.arguments[i].number ? "d" : "") + (a.arguments[i].text ? "s" : "");
      return s;
    }
    case kAreaEndParent: return "end parent";
    case kAreaEnd: return "end";
    default: return "other kind " + std::to_string(a.kind);
  }
}

inline std::string areas_text(GaugeDefinition* g) {
  std::string s;
  for (const MouseArea* a = g->mouse_areas;; ++a) {
    s += (s.empty() ? "" : " | ") + area_text(*a);
    if (a->kind == kAreaEnd) return s;
  }
}

enum Service { kHasService, kNoService };

struct GaugeRecords {
  const char* name;
  uint32_t size;
  const char* tree;
  const char* areas;
  // A gauge has a service callback, even one that ignores every code, unless it has none at all.
  Service service = kHasService;
};

inline void expect_records(q58::Host& host, const GaugeRecords& want) {
  SCOPED_TRACE(want.name);
  GaugeDefinition* g = host.find_gauge(want.name);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->default_size, want.size);
  ServiceCallback service = g->service;  // a copy: the packed field may sit unaligned
  if (want.service == kHasService) EXPECT_NE(service, nullptr);
  else EXPECT_EQ(service, nullptr);
  EXPECT_EQ(tree_text(g), want.tree);
  EXPECT_EQ(areas_text(g), want.areas);
}

}  // namespace q58test
