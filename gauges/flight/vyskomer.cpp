// Vyskomer, the altimeter: it reads metres whatever units the simulator gives altitudes in.
// The thin hand turns once per 1000 m, the broad hand once per 10 000 m, both from zero at
// six o'clock, clockwise; neither is wrapped, the host's turning is periodic. The knob at the
// lower left sends the simulator's two pressure-setting events, again on every repeat while
// held. Invis_AltKnob is the same knob in the virtual cockpit, with the same tooltip.
#include "gauges/flight/flight_state.h"
#include "module/registry.h"
#include "module/sim_units.h"

VariableRecord AltimeterUnitsVar = variable(kTokenUnitSystem);

constexpr double kMetricUnits = 2.0;
// The gauge's own feet per metre, rounded to six figures, and its inverse as the double it
// uses; the simulator's own is exact (kFeetPerMetre, 1 / 0.3048): they differ in the seventh.
constexpr double kAltimeterFeetPerMetre = 3.28084;
constexpr double kAltimeterMetresPerFoot = 0.3047999902464003;  // 1 / 3.28084
static_assert(kAltimeterFeetPerMetre - kFeetPerMetre < 1e-6 && kFeetPerMetre - kAltimeterFeetPerMetre < 1e-6);

static bool altitudes_in_metres() {
  host_read_variable(&AltimeterUnitsVar);
  return AltimeterUnitsVar.value.number == kMetricUnits;
}

// 0 m stands at 180 degrees (the hands are drawn pointing up); half a turn per
// `metres_per_half_turn`.
static double hand_angle(double altitude, double metres_per_half_turn) {
  const double metres = altitudes_in_metres() ? altitude : altitude * kAltimeterMetresPerFoot;
  return metres * 180.0 / metres_per_half_turn + 180.0;
}

static double Q58_CALL hundred_metre_hand(NeedleElement* e) { return hand_angle(e->source.value.number, 500.0); }
static double Q58_CALL kilometre_hand(NeedleElement* e) { return hand_angle(e->source.value.number, 5000.0); }

static double Q58_CALL altitude_metres(double, uint32_t, uint32_t, VariableRecord* source, GaugeDefinition*) {
  return altitudes_in_metres() ? source->value.number : source->value.number * kAltimeterMetresPerFoot;
}
static double Q58_CALL altitude_feet(double, uint32_t, uint32_t, VariableRecord* source, GaugeDefinition*) {
  return altitudes_in_metres() ? source->value.number * kAltimeterFeetPerMetre : source->value.number;
}
static double Q58_CALL setting_millibars(double, uint32_t, uint32_t, VariableRecord* source, GaugeDefinition*) {
  return source->value.number;
}

static int32_t Q58_CALL setting_up(void*, uint32_t) {
  host_send_event(kEventAltimeterSettingUp);
  return 1;
}
static int32_t Q58_CALL setting_down(void*, uint32_t) {
  host_send_event(kEventAltimeterSettingDown);
  return 1;
}

// One array for both gauges: "Alt (%2 mb): %1 m / %3 ft".
static TooltipArgument altimeter_tooltip_args[] = {
    tooltip_number(kTokenAltitude, altitude_metres),
    tooltip_number(kTokenAltimeterSetting, setting_millibars),
    tooltip_number(kTokenAltitude, altitude_feet),
};
constexpr const char* kAltimeterTooltip = "Alt (%2!d! mb): %1!d! m / %3!d! ft";
constexpr uint32_t kKnobFlags = kMouseLeft | kMouseRepeat;

// ---- Vyskomer --------------------------------------------------------------------------------

constexpr ElementPlacement kHandPivot{171, 153, 10, 130};

static NeedleElement Vyskomer_100m_hand =
    needle(element(kElementNeedle, kBmpAltimeter100mHand, &gauge_Vyskomer,
                   kImageTransparent | kImageErase | kImageTurningFace, nullptr, kHandPivot),
           {kTokenAltitude, nullptr, 0, 6, hundred_metre_hand});
static ElementCommon* Vyskomer_km_hand_children[] = {&Vyskomer_100m_hand.common, nullptr};
static NeedleElement Vyskomer_km_hand =
    needle(element(kElementNeedle, kBmpAltimeterKmHand, &gauge_Vyskomer,
                   kImageTransparent | kImageErase | kImageTurningFace, Vyskomer_km_hand_children, kHandPivot),
           {kTokenAltitude, nullptr, 0, 6, kilometre_hand});
static ElementCommon* Vyskomer_face_children[] = {&Vyskomer_km_hand.common, nullptr};
static StaticImageElement Vyskomer_face =
    static_image(kBmpAltimeterFace, &gauge_Vyskomer, kImageTransparent | kImageTurningFace, Vyskomer_face_children);
static ElementCommon* Vyskomer_body_children[] = {&Vyskomer_face.common, nullptr};
static StaticImageElement Vyskomer_body =
    static_image(kBmpAltimeterBody, &gauge_Vyskomer, kImageTransparent, Vyskomer_body_children);
static ElementCommon* Vyskomer_elements[] = {&Vyskomer_body.common, nullptr};

static MouseArea Vyskomer_areas[] = {
    area_parent(43783),
    area_tooltip(kAltimeterTooltip, altimeter_tooltip_args, Q58_COUNT(altimeter_tooltip_args)),
    area_child(33, 299, 32, 67, kCursorUp, kKnobFlags, setting_up),
    area_child(0, 299, 32, 67, kCursorDown, kKnobFlags, setting_down),
    area_end_parent(),
    area_end(),
};

GaugeDefinition gauge_Vyskomer = definition("Vyskomer", Vyskomer_elements, 100, Vyskomer_areas, service_ignore);

// ---- Invis_AltKnob ---------------------------------------------------------------------------

static MouseArea Invis_AltKnob_areas[] = {
    area_parent(0),
    area_tooltip(kAltimeterTooltip, altimeter_tooltip_args, Q58_COUNT(altimeter_tooltip_args)),
    area_child(0, 0, 40, 80, kCursorDown, kKnobFlags, setting_down),
    area_child(40, 0, 40, 80, kCursorUp, kKnobFlags, setting_up),
    area_end_parent(),
    area_end(),
};

Q58_CLICK_SPOT(Invis_AltKnob);
