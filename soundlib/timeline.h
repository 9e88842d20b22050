// Everything that played, on the play clock: one entry per play, from its start to its
// stop or its natural end, until it is forgotten. Mixes the whole timeline down to one 22050 Hz
// 16-bit mono WAV.
#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "soundlib/wav.h"

namespace q58::sound {

constexpr uint64_t kOpenEnd = std::numeric_limits<uint64_t>::max();

// How far a sound of `frames` frames at `rate` Hz reaches on the play clock (rounded up).
uint64_t clock_length(size_t frames, uint32_t rate);

struct Play {
  std::shared_ptr<const wav::PcmSound> sound;  // shared, so a released sound still mixes
  uint64_t start;
  uint64_t end;  // kOpenEnd for a loop that has not been stopped
  bool loop;
  double gain;

  bool playing_at(uint64_t clock) const { return start <= clock && clock < end; }
};

class Timeline {
 public:
  // Returns the id of the new play; ids count up, so plays are in the order they started.
  uint64_t add(Play play);
  // The play of that id, or null once it has been forgotten.
  const Play* find(uint64_t id) const;
  void stop(uint64_t id, uint64_t clock);
  // Forgets every play that ended at or before `clock`: a mix that starts there or later is
  // the same without them. Loops still open are kept.
  void forget_ended(uint64_t clock);
  size_t size() const { return plays_.size(); }
  void clear() { plays_.clear(); }

  // Open loops are mixed up to `clock`; plays once are mixed to their end, even past it.
  // Returns an empty string on success, otherwise what went wrong.
  std::string mix_to_file(const std::string& path, uint64_t clock) const;

  // The samples [from, from + count) of that mix into `out`; returns count.
  size_t mix_range(uint64_t from, size_t count, uint64_t clock, int16_t* out) const;

 private:
  uint64_t mix_length(uint64_t clock) const;
  void mix_block(std::vector<int32_t>& acc, uint64_t from, uint64_t clock) const;

  std::map<uint64_t, Play> plays_;  // by id
  uint64_t next_id_ = 0;
};

}  // namespace q58::sound
