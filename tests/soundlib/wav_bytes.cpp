/*
 * Reads and writes little-endian fields at byte offsets, builds canonical 44-byte-header WAV
 * images from them, and serves such images to the sound library. The make_wav helpers lay out
 * bytes, FakeResources::put stores them by module and id, and the library fetches them through
 * resolve() once install() has registered it. The store is one map shared by the whole process.
 */
#include "tests/soundlib/wav_bytes.h"

#include <algorithm>
#include <cstring>

#include "soundlib/fssound_control.h"

namespace q58::test {

// Low byte first, as RIFF wants: 22050 (0x5622) is stored as 22 56. `at + 1` must lie inside the
// vector, since nothing is checked or grown.
void put_u16(Bytes& b, size_t at, uint16_t v) {
  b[at] = static_cast<uint8_t>(v);
  b[at + 1] = static_cast<uint8_t>(v >> 8);
}

void put_u32(Bytes& b, size_t at, uint32_t v) {
  put_u16(b, at, static_cast<uint16_t>(v));
  put_u16(b, at + 2, static_cast<uint16_t>(v >> 16));
}

uint16_t get_u16(const Bytes& b, size_t at) { return static_cast<uint16_t>(b[at] | (b[at + 1] << 8)); }
// The upper half is widened before the shift; as a plain int, a half of 0x8000 or more would
// overflow.
uint32_t get_u32(const Bytes& b, size_t at) { return get_u16(b, at) | (uint32_t{get_u16(b, at + 2)} << 16); }
int16_t get_i16(const Bytes& b, size_t at) { return static_cast<int16_t>(get_u16(b, at)); }

Bytes make_wav(uint16_t channels, uint16_t bits, uint32_t rate, const Bytes& data) {
  Bytes b(44 + data.size());
  std::memcpy(&b[0], "RIFF", 4);
  // Everything after the first 8 bytes: 200 bytes of data give 236. Odd data gets no pad byte
  // here.
  put_u32(b, kRiffSize, static_cast<uint32_t>(36 + data.size()));
  std::memcpy(&b[8], "WAVEfmt ", 8);
  put_u32(b, kFmtSize, 16);
  put_u16(b, kFormatTag, 1);
  put_u16(b, kChannels, channels);
  put_u32(b, kRate, rate);
  put_u32(b, kByteRate, rate * channels * bits / 8);
  put_u16(b, kBlockAlign, static_cast<uint16_t>(channels * bits / 8));
  put_u16(b, kBits, bits);
  std::memcpy(&b[36], "data", 4);
  put_u32(b, kDataSize, static_cast<uint32_t>(data.size()));
  std::copy(data.begin(), data.end(), b.begin() + 44);
  return b;
}

Bytes make_wav16(const std::vector<int16_t>& frames, uint32_t rate) {
  Bytes data(frames.size() * 2);
  for (size_t i = 0; i < frames.size(); ++i) put_u16(data, 2 * i, static_cast<uint16_t>(frames[i]));
  return make_wav(1, 16, rate, data);
}

Bytes make_wav8(size_t frames, uint8_t value, uint32_t rate) { return make_wav(1, 8, rate, Bytes(frames, value)); }

std::map<std::pair<uint32_t, uint32_t>, Bytes>& FakeResources::store() {
  // Built on first use, so it exists whichever test file asks first.
  static std::map<std::pair<uint32_t, uint32_t>, Bytes> resources;
  return resources;
}

void FakeResources::install() {
  store().clear();
  FSSoundSetResourceResolver(&FakeResources::resolve);
}

void FakeResources::put(uint32_t module, uint32_t id, Bytes bytes) { store()[{module, id}] = std::move(bytes); }

// Hands out pointers into the stored vector. They hold until the same key is put again or
// install() clears the map; adding other keys does not move them. On a miss, `data` and `size` are
// left untouched.
int FakeResources::resolve(uint32_t module, const char* type, uint32_t id, const uint8_t** data, size_t* size) {
  if (std::strcmp(type, "SOUND") != 0) return 0;
  auto it = store().find({module, id});
  if (it == store().end()) return 0;
  *data = it->second.data();
  *size = it->second.size();
  return 1;
}

}  // namespace q58::test
