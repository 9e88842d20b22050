// Simulator variables (tokens) and events the module uses, by number.
// The host's variable store and stand-in aircraft are keyed by the same names.
#pragma once

#include <cstdint>

enum Token : uint32_t {
  kTokenNone = 0,
  kTokenLightPanel = 10,          // panel light on (left dimmer)
  kTokenPitotHeat = 13,           // pitot heat switch
  kTokenLightLanding = 14,        // landing light switch
  kTokenComFrequency = 23,       // integer: BCD, 0x2345 is 123.45 MHz
  kTokenTransponderCode = 38,    // integer: BCD, one digit per code digit
  kTokenAirspeed = 61,            // indicated airspeed, knots
  kTokenVerticalSpeed = 65,       // vertical speed, 256 counts per m/s
  kTokenGeneratorSwitch = 363,    // generator (alternator) switch
  kTokenBatterySwitch = 364,      // battery switch
  kTokenLightStrobe = 368,        // strobe light switch
  kTokenLightTaxi = 369,          // taxi light switch
  kTokenLightNav = 619,           // lights switch
  kTokenMasterSwitch = 620,       // master switch
  kTokenAvionicsSwitch = 740,     // instruments switch
  kTokenBusVoltage = 753,         // main bus voltage
  kTokenInstrumentSupply = 755,   // electrical supply of the instruments
};

enum Event : uint32_t {
  kEventPanelLight = 0x100D6,
  kEventLandingLight = 0x100D7,
  kEventToggleCentrePanel = 0x10173,
  kEventToggleSwitchPanel = 0x10174,
  kEventPanelLightOn = 0x10208,
  kEventPanelLightOff = 0x10209,
  kEventPitotHeatOn = 0x10218,
  kEventPitotHeatOff = 0x10219,
  kEventStrobeLight = 0x102BF,
  kEventTaxiLight = 0x102C0,
  kEventBatterySwitch = 0x102C1,
  kEventGeneratorSwitch = 0x102C2,
  kEventAvionicsSwitch = 0x102F5,
  kEventMasterSwitch = 0x10348,   // also the logo light
  kEventRecognitionLight = 0x10349,
  kEventLightsSwitch = 0x1034B,
  kEventCabinLight = 0x10413,
};
