// The module's 17 SOUND resources: id, format and exact file size, and how each is made.
// Every file is a 44-byte canonical WAV header and PCM data, mono, 22050 Hz.
#pragma once

#include <cstdint>
#include <span>

#include "resources/sounds/recipes.h"

namespace q58::synth {

enum SoundResource : uint32_t {
  kSoundMagneto,
  kSoundBattery,
  kSoundRadioKnob,
  kSoundMaster,
  kSoundCompressorOff,
  kSoundCompressorOn,
  kSoundInverterRunning,
  kSoundInverterOff,
  kSoundInverterOn,
  kSoundPrimer,
  kSoundTankSelector,
  kSoundHandPump,
  kSoundSwitchOff,
  kSoundSwitchClick,
  kSoundStarter,
  kSoundClockKnob,
  kSoundPitotTest,
  kSoundResourceCount
};

struct SoundEntry {
  uint32_t id;
  uint16_t bits;
  uint32_t bytes;  // whole file
  Recipe recipe;
  const char* role;

  uint32_t samples() const;
};

std::span<const SoundEntry> sound_table();

}  // namespace q58::synth
