// Drawing every gauge of the module at its own size, beside its floor: one plain memory copy
// of each gauge's picture area. Once drawn from scratch, and once for an update in which only
// the needles moved, which redraws only the needles' old and new areas.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "host/host.h"
#include "module/bitmap_ids.h"
#include "render/renderer.h"

namespace {

// Every gauge placed and settled, and the renderer with its pictures drawn once.
struct Panel {
  q58::Host host{Q58_MODULE_PATH};
  q58::render::ResourceBitmaps bitmaps{host.resources()};
  q58::render::Renderer renderer{bitmaps};
  std::vector<q58::InstanceId> ids;
  int64_t pixels = 0;

  Panel() {
    for (GaugeDefinition* g : host.gauges()) ids.push_back(host.create(g->name));
    host.variables().set(61, 100);
    host.variables().set(65, 512);
    host.step(100);
    for (q58::InstanceId id : ids) {
      cairo_surface_t* s = renderer.draw(host.instance(id));
      pixels += int64_t(cairo_image_surface_get_width(s)) * cairo_image_surface_get_height(s);
    }
  }
};

void report(benchmark::State& state, const Panel& panel) {
  state.counters["gauges"] = double(panel.ids.size());
  state.counters["pixels"] = double(panel.pixels);
}

void BM_DrawEveryGaugeFull(benchmark::State& state) {
  Panel panel;
  for (auto _ : state)
    for (q58::InstanceId id : panel.ids) {
      panel.renderer.invalidate(id);
      benchmark::DoNotOptimize(panel.renderer.draw(panel.host.instance(id)));
    }
  report(state, panel);
}

// The same instances twice over: as the host left them, and with every needle turned 5 degrees.
std::vector<q58::GaugeInstance> needles_turned(const Panel& panel) {
  std::vector<q58::GaugeInstance> out;
  for (q58::InstanceId id : panel.ids) {
    q58::GaugeInstance g = panel.host.instance(id);
    for (q58::ElementView& v : g.elements)
      if (auto* needle = v.as<q58::NeedleView>()) needle->angle += 5;
    out.push_back(std::move(g));
  }
  return out;
}

void BM_DrawEveryGaugeNeedlesMoved(benchmark::State& state) {
  Panel panel;
  const std::vector<q58::GaugeInstance> turned = needles_turned(panel);
  bool back = false;
  int64_t redrawn = 0;
  for (auto _ : state) {
    for (size_t i = 0; i < panel.ids.size(); ++i) {
      const q58::GaugeInstance& g = back ? panel.host.instance(panel.ids[i]) : turned[i];
      benchmark::DoNotOptimize(panel.renderer.draw(g));
      redrawn += panel.renderer.stats(panel.ids[i]).pixels;
    }
    back = !back;
  }
  report(state, panel);
  state.counters["redrawn_per_update"] = benchmark::Counter(double(redrawn), benchmark::Counter::kAvgIterations);
}

// The floor: one memory copy of every gauge's picture (4 bytes a pixel) per update.
void BM_CopyEveryGaugeFloor(benchmark::State& state) {
  Panel panel;
  std::vector<std::vector<uint8_t>> from, to;
  for (q58::InstanceId id : panel.ids) {
    cairo_surface_t* s = panel.renderer.draw(panel.host.instance(id));
    const size_t bytes = size_t(cairo_image_surface_get_stride(s)) * size_t(cairo_image_surface_get_height(s));
    from.emplace_back(bytes, uint8_t(1));
    to.emplace_back(bytes, uint8_t(0));
  }
  for (auto _ : state) {
    for (size_t i = 0; i < from.size(); ++i) std::memcpy(to[i].data(), from[i].data(), from[i].size());
    benchmark::ClobberMemory();
  }
  report(state, panel);
}

// The turned-picture loop on its own: the dimmer knob (the largest picture that turns) drawn
// at a new angle each time onto a copy of its scale; reports the time per pixel visited.
void BM_TurnDimmerKnob(benchmark::State& state) {
  Panel panel;
  const q58::render::Image* knob = panel.renderer.images().image(12323, true, q58::render::Look::Lit);
  q58::SurfaceHandle target = q58::make_surface(CAIRO_FORMAT_ARGB32, knob->width, knob->height);
  const q58::render::PixelBox box{0, 0, knob->width, knob->height};
  double angle = 0;
  for (auto _ : state) {
    cairo_matrix_t m;
    cairo_matrix_init_translate(&m, 113.5, 109.5);
    cairo_matrix_rotate(&m, (angle += 0.7) * 3.14159265358979 / 180);
    cairo_matrix_translate(&m, -113.5, -109.5);
    q58::render::draw_turned(target.get(), box, knob->surface.get(), m);
  }
  state.counters["pixels"] = double(box.area());
  state.counters["ns_per_pixel"] = benchmark::Counter(
      double(box.area()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The airspeed needle as the shipped panel draws it every frame: 122 x 7 pixels, halved and
// turned about its pivot a little further each time, over the box of the dial it sweeps;
// reports the time per pixel of the box.
void BM_TurnAirspeedNeedle(benchmark::State& state) {
  Panel panel;
  const q58::render::Image* needle = panel.renderer.images().image(kBmpAirspeedNeedle, true, q58::render::Look::Lit);
  q58::SurfaceHandle target = q58::make_surface(CAIRO_FORMAT_ARGB32, 64, 64);
  const q58::render::PixelBox ink{0, 0, needle->width, needle->height};
  double angle = 0;
  int64_t pixels = 0;
  for (auto _ : state) {
    const double turn = (angle += 0.7) * 3.14159265358979 / 180;
    cairo_matrix_t m;
    cairo_matrix_init_translate(&m, 32.25, 31.75);
    cairo_matrix_rotate(&m, turn);
    cairo_matrix_scale(&m, 0.5, 0.5);
    cairo_matrix_translate(&m, -3.5, -3.5);
    // The box the needle covers at this angle, as the renderer redraws it.
    const double x = 32.25 + 60 * std::cos(turn), y = 31.75 + 60 * std::sin(turn);
    const q58::render::PixelBox box{int32_t(std::min(32.25, x)) - 3, int32_t(std::min(31.75, y)) - 3,
                                    int32_t(std::max(32.25, x)) + 4, int32_t(std::max(31.75, y)) + 4};
    q58::render::draw_turned(target.get(), box, needle->surface.get(), m, &ink);
    pixels += box.area();
  }
  state.counters["ns_per_pixel"] =
      benchmark::Counter(double(pixels), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The machine is shared: with repetitions, the fastest run is the one least disturbed.
double fastest(const std::vector<double>& runs) { return *std::min_element(runs.begin(), runs.end()); }

BENCHMARK(BM_DrawEveryGaugeFull)->ComputeStatistics("min", fastest);
BENCHMARK(BM_DrawEveryGaugeNeedlesMoved)->ComputeStatistics("min", fastest);
BENCHMARK(BM_CopyEveryGaugeFloor)->ComputeStatistics("min", fastest);
BENCHMARK(BM_TurnDimmerKnob)->ComputeStatistics("min", fastest);
BENCHMARK(BM_TurnAirspeedNeedle)->ComputeStatistics("min", fastest);

}  // namespace

BENCHMARK_MAIN();
