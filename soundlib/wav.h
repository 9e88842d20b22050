// PCM WAV reading and writing for the sound library, its tests and the sound synthesiser.
// Reading accepts only what the library can play: RIFF/WAVE with a PCM fmt chunk, mono or
// stereo, 8 or 16 bits, a sane rate and a data chunk that lies inside the bytes given.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace q58::wav {

constexpr uint32_t kMinRate = 4000;
constexpr uint32_t kMaxRate = 96000;
constexpr size_t kCanonicalHeaderBytes = 44;

struct PcmFormat {
  uint16_t channels = 1;
  uint16_t bits = 16;
  uint32_t rate = 22050;

  uint16_t block_align() const { return static_cast<uint16_t>(channels * (bits / 8)); }
};

// A decoded sound: its format as stored and its frames mixed down to mono 16-bit.
struct PcmSound {
  PcmFormat format;
  std::vector<int16_t> mono;
};

struct ParseError {
  std::string message;
};

using ParseResult = std::variant<PcmSound, ParseError>;

// Never throws on bad input: every malformation is a ParseError naming what is wrong.
ParseResult parse(std::span<const uint8_t> bytes);

// The 44-byte header of a file holding one fmt chunk and one data chunk of `data_bytes`.
std::array<uint8_t, kCanonicalHeaderBytes> canonical_header(const PcmFormat& format, uint32_t data_bytes);

}  // namespace q58::wav
