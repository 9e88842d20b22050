// The exported functions: the six operations the module imports and the host's controls.
// Nothing thrown inside crosses this boundary; a failure becomes the operation's 0 result.
// Called one at a time, as the module's callbacks are: there is no locking.
#include <string>
#include <vector>

#include "module/sound_library.h"
#include "soundlib/fssound_control.h"
#include "soundlib/resource_lookup.h"
#include "soundlib/sound_engine.h"
#if !defined(_WIN32)
#include "soundlib/resource_resolver.h"
#endif

namespace {

// The state shared by the exported functions: the operations append to calls, while loads and WAV
// mixes set last_error.
struct Library {
  q58::sound::SoundEngine engine;
  std::vector<FSSoundCall> calls;
  bool keep_calls = true;
  std::string last_error;
};

// Made on first use and never destroyed, so a call during process exit still finds it.
Library& library() noexcept {
  static Library* instance = new Library;
  return *instance;
}

// Result is deduced from `failure`, so the type of the zero passed in fixes the return type; the
// body's value is converted to it.
template <typename Result, typename Body>
Result guarded(Result failure, Body&& body) noexcept {
  try {
    return body();
  } catch (...) {
    return failure;
  }
}

void record(uint32_t ordinal, uint32_t a0, uint32_t a1, uint32_t a2, uint32_t result, uint32_t handle_out) {
  Library& lib = library();
  if (!lib.keep_calls) return;
  // The clock is read after the operation has run, which is the same as when it was called, since
  // only FSSoundAdvance and FSSoundReset move it.
  lib.calls.push_back(FSSoundCall{ordinal, {a0, a1, a2}, result, handle_out, lib.engine.clock()});
}

// Returns the new handle, or 0 with the reason kept in last_error.
uint32_t load(uint32_t resource_id, uint32_t module) {
  Library& lib = library();
  const q58::sound::ResourceBytes found = q58::sound::find_sound_resource(module, resource_id);
  if (!found.error.empty()) {
    lib.last_error = found.error;
    return 0;
  }
  // The found bytes are needed only up to here: the engine is given the decoded sound, not the
  // resource.
  auto parsed = q58::wav::parse(found.bytes);
  if (auto* error = std::get_if<q58::wav::ParseError>(&parsed)) {
    lib.last_error = "SOUND resource " + std::to_string(resource_id) + " is not a playable WAV: " + error->message;
    return 0;
  }
  // Clearing on success keeps an earlier failure from being reported for this load.
  lib.last_error.clear();
  return lib.engine.add(std::move(std::get<q58::wav::PcmSound>(parsed)));
}

// A failed load still writes 0 through the pointer and is still logged, so the caller's old handle
// value survives only in the log's args[0]. The old sound itself is not released.
uint32_t load_into(uint32_t* handle, uint32_t resource_id, uint32_t module) {
  // Read before the load overwrites it. A null pointer is logged as handle 0.
  const uint32_t before = handle ? *handle : 0;
  uint32_t loaded = 0;
  if (handle) {
    loaded = load(resource_id, module);
    *handle = loaded;
  } else {
    library().last_error = "no handle pointer given";
  }
  record(kSoundOrdinalLoad, before, resource_id, module, loaded != 0, loaded);
  return loaded != 0;
}

// A null pointer acts as handle 0, which the engine never gives out, so the result is 0. Otherwise
// the caller's handle is zeroed even when it named no sound, and a second release through the same
// pointer returns 0.
uint32_t release(uint32_t* handle) {
  const uint32_t before = handle ? *handle : 0;
  const uint32_t freed = library().engine.release(before);
  if (handle) *handle = 0;
  record(kSoundOrdinalRelease, before, 0, 0, freed, 0);
  return freed;
}

// The four operations that take a handle and one value, recorded the same way.
template <typename Op>
uint32_t on_handle(uint32_t ordinal, uint32_t handle, uint32_t value, Op&& op) {
  // The operation runs before the logging because its result is part of the record.
  const uint32_t result = op(library().engine) ? 1 : 0;
  record(ordinal, handle, value, 0, result, 0);
  return result;
}

}  // namespace

Q58_SOUND_API uint32_t Q58_CALL SoundLoadResource(uint32_t* handle, uint32_t resource_id, uint32_t module) {
  return guarded(0u, [&] { return load_into(handle, resource_id, module); });
}

Q58_SOUND_API uint32_t Q58_CALL SoundSetLevel(uint32_t handle, int32_t level) {
  return guarded(0u, [&] {
    // The log holds the level's bit pattern, so -10000 is stored as 4294957296 and must be cast
    // back to int32_t when read; the engine gets the signed value.
    return on_handle(kSoundOrdinalSetLevel, handle, static_cast<uint32_t>(level),
                     [&](auto& engine) { return engine.set_level(handle, level); });
  });
}

Q58_SOUND_API uint32_t Q58_CALL SoundPlay(uint32_t handle, uint32_t loop) {
  return guarded(0u, [&] {
    // The log keeps the value as passed, while the engine sees only zero or nonzero: 5 is logged
    // as 5 and loops just as 1 does.
    return on_handle(kSoundOrdinalPlay, handle, loop, [&](auto& engine) { return engine.play(handle, loop != 0); });
  });
}

Q58_SOUND_API uint32_t Q58_CALL SoundIsPlaying(uint32_t handle) {
  return guarded(0u, [&] {
    return on_handle(kSoundOrdinalIsPlaying, handle, 0, [&](auto& engine) { return engine.is_playing(handle); });
  });
}

Q58_SOUND_API uint32_t Q58_CALL SoundStop(uint32_t handle) {
  return guarded(
      0u, [&] { return on_handle(kSoundOrdinalStop, handle, 0, [&](auto& engine) { return engine.stop(handle); }); });
}

Q58_SOUND_API uint32_t Q58_CALL SoundRelease(uint32_t* handle) {
  return guarded(0u, [&] { return release(handle); });
}

Q58_SOUND_CONTROL void FSSoundAdvance(uint32_t samples) { library().engine.advance(samples); }

Q58_SOUND_CONTROL uint64_t FSSoundClock() { return library().engine.clock(); }

Q58_SOUND_CONTROL size_t FSSoundCallCount() { return library().calls.size(); }

// Copies the entry out, so the caller's record stays good after the log grows or is cleared.
// Returns 0 and leaves `out` untouched for an index past the end.
Q58_SOUND_CONTROL int FSSoundGetCall(size_t index, FSSoundCall* out) {
  const auto& calls = library().calls;
  if (!out || index >= calls.size()) return 0;
  *out = calls[index];
  return 1;
}

Q58_SOUND_CONTROL void FSSoundClearCalls() { library().calls.clear(); }

Q58_SOUND_CONTROL void FSSoundKeepCalls(int keep) {
  Library& lib = library();
  lib.keep_calls = keep != 0;
  // Entries logged so far go too, so switching logging back on starts from an empty log.
  if (!lib.keep_calls) lib.calls = {};
}

// Handles from before the reset must not be used after it, because numbering starts again at 1 and
// an old handle could name a new sound. The native resource resolver is kept outside Library and
// stays set.
Q58_SOUND_CONTROL void FSSoundReset() {
  Library& lib = library();
  lib.engine.reset();
  lib.calls.clear();
  lib.keep_calls = true;
  lib.last_error.clear();
}

Q58_SOUND_CONTROL int FSSoundMixToWav(const char* path) {
  return guarded(0, [&] {
    Library& lib = library();
    // mix_to_file returns an empty string on success, so last_error serves as both the message and
    // the success flag.
    lib.last_error = path ? lib.engine.mix_to_file(path) : "no path given";
    return lib.last_error.empty() ? 1 : 0;
  });
}

// Unlike the WAV mix, this leaves last_error alone; 0 is the only sign of failure, and it is also
// the result for a count of 0.
Q58_SOUND_CONTROL size_t FSSoundMixRange(uint64_t from, size_t count, int16_t* out) {
  if (out == nullptr) return 0;
  return guarded(size_t{0}, [&] { return library().engine.mix_range(from, count, out); });
}

Q58_SOUND_CONTROL void FSSoundForgetPlays(uint64_t before) { library().engine.forget_plays(before); }

Q58_SOUND_CONTROL size_t FSSoundPlayCount() { return library().engine.play_count(); }

// Points into last_error itself, so a later load, WAV mix or reset can change or invalidate the
// text; copy it to keep it.
Q58_SOUND_CONTROL const char* FSSoundLastError() { return library().last_error.c_str(); }

#if !defined(_WIN32)
Q58_SOUND_CONTROL void FSSoundSetResourceResolver(FSSoundResourceResolver resolver) {
  q58::sound::set_resource_resolver(resolver);
}
#endif
