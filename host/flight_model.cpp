#include "host/flight_model.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "host/aircraft.h"
#include "host/engine_model.h"
#include "module/sim_ids.h"
#include "module/sim_units.h"

namespace q58 {

namespace {

constexpr double kGravity = 9.80665;  // m/s^2
constexpr double kMetricUnits = 2;    // unit_system: altitudes in metres
constexpr double kWeightNewtons = FlightFigures::kMassKg * kGravity;
// The dynamic pressure q = this x airspeed^2 (kg/m^3 halved: q in pascals for m/s).
constexpr double kHalfAirDensity = 0.5 * FlightFigures::kAirDensityKgPerM3;

void step_setting(AircraftState& s, double step) {
  const double now = s.variables.get(kTokenAltimeterSetting).value_or(kAltimeterSettingMinMb);
  s.variables.derive(kTokenAltimeterSetting, std::clamp(now + step, kAltimeterSettingMinMb, kAltimeterSettingMaxMb));
}

double read(const VariableStore& v, uint32_t token) { return v.get(token).value_or(0); }
// A control as the model reads it: what is not a finite number counts as 0.
double finite(double x) { return std::isfinite(x) ? x : 0.0; }
double share(const VariableStore& v, uint32_t token, double full) {
  return std::clamp(finite(read(v, token)) / full, 0.0, 1.0);
}

// What the altimeter adds to the altitude for its pressure setting: a setting above standard
// reads higher.
double altimeter_correction_feet(const VariableStore& v) {
  return (finite(read(v, kTokenAltimeterSetting)) - kStandardSettingMb) * kAltimeterFeetPerMb;
}

// The same value, NaN included: whether a token still holds what the model wrote.
bool same(double a, double b) { return a == b || (a != a && b != b); }

// sin(r) for r in -pi/2..pi/2: its series to the 23rd power, in Horner form.
double sine_series(double r) {
  const double r2 = r * r;
  double sum = 0;
  for (int n = 23; n >= 3; n -= 2) sum = (1 - sum) * r2 / (n * (n - 1));
  sum = 1 - sum;
  return r * sum;
}

// The lift and drag coefficients' figures at this flap setting (0 up .. 1 fully down).
struct Wing {
  double lift_at_zero, max_lift, stall_angle, flap_drag;
};
Wing wing(double flaps) {
  const double zero = FlightFigures::kLiftAtZero + FlightFigures::kFlapLift * flaps,
               max = FlightFigures::kMaxLift + FlightFigures::kFlapLift * flaps;
  return {zero, max, (max - zero) / FlightFigures::kLiftPerDegree, FlightFigures::kFlapDrag * flaps};
}

double drag(double q, const Wing& w, double lift) {
  return q * FlightFigures::kWingAreaM2 *
         (FlightFigures::kZeroLiftDrag + w.flap_drag + FlightFigures::kInducedDrag * lift * lift);
}

// First-order settling toward `target`, in plain arithmetic.
double settle(double value, double target, double seconds, double dt) {
  return value + (target - value) * std::min(1.0, dt / seconds);
}

}  // namespace

void altimeter_setting_up(AircraftState& s, uint32_t) { step_setting(s, kAltimeterSettingStepMb); }
void altimeter_setting_down(AircraftState& s, uint32_t) { step_setting(s, -kAltimeterSettingStepMb); }

double sin_degrees(double degrees) {
  double d = std::fmod(degrees, 360.0);  // exact
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  if (d > 90) d = 180 - d;
  if (d < -90) d = -180 - d;
  return sine_series(d * (std::numbers::pi / 180));
}

double cos_degrees(double degrees) {
  // cos x = sin(90 - |x|), with |x| folded into 0..180 first.
  double d = std::fabs(std::fmod(degrees, 360.0));
  if (d > 180) d = 360 - d;
  return sin_degrees(90 - d);
}

double tan_degrees(double degrees) { return sin_degrees(degrees) / cos_degrees(degrees); }

double turn_rate(double bank_degrees, double airspeed_knots) {
  if (!std::isfinite(bank_degrees) || !(airspeed_knots == airspeed_knots)) return 0.0;
  const double bank = std::clamp(bank_degrees, -kSteepestTurnBank, kSteepestTurnBank);
  const double speed = std::max(airspeed_knots, kSlowestTurnKnots) * kMetresPerSecondPerKnot;
  return kGravity * tan_degrees(bank) / speed * (180 / std::numbers::pi);
}

double stall_speed_knots(double flap_lever) {
  const Wing w = wing(std::clamp(finite(flap_lever) / kLeverFullScale, 0.0, 1.0));
  return std::sqrt(kWeightNewtons / (kHalfAirDensity * FlightFigures::kWingAreaM2 * w.max_lift)) /
         kMetresPerSecondPerKnot;
}

void FlightModel::set_field_elevation(double feet) {
  field_feet_ = finite(feet);
  if (on_ground_ || altitude_feet_ < field_feet_) {
    altitude_feet_ = field_feet_;
    on_ground_ = true;
    climb_mps_ = 0;
  }
}

// A token that no longer holds what the model wrote was set: its value is the new state, and
// this update moves it no further. A pinned token is the state on every update.
void FlightModel::adopt(const VariableStore& v) {
  const auto taken = [&](uint32_t token, double written, double& state, double scale) {
    const double now = read(v, token);
    const bool set = v.pinned(token) || !same(now, written);
    if (set && std::isfinite(now)) state = now * scale;
    return set;
  };
  speed_set_ = taken(kTokenAirspeed, written_speed_, airspeed_mps_, kMetresPerSecondPerKnot);
  climb_set_ = taken(kTokenVerticalSpeed, written_climb_, climb_mps_, 1 / kVerticalSpeedCountsPerMps);
  heading_set_ = taken(kTokenHeading, written_heading_, heading_degrees_, 1);
  // The altimeter's reading, less its setting's correction, is the altitude.
  const double feet = read(v, kTokenUnitSystem) == kMetricUnits ? kFeetPerMetre : 1.0;
  double indicated = altitude_feet_;
  altitude_set_ = taken(kTokenAltitude, written_altitude_, indicated, feet);
  if (altitude_set_ && std::isfinite(indicated)) {
    altitude_feet_ = indicated - altimeter_correction_feet(v);
    if (altitude_feet_ <= field_feet_) {
      altitude_feet_ = field_feet_;
      on_ground_ = true;
    } else {
      on_ground_ = false;
    }
  }
  if (airspeed_mps_ < 0) airspeed_mps_ = 0;  // the model flies forwards
}

void FlightModel::step(VariableStore& v, const EngineModel& engine) {
  adopt(v);
  // Thrust: the running engine's power at its speed and throttle, through the propeller.
  double thrust = 0;
  if (engine.running()) {
    const double throttle = share(v, kTokenThrottle, kLeverFullScale);
    const double power = FlightFigures::kMaxPowerWatts * std::min(engine.rpm() / EngineFigures::kMaxRpm, 1.0) *
                         (FlightFigures::kIdlePowerShare + (1 - FlightFigures::kIdlePowerShare) * throttle);
    const double v0 = FlightFigures::kCoarsePitchV0 + (FlightFigures::kFinePitchV0 - FlightFigures::kCoarsePitchV0) *
                                                          share(v, kTokenPropeller, kLeverFullScale);
    thrust = FlightFigures::kPropellerEfficiency * power / std::sqrt(airspeed_mps_ * airspeed_mps_ + v0 * v0);
  }
  if (on_ground_) on_the_ground(v, thrust);
  else in_the_air(v, thrust);
  write(v);
}

// Rolling: thrust against drag and the wheels' friction on the weight the wings do not carry;
// at rest, the friction holds the aircraft until the thrust overcomes it. The wings meet the
// air at the attitude held once the speed allows rotating, and lift off when they carry the weight.
void FlightModel::on_the_ground(const VariableStore& v, double thrust) {
  const double dt = seconds_per_update_;
  const Wing w = wing(share(v, kTokenFlapLever, kLeverFullScale));
  const double pitch = std::clamp(finite(read(v, kTokenAttitudePitch)), -30.0, 30.0);
  const double angle =
      airspeed_mps_ >= FlightFigures::kRotationKnots * kMetresPerSecondPerKnot ? std::max(pitch, 0.0) : 0.0;
  const double q = kHalfAirDensity * airspeed_mps_ * airspeed_mps_;
  const double lift_coefficient = std::min(w.lift_at_zero + FlightFigures::kLiftPerDegree * angle, w.max_lift);
  const double lift = q * FlightFigures::kWingAreaM2 * lift_coefficient;
  const double mu = read(v, kTokenParkingBrake) != 0 ? FlightFigures::kBrakeFriction : FlightFigures::kRollingFriction;
  const double friction = mu * std::max(kWeightNewtons - lift, 0.0);
  const double resistance = drag(q, w, lift_coefficient);
  if (!speed_set_) {
    if (airspeed_mps_ > 0 || thrust > friction)
      airspeed_mps_ = std::max(0.0, airspeed_mps_ + (thrust - resistance - friction) / FlightFigures::kMassKg * dt);
  }
  turn_degrees_per_second_ = 0;
  if (!climb_set_) climb_mps_ = 0;
  if (!altitude_set_) altitude_feet_ = field_feet_;
  if (lift > kWeightNewtons) on_ground_ = false;
}

// Flying: the wings carry the weight (more in a turn) at the angle of attack the airspeed needs,
// so the path is the pitch less that angle; past the stall angle the lift falls short and the
// aircraft sinks. The airspeed gains from excess thrust and pays for the climb.
void FlightModel::in_the_air(const VariableStore& v, double thrust) {
  const double dt = seconds_per_update_;
  const Wing w = wing(share(v, kTokenFlapLever, kLeverFullScale));
  const double pitch = std::clamp(finite(read(v, kTokenAttitudePitch)), -45.0, 45.0);
  const double bank = std::clamp(finite(read(v, kTokenAttitudeBank)), -kSteepestTurnBank, kSteepestTurnBank);
  const double q = kHalfAirDensity * airspeed_mps_ * airspeed_mps_;
  const double needed = kWeightNewtons / cos_degrees(bank);
  const double carried = q * FlightFigures::kWingAreaM2 * w.max_lift;
  double target = 0, lift_coefficient = w.max_lift;
  if (carried >= needed) {
    lift_coefficient = needed / (q * FlightFigures::kWingAreaM2);
    const double angle = (lift_coefficient - w.lift_at_zero) / FlightFigures::kLiftPerDegree;
    target = airspeed_mps_ * sin_degrees(pitch - angle);
  } else {
    target = airspeed_mps_ * sin_degrees(pitch - w.stall_angle) - FlightFigures::kStallSinkMps * (1 - carried / needed);
  }
  if (!climb_set_) climb_mps_ = settle(climb_mps_, target, FlightFigures::kClimbSettleSeconds, dt);
  if (!speed_set_) {
    const double path =
        airspeed_mps_ > 0 ? std::clamp(climb_mps_ / airspeed_mps_, -1.0, 1.0) : 0.0;  // sine of the path's angle
    const double resistance = drag(q, w, lift_coefficient);
    airspeed_mps_ =
        std::max(0.0, airspeed_mps_ + ((thrust - resistance) / FlightFigures::kMassKg - kGravity * path) * dt);
  }
  if (!altitude_set_) altitude_feet_ += climb_mps_ * kFeetPerMetre * dt;
  turn_degrees_per_second_ = turn_rate(bank, airspeed_mps_ / kMetresPerSecondPerKnot);
  if (!heading_set_ && bank != 0 && std::isfinite(heading_degrees_)) {
    heading_degrees_ = std::fmod(heading_degrees_ + turn_degrees_per_second_ * dt, 360.0);
    if (heading_degrees_ < 0) heading_degrees_ += 360.0;
    if (heading_degrees_ >= 360.0) heading_degrees_ = 0.0;  // a tiny negative residue plus 360 rounds to 360
  }
  // Down to the field: it lands and rolls on.
  if (altitude_feet_ <= field_feet_) {
    altitude_feet_ = field_feet_;
    climb_mps_ = 0;
    turn_degrees_per_second_ = 0;
    on_ground_ = true;
  }
}

// The tokens from the state (a pinned one holds), and what they hold now, to tell a set from
// the model's own next time. A value set this update stays as set.
void FlightModel::write(VariableStore& v) {
  const auto put = [&](uint32_t token, bool set, double value, double& written) {
    if (!set) v.derive(token, value);
    written = read(v, token);
  };
  put(kTokenAirspeed, speed_set_, airspeed_mps_ / kMetresPerSecondPerKnot, written_speed_);
  put(kTokenVerticalSpeed, climb_set_, climb_mps_ * kVerticalSpeedCountsPerMps, written_climb_);
  put(kTokenHeading, heading_set_, heading_degrees_, written_heading_);
  const double indicated = altitude_feet_ + altimeter_correction_feet(v);
  put(kTokenAltitude, altitude_set_, read(v, kTokenUnitSystem) == kMetricUnits ? indicated / kFeetPerMetre : indicated,
      written_altitude_);
  v.derive(kTokenTurnRate, turn_degrees_per_second_ * FlightFigures::kTurnCountsPerDegreePerSecond);
  v.derive(kTokenCompassHeading, read(v, kTokenHeading));
}

}  // namespace q58
