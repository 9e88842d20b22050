/*
 * Turns key presses into changes of the flight and reads the flight's state back. Throttle keys
 * queue events on the aircraft, while the other keys write attitude, heading, altitude or airspeed
 * straight into the variable store. flight_readings combines tokens from that store with values
 * from the aircraft's engine and flight model, and flight_summary formats them as text.
 * fly_updates steps the host and then empties its events.
 */
#include "tools/panel/flight.h"

#include "module/sim_ids.h"
#include "module/sim_units.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace q58::panel {

namespace {

constexpr double kSteepestPitch = 25, kSteepestBank = 60;  // what the keys hold at most
constexpr double kPitchStep = 1, kBankStep = 2;            // degrees a key press
// Per key press: degrees, the altimeter token's own unit, and knots.
constexpr double kHeadingSlew = 5, kAltitudeSlew = 100, kAirspeedSlew = 5;
constexpr double kFastestSlew = 220;  // knots

// Reads a missing, infinite or NaN token as 0, so a key press starts from a usable number. Without
// this a NaN would survive the additions and the clamp, and the key could not move the token
// again.
double value(const VariableStore& v, uint32_t token) {
  const double x = v.get(token).value_or(0);
  return std::isfinite(x) ? x : 0.0;
}

// The limit applies to the result, not to the step: a pitch of 24.5 raised by 1 becomes 25, and a
// bank of 70 set from elsewhere comes back to 60 at the next press either way.
void step_attitude(VariableStore& v, uint32_t token, double step, double limit) {
  v.set(token, std::clamp(value(v, token) + step, -limit, limit));
}

// fmod keeps the sign of its argument, so a negative remainder needs a full turn added: 2 - 5 = -3
// becomes 357, while 358 + 5 = 363 becomes 3.
double wrap_degrees(double d) {
  d = std::fmod(d, 360.0);
  return d < 0 ? d + 360.0 : d;
}

// Queues the event several times for one press, since each event moves the lever by only a 64th:
// four of them make the 16th of its travel that the help text promises.
void send(Aircraft& a, uint32_t event) {
  for (int i = 0; i < kThrottleEventsPerKey; ++i) a.queue(event, 0);
}

}  // namespace

void control(FlightControl c, VariableStore& v, Aircraft& a) {
  switch (c) {
    case FlightControl::ThrottleUp: send(a, kEventThrottleIncrease); break;
    case FlightControl::ThrottleDown: send(a, kEventThrottleDecrease); break;
    case FlightControl::PitchUp: step_attitude(v, kTokenAttitudePitch, kPitchStep, kSteepestPitch); break;
    case FlightControl::PitchDown: step_attitude(v, kTokenAttitudePitch, -kPitchStep, kSteepestPitch); break;
    case FlightControl::BankLeft: step_attitude(v, kTokenAttitudeBank, -kBankStep, kSteepestBank); break;
    case FlightControl::BankRight: step_attitude(v, kTokenAttitudeBank, kBankStep, kSteepestBank); break;
    case FlightControl::Level:
      v.set(kTokenAttitudePitch, 0);
      v.set(kTokenAttitudeBank, 0);
      break;
    case FlightControl::HeadingLeft: v.set(kTokenHeading, wrap_degrees(value(v, kTokenHeading) - kHeadingSlew)); break;
    case FlightControl::HeadingRight: v.set(kTokenHeading, wrap_degrees(value(v, kTokenHeading) + kHeadingSlew)); break;
    // The altimeter's reading moves; the model takes it as the new altitude (never below the field).
    case FlightControl::Climb: v.set(kTokenAltitude, value(v, kTokenAltitude) + kAltitudeSlew); break;
    case FlightControl::Descend: v.set(kTokenAltitude, value(v, kTokenAltitude) - kAltitudeSlew); break;
    case FlightControl::Faster:
      // The cap applies after the step, so 218 knots becomes 220 and not 223; Slower stops at 0 in
      // the same way.
      v.set(kTokenAirspeed, std::min(kFastestSlew, value(v, kTokenAirspeed) + kAirspeedSlew));
      break;
    case FlightControl::Slower: v.set(kTokenAirspeed, std::max(0.0, value(v, kTokenAirspeed) - kAirspeedSlew)); break;
  }
}

FlightReadings flight_readings(const VariableStore& v, const Aircraft& a) {
  // Unlike value(), this replaces only a missing token with 0. A NaN or an infinity passes
  // through, so the readings show what the store really holds.
  const auto reading = [&](uint32_t token) { return v.get(token).value_or(0); };
  // Throttle and climb are converted from the tokens' raw counts: a lever at half of
  // kLeverFullScale reads 50 percent. The altimeter field is the token, whereas altitude_feet
  // comes from the flight model, so the two can differ.
  return {.throttle_percent = reading(kTokenThrottle) / kLeverFullScale * 100,
          .rpm = a.engine().rpm(),
          .airspeed_knots = reading(kTokenAirspeed),
          .climb_mps = reading(kTokenVerticalSpeed) / kVerticalSpeedCountsPerMps,
          .altimeter = reading(kTokenAltitude),
          .altitude_feet = a.flight().altitude_feet(),
          .heading_degrees = reading(kTokenHeading),
          .pitch_degrees = reading(kTokenAttitudePitch),
          .bank_degrees = reading(kTokenAttitudeBank),
          .bus_volts = reading(kTokenBusVoltage),
          .on_ground = a.flight().on_ground()};
}

std::string flight_summary(const VariableStore& v, const Aircraft& a) {
  const FlightReadings r = flight_readings(v, a);
  char text[200];
  // snprintf cuts the text to the buffer, so an extreme value shortens the line and cannot overrun
  // it. Heading is padded to three digits, 5 printing as 005, and climb, pitch and bank carry a
  // sign even when positive.
  std::snprintf(text, sizeof text,
                "throttle %3.0f%%  rpm %4.0f  speed %5.1f kt  altitude %6.0f ft  climb %+5.1f m/s  heading %03.0f  "
                "pitch %+3.0f  bank %+3.0f%s",
                r.throttle_percent, r.rpm, r.airspeed_knots, r.altitude_feet, r.climb_mps, r.heading_degrees,
                r.pitch_degrees, r.bank_degrees, r.on_ground ? "  on the ground" : "");
  return text;
}

void fly_updates(Host& host, uint64_t updates) {
  host.step(uint32_t(updates));
  host.clear_events();
}

// Written by hand, not built from the constants: a change to the heading, altitude or airspeed
// slew, or to kThrottleEventsPerKey, needs the same change in this text.
const char* flight_key_help() {
  return "Page Up / Page Down   throttle up / down (the lever's events, a 16th of its travel)\n"
         "Up / Down             nose down / nose up (the pitch held)\n"
         "Left / Right          bank left / right (the bank held)\n"
         "Space                 wings and nose level\n"
         "\n"
         "Repositioning:        as the simulator's slew; the aircraft flies on from there\n"
         ", / .                 heading 5 degrees left / right\n"
         "A / Z                 altitude 100 ft up / down (never below the field)\n"
         "S / X                 airspeed 5 kt faster / slower\n"
         "\n"
         "P                     print the flight's state (throttle, rpm, speed, altitude, ...)\n"
         "N                     night lighting on / off\n"
         "V                     the virtual cockpit's click spots on / off\n"
         "Shift+1 ... Shift+9   open or close panel window 1 ... 9\n"
         "F1                    this help\n"
         "F2                    the checklist, cold and dark to shut-down\n"
         "Esc                   quit";
}

}  // namespace q58::panel
