// The power levers: Plyn, the throttle, and Vrtule, the propeller lever, whose knobs follow
// the simulator's lever variables and whose halves send its increase and decrease events; and
// Smes, the mixture lever, which is the cockpit's alone (the simulator's mixture does not
// follow it) and turns 45 degrees counter-clockwise from rich to lean.
#include "gauges/controls/engine_controls.h"
#include "module/registry.h"
#include "module/sim_units.h"

// The knob's travel divides by 16383, not 16384: this gauge's own figure, the top of the
// simulator's lever, so the knob reaches the top of its slot exactly at full.
constexpr double kKnobTravelDivisor = 16383.0;
static_assert(kKnobTravelDivisor == kLeverFullScale);
constexpr double kThrottleTravel = 95.0;
constexpr double kPropellerTravel = 44.0;
constexpr int32_t kMixtureStep = 2, kMixtureLean = 100;
constexpr double kMixtureLeanAngle = -45.0;

// The knob stands `travel` pixels down at 0 and at the top at 16383.
static double lever_knob(double value, double travel) { return travel - value * travel / kKnobTravelDivisor; }

// ---- Plyn ---------------------------------------------------------------------------------

static double Q58_CALL throttle_knob(SliderElement* e) { return lever_knob(e->source_y.value.number, kThrottleTravel); }

static int32_t Q58_CALL throttle_up(void*, uint32_t) {
  host_send_event(kEventThrottleIncrease);
  return 1;
}

static int32_t Q58_CALL throttle_down(void*, uint32_t) {
  host_send_event(kEventThrottleDecrease);
  return 1;
}

static SliderElement Plyn_knob =
    slider(element(kElementSlider, kBmpThrottleKnob, &gauge_Plyn, kImageTransparent | kImageErase),
           {kTokenNone, 1.0, nullptr}, {kTokenThrottle, 1.0, throttle_knob});
static ElementCommon* Plyn_slot_children[] = {&Plyn_knob.common, nullptr};
static StaticImageElement Plyn_slot =
    static_image(kBmpThrottleSlot, &gauge_Plyn, kImageTransparent, Plyn_slot_children);
static ElementCommon* Plyn_elements[] = {&Plyn_slot.common, nullptr};

static MouseArea Plyn_areas[] = {
    area_parent(43884),
    area_child(7, 0, 100, 60, kCursorUp, kMouseLeft | kMouseRepeat, throttle_up),
    area_child(7, 61, 100, 60, kCursorDown, kMouseLeft | kMouseRepeat, throttle_down),
    area_end_parent(),
    area_end(),
};

GaugeDefinition gauge_Plyn = definition("Plyn", Plyn_elements, 100, Plyn_areas, service_ignore);

// ---- Smes ---------------------------------------------------------------------------------

// Rich (0) is the lever as drawn; each step of 2 turns it 0.9 degrees further.
static double Q58_CALL mixture_lever(NeedleElement*) {
  return static_cast<double>(MixtureLeverPosition) / kMixtureLean * kMixtureLeanAngle;
}

static int32_t Q58_CALL mixture_leaner(void*, uint32_t) {
  MixtureLeverPosition += kMixtureStep;
  if (MixtureLeverPosition > kMixtureLean) MixtureLeverPosition = kMixtureLean;
  return 1;
}

static int32_t Q58_CALL mixture_richer(void*, uint32_t) {
  MixtureLeverPosition -= kMixtureStep;
  if (MixtureLeverPosition < 0) MixtureLeverPosition = 0;
  return 1;
}

static NeedleElement Smes_lever = needle(
    element(kElementNeedle, kBmpMixtureLever, &gauge_Smes, kImageTransparent | kImageErase, nullptr, {102, 69, 34, 59}),
    {kTokenMixture, nullptr, 0, 6, mixture_lever});
static ElementCommon* Smes_boss_children[] = {&Smes_lever.common, nullptr};
static StaticImageElement Smes_boss = static_image(kBmpMixtureBoss, &gauge_Smes, kImageTransparent, Smes_boss_children);
static ElementCommon* Smes_elements[] = {&Smes_boss.common, nullptr};

static MouseArea Smes_areas[] = {
    area_parent(0),
    area_child(0, 0, 90, 160, kCursorUp, kMouseLeft | kMouseRepeat, mixture_leaner),
    area_child(93, 0, 90, 160, kCursorDown, kMouseLeft | kMouseRepeat, mixture_richer),
    area_end_parent(),
    area_end(),
};

GaugeDefinition gauge_Smes = definition("Smes", Smes_elements, 100, Smes_areas, service_ignore);

// ---- Vrtule -------------------------------------------------------------------------------

static double Q58_CALL propeller_knob(SliderElement* e) {
  return lever_knob(e->source_y.value.number, kPropellerTravel);
}

static int32_t Q58_CALL propeller_up(void*, uint32_t) {
  host_send_event(kEventPropellerIncrease);
  return 1;
}

static int32_t Q58_CALL propeller_down(void*, uint32_t) {
  host_send_event(kEventPropellerDecrease);
  return 1;
}

static SliderElement Vrtule_knob =
    slider(element(kElementSlider, kBmpPropellerKnob, &gauge_Vrtule, kImageTransparent | kImageErase),
           {kTokenNone, 1.0, nullptr}, {kTokenPropeller, 1.0, propeller_knob});
static ElementCommon* Vrtule_slot_children[] = {&Vrtule_knob.common, nullptr};
static StaticImageElement Vrtule_slot =
    static_image(kBmpPropellerSlot, &gauge_Vrtule, kImageTransparent, Vrtule_slot_children);
static ElementCommon* Vrtule_elements[] = {&Vrtule_slot.common, nullptr};

static MouseArea Vrtule_areas[] = {
    area_parent(43882),
    area_child(4, 0, 65, 45, kCursorUp, kMouseLeft | kMouseRepeat, propeller_up),
    area_child(4, 60, 65, 45, kCursorDown, kMouseLeft | kMouseRepeat, propeller_down),
    area_end_parent(),
    area_end(),
};

GaugeDefinition gauge_Vrtule = definition("Vrtule", Vrtule_elements, 20, Vrtule_areas, service_ignore);
