/*
 * Keeps the fixed list that ties each sound id to its format, file size and recipe, and hands it
 * out as a read-only span. The sizes drive the synthesis: the sample count comes from the file
 * size, not the other way round. Compile-time checks hold the list to the enum's length, to
 * consecutive ids and to sizes that divide into whole samples.
 */
#include "resources/sounds/sound_table.h"

#include <iterator>

namespace q58::synth {
namespace {

constexpr uint32_t kHeaderBytes = 44;

// ORDER SoundResource
constexpr SoundEntry kSounds[] = {
    {8192, 8, 614, magneto_click, "magneto selector click"},             // kSoundMagneto
    {8193, 8, 2180, battery_switch, "battery switch click"},             // kSoundBattery
    {8194, 16, 1168, radio_knob_click, "radio tuning knob click"},       // kSoundRadioKnob
    {8195, 8, 1646, master_switch, "master switch click"},               // kSoundMaster
    {8196, 16, 27728, compressor_off, "compressor control turned off"},  // kSoundCompressorOff
    {8197, 16, 22226, compressor_on, "compressor control turned on"},    // kSoundCompressorOn
    {8198, 8, 2024, inverter_running, "inverter running, looped"},       // kSoundInverterRunning
    {8199, 8, 5464, inverter_spin_down, "inverter switched off"},        // kSoundInverterOff
    {8200, 8, 26784, inverter_spin_up, "inverter switched on"},          // kSoundInverterOn
    {8201, 16, 17742, primer_stroke, "primer"},                          // kSoundPrimer
    {8202, 8, 928, tank_selector_click, "tank selector click"},          // kSoundTankSelector
    {8203, 16, 15690, hand_pump_stroke, "hand pump"},                    // kSoundHandPump
    {8204, 8, 1030, switch_off_click, "switch turned off"},              // kSoundSwitchOff
    {8205, 8, 840, switch_click, "common switch click"},                 // kSoundSwitchClick
    {8206, 16, 13396, starter_cranking, "starter running, looped"},      // kSoundStarter
    {8207, 8, 850, clock_knob_click, "clock knob click"},                // kSoundClockKnob
    {8208, 8, 4584, pitot_test_buzz, "pitot test, looped"},              // kSoundPitotTest
};
static_assert(std::size(kSounds) == kSoundResourceCount);

// Makes the position in the table equal the SoundResource value, so the entry for an enumerator
// can be found by index and its id is 8192 plus that value.
constexpr bool ids_follow_order() {
  for (uint32_t i = 0; i < kSoundResourceCount; ++i)
    if (kSounds[i].id != 8192 + i) return false;
  return true;
}
static_assert(ids_follow_order(), "SOUND ids run 8192.. in SoundResource order");

constexpr bool sizes_hold_whole_samples() {
  // The size is compared first because the unsigned subtraction would wrap for anything smaller
  // than the header; passing also means at least one sample.
  for (const SoundEntry& s : kSounds)
    if (s.bytes <= kHeaderBytes || (s.bytes - kHeaderBytes) % (s.bits / 8) != 0) return false;
  return true;
}
static_assert(sizes_hold_whole_samples(), "every size is a header plus whole samples");

}  // namespace

// Entry 8198 gives (2024 - 44) / 1 = 1980 samples, the length kInverterLoopSamples assumes for the
// spin-up and spin-down pitch; change them together.
uint32_t SoundEntry::samples() const { return (bytes - kHeaderBytes) / (bits / 8); }

std::span<const SoundEntry> sound_table() { return kSounds; }

}  // namespace q58::synth
