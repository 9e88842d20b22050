// The window's keys fly the host's aircraft: the throttle keys through the lever's events (so a
// stopped engine moves nothing and a pinned throttle holds), the attitude keys within their
// limits, and the slew keys reposition an aircraft that flies on from there.
#include "tools/panel/flight.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "module/sim_ids.h"

namespace q58::panel {
namespace {

struct Flown {
  VariableStore v;
  Aircraft a{v, 18};
  void run(int updates) {
    for (int i = 0; i < updates; ++i) a.apply_pending();
  }
  void press(FlightControl c, int times = 1) {
    for (int i = 0; i < times; ++i) control(c, v, a);
  }
};

TEST(Flight, ThrottleKeysMoveTheLeverByItsEventsAndAStoppedEngineGoesNowhere) {
  Flown f;
  f.press(FlightControl::ThrottleUp, 2);
  f.run(1);
  EXPECT_EQ(f.v.get(kTokenThrottle), 2 * kThrottleEventsPerKey * 256);
  f.press(FlightControl::ThrottleUp, 30);
  f.press(FlightControl::PitchUp, 10);
  f.run(18 * 10);
  EXPECT_EQ(f.v.get(kTokenThrottle), 16383);
  EXPECT_EQ(f.v.get(kTokenAirspeed), 0);
  EXPECT_EQ(f.v.get(kTokenAltitude), 0);
  EXPECT_TRUE(f.a.flight().on_ground());
  f.press(FlightControl::ThrottleDown);
  f.run(1);
  EXPECT_EQ(f.v.get(kTokenThrottle), 16383 - kThrottleEventsPerKey * 256);
  // A pinned lever holds against the keys as against the panel's lever.
  f.v.pin(kTokenThrottle, 1000);
  f.press(FlightControl::ThrottleUp);
  f.run(1);
  EXPECT_EQ(f.v.get(kTokenThrottle), 1000);
  EXPECT_NE(flight_summary(f.v, f.a).find("on the ground"), std::string::npos);
}

TEST(Flight, AttitudeKeysHoldWithinTheirLimits) {
  Flown f;
  f.press(FlightControl::PitchUp, 100);
  f.press(FlightControl::BankLeft, 100);
  EXPECT_EQ(f.v.get(kTokenAttitudePitch), 25);
  EXPECT_EQ(f.v.get(kTokenAttitudeBank), -60);
  f.press(FlightControl::PitchDown, 3);
  f.press(FlightControl::BankRight, 40);
  EXPECT_EQ(f.v.get(kTokenAttitudePitch), 22);
  EXPECT_EQ(f.v.get(kTokenAttitudeBank), 20);
  EXPECT_NE(flight_summary(f.v, f.a).find("pitch +22  bank +20"), std::string::npos) << flight_summary(f.v, f.a);
  f.press(FlightControl::Level);
  EXPECT_EQ(f.v.get(kTokenAttitudePitch), 0);
  EXPECT_EQ(f.v.get(kTokenAttitudeBank), 0);
}

TEST(Flight, SlewKeysRepositionAndTheAircraftFliesOnFromThere) {
  Flown f;
  f.run(1);
  f.press(FlightControl::HeadingLeft);
  f.run(1);
  EXPECT_EQ(f.v.get(kTokenHeading), 355);
  EXPECT_EQ(f.v.get(kTokenCompassHeading), 355);
  f.press(FlightControl::HeadingRight, 2);
  f.run(1);
  EXPECT_EQ(f.v.get(kTokenHeading), 5);
  // Put 2000 ft up at 100 kts, banked right: it turns and, with no engine, glides down.
  f.press(FlightControl::Climb, 20);
  f.press(FlightControl::Faster, 20);
  f.press(FlightControl::BankRight, 10);
  f.run(1);
  EXPECT_EQ(f.v.get(kTokenAltitude), 2000);
  EXPECT_EQ(f.v.get(kTokenAirspeed), 100);
  f.run(18 * 5);
  EXPECT_FALSE(f.a.flight().on_ground());
  EXPECT_LT(*f.v.get(kTokenAltitude), 2000);
  EXPECT_GT(*f.v.get(kTokenHeading), 5 + 5 * 3);  // about 4 degrees a second at 20 degrees of bank
  EXPECT_GT(*f.v.get(kTokenTurnRate), 0);
  // The slew never goes below the field or slower than standing.
  f.press(FlightControl::Slower, 100);
  f.press(FlightControl::Descend, 100);
  f.run(1);
  EXPECT_EQ(f.v.get(kTokenAirspeed), 0);
  f.run(1);
  EXPECT_EQ(f.v.get(kTokenAltitude), 0);
  EXPECT_TRUE(f.a.flight().on_ground());
}

// F1's list is two columns: every line that is not a blank one between groups has its key in
// the first (at most 20 characters) and what it does in the second, from column 22, so no line
// reads as split over both.
TEST(Flight, KeyHelpLinesStayInTheirColumns) {
  std::istringstream help(flight_key_help());
  int lines = 0;
  for (std::string line; std::getline(help, line); ++lines) {
    if (line.empty()) continue;
    ASSERT_GT(line.size(), 22u) << line;
    EXPECT_EQ(line.substr(20, 2), "  ") << line;
    EXPECT_NE(line[22], ' ') << line;
    EXPECT_NE(line[0], ' ') << line;
  }
  EXPECT_GT(lines, 10);
}

}  // namespace
}  // namespace q58::panel
