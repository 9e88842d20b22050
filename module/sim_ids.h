// Simulator variables (tokens) and events the module uses, by number. The tokens come from
// the token table (token_list.h), which the host's variable store is made from too.
#pragma once

#include <cstdint>

enum Token : uint32_t {
  kTokenNone = 0,
#define Q58_TOKEN(name, number, ...) name = number,
#include "module/token_list.h"
};

enum Event : uint32_t {
  kEventThrottleIncrease = 0x1003E,
  kEventThrottleDecrease = 0x10042,
  kEventElevatorTrimDown = 0x10047,
  kEventElevatorTrimUp = 0x1004F,
  kEventMagnetoDecrease = 0x10062,
  kEventMagnetoIncrease = 0x10063,
  kEventComWholeDown = 0x10064,
  kEventComWholeUp = 0x10065,
  kEventComFractionDown = 0x10066,
  kEventComFractionUp = 0x10067,
  kEventXpdrThousandsUp = 0x10073,
  kEventXpdrHundredsUp = 0x10074,
  kEventXpdrTensUp = 0x10075,
  kEventXpdrUnitsUp = 0x10076,
  kEventPanelLight = 0x100D6,
  kEventLandingLight = 0x100D7,
  kEventParkingBrake = 0x100D8,
  kEventFlapsDown = 0x100DE,
  kEventFlapsUp = 0x100DF,
  kEventPropellerIncrease = 0x100E9,
  kEventPropellerDecrease = 0x100EB,
  kEventAltimeterSettingUp = 0x1015B,
  kEventAltimeterSettingDown = 0x1015C,
  kEventToggleCentrePanel = 0x10173,
  kEventToggleSwitchPanel = 0x10174,
  kEventFuelSelectorOff = 0x101A3,    // tank selector lever to the left: closed
  kEventFuelSelectorLeft = 0x101A5,   // lever in the middle: left tanks
  kEventFuelSelectorRight = 0x101A6,  // lever to the right: right tanks
  kEventEngineStart = 0x101EB,
  kEventPanelLightOn = 0x10208,
  kEventPanelLightOff = 0x10209,
  kEventPitotHeatOn = 0x10218,
  kEventPitotHeatOff = 0x10219,
  kEventStrobeLight = 0x102BF,
  kEventTaxiLight = 0x102C0,
  kEventBatterySwitch = 0x102C1,
  kEventGeneratorSwitch = 0x102C2,
  kEventRudderTrimLeft = 0x102E6,
  kEventRudderTrimRight = 0x102E7,
  kEventAvionicsSwitch = 0x102F5,
  kEventPrimer = 0x10328,
  kEventComSwap = 0x10344,       // exchange the active and standby communication frequencies
  kEventMasterSwitch = 0x10348,  // also the logo light
  kEventRecognitionLight = 0x10349,
  kEventLightsSwitch = 0x1034B,
  kEventToggleExit = 0x10355,
  kEventXpdrThousandsDown = 0x10397,
  kEventXpdrHundredsDown = 0x10398,
  kEventXpdrTensDown = 0x10399,
  kEventXpdrUnitsDown = 0x1039A,
  kEventCabinLight = 0x10413,
};
