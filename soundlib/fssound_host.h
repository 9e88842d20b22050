// What a host drives in our stand-in sound library: the play clock, which it moves on with its
// frames, and (natively) where the library finds the module's sound resources. The host links
// the library for these alone; the controls the bench, the recorder and the tests use to read
// back calls and mix what played are in soundlib/fssound_control.h.
// Exported by name (C linkage, the platform's default calling convention) in both builds.
#pragma once

#include <cstddef>
#include <cstdint>

#if defined(_WIN32) && defined(Q58_SOUNDLIB_BUILD)
#define Q58_SOUND_CONTROL extern "C" __declspec(dllexport)
#elif defined(_WIN32)
#define Q58_SOUND_CONTROL extern "C" __declspec(dllimport)
#else
#define Q58_SOUND_CONTROL extern "C" __attribute__((visibility("default")))
#endif

// The play clock counts samples at 22050 Hz; one host frame at 18 per second is 1225 samples.
constexpr uint32_t kSoundClockRate = 22050;

// Advance the play clock: sounds played once end after their length; loops keep going.
Q58_SOUND_CONTROL void FSSoundAdvance(uint32_t samples);
Q58_SOUND_CONTROL uint64_t FSSoundClock();

#if !defined(_WIN32)
// Natively there are no module resources to search: the host tells the library how to find
// the bytes of resource (type, id) of a module handle it gave the module. Returns 1 when found.
// The library copies the sound while loading, so the bytes need stay valid only for that call.
using FSSoundResourceResolver = int (*)(uint32_t module, const char* type, uint32_t id, const uint8_t** data,
                                        size_t* size);
Q58_SOUND_CONTROL void FSSoundSetResourceResolver(FSSoundResourceResolver resolver);
#endif
