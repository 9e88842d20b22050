#include "host/flight_model.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/units.h"
#include "host/aircraft.h"
#include "module/sim_ids.h"

namespace q58 {

namespace {

constexpr double kGravity = 9.80665;         // m/s^2

void step_setting(AircraftState& s, double step) {
  const double now = s.variables.get(kTokenAltimeterSetting).value_or(kAltimeterSettingMinMb);
  s.variables.set(kTokenAltimeterSetting, std::clamp(now + step, kAltimeterSettingMinMb, kAltimeterSettingMaxMb));
}

double degrees(double radians) { return radians * 180.0 / std::numbers::pi; }
double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

}  // namespace

void altimeter_setting_up(AircraftState& s, uint32_t) { step_setting(s, kAltimeterSettingStepMb); }
void altimeter_setting_down(AircraftState& s, uint32_t) { step_setting(s, -kAltimeterSettingStepMb); }

double turn_rate(double bank_degrees, double airspeed_knots) {
  if (!std::isfinite(bank_degrees) || !(airspeed_knots == airspeed_knots)) return 0.0;
  const double bank = std::clamp(bank_degrees, -kSteepestTurnBank, kSteepestTurnBank);
  const double speed = std::max(airspeed_knots, kSlowestTurnKnots) * kMetresPerSecondPerKnot;
  return degrees(kGravity * std::tan(radians(bank)) / speed);
}

void advance_flight(VariableStore& v, double seconds) {
  const double bank = v.get(kTokenAttitudeBank).value_or(0);
  double heading = v.get(kTokenHeading).value_or(0);
  if (bank != 0 && std::isfinite(heading)) {
    heading = std::fmod(heading + turn_rate(bank, v.get(kTokenAirspeed).value_or(0)) * seconds, 360.0);
    if (heading < 0) heading += 360.0;
    if (heading >= 360.0) heading = 0.0;  // a tiny negative residue plus 360 rounds to 360
    v.set(kTokenHeading, heading);
  }
  v.derive(kTokenCompassHeading, heading);
}

}  // namespace q58
