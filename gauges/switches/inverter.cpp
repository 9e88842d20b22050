// Spinac_menic, the instrument inverter switch. Its position lives only in the module
// (InverterOn, which the gyros test); it sends no event. With the bus powered, switching on
// plays the start sound, the running loop takes over once the start sound has ended, and
// switching off stops the loop and plays the stop sound. The loop follows the power: it stops
// when power goes and starts again when it returns. Invis_Inverter shares both routines.
#include "gauges/switches/electrical.h"
#include "module/registry.h"

int32_t InverterOn = 0;

// The loop is started only by the lever update and stopped by it only when power goes;
// switching off stops it in the click.
double Q58_CALL inverter_lever(IconElement*) {
  const bool power = bus_power_present();
  if (InverterOn == 1 && !sound_slot_is_playing(kSlotInverterRunning) && !sound_slot_is_playing(kSlotInverterOn) &&
      power)
    sound_slot_start_looped(kSlotInverterRunning);
  if (sound_slot_is_playing(kSlotInverterRunning) && !power) sound_slot_stop(kSlotInverterRunning);
  return InverterOn;
}

int32_t Q58_CALL inverter_click(void*, uint32_t) {
  const bool power = bus_power_present();
  if (InverterOn == 1) {
    if (sound_slot_is_playing(kSlotInverterRunning)) sound_slot_stop(kSlotInverterRunning);
    if (power) sound_slot_play_once(kSlotInverterOff);
    InverterOn = 0;
  } else {
    if (power) sound_slot_play_once(kSlotInverterOn);
    InverterOn = 1;
  }
  return 1;
}

// Loads the running, start and stop sounds, then sets their levels, in that order.
static void Q58_CALL inverter_service(GaugeDefinition*, uint32_t code, uint32_t extra) {
  if (code == kServiceInstall) {
    sound_slot_load(kSlotInverterRunning, extra);
    sound_slot_load(kSlotInverterOn, extra);
    sound_slot_load(kSlotInverterOff, extra);
    sound_slot_set_level(kSlotInverterRunning);
    sound_slot_set_level(kSlotInverterOn);
    sound_slot_set_level(kSlotInverterOff);
  }
  if (code == kServiceKill) {
    sound_slot_release(kSlotInverterRunning);
    sound_slot_release(kSlotInverterOn);
    sound_slot_release(kSlotInverterOff);
  }
}

Q58_SWITCH_ELEMENTS(Spinac_menic, kBmpToggleBezel, kBmpToggleLeverDown, kTokenNone, inverter_lever);
Q58_SWITCH_AREAS_TIP(Spinac_menic, 48, 73, "Inverter switch", inverter_click);
GaugeDefinition gauge_Spinac_menic =
    definition("Spinac_menic", Spinac_menic_elements, 100, Spinac_menic_areas, inverter_service);
