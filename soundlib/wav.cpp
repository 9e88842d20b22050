/*
 * Turns the bytes of a WAV file into mono 16-bit frames, and builds the header for writing one.
 * Parsing runs in a fixed order: the RIFF header, the chunk walk, the format fields, then
 * decoding. The low-level readers check no bounds, so each stage relies on what the earlier ones
 * established. A stage reports failure as a non-empty string, which the parser wraps in an error
 * result and returns at once.
 */
#include "soundlib/wav.h"

#include <optional>

namespace q58::wav {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr size_t kRiffHeaderBytes = 12;
constexpr size_t kChunkHeaderBytes = 8;
constexpr size_t kPcmFmtBytes = 16;

uint16_t read_u16(std::span<const uint8_t> b, size_t at) { return static_cast<uint16_t>(b[at] | (b[at + 1] << 8)); }

// Little-endian, low half first: the bytes 22 56 00 00 (hex) give 0x5622, which is 22050. The
// caller makes sure four bytes exist at `at`.
uint32_t read_u32(std::span<const uint8_t> b, size_t at) {
  return static_cast<uint32_t>(read_u16(b, at)) | (static_cast<uint32_t>(read_u16(b, at + 2)) << 16);
}

// The array type takes four-letter literals plus their NUL; the loop leaves the NUL out.
bool tag_is(std::span<const uint8_t> b, size_t at, const char (&tag)[5]) {
  for (size_t i = 0; i < 4; ++i)
    if (b[at + i] != static_cast<uint8_t>(tag[i])) return false;
  return true;
}

// Chunk ids in messages, with anything unprintable shown as '?'.
std::string tag_text(std::span<const uint8_t> b, size_t at) {
  std::string text;
  for (size_t i = 0; i < 4; ++i) text += (b[at + i] >= 0x20 && b[at + i] < 0x7f) ? char(b[at + i]) : '?';
  return text;
}

// Views into the caller's bytes, not copies. An empty chunk still counts as found, so it is told
// apart from a missing one.
struct Chunks {
  std::optional<std::span<const uint8_t>> fmt;
  std::optional<std::span<const uint8_t>> data;
};

std::string check_riff_header(std::span<const uint8_t> b) {
  if (b.size() < kRiffHeaderBytes)
    return "only " + std::to_string(b.size()) + " bytes: shorter than a RIFF/WAVE header";
  if (!tag_is(b, 0, "RIFF")) return "does not start with 'RIFF' (found '" + tag_text(b, 0) + "')";
  if (!tag_is(b, 8, "WAVE")) return "RIFF form is '" + tag_text(b, 8) + "', not 'WAVE'";
  // The stored size leaves out the tag and itself, hence the 8. The sum is 64-bit so that a size
  // near 2^32 cannot wrap and pass. Bytes after the form are accepted.
  if (uint64_t{read_u32(b, 4)} + 8 > b.size())
    return "RIFF size " + std::to_string(read_u32(b, 4)) + " runs past the end of the " + std::to_string(b.size()) +
           " bytes given";
  return {};
}

// Walks the chunks of the RIFF form; the first fmt and the first data chunk are kept.
std::string find_chunks(std::span<const uint8_t> b, Chunks& out) {
  const size_t end = size_t{read_u32(b, 4)} + 8;
  size_t at = kRiffHeaderBytes;
  // A tail too short for a chunk header is ignored. A RIFF size of 0 gives an end of 8, so the
  // loop does not run and the missing fmt chunk is reported.
  while (at + kChunkHeaderBytes <= end) {
    const uint64_t size = read_u32(b, at + 4);
    const size_t body = at + kChunkHeaderBytes;
    if (body + size > end)
      return "chunk '" + tag_text(b, at) + "' of " + std::to_string(size) + " bytes runs past the end of the RIFF form";
    const auto span = b.subspan(body, static_cast<size_t>(size));
    if (tag_is(b, at, "fmt ") && !out.fmt) out.fmt = span;
    if (tag_is(b, at, "data") && !out.data) out.data = span;
    // Odd chunks are followed by a pad byte: a size of 5 advances 6. If the pad would lie past the
    // end, the loop condition stops the walk.
    at = body + static_cast<size_t>(size) + (size & 1);
  }
  if (!out.fmt) return "no 'fmt ' chunk";
  if (!out.data) return "no 'data' chunk";
  return {};
}

std::string read_format(std::span<const uint8_t> fmt, PcmFormat& out) {
  if (fmt.size() < kPcmFmtBytes) return "'fmt ' chunk of " + std::to_string(fmt.size()) + " bytes is too short for PCM";
  if (const uint16_t tag = read_u16(fmt, 0); tag != kFormatPcm)
    return "format tag " + std::to_string(tag) + " is not PCM (1)";
  out = {read_u16(fmt, 2), read_u16(fmt, 14), read_u32(fmt, 4)};
  if (out.channels != 1 && out.channels != 2)
    return std::to_string(out.channels) + " channels: only mono or stereo plays";
  if (out.bits != 8 && out.bits != 16) return std::to_string(out.bits) + " bits per sample: only 8 or 16 plays";
  if (out.rate < kMinRate || out.rate > kMaxRate)
    return "sample rate " + std::to_string(out.rate) + " Hz is outside " + std::to_string(kMinRate) + ".." +
           std::to_string(kMaxRate);
  if (read_u16(fmt, 12) != out.block_align())
    return "block align " + std::to_string(read_u16(fmt, 12)) + " does not match " + std::to_string(out.block_align()) +
           " for this format";
  // Comes after the range checks, which keep the product small: at most 96000 x 4 = 384000.
  if (read_u32(fmt, 8) != out.rate * out.block_align())
    return "byte rate " + std::to_string(read_u32(fmt, 8)) + " does not match rate x block align";
  return {};
}

// Stored 8-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255 becomes
// 32512.
int16_t sample_at(std::span<const uint8_t> data, size_t at, uint16_t bits) {
  if (bits == 8) return static_cast<int16_t>((data[at] - 128) * 256);
  return static_cast<int16_t>(read_u16(data, at));
}

// Frames to mono 16-bit; a trailing partial frame is ignored.
std::vector<int16_t> decode_mono(std::span<const uint8_t> data, const PcmFormat& format) {
  const size_t frames = data.size() / format.block_align();
  const size_t bytes_per_sample = format.bits / 8;
  std::vector<int16_t> mono(frames);
  for (size_t f = 0; f < frames; ++f) {
    int32_t sum = 0;
    for (size_t c = 0; c < format.channels; ++c)
      sum += sample_at(data, f * format.block_align() + c * bytes_per_sample, format.bits);
    // Two 16-bit samples can add up to 65534, so the sum is 32-bit. The average rounds toward
    // zero: -3 / 2 gives -1.
    mono[f] = static_cast<int16_t>(sum / format.channels);
  }
  return mono;
}

void put_u16(uint8_t* at, uint16_t v) {
  at[0] = static_cast<uint8_t>(v);
  at[1] = static_cast<uint8_t>(v >> 8);
}

void put_u32(uint8_t* at, uint32_t v) {
  put_u16(at, static_cast<uint16_t>(v));
  put_u16(at + 2, static_cast<uint16_t>(v >> 16));
}

void put_tag(uint8_t* at, const char (&tag)[5]) {
  for (size_t i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(tag[i]);
}

}  // namespace

ParseResult parse(std::span<const uint8_t> bytes) {
  if (std::string error = check_riff_header(bytes); !error.empty()) return ParseError{error};
  Chunks chunks;
  if (std::string error = find_chunks(bytes, chunks); !error.empty()) return ParseError{error};
  PcmFormat format;
  if (std::string error = read_format(*chunks.fmt, format); !error.empty()) return ParseError{error};
  // read_format has limited the block align to 1, 2 or 4, so decode_mono cannot divide by zero.
  if (chunks.data->size() < format.block_align()) return ParseError{"'data' chunk holds no complete sample"};
  return PcmSound{format, decode_mono(*chunks.data, format)};
}

std::array<uint8_t, kCanonicalHeaderBytes> canonical_header(const PcmFormat& format, uint32_t data_bytes) {
  std::array<uint8_t, kCanonicalHeaderBytes> h{};
  put_tag(&h[0], "RIFF");
  // Counts the pad byte of odd data, which the data chunk's own size leaves out: 5 bytes give 36 +
  // 5 + 1 = 42 here and 5 below.
  put_u32(&h[4], static_cast<uint32_t>(kCanonicalHeaderBytes - 8 + data_bytes + (data_bytes & 1)));
  put_tag(&h[8], "WAVE");
  put_tag(&h[12], "fmt ");
  put_u32(&h[16], static_cast<uint32_t>(kPcmFmtBytes));
  put_u16(&h[20], kFormatPcm);
  put_u16(&h[22], format.channels);
  put_u32(&h[24], format.rate);
  put_u32(&h[28], format.rate * format.block_align());
  put_u16(&h[32], format.block_align());
  put_u16(&h[34], format.bits);
  put_tag(&h[36], "data");
  put_u32(&h[40], data_bytes);
  return h;
}

}  // namespace q58::wav
