// The stand-in aircraft's flight, for flying the panel by hand: throttle, pitch and bank are
// set from the keyboard, and altitude, airspeed and the turn follow from them update by
// update (the host's aircraft turns the heading by the bank and reads the compass from it).
// It writes the simulator's flight variables (the module's tokens: airspeed in knots, vertical
// speed in 1/256 m/s, the turn rate in 40 counts per degree of the turn pointer's deflection,
// altitude in feet, pitch, bank and heading in degrees, the throttle 0 to 16383).
#pragma once

#include <cstdint>
#include <string>

#include "host/host.h"
#include "host/variable_store.h"

namespace q58::panel {

struct FlightState {
  double throttle = 0;   // 0..1
  double pitch = 0;      // degrees
  double bank = 0;       // degrees
  double heading = 90;   // degrees
  double altitude = 0;   // feet
  double airspeed = 0;   // knots
  double vertical_speed = 0;  // m/s
  double turn_rate = 0;       // degrees per second, to the right positive
};

enum class FlightControl { ThrottleUp, ThrottleDown, PitchUp, PitchDown, BankLeft, BankRight, Level,
                           HeadingLeft, HeadingRight, Climb, Descend, Faster, Slower };

class Flight {
 public:
  void control(FlightControl c);
  // One update of 1/`updates_per_second` s: speed towards what throttle and pitch give,
  // climb from pitch and speed, the turn pointer from bank; then the variables are written.
  void step(VariableStore& variables, uint32_t updates_per_second);
  const FlightState& state() const { return state_; }
  FlightState& state() { return state_; }
  std::string summary() const;

 private:
  FlightState state_;
  bool heading_set_ = true;  // the heading goes to the aircraft on the next update
};

// The window's updates: each moves the flight on, then the host. The events the module sent
// are emptied after them: the aircraft has taken them, and the window reads no record of them,
// so a panel left open for hours keeps none.
void fly_updates(Host& host, Flight& flight, uint64_t updates);

// The keys, one per line, for the window's help.
const char* flight_key_help();

}  // namespace q58::panel
