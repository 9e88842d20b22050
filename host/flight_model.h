// The stand-in aircraft's flight: the altimeter setting knob's two events, and a heading that
// follows the bank. A banked aircraft turns at the rate of a coordinated turn at its airspeed;
// the magnetic compass reads the heading as it stands, so a directional gyro set from it, and
// running, agrees with it.
#pragma once

#include <cstdint>

#include "host/variable_store.h"

namespace q58 {

struct AircraftState;

// The altimeter knob steps the setting by 1 mb within what the knob allows.
constexpr double kAltimeterSettingStepMb = 1.0;
constexpr double kAltimeterSettingMinMb = 946.0;
constexpr double kAltimeterSettingMaxMb = 1050.0;

void altimeter_setting_up(AircraftState& state, uint32_t value);
void altimeter_setting_down(AircraftState& state, uint32_t value);

// Turns at g tan(bank) / v; below this airspeed the aircraft turns as if flying at it (it
// neither flies nor turns slower), and the bank counts at most this much.
constexpr double kSlowestTurnKnots = 50.0;
constexpr double kSteepestTurnBank = 80.0;

// Degrees of heading per second in a coordinated turn at this bank and airspeed: positive
// (a right turn) for a positive bank.
double turn_rate(double bank_degrees, double airspeed_knots);

// One update of `seconds`: the heading moves by the turn (kept within 0..360) while the
// aircraft is banked, and the compass reads the heading.
void advance_flight(VariableStore& variables, double seconds);

}  // namespace q58
