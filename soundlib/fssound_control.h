// Our stand-in sound library's own controls, beside the six operations the module imports and
// the clock a host drives: every call read back for the tests, and what played mixed to a WAV
// file or to a live output.
#pragma once

#include <cstddef>
#include <cstdint>

#include "soundlib/fssound_host.h"

struct FSSoundCall {
  uint32_t ordinal;   // the operation: kSoundOrdinalIsPlaying ... kSoundOrdinalRelease (module/sound_library.h)
  uint32_t args[3];   // as passed: the handle, then the loop flag or the level (its 32-bit
                      // pattern); for load and release the handle the pointer held on entry
                      // goes in args[0] and, for load, the resource id and module in args[1..2]
  uint32_t result;    // the value returned (for load and release: the handle written is in `handle_out`)
  uint32_t handle_out;
  uint64_t clock;     // play clock, in samples, when the call was made
};

// Every call of the six operations, in order.
Q58_SOUND_CONTROL size_t FSSoundCallCount();
Q58_SOUND_CONTROL int FSSoundGetCall(size_t index, FSSoundCall* out);  // 1 when index is valid
Q58_SOUND_CONTROL void FSSoundClearCalls();

// Forget every sound and call and set the clock to 0 (between independent runs in one process).
Q58_SOUND_CONTROL void FSSoundReset();

// Mix everything that played, on the clock's timeline, into a 22050 Hz 16-bit mono WAV file.
// A play once is mixed to its end (even past the clock), a loop still playing up to the
// clock; each play at the level its sound had when it started.
// Returns 1 on success, 0 when the file could not be written.
Q58_SOUND_CONTROL int FSSoundMixToWav(const char* path);

// Mixes the clock samples [from, from + count) of everything played so far into `out`, as
// FSSoundMixToWav would write them (loops still playing count up to the clock): for playing
// the sounds live while the clock moves on. Returns the number of samples written.
Q58_SOUND_CONTROL size_t FSSoundMixRange(uint64_t from, size_t count, int16_t* out);

// Why the last failed load or mix failed ("" after a success); valid until the next call.
Q58_SOUND_CONTROL const char* FSSoundLastError();
