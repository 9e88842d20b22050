// The stand-in engine as the aircraft runs it: events in, derived tokens out, one update at a
// time, as the host's frame loop does.
#include "host/engine_model.h"

#include <gtest/gtest.h>

#include "gauges/engine/engine_shared.h"
#include "host/aircraft.h"
#include "module/sim_ids.h"

namespace {

using q58::EngineFigures;

class EngineModelTest : public ::testing::Test {
 protected:
  q58::VariableStore v;
  q58::Aircraft aircraft{v, 18};

  double get(uint32_t token) { return v.get(token).value_or(-1); }
  double rpm() { return aircraft.engine().rpm(); }
  void send(uint32_t event, int times = 1) {
    for (int i = 0; i < times; ++i) {
      aircraft.queue(event, 0);
      aircraft.apply_pending();
    }
  }
  void run(int updates) {
    for (int i = 0; i < updates; ++i) aircraft.apply_pending();
  }
  // Battery and master on, magnetos on both, fuel from the left tanks.
  void ready_to_start() {
    v.set(kTokenBatterySwitch, 1);
    v.set(kTokenMasterSwitch, 1);
    v.set(kTokenMagnetos, 3);
    v.set(kTokenFuelTankSelector, 2);
    run(1);
  }
  // Holds the starter button: a start event on every update.
  void crank(int updates) { send(kEventEngineStart, updates); }
};

TEST_F(EngineModelTest, LeverEventsStepWithinTheirRange) {
  struct Case {
    uint32_t token, up, down;
    double start;
  };
  for (const Case c : {Case{kTokenThrottle, kEventThrottleIncrease, kEventThrottleDecrease, 0},
                       Case{kTokenPropeller, kEventPropellerIncrease, kEventPropellerDecrease, 16383}}) {
    EXPECT_EQ(get(c.token), c.start);
    v.set(c.token, 100);
    send(c.down);
    EXPECT_EQ(get(c.token), 0) << c.token;
    send(c.up, 2);
    EXPECT_EQ(get(c.token), 512) << c.token;
    v.set(c.token, 16300);
    send(c.up);
    EXPECT_EQ(get(c.token), 16383) << c.token;
  }
}

TEST_F(EngineModelTest, MagnetoEventsStepWithinTheKeysPositions) {
  send(kEventMagnetoDecrease);
  EXPECT_EQ(get(kTokenMagnetos), 0);
  send(kEventMagnetoIncrease, 4);
  EXPECT_EQ(get(kTokenMagnetos), 3);
  v.set(kTokenMagnetos, 7);  // no position: the next step lands on the nearer end
  send(kEventMagnetoDecrease);
  EXPECT_EQ(get(kTokenMagnetos), 3);
}

TEST_F(EngineModelTest, StartsFromTheStarterAndSettlesAtIdle) {
  ready_to_start();
  crank(1);
  EXPECT_TRUE(aircraft.engine().starter_turning());
  EXPECT_EQ(rpm(), 50);
  EXPECT_LT(get(kTokenBusVoltage), 24);  // the starter pulls the battery down
  EXPECT_LE(get(kTokenGeneratorCurrent) - get(kTokenElectricalLoad), -60);
  run(2);
  EXPECT_EQ(rpm(), 150);  // fires at the firing speed
  EXPECT_FALSE(aircraft.engine().running());
  run(1);
  EXPECT_TRUE(aircraft.engine().running());
  EXPECT_EQ(rpm(), 190);
  run(200);
  EXPECT_EQ(rpm(), EngineFigures::kIdleRpm);
  // The tachometer's own formula reads the engine's speed back.
  EXPECT_DOUBLE_EQ(engine_rpm(get(kTokenEngineSpeedScaler), get(kTokenEngineSpeed)), 700);
  EXPECT_GT(get(kTokenOilPressure), 0);
  EXPECT_GT(get(kTokenFuelPressure), 0);
  EXPECT_LT(get(kTokenManifoldPressure), 29.92 * 1024);  // below the air outside
  EXPECT_GT(get(kTokenCylinderHeadTemp), 59);

  // Full throttle, propeller fully forward: 2700; the propeller lever back governs it lower.
  v.set(kTokenThrottle, 16383);
  run(100);
  EXPECT_EQ(rpm(), 2700);
  v.set(kTokenPropeller, 0);
  run(100);
  EXPECT_EQ(rpm(), 1800);
}

TEST_F(EngineModelTest, StopsAndSpinsDownWithoutSparkFuelOrMixture) {
  struct Case {
    const char* what;
    uint32_t token;
    double value;
  };
  for (const Case c : {Case{"magnetos off", kTokenMagnetos, 0}, Case{"selector off", kTokenFuelTankSelector, 0},
                       Case{"tank empty", kTokenFuelLeftMainLevel, 0}, Case{"mixture cut off", kTokenMixture, 1000}}) {
    q58::VariableStore store;
    q58::Aircraft a{store, 18};
    for (const auto& [token, value] :
         {std::pair{kTokenBatterySwitch, 1}, {kTokenMasterSwitch, 1}, {kTokenMagnetos, 3}, {kTokenFuelTankSelector, 2}})
      store.set(token, value);
    a.apply_pending();
    for (int i = 0; i < 4; ++i) {
      a.queue(kEventEngineStart, 0);
      a.apply_pending();
    }
    for (int i = 0; i < 100; ++i) a.apply_pending();
    ASSERT_EQ(a.engine().rpm(), EngineFigures::kIdleRpm) << c.what;
    store.set(c.token, c.value);
    a.apply_pending();
    EXPECT_FALSE(a.engine().running()) << c.what;
    EXPECT_EQ(a.engine().rpm(), 700 - 25) << c.what;
    for (int i = 0; i < 27; ++i) a.apply_pending();
    EXPECT_EQ(a.engine().rpm(), 0) << c.what;
    EXPECT_EQ(store.get(kTokenEngineSpeed), 0.0) << c.what;
    EXPECT_EQ(store.get(kTokenOilPressure), 0.0) << c.what;
  }
}

TEST_F(EngineModelTest, CranksWithoutStartingWhenItCannotBurn) {
  ready_to_start();
  v.set(kTokenMagnetos, 0);
  crank(30);
  EXPECT_EQ(rpm(), EngineFigures::kCrankingRpm);
  EXPECT_FALSE(aircraft.engine().running());
  run(EngineFigures::kStarterUpdates - 1);
  EXPECT_TRUE(aircraft.engine().starter_turning());
  run(1);
  EXPECT_FALSE(aircraft.engine().starter_turning());  // one event turns it for a moment only
  EXPECT_EQ(rpm(), 225);
}

TEST_F(EngineModelTest, StarterNeedsTheBattery) {
  ready_to_start();
  v.set(kTokenBatterySwitch, 0);
  run(1);
  crank(10);
  EXPECT_EQ(rpm(), 0);
  EXPECT_EQ(get(kTokenBusVoltage), 0);
}

TEST_F(EngineModelTest, TheSelectedMainTankDrainsWithTheFuelFlow) {
  ready_to_start();
  crank(4);
  run(100);
  const double left = get(kTokenFuelLeftMainLevel);
  run(18 * 60);  // a minute at idle: 1.5 US gal/h
  const double burnt = (left - get(kTokenFuelLeftMainLevel)) / 8388607 * get(kTokenFuelLeftMainCapacity);
  EXPECT_NEAR(burnt, 1.5 / 60, 1e-6);
  EXPECT_EQ(get(kTokenFuelRightMainLevel), 8388607);
  EXPECT_EQ(get(kTokenFuelLeftAuxLevel), 8388607);
  v.set(kTokenFuelTankSelector, 3);
  run(18);
  EXPECT_LT(get(kTokenFuelRightMainLevel), 8388607);
}

TEST_F(EngineModelTest, GeneratorChargesAboveItsCutInAndTheBatteryDrainsBelow) {
  ready_to_start();
  v.set(kTokenGeneratorSwitch, 1);
  v.set(kTokenAvionicsSwitch, 1);
  crank(4);
  run(100);
  // At idle the battery carries the load (2 A, instruments 3 A): the ammeter reads -5.
  EXPECT_EQ(get(kTokenBusVoltage), 24);
  EXPECT_EQ(get(kTokenGeneratorCurrent) - get(kTokenElectricalLoad), -5);
  const double charge = aircraft.engine().battery_charge();
  run(18);
  EXPECT_NEAR(aircraft.engine().battery_charge(), charge - 5, 1e-9);
  EXPECT_EQ(get(kTokenInstrumentSupply), 24);
  // Above the cut-in: 28 V, and the generator puts back what the starter took.
  v.set(kTokenThrottle, 8192);
  run(100);
  EXPECT_GE(rpm(), EngineFigures::kGeneratorCutInRpm);
  EXPECT_EQ(get(kTokenBusVoltage), 28);
  EXPECT_GT(get(kTokenGeneratorCurrent) - get(kTokenElectricalLoad), 0);
  EXPECT_GT(aircraft.engine().battery_charge(), charge);
  // The generator switched off: back on the battery.
  v.set(kTokenGeneratorSwitch, 0);
  run(1);
  EXPECT_EQ(get(kTokenBusVoltage), 24);
  EXPECT_EQ(get(kTokenGeneratorCurrent), 0);
}

// The generator charges a drained battery at its 20 A at most, and less as it fills: the
// current falls with what is missing, toward nothing once full.
TEST_F(EngineModelTest, ChargingCurrentTapersAsTheBatteryFills) {
  ready_to_start();
  v.set(kTokenLightLanding, 1);
  run(18 * 180);  // 10 A for three minutes: 1800 A s, 2% of the charge, taken
  v.set(kTokenLightLanding, 0);
  v.set(kTokenGeneratorSwitch, 1);
  crank(4);
  v.set(kTokenThrottle, 8192);
  run(100);
  ASSERT_GE(rpm(), EngineFigures::kGeneratorCutInRpm);
  const auto charging = [&] { return get(kTokenGeneratorCurrent) - get(kTokenElectricalLoad); };
  const auto missing = [&] { return 1 - aircraft.engine().battery_charge() / EngineFigures::kBatteryCapacity; };
  EXPECT_EQ(charging(), 20);
  EXPECT_GT(missing(), 0.01);
  double before = charging();
  for (int minute = 0; minute < 6; ++minute) {
    run(18 * 60);
    EXPECT_LT(charging(), before) << minute;
    EXPECT_GT(charging(), 0) << minute;
    EXPECT_NEAR(charging(), 2000 * missing(), 0.02) << minute;  // 2000 A at an empty battery
    before = charging();
  }
  EXPECT_LT(charging(), 0.2);
  EXPECT_LE(aircraft.engine().battery_charge(), EngineFigures::kBatteryCapacity);
}

TEST_F(EngineModelTest, AFlatBatteryLeavesTheBusDead) {
  v.set(kTokenBatterySwitch, 1);
  v.set(kTokenMasterSwitch, 1);
  v.set(kTokenLightLanding, 1);
  run(1);
  EXPECT_EQ(get(kTokenElectricalLoad), 10);
  // 25 Ah at 10 A: two and a half hours; the last fifth of it the volts fall away.
  run(18 * 60 * 130);
  EXPECT_GT(get(kTokenBusVoltage), 0);
  EXPECT_LT(get(kTokenBusVoltage), 24);
  run(18 * 3600);
  EXPECT_EQ(get(kTokenBusVoltage), 0);
  EXPECT_EQ(aircraft.engine().battery_charge(), 0);
}

// The figures a pilot reads at a few lever settings, each after a quarter of an hour at that
// setting on the parking brake, and the airspeed twenty seconds after the brake is released (the
// thrust the engine's speed gives). The steady figures are those of the engine's own rules (at
// full power the head settles at 225 C, 437 F; at idle the manifold holds a third of the air's
// 29.92 inHg). The tolerances are finer than a needle's width on the instruments: two rpm, half
// a degree Fahrenheit, a tenth of a knot.
TEST(StandInFigures, TheEngineAndTheAircraftAtAFewSettings) {
  struct Setting {
    const char* what;
    double throttle, propeller, mixture;  // lever positions, 0 .. 16383
    double rpm, head_f, oil_c, oil_psi, manifold_inhg, knots_after_20s;
  };
  // clang-format off
  const Setting settings[] = {
      //                       throttle propeller mixture   rpm  head F  oil C   oil psi  inHg    knots
      {"idle",                      0,    16383,  16383,    700, 237.0,  54.42,  19.16,   9.874,   0.00},
      {"half throttle",          8192,    16383,  16383,   1700, 337.0,  82.19,  44.08,  19.149,  34.02},
      {"full power",            16383,    16383,  16383,   2700, 437.0, 109.95,  70.00,  28.424,  81.92},
      {"full throttle, coarse", 16383,        0,  16383,   1800, 347.0,  84.96,  46.67,  28.424,  44.20},
      {"full throttle, leaned", 16383,    16383,   4915,   2025, 369.5,  91.21,  52.50,  28.424,  67.06},
  };
  // clang-format on
  for (const Setting& s : settings) {
    SCOPED_TRACE(s.what);
    q58::VariableStore v;
    q58::Aircraft aircraft{v, 18};
    const auto run = [&](int updates) {
      for (int i = 0; i < updates; ++i) aircraft.apply_pending();
    };
    v.set(kTokenBatterySwitch, 1);
    v.set(kTokenMasterSwitch, 1);
    v.set(kTokenGeneratorSwitch, 1);
    v.set(kTokenMagnetos, 3);
    v.set(kTokenFuelTankSelector, 2);
    v.set(kTokenParkingBrake, 32767);
    v.set(kTokenMixture, 16383);
    for (int i = 0; i < 6; ++i) {
      aircraft.queue(kEventEngineStart, 0);
      run(1);
    }
    ASSERT_TRUE(aircraft.engine().running());
    v.set(kTokenThrottle, s.throttle);
    v.set(kTokenPropeller, s.propeller);
    v.set(kTokenMixture, s.mixture);
    run(18 * 900);
    const double rpm = aircraft.engine().rpm();
    const double head_f = *v.get(kTokenCylinderHeadTemp);
    const double oil_c = *v.get(kTokenOilTemp) * 140 / 16384;
    const double oil_psi = *v.get(kTokenOilPressure) * 55 / 16384;
    const double manifold = *v.get(kTokenManifoldPressure) / 1024;
    EXPECT_EQ(*v.get(kTokenAirspeed), 0);
    v.set(kTokenParkingBrake, 0);
    run(18 * 20);
    const double knots = *v.get(kTokenAirspeed);
    EXPECT_NEAR(rpm, s.rpm, 2);
    EXPECT_NEAR(head_f, s.head_f, 0.5);
    EXPECT_NEAR(oil_c, s.oil_c, 0.3);
    EXPECT_NEAR(oil_psi, s.oil_psi, 0.2);
    EXPECT_NEAR(manifold, s.manifold_inhg, 0.02);
    EXPECT_NEAR(knots, s.knots_after_20s, 0.1);
  }
}

}  // namespace
