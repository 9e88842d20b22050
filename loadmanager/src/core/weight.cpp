/*
 * Turns a weight text into whole kilograms and kilograms into the text the file takes. StrToInt
 * gives no value for a text it refuses, and InvalidIntegerText words that refusal. StationLine
 * gets its number through PoundsText, which cuts the result of Pounds, while IsOverWeight adds up
 * the kilograms themselves. No state is kept between calls.
 */
#include "loadmanager/src/core/weight.h"

#include <stdexcept>

namespace q58lm {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<int32_t> StrToInt(std::string_view text) {
  size_t i = 0;
  const size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;
  bool negative = false;
  if (i < n && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    ++i;
  }
  int base = 10;
  // The sign stands before the prefix, so "-$1F" gives -31.
  if (i < n && text[i] == '$') {
    base = 16;
    ++i;
  } else if (i + 1 < n && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  if (i == n) return std::nullopt;  // no digits at all
  // Magnitude limit: 2^31 for a negative number, 2^31 - 1 otherwise.
  const uint64_t limit = negative ? 0x80000000ull : 0x7FFFFFFFull;
  uint64_t magnitude = 0;
  for (; i < n; ++i) {
    int d = base == 16 ? HexDigit(text[i]) : (text[i] >= '0' && text[i] <= '9' ? text[i] - '0' : -1);
    if (d < 0) return std::nullopt;
    // The limit is checked after each digit, so the old magnitude is at most 2^31 and this step
    // cannot overflow 64 bits, however long the text.
    magnitude = magnitude * static_cast<uint64_t>(base) + static_cast<uint64_t>(d);
    if (magnitude > limit) return std::nullopt;
  }
  int64_t value = negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
  return static_cast<int32_t>(value);
}

std::string InvalidIntegerText(std::string_view text) {
  std::string out = "'";
  out.append(text.data(), text.size());
  out += "' is not a valid integer value";
  return out;
}

int64_t Pounds(int32_t kg) {
  // kg x 2.204 = kg x 2204 / 1000, exactly; |kg x 2204| < 2^43, no overflow.
  const int64_t thousandths = static_cast<int64_t>(kg) * 2204;
  const bool negative = thousandths < 0;
  const int64_t a = negative ? -thousandths : thousandths;
  int64_t q = a / 1000;
  const int64_t r = a % 1000;
  // Rounding works on the absolute value, so both signs round alike: 125 kg leaves q 275 and r
  // 500, and the odd 275 becomes 276; 375 kg leaves 826 and 500 and stays 826.
  if (r > 500 || (r == 500 && (q % 2) != 0)) ++q;
  return negative ? -q : q;
}

std::string PoundsText(int32_t kg) {
  std::string text = std::to_string(Pounds(kg));
  if (text.size() > 8) text.resize(8);
  return text;
}

bool IsOverWeight(const std::array<int32_t, kStationCount>& kg) {
  long long sum = 0;
  for (int32_t w : kg) sum += w;
  // The limit itself passes: weights adding up to 620 give 1350 and false, 621 gives true.
  return sum + kEmptyMassKg > kMassLimitKg;
}

std::string StationLine(int station, int32_t kg) {
  if (station < 0 || station >= kStationCount) throw std::out_of_range("StationLine: no such station");
  const auto i = static_cast<size_t>(station);
  std::string line(kStationKeys[i]);
  line += "= \"";
  line += PoundsText(kg);
  line += kStationRests[i];
  line += '"';
  return line;
}

std::string_view EyepointLine(View view) { return view == View::Portside ? kEyepointPortside : kEyepointStarboard; }

}  // namespace q58lm
