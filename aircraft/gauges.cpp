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
  // By value: the records are packed to the module's 4-byte layout, so natively the member
  // may not be aligned for a reference to it.
  for (const GaugeDefinition* gauge : kAircraftGauges) names.emplace_back(static_cast<const char*>(gauge->name));
  return names;
}

}  // namespace q58
