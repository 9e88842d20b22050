// The panel-window buttons: Panel_spinace ("S") and Panel_close_A (a cross) toggle the switch
// panel window, Panel_stred (a downward triangle) the centre panel window. The simulator keeps
// which windows are open; a click only sends the toggle.
#include "module/gauge.h"
#include "module/registry.h"

#define Q58_PANEL_BUTTON(Name, bitmap, image_flags, event_id)                                 \
  static int32_t Q58_CALL Name##_click(void*, uint32_t) {                                     \
    host_send_event(event_id);                                                                \
    return 1;                                                                                 \
  }                                                                                           \
  static StaticImageElement Name##_button = static_image(bitmap, &gauge_##Name, image_flags); \
  static ElementCommon* Name##_elements[] = {&Name##_button.common, nullptr};                 \
  static MouseArea Name##_areas[] = {                                                         \
      area_parent(0),                                                                         \
      area_child(0, 0, 18, 16, kCursorHand, kMouseLeft, Name##_click),                        \
      area_end_parent(),                                                                      \
      area_end(),                                                                             \
  };                                                                                          \
  GaugeDefinition gauge_##Name = definition(#Name, Name##_elements, 100, Name##_areas, service_ignore)

Q58_PANEL_BUTTON(Panel_spinace, kBmpButtonSwitchPanel, kImageTransparent, kEventToggleSwitchPanel);
Q58_PANEL_BUTTON(Panel_close_A, kBmpButtonClose, kImageTransparent, kEventToggleSwitchPanel);
Q58_PANEL_BUTTON(Panel_stred, kBmpButtonCentrePanel, kImageTurningFace, kEventToggleCentrePanel);  // drawn opaque
