#include "base/text.h"

#include <charconv>
#include <system_error>

namespace q58 {

namespace {

bool blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

// A whole number and nothing after it, from the start of `text`; what follows the digits
// goes in `rest`.
std::optional<int> leading_whole(std::string_view text, std::string_view& rest) {
  int n = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (error != std::errc() || end == text.data()) return std::nullopt;
  rest = text.substr(size_t(end - text.data()));
  return n;
}

}  // namespace

std::string_view trim(std::string_view s) {
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return out;
}

std::optional<double> decimal_or_hex(std::string_view text) {
  const bool negative = text.starts_with('-');
  if (negative) text.remove_prefix(1);
  const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  if (hex) text.remove_prefix(2);
  double v = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, v, hex ? std::chars_format::hex : std::chars_format::general);
  // A sign of its own after the one taken is not a number either.
  if (text.empty() || text[0] == '-' || error != std::errc() || at != end) return std::nullopt;
  return negative ? -v : v;
}

std::optional<std::pair<int, int>> width_by_height(std::string_view text) {
  std::string_view rest;
  const std::optional<int> width = leading_whole(text, rest);
  if (!width || !rest.starts_with('x')) return std::nullopt;
  const std::optional<int> height = leading_whole(rest.substr(1), rest);
  if (!height || !rest.empty()) return std::nullopt;
  return std::pair{*width, *height};
}

}  // namespace q58
