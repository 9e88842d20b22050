// The sounds the library holds, by handle, and the play clock they play against.
// Handles count up from 1 and are never reused until reset, so a released handle stays dead.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "soundlib/timeline.h"
#include "soundlib/wav.h"

namespace q58::sound {

class SoundEngine {
 public:
  // Takes a decoded sound; returns its new, nonzero handle.
  uint32_t add(wav::PcmSound sound);
  bool set_level(uint32_t handle, int32_t level);
  // Starts (or restarts) the sound; false when the handle names no sound.
  bool play(uint32_t handle, bool loop);
  bool is_playing(uint32_t handle) const;
  bool stop(uint32_t handle);
  // Stops and forgets the sound; false when the handle names no sound.
  bool release(uint32_t handle);

  void advance(uint32_t samples) { clock_ += samples; }
  uint64_t clock() const { return clock_; }
  std::string mix_to_file(const std::string& path) const { return timeline_.mix_to_file(path, clock_); }
  size_t mix_range(uint64_t from, size_t count, int16_t* out) const {
    return timeline_.mix_range(from, count, clock_, out);
  }
  void forget_plays(uint64_t before) { timeline_.forget_ended(before); }
  size_t play_count() const { return timeline_.size(); }
  void reset();

 private:
  struct Sound {
    std::shared_ptr<const wav::PcmSound> pcm;
    uint64_t length;  // on the play clock
    int32_t level = 0;
    std::optional<uint64_t> current;  // the sound's latest play on the timeline
  };

  uint32_t take_handle();
  Sound* find(uint32_t handle);
  const Sound* find(uint32_t handle) const;

  std::map<uint32_t, Sound> sounds_;
  Timeline timeline_;
  uint64_t clock_ = 0;
  uint32_t next_handle_ = 1;
};

// Playback gain of a level in hundredths of a decibel, 0 (full) down to -10000 (silent).
double level_gain(int32_t level);

}  // namespace q58::sound
