#include "host/controls_model.h"

#include <algorithm>
#include <cmath>

#include "module/sim_ids.h"
#include "module/sim_units.h"

namespace q58 {

namespace {

constexpr double kTrimSteps = kTrimLimit / kTrimStep;
constexpr double kFlapDetentSpacing = double(kLeverFullScale) / kFlapDetents;

double value_of(const AircraftState& s, uint32_t token) { return s.variables.get(token).value_or(0); }

// A value that is not a number leaves the control where a fresh aircraft has it.
double finite_or_zero(double v) { return std::isfinite(v) ? v : 0.0; }

}  // namespace

double trim_stepped(double trim, int direction) {
  const double steps = std::clamp(std::round(finite_or_zero(trim) / kTrimStep), -kTrimSteps, kTrimSteps);
  return std::clamp(steps + direction, -kTrimSteps, kTrimSteps) * kTrimStep;
}

// The lever stops at the next detent beyond its position, so from between two detents it
// moves to the nearer one the way it goes.
double flap_lever_stepped(double position, int direction) {
  constexpr double kOnDetent = 1e-6;  // in detents
  const double at = finite_or_zero(position) / kFlapDetentSpacing;
  const double next = direction > 0 ? std::floor(at + kOnDetent) + 1 : std::ceil(at - kOnDetent) - 1;
  return std::round(std::clamp(next, 0.0, double(kFlapDetents)) * kFlapDetentSpacing);
}

void rudder_trim_left(AircraftState& s, uint32_t) {
  s.variables.derive(kTokenRudderTrim, trim_stepped(value_of(s, kTokenRudderTrim), -1));
}
void rudder_trim_right(AircraftState& s, uint32_t) {
  s.variables.derive(kTokenRudderTrim, trim_stepped(value_of(s, kTokenRudderTrim), +1));
}
void elevator_trim_down(AircraftState& s, uint32_t) {
  s.variables.derive(kTokenElevatorTrim, trim_stepped(value_of(s, kTokenElevatorTrim), -1));
}
void elevator_trim_up(AircraftState& s, uint32_t) {
  s.variables.derive(kTokenElevatorTrim, trim_stepped(value_of(s, kTokenElevatorTrim), +1));
}
void flaps_up(AircraftState& s, uint32_t) {
  s.variables.derive(kTokenFlapLever, flap_lever_stepped(value_of(s, kTokenFlapLever), -1));
}
void flaps_down(AircraftState& s, uint32_t) {
  s.variables.derive(kTokenFlapLever, flap_lever_stepped(value_of(s, kTokenFlapLever), +1));
}

// The brake is released at 0 and set at 32767: from any other position the toggle releases it.
void toggle_parking_brake(AircraftState& s, uint32_t) {
  s.variables.derive(kTokenParkingBrake, value_of(s, kTokenParkingBrake) != 0.0 ? 0.0 : kParkingBrakeSet);
}

void toggle_exit(AircraftState& s, uint32_t) { s.cabin.exit_open = !s.cabin.exit_open; }

}  // namespace q58
