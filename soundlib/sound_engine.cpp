/*
 * Keeps the loaded sounds by handle and turns play and stop into entries on the timeline, stamped
 * with the play clock. A sound remembers only its latest play's id; whether it is heard is worked
 * out from that play's end and the clock, so advancing the clock needs no pass over the sounds.
 */
#include "soundlib/sound_engine.h"

#include <algorithm>
#include <cmath>

namespace q58::sound {

constexpr int32_t kSilentLevel = -10000;

// Level -2000 gives 10^-1 = 0.1; levels above 0 are held at full gain.
double level_gain(int32_t level) {
  if (level <= kSilentLevel) return 0.0;
  return std::pow(10.0, std::min(level, 0) / 2000.0);
}

uint32_t SoundEngine::take_handle() {
  uint32_t handle;
  do {
    handle = next_handle_;
    // Wraps to 1, since 0 means no handle; the loop then skips handles still in use.
    next_handle_ = next_handle_ == UINT32_MAX ? 1 : next_handle_ + 1;
  } while (sounds_.contains(handle));
  return handle;
}

uint32_t SoundEngine::add(wav::PcmSound sound) {
  const uint32_t handle = take_handle();
  // Must be measured before the sound is moved from below.
  const uint64_t length = clock_length(sound.mono.size(), sound.format.rate);
  sounds_[handle] = Sound{std::make_shared<const wav::PcmSound>(std::move(sound)), length, 0, std::nullopt};
  return handle;
}

SoundEngine::Sound* SoundEngine::find(uint32_t handle) {
  auto it = sounds_.find(handle);
  return it == sounds_.end() ? nullptr : &it->second;
}

const SoundEngine::Sound* SoundEngine::find(uint32_t handle) const {
  auto it = sounds_.find(handle);
  return it == sounds_.end() ? nullptr : &it->second;
}

bool SoundEngine::set_level(uint32_t handle, int32_t level) {
  Sound* sound = find(handle);
  if (sound) sound->level = level;
  return sound != nullptr;
}

bool SoundEngine::play(uint32_t handle, bool loop) {
  Sound* sound = find(handle);
  if (!sound) return false;
  // Ends the previous play at the clock, so a restart does not overlap it.
  stop(handle);
  const uint64_t end = loop ? kOpenEnd : clock_ + sound->length;
  // The gain is fixed here: a later set_level affects the next play, not this one.
  sound->current = timeline_.add(Play{sound->pcm, clock_, end, loop, level_gain(sound->level)});
  return true;
}

bool SoundEngine::is_playing(uint32_t handle) const {
  const Sound* sound = find(handle);
  if (!sound || !sound->current) return false;
  const Play* latest = timeline_.find(*sound->current);
  return latest != nullptr && latest->playing_at(clock_);  // a forgotten play had ended
}

bool SoundEngine::stop(uint32_t handle) {
  Sound* sound = find(handle);
  if (!sound) return false;
  if (sound->current) timeline_.stop(*sound->current, clock_);
  return true;
}

bool SoundEngine::release(uint32_t handle) {
  // Stop has to come before the erase, which drops the play's id and would leave a loop running
  // with no way to end it. The play shares the samples, so what was already heard can still be
  // mixed.
  if (!stop(handle)) return false;
  sounds_.erase(handle);
  return true;
}

void SoundEngine::reset() {
  sounds_.clear();
  timeline_.clear();
  clock_ = 0;
  next_handle_ = 1;
}

}  // namespace q58::sound
