// The records of the electrical panel, lighting and panel-window gauges as the simulator reads
// them: each gauge's element tree and mouse area list written out and compared with what the
// panel needs. The bench sees behaviour; this sees the values only the simulator's drawing and
// mouse handling use (bitmaps of plates and knobs, image flags, pivots, switch modes, boxes).
#include <gtest/gtest.h>

#include <string>

#include "tests/gauges/records_text.h"

namespace {

using namespace q58test;

#define LEVER(token) "static 4098 at 0,0 0x1 > icon 4099 at 0,0 0x3 token " #token " mode 3 images 2"
#define LEVER_AREAS(help) \
  "parent 0,0,0,0 help " #help " cursor -1 | child 0,0,48,73 cursor 5 0x20000000 | end parent | end"
#define LEVER_TIP_AREAS(tip) \
  "parent 0,0,0,0 help 0 cursor -1 | tip \"" tip "\" | child 0,0,48,73 cursor 5 0x20000000 | end parent | end"
#define SPOT_TREE "static 16640 at 0,0 0x1 > icon 16643 at 0,0 0x3 token 0 mode 3 images 2"
#define SPOT_AREAS(tip) \
  "parent 0,0,0,0 help 0 cursor -1 | tip \"" tip "\" | child 0,0,30,60 cursor 5 0x20000000 | end parent | end"
#define DIMMER_TREE "static 12320 at 0,0 0x1 > needle 12323 at 113,109 pivot 113,109 0x3 token 10 move 6 points 0"
#define DIMMER_AREAS                                                                  \
  "parent 0,0,0,0 help 43840 cursor -1 | child 117,11,100,200 cursor 1 0x20200000 | " \
  "child 16,11,100,200 cursor 2 0x20200000 | end parent | end"
#define BUTTON_AREAS "parent 0,0,0,0 help 0 cursor -1 | child 0,0,18,16 cursor 5 0x20000000 | end parent | end"
#define LIGHT_SPOT_AREAS "parent 0,0,0,0 help 0 cursor -1 | child 0,0,80,80 cursor 5 0x20000000 | end parent | end"

// Gauges of one kind share their texts through the macros, so a change to a macro changes what is
// expected of all its users. Rows that differ are spelled out, such as the image flags 0x4000 of
// Panel_stred, where the other two panel buttons have 0x1.
const GaugeRecords kGauges[] = {
    {"Invis_CabinL", 100, "static 4240 at 0,0 0x1", LIGHT_SPOT_AREAS},
    {"Invis_PanelL", 100, "static 4240 at 0,0 0x1", LIGHT_SPOT_AREAS},
    {"Invis_LogoL", 100, "static 4240 at 0,0 0x1", LIGHT_SPOT_AREAS},
    {"Invis_RecogL", 100, "static 4240 at 0,0 0x1", LIGHT_SPOT_AREAS},
    {"Invis_LandL", 100, "static 4240 at 0,0 0x1", LIGHT_SPOT_AREAS},
    {"Invis_TaxiL", 100, "static 4240 at 0,0 0x1", LIGHT_SPOT_AREAS},
    {"Invis_Radio", 100, SPOT_TREE, SPOT_AREAS("Radio switch")},
    {"Invis_Inverter", 100, SPOT_TREE, SPOT_AREAS("Inverter switch")},
    {"Invis_StarterSw", 100, SPOT_TREE, SPOT_AREAS("Starter switch")},
    {"Spinac_hlavni", 100, "static 16384 at 0,0 0x1 > icon 16387 at 0,0 0x3 token 620 mode 3 images 2",
     "parent 0,0,0,0 help 43850 cursor -1 | child 0,0,80,49 cursor 5 0x20000000 | end parent | end"},
    {"Spinac_landlight", 100, LEVER(14), LEVER_AREAS(43838)},
    {"Spinac_strobelight", 100, LEVER(368), LEVER_AREAS(43837)},
    {"Spinac_taxilight", 100, LEVER(369), LEVER_AREAS(43843)},
    {"Spinac_osvetleni", 100, LEVER(619), LEVER_TIP_AREAS("Lights switch")},
    {"Spinac_menic", 100, LEVER(0), LEVER_TIP_AREAS("Inverter switch")},
    {"Spinac_baterie", 100, LEVER(364), LEVER_AREAS(43795)},
    {"Spinac_generator", 100, LEVER(363), LEVER_AREAS(43780)},
    {"Spinac_pitot", 100, LEVER(13), LEVER_AREAS(43863)},
    {"Spinac_pristroje", 100, LEVER(740), LEVER_AREAS(43791)},
    {"Spinac_radio", 100, LEVER(0), LEVER_TIP_AREAS("Radio switch")},
    {"Spinac_starter", 100, LEVER(0), LEVER_TIP_AREAS("Starter switch")},
    {"Panel_spinace", 100, "static 4134 at 0,0 0x1", BUTTON_AREAS},
    {"Panel_close_A", 100, "static 12326 at 0,0 0x1", BUTTON_AREAS},
    {"Panel_stred", 100, "static 4135 at 0,0 0x4000", BUTTON_AREAS},
    {"Osvetleni_L", 50, DIMMER_TREE, DIMMER_AREAS},
    {"Osvetleni_P", 50, DIMMER_TREE, DIMMER_AREAS},
};

TEST(SwitchRecords, ElementTreesAndMouseAreasAreThoseOfThePanel) {
  q58::Host host{Q58_MODULE_PATH};
  for (const GaugeRecords& want : kGauges) expect_records(host, want);
}

// The simulator reads a click callback's result; every click of these gauges answers 1,
// whatever state it finds and changes.
TEST(SwitchRecords, EveryClickReturnsOne) {
  // One host serves the whole loop and nothing is reset between gauges, so later clicks meet
  // whatever state the earlier ones left.
  q58::Host host{Q58_MODULE_PATH};
  for (const GaugeRecords& want : kGauges) {
    SCOPED_TRACE(want.name);
    GaugeDefinition* g = host.find_gauge(want.name);
    ASSERT_NE(g, nullptr);
    for (const MouseArea* a = g->mouse_areas; a->kind != kAreaEnd; ++a) {
      // The kind is tested first because action holds a format text in a tooltip entry and a
      // callback in a child. A child without a callback is passed over here; the record test above
      // reports it as "NOT A PLAIN CLICK".
      if (a->kind != kAreaChild || a->action.click == nullptr) continue;
      // Three clicks take a two-position switch there, back and there again, so the answer is
      // checked in both directions. The callbacks are called directly with a null first argument;
      // no gauge is created for them.
      for (int i = 0; i < 3; ++i) EXPECT_EQ(a->action.click(nullptr, kMouseLeft), 1) << "click " << i;
    }
  }
}

}  // namespace
