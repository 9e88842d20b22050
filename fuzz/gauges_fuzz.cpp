// The gauge module in the stand-in simulator, driven by arbitrary bytes: gauges placed and
// removed in any order (a gauge installed twice, removed before the module ever updated it),
// every token set to any value (NaN, infinities, denormals, extremes, integer limits), any
// number of updates, presses, drags and releases at any point with either button, tooltips
// anywhere, and the service codes sent to definitions directly in orders no panel makes
// (kill before install, kill twice). The sanitizers catch what goes wrong inside the module
// and the host; the host's own checks (unknown tokens) must stay silent.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <vector>

#include "host/host.h"
#include "soundlib/fssound_control.h"
#include "module/records.h"

namespace {

q58::Host& host() {
  static auto* h = new q58::Host(Q58_MODULE_PATH);  // once: reading the resources is slow
  return *h;
}

double any_value(FuzzedDataProvider& in) {
  static const double kSpecial[] = {
      0.0, -0.0, 1.0, -1.0, 0.5, 18.0, 100.0, 359.999, 360.0, -360.0, 16383.0, 16384.0,
      std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
      -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::denorm_min(),
      std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(), 1e300, -1e300,
      2147483647.0, 2147483648.0, -2147483648.0, -2147483649.0, 4294967295.0, 65535.0, 0x1FFFF,
  };
  if (in.ConsumeBool()) return kSpecial[in.ConsumeIntegralInRange<size_t>(0, std::size(kSpecial) - 1)];
  return in.ConsumeFloatingPoint<double>();
}

void run(FuzzedDataProvider& in) {
  q58::Host& h = host();
  const auto gauges = h.gauges();
  const auto tokens = q58::token_table();
  while (in.remaining_bytes() > 0) {
    const auto live = h.instances();
    auto pick = [&]() { return live[in.ConsumeIntegralInRange<size_t>(0, live.size() - 1)]; };
    auto coordinate = [&]() { return in.ConsumeFloatingPointInRange<double>(-20.0, 420.0); };
    const auto button = [&]() { return in.ConsumeBool() ? q58::MouseButton::Right : q58::MouseButton::Left; };
    switch (in.ConsumeIntegralInRange<int>(0, 9)) {
      case 0:
        if (live.size() < 16) h.create(gauges[in.ConsumeIntegralInRange<size_t>(0, gauges.size() - 1)]->name);
        break;
      case 1:
        if (!live.empty()) h.remove(pick());
        break;
      case 2: {
        const q58::TokenInfo& t = tokens[in.ConsumeIntegralInRange<size_t>(0, tokens.size() - 1)];
        (in.ConsumeBool() ? h.variables().pin(t.token, any_value(in)) : h.variables().set(t.token, any_value(in)));
        break;
      }
      case 3:
        h.step(in.ConsumeIntegralInRange<uint32_t>(1, 40));
        break;
      case 4:
        if (!live.empty()) h.press(pick(), coordinate(), coordinate(), button());
        break;
      case 5:
        if (!live.empty()) h.move(pick(), coordinate(), coordinate());
        break;
      case 6:
        if (!live.empty()) h.release(pick());
        break;
      case 7:
        if (!live.empty()) (void)h.tooltip(pick(), coordinate(), coordinate());
        break;
      case 8: {  // a service code straight to a definition, outside any placement
        GaugeDefinition* g = gauges[in.ConsumeIntegralInRange<size_t>(0, gauges.size() - 1)];
        static const uint32_t kCodes[] = {kServiceInstall, kServiceInitialise, kServiceKill};
        const uint32_t code = kCodes[in.ConsumeIntegralInRange<size_t>(0, 2)];
        if (g->service != nullptr) g->service(g, code, code == kServiceInstall ? h.module_handle() : 0);
        break;
      }
      default:
        if (!live.empty()) (void)h.pointer(pick(), coordinate(), coordinate());
        break;
    }
  }
  for (q58::InstanceId id : h.instances()) h.remove(id);
  // The sound library keeps every sound loaded and every call made until it is reset, and a
  // second install leaves its first sound loaded (as the slots mean it to): over millions of
  // inputs that is memory without end, so each input starts with an empty library. The slots
  // still hold their handles, which are dead now: the next play takes the reload path.
  FSSoundReset();
  for (const std::string& e : h.take_errors()) {
    std::fprintf(stderr, "host reported: %s\n", e.c_str());
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  run(in);
  return 0;
}
