// The cockpit window left open for ten simulated hours (648 000 updates): the whole panel of
// the shipped panel.cfg flown tick by tick as the window flies it (one update a tick, then the
// sound mixed live through SDL's dummy audio driver), the electrics and the inverter on (the bus
// held at 24 V), the radio switch clicked every 10 s. One run reports:
//   rss_growth_MiB  how much the process's resident size (/proc/self/statm) grew over the
//                   last nine hours, from the end of the first hour to the end (goal: under 1);
//   batch_ratio     the median cost of a one-minute batch of ticks in the last hour against
//                   the same in the first hour, the floor (goal: at most 1.10).
// first_batch_ms and last_batch_ms are those two medians; calls and events are the sound
// library's call log and the host's record of events at the end.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <vector>

#include "aircraft/gauges.h"
#include "host/panel.h"
#include "module/sim_ids.h"
#include "soundlib/fssound_control.h"
#include "tools/panel/flight.h"
#include "tools/panel/live_sound.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr uint64_t kUpdatesPerHour = 18 * 3600;
constexpr uint64_t kHours = 10;
constexpr uint64_t kBatch = 18 * 60;       // a minute of ticks
constexpr uint64_t kClickEvery = 18 * 10;  // ten seconds

double resident_mib() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::nth_element(v.begin(), v.begin() + ptrdiff_t(v.size() / 2), v.end());
  return v[v.size() / 2];
}

void BM_TenHoursOpen(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  q58::Host host(Q58_MODULE_PATH);
  const std::vector<std::string> aircraft = q58::aircraft_gauge_names();
  q58::Panel panel(host,
                   q58::read_panel_config(Q58_SHIPPED_PANEL, q58::module_catalog(host, Q58_MODULE_PATH, &aircraft)));
  q58::panel::LiveSound sound(true, std::cerr);
  if (!sound.playing()) {
    state.SkipWithError("SDL's dummy audio driver did not open");
    return;
  }
  const auto click = [&](const char* name, double x, double y) {
    const q58::PanelPlacement* p = panel.find(name);
    if (p == nullptr || p->id == 0) return false;
    host.press(p->id, x, y, q58::MouseButton::Left);
    host.release(p->id);
    return true;
  };
  const auto tick = [&] {
    q58::panel::fly_updates(host, 1);
    sound.catch_up();
  };
  for (const char* name : {"Spinac_baterie", "Spinac_generator", "Spinac_pristroje", "Spinac_menic"}) {
    if (!click(name, 24, 18)) state.SkipWithError("the shipped panel lacks a switch");
    for (int i = 0; i < 9; ++i) tick();
  }
  click("Spinac_hlavni", 40, 24);
  for (int i = 0; i < 9; ++i) tick();
  if (host.variables().get(kTokenBusVoltage).value_or(0) < 20) state.SkipWithError("the electrics did not come on");
  // The engine does not run, so the battery would go flat within the ten hours and take the
  // inverter's hum with it: the bus is held at the battery's voltage, the work alike all along.
  host.variables().pin(kTokenBusVoltage, 24);

  double growth = 0, first = 0, last = 0;
  for (auto _ : state) {
    std::vector<double> batches;  // seconds, each minute's
    double after_first_hour = 0;
    const auto start = Clock::now();
    for (uint64_t update = 0; update < kHours * kUpdatesPerHour; update += kBatch) {
      const auto batch_start = Clock::now();
      for (uint64_t i = update; i < update + kBatch; ++i) {
        if (i % kClickEvery == 0) click("Spinac_radio", 24, 18);
        tick();
      }
      batches.push_back(std::chrono::duration<double>(Clock::now() - batch_start).count());
      if (update + kBatch == kUpdatesPerHour) after_first_hour = resident_mib();
    }
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    growth = resident_mib() - after_first_hour;
    const size_t per_hour = size_t(kUpdatesPerHour / kBatch);
    first = median({batches.begin(), batches.begin() + ptrdiff_t(per_hour)});
    last = median({batches.end() - ptrdiff_t(per_hour), batches.end()});
  }
  state.counters["rss_growth_MiB"] = growth;
  state.counters["rss_growth_goal_MiB"] = 1;
  state.counters["first_batch_ms"] = first * 1e3;
  state.counters["last_batch_ms"] = last * 1e3;
  state.counters["batch_ratio"] = first > 0 ? last / first : 0;
  state.counters["batch_ratio_goal"] = 1.10;
  state.counters["calls"] = double(FSSoundCallCount());
  state.counters["events"] = double(host.events().size());
}

BENCHMARK(BM_TenHoursOpen)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
