// The Q-58's gauges: every name the finished module offers, in registry order. A panel may
// place any of them; a build of the module that does not offer one yet shows it as pending.
#pragma once

#include <cstddef>
#include <iterator>
#include <span>
#include <string>
#include <vector>

namespace q58 {

constexpr size_t kAircraftGaugeCount = 72;

std::span<const char* const> aircraft_gauges();
std::vector<std::string> aircraft_gauge_names();

}  // namespace q58
