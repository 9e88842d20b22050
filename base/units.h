// Unit conversions the stand-in aircraft and its instruments share, each written once.
#pragma once

namespace q58 {

constexpr double kMetresPerSecondPerKnot = 0.514444;

}  // namespace q58
