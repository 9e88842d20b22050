#include "tools/panel/flight.h"

#include "base/units.h"
#include "host/flight_model.h"
#include "module/sim_ids.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace q58::panel {

namespace {

constexpr double kFeetPerMetre = 3.28084;
constexpr double kStallKnots = 50;     // below this the wings do not lift
constexpr double kFullPowerKnots = 140;  // level flight at full throttle
constexpr double kTurnPointerDegreesPerRate = 10;  // pointer degrees per degree a second of turn

double wrap_degrees(double d) {
  d = std::fmod(d, 360.0);
  return d < 0 ? d + 360.0 : d;
}

}  // namespace

void Flight::control(FlightControl c) {
  FlightState& s = state_;
  switch (c) {
    case FlightControl::ThrottleUp: s.throttle = std::min(1.0, s.throttle + 0.05); break;
    case FlightControl::ThrottleDown: s.throttle = std::max(0.0, s.throttle - 0.05); break;
    case FlightControl::PitchUp: s.pitch = std::min(25.0, s.pitch + 1); break;
    case FlightControl::PitchDown: s.pitch = std::max(-25.0, s.pitch - 1); break;
    case FlightControl::BankLeft: s.bank = std::max(-60.0, s.bank - 2); break;
    case FlightControl::BankRight: s.bank = std::min(60.0, s.bank + 2); break;
    case FlightControl::Level: s.pitch = 0; s.bank = 0; break;
    case FlightControl::HeadingLeft: s.heading = wrap_degrees(s.heading - 5), heading_set_ = true; break;
    case FlightControl::HeadingRight: s.heading = wrap_degrees(s.heading + 5), heading_set_ = true; break;
    case FlightControl::Climb: s.altitude += 100; break;
    case FlightControl::Descend: s.altitude = std::max(0.0, s.altitude - 100); break;
    case FlightControl::Faster: s.airspeed = std::min(220.0, s.airspeed + 5); break;
    case FlightControl::Slower: s.airspeed = std::max(0.0, s.airspeed - 5); break;
  }
}

void Flight::step(VariableStore& v, uint32_t updates_per_second) {
  FlightState& s = state_;
  const double dt = 1.0 / updates_per_second;
  // Speed settles towards what the throttle holds, less in a climb, more in a dive.
  const double target = std::max(0.0, s.throttle * kFullPowerKnots - s.pitch * 2.5);
  s.airspeed += (target - s.airspeed) * std::min(1.0, dt / 6.0);
  const bool flying = s.airspeed > kStallKnots || s.altitude > 0;
  s.vertical_speed = flying ? s.airspeed * kMetresPerSecondPerKnot * std::sin(s.pitch * M_PI / 180.0) : 0;
  if (s.airspeed <= kStallKnots && s.altitude > 0) s.vertical_speed = std::min(s.vertical_speed, -3.0);
  s.altitude = std::max(0.0, s.altitude + s.vertical_speed * kFeetPerMetre * dt);
  if (s.altitude == 0) s.vertical_speed = std::max(0.0, s.vertical_speed);
  // The host's aircraft turns the heading by the bank on each update: take it as it stands,
  // unless a key has just set it.
  if (heading_set_) {
    v.set(kTokenHeading, s.heading);
    heading_set_ = false;
  } else {
    s.heading = v.get(kTokenHeading).value_or(s.heading);
  }
  s.turn_rate = turn_rate(s.bank, s.airspeed);
  v.set(kTokenAirspeed, s.airspeed);
  v.set(kTokenVerticalSpeed, s.vertical_speed * 256.0);
  v.set(kTokenAltitude, s.altitude);
  v.set(kTokenAttitudePitch, s.pitch);
  // A standard-rate turn (3 degrees a second) puts the turn pointer 30 degrees out.
  v.set(kTokenTurnRate, s.turn_rate * kTurnPointerDegreesPerRate * 40.0);
  v.set(kTokenAttitudeBank, s.bank);
  v.set(kTokenThrottle, std::round(s.throttle * 16383.0));
}

std::string Flight::summary() const {
  char text[160];
  std::snprintf(text, sizeof text, "throttle %3.0f%%  speed %5.1f kt  altitude %6.0f ft  climb %+5.1f m/s  heading %03.0f  pitch %+3.0f  bank %+3.0f",
                state_.throttle * 100, state_.airspeed, state_.altitude, state_.vertical_speed, state_.heading, state_.pitch, state_.bank);
  return text;
}

void fly_updates(Host& host, Flight& flight, uint64_t updates) {
  for (uint64_t i = 0; i < updates; ++i) {
    flight.step(host.variables(), host.updates_per_second());
    host.step();
  }
  host.clear_events();
}

const char* flight_key_help() {
  return "Page Up / Page Down   throttle up / down\n"
         "Up / Down             nose down / nose up (pitch)\n"
         "Left / Right          bank left / right\n"
         "Space                 wings and nose level\n"
         ", / .                 heading 5 degrees left / right\n"
         "A / Z                 altitude 100 ft up / down\n"
         "S / X                 airspeed 5 kt faster / slower\n"
         "N                     night lighting on / off\n"
         "V                     the virtual cockpit's click spots on / off\n"
         "Shift+1 ... Shift+9   open or close panel window 1 ... 9\n"
         "F1                    this help\n"
         "Esc                   quit";
}

}  // namespace q58::panel
