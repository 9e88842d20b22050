// WAV files made in memory for the tests, written field by field so a test can garble any
// of them, and the resources they are served from.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace q58::test {

using Bytes = std::vector<uint8_t>;

// Offsets of the canonical 44-byte header.
enum WavField : size_t {
  kRiffSize = 4,
  kFmtSize = 16,
  kFormatTag = 20,
  kChannels = 22,
  kRate = 24,
  kByteRate = 28,
  kBlockAlign = 32,
  kBits = 34,
  kDataSize = 40,
};

void put_u16(Bytes& b, size_t at, uint16_t v);
void put_u32(Bytes& b, size_t at, uint32_t v);
uint16_t get_u16(const Bytes& b, size_t at);
uint32_t get_u32(const Bytes& b, size_t at);
int16_t get_i16(const Bytes& b, size_t at);

// A canonical PCM WAV holding `data` as given.
Bytes make_wav(uint16_t channels, uint16_t bits, uint32_t rate, const Bytes& data);
// Mono 16-bit frames.
Bytes make_wav16(const std::vector<int16_t>& frames, uint32_t rate = 22050);
// Mono 8-bit frames, all of value `value` (128 is silence).
Bytes make_wav8(size_t frames, uint8_t value, uint32_t rate = 22050);

// SOUND resources served to the library through its resolver, by (module, id).
class FakeResources {
 public:
  static void install();  // sets the library's resolver and forgets every resource
  static void put(uint32_t module, uint32_t id, Bytes bytes);

 private:
  static int resolve(uint32_t module, const char* type, uint32_t id, const uint8_t** data, size_t* size);
  static std::map<std::pair<uint32_t, uint32_t>, Bytes>& store();
};

}  // namespace q58::test
