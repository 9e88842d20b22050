// Pixels as cairo keeps them in an ARGB32 picture: one 32-bit word, alpha in the top byte and
// each colour already multiplied by it (premultiplied), so a colour channel never exceeds alpha.
#pragma once

#include <cstdint>

namespace q58 {

// Premultiplied `s` over `d`, with pixman's rounding: each channel of d keeps (255 - alpha of s)
// / 255 of itself, as (t + (t >> 8)) >> 8 with t = d * (255 - alpha) + 128, and s is added with
// saturation (a picture whose colour exceeds its alpha still comes out as cairo draws it).
inline uint32_t over(uint32_t s, uint32_t d) {
  const uint32_t keep = 255 - (s >> 24);
  uint32_t rb = (d & 0xFF00FFu) * keep + 0x800080u;
  rb = ((rb + ((rb >> 8) & 0xFF00FFu)) >> 8) & 0xFF00FFu;
  uint32_t ag = ((d >> 8) & 0xFF00FFu) * keep + 0x800080u;
  ag = ((ag + ((ag >> 8) & 0xFF00FFu)) >> 8) & 0xFF00FFu;
  // Two channels a word apart add with room for their carries, which then fill the channel.
  rb += s & 0xFF00FFu;
  ag += (s >> 8) & 0xFF00FFu;
  rb = (rb | (0x1000100u - ((rb >> 8) & 0x10001u))) & 0xFF00FFu;
  ag = (ag | (0x1000100u - ((ag >> 8) & 0x10001u))) & 0xFF00FFu;
  return rb | ag << 8;
}

}  // namespace q58
