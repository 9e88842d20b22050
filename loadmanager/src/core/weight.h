// Weight text, pounds text, over-weight check and the replacement lines.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "loadmanager/src/core/texts.h"

namespace q58lm {

// The weight-text rule, as the VCL's StrToInt: optional leading blanks (spaces), an optional
// sign, then decimal digits, or hexadecimal digits after "$" or "0x" ("0X"), with nothing
// after the number; the value must fit in a signed 32-bit integer. Anything else, the empty
// text included, gives no value.
std::optional<int32_t> StrToInt(std::string_view text);

// "'%s' is not a valid integer value" with the text for %s.
std::string InvalidIntegerText(std::string_view text);

// Pounds: kilograms x 2.204, rounded to the nearest whole number, an exact half to the even
// neighbour (exact decimal arithmetic); the decimal text, with a leading minus sign when
// negative, cut to its first 8 characters.
int64_t Pounds(int32_t kg);
std::string PoundsText(int32_t kg);

// The five weights plus 730 greater than 1350 (exact arithmetic, no 32-bit wrap).
bool IsOverWeight(const std::array<int32_t, kStationCount>& kg);

// The station line for station 0..4: key, "= ", '"', pounds, rest of record, '"'.
std::string StationLine(int station, int32_t kg);

enum class View { Portside, Starboard };
std::string_view EyepointLine(View view);

}  // namespace q58lm
