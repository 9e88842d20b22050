// The stand-in aircraft's flight: the turn rate of a coordinated turn, the heading it moves
// and the compass that reads it, and the altimeter knob's range.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "host/aircraft.h"
#include "host/flight_model.h"
#include "module/sim_ids.h"

namespace {

// g tan(bank) / v in degrees a second, worked out by hand: 100 kts is 51.4444 m/s.
TEST(FlightModel, TurnRateIsThatOfACoordinatedTurn) {
  struct Case {
    double bank, knots, rate;
  } const cases[] = {
      {0, 100, 0},
      {20, 100, 3.97531},
      {-20, 100, -3.97531},
      {30, 100, 6.30586},
      {20, 10, 7.95062},   // below 50 kts it turns as at 50
      {20, 50, 7.95062},
      {85, 100, 61.94217},  // the bank counts at most 80 degrees
      {std::numeric_limits<double>::quiet_NaN(), 100, 0},
      {std::numeric_limits<double>::infinity(), 100, 0},
      {20, std::numeric_limits<double>::quiet_NaN(), 0},
  };
  for (const Case& c : cases) EXPECT_NEAR(q58::turn_rate(c.bank, c.knots), c.rate, 1e-4) << c.bank << " at " << c.knots;
}

TEST(FlightModel, ABankedAircraftTurnsWithinAWholeTurnAndTheCompassReadsItsHeading) {
  q58::VariableStore v;
  v.set(kTokenAirspeed, 100);
  v.set(kTokenHeading, 359);
  v.set(kTokenAttitudeBank, 30);
  q58::advance_flight(v, 1.0);
  EXPECT_NEAR(*v.get(kTokenHeading), 5.30586, 1e-4);
  EXPECT_EQ(*v.get(kTokenCompassHeading), *v.get(kTokenHeading));
  v.set(kTokenAttitudeBank, -30);
  q58::advance_flight(v, 1.0);
  q58::advance_flight(v, 1.0);
  EXPECT_NEAR(*v.get(kTokenHeading), 352.69414, 1e-4);
  // Level, the heading is left as set, whatever it is; a pinned compass stays pinned.
  v.set(kTokenAttitudeBank, 0);
  v.set(kTokenHeading, 400);
  q58::advance_flight(v, 1.0);
  EXPECT_EQ(*v.get(kTokenHeading), 400);
  EXPECT_EQ(*v.get(kTokenCompassHeading), 400);
  v.pin(kTokenCompassHeading, 10);
  q58::advance_flight(v, 1.0);
  EXPECT_EQ(*v.get(kTokenCompassHeading), 10);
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
