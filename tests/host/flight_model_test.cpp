// The stand-in aircraft's flight: its own sine, cosine and tangent, the turn rate of a
// coordinated turn, the heading it moves and the compass that reads it, the stall speeds the
// flaps give, the parking brake against full power, and the altimeter knob's range.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <set>

#include "host/aircraft.h"
#include "host/flight_model.h"
#include "module/sim_ids.h"

namespace {

TEST(FlightModel, OwnSineCosineAndTangentAgreeWithTheLibraryAllRound) {
  for (double d = -720; d <= 720; d += 0.37) {
    const double r = d * std::numbers::pi / 180;
    EXPECT_NEAR(q58::sin_degrees(d), std::sin(r), 1e-14) << d;
    EXPECT_NEAR(q58::cos_degrees(d), std::cos(r), 1e-14) << d;
    if (std::fabs(std::cos(r)) > 0.01) {
      EXPECT_NEAR(q58::tan_degrees(d), std::tan(r), 1e-12 * (1 + std::fabs(std::tan(r)))) << d;
    }
  }
  EXPECT_EQ(q58::sin_degrees(0), 0);
  EXPECT_DOUBLE_EQ(q58::sin_degrees(90), 1);
  EXPECT_DOUBLE_EQ(q58::cos_degrees(0), 1);
  EXPECT_EQ(q58::sin_degrees(-30), -q58::sin_degrees(30));
}

// g tan(bank) / v in degrees a second, worked out by hand: 100 kts is 51.4444 m/s.
TEST(FlightModel, TurnRateIsThatOfACoordinatedTurn) {
  struct Case {
    double bank, knots, rate;
  } const cases[] = {
      {0, 100, 0},
      {20, 100, 3.97531},
      {-20, 100, -3.97531},
      {30, 100, 6.30586},
      {20, 10, 7.95062},  // below 50 kts it turns as at 50
      {20, 50, 7.95062},
      {85, 100, 61.94217},  // the bank counts at most 80 degrees
      {std::numeric_limits<double>::quiet_NaN(), 100, 0},
      {std::numeric_limits<double>::infinity(), 100, 0},
      {20, std::numeric_limits<double>::quiet_NaN(), 0},
  };
  for (const Case& c : cases) EXPECT_NEAR(q58::turn_rate(c.bank, c.knots), c.rate, 1e-4) << c.bank << " at " << c.knots;
}

// In the air at a pinned airspeed, a banked aircraft turns; the compass reads the heading.
TEST(FlightModel, ABankedAircraftTurnsWithinAWholeTurnAndTheCompassReadsItsHeading) {
  q58::VariableStore v;
  q58::Aircraft a(v, 18);
  const auto seconds = [&](int n) {
    for (int i = 0; i < 18 * n; ++i) a.apply_pending();
  };
  v.set(kTokenAltitude, 3000);
  v.pin(kTokenAirspeed, 100);
  v.set(kTokenHeading, 359);
  seconds(1);
  EXPECT_EQ(*v.get(kTokenHeading), 359);  // level: no turn
  v.set(kTokenAttitudeBank, 30);
  seconds(1);
  EXPECT_NEAR(*v.get(kTokenHeading), 5.30586, 1e-4);
  EXPECT_EQ(*v.get(kTokenCompassHeading), *v.get(kTokenHeading));
  EXPECT_NEAR(*v.get(kTokenTurnRate), 6.30586 * 400, 1e-2);
  v.set(kTokenAttitudeBank, -30);
  seconds(2);
  EXPECT_NEAR(*v.get(kTokenHeading), 352.69414, 1e-4);
  // Level, the heading is left as set, whatever it is; a pinned compass stays pinned.
  v.set(kTokenAttitudeBank, 0);
  v.set(kTokenHeading, 400);
  seconds(1);
  EXPECT_EQ(*v.get(kTokenHeading), 400);
  EXPECT_EQ(*v.get(kTokenCompassHeading), 400);
  EXPECT_EQ(*v.get(kTokenTurnRate), 0);
  v.pin(kTokenCompassHeading, 10);
  seconds(1);
  EXPECT_EQ(*v.get(kTokenCompassHeading), 10);
  // On the ground no bank turns it.
  v.set(kTokenAltitude, 0);
  v.set(kTokenAttitudeBank, 30);
  seconds(1);
  EXPECT_TRUE(a.flight().on_ground());
  EXPECT_EQ(*v.get(kTokenHeading), 400);
}

TEST(FlightModel, FlapsLowerTheStallSpeed) {
  EXPECT_NEAR(q58::stall_speed_knots(0), 52.3, 0.05);
  EXPECT_NEAR(q58::stall_speed_knots(5461), 49.2, 0.05);
  EXPECT_NEAR(q58::stall_speed_knots(16383), 44.2, 0.05);
}

// A running engine at full throttle: the parking brake holds the aircraft; released, it rolls.
TEST(FlightModel, TheParkingBrakeHoldsFullPower) {
  q58::VariableStore v;
  q58::Aircraft a(v, 18);
  const auto run = [&](int n) {
    for (int i = 0; i < n; ++i) a.apply_pending();
  };
  v.set(kTokenBatterySwitch, 1);
  v.set(kTokenMagnetos, 3);
  v.set(kTokenParkingBrake, 32767);
  for (int i = 0; i < 6; ++i) {
    a.queue(kEventEngineStart, 0);
    run(1);
  }
  v.set(kTokenThrottle, 16383);
  run(18 * 10);
  ASSERT_EQ(a.engine().rpm(), 2700);
  EXPECT_EQ(*v.get(kTokenAirspeed), 0);
  v.set(kTokenParkingBrake, 0);
  run(18 * 5);
  EXPECT_GT(*v.get(kTokenAirspeed), 15);
  // Set again at speed, it stops the aircraft.
  v.set(kTokenParkingBrake, 32767);
  run(18 * 10);
  EXPECT_EQ(*v.get(kTokenAirspeed), 0);
}

TEST(FlightModel, AltimeterKnobStepsTheSettingWithinItsRange) {
  q58::VariableStore v;
  std::set<uint32_t> windows;
  q58::CabinState cabin{};
  q58::EngineModel engine{18};
  q58::AircraftState s{v, windows, cabin, engine};
  EXPECT_EQ(*v.get(kTokenAltimeterSetting), 1013.25);
  q58::altimeter_setting_up(s, 0);
  EXPECT_EQ(*v.get(kTokenAltimeterSetting), 1014.25);
  q58::altimeter_setting_down(s, 0);
  q58::altimeter_setting_down(s, 0);
  EXPECT_EQ(*v.get(kTokenAltimeterSetting), 1012.25);
  v.set(kTokenAltimeterSetting, 1049.5);
  q58::altimeter_setting_up(s, 0);
  EXPECT_EQ(*v.get(kTokenAltimeterSetting), 1050);
  q58::altimeter_setting_up(s, 0);
  EXPECT_EQ(*v.get(kTokenAltimeterSetting), 1050);
  v.set(kTokenAltimeterSetting, 946.5);
  q58::altimeter_setting_down(s, 0);
  q58::altimeter_setting_down(s, 0);
  EXPECT_EQ(*v.get(kTokenAltimeterSetting), 946);
  // Both events are the aircraft's.
  EXPECT_NE(q58::find_event(kEventAltimeterSettingUp)->effect, nullptr);
  EXPECT_NE(q58::find_event(kEventAltimeterSettingDown)->effect, nullptr);
}

}  // namespace
