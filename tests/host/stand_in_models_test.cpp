// The stand-in aircraft's radio stack and secondary controls: how each step event moves a
// frequency, a code digit, a trim and the flap lever, the exchange of the two frequencies and
// the door, which no gauge reads.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "host/controls_model.h"
#include "host/host.h"
#include "host/radio_model.h"
#include "module/sim_ids.h"

namespace {

struct FrequencyStep {
  uint32_t from;
  int direction;
  uint32_t whole, fraction;  // after a megahertz step, after a kilohertz step
};

// The band is 118.000-136.975 MHz on a 25 kHz raster; each knob wraps on its own.
const FrequencyStep kFrequencySteps[] = {
    {0x2345, +1, 0x2445, 0x2347},      // 123.450: 124.450, 123.475
    {0x2347, +1, 0x2447, 0x2350},      // 123.475 -> 123.500
    {0x2342, -1, 0x2242, 0x2340},      // 123.425 -> 123.400
    {0x3697, +1, 0x1897, 0x3600},      // the top: 118.975, and 136.000 without a carry
    {0x1800, -1, 0x3600, 0x1897},      // the bottom: 136.000, and 118.975 without a borrow
    {0x1843, +1, 0x1943, 0x1845},      // off the raster (430 kHz) the next channel is 450
    {0x0550, +1, 0x1950, 0x0552},      // below the band (105.500): from 118
    {0x9925, -1, 0x3525, 0x9922},      // above it: from 136
    {0xFFFF, +1, 0x18FF, 0xFF00},      // no decimal digits at all: from the nearer ends
    {0x12345678, +1, 0x1878, 0x5680},  // only the last four digits count: 156.780, above the band
};

TEST(StandInRadio, TuningStepsWrapWithinTheBandAndTheMegahertz) {
  for (const FrequencyStep& s : kFrequencySteps) {
    SCOPED_TRACE(testing::Message() << std::hex << "from 0x" << s.from << " direction " << s.direction);
    EXPECT_EQ(q58::com_whole_stepped(s.from, s.direction), s.whole);
    EXPECT_EQ(q58::com_fraction_stepped(s.from, s.direction), s.fraction);
  }
}

struct DigitStep {
  uint32_t from;
  int digit, direction;
  uint32_t to;
};

const DigitStep kDigitSteps[] = {
    {0x1200, 0, +1, 0x1201}, {0x1207, 0, +1, 0x1200},     {0x1200, 0, -1, 0x1207}, {0x7777, 3, +1, 0x0777},
    {0x0777, 3, -1, 0x7777}, {0x1234, 2, +1, 0x1334},     {0x1234, 1, -1, 0x1224}, {0x0009, 0, +1, 0x0000},
    {0x00F0, 1, -1, 0x0060}, {0xABCD1234, 0, +1, 0x1235},
};

TEST(StandInTransponder, EachDigitStepsRoundZeroToSevenAlone) {
  for (const DigitStep& s : kDigitSteps) {
    SCOPED_TRACE(testing::Message() << std::hex << "from 0x" << s.from << " digit " << s.digit << " direction "
                                    << s.direction);
    EXPECT_EQ(q58::transponder_digit_stepped(s.from, s.digit, s.direction), s.to);
  }
}

TEST(StandInControls, TrimsAndFlapsStepBetweenTheirStops) {
  EXPECT_NEAR(q58::trim_stepped(0.0, +1), 0.01, 1e-12);
  EXPECT_NEAR(q58::trim_stepped(0.295, +1), 0.3, 1e-12);
  EXPECT_NEAR(q58::trim_stepped(0.3, +1), 0.3, 1e-12);
  EXPECT_NEAR(q58::trim_stepped(-0.3, -1), -0.3, 1e-12);
  EXPECT_NEAR(q58::trim_stepped(5.0, -1), 0.29, 1e-12);
  EXPECT_NEAR(q58::trim_stepped(std::numeric_limits<double>::quiet_NaN(), +1), 0.01, 1e-12);
  EXPECT_EQ(q58::flap_lever_stepped(0, -1), 0);
  EXPECT_EQ(q58::flap_lever_stepped(0, +1), 5461);
  EXPECT_EQ(q58::flap_lever_stepped(5461, +1), 10922);
  EXPECT_EQ(q58::flap_lever_stepped(10922, +1), 16383);
  EXPECT_EQ(q58::flap_lever_stepped(16383, +1), 16383);
  EXPECT_EQ(q58::flap_lever_stepped(8000, -1), 5461);  // from between detents, the next one that way
  EXPECT_EQ(q58::flap_lever_stepped(8000, +1), 10922);
  EXPECT_EQ(q58::flap_lever_stepped(99999, -1), 16383);
}

// A knob click tunes the active frequency and leaves the standby one as it was.
TEST(StandInRadio, KnobClickStepsTheActiveFrequencyAndRestoresTheStandby) {
  q58::Host host{Q58_MODULE_PATH};
  const auto radio = host.create("Radio");
  host.variables().set(kTokenComFrequency, 0x2345);
  host.aircraft().cabin().com_standby = 0x2190;
  host.press(radio, 80, 190, q58::MouseButton::Left);  // megahertz up
  host.release(radio);
  host.press(radio, 250, 190, q58::MouseButton::Left);  // kilohertz up
  host.release(radio);
  host.step(1);
  EXPECT_EQ(host.variables().get(kTokenComFrequency), 0x2447);
  EXPECT_EQ(host.aircraft().cabin().com_standby, 0x2190u);
  // The 32 bits of an odd active frequency come back as they went.
  host.variables().set(kTokenComFrequency, -1);
  q58::AircraftState state{host.variables(), host.aircraft().open_windows(), host.aircraft().cabin(),
                           host.aircraft().engine()};
  q58::com_swap(state, 0);
  EXPECT_EQ(host.aircraft().cabin().com_standby, 0xFFFFFFFFu);
  q58::com_swap(state, 0);
  EXPECT_EQ(host.variables().get(kTokenComFrequency), -1);
}

TEST(StandInControls, TheDoorSpotOpensAndClosesTheExit) {
  q58::Host host{Q58_MODULE_PATH};
  const auto door = host.create("ExitOpen");
  EXPECT_FALSE(host.aircraft().cabin().exit_open);
  host.press(door, 25, 25, q58::MouseButton::Left);
  host.release(door);
  host.step(1);
  EXPECT_TRUE(host.aircraft().cabin().exit_open);
  host.press(door, 25, 25, q58::MouseButton::Left);
  host.release(door);
  host.step(1);
  EXPECT_FALSE(host.aircraft().cabin().exit_open);
}

}  // namespace
