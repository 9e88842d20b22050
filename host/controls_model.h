// The stand-in aircraft's secondary flight controls and door: the rudder and elevator trims in
// steps between their stops, the flap lever in detents, the parking brake and the exit toggles.
#pragma once

#include <cstdint>

#include "host/aircraft.h"

namespace q58 {

constexpr double kTrimStep = 0.01;  // radians per event
constexpr double kTrimLimit = 0.3;  // radians either way: 30 steps
constexpr int kFlapDetents = 3;     // up, then three detents down to fully down
constexpr double kParkingBrakeSet = 32767.0;

// The next trim position one step towards `direction` (+1 or -1), on the step raster, within the stops.
double trim_stepped(double trim, int direction);
// The flap lever position of the next detent beyond `position` towards `direction` (+1 down, -1 up).
double flap_lever_stepped(double position, int direction);

void rudder_trim_left(AircraftState& s, uint32_t value);
void rudder_trim_right(AircraftState& s, uint32_t value);
void elevator_trim_down(AircraftState& s, uint32_t value);
void elevator_trim_up(AircraftState& s, uint32_t value);
void flaps_up(AircraftState& s, uint32_t value);
void flaps_down(AircraftState& s, uint32_t value);
void toggle_parking_brake(AircraftState& s, uint32_t value);
void toggle_exit(AircraftState& s, uint32_t value);

}  // namespace q58
