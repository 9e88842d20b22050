// The host running the real module: placing gauges, the frame loop, instances kept apart.
#include "host/host.h"

#include <gtest/gtest.h>

#include "host/variable_store.h"
#include "module/sim_ids.h"

namespace {

class HostTest : public ::testing::Test {
 protected:
  q58::Host host{Q58_MODULE_PATH};
  const q58::NeedleView& needle(q58::InstanceId id) { return host.instance(id).elements.at(1).get<q58::NeedleView>(); }
};

TEST_F(HostTest, TwoInstancesOfOneGaugeMoveIndependently) {
  const auto a = host.create("Rychlomer");
  host.step();
  host.variables().pin(kTokenAirspeed, 100);  // held against the flight model
  const auto b = host.create("Rychlomer");    // placed later: starts where the value is
  host.step();
  EXPECT_NEAR(needle(a).angle, 89.582 + 6, 0.001);  // still walking, 6 degrees per update
  EXPECT_NEAR(needle(b).angle, 421.158, 0.001);     // first update: straight to the value
  host.step(3);
  EXPECT_NEAR(needle(a).angle, 89.582 + 24, 0.001);
  EXPECT_NEAR(needle(b).angle, 421.158, 0.001);
}

TEST_F(HostTest, ElementsAreViewedInDrawingOrderWithTheirDepth) {
  const auto id = host.create("Rychlomer");
  const auto& v = host.instance(id).elements;
  ASSERT_EQ(v.size(), 3u);
  EXPECT_EQ(v[0].element->bitmap_id, 4184);
  EXPECT_EQ(v[1].element->bitmap_id, 4185);
  EXPECT_EQ(v[2].element->bitmap_id, 4186);  // the arcs over the needle
  EXPECT_EQ(v[2].depth, 2);
}

// The electrical model recomputes the bus and the instruments' supply every update: a plain set
// lasts until then, a pin holds, and the supply follows a pinned bus.
TEST_F(HostTest, DerivedTokensFollowTheirModelUnlessPinned) {
  const q58::TokenInfo* bus = q58::find_token(kTokenBusVoltage);
  ASSERT_NE(bus, nullptr);
  EXPECT_NE(bus->derived_by, nullptr);
  EXPECT_EQ(q58::find_token(kTokenAirspeed)->derived_by, nullptr);

  auto& v = host.variables();
  v.set(kTokenBusVoltage, 24);
  host.step();
  EXPECT_EQ(v.get(kTokenBusVoltage), 0.0);  // all switches off: the model gives 0

  ASSERT_TRUE(v.pin(kTokenBusVoltage, 26));
  v.set(kTokenMasterSwitch, 1);
  v.set(kTokenAvionicsSwitch, 1);
  host.step(2);
  EXPECT_EQ(v.get(kTokenBusVoltage), 26.0);
  EXPECT_EQ(v.get(kTokenInstrumentSupply), 26.0);
  EXPECT_FALSE(v.pin(999999, 1));
}

TEST_F(HostTest, RestartedFlightStartsAsTheFirst) {
  auto& v = host.variables();
  const auto id = host.create("Spinac_hlavni");
  v.set(kTokenAirspeed, 120);
  v.pin(kTokenBusVoltage, 26);
  host.aircraft().open_windows().insert(q58::kSwitchPanelWindow);
  host.aircraft().cabin().exit_open = true;
  host.aircraft().queue(0x10063, 0);  // a magneto step, still queued
  host.step(5);
  host.aircraft().queue(0x10063, 0);
  host.restart_flight();

  EXPECT_EQ(v.get(kTokenAirspeed), q58::find_token(kTokenAirspeed)->start);
  EXPECT_FALSE(v.pinned(kTokenBusVoltage));
  EXPECT_TRUE(host.aircraft().open_windows().empty());
  EXPECT_FALSE(host.aircraft().cabin().exit_open);
  EXPECT_TRUE(host.events().empty());
  host.step();  // the queued step is gone with the old flight
  EXPECT_EQ(v.get(kTokenMagnetos), 0.0);
  EXPECT_EQ(host.instances(), std::vector<q58::InstanceId>{id});
}

TEST_F(HostTest, UnknownTokenIsReportedOnce) {
  const auto id = host.create("Vario");
  auto& n = *reinterpret_cast<NeedleElement*>(host.instance(id).elements[1].element);
  const uint32_t token = n.source.token;
  n.source.token = 999999;
  host.step(3);
  n.source.token = token;
  const auto errors = host.take_errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("999999"), std::string::npos);
}

TEST_F(HostTest, LightSpotClickSendsItsEventOnlyInsideItsBoxAndForItsButton) {
  const auto id = host.create("Invis_TaxiL");
  host.press(id, 79, 79, q58::MouseButton::Left);  // the 80x80 box reaches past the 50x50 plate
  host.release(id);
  host.press(id, 81, 10, q58::MouseButton::Left);  // outside it
  host.release(id);
  host.press(id, 10, 10, q58::MouseButton::Right);  // a button the area does not take
  host.release(id);
  ASSERT_EQ(host.events().size(), 1u);
  EXPECT_EQ(host.events()[0].id, kEventTaxiLight);
  EXPECT_EQ(host.events()[0].value, 0u);
  EXPECT_EQ(host.pointer(id, 40, 40).cursor, kCursorHand);
}

template <size_t N>
bool zero(const uint8_t (&bytes)[N]) {
  for (uint8_t b : bytes)
    if (b != 0) return false;
  return true;
}

bool host_fields_zero(const ElementCommon* e) {
  if (e->previous_x != 0 || e->previous_y != 0 || e->previous != nullptr) return false;
  switch (e->kind) {
    case kElementStaticImage: return zero(reinterpret_cast<const StaticImageElement*>(e)->host_area);
    case kElementNeedle: {
      auto* n = reinterpret_cast<const NeedleElement*>(e);
      for (uint32_t i = 0; i < n->point_count; ++i)
        if (n->table[i].angle != 0) return false;
      return zero(n->host_a) && zero(n->host_b) && zero(n->host_c);
    }
    case kElementIcon: {
      auto* i = reinterpret_cast<const IconElement*>(e);
      return zero(i->host_a) && zero(i->host_b) && zero(i->host_c) && zero(i->host_d);
    }
    case kElementString: {
      auto* s = reinterpret_cast<const StringElement*>(e);
      return s->text == nullptr && zero(s->host_a) && zero(s->host_e) && zero(s->host_f);
    }
    default: return true;
  }
}

// Instances are kept apart by keeping nothing in the module's shared records: after placing two
// of every gauge, updating and clicking, every host-owned field is still zero.
TEST_F(HostTest, HostOwnedFieldsOfTheModulesRecordsStayZero) {
  for (GaugeDefinition* g : host.gauges()) {
    const auto a = host.create(g->name), b = host.create(g->name);
    for (const auto* child : host.instance(a).areas.children) host.press(b, child->x, child->y, q58::MouseButton::Left);
  }
  host.variables().set(kTokenAirspeed, 120);
  host.step(20);
  for (GaugeDefinition* g : host.gauges()) {
    EXPECT_TRUE(zero(g->host_a) && zero(g->host_b)) << g->name;
    for (const auto& v : q58::element_views(*g)) EXPECT_TRUE(host_fields_zero(v.element)) << g->name;
  }
}

}  // namespace
