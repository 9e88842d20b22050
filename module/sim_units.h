// The simulator's own units, each written once: the module's gauges, the stand-in aircraft and
// the tools all read the simulator's variables in them.
#pragma once

#include <cstdint>

// The simulator's levers (throttle, propeller, mixture, flaps) run from 0 to this, their full
// scale: 16383, not 16384.
constexpr int32_t kLeverFullScale = 16383;

// The vertical speed variable counts this many to a metre a second.
constexpr double kVerticalSpeedCountsPerMps = 256.0;

// Feet in a metre, exactly: the foot is 0.3048 m. The simulator's altitudes in feet and in
// metres differ by this; the altimeter gauge converts with its own rounded figure (3.28084).
constexpr double kFeetPerMetre = 1 / 0.3048;

// Metres a second in a knot, the airspeed's unit, to six places (a knot is 1852 m an hour).
constexpr double kMetresPerSecondPerKnot = 0.514444;
