// The stand-in aircraft's flight: a point mass that flies as its engine lets it. The pilot holds
// the attitude (pitch and bank, set by scripts and the window's keys); the model works out the
// rest once per update, after the engine:
//
// - thrust from the running engine's speed, the throttle and the propeller lever, against drag
//   and, on the ground, wheel friction (much more with the parking brake set): a stopped engine
//   gives none, so nothing moves;
// - on the ground the nose stays down below the rotation speed; from there the attitude held
//   gives the wings their angle of attack, and the aircraft lifts off once the lift carries it;
// - in the air the wings carry the weight at the angle the airspeed needs, so the flight path
//   is the pitch less that angle: the vertical speed settles toward it, the airspeed gains from
//   excess thrust and loses to the climb; above the stall angle (lower with the flaps down) the
//   lift falls short and the aircraft sinks; the altitude integrates the vertical speed down to
//   the field's elevation, where it lands and rolls out;
// - a banked aircraft in the air turns at the rate of a coordinated turn (the ball stays
//   centred: the model writes no ball deflection) and the compass reads the heading;
// - the altimeter reads the altitude corrected by its pressure setting.
//
// Airspeed, vertical speed, altitude and heading are the model's state, kept in their tokens: a
// value a script or a key sets is the new state, shown as set for that update, and the model
// flies on from it (a value that is not a finite number is shown once and then forgotten); a
// pinned one holds and the model flies with it. The turn rate and the compass are derived.
// The model uses only + - * /, sqrt and fmod (all exact or correctly rounded), and its own
// polynomials for the sines, so that every build computes the very same values.
#pragma once

#include <cstdint>

#include "host/variable_store.h"

namespace q58 {

struct AircraftState;
class EngineModel;

// The altimeter knob steps the setting by 1 mb within what the knob allows.
constexpr double kAltimeterSettingStepMb = 1.0;
constexpr double kAltimeterSettingMinMb = 946.0;
constexpr double kAltimeterSettingMaxMb = 1050.0;
constexpr double kStandardSettingMb = 1013.25;
constexpr double kAltimeterFeetPerMb = 27.3;  // near sea level: the hands' move for one step

void altimeter_setting_up(AircraftState& state, uint32_t value);
void altimeter_setting_down(AircraftState& state, uint32_t value);

// What the aircraft is: a four-seat light piston aircraft of 160 hp at its take-off mass.
struct FlightFigures {
  static constexpr double kMassKg = 1100;
  static constexpr double kWingAreaM2 = 16.2;
  static constexpr double kAirDensityKgPerM3 = 1.225;  // sea level, whatever the altitude
  static constexpr double kMaxPowerWatts = 120000;
  static constexpr double kPropellerEfficiency = 0.8;
  // Thrust is efficiency x power / sqrt(v^2 + v0^2): v0 sets the static thrust, lower (more
  // thrust) with the propeller in fine pitch than in coarse.
  static constexpr double kFinePitchV0 = 25, kCoarsePitchV0 = 40;  // m/s
  static constexpr double kIdlePowerShare = 0.08;                  // of the power at that speed, throttle closed
  // Lift coefficient CL0 + slope x angle of attack (degrees), at most CLmax; both rise with the
  // flaps, by these at fully down.
  static constexpr double kLiftAtZero = 0.3, kLiftPerDegree = 0.09, kMaxLift = 1.5, kFlapLift = 0.6;
  // Drag coefficient CD0 + k CL^2, and the flaps' own at fully down.
  static constexpr double kZeroLiftDrag = 0.03, kInducedDrag = 0.05, kFlapDrag = 0.04;
  static constexpr double kRollingFriction = 0.02, kBrakeFriction = 0.6;
  static constexpr double kRotationKnots = 55;        // below this the nose wheel stays on the ground
  static constexpr double kStallSinkMps = 15;         // a fully stalled aircraft sinks toward this
  static constexpr double kClimbSettleSeconds = 1.0;  // the vertical speed's lag
  // The turn pointer's token: 400 counts per degree a second (a standard-rate turn, 3 degrees
  // a second, puts the pointer 30 degrees out at 40 counts a degree).
  static constexpr double kTurnCountsPerDegreePerSecond = 400;
};

// Sine, cosine and tangent of an angle in degrees, from the model's own polynomials: the same
// on every build, to about 1e-15. The tangent of +-90 degrees (and beyond +-89.9) is not asked for.
double sin_degrees(double degrees);
double cos_degrees(double degrees);
double tan_degrees(double degrees);

// Turns at g tan(bank) / v; below this airspeed the aircraft turns as if flying at it (it
// neither flies nor turns slower), and the bank counts at most this much.
constexpr double kSlowestTurnKnots = 50.0;
constexpr double kSteepestTurnBank = 80.0;

// Degrees of heading per second in a coordinated turn at this bank and airspeed: positive
// (a right turn) for a positive bank.
double turn_rate(double bank_degrees, double airspeed_knots);

// The speed below which the wings cannot carry the weight in level flight at this flap lever
// position (0 up .. the lever's full scale, fully down), in knots.
double stall_speed_knots(double flap_lever);

class FlightModel {
 public:
  explicit FlightModel(uint32_t updates_per_second)
      : seconds_per_update_(1.0 / (updates_per_second == 0 ? 1 : updates_per_second)) {}

  // The ground the aircraft stands, takes off and lands on, in feet. An aircraft standing on
  // the ground moves to the new elevation.
  void set_field_elevation(double feet);
  double field_elevation() const { return field_feet_; }

  // Once per update, after the engine: the flight moves on by one update's step.
  void step(VariableStore& v, const EngineModel& engine);

  bool on_ground() const { return on_ground_; }
  double altitude_feet() const { return altitude_feet_; }  // above sea level, the setting aside

 private:
  void adopt(const VariableStore& v);
  void on_the_ground(const VariableStore& v, double thrust);
  void in_the_air(const VariableStore& v, double thrust);
  void write(VariableStore& v);

  double seconds_per_update_;
  double field_feet_ = 0;
  bool on_ground_ = true;
  double airspeed_mps_ = 0;
  double climb_mps_ = 0;      // the vertical speed
  double altitude_feet_ = 0;  // above sea level, the altimeter's setting aside
  double heading_degrees_ = 0;
  double turn_degrees_per_second_ = 0;
  // What set this update (the update shows it as set and moves it no further).
  bool speed_set_ = false, climb_set_ = false, altitude_set_ = false, heading_set_ = false;
  // The tokens as the model left them: a difference is a script's or a key's new state.
  double written_speed_ = 0, written_climb_ = 0, written_altitude_ = 0, written_heading_ = 0;
};

}  // namespace q58
