// One frame of the Q-58's whole panel as the cockpit window runs it: the update of every gauge
// placed by the shipped panel.cfg, then the incremental draw of every open window, all three
// windows open and the instruments moving. Each is reported beside its floor, as a ratio:
//   update_ratio  the update against the host's walk with every update callback empty,
//   draw_ratio    the draw against one memory copy of the screen pixels it brought up to date
//                 (its changed boxes copied row by row into a second picture).
// Each figure and its floor are taken alike: the mean of each batch of kBatch frames in turn
// (or of the floor's updates), and the median of those means, which other programs' work on a
// shared machine moves least. update_mean_us and draw_mean_us are the plain means; draw_p10_us
// is the tenth percentile of the frames' draws.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <numeric>
#include <vector>

#include "aircraft/gauges.h"
#include "benchmarks/empty_callbacks.h"
#include "host/panel.h"
#include "module/sim_ids.h"
#include "module/sim_units.h"
#include "screen/screen.h"

namespace {

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

constexpr size_t kBatch = 50;

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::nth_element(v.begin(), v.begin() + ptrdiff_t(v.size() / 2), v.end());
  return v[v.size() / 2];
}

double mean(const std::vector<double>& series) {
  return series.empty() ? 0 : std::accumulate(series.begin(), series.end(), 0.0) / double(series.size());
}

// The median of the means of each kBatch values of a series in turn (a series shorter than a
// batch, its mean).
double typical(const std::vector<double>& series) {
  if (series.size() < kBatch) return mean(series);
  std::vector<double> means;
  for (size_t at = 0; at + kBatch <= series.size(); at += kBatch)
    means.push_back(std::accumulate(series.begin() + ptrdiff_t(at), series.begin() + ptrdiff_t(at + kBatch), 0.0) /
                    kBatch);
  return median(means);
}

// The instruments move every update: airspeed and climb swing slowly.
void fly(q58::Host& host) {
  const double t = double(host.frame()) / host.updates_per_second();
  host.variables().set(kTokenAirspeed, 90 + 30 * std::sin(t * 0.7));
  host.variables().set(kTokenVerticalSpeed, kVerticalSpeedCountsPerMps * 4 * std::sin(t * 0.5));
}

// The floor of one update, the host's walk with empty callbacks: the median of the means of a
// few batches of kBatch updates.
double update_floor(q58::Host& host) {
  q58::benchmarks::EmptyCallbacks empty(host);
  std::vector<double> means;
  for (int batch = 0; batch < 21; ++batch) {
    const auto start = Clock::now();
    for (size_t i = 0; i < kBatch; ++i) {
      fly(host);
      host.step(1);
    }
    means.push_back(seconds_since(start) / kBatch);
  }
  return median(means);
}

void BM_PanelFrame(benchmark::State& state) {
  q58::Host host(Q58_MODULE_PATH);
  const std::vector<std::string> aircraft = q58::aircraft_gauge_names();
  q58::Panel panel(host,
                   q58::read_panel_config(Q58_SHIPPED_PANEL, q58::module_catalog(host, Q58_MODULE_PATH, &aircraft)));
  for (size_t s = 0; s < panel.section_count(); ++s) panel.set_open(s, true);
  q58::screen::Screen screen(host, panel, Q58_PANEL_FOLDER);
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
      for (const q58::screen::ScreenBox& b : screen.stats().boxes)
        for (int y = b.y0; y < b.y1; ++y)
          std::memcpy(&presented[size_t(y) * kPresentedStride + b.x0], data + size_t(y) * stride + size_t(b.x0) * 4,
                      size_t(b.x1 - b.x0) * 4);
      benchmark::ClobberMemory();
      best = std::min(best, seconds_since(start));
    }
    return best;
  };
  int64_t pixels = 0;
  std::vector<double> updates, draws, copies;  // each frame's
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
    pixels += int64_t(changed);
    updates.push_back(u), draws.push_back(d), copies.push_back(c);
  }
  const double n = double(state.iterations());
  const double update = typical(updates), draw = typical(draws), copy = typical(copies);
  state.counters["update_us"] = update * 1e6;
  state.counters["update_mean_us"] = mean(updates) * 1e6;
  state.counters["update_floor_us"] = floor * 1e6;
  state.counters["update_ratio"] = floor > 0 ? update / floor : 0;
  state.counters["draw_us"] = draw * 1e6;
  state.counters["draw_mean_us"] = mean(draws) * 1e6;
  state.counters["changed_pixels"] = double(pixels) / n;
  state.counters["copy_us"] = copy * 1e6;
  state.counters["draw_ratio"] = copy > 0 ? draw / copy : 0;
  std::nth_element(draws.begin(), draws.begin() + ptrdiff_t(draws.size() / 10), draws.end());
  state.counters["draw_p10_us"] = draws.empty() ? 0 : draws[draws.size() / 10] * 1e6;
  state.counters["gauges"] = double(host.instances().size());
}

double fastest(const std::vector<double>& runs) { return *std::min_element(runs.begin(), runs.end()); }

BENCHMARK(BM_PanelFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastest);

}  // namespace

BENCHMARK_MAIN();
