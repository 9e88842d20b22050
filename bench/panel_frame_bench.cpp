// One frame of the Q-58's whole panel as the cockpit window runs it: the update of every gauge
// placed by the shipped panel.cfg, then the incremental draw of every open window, all three
// windows open and the instruments moving. Each is reported beside its floor, as a ratio:
//   update_ratio  the update against the host's walk with every update callback empty,
//   draw_ratio    the draw against one memory copy of the screen pixels it brought up to date
//                 (its changed boxes copied row by row into a second picture).
// draw_p10_us is the tenth percentile of the frames' draws, steadier than their mean on a
// machine busy with other work.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <vector>

#include "bench/empty_callbacks.h"
#include "host/panel.h"
#include "module/sim_ids.h"
#include "tools/panel/aircraft_gauges.h"
#include "tools/panel/screen.h"

namespace {

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// The instruments move every update: airspeed and climb swing slowly.
void fly(q58::Host& host) {
  const double t = double(host.frame()) / host.updates_per_second();
  host.variables().set(kTokenAirspeed, 90 + 30 * std::sin(t * 0.7));
  host.variables().set(kTokenVerticalSpeed, 256 * 4 * std::sin(t * 0.5));
}

// The fastest of a few batches of updates with empty callbacks: the floor of one update.
double update_floor(q58::Host& host) {
  q58::bench::EmptyCallbacks empty(host);
  double best = 1e9;
  for (int batch = 0; batch < 20; ++batch) {
    const auto start = Clock::now();
    for (int i = 0; i < 50; ++i) {
      fly(host);
      host.step(1);
    }
    best = std::min(best, seconds_since(start) / 50);
  }
  return best;
}

void BM_PanelFrame(benchmark::State& state) {
  q58::Host host(Q58_MODULE_PATH);
  const std::vector<std::string> aircraft = q58::aircraft_gauge_names();
  q58::Panel panel(host, q58::read_panel_config(Q58_SHIPPED_PANEL, q58::module_catalog(host, Q58_MODULE_PATH, &aircraft)));
  for (size_t s = 0; s < panel.section_count(); ++s) panel.set_open(s, true);
  q58::panel::Screen screen(host, panel, Q58_PANEL_FOLDER);
  screen.set_size(1024, 768);
  const double floor = update_floor(host);
  host.step(100);
  screen.draw();
  // The floor of a draw: the changed boxes copied once, row by row, into a second picture (as
  // the window must at least present them), the fastest of a few copies.
  // Its rows are padded past the screen's 4 KiB: at the same stride, each row copied would sit
  // at the same place in its page as its source, and the copy's loads would wait on its stores
  // by false aliasing whenever the two buffers happened to lie so, making the floor a matter of
  // where they were allocated.
  constexpr size_t kPresentedStride = 1024 + 16;
  std::vector<uint32_t> presented(kPresentedStride * 768, 1);
  const auto copy_changed = [&](cairo_surface_t* s) {
    const auto* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    double best = 1e9;
    for (int round = 0; round < 5; ++round) {
      const auto start = Clock::now();
      for (const q58::panel::ScreenBox& b : screen.stats().boxes)
        for (int y = b.y0; y < b.y1; ++y)
          std::memcpy(&presented[size_t(y) * kPresentedStride + b.x0], data + size_t(y) * stride + size_t(b.x0) * 4, size_t(b.x1 - b.x0) * 4);
      benchmark::ClobberMemory();
      best = std::min(best, seconds_since(start));
    }
    return best;
  };
  double update = 0, draw = 0, copy = 0;
  int64_t pixels = 0;
  std::vector<double> draws;  // each frame's, for a figure the machine's other work hardly moves
  for (auto _ : state) {
    fly(host);
    auto start = Clock::now();
    host.step(1);
    const double u = seconds_since(start);
    start = Clock::now();
    cairo_surface_t* picture = screen.draw();
    const double d = seconds_since(start);
    const size_t changed = size_t(screen.stats().pixels);
    const double c = copy_changed(picture);
    state.SetIterationTime(u + d);
    update += u, draw += d, copy += c, pixels += int64_t(changed);
    draws.push_back(d);
  }
  const double n = double(state.iterations());
  state.counters["update_us"] = update / n * 1e6;
  state.counters["update_floor_us"] = floor * 1e6;
  state.counters["update_ratio"] = update / n / floor;
  state.counters["draw_us"] = draw / n * 1e6;
  state.counters["changed_pixels"] = double(pixels) / n;
  state.counters["copy_us"] = copy / n * 1e6;
  state.counters["draw_ratio"] = copy > 0 ? draw / copy : 0;
  // The tenth fastest in a hundred frames: on a busy machine the mean carries other programs' work.
  std::nth_element(draws.begin(), draws.begin() + ptrdiff_t(draws.size() / 10), draws.end());
  state.counters["draw_p10_us"] = draws.empty() ? 0 : draws[draws.size() / 10] * 1e6;
  state.counters["gauges"] = double(host.instances().size());
}

double fastest(const std::vector<double>& runs) { return *std::min_element(runs.begin(), runs.end()); }

BENCHMARK(BM_PanelFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastest);

}  // namespace

BENCHMARK_MAIN();
