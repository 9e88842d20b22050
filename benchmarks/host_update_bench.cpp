// The cost of one host update of every gauge present, beside its floor: the same variable
// refreshes and the same number of calls, of an empty callback, through the host.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include <vector>

#include "benchmarks/empty_callbacks.h"
#include "host/host.h"

namespace {

void place_every_gauge(q58::Host& host) {
  for (GaugeDefinition* g : host.gauges()) host.create(g->name);
  host.variables().set(61, 100);
  host.variables().set(65, 512);
  host.step(100);  // needles settled
}

void BM_UpdateEveryGauge(benchmark::State& state) {
  q58::Host host(Q58_MODULE_PATH);
  place_every_gauge(host);
  for (auto _ : state) host.step(1);
  state.counters["gauges"] = double(host.instances().size());
}

void BM_UpdateFloorEmptyCallbacks(benchmark::State& state) {
  q58::Host host(Q58_MODULE_PATH);
  place_every_gauge(host);
  q58::benchmarks::EmptyCallbacks empty(host);
  for (auto _ : state) host.step(1);
  state.counters["gauges"] = double(host.instances().size());
}

// The machine is shared: with repetitions, the fastest run is the one least disturbed.
double fastest(const std::vector<double>& runs) { return *std::min_element(runs.begin(), runs.end()); }

BENCHMARK(BM_UpdateEveryGauge)->ComputeStatistics("min", fastest);
BENCHMARK(BM_UpdateFloorEmptyCallbacks)->ComputeStatistics("min", fastest);

}  // namespace

BENCHMARK_MAIN();
