#include "tools/panel/live_sound.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include <ostream>
#include <vector>

#include "soundlib/fssound_control.h"

namespace q58::panel {

namespace {
// More than this waiting in the queue means the card plays slower than the clock runs:
// what is queued is dropped rather than heard ever later.
constexpr uint32_t kMaxQueuedBytes = kSoundClockRate;  // half a second of 16-bit mono

// The process's standard error sent to /dev/null for as long as it lives.
class QuietStderr {
 public:
  QuietStderr() : saved_(dup(2)) {
    std::fflush(stderr);
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null >= 0) dup2(null, 2), close(null);
  }
  ~QuietStderr() {
    std::fflush(stderr);
    if (saved_ >= 0) dup2(saved_, 2), close(saved_);
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_;
};

}  // namespace

LiveSound::LiveSound(bool wanted, std::ostream& out) {
  FSSoundKeepCalls(0);
  mixed_to_ = FSSoundClock();
  if (!wanted) {
    out << "q58panel: sound off (--silent)\n";
    return;
  }
  // Ctrl+C and kill end the program as usual: SDL would otherwise turn them into its own
  // quit events, which nothing here reads.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The sound drivers tell of every card they fail to find on the terminal themselves: what a
  // user needs is the one line below.
  const QuietStderr quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    out << "q58panel: no sound card (" << SDL_GetError() << "): the panel runs silent\n";
    return;
  }
  SDL_AudioSpec want{}, have{};
  want.freq = int(kSoundClockRate);
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 512;
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    out << "q58panel: no sound card (" << SDL_GetError() << "): the panel runs silent\n";
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  SDL_PauseAudioDevice(device_, 0);
}

LiveSound::~LiveSound() {
  FSSoundKeepCalls(1);
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void LiveSound::catch_up() {
  const uint64_t clock = FSSoundClock();
  if (clock <= mixed_to_) return;
  if (device_ != 0) {
    std::vector<int16_t> samples(size_t(clock - mixed_to_));
    FSSoundMixRange(mixed_to_, samples.size(), samples.data());
    if (SDL_GetQueuedAudioSize(device_) > kMaxQueuedBytes) SDL_ClearQueuedAudio(device_);
    SDL_QueueAudio(device_, samples.data(), uint32_t(samples.size() * sizeof(int16_t)));
  }
  mixed_to_ = clock;
  FSSoundForgetPlays(mixed_to_);
}

}  // namespace q58::panel
