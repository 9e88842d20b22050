/*
 * Tunes the radio by arithmetic on codes whose decimal digits are stored as hexadecimal ones. The
 * *_stepped functions are pure: they unpack a code, step it with wrapped() and pack it again. The
 * event functions around them fetch and store the state, with the active frequency and the
 * transponder code in the variable store and the standby frequency in the cabin.
 */
#include "host/radio_model.h"

#include <cmath>

#include "module/convert.h"
#include "module/sim_ids.h"

namespace q58 {

namespace {

uint32_t hex_digit(uint32_t v, int n) { return (v >> (4 * n)) & 0xF; }

// An integer token as the gauges read it: saturated to 32 bits, NaN as 0, taken unsigned.
uint32_t integer_token(const AircraftState& s, uint32_t token) {
  // A token without a value reads as 0.
  const double v = s.variables.get(token).value_or(0);
  return static_cast<uint32_t>(truncate_to_int32(v));
}

// Writes the 32 bits back as the signed value the store reads them as.
void set_integer_token(AircraftState& s, uint32_t token, uint32_t value) {
  // Going through int32_t lets integer_token() return the same bits: 0xFFFFFFFF is stored as -1,
  // where 4294967295 would saturate on reading.
  s.variables.derive(token, static_cast<double>(static_cast<int32_t>(value)));
}

// One place up or down among `count`, wrapping at both ends.
uint32_t wrapped(uint32_t index, int direction, uint32_t count) {
  // Needs index < count and a step of one. The 64-bit sum with count added never goes negative: 0
  // down among 8 is (0 - 1 + 8) % 8 = 7.
  return static_cast<uint32_t>((int64_t(index) + direction + count) % count);
}

}  // namespace

uint32_t com_whole_stepped(uint32_t frequency, int direction) {
  // The leading 1 is implied, not stored: 0x3697 gives 136. One up from there wraps to 118 and
  // returns 0x1897.
  uint32_t mhz = 100 + 10 * hex_digit(frequency, 3) + hex_digit(frequency, 2);
  if (mhz < kComLowestMhz) mhz = kComLowestMhz;
  if (mhz > kComHighestMhz) mhz = kComHighestMhz;
  const uint32_t band = kComHighestMhz - kComLowestMhz + 1;
  mhz = kComLowestMhz + wrapped(mhz - kComLowestMhz, direction, band);
  return ((mhz / 10 % 10) << 12) | ((mhz % 10) << 8) | (frequency & 0xFF);
}

uint32_t com_fraction_stepped(uint32_t frequency, int direction) {
  const uint32_t d3 = hex_digit(frequency, 1), d4 = hex_digit(frequency, 0);
  // Restores the 5 kHz that the code drops after a last digit of 2 or 7: 0x97 is 975 kHz, channel
  // 39, and one up wraps to 0x00.
  const uint32_t khz = 100 * d3 + 10 * d4 + (d4 == 2 || d4 == 7 ? 5 : 0);
  uint32_t channel = khz / kComChannelKhz;
  // Digits above 9 can pass the last channel, 0xFF giving 1650 kHz and channel 66, so the index is
  // capped at 39 before wrapped() sees it.
  if (channel >= kComChannelsPerMhz) channel = kComChannelsPerMhz - 1;
  const uint32_t next = wrapped(channel, direction, kComChannelsPerMhz) * kComChannelKhz;
  return (frequency & 0xFF00) | ((next / 100) << 4) | (next / 10 % 10);
}

uint32_t transponder_digit_stepped(uint32_t code, int digit, int direction) {
  uint32_t d = hex_digit(code, digit);
  if (d > 7) d = 7;
  const uint32_t shift = 4 * static_cast<uint32_t>(digit);
  // Clears the digit's four bits before setting them, so a wrap carries nothing over: 0x1277 with
  // digit 1 up becomes 0x1207. `digit` must be 0 to 3.
  return (code & 0xFFFF & ~(0xFu << shift)) | (wrapped(d, direction, 8) << shift);
}

void com_swap(AircraftState& s, uint32_t) {
  // Read before the next line overwrites the token, or the old active frequency would be lost.
  const uint32_t active = integer_token(s, kTokenComFrequency);
  set_integer_token(s, kTokenComFrequency, s.cabin.com_standby);
  s.cabin.com_standby = active;
}

void com_whole_up(AircraftState& s, uint32_t) { s.cabin.com_standby = com_whole_stepped(s.cabin.com_standby, +1); }
void com_whole_down(AircraftState& s, uint32_t) { s.cabin.com_standby = com_whole_stepped(s.cabin.com_standby, -1); }
void com_fraction_up(AircraftState& s, uint32_t) {
  s.cabin.com_standby = com_fraction_stepped(s.cabin.com_standby, +1);
}
void com_fraction_down(AircraftState& s, uint32_t) {
  s.cabin.com_standby = com_fraction_stepped(s.cabin.com_standby, -1);
}

void transponder_step(AircraftState& s, int digit, int direction) {
  set_integer_token(s, kTokenTransponderCode,
                    transponder_digit_stepped(integer_token(s, kTokenTransponderCode), digit, direction));
}

}  // namespace q58
