// Cockpit sound slots: one fixed slot per SOUND resource, shared by every gauge.
// A slot remembers whether its sound loaded, the library's handle and where to reload it from.
#pragma once

#include <cstdint>

#include "module/callconv.h"

struct SoundSlot {
  int32_t loaded;        // result of the last load
  uint32_t handle;       // the sound library's handle
  uint32_t resource_id;  // the SOUND resource the slot plays
  uint32_t module;       // module instance handle of the last install, for reloading
};

enum SoundSlotId : uint32_t {
  kSlotMagneto,          // magneto selector click
  kSlotBattery,          // battery switch click
  kSlotRadioKnob,        // radio tuning knob click
  kSlotMaster,           // master switch click
  kSlotCompressorOff,    // compressor control turned off
  kSlotCompressorOn,     // compressor control turned on
  kSlotInverterRunning,  // inverter running, looped
  kSlotInverterOff,      // inverter switched off
  kSlotInverterOn,       // inverter switched on
  kSlotPrimer,           // primer
  kSlotTankSelector,     // tank selector click
  kSlotHandPump,         // hand pump
  kSlotSwitchOff,        // pitot heat and radio switches turned off
  kSlotSwitchClick,      // the common switch click
  kSlotStarter,          // starter running, looped
  kSlotClockKnob,        // clock knob click
  kSlotPitotTest,        // pitot test, looped
  kSoundSlotCount
};

constexpr uint32_t kFirstSoundResource = 8192;  // slot n plays SOUND resource 8192 + n

extern SoundSlot SoundSlots[kSoundSlotCount];

// Load without setting the level; returns the loaded flag.
int32_t sound_slot_load(SoundSlotId slot, uint32_t module);
// Set the slot's level, only when it is loaded.
void sound_slot_set_level(SoundSlotId slot);
// Install-time load of one slot: load, then set the level when it loaded.
void sound_slot_install(SoundSlotId slot, uint32_t module);
void sound_slot_play_once(SoundSlotId slot);
// The same steps as play once, looped. Every caller asks sound_slot_is_playing first and
// starts the loop only when it is not playing, so a running loop is never started over.
void sound_slot_start_looped(SoundSlotId slot);
bool sound_slot_is_playing(SoundSlotId slot);
void sound_slot_stop(SoundSlotId slot);
void sound_slot_release(SoundSlotId slot);
