// The stand-in aircraft's radio stack: the communication radio's active (token 23) and standby
// frequencies with the exchange and the tuning steps, and the transponder code (token 38) with
// a step event for each digit.
//
// A frequency is coded as the simulator codes it: four hexadecimal digits d1 d2 d3 d4 for
// 1 d1 d2 . d3 d4 MHz, the last digit 2 or 7 standing for a channel ending in 25 or 75 kHz.
// The tuning steps act on the standby frequency, as the radio's own knobs do in the simulator.
#pragma once

#include <cstdint>

#include "host/aircraft.h"

namespace q58 {

constexpr uint32_t kComLowestMhz = 118;   // the band: 118.000 ...
constexpr uint32_t kComHighestMhz = 136;  // ... to 136.975 MHz
constexpr uint32_t kComChannelKhz = 25;
constexpr uint32_t kComChannelsPerMhz = 1000 / kComChannelKhz;

// One megahertz up (+1) or down (-1), wrapping from one end of the band to the other; the
// kilohertz digits stay. A value outside the band starts from its nearer end.
uint32_t com_whole_stepped(uint32_t frequency, int direction);
// One 25 kHz channel up or down, wrapping within the megahertz as a real radio's inner knob
// does; the megahertz digits stay. A value off the raster starts from the channel below it.
uint32_t com_fraction_stepped(uint32_t frequency, int direction);
// Digit `digit` (0 the units, 3 the thousands) of a transponder code one up or down, wrapping
// 7 -> 0 and 0 -> 7 without touching its neighbours. A digit above 7 steps as from 7.
uint32_t transponder_digit_stepped(uint32_t code, int digit, int direction);

void com_swap(AircraftState& s, uint32_t value);
void com_whole_up(AircraftState& s, uint32_t value);
void com_whole_down(AircraftState& s, uint32_t value);
void com_fraction_up(AircraftState& s, uint32_t value);
void com_fraction_down(AircraftState& s, uint32_t value);
void transponder_step(AircraftState& s, int digit, int direction);

template <int Digit>
void transponder_digit_up(AircraftState& s, uint32_t) {
  transponder_step(s, Digit, +1);
}
template <int Digit>
void transponder_digit_down(AircraftState& s, uint32_t) {
  transponder_step(s, Digit, -1);
}

}  // namespace q58
