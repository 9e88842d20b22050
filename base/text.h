// Text as the project's files, scripts and command lines hold it: bytes, where only the ASCII
// letters have a case and only the ASCII blanks (space, tab, CR, LF, FF, VT) are white space.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace q58 {

// `s` without the blanks at either end.
std::string_view trim(std::string_view s);

// A number of a key or section name as files write it, at least two digits: 7 -> "07".
std::string two_digits(int n);

// `s` with A-Z made a-z; every other byte as it is.
std::string lower(std::string_view s);

// Decimal, or hexadecimal after 0x (a BCD frequency reads best so), with an optional minus
// sign before either; nan and inf read as themselves. Nothing unless the whole text is one
// number with no blanks ("--5", "-0x-5" and "5 " are not numbers).
std::optional<double> decimal_or_hex(std::string_view text);

// "WIDTHxHEIGHT" as two whole numbers, e.g. "1024x768"; nothing unless the whole text is that.
std::optional<std::pair<int, int>> width_by_height(std::string_view text);

// The candidates nearest to a misspelt word (ignoring case, so a difference of case alone comes
// first), at most three, as "did you mean A, B or C?", or nothing when none is near.
std::string suggestion_for(std::string_view word, const std::vector<std::string>& candidates);
// The same to end a message with: "; did you mean A, B or C?", or nothing.
std::string did_you_mean(std::string_view word, const std::vector<std::string>& candidates);

// Text of the Czech Windows code page (1250), which panel files and titles are written in, as
// UTF-8.
std::string cp1250_to_utf8(std::string_view text);

// Text from a file, fit to be quoted in a message: in double quotes, at most `most` characters
// of it (then "..."), its code page's letters as the characters they are, and control bytes as
// \xNN, so that nothing of the file can steer the terminal.
std::string quote_text(std::string_view text, size_t most = 60);
// The same without the quotes.
std::string safe_text(std::string_view text, size_t most = 60);

}  // namespace q58
