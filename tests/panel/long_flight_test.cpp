// The cockpit window left open: the whole shipped panel flown as the window flies it, the
// electrics and the inverter on, the radio and pitot switches clicked every 10 s and the sound mixed live
// (SDL's dummy audio), keeps no more records at the end than after its first tenth.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "aircraft/gauges.h"
#include "host/panel.h"
#include "module/sim_ids.h"
#include "soundlib/fssound_control.h"
#include "tools/panel/flight.h"
#include "tools/panel/live_sound.h"

namespace q58 {
namespace {

struct Entries {
  size_t calls, plays, events;
};

Entries entries(const Host& host) { return {FSSoundCallCount(), FSSoundPlayCount(), host.events().size()}; }

TEST(LongFlight, TheWindowKeepsNoMoreRecordsAfterTenMinutesThanAfterOne) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Host host(Q58_MODULE_PATH);
  FSSoundReset();
  const std::vector<std::string> names = aircraft_gauge_names();
  Panel panel(host, read_panel_config(Q58_SHIPPED_PANEL, module_catalog(host, Q58_MODULE_PATH, &names)));
  std::ostringstream said;
  panel::LiveSound sound(true, said);
  ASSERT_TRUE(sound.playing()) << said.str();
  const auto click = [&](const char* name, double x, double y) {
    const PanelPlacement* p = panel.find(name);
    ASSERT_NE(p, nullptr) << name;
    host.press(p->id, x, y, MouseButton::Left);
    host.release(p->id);
    panel::fly_updates(host, 9);
    sound.catch_up();
  };
  for (const char* name : {"Spinac_baterie", "Spinac_generator", "Spinac_pristroje", "Spinac_menic", "Spinac_pitot"})
    click(name, 24, 18);
  click("Spinac_hlavni", 40, 24);
  ASSERT_EQ(host.variables().get(kTokenBusVoltage), 24);

  // Ten minutes of ticks of three updates, as the window runs them, the radio switch (which
  // clicks) and the pitot heat (which sends an event) switched every 10 s.
  constexpr int kClicks = 60;
  Entries early{};
  for (int n = 0; n < kClicks; ++n) {
    click("Spinac_radio", 24, 18);
    click("Spinac_pitot", 24, 18);
    for (int tick = 0; tick < 54; ++tick) {
      panel::fly_updates(host, 3);
      sound.catch_up();
    }
    if (n == kClicks / 10 - 1) early = entries(host);
  }
  const Entries late = entries(host);
  EXPECT_GT(early.plays, 0u);  // the inverter's hum
  EXPECT_LE(late.calls, early.calls);
  EXPECT_LE(late.plays, early.plays);
  EXPECT_LE(late.events, early.events);
}

}  // namespace
}  // namespace q58
