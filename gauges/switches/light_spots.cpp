// Invisible virtual-cockpit click spots for the lights: Invis_CabinL, Invis_PanelL,
// Invis_LogoL, Invis_RecogL, Invis_LandL and Invis_TaxiL. Each is an all-black 50x50 plate
// (nothing of it shows) with one 80x80 click box that sends one toggle event.
#include "module/gauge.h"
#include "module/registry.h"

constexpr uint32_t kSpotPlate = kBmpClickSpotPlate;

// Invis_CabinL's root is also the element the shared routines hand to the simulator.
#define Q58_LIGHT_SPOT(Name, root_name, event_id)                                            \
  static int32_t Q58_CALL Name##_click(void*, uint32_t) {                                    \
    host_send_event(event_id);                                                               \
    return 1;                                                                                \
  }                                                                                          \
  StaticImageElement root_name = static_image(kSpotPlate, &gauge_##Name, kImageTransparent); \
  static ElementCommon* Name##_elements[] = {&root_name.common, nullptr};                    \
  static MouseArea Name##_areas[] = {                                                        \
      area_parent(0),                                                                        \
      area_child(0, 0, 80, 80, kCursorHand, kMouseLeft, Name##_click),                       \
      area_end_parent(),                                                                     \
      area_end(),                                                                            \
  };                                                                                         \
  GaugeDefinition gauge_##Name = definition(#Name, Name##_elements, 100, Name##_areas, service_ignore)

Q58_LIGHT_SPOT(Invis_CabinL, Invis_CabinL_root, kEventCabinLight);
Q58_LIGHT_SPOT(Invis_PanelL, Invis_PanelL_root, kEventPanelLight);
Q58_LIGHT_SPOT(Invis_LogoL, Invis_LogoL_root, kEventMasterSwitch);  // the logo light shares the master's event
Q58_LIGHT_SPOT(Invis_RecogL, Invis_RecogL_root, kEventRecognitionLight);
Q58_LIGHT_SPOT(Invis_LandL, Invis_LandL_root, kEventLandingLight);
Q58_LIGHT_SPOT(Invis_TaxiL, Invis_TaxiL_root, kEventTaxiLight);
