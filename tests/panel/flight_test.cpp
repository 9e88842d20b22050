// The stand-in aircraft flown by the window's keys: throttle gives speed, pitch gives climb,
// bank gives a turn, and the simulator's variables follow.
#include "tools/panel/flight.h"

#include <gtest/gtest.h>

#include "module/sim_ids.h"

namespace q58::panel {
namespace {

void run(Flight& f, VariableStore& v, int seconds) {
  for (int i = 0; i < seconds * 18; ++i) f.step(v, 18);
}

TEST(Flight, ThrottlePitchAndBankFlyTheAircraft) {
  VariableStore v;
  Flight f;
  run(f, v, 5);
  EXPECT_EQ(f.state().airspeed, 0);
  EXPECT_EQ(f.state().altitude, 0);  // at rest on the ground, nose down or not
  for (int i = 0; i < 30; ++i) f.control(FlightControl::ThrottleUp);
  EXPECT_EQ(f.state().throttle, 1.0);
  run(f, v, 60);
  EXPECT_NEAR(f.state().airspeed, 140, 3);
  EXPECT_EQ(v.get(kTokenAirspeed), f.state().airspeed);
  EXPECT_EQ(f.state().altitude, 0);  // level: speed alone does not climb

  for (int i = 0; i < 5; ++i) f.control(FlightControl::PitchUp);
  run(f, v, 10);
  EXPECT_GT(f.state().altitude, 150);  // about 5.6 m/s for 10 s
  EXPECT_GT(v.get(kTokenVerticalSpeed).value_or(0), 256.0);

  for (int i = 0; i < 10; ++i) f.control(FlightControl::BankRight);
  run(f, v, 1);
  EXPECT_GT(f.state().turn_rate, 1);
  EXPECT_NEAR(v.get(kTokenTurnRate).value_or(0), f.state().turn_rate * 400, 1e-9);
  // The heading is the aircraft's: what the host turned it to is taken up, a key sets it.
  v.set(kTokenHeading, 123);
  run(f, v, 1);
  EXPECT_EQ(f.state().heading, 123);
  f.control(FlightControl::HeadingRight);
  run(f, v, 1);
  EXPECT_EQ(v.get(kTokenHeading), 128);
  f.control(FlightControl::Level);
  EXPECT_EQ(f.state().bank, 0);
  EXPECT_EQ(f.state().pitch, 0);
}

TEST(Flight, HeadingWrapsAndLimitsHold) {
  Flight f;
  f.state().heading = 357;
  f.control(FlightControl::HeadingRight);
  EXPECT_EQ(f.state().heading, 2);
  f.control(FlightControl::HeadingLeft);
  f.control(FlightControl::HeadingLeft);
  EXPECT_EQ(f.state().heading, 352);
  for (int i = 0; i < 100; ++i) f.control(FlightControl::PitchUp), f.control(FlightControl::BankLeft), f.control(FlightControl::Descend);
  EXPECT_EQ(f.state().pitch, 25);
  EXPECT_EQ(f.state().bank, -60);
  EXPECT_EQ(f.state().altitude, 0);
}

}  // namespace
}  // namespace q58::panel
