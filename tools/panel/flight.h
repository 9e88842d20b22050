// The window's keys for flying the host's stand-in aircraft by hand. The throttle keys move the
// lever through the same events as the panel's throttle; the arrows and Space set the attitude
// the pilot holds (pitch and bank); the aircraft flies from there as its engine lets it. The
// heading, altitude and airspeed keys reposition it, as the simulator's slew does: the
// aircraft flies on from where they put it.
#pragma once

#include <cstdint>
#include <string>

#include "host/aircraft.h"
#include "host/host.h"
#include "host/variable_store.h"

namespace q58::panel {

enum class FlightControl {
  ThrottleUp,
  ThrottleDown,
  PitchUp,
  PitchDown,
  BankLeft,
  BankRight,
  Level,
  HeadingLeft,
  HeadingRight,
  Climb,
  Descend,
  Faster,
  Slower
};

// The throttle keys send this many of the lever's events (a 64th of its travel each).
constexpr int kThrottleEventsPerKey = 4;

// What one key press does to the aircraft (its events take effect on the next update).
void control(FlightControl c, VariableStore& variables, Aircraft& aircraft);

// The flight's state in the units the window's P line and the recorder's phase lines print it.
struct FlightReadings {
  double throttle_percent;  // of the lever's travel
  double rpm;
  double airspeed_knots;
  double climb_mps;      // the vertical speed
  double altimeter;      // the altimeter's reading: feet, or metres where the simulator gives metres
  double altitude_feet;  // above sea level, the altimeter's setting aside
  double heading_degrees, pitch_degrees, bank_degrees;
  double bus_volts;
  bool on_ground;
};
FlightReadings flight_readings(const VariableStore& variables, const Aircraft& aircraft);

// The throttle, engine speed, airspeed, altitude, climb, heading and attitude, on one line.
std::string flight_summary(const VariableStore& variables, const Aircraft& aircraft);

// The window's updates: each moves the flight on, then the host. The events the module sent
// are emptied after them: the aircraft has taken them, and the window reads no record of them,
// so a panel left open for hours keeps none.
void fly_updates(Host& host, uint64_t updates);

// The keys, one per line, for the window's help.
const char* flight_key_help();

}  // namespace q58::panel
