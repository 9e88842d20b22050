// The sound library's WAV reader on arbitrary bytes: a sound or a reason, never a crash, and a
// sound that fits the bytes it came from.
#include <cstdint>
#include <cstdlib>

#include "soundlib/wav.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto result = q58::wav::parse({data, size});
  if (const auto* sound = std::get_if<q58::wav::PcmSound>(&result)) {
    const auto& f = sound->format;
    if (f.channels != 1 && f.channels != 2) std::abort();
    if (f.bits != 8 && f.bits != 16) std::abort();
    if (f.rate < q58::wav::kMinRate || f.rate > q58::wav::kMaxRate) std::abort();
    // Every frame came from the input: a frame is at least one byte.
    if (sound->mono.size() > size) std::abort();
  } else if (std::get<q58::wav::ParseError>(result).message.empty()) {
    std::abort();  // a refusal always says why
  }
  return 0;
}
