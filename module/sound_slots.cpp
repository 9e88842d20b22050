#include "module/sound_slots.h"

#include "module/sound_library.h"

// ORDER SoundSlotId
SoundSlot SoundSlots[kSoundSlotCount] = {
    {0, 0, 8192, 0},  // kSlotMagneto
    {0, 0, 8193, 0},  // kSlotBattery
    {0, 0, 8194, 0},  // kSlotRadioKnob
    {0, 0, 8195, 0},  // kSlotMaster
    {0, 0, 8196, 0},  // kSlotCompressorOff
    {0, 0, 8197, 0},  // kSlotCompressorOn
    {0, 0, 8198, 0},  // kSlotInverterRunning
    {0, 0, 8199, 0},  // kSlotInverterOff
    {0, 0, 8200, 0},  // kSlotInverterOn
    {0, 0, 8201, 0},  // kSlotPrimer
    {0, 0, 8202, 0},  // kSlotTankSelector
    {0, 0, 8203, 0},  // kSlotHandPump
    {0, 0, 8204, 0},  // kSlotSwitchOff
    {0, 0, 8205, 0},  // kSlotSwitchClick
    {0, 0, 8206, 0},  // kSlotStarter
    {0, 0, 8207, 0},  // kSlotClockKnob
    {0, 0, 8208, 0},  // kSlotPitotTest
};

// ORDER SoundSlotId
static const int32_t kSlotLevels[kSoundSlotCount] = {
    -1000,  // kSlotMagneto
    -1000,  // kSlotBattery
    -800,   // kSlotRadioKnob
    -1000,  // kSlotMaster
    -600,   // kSlotCompressorOff
    -600,   // kSlotCompressorOn
    -1000,  // kSlotInverterRunning
    -1000,  // kSlotInverterOff
    -1000,  // kSlotInverterOn
    -900,   // kSlotPrimer
    -800,   // kSlotTankSelector
    -800,   // kSlotHandPump
    -1000,  // kSlotSwitchOff
    -1000,  // kSlotSwitchClick
    -600,   // kSlotStarter
    -1100,  // kSlotClockKnob
    -700,   // kSlotPitotTest
};

static_assert(sizeof(SoundSlots) / sizeof(SoundSlots[0]) == 17);
static_assert(sizeof(kSlotLevels) / sizeof(kSlotLevels[0]) == kSoundSlotCount);

// A second load of a slot (its owning gauge placed on two panels) overwrites the handle without
// releasing the first: the slot is one module-wide record that both placements share. Releasing the earlier handle here
// would cut off a sound the first placement is playing (the inverter's running loop); the library keeps that earlier
// sound until it shuts down, and the owner's code 12 releases the handle the slot holds now.
int32_t sound_slot_load(SoundSlotId slot, uint32_t module) {
  SoundSlot& s = SoundSlots[slot];
  s.module = module;
  s.loaded = static_cast<int32_t>(SoundLoadResource(&s.handle, s.resource_id, s.module));
  return s.loaded;
}

void sound_slot_set_level(SoundSlotId slot) {
  if (SoundSlots[slot].loaded != 0) SoundSetLevel(SoundSlots[slot].handle, kSlotLevels[slot]);
}

void sound_slot_install(SoundSlotId slot, uint32_t module) {
  sound_slot_load(slot, module);
  sound_slot_set_level(slot);
}

// A play that fails (the sound was released under us) reloads once and plays once more;
// the level is not set again after such a reload.
static void play(SoundSlotId slot, uint32_t loop) {
  SoundSlot& s = SoundSlots[slot];
  if (s.loaded == 0) return;
  if (SoundPlay(s.handle, loop) != 0) return;
  s.loaded = static_cast<int32_t>(SoundLoadResource(&s.handle, s.resource_id, s.module));
  if (s.loaded == 1) SoundPlay(s.handle, loop);
}

void sound_slot_play_once(SoundSlotId slot) { play(slot, 0); }

void sound_slot_start_looped(SoundSlotId slot) { play(slot, 1); }

bool sound_slot_is_playing(SoundSlotId slot) {
  const SoundSlot& s = SoundSlots[slot];
  return s.loaded != 0 && SoundIsPlaying(s.handle) != 0;
}

void sound_slot_stop(SoundSlotId slot) { SoundStop(SoundSlots[slot].handle); }

void sound_slot_release(SoundSlotId slot) { SoundRelease(&SoundSlots[slot].handle); }
