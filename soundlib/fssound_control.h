// Our stand-in sound library's own controls, beside the six operations the module imports and
// the clock a host drives: every call read back for the tests, and what played mixed to a WAV
// file or to a live output. A caller that reads no calls back, or makes no WAV, says so, and
// the library then keeps nothing of them: a panel left open for hours stays the size it was.
#pragma once

#include <cstddef>
#include <cstdint>

#include "soundlib/fssound_host.h"

struct FSSoundCall {
  uint32_t ordinal;  // the operation: kSoundOrdinalIsPlaying ... kSoundOrdinalRelease (module/sound_library.h)
  uint32_t args[3];  // as passed: the handle, then the loop flag or the level (its 32-bit
                     // pattern); for load and release the handle the pointer held on entry
                     // goes in args[0] and, for load, the resource id and module in args[1..2]
  uint32_t result;   // the value returned (for load and release: the handle written is in `handle_out`)
  uint32_t handle_out;
  uint64_t clock;  // play clock, in samples, when the call was made
};

// Every call of the six operations since the log was last cleared, in order.
Q58_SOUND_CONTROL size_t FSSoundCallCount();
Q58_SOUND_CONTROL int FSSoundGetCall(size_t index, FSSoundCall* out);  // 1 when index is valid
Q58_SOUND_CONTROL void FSSoundClearCalls();
// Whether calls are logged at all (they are at the start and after a reset); 0 also empties the log.
Q58_SOUND_CONTROL void FSSoundKeepCalls(int keep);

// Forget every sound and call, set the clock to 0 and log calls again (between independent
// runs in one process).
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

// Forgets the plays that ended at or before clock sample `before`, for a caller that makes no
// WAV and mixes nothing before it again: a later FSSoundMixToWav, or a mix of earlier samples,
// is silent where they played. Loops still playing and plays still sounding are kept.
Q58_SOUND_CONTROL void FSSoundForgetPlays(uint64_t before);
// The plays kept on the timeline, forgotten ones not counted.
Q58_SOUND_CONTROL size_t FSSoundPlayCount();

// Why the last failed load or mix failed ("" after a success); valid until the next call.
Q58_SOUND_CONTROL const char* FSSoundLastError();
