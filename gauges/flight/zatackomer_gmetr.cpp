// Zatackomer, the turn indicator: a pointer on a low pivot that leans towards L or P with the
// rate of turn while the instruments have power, and the inclinometer ball in its tube below.
// Gmetr, the accelerometer (-5 to 10 g): the main needle and two thin markers that keep the
// highest and lowest load factor seen since the reset button brought them back to 1 g.
#include "gauges/switches/electrical.h"
#include "module/registry.h"

// ---- Zatackomer ---------------------------------------------------------------------------

constexpr double kTurnPointerPerRate = 0.025;  // degrees of pointer deflection per unit of turn rate
constexpr double kTurnPointerStop = 35.0;
constexpr double kBallPixelsAcross = 0.5826771;
constexpr double kBallRise = 0.047244;  // the tube curves up: the ball rises as it moves to either side

// Without power the pointer goes back to the centre, 3 degrees per update.
static double Q58_CALL turn_pointer(NeedleElement* e) {
  double x = e->source.value.number * kTurnPointerPerRate;
  if (!instrument_power_present()) return 0.0;
  if (x > kTurnPointerStop) x = kTurnPointerStop;
  if (x < -kTurnPointerStop) x = -kTurnPointerStop;
  return x;
}

static double Q58_CALL turn_ball_across(SliderElement* e) { return e->source_x.value.number * kBallPixelsAcross; }

static double Q58_CALL turn_ball_rise(SliderElement* e) {
  double v = e->source_y.value.number;
  if (v > 0) v = -v;
  return v * kBallRise;
}

// The ball: both axes read the same slip token, and the slider moves by the results as pixels.
constexpr SliderElement ball_slider(ElementCommon common, uint32_t token, SliderUpdate across, SliderUpdate rise) {
  SliderElement e{};
  e.common = common;
  e.source_x = variable(token);
  e.scale_x = 1.0;
  e.source_y = variable(token);
  e.scale_y = 1.0;
  e.update_x = across;
  e.update_y = rise;
  return e;
}

static SliderElement Zatackomer_ball =
    ball_slider(element(kElementSlider, kBmpTurnBall, &gauge_Zatackomer,
                        kImageTransparent | kImageErase | kImageTurningFace, nullptr, {117, 144}),
                kTokenTurnBall, turn_ball_across, turn_ball_rise);
static NeedleElement Zatackomer_pointer =
    needle(element(kElementNeedle, kBmpTurnPointer, &gauge_Zatackomer,
                   kImageTransparent | kImageErase | kImageTurningFace, nullptr, {127, 214, 14, 134}),
           {kTokenTurnRate, nullptr, 0, 3, turn_pointer});
static ElementCommon* Zatackomer_dial_children[] = {&Zatackomer_ball.common, &Zatackomer_pointer.common, nullptr};
static StaticImageElement Zatackomer_dial =
    static_image(kBmpTurnDial, &gauge_Zatackomer, kImageTransparent | kImageTurningFace, Zatackomer_dial_children);
static ElementCommon* Zatackomer_elements[] = {&Zatackomer_dial.common, nullptr};

static MouseArea Zatackomer_areas[] = {
    area_parent(43889),
    area_end_parent(),
    area_end(),
};

// The one gauge without a service callback.
GaugeDefinition gauge_Zatackomer = definition("Zatackomer", Zatackomer_elements, 50, Zatackomer_areas, nullptr);

// ---- Gmetr --------------------------------------------------------------------------------

// Module-wide, shared by every Gmetr placed: 0 at load, so until the first reset the minimum
// marker stays at 0 unless the load factor goes below it.
double GMeterMax = 0.0;
double GMeterMin = 0.0;

constexpr double kLoadFactorCountsPerG = 625.0;
constexpr double kGMeterTop = 10.0;
constexpr double kGMeterBottom = -5.0;

// Only the main needle moves the markers, and only past them (strictly).
static double Q58_CALL load_factor_needle(NeedleElement* e) {
  double g = e->source.value.number / kLoadFactorCountsPerG;
  if (g > kGMeterTop) g = kGMeterTop;
  if (g < kGMeterBottom) g = kGMeterBottom;
  if (g > GMeterMax) GMeterMax = g;
  if (g < GMeterMin) GMeterMin = g;
  return g;
}

static double Q58_CALL gmeter_min_marker(NeedleElement*) { return GMeterMin; }
static double Q58_CALL gmeter_max_marker(NeedleElement*) { return GMeterMax; }

static int32_t Q58_CALL gmeter_reset(void*, uint32_t) {
  GMeterMax = 1.0;
  GMeterMin = 1.0;
  return 1;
}

// One table for all three needles, running up the dial from -5 g at the lower left.
static NeedlePoint Gmetr_table[] = {
    point(7, 58, -5), point(6, 38, -4), point(18, 14, -2), point(46, 3, 0),   point(71, 14, 2),
    point(85, 40, 4), point(75, 71, 6), point(49, 85, 8),  point(20, 76, 10),
};
static_assert(Q58_COUNT(Gmetr_table) == 9);

constexpr uint32_t kGmetrNeedleFlags = kImageTransparent | kImageErase | kImageTurningFace;

// The tree is a chain: body, luminous face, minimum marker, maximum marker, main needle, arcs.
static StaticImageElement Gmetr_arcs = static_image(kBmpGmeterArcs, &gauge_Gmetr, kImageTransparent);
static ElementCommon* Gmetr_main_children[] = {&Gmetr_arcs.common, nullptr};
static NeedleElement Gmetr_main = needle(
    element(kElementNeedle, kBmpGmeterNeedle, &gauge_Gmetr, kGmetrNeedleFlags, Gmetr_main_children, {46, 45, 10, 14}),
    {kTokenLoadFactor, Gmetr_table, Q58_COUNT(Gmetr_table), 6, load_factor_needle});
static ElementCommon* Gmetr_max_children[] = {&Gmetr_main.common, nullptr};
static NeedleElement Gmetr_max = needle(
    element(kElementNeedle, kBmpGmeterMarker, &gauge_Gmetr, kGmetrNeedleFlags, Gmetr_max_children, {46, 45, 0, 0}),
    {kTokenNone, Gmetr_table, Q58_COUNT(Gmetr_table), 6, gmeter_max_marker});
static ElementCommon* Gmetr_min_children[] = {&Gmetr_max.common, nullptr};
static NeedleElement Gmetr_min = needle(
    element(kElementNeedle, kBmpGmeterMarker, &gauge_Gmetr, kGmetrNeedleFlags, Gmetr_min_children, {46, 45, 0, 0}),
    {kTokenNone, Gmetr_table, Q58_COUNT(Gmetr_table), 6, gmeter_min_marker});
static ElementCommon* Gmetr_face_children[] = {&Gmetr_min.common, nullptr};
static StaticImageElement Gmetr_face =
    static_image(kBmpGmeterFace, &gauge_Gmetr, kImageTransparent | kImageTurningFace, Gmetr_face_children);
static ElementCommon* Gmetr_body_children[] = {&Gmetr_face.common, nullptr};
static StaticImageElement Gmetr_body =
    static_image(kBmpGmeterBody, &gauge_Gmetr, kImageTransparent, Gmetr_body_children);
static ElementCommon* Gmetr_elements[] = {&Gmetr_body.common, nullptr};

static MouseArea Gmetr_areas[] = {
    area_parent(42268),
    area_child(73, 83, 32, 32, kCursorHand, kMouseLeft, gmeter_reset),
    area_end_parent(),
    area_end(),
};

GaugeDefinition gauge_Gmetr = definition("Gmetr", Gmetr_elements, 100, Gmetr_areas, service_ignore);
