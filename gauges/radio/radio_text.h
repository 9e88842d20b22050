// The radio stack's text fields: the hexadecimal text of a binary-coded token as "%X" gives
// it, and the bounded write into a string element's buffer. The module has no C runtime, so
// these few characters are formatted here rather than by a library routine.
#pragma once

#include <cstdint>

#include "module/gauge.h"

// Upper-case hexadecimal digits of v without leading zeros ("0" for 0), with a terminator.
struct HexText {
  char digits[9];
  uint32_t length;  // 1 to 8
};

inline HexText hex_text(uint32_t v) {
  HexText t{};
  char reversed[8];
  uint32_t n = 0;
  do {
    const uint32_t d = v & 0xF;
    reversed[n++] = static_cast<char>(d < 10 ? '0' + d : 'A' + (d - 10));
    v >>= 4;
  } while (v != 0);
  for (uint32_t i = 0; i < n; ++i) t.digits[i] = reversed[n - 1 - i];
  t.digits[n] = '\0';
  t.length = n;
  return t;
}

// The two strings joined ("%s%s"), cut at the element's maximum length, then the terminator:
// the buffer the host lends holds that many characters and one more.
inline void write_text(StringElement* e, const char* first, const char* second) {
  char* out = e->text;
  if (out == nullptr) return;
  uint32_t n = 0;
  for (const char* s = first; *s != '\0' && n < e->max_length; ++s) out[n++] = *s;
  for (const char* s = second; *s != '\0' && n < e->max_length; ++s) out[n++] = *s;
  out[n] = '\0';
}

// The failures that blank a radio text field: keys 20 and 9, both with action 0.
#define Q58_TEXT_FAILURES(Name) static FailureEntry Name[] = {{20, 0, 0}, {9, 0, 0}, {0, 0, 0}}
