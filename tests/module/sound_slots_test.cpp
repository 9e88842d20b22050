// The sound slots on their own, against the stand-in sound library and WAV bytes made here.
#include "module/sound_slots.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "soundlib/fssound_control.h"

namespace {

// A canonical PCM WAV, 8-bit mono 22050 Hz, of `samples` samples.
std::vector<uint8_t> wav(uint32_t samples) {
  std::vector<uint8_t> b;
  // Lowest byte first, as RIFF wants it: 22050 is 0x5622 and goes out as 22 56 00 00.
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
  };
  auto u16 = [&](uint16_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
  };
  // Takes exactly four characters and no terminator, which is why "fmt " needs its trailing space.
  auto tag = [&](const char* t) {
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(t[i]));
  };
  tag("RIFF");
  // Counts what follows this field: 4 bytes of "WAVE", 24 of the format chunk, 8 of the data
  // chunk's header, then the samples. 1500 samples give 1536.
  u32(36 + samples);
  tag("WAVE");
  tag("fmt ");
  u32(16);
  u16(1);
  u16(1);
  u32(22050);
  // Bytes per second, equal to the sample rate because a mono 8-bit sample is one byte.
  u32(22050);
  u16(1);
  u16(8);
  tag("data");
  u32(samples);
  // Unsigned 8-bit samples rest at 128, so the recording is silence.
  b.resize(b.size() + samples, 128);
  return b;
}

// resolve hands out pointers into these vectors, which hold only until an entry is erased or the
// map is assigned again.
std::map<uint32_t, std::vector<uint8_t>> g_sounds;  // resource id -> bytes, module 7 only

int resolve(uint32_t module, const char* type, uint32_t id, const uint8_t** data, size_t* size) {
  auto it = g_sounds.find(id);
  // A miss returns 0 and leaves the outputs untouched; the iterator is followed only after this
  // check.
  if (module != 7 || std::string(type) != "SOUND" || it == g_sounds.end()) return 0;
  *data = it->second.data();
  *size = it->second.size();
  return 1;
}

// Empties the log as it reads it, so each call reports what happened since the last. Tests also
// call it bare to drop the setup's calls.
std::vector<uint32_t> ordinals() {
  std::vector<uint32_t> out;
  for (size_t i = 0; i < FSSoundCallCount(); ++i) {
    FSSoundCall c{};
    FSSoundGetCall(i, &c);
    out.push_back(c.ordinal);
  }
  FSSoundClearCalls();
  return out;
}

class Slots : public ::testing::Test {
 protected:
  void SetUp() override {
    FSSoundReset();
    FSSoundSetResourceResolver(resolve);
    g_sounds = {{8195, wav(1500)}, {8198, wav(2000)}, {8205, wav(800)}};
    // The slots are global and outlive a test, so they are put back to unloaded here.
    for (SoundSlot& s : SoundSlots) s.loaded = 0, s.handle = 0, s.module = 0;
  }
};

TEST_F(Slots, InstallLoadsThenSetsTheLevelOnlyWhenLoaded) {
  sound_slot_install(kSlotMaster, 7);
  EXPECT_EQ(SoundSlots[kSlotMaster].loaded, 1);
  EXPECT_EQ(SoundSlots[kSlotMaster].module, 7u);
  sound_slot_install(kSlotBattery, 7);  // no such resource
  EXPECT_EQ(SoundSlots[kSlotBattery].loaded, 0);
  // The master slot loads (9) and sets its level (12); the battery slot's load fails, so no second
  // 12 follows.
  EXPECT_EQ(ordinals(), (std::vector<uint32_t>{9, 12, 9}));
}

TEST_F(Slots, UnloadedSlotIsNeverPlayedNorReloaded) {
  sound_slot_play_once(kSlotSwitchClick);
  sound_slot_start_looped(kSlotSwitchClick);
  EXPECT_FALSE(sound_slot_is_playing(kSlotSwitchClick));
  // The log stays empty after all three calls: an unloaded slot does not reach the library's play.
  EXPECT_TRUE(ordinals().empty());
}

TEST_F(Slots, PlayAfterReleaseReloadsOnceAndPlaysWithoutSettingTheLevel) {
  sound_slot_install(kSlotSwitchClick, 7);
  sound_slot_release(kSlotSwitchClick);
  EXPECT_EQ(SoundSlots[kSlotSwitchClick].loaded, 1);  // kept after a release
  ordinals();
  sound_slot_play_once(kSlotSwitchClick);
  // The first play (7) finds the sound released, the slot loads it again (9) and plays once more
  // (7). No 12 appears.
  EXPECT_EQ(ordinals(), (std::vector<uint32_t>{7, 9, 7}));
  EXPECT_TRUE(sound_slot_is_playing(kSlotSwitchClick));
}

TEST_F(Slots, FailedReloadSilencesTheSlot) {
  sound_slot_install(kSlotSwitchClick, 7);
  sound_slot_release(kSlotSwitchClick);
  g_sounds.erase(8205);
  ordinals();
  sound_slot_play_once(kSlotSwitchClick);
  EXPECT_EQ(SoundSlots[kSlotSwitchClick].loaded, 0);
  sound_slot_play_once(kSlotSwitchClick);
  // The first play fails and so does the reload, which clears loaded; the second play therefore
  // adds nothing.
  EXPECT_EQ(ordinals(), (std::vector<uint32_t>{7, 9}));
}

// The caller has already asked whether the loop plays: starting it is the play alone.
TEST_F(Slots, LoopStartIsOnePlayAndRunsUntilStopped) {
  sound_slot_install(kSlotInverterRunning, 7);
  ordinals();
  sound_slot_start_looped(kSlotInverterRunning);
  EXPECT_EQ(ordinals(), (std::vector<uint32_t>{7}));
  // A sound played once would have ended after 2000 of these 20000 samples.
  FSSoundAdvance(10 * 2000);  // ten lengths of the recording
  EXPECT_TRUE(sound_slot_is_playing(kSlotInverterRunning));
  sound_slot_stop(kSlotInverterRunning);
  EXPECT_FALSE(sound_slot_is_playing(kSlotInverterRunning));
}

TEST_F(Slots, PlayOnceEndsAfterItsLength) {
  sound_slot_install(kSlotMaster, 7);
  sound_slot_play_once(kSlotMaster);
  // One sample short of the 1500 in the recording, so the next step tests the exact end.
  FSSoundAdvance(1499);
  EXPECT_TRUE(sound_slot_is_playing(kSlotMaster));
  FSSoundAdvance(1);
  EXPECT_FALSE(sound_slot_is_playing(kSlotMaster));
}

}  // namespace
