// The clock's timers at the ends of their dials, which take hours of simulated time to reach
// (too long for a scenario printed update by update): the stopwatch through 29:59, 30:00 and
// back to 0, the flight-time chronometer through 12 hours and back to 0.
#include <gtest/gtest.h>

#include <vector>

#include "host/host.h"
#include "module/sim_ids.h"

namespace {

// Elements of Hodiny in drawing order.
constexpr size_t kStopwatchMinutes = 3, kFlightHour = 4, kHourHand = 6, kMinuteHand = 7, kSecondsHand = 8;
constexpr uint32_t kUpdatesPerSecond = 18;

struct Clock {
  q58::Host host{Q58_MODULE_PATH};
  q58::InstanceId id = host.create("Hodiny");

  double hand(size_t element) { return host.instance(id).elements.at(element).get<q58::NeedleView>().value; }
  void click(double x, double y, q58::MouseButton button = q58::MouseButton::Left) {
    host.press(id, x, y, button);
    host.release(id);
  }
  // A set reading counts at once (it differs from the last counted one); the simulator's clock
  // then moves on one second every 18 updates, the first 17 updates after the set.
  void count_seconds(uint32_t seconds) {
    const int now = int(host.variables().get(kTokenClockSeconds).value_or(0));
    host.variables().set(kTokenClockSeconds, (now + 30) % 60);
    host.step(1 + 17 + kUpdatesPerSecond * (seconds - 2));
  }
};

TEST(Clock, StopwatchShowsThirtyMinutesThenStartsAgainFromNought) {
  Clock c;
  c.host.step(1);
  c.click(250, 270);  // left click on the right knob: the stopwatch runs
  c.count_seconds(1799);
  EXPECT_EQ(c.hand(kSecondsHand), 264) << "59 s";
  c.host.step(1);
  EXPECT_EQ(c.hand(kStopwatchMinutes), 258) << "29 min";
  c.host.step(kUpdatesPerSecond);  // 1800: 30:00, the minutes hand a full turn round
  EXPECT_EQ(c.hand(kSecondsHand), -90);
  c.host.step(1);
  EXPECT_EQ(c.hand(kStopwatchMinutes), 270);
  c.host.step(kUpdatesPerSecond);  // 1801 is past the dial: 0
  c.host.step(1);
  EXPECT_EQ(c.hand(kSecondsHand), -90);
  EXPECT_EQ(c.hand(kStopwatchMinutes), -90);
  c.host.step(kUpdatesPerSecond);
  EXPECT_EQ(c.hand(kSecondsHand), -84) << "counting on from 0";
}

TEST(Clock, FlightTimeShowsTwelveHoursThenStartsAgainFromNought) {
  Clock c;
  c.host.step(1);
  // 719 minutes on with the right button held on the left knob's plus half (a click each update).
  c.host.press(c.id, 35, 265, q58::MouseButton::Right);
  c.host.step(718);
  c.host.release(c.id);
  c.host.step(1);
  EXPECT_EQ(c.hand(kFlightHour), 11 * 30 + 59 / 60.0 * 30 - 90) << "11:59";
  c.click(35, 265);  // left click: the chronometer runs
  c.count_seconds(60);
  c.host.step(1);
  EXPECT_EQ(c.hand(kFlightHour), 270) << "43200 s, twelve hours";
  c.host.step(kUpdatesPerSecond);  // 43201 is past the dial: 0
  EXPECT_EQ(c.hand(kFlightHour), -90);
}

// The time of day is seeded from the simulator's clock at initialise (code 4) of any instance,
// and only then: another clock installed (2) or killed (12), or any other code, leaves it as the
// knobs set it.
TEST(Clock, OnlyAnInitialiseSeedsTheTimeOfDay) {
  Clock c;
  const auto hands = [&] { return std::vector<double>{c.hand(kHourHand), c.hand(kMinuteHand)}; };
  c.click(273, 265, q58::MouseButton::Right);  // the clock held: its hands stand still
  c.host.step(1);
  const std::vector<double> seeded = hands();  // 10:30, the simulator's time
  EXPECT_EQ(seeded, (std::vector<double>{225, 90}));
  for (int i = 0; i < 5; ++i) c.click(35, 265, q58::MouseButton::Right);  // five minutes on
  c.host.step(1);
  const std::vector<double> set = hands();
  ASSERT_NE(set, seeded);
  GaugeDefinition* g = c.host.find_gauge("Hodiny");
  const ServiceCallback service = g->service;  // a copy: the packed field may sit unaligned
  for (uint32_t code = 0; code <= 16; ++code) {
    if (code == kServiceInitialise) continue;
    service(g, code, c.host.module_handle());
    c.host.step(1);
    EXPECT_EQ(hands(), set) << "code " << code;
  }
  service(g, kServiceInitialise, 0);
  c.host.step(1);
  EXPECT_EQ(hands(), seeded) << "an initialise seeds the time of day again";
}

}  // namespace
