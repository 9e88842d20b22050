// The electrical panel's toggle switches: master, battery, generator, instruments, lights,
// landing light, taxi light, strobe light, pitot heat, radio and starter. Each click plays the
// switch's click and sends its event (the simulator flips its own state, and the lever
// follows the token on the next update), except radio and starter, whose positions live in
// the module. The master and pitot heat levers publish their positions as module-wide flags.
#include "gauges/switches/electrical.h"
#include "module/registry.h"

int32_t MasterSwitchOn = 0;
int32_t PitotHeatOn = 0;
int32_t RadioSwitchOn = 0;
int32_t StarterSwitchOn = 0;

VariableRecord SharedVar755 = variable(kTokenInstrumentSupply);
VariableRecord SharedVar753 = variable(kTokenBusVoltage);

double refresh_instrument_supply() {
  host_read_variable(&SharedVar755);
  return SharedVar755.value.number;
}

bool instrument_power_present() {
  const double supply = refresh_instrument_supply();
  return MasterSwitchOn != 0 && supply != 0.0;
}

bool bus_power_present() {
  host_read_variable(&SharedVar753);
  return MasterSwitchOn != 0 && SharedVar753.value.number != 0.0;
}

constexpr int32_t kSwitchBezel = kBmpToggleBezel;
constexpr int32_t kSwitchLever =
    kBmpToggleLeverDown;  // kBmpToggleLeverDown lever down (off), kBmpToggleLeverUp lever up (on)
constexpr int32_t kSwitchWidth = 48, kSwitchHeight = 73;
constexpr int32_t kMasterBezel = kBmpMasterBezel;
constexpr int32_t kMasterLever =
    kBmpMasterLeverLeft;  // kBmpMasterLeverLeft lever to the left (off), kBmpMasterLeverRight to the right (on)
constexpr int32_t kMasterWidth = 80, kMasterHeight = 49;

static int32_t click_and_send(SoundSlotId click, uint32_t event_id) {
  sound_slot_play_once(click);
  host_send_event(event_id);
  return 1;
}

// ---- levers ----------------------------------------------------------------------------------

// The token's value as it is: 0 shows the lever off, 1 on.
static double Q58_CALL lever_follows_token(IconElement* e) { return e->source.value.number; }

// Only exactly 1.0 counts as on.
static double Q58_CALL lever_on_at_one(IconElement* e) { return e->source.value.number == 1.0 ? 1.0 : 0.0; }

// Any nonzero value counts as on.
static double Q58_CALL master_lever(IconElement* e) {
  MasterSwitchOn = e->source.value.number != 0.0 ? 1 : 0;
  return MasterSwitchOn;
}

static double Q58_CALL pitot_lever(IconElement* e) {
  PitotHeatOn = e->source.value.number == 1.0 ? 1 : 0;
  return PitotHeatOn;
}

double Q58_CALL radio_switch_lever(IconElement*) { return RadioSwitchOn; }

double Q58_CALL starter_switch_lever(IconElement*) { return StarterSwitchOn; }

// ---- clicks ----------------------------------------------------------------------------------

static int32_t Q58_CALL master_click(void*, uint32_t) { return click_and_send(kSlotMaster, kEventMasterSwitch); }
static int32_t Q58_CALL battery_click(void*, uint32_t) { return click_and_send(kSlotBattery, kEventBatterySwitch); }
static int32_t Q58_CALL generator_click(void*, uint32_t) {
  return click_and_send(kSlotSwitchClick, kEventGeneratorSwitch);
}
static int32_t Q58_CALL instruments_click(void*, uint32_t) {
  return click_and_send(kSlotSwitchClick, kEventAvionicsSwitch);
}
static int32_t Q58_CALL lights_click(void*, uint32_t) { return click_and_send(kSlotSwitchClick, kEventLightsSwitch); }
static int32_t Q58_CALL landing_click(void*, uint32_t) { return click_and_send(kSlotSwitchClick, kEventLandingLight); }
static int32_t Q58_CALL taxi_click(void*, uint32_t) { return click_and_send(kSlotSwitchClick, kEventTaxiLight); }
static int32_t Q58_CALL strobe_click(void*, uint32_t) { return click_and_send(kSlotSwitchClick, kEventStrobeLight); }

// The pitot heat switch chooses its event by the flag its lever last wrote.
static int32_t Q58_CALL pitot_click(void*, uint32_t) {
  if (PitotHeatOn == 1) return click_and_send(kSlotSwitchOff, kEventPitotHeatOff);
  return click_and_send(kSlotSwitchClick, kEventPitotHeatOn);
}

int32_t Q58_CALL radio_switch_click(void*, uint32_t) {
  if (RadioSwitchOn == 1) {
    sound_slot_play_once(kSlotSwitchOff);
    RadioSwitchOn = 0;
  } else {
    sound_slot_play_once(kSlotSwitchClick);
    RadioSwitchOn = 1;
  }
  return 1;
}

int32_t Q58_CALL starter_switch_click(void*, uint32_t) {
  sound_slot_play_once(kSlotSwitchClick);
  StarterSwitchOn = StarterSwitchOn == 1 ? 0 : 1;
  return 1;
}

// ---- sound slots -----------------------------------------------------------------------------

static void Q58_CALL master_service(GaugeDefinition*, uint32_t code, uint32_t extra) {
  if (code == kServiceInstall) sound_slot_install(kSlotMaster, extra);
  if (code == kServiceKill) sound_slot_release(kSlotMaster);
}

static void Q58_CALL battery_service(GaugeDefinition*, uint32_t code, uint32_t extra) {
  if (code == kServiceInstall) sound_slot_install(kSlotBattery, extra);
  if (code == kServiceKill) sound_slot_release(kSlotBattery);
}

// The pitot heat switch also loads the common click that the other switches play.
static void Q58_CALL pitot_service(GaugeDefinition*, uint32_t code, uint32_t extra) {
  if (code == kServiceInstall) {
    sound_slot_install(kSlotSwitchClick, extra);
    sound_slot_install(kSlotSwitchOff, extra);
  }
  if (code == kServiceKill) {
    sound_slot_release(kSlotSwitchClick);
    sound_slot_release(kSlotSwitchOff);
  }
}

// ---- the gauges ------------------------------------------------------------------------------

#define Q58_LEVER_SWITCH(Name, token, update, help_id, click, service)  \
  Q58_SWITCH_ELEMENTS(Name, kSwitchBezel, kSwitchLever, token, update); \
  Q58_SWITCH_AREAS(Name, kSwitchWidth, kSwitchHeight, help_id, click);  \
  GaugeDefinition gauge_##Name = definition(#Name, Name##_elements, 100, Name##_areas, service)

#define Q58_LEVER_SWITCH_TIP(Name, token, update, tip, click)           \
  Q58_SWITCH_ELEMENTS(Name, kSwitchBezel, kSwitchLever, token, update); \
  Q58_SWITCH_AREAS_TIP(Name, kSwitchWidth, kSwitchHeight, tip, click);  \
  GaugeDefinition gauge_##Name = definition(#Name, Name##_elements, 100, Name##_areas, service_ignore)

Q58_SWITCH_ELEMENTS(Spinac_hlavni, kMasterBezel, kMasterLever, kTokenMasterSwitch, master_lever);
Q58_SWITCH_AREAS(Spinac_hlavni, kMasterWidth, kMasterHeight, 43850, master_click);
GaugeDefinition gauge_Spinac_hlavni =
    definition("Spinac_hlavni", Spinac_hlavni_elements, 100, Spinac_hlavni_areas, master_service);

Q58_LEVER_SWITCH(Spinac_baterie, kTokenBatterySwitch, lever_follows_token, 43795, battery_click, battery_service);
Q58_LEVER_SWITCH(Spinac_generator, kTokenGeneratorSwitch, lever_follows_token, 43780, generator_click, service_ignore);
Q58_LEVER_SWITCH(Spinac_pristroje, kTokenAvionicsSwitch, lever_follows_token, 43791, instruments_click, service_ignore);
Q58_LEVER_SWITCH_TIP(Spinac_osvetleni, kTokenLightNav, lever_follows_token, "Lights switch", lights_click);
Q58_LEVER_SWITCH(Spinac_landlight, kTokenLightLanding, lever_on_at_one, 43838, landing_click, service_ignore);
Q58_LEVER_SWITCH(Spinac_taxilight, kTokenLightTaxi, lever_follows_token, 43843, taxi_click, service_ignore);
Q58_LEVER_SWITCH(Spinac_strobelight, kTokenLightStrobe, lever_follows_token, 43837, strobe_click, service_ignore);
Q58_LEVER_SWITCH(Spinac_pitot, kTokenPitotHeat, pitot_lever, 43863, pitot_click, pitot_service);
Q58_LEVER_SWITCH_TIP(Spinac_radio, kTokenNone, radio_switch_lever, "Radio switch", radio_switch_click);
Q58_LEVER_SWITCH_TIP(Spinac_starter, kTokenNone, starter_switch_lever, "Starter switch", starter_switch_click);
