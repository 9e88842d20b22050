// The Q-58's gauges: every name its module offers, in registry order, read from the module's
// own records. A panel of this aircraft may place any of them; a module built without one of
// them (or a gauge of another module) shows as a labelled box at its place.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace q58 {

constexpr size_t kAircraftGaugeCount = 72;

std::vector<std::string> aircraft_gauge_names();

}  // namespace q58
