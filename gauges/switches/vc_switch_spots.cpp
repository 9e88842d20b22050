// Virtual-cockpit switch spots: an all-black 30x60 plate (nothing of it shows) with a small
// grey marker, left half off and right half on, and one click box. Each spot runs the very
// lever and click routines of its panel switch, so both always agree. A spot loads no sounds:
// its click sounds only while the panel gauge that owns the slots is installed.
#include "gauges/switches/electrical.h"
#include "module/registry.h"

constexpr int32_t kSpotSwitchPlate = kBmpSwitchSpotPlate;
constexpr int32_t kSpotSwitchMarker =
    kBmpSpotBarLeft;  // kBmpSpotBarLeft bar on the left half (off), kBmpSpotBarRight on the right (on)

#define Q58_SWITCH_SPOT(Name, tip, lever, click)                                                                       \
  static IconElement Name##_marker =                                                                                   \
      icon(element(kElementIcon, kSpotSwitchMarker, &gauge_##Name, kImageTransparent | kImageErase), kTokenNone, 3, 2, \
           lever);                                                                                                     \
  static ElementCommon* Name##_plate_children[] = {&Name##_marker.common, nullptr};                                    \
  static StaticImageElement Name##_plate =                                                                             \
      static_image(kSpotSwitchPlate, &gauge_##Name, kImageTransparent, Name##_plate_children);                         \
  static ElementCommon* Name##_elements[] = {&Name##_plate.common, nullptr};                                           \
  Q58_SWITCH_AREAS_TIP(Name, 30, 60, tip, click);                                                                      \
  GaugeDefinition gauge_##Name = definition(#Name, Name##_elements, 100, Name##_areas, service_ignore)

Q58_SWITCH_SPOT(Invis_Radio, "Radio switch", radio_switch_lever, radio_switch_click);
Q58_SWITCH_SPOT(Invis_Inverter, "Inverter switch", inverter_lever, inverter_click);

Q58_SWITCH_SPOT(Invis_StarterSw, "Starter switch", starter_switch_lever, starter_switch_click);

// The other virtual-cockpit spots (Invis_AltKnob, Invis_HorizontAretace, Invis_Starter,
// Invis_ClockSwL, Invis_ClockSwP) sit on the 50x50 plate kBmpClickSpotPlate and carry the click routines of
// their instruments; each is built beside its instrument.
