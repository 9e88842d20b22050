// The lighting dimmers Osvetleni_L and Osvetleni_P: a knob on a scale that turns 2 degrees a
// click (repeating while held) between 0 and 80. The left one switches the panel light: every
// click that leaves the knob above 5 sends "on", every one that leaves it below 5 sends "off",
// and when the light comes on by other means the knob jumps out of the off zone to 10. The
// right one only turns.
#include "gauges/switches/electrical.h"
#include "module/registry.h"

int32_t DimmerLeftPos = 0;
int32_t DimmerRightPos = 0;

constexpr int32_t kDimmerStep = 2;
constexpr int32_t kDimmerMax = 80;
constexpr int32_t kDimmerThreshold = 5;  // positions are even, so never exactly here
constexpr int32_t kDimmerLitPos = 10;

static int32_t turned(int32_t pos, int32_t by) {
  const int32_t next = pos + by;
  if (next > kDimmerMax) return kDimmerMax;
  if (next < 0) return 0;
  return next;
}

static double Q58_CALL left_dimmer_knob(NeedleElement* e) {
  if (e->source.value.number == 1.0 && DimmerLeftPos < kDimmerThreshold) DimmerLeftPos = kDimmerLitPos;
  return DimmerLeftPos;
}

static int32_t Q58_CALL left_dimmer_up(void*, uint32_t) {
  DimmerLeftPos = turned(DimmerLeftPos, kDimmerStep);
  if (DimmerLeftPos > kDimmerThreshold) host_send_event(kEventPanelLightOn);
  return 1;
}

static int32_t Q58_CALL left_dimmer_down(void*, uint32_t) {
  DimmerLeftPos = turned(DimmerLeftPos, -kDimmerStep);
  if (DimmerLeftPos < kDimmerThreshold) host_send_event(kEventPanelLightOff);
  return 1;
}

static double Q58_CALL right_dimmer_knob(NeedleElement*) { return DimmerRightPos; }

static int32_t Q58_CALL right_dimmer_up(void*, uint32_t) {
  DimmerRightPos = turned(DimmerRightPos, kDimmerStep);
  return 1;
}

static int32_t Q58_CALL right_dimmer_down(void*, uint32_t) {
  DimmerRightPos = turned(DimmerRightPos, -kDimmerStep);
  return 1;
}

// The scale with the knob turning about its centre; the right half of the dimmer turns it up,
// the left half down.
#define Q58_DIMMER(Name, knob_update, up, down)                                                                      \
  static NeedleElement Name##_knob = needle(element(kElementNeedle, kBmpDimmerKnob, &gauge_##Name,                   \
                                                    kImageTransparent | kImageErase, nullptr, {113, 109, 113, 109}), \
                                            {kTokenLightPanel, nullptr, 0, 6, knob_update});                         \
  static ElementCommon* Name##_scale_children[] = {&Name##_knob.common, nullptr};                                    \
  static StaticImageElement Name##_scale =                                                                           \
      static_image(kBmpDimmerScale, &gauge_##Name, kImageTransparent, Name##_scale_children);                        \
  static ElementCommon* Name##_elements[] = {&Name##_scale.common, nullptr};                                         \
  static MouseArea Name##_areas[] = {                                                                                \
      area_parent(43840),                                                                                            \
      area_child(117, 11, 100, 200, kCursorUp, kMouseLeft | kMouseRepeat, up),                                       \
      area_child(16, 11, 100, 200, kCursorDown, kMouseLeft | kMouseRepeat, down),                                    \
      area_end_parent(),                                                                                             \
      area_end(),                                                                                                    \
  };                                                                                                                 \
  GaugeDefinition gauge_##Name = definition(#Name, Name##_elements, 50, Name##_areas, service_ignore)

Q58_DIMMER(Osvetleni_L, left_dimmer_knob, left_dimmer_up, left_dimmer_down);
Q58_DIMMER(Osvetleni_P, right_dimmer_knob, right_dimmer_up, right_dimmer_down);
