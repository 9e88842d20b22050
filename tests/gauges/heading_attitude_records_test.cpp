// The records of the altimeter, attitude indicator, directional gyro and compass as the
// simulator reads them: element trees with the sprite's and the moving image's fields, mouse
// areas and tooltip arguments, written out and compared with what the instruments need. The
// scenarios see behaviour; this sees the values only the simulator's drawing uses. The
// virtual-cockpit spots must run the very routines of their instruments.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "module/sim_ids.h"
#include "tests/gauges/records_text.h"

namespace {

using namespace q58test;

#define ALT_TIP "tip \"Alt (%2!d! mb): %1!d! m / %3!d! ft\" args 74d,75d,74d"

const GaugeRecords kGauges[] = {
    {"Vyskomer", 100,
     "static 4110 at 0,0 0x1 > static 4112 at 0,0 0x4001 >> needle 4114 at 171,153 pivot 10,130 0x4003 token 74 move 6 "
     "points 0 >>> needle 4113 at 171,153 pivot 10,130 0x4003 token 74 move 6 points 0",
     "parent 0,0,0,0 help 43783 cursor -1 | " ALT_TIP " | child 33,299,32,67 cursor 1 0x20200000 | "
     "child 0,299,32,67 cursor 2 0x20200000 | end parent | end"},
    {"Invis_AltKnob", 100, "static 4240 at 0,0 0x1",
     "parent 0,0,0,0 help 0 cursor -1 | " ALT_TIP " | child 0,0,40,80 cursor 2 0x20200000 | "
     "child 40,0,40,80 cursor 1 0x20200000 | end parent | end"},
    {"Horizont", 100,
     "static 4124 at 0,0 0x1 > sprite 4125 at 0,0 pivot 147,109 0x4001 x 0 scale 0 NO UPDATE y 78 scale -1.8666666 "
     "turn 80 scale -1 texture 1x1 >> icon 4128 at 0,0 0x3 token 0 mode 3 images 2 >>> slider 4130 at 138,202 0x3 "
     "x 69 scale 1 y 69 scale 1 >>>> slider 4214 at 0,0 0x3 x 0 scale 1 NO UPDATE y 0 scale 1",
     "parent 0,0,0,0 help 43789 cursor -1 | child 253,192,45,45 cursor 5 0x20000000 | "
     "child 25,191,22,45 cursor 1 0x20200000 | child 2,191,22,45 cursor 2 0x20200000 | end parent | end"},
    {"Invis_HorizontAretace", 100, "static 4240 at 0,0 0x1",
     "parent 0,0,0,0 help 0 cursor -1 | child 0,0,80,80 cursor 5 0x20000000 | end parent | end"},
    {"Gyrokompas", 100,
     "static 4180 at 0,0 0x1 > static 4181 at 0,0 0x4001 >> needle 4183 at 148,151 pivot 27,132 0x4003 token 0 "
     "move 1600 points 0 >>> needle 4182 at 148,151 pivot 14,145 0x4003 token 84 move 1600 points 0",
     "parent 0,0,0,0 help 43828 cursor -1 | tip \"%1!d! deg (%2!d! deg)%3!s!\" args 0d,0d,0s | "
     "child 297,282,30,90 cursor 1 0x20200000 | child 235,282,30,90 cursor 2 0x20200000 | "
     "child 266,282,30,90 cursor 5 0xA0000000 | end parent | end"},
    {"Kompas", 100, "static 4150 at 0,0 0x1 > moving 4151 at 1,1 0x3 x 83 0..360 y 0 0..0",
     "parent 0,0,0,0 help 43895 cursor -1 | tip \"Compass: %1!d! deg\" args 83d | end parent | end"},
};

TEST(HeadingAttitudeRecords, ElementTreesAndMouseAreasAreThoseOfTheInstruments) {
  q58::Host host{Q58_MODULE_PATH};
  for (const GaugeRecords& want : kGauges) expect_records(host, want);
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
TEST(HeadingAttitudeRecords, SpotsRunTheRoutinesOfTheirInstruments) {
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

// Caged below level, the attitude indicator's card walks up by 1 an update to level and stays
// there: pitch -3 and bank -2, each whole number on the way, then 0.
TEST(HeadingAttitudeRecords, TheHeldAttitudeWalksUpToLevel) {
  q58::Host host{Q58_MODULE_PATH};
  const q58::InstanceId ai = host.create("Horizont"), spot = host.create("Invis_HorizontAretace");
  const auto click_spot = [&] {
    host.press(spot, 40, 40, q58::MouseButton::Left);
    host.release(spot);
  };
  host.variables().set(kTokenAttitudePitch, 0);
  host.variables().set(kTokenAttitudeBank, 0);
  click_spot();  // uncaged at level
  host.variables().set(kTokenAttitudePitch, -3);
  host.variables().set(kTokenAttitudeBank, -2);
  host.step(1);
  click_spot();  // caged showing pitch -3, bank -2
  for (int update = 1; update <= 6; ++update) {
    host.step(1);
    const auto& card = host.instance(ai).elements.at(1).get<q58::SpriteView>();
    EXPECT_NEAR(card.offset_y, std::min(0, update - 3) * -1.8666666, 1e-6) << "update " << update;
    EXPECT_EQ(card.rotation, -std::min(0, update - 2)) << "update " << update;
  }
}

}  // namespace
