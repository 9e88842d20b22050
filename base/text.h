// Text as the project's files, scripts and command lines hold it: bytes, where only the ASCII
// letters have a case and only the ASCII blanks (space, tab, CR, LF, FF, VT) are white space.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace q58 {

// `s` without the blanks at either end.
std::string_view trim(std::string_view s);

// `s` with A-Z made a-z; every other byte as it is.
std::string lower(std::string_view s);

// Decimal, or hexadecimal after 0x (a BCD frequency reads best so), with an optional minus
// sign before either; nan and inf read as themselves. Nothing unless the whole text is one
// number with no blanks ("--5", "-0x-5" and "5 " are not numbers).
std::optional<double> decimal_or_hex(std::string_view text);

// "WIDTHxHEIGHT" as two whole numbers, e.g. "1024x768"; nothing unless the whole text is that.
std::optional<std::pair<int, int>> width_by_height(std::string_view text);

}  // namespace q58
