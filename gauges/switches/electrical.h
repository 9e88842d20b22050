// The electrical panel's module-wide state and the routines other gauges share with it:
// the switch flags, the two supply records, the power tests, and the icon and click
// routines that the virtual-cockpit spots reuse so that a spot and its panel switch always
// show and change the same state.
#pragma once

#include <cstdint>

#include "module/gauge.h"

// ---- module-wide state (0 at load, never saved) ----------------------------------------------

extern int32_t MasterSwitchOn;   // written by Spinac_hlavni's lever on every update: token 620 nonzero
extern int32_t PitotHeatOn;      // written by Spinac_pitot's lever on every update: token 13 exactly 1.0
extern int32_t RadioSwitchOn;    // the radio switch's own position, flipped by its click
extern int32_t StarterSwitchOn;  // the starter switch's own position, flipped by its click
extern int32_t InverterOn;       // the inverter switch's position, read by the gyro instruments
extern int32_t DimmerLeftPos;    // knob angles of the two lighting dimmers, even, 0..80
extern int32_t DimmerRightPos;

extern VariableRecord SharedVar755;  // token 755, electrical supply of the instruments
extern VariableRecord SharedVar753;  // token 753, bus voltage

// ---- power tests -----------------------------------------------------------------------------

// Refreshes SharedVar755 and returns what it holds: the instruments' electrical supply, 0 when
// they are unpowered.
double refresh_instrument_supply();
// Instruments powered: refreshes SharedVar755, then the master switch is on and it is not 0.
bool instrument_power_present();
// Bus powered: refreshes SharedVar753, then the master switch is on and it is not 0.
bool bus_power_present();

// ---- routines shared by a panel switch and its spot ------------------------------------------

double Q58_CALL radio_switch_lever(IconElement* e);
int32_t Q58_CALL radio_switch_click(void* host, uint32_t mouse_event);
double Q58_CALL starter_switch_lever(IconElement* e);
int32_t Q58_CALL starter_switch_click(void* host, uint32_t mouse_event);
double Q58_CALL inverter_lever(IconElement* e);
int32_t Q58_CALL inverter_click(void* host, uint32_t mouse_event);

// ---- records of a lever switch ---------------------------------------------------------------

// The bezel with the lever icon as its only child: icon image 0 is the lever off, image 1 on.
#define Q58_SWITCH_ELEMENTS(Name, bezel, lever, token, update)                                                 \
  static IconElement Name##_lever =                                                                            \
      icon(element(kElementIcon, lever, &gauge_##Name, kImageTransparent | kImageErase), token, 3, 2, update); \
  static ElementCommon* Name##_bezel_children[] = {&Name##_lever.common, nullptr};                             \
  static StaticImageElement Name##_bezel =                                                                     \
      static_image(bezel, &gauge_##Name, kImageTransparent, Name##_bezel_children);                            \
  static ElementCommon* Name##_elements[] = {&Name##_bezel.common, nullptr}

// One left-click box over the whole switch, inside a parent carrying the help id.
#define Q58_SWITCH_AREAS(Name, width, height, help_id, click)          \
  static MouseArea Name##_areas[] = {                                  \
      area_parent(help_id),                                            \
      area_child(0, 0, width, height, kCursorHand, kMouseLeft, click), \
      area_end_parent(),                                               \
      area_end(),                                                      \
  }

// The same, with a tooltip and help id 0.
#define Q58_SWITCH_AREAS_TIP(Name, width, height, tip, click)                                                \
  static MouseArea Name##_areas[] = {                                                                        \
      area_parent(0),    area_tooltip(tip), area_child(0, 0, width, height, kCursorHand, kMouseLeft, click), \
      area_end_parent(), area_end(),                                                                         \
  }
