/*
 * Parses, compares and encodes text byte by byte, without the locale and with no state between
 * calls. The number parsers accept a whole text or give nothing, and they skip no blanks, so text
 * that may have some goes through trim() first. did_you_mean() builds on suggestion_for(), which
 * ranks lower-cased candidates by edit distance, and quote_text() builds on safe_text(), which
 * passes bytes other than control bytes through cp1250_to_utf8().
 */
#include "base/text.h"

#include <algorithm>
#include <charconv>
#include <system_error>

namespace q58 {

namespace {

bool blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

// A whole number at the start of `text`; what follows its digits goes in `rest`.
std::optional<int> leading_whole(std::string_view text, std::string_view& rest) {
  int n = 0;
  // A minus sign is accepted here, but a plus sign or a leading blank is not; a number too large
  // for an int gives nothing.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (error != std::errc() || end == text.data()) return std::nullopt;
  rest = text.substr(size_t(end - text.data()));
  return n;
}

}  // namespace

// The result points into the bytes of `s`, so it must not outlive them.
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
  // The prefix has to go before from_chars, which does not accept 0x in its hex format. "0x" alone
  // is too short to count as hexadecimal: it is read as a decimal 0 with an x left over, and so
  // refused.
  const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  if (hex) text.remove_prefix(2);
  double v = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] =
      std::from_chars(text.data(), end, v, hex ? std::chars_format::hex : std::chars_format::general);
  // A sign of its own after the one taken is not a number either.
  if (text.empty() || text[0] == '-' || error != std::errc() || at != end) return std::nullopt;
  return negative ? -v : v;
}

std::optional<std::pair<int, int>> width_by_height(std::string_view text) {
  std::string_view rest;
  const std::optional<int> width = leading_whole(text, rest);
  if (!width || !rest.starts_with('x')) return std::nullopt;
  // `rest` is both read and written here: the call gets its own view of the text after the x
  // before `rest` is replaced.
  const std::optional<int> height = leading_whole(rest.substr(1), rest);
  if (!height || !rest.empty()) return std::nullopt;
  return std::pair{*width, *height};
}

namespace {

// The fewest single-byte insertions, deletions and replacements that turn `a` into `b`, with one
// row of the usual table kept. Before round i, row[j] is the cost from the first i - 1 bytes of
// `a` to the first j of `b`. For "ab" and "b" the last cell goes from 1 to 1 to 1: one deletion.
size_t edit_distance(std::string_view a, std::string_view b) {
  std::vector<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      // The old cell is saved before it is overwritten, because the next column needs it as its
      // diagonal.
      const size_t up = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = up;
    }
  }
  return row[b.size()];
}

}  // namespace

std::string suggestion_for(std::string_view word, const std::vector<std::string>& candidates) {
  const std::string w = lower(word);
  const size_t reach = std::max<size_t>(2, w.size() / 3);
  size_t best = reach + 1;
  std::vector<std::string> nearest;
  for (const std::string& c : candidates) {
    const size_t d = edit_distance(w, lower(c));
    // A nearer candidate drops all those kept so far; equally near ones join in the order given,
    // up to three.
    if (d < best) best = d, nearest.clear();
    if (d == best && nearest.size() < 3) nearest.push_back(c);
  }
  if (nearest.empty()) return "";
  std::string out = "did you mean " + nearest[0];
  for (size_t i = 1; i < nearest.size(); ++i) out += (i + 1 == nearest.size() ? " or " : ", ") + nearest[i];
  return out + "?";
}

// A negative number gets no zero: -5 stays "-5".
std::string two_digits(int n) { return (n >= 0 && n < 10 ? "0" : "") + std::to_string(n); }

std::string did_you_mean(std::string_view word, const std::vector<std::string>& candidates) {
  const std::string suggestion = suggestion_for(word, candidates);
  // An empty suggestion gets no "; " either, so a caller can append the result without a test.
  return suggestion.empty() ? suggestion : "; " + suggestion;
}

std::string cp1250_to_utf8(std::string_view text) {
  // Code points of bytes 0x80..0xFF in Windows code page 1250; 0 where the byte is unassigned.
  static constexpr uint16_t kHigh[128] = {
      0x20AC, 0,      0x201A, 0,      0x201E, 0x2026, 0x2020, 0x2021, 0,      0x2030, 0x0160, 0x2039, 0x015A,
      0x0164, 0x017D, 0x0179, 0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0,      0x2122,
      0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6,
      0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, 0x00B0, 0x00B1, 0x02DB, 0x0142,
      0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, 0x0154,
      0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD,
      0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA,
      0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
      0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4,
      0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
  };
  std::string out;
  for (unsigned char c : text) {
    // A 0 in the table means unassigned, and such a byte becomes U+FFFD, the replacement
    // character, instead of a NUL.
    const uint32_t cp = c < 0x80 ? c : kHigh[c - 0x80] ? kHigh[c - 0x80] : 0xFFFD;
    if (cp < 0x80) {
      out += char(cp);
    } else if (cp < 0x800) {
      // Two bytes, with the top five bits in the first: U+010D gives C4 8D.
      out += char(0xC0 | cp >> 6);
      out += char(0x80 | (cp & 0x3F));
    } else {
      // Three bytes are enough for any 16-bit table entry: U+20AC gives E2 82 AC.
      out += char(0xE0 | cp >> 12);
      out += char(0x80 | (cp >> 6 & 0x3F));
      out += char(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

std::string quote_text(std::string_view text, size_t most) { return "\"" + safe_text(text, most) + "\""; }

std::string safe_text(std::string_view text, size_t most) {
  // `most` counts bytes of the source, so the result can be longer: a control byte takes four
  // characters. Cutting before the conversion also means that no UTF-8 sequence is split.
  const bool cut = text.size() > most;
  std::string out;
  for (unsigned char c : text.substr(0, most)) {
    if (c < 0x20 || c == 0x7F) {
      static const char kHex[] = "0123456789ABCDEF";
      out += std::string("\\x") + kHex[c >> 4] + kHex[c & 15];
    } else {
      out += cp1250_to_utf8(std::string_view(reinterpret_cast<const char*>(&c), 1));
    }
  }
  return cut ? out + "..." : out;
}

}  // namespace q58
