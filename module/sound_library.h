// The six operations of FSSound.dll the module imports, by ordinal:
//   5 is playing, 7 play, 9 load from resource, 12 set level, 13 stop, 14 release.
// Arguments and results are 32-bit. Shared by the module (caller) and our stand-in library.
#pragma once

#include <cstdint>

#include "module/callconv.h"

#if defined(_WIN32) && defined(Q58_SOUNDLIB_BUILD)
#define Q58_SOUND_API extern "C" __declspec(dllexport)
#elif defined(_WIN32)
#define Q58_SOUND_API extern "C" __declspec(dllimport)
#else
#define Q58_SOUND_API extern "C" Q58_EXPORT
#endif

enum SoundOrdinal : uint32_t {
  kSoundOrdinalIsPlaying = 5,
  kSoundOrdinalPlay = 7,
  kSoundOrdinalLoad = 9,
  kSoundOrdinalSetLevel = 12,
  kSoundOrdinalStop = 13,
  kSoundOrdinalRelease = 14,
};

// Loads SOUND resource `resource_id` of module instance `module`; writes the new handle
// through `handle`. Returns 1 when the sound is ready, 0 otherwise.
Q58_SOUND_API uint32_t Q58_CALL SoundLoadResource(uint32_t* handle, uint32_t resource_id, uint32_t module);
Q58_SOUND_API uint32_t Q58_CALL SoundSetLevel(uint32_t handle, int32_t level);
// loop 0 plays once, 1 loops. Nonzero when playback started.
Q58_SOUND_API uint32_t Q58_CALL SoundPlay(uint32_t handle, uint32_t loop);
Q58_SOUND_API uint32_t Q58_CALL SoundIsPlaying(uint32_t handle);
Q58_SOUND_API uint32_t Q58_CALL SoundStop(uint32_t handle);
// Frees the sound and clears the handle; accepts a handle never loaded.
Q58_SOUND_API uint32_t Q58_CALL SoundRelease(uint32_t* handle);
