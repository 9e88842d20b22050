// The sounds the stand-in sound library plays, to the sound card as the clock moves on:
// after each update the samples of that update are mixed and queued. Without a sound card
// (or with --silent) it says so once and stays quiet. The window reads no calls back and
// makes no WAV: while a LiveSound lives the library logs no calls, and forgets each play once
// it has been mixed to its end.
#pragma once

#include <cstdint>
#include <iosfwd>

namespace q58::panel {

class LiveSound {
 public:
  // Opens the default output (SDL's audio, 22050 Hz mono); `out` hears why it cannot.
  LiveSound(bool wanted, std::ostream& out);
  ~LiveSound();
  LiveSound(const LiveSound&) = delete;
  LiveSound& operator=(const LiveSound&) = delete;

  bool playing() const { return device_ != 0; }
  // Queues whatever the library mixed since the last call, up to its clock now; the plays
  // that ended before are forgotten.
  void catch_up();

 private:
  uint32_t device_ = 0;
  uint64_t mixed_to_ = 0;
};

}  // namespace q58::panel
