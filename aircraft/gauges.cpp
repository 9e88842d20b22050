#include "aircraft/gauges.h"

#include <iterator>

#include "module/registry.h"

namespace q58 {

namespace {

// ORDER: the module's registry, number 1 first.
const GaugeDefinition* const kAircraftGauges[] = {
#define Q58_GAUGE(id) &gauge_##id,
#include "module/gauge_list.h"
};
static_assert(std::size(kAircraftGauges) == kAircraftGaugeCount);

}  // namespace

std::vector<std::string> aircraft_gauge_names() {
  std::vector<std::string> names;
  for (const GaugeDefinition* gauge : kAircraftGauges) {
    const char* name = gauge->name;  // a copy: the packed field may sit unaligned
    names.emplace_back(name);
  }
  return names;
}

}  // namespace q58
