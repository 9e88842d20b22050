// The records of the turn indicator, accelerometer, clock (with its knob spots) and radio
// compass as the simulator reads them: element trees and mouse area lists written out and
// compared with what the panel needs, the accelerometer's one needle table, and the spots'
// clicks being the clock's own routines.
#include <gtest/gtest.h>

#include <string>

#include "module/sim_ids.h"
#include "tests/gauges/records_text.h"

namespace {

using namespace q58test;

#define HAND(bitmap, x, y, px, py) \
  "needle " #bitmap " at " #x "," #y " pivot " #px "," #py " 0x4003 token 0 move 800 points 0"
#define GMETR_TABLE "[7,58=-5 6,38=-4 18,14=-2 46,3=0 71,14=2 85,40=4 75,71=6 49,85=8 20,76=10]"
#define GMETR_TABLE_NEEDLE(bitmap, pivot, token) \
  "needle " #bitmap " at 46,45" pivot " 0x4003 token " #token " move 6 points 9 " GMETR_TABLE

const GaugeRecords kGauges[] = {
    {"Zatackomer", 50,
     "static 12297 at 0,0 0x4001 > slider 12303 at 117,144 0x4003 x 69 scale 1 y 69 scale 1 > "
     "needle 12300 at 127,214 pivot 14,134 0x4003 token 70 move 3 points 0",
     "parent 0,0,0,0 help 43889 cursor -1 | end parent | end", kNoService},
    {"Gmetr", 100,
     "static 4136 at 0,0 0x1 > static 4140 at 0,0 0x4001 >> " GMETR_TABLE_NEEDLE(
         4139, "", 0) " >>> " GMETR_TABLE_NEEDLE(4139, "",
                                                 0) " >>>> " GMETR_TABLE_NEEDLE(4138, " pivot 10,14",
                                                                                351) " >>>>> static 4137 at 0,0 0x1",
     "parent 0,0,0,0 help 42268 cursor -1 | child 73,83,32,32 cursor 5 0x20000000 | end parent | end"},
    {"Hodiny", 100,
     "static 4141 at 0,0 0x1 > static 4142 at 0,0 0x4001 >> icon 12544 at 139,145 0x3 token 0 mode 0 images 3 "
     ">>> " HAND(4149, 148, 240, 4, 3) " >>>> " HAND(4147, 148, 136, 4, 4) " >>>>> " HAND(
         4148, 148, 136, 4, 3) " >>>>>> " HAND(4144, 148, 189, 7, 8) " >>>>>>> " HAND(4145, 148, 189, 7,
                                                                                      7) " >>>>>>>> " HAND(4146, 148,
                                                                                                           189, 7, 7),
     "parent 0,0,0,0 help 43798 cursor -1 | child 6,245,20,40 cursor 5 0xA0200000 | "
     "child 26,245,20,40 cursor 5 0xA0200000 | child 243,249,20,40 cursor 5 0xA0000000 | "
     "child 263,249,20,40 cursor 5 0xA0000000 | end parent | end"},
    {"Invis_ClockSwL", 100, "static 4240 at 0,0 0x1",
     "parent 0,0,0,0 help 0 cursor -1 | child 0,40,40,80 cursor 5 0xA0200000 | "
     "child 40,40,40,80 cursor 5 0xA0200000 | end parent | end"},
    {"Invis_ClockSwP", 100, "static 4240 at 0,0 0x1",
     "parent 0,0,0,0 help 0 cursor -1 | child 0,0,40,80 cursor 5 0xA0000000 | "
     "child 40,0,40,80 cursor 5 0xA0000000 | end parent | end"},
    {"Radiokompas", 100,
     "static 12352 at 0,0 0x4001 > needle 12355 at 125,125 pivot 9,107 0x4003 token 39 move 6 points 0",
     "parent 0,0,0,0 help 43776 cursor -1 | end parent | end"},
};

TEST(FlightRecords, ElementTreesAndMouseAreasAreThoseOfThePanel) {
  q58::Host host{Q58_MODULE_PATH};
  for (const GaugeRecords& want : kGauges) expect_records(host, want);
}

// The three needles of the accelerometer share one table, -5 g at the lower left round to 10 g.
TEST(FlightRecords, AccelerometerNeedlesShareOneTable) {
  q58::Host host{Q58_MODULE_PATH};
  GaugeDefinition* g = host.find_gauge("Gmetr");
  ASSERT_NE(g, nullptr);
  const struct {
    int x, y;
    double g;
  } want[] = {{7, 58, -5}, {6, 38, -4}, {18, 14, -2}, {46, 3, 0},  {71, 14, 2},
              {85, 40, 4}, {75, 71, 6}, {49, 85, 8},  {20, 76, 10}};
  const NeedlePoint* table = nullptr;
  for (const q58::ElementView& v : q58::element_views(*g)) {
    if (v.element->kind != kElementNeedle) continue;
    auto* n = reinterpret_cast<const NeedleElement*>(v.element);
    if (table == nullptr) table = n->table;
    EXPECT_EQ(n->table, table) << "needle " << v.element->bitmap_id;
  }
  ASSERT_NE(table, nullptr);
  for (size_t i = 0; i < std::size(want); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(table[i].x, want[i].x);
    EXPECT_EQ(table[i].y, want[i].y);
    EXPECT_EQ(table[i].value, want[i].g);
    EXPECT_EQ(table[i].angle, 0.0) << "the angle is the host's to fill";
  }
}

// The variometer's needle follows its table from -30 m/s round to 30 m/s, both limits at three
// o'clock, the value its callback gives in m/s.
TEST(FlightRecords, VariometerNeedleFollowsItsTable) {
  q58::Host host{Q58_MODULE_PATH};
  GaugeDefinition* g = host.find_gauge("Vario");
  ASSERT_NE(g, nullptr);
  const struct {
    int x, y;
    double ms;
  } want[] = {{250, 127, -30}, {233, 188, -10}, {116, 249, -5}, {3, 127, 0},
              {119, 7, 5},     {232, 66, 10},   {250, 127, 30}};
  const NeedleElement* needle = nullptr;
  for (const q58::ElementView& v : q58::element_views(*g))
    if (v.element->kind == kElementNeedle) needle = reinterpret_cast<const NeedleElement*>(v.element);
  ASSERT_NE(needle, nullptr);
  EXPECT_EQ(needle->source.token, uint32_t(kTokenVerticalSpeed));
  ASSERT_EQ(needle->point_count, std::size(want));
  const NeedlePoint* table = needle->table;
  for (size_t i = 0; i < std::size(want); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(table[i].x, want[i].x);
    EXPECT_EQ(table[i].y, want[i].y);
    EXPECT_EQ(table[i].value, want[i].ms);
    EXPECT_EQ(table[i].angle, 0.0) << "the angle is the host's to fill";
  }
}

// The spots carry the clock's own knob routines, so both always change the same state.
TEST(FlightRecords, ClockSpotsClickTheClocksOwnRoutines) {
  q58::Host host{Q58_MODULE_PATH};
  auto clicks = [&](const char* name) {
    std::vector<ClickCallback> out;
    for (const MouseArea* a = host.find_gauge(name)->mouse_areas; a->kind != kAreaEnd; ++a)
      if (a->kind == kAreaChild) {
        const ClickCallback click = a->action.click;  // a copy: the packed field may sit unaligned
        out.push_back(click);
      }
    return out;
  };
  const std::vector<ClickCallback> clock = clicks("Hodiny");
  ASSERT_EQ(clock.size(), 4u);
  EXPECT_EQ(clicks("Invis_ClockSwL"), (std::vector<ClickCallback>{clock[0], clock[1]}));
  EXPECT_EQ(clicks("Invis_ClockSwP"), (std::vector<ClickCallback>{clock[2], clock[3]}));
}

// Of these gauges only the radio compass binds variables, its two records, at install; the
// clock reads its records without binding them.
TEST(FlightRecords, OnlyTheRadioCompassBindsItsRecords) {
  q58::Host host{Q58_MODULE_PATH};
  for (const char* name : {"Zatackomer", "Gmetr", "Hodiny", "Invis_ClockSwL", "Invis_ClockSwP"}) host.create(name);
  host.step(2);
  EXPECT_EQ(host.bound_variables(), 0u);
  host.create("Radiokompas");
  EXPECT_EQ(host.bound_variables(), 2u);
  host.step(2);
  EXPECT_EQ(host.bound_variables(), 2u);
  EXPECT_EQ(host.take_errors(), std::vector<std::string>{});
}

// The simulator reads a click callback's result: every click answers 1, left or right.
TEST(FlightRecords, EveryClickReturnsOne) {
  q58::Host host{Q58_MODULE_PATH};
  for (const GaugeRecords& want : kGauges) {
    SCOPED_TRACE(want.name);
    for (const MouseArea* a = host.find_gauge(want.name)->mouse_areas; a->kind != kAreaEnd; ++a) {
      if (a->kind != kAreaChild) continue;
      for (uint32_t event : {uint32_t(kMouseLeft), uint32_t(kMouseRight), uint32_t(kMouseLeft), uint32_t(kMouseLeft)})
        EXPECT_EQ(a->action.click(nullptr, event), 1);
    }
  }
}

}  // namespace
