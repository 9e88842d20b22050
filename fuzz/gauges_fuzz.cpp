// The gauge module in the stand-in simulator, driven by arbitrary bytes: gauges placed and
// removed in any order (a gauge installed twice, removed before the module ever updated it),
// every token set to any value (NaN, infinities, denormals, extremes, integer limits), any
// number of updates, presses, drags and releases at any point with either button, tooltips
// anywhere, and the service codes sent to definitions directly in orders no panel makes
// (kill before install, kill twice). The sanitizers catch what goes wrong inside the module
// and the host; the host's own checks (unknown tokens) must stay silent.
//
// After every step the module-wide state must lie in its ranges. Some ranges hold whatever the
// simulator reports (a switch flag is 0 or 1, the stopwatch stays within 30 minutes); others
// only while it reports what a simulator can (the time of day stays within a day only when the
// clock it is seeded from reads a time of day). The input's first byte chooses: hostile values
// everywhere, or real-world values in the tokens those ranges rest on, with every range checked.
// The module here is the same code built with its state's names visible, and each input starts
// from the state as the module loads, so an input that fails fails again on its own.
#include <dlfcn.h>
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

#include "host/host.h"
#include "module/records.h"
#include "module/sim_ids.h"
#include "soundlib/fssound_control.h"

namespace {

// ---- the module-wide state and its ranges -----------------------------------------------------

enum class Type { I32, U8, F64 };

struct StateRange {
  const char* name;
  Type type;
  double lo, hi;
  bool even;             // only even values
  bool real_world_only;  // holds only while the simulator reports real-world values
};

constexpr double kAny = std::numeric_limits<double>::infinity();
constexpr double kFinite = std::numeric_limits<double>::max();  // +-kFinite: any finite value

// Sentinel row last.
const StateRange kStateRanges[] = {
    {"MasterSwitchOn", Type::I32, 0, 1, false, false},
    {"PitotHeatOn", Type::I32, 0, 1, false, false},
    {"RadioSwitchOn", Type::I32, 0, 1, false, false},
    {"StarterSwitchOn", Type::I32, 0, 1, false, false},
    {"InverterOn", Type::I32, 0, 1, false, false},
    {"DimmerLeftPos", Type::I32, 0, 80, true, false},
    {"DimmerRightPos", Type::I32, 0, 80, true, false},
    {"MixtureLeverPosition", Type::I32, 0, 100, true, false},
    {"VentilationPosition", Type::I32, 0, 100, true, false},
    {"CompressorOn", Type::I32, 0, 1, false, false},
    {"HandPumpStroke", Type::I32, 0, 32, true, false},
    {"FuelPressureBoost", Type::F64, -0.002, 1e9, false, false},  // clicks add 1 each, the needle decays it
    {"MagnetoPosition", Type::I32, 0, 3, false, false},
    {"StarterButtonCounter", Type::I32, 0, 12, false, false},
    {"PitotTestCounter", Type::I32, 0, 12, false, false},
    {"DisplayedVolts", Type::F64, -kFinite, kFinite, false, true},
    {"DisplayedAmps", Type::F64, -kFinite, kFinite, false, true},
    {"HorizonCaged", Type::I32, 0, 1, false, false},
    {"HorizonPitchOffset", Type::F64, -kFinite, kFinite, false, true},
    {"HorizonBankOffset", Type::F64, -kFinite, kFinite, false, true},
    {"HorizonHeldPitch", Type::F64, -kFinite, kFinite, false, true},
    {"HorizonHeldBank", Type::F64, -kFinite, kFinite, false, true},
    {"HorizonSymbolOffset", Type::I32, -40, 40, false, false},
    {"GyroHeading", Type::I32, 0, 359, false, true},  // seeded from the heading at install
    {"GyroLastSource", Type::I32, -kAny, kAny, false, false},
    {"GyroCourseMarker", Type::I32, 0, 359, false, false},
    {"GyroRunning", Type::I32, 0, 1, false, false},
    {"GMeterMax", Type::F64, -kFinite, kFinite, false, true},
    {"GMeterMin", Type::F64, -kFinite, kFinite, false, true},
    {"RadioCompassSwingLimit", Type::F64, 0, 134, false, false},
    {"RadioCompassSwing", Type::F64, -134, 134, false, false},
    {"RadioCompassSwingRising", Type::I32, 0, 1, false, false},
    {"ClockSeconds", Type::I32, 0, 86400, false, true},  // seeded from the simulator's clock
    {"FlightTimeSeconds", Type::I32, 0, 43200, false, false},
    {"StopwatchSeconds", Type::I32, 0, 1800, false, false},
    {"FlightTimeState", Type::U8, 0, 2, false, false},
    {"StopwatchState", Type::U8, 0, 2, false, false},
    {"ClockHeld", Type::I32, 0, 1, false, false},
    {"ClockLastSecond", Type::U8, 0, 255, false, false},
    {"ComWholeKnobSteps", Type::I32, -kAny, kAny, false, false},  // net clicks, unbounded
    {"ComFractionKnobSteps", Type::I32, -kAny, kAny, false, false},
    {"SquelchSwitchState", Type::I32, 0, 1, false, false},
    {"TransponderModeKnob", Type::I32, 0, 4, false, false},
    {nullptr, Type::I32, 0, 0, false, false},
};

struct StateCell {
  const StateRange* range;
  void* address;
  unsigned char at_load[8];
};

size_t size_of(Type t) { return t == Type::I32 ? 4 : t == Type::U8 ? 1 : 8; }

double value_of(const StateCell& c) {
  if (c.range->type == Type::I32) return *static_cast<const int32_t*>(c.address);
  if (c.range->type == Type::U8) return *static_cast<const uint8_t*>(c.address);
  return *static_cast<const double*>(c.address);
}

// Each name looked up in the loaded module, its value as loaded kept to start every input from.
std::vector<StateCell> find_state(const char* module_path) {
  void* module = dlopen(module_path, RTLD_NOW | RTLD_NOLOAD);
  if (module == nullptr) std::fprintf(stderr, "the module is not loaded: %s\n", dlerror()), std::abort();
  std::vector<StateCell> cells;
  for (const StateRange* r = kStateRanges; r->name != nullptr; ++r) {
    StateCell c{r, dlsym(module, r->name), {}};
    if (c.address == nullptr) std::fprintf(stderr, "the module has no state named %s\n", r->name), std::abort();
    std::memcpy(c.at_load, c.address, size_of(r->type));
    cells.push_back(c);
  }
  dlclose(module);  // the host's own handle keeps it loaded
  return cells;
}

const StateCell& cell(const std::vector<StateCell>& cells, const char* name) {
  for (const StateCell& c : cells)
    if (std::strcmp(c.range->name, name) == 0) return c;
  std::abort();
}

[[noreturn]] void out_of_range(const char* what, double value, const char* after) {
  std::fprintf(stderr, "module state out of range after %s: %s = %.17g\n", after, what, value);
  std::abort();
}

// `cells` is always state()'s one table: the cells checked in pairs are found in it once.
void check_state(const std::vector<StateCell>& cells, bool real_world, const char* after) {
  static const StateCell &g_min = cell(cells, "GMeterMin"), &g_max = cell(cells, "GMeterMax"),
                         &swing_limit = cell(cells, "RadioCompassSwingLimit"),
                         &swing_now = cell(cells, "RadioCompassSwing"), &last_second = cell(cells, "ClockLastSecond");
  for (const StateCell& c : cells) {
    const StateRange& r = *c.range;
    if (r.real_world_only && !real_world) continue;
    const double v = value_of(c);
    if (!(v >= r.lo && v <= r.hi) || (r.even && std::fmod(v, 2) != 0)) out_of_range(r.name, v, after);
  }
  // The markers only spread: the lowest load factor seen never passes the highest.
  if (!(value_of(g_min) <= value_of(g_max))) out_of_range("GMeterMin above GMeterMax", value_of(g_min), after);
  // The radio compass swings within its limit, a whole number of degrees.
  const double limit = value_of(swing_limit);
  if (limit != std::trunc(limit) || (limit != 0 && limit < 7)) out_of_range("RadioCompassSwingLimit", limit, after);
  const double swing = value_of(swing_now);
  if (std::fabs(swing) > limit) out_of_range("RadioCompassSwing beyond its limit", swing, after);
  if (real_world) {
    const double last = value_of(last_second);
    if (last > 59 && last != 80) out_of_range("ClockLastSecond", last, after);
  }
}

void restore_state(const std::vector<StateCell>& cells) {
  for (const StateCell& c : cells) std::memcpy(c.address, c.at_load, size_of(c.range->type));
}

// ---- the simulator's side ---------------------------------------------------------------------

q58::Host& host() {
  static auto* h = new q58::Host(Q58_MODULE_PATH, q58::HostConfig{.resource_script = Q58_RESOURCE_SCRIPT});
  return *h;  // once: reading the resources is slow
}

const std::vector<StateCell>& state() {
  static const std::vector<StateCell> cells = find_state(Q58_MODULE_PATH);
  return cells;
}

double any_value(FuzzedDataProvider& in) {
  static const double kSpecial[] = {
      0.0,
      -0.0,
      1.0,
      -1.0,
      0.5,
      18.0,
      100.0,
      359.999,
      360.0,
      -360.0,
      16383.0,
      16384.0,
      std::numeric_limits<double>::quiet_NaN(),
      std::numeric_limits<double>::infinity(),
      -std::numeric_limits<double>::infinity(),
      std::numeric_limits<double>::denorm_min(),
      std::numeric_limits<double>::max(),
      -std::numeric_limits<double>::max(),
      1e300,
      -1e300,
      2147483647.0,
      2147483648.0,
      -2147483648.0,
      -2147483649.0,
      4294967295.0,
      65535.0,
      0x1FFFF,
  };
  if (in.ConsumeBool()) return kSpecial[in.ConsumeIntegralInRange<size_t>(0, std::size(kSpecial) - 1)];
  return in.ConsumeFloatingPoint<double>();
}

// What a simulator can report: the clock a time of day in whole units, the heading within a
// turn, any other number finite and within reach of a flight, integers anything at all.
double real_world_value(FuzzedDataProvider& in, const q58::TokenInfo& t) {
  switch (t.token) {
    case kTokenClockHours: return in.ConsumeIntegralInRange<int>(0, 23);
    case kTokenClockMinutes:
    case kTokenClockSeconds: return in.ConsumeIntegralInRange<int>(0, 59);
    case kTokenHeading: return in.ConsumeFloatingPointInRange<double>(0.0, 359.999);
    default: break;
  }
  if (t.type == q58::TokenType::Integer) return in.ConsumeIntegral<int32_t>();
  return in.ConsumeBool() ? in.ConsumeIntegralInRange<int>(-2, 300) : in.ConsumeFloatingPointInRange<double>(-1e6, 1e6);
}

void run(FuzzedDataProvider& in) {
  q58::Host& h = host();
  const std::vector<StateCell>& cells = state();
  h.restart_flight();
  restore_state(cells);
  const bool real_world = in.ConsumeBool();
  const auto gauges = h.gauges();
  const auto tokens = q58::token_table();
  while (in.remaining_bytes() > 0) {
    const auto live = h.instances();
    auto pick = [&]() { return live[in.ConsumeIntegralInRange<size_t>(0, live.size() - 1)]; };
    auto coordinate = [&]() { return in.ConsumeFloatingPointInRange<double>(-20.0, 420.0); };
    const auto button = [&]() { return in.ConsumeBool() ? q58::MouseButton::Right : q58::MouseButton::Left; };
    const int what = in.ConsumeIntegralInRange<int>(0, 9);
    switch (what) {
      case 0:
        if (live.size() < 16) h.create(gauges[in.ConsumeIntegralInRange<size_t>(0, gauges.size() - 1)]->name);
        break;
      case 1:
        if (!live.empty()) h.remove(pick());
        break;
      case 2: {
        const q58::TokenInfo& t = tokens[in.ConsumeIntegralInRange<size_t>(0, tokens.size() - 1)];
        const double v = real_world ? real_world_value(in, t) : any_value(in);
        (in.ConsumeBool() ? h.variables().pin(t.token, v) : h.variables().set(t.token, v));
        break;
      }
      case 3: h.step(in.ConsumeIntegralInRange<uint32_t>(1, 40)); break;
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
    static const char* const kSteps[] = {"a placement", "a removal", "a token set", "updates",        "a press",
                                         "a drag",      "a release", "a tooltip",   "a service call", "a pointer move"};
    check_state(cells, real_world, kSteps[what]);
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
