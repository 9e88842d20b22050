// The records of the altimeter, attitude indicator, directional gyro and compass as the
// simulator reads them: element trees, the sprite's, sliders' and moving image's fields, mouse
// areas and tooltip arguments, written out and compared with what the instruments need. The
// scenarios see behaviour; this sees the values only the simulator's drawing uses. The
// virtual-cockpit spots must run the very routines of their instruments.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "host/host.h"

namespace {

std::string hex(uint32_t v) {
  char b[16];
  std::snprintf(b, sizeof b, "0x%X", unsigned(v));
  return b;
}

std::string num(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.8g", v);
  return b;
}

std::string var(const VariableRecord& r) { return std::to_string(r.token); }

std::string element_text(const ElementCommon* e, GaugeDefinition* gauge) {
  std::string s = std::string(q58::element_kind_name(e->kind)) + " " + std::to_string(e->bitmap_id) + " at " +
                  std::to_string(e->x) + "," + std::to_string(e->y);
  if (e->offset_x || e->offset_y) s += " pivot " + std::to_string(e->offset_x) + "," + std::to_string(e->offset_y);
  s += " " + hex(e->image_flags);
  if (e->gauge != gauge) s += " OF ANOTHER GAUGE";
  if (e->failures || e->special_flags || e->reserved) s += " EXTRA FIELDS";
  switch (e->kind) {
    case kElementNeedle: {
      auto* n = reinterpret_cast<const NeedleElement*>(e);
      s += " token " + var(n->source) + " move " + std::to_string(n->max_move) + " points " + std::to_string(n->point_count) +
           (n->table ? " TABLE" : "") + (n->update ? "" : " NO UPDATE");
      break;
    }
    case kElementIcon: {
      auto* i = reinterpret_cast<const IconElement*>(e);
      s += " token " + var(i->source) + " mode " + std::to_string(i->switch_mode) + " images " +
           std::to_string(i->image_count) + (i->update ? "" : " NO UPDATE");
      break;
    }
    case kElementSlider: {
      auto* l = reinterpret_cast<const SliderElement*>(e);
      s += " x " + var(l->source_x) + " scale " + num(l->scale_x) + (l->update_x ? "" : " none") + " y " + var(l->source_y) +
           " scale " + num(l->scale_y) + (l->update_y ? "" : " none");
      break;
    }
    case kElementMovingImage: {
      auto* m = reinterpret_cast<const MovingImageElement*>(e);
      s += " x " + var(m->source_x) + " " + num(m->min_x) + ".." + num(m->max_x) + (m->update_x ? "" : " none") + " y " +
           var(m->source_y) + " " + num(m->min_y) + ".." + num(m->max_y) + (m->update_y ? "" : " none");
      break;
    }
    case kElementSprite: {
      auto* p = reinterpret_cast<const SpriteElement*>(e);
      s += " x " + var(p->source_x) + " scale " + num(p->scale_x) + (p->update_x ? "" : " none") + " y " + var(p->source_y) +
           " scale " + num(p->scale_y) + (p->update_y ? "" : " none") + " turn " + var(p->source_rotation) + " scale " +
           num(p->scale_rotation) + (p->update_rotation ? "" : " none") + " texture " + num(p->texture_scale_x) + "x" +
           num(p->texture_scale_y);
      break;
    }
    default:
      break;
  }
  return s;
}

std::string tree_text(GaugeDefinition* g) {
  std::string s;
  for (const q58::ElementView& v : q58::element_views(*g))
    s += (v.depth ? " > " : "") + element_text(v.element, g);
  return s;
}

std::string area_text(const MouseArea& a) {
  const std::string box = std::to_string(a.x) + "," + std::to_string(a.y) + "," + std::to_string(a.width) + "," +
                          std::to_string(a.height);
  switch (a.kind) {
    case kAreaParent:
      return "parent " + box + " help " + std::to_string(a.help_id) + " cursor " + std::to_string(a.cursor);
    case kAreaChild:
      return "child " + box + " cursor " + std::to_string(a.cursor) + " " + hex(a.flags) +
             (a.action.click && !a.event_or_count && !a.arguments && !a.help_id ? "" : " NOT A PLAIN CLICK");
    case kAreaTooltip: {
      std::string s = "tip \"" + std::string(a.action.format) + "\"";
      for (uint32_t i = 0; i < a.event_or_count && a.arguments; ++i) {
        const TooltipArgument& t = a.arguments[i];
        s += std::string(i ? "," : " args ") + var(t.source) + (t.number ? "d" : "") + (t.text ? "s" : "");
      }
      return s;
    }
    case kAreaEndParent:
      return "end parent";
    default:
      return "end";
  }
}

std::string areas_text(GaugeDefinition* g) {
  std::string s;
  for (const MouseArea* a = g->mouse_areas;; ++a) {
    s += (s.empty() ? "" : " | ") + area_text(*a);
    if (a->kind == kAreaEnd) return s;
  }
}

struct GaugeRecords {
  const char* name;
  uint32_t size;
  const char* tree;
  const char* areas;
};

#define ALT_TIP "tip \"Alt (%2!d! mb): %1!d! m / %3!d! ft\" args 74d,75d,74d"

const GaugeRecords kGauges[] = {
    {"Vyskomer", 100,
     "static 4110 at 0,0 0x1 > static 4112 at 0,0 0x4001 > needle 4114 at 171,153 pivot 10,130 0x4003 token 74 move 6 "
     "points 0 > needle 4113 at 171,153 pivot 10,130 0x4003 token 74 move 6 points 0",
     "parent 0,0,0,0 help 43783 cursor -1 | " ALT_TIP " | child 33,299,32,67 cursor 1 0x20200000 | "
     "child 0,299,32,67 cursor 2 0x20200000 | end parent | end"},
    {"Invis_AltKnob", 100, "static 4240 at 0,0 0x1",
     "parent 0,0,0,0 help 0 cursor -1 | " ALT_TIP " | child 0,0,40,80 cursor 2 0x20200000 | "
     "child 40,0,40,80 cursor 1 0x20200000 | end parent | end"},
    {"Horizont", 100,
     "static 4124 at 0,0 0x1 > sprite 4125 at 0,0 pivot 147,109 0x4001 x 0 scale 0 none y 78 scale -1.8666666 "
     "turn 80 scale -1 texture 1x1 > icon 4128 at 0,0 0x3 token 0 mode 3 images 2 > slider 4130 at 138,202 0x3 "
     "x 69 scale 1 y 69 scale 1 > slider 4214 at 0,0 0x3 x 0 scale 1 none y 0 scale 1",
     "parent 0,0,0,0 help 43789 cursor -1 | child 253,192,45,45 cursor 5 0x20000000 | "
     "child 25,191,22,45 cursor 1 0x20200000 | child 2,191,22,45 cursor 2 0x20200000 | end parent | end"},
    {"Invis_HorizontAretace", 100, "static 4240 at 0,0 0x1",
     "parent 0,0,0,0 help 0 cursor -1 | child 0,0,80,80 cursor 5 0x20000000 | end parent | end"},
    {"Gyrokompas", 100,
     "static 4180 at 0,0 0x1 > static 4181 at 0,0 0x4001 > needle 4183 at 148,151 pivot 27,132 0x4003 token 0 "
     "move 1600 points 0 > needle 4182 at 148,151 pivot 14,145 0x4003 token 84 move 1600 points 0",
     "parent 0,0,0,0 help 43828 cursor -1 | tip \"%1!d! deg (%2!d! deg)%3!s!\" args 0d,0d,0s | "
     "child 297,282,30,90 cursor 1 0x20200000 | child 235,282,30,90 cursor 2 0x20200000 | "
     "child 266,282,30,90 cursor 5 0xA0000000 | end parent | end"},
    {"Kompas", 100, "static 4150 at 0,0 0x1 > moving 4151 at 1,1 0x3 x 83 0..360 y 0 0..0",
     "parent 0,0,0,0 help 43895 cursor -1 | tip \"Compass: %1!d! deg\" args 83d | end parent | end"},
};

TEST(FlightRecords, ElementTreesAndMouseAreasAreThoseOfTheInstruments) {
  q58::Host host{Q58_MODULE_PATH};
  for (const GaugeRecords& want : kGauges) {
    SCOPED_TRACE(want.name);
    GaugeDefinition* g = host.find_gauge(want.name);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->default_size, want.size);
    ServiceCallback service = g->service;  // a copy: the packed field may sit unaligned
    EXPECT_NE(service, nullptr);
    EXPECT_EQ(tree_text(g), want.tree);
    EXPECT_EQ(areas_text(g), want.areas);
  }
}

// Copies of the fields: in the packed records a pointer may sit unaligned.
TooltipArgument* arguments_of(q58::Host& host, const char* gauge, int index) {
  GaugeDefinition* g = host.find_gauge(gauge);
  return g == nullptr ? nullptr : g->mouse_areas[index].arguments;
}
ClickCallback click_of(q58::Host& host, const char* gauge, int index) {
  GaugeDefinition* g = host.find_gauge(gauge);
  return g == nullptr ? nullptr : g->mouse_areas[index].action.click;
}

// A spot and its instrument share one state because they share the routines, and the
// altimeter's two gauges one array of tooltip arguments.
TEST(FlightRecords, SpotsRunTheRoutinesOfTheirInstruments) {
  q58::Host host{Q58_MODULE_PATH};
  TooltipArgument* const altimeter_args = arguments_of(host, "Vyskomer", 1);
  ASSERT_NE(altimeter_args, nullptr);
  EXPECT_EQ(arguments_of(host, "Invis_AltKnob", 1), altimeter_args);
  const ClickCallback up = click_of(host, "Vyskomer", 2), down = click_of(host, "Vyskomer", 3);
  ASSERT_NE(up, down);
  EXPECT_EQ(click_of(host, "Invis_AltKnob", 2), down);
  EXPECT_EQ(click_of(host, "Invis_AltKnob", 3), up);
  const ClickCallback caging = click_of(host, "Horizont", 1);
  ASSERT_NE(caging, nullptr);
  EXPECT_EQ(click_of(host, "Invis_HorizontAretace", 1), caging);
}

}  // namespace
