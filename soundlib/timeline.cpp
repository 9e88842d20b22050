/*
 * Records when each play started and ended and renders any stretch of that record into 16-bit
 * samples on demand. Both the live mix and the WAV file go through mix_block, which adds up the
 * plays overlapping a stretch, so they agree sample for sample. Ids grow with each add, and
 * mix_block relies on plays being added in order of their start.
 */
#include "soundlib/timeline.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "soundlib/fssound_control.h"

namespace q58::sound {
namespace {

constexpr size_t kMixBlock = 16384;
constexpr wav::PcmFormat kMixFormat{1, 16, kSoundClockRate};
// The largest mix whose data size still fits a RIFF size field.
constexpr uint64_t kMaxMixSamples = (std::numeric_limits<uint32_t>::max() - wav::kCanonicalHeaderBytes) / 2;

// The sample of `play` heard `offset` clock samples after it started, resampled linearly
// from the sound's own rate to the clock rate; silence past the end of a play once.
double sample_after(const Play& play, uint64_t offset) {
  const auto& mono = play.sound->mono;
  // At a rate of 11025, offset 3 gives 33075: frame 1 with remainder 11025, halfway between frames
  // 1 and 2.
  const uint64_t position = offset * play.sound->format.rate;  // in units of 1/kSoundClockRate frame
  uint64_t frame = position / kSoundClockRate;
  // Tested before the wrap below, which would otherwise start a play once over again.
  if (!play.loop && frame >= mono.size()) return 0.0;
  frame %= mono.size();
  const double frac = double(position % kSoundClockRate) / kSoundClockRate;
  // At the last frame a loop blends into its first frame, and a play once holds its last value.
  const size_t next = frame + 1 < mono.size() ? frame + 1 : (play.loop ? 0 : frame);
  return mono[frame] + (mono[next] - mono[frame]) * frac;
}

int16_t clamp16(int32_t v) { return static_cast<int16_t>(std::clamp<int32_t>(v, -32768, 32767)); }

void write_samples(std::ofstream& out, const std::vector<int32_t>& acc) {
  std::vector<uint8_t> bytes(acc.size() * 2);
  for (size_t i = 0; i < acc.size(); ++i) {
    // Low byte first, as WAV needs, whatever the machine's byte order.
    const auto s = static_cast<uint16_t>(clamp16(acc[i]));
    bytes[2 * i] = static_cast<uint8_t>(s);
    bytes[2 * i + 1] = static_cast<uint8_t>(s >> 8);
  }
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

// Rounds up so the tail is not cut: 3 frames at 44100 last 1.5 clock samples and count as 2. The
// rate must not be 0.
uint64_t clock_length(size_t frames, uint32_t rate) { return (uint64_t{frames} * kSoundClockRate + rate - 1) / rate; }

uint64_t Timeline::add(Play play) {
  plays_.emplace(next_id_, std::move(play));
  return next_id_++;
}

const Play* Timeline::find(uint64_t id) const {
  const auto it = plays_.find(id);
  return it == plays_.end() ? nullptr : &it->second;
}

void Timeline::stop(uint64_t id, uint64_t clock) {
  const auto it = plays_.find(id);
  if (it == plays_.end()) return;
  Play& play = it->second;
  // A stop can only shorten a play, and never to before its start: a play from 100 to 500 stopped
  // at 300 ends at 300, stopped at 900 it still ends at 500.
  play.end = std::min(play.end, std::max(clock, play.start));
}

void Timeline::forget_ended(uint64_t clock) {
  std::erase_if(plays_, [&](const auto& entry) { return entry.second.end <= clock; });
}

uint64_t Timeline::mix_length(uint64_t clock) const {
  uint64_t length = clock;
  for (const auto& [id, play] : plays_)
    if (play.end != kOpenEnd) length = std::max(length, play.end);
  return length;
}

// Sums in 32 bits and leaves clamping to the callers, so loud plays can cancel: 30000 + 30000 -
// 40000 gives 20000, where clamping after each step would give -7233.
void Timeline::mix_block(std::vector<int32_t>& acc, uint64_t from, uint64_t clock) const {
  const uint64_t to = from + acc.size();
  for (const auto& [id, play] : plays_) {
    if (play.start >= to) break;  // the rest started later still
    const uint64_t end = std::min(play.end == kOpenEnd ? clock : play.end, to);
    for (uint64_t t = std::max(play.start, from); t < end; ++t)
      acc[t - from] += static_cast<int32_t>(std::lround(sample_after(play, t - play.start) * play.gain));
  }
}

size_t Timeline::mix_range(uint64_t from, size_t count, uint64_t clock, int16_t* out) const {
  std::vector<int32_t> acc(count, 0);
  mix_block(acc, from, clock);
  for (size_t i = 0; i < count; ++i) out[i] = clamp16(acc[i]);
  return count;
}

std::string Timeline::mix_to_file(const std::string& path, uint64_t clock) const {
  const uint64_t length = mix_length(clock);
  // Checked before the file is opened, so a refused mix does not truncate an existing file.
  if (length > kMaxMixSamples) return "the timeline is too long for one WAV file";
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return "cannot open '" + path + "' for writing";
  // The header gives the data size in advance, two bytes a sample, so the loop must write exactly
  // `length` samples.
  const auto header = wav::canonical_header(kMixFormat, static_cast<uint32_t>(length * 2));
  out.write(reinterpret_cast<const char*>(header.data()), header.size());
  std::vector<int32_t> acc;
  for (uint64_t from = 0; from < length; from += kMixBlock) {
    // The last block may be short: 20000 samples are written as 16384 and then 3616.
    acc.assign(static_cast<size_t>(std::min<uint64_t>(kMixBlock, length - from)), 0);
    mix_block(acc, from, clock);
    write_samples(out, acc);
  }
  // Pushes out buffered bytes so that a late write error shows in the check that follows.
  out.flush();
  if (!out) return "writing '" + path + "' failed";
  return {};
}

}  // namespace q58::sound
