// Rychlomer, the airspeed indicator (km/h, two turns of the needle: 60-200 on the outer
// scale, 200-400 on the inner one), and Vario, the variometer (+-30 m/s, zero at nine
// o'clock). Both needles are drawn pointing right and follow their needle tables.
#include "module/gauge.h"
#include "module/registry.h"
#include "module/sim_units.h"

// ---- Rychlomer ---------------------------------------------------------------------------

constexpr double kKnotsPerKmh = 0.539612;
// Equals the table's last point the needle may use, so both must change together.
constexpr double kAirspeedMaxKmh = 400.0;

// Turns the airspeed from knots into km/h, the unit of the third number in each table point. The
// result is a scale reading, not an angle: 100 knots gives about 185.3, between the points for 180
// and 200.
static double Q58_CALL airspeed_needle(NeedleElement* e) {
  double kmh = e->source.value.number / kKnotsPerKmh;
  if (kmh > kAirspeedMaxKmh) kmh = kAirspeedMaxKmh;
  // A negative reading rests on the table's first point, 0.
  if (kmh < 0.0) kmh = 0.0;
  return kmh;
}

// Converts as the needle does but without its limits: at 250 knots the tooltip gets about 463 km/h
// while the needle stands at 400.
static double Q58_CALL airspeed_tooltip_kmh(double, uint32_t, uint32_t, VariableRecord* source, GaugeDefinition*) {
  return source->value.number / kKnotsPerKmh;
}

static double Q58_CALL airspeed_tooltip_knots(double, uint32_t, uint32_t, VariableRecord* source, GaugeDefinition*) {
  return source->value.number;
}

// Entries 11 to 15 lie on the inner scale; 450 is never reached since the needle stops at 400.
static NeedlePoint Rychlomer_table[] = {
    point(151, 287, 0),   point(50, 250, 50),   point(19, 204, 60),   point(8, 150, 70),
    point(21, 96, 80),    point(97, 20, 100),   point(207, 90, 120),  point(284, 96, 140),
    point(282, 205, 160), point(240, 260, 180), point(150, 290, 200), point(60, 150, 250),
    point(150, 60, 300),  point(240, 150, 350), point(150, 240, 400), point(124, 240, 450),
};
static_assert(Q58_COUNT(Rychlomer_table) == 16);

static StaticImageElement Rychlomer_arcs = static_image(kBmpAirspeedArcs, &gauge_Rychlomer, kImageTransparent);
static ElementCommon* Rychlomer_needle_children[] = {&Rychlomer_arcs.common, nullptr};
// Table points share the dial's pixel coordinates with the pivot at 150, 150. The points for 200
// and 400 both lie straight below it, so the second turn ends where it began, and only the reading
// tells the two apart.
static NeedleElement Rychlomer_needle =
    needle(element(kElementNeedle, kBmpAirspeedNeedle, &gauge_Rychlomer,
                   kImageTransparent | kImageErase | kImageTurningFace, Rychlomer_needle_children, {150, 150, 3, 3}),
           {kTokenAirspeed, Rychlomer_table, Q58_COUNT(Rychlomer_table), 6, airspeed_needle});
static ElementCommon* Rychlomer_face_children[] = {&Rychlomer_needle.common, nullptr};
static StaticImageElement Rychlomer_face =
    static_image(kBmpAirspeedDial, &gauge_Rychlomer, kImageTransparent | kImageTurningFace, Rychlomer_face_children);
static ElementCommon* Rychlomer_elements[] = {&Rychlomer_face.common, nullptr};

// The order fixes the placeholders: the first entry fills %1 (km/h), the second %2 (knots). Both
// read the same token and differ only in their callback.
static TooltipArgument Rychlomer_tooltip_args[] = {
    tooltip_number(kTokenAirspeed, airspeed_tooltip_kmh),
    tooltip_number(kTokenAirspeed, airspeed_tooltip_knots),
};
static MouseArea Rychlomer_areas[] = {
    area_parent(43778),
    area_tooltip("Airspeed: %1!d! km/h (%2!d! kts)", Rychlomer_tooltip_args, Q58_COUNT(Rychlomer_tooltip_args)),
    area_end_parent(),
    area_end(),
};

GaugeDefinition gauge_Rychlomer = definition("Rychlomer", Rychlomer_elements, 100, Rychlomer_areas, service_ignore);

// ---- Vario -------------------------------------------------------------------------------

constexpr double kVarioLimitMs = 30.0;

// Scales the raw count to m/s, the unit of Vario_table, and holds it within the table's ends: 40
// m/s returns 30, and -40 returns -30.
static double Q58_CALL vertical_speed_needle(NeedleElement* e) {
  double ms = e->source.value.number / kVerticalSpeedCountsPerMps;
  if (ms > kVarioLimitMs) ms = kVarioLimitMs;
  if (ms < -kVarioLimitMs) ms = -kVarioLimitMs;
  return ms;
}

// The first and last points coincide: the needle stops at three o'clock at both limits.
static NeedlePoint Vario_table[] = {
    point(250, 127, -30), point(233, 188, -10), point(116, 249, -5), point(3, 127, 0),
    point(119, 7, 5),     point(232, 66, 10),   point(250, 127, 30),
};
static_assert(Q58_COUNT(Vario_table) == 7);

// Seen from the pivot at 127, 127 the scale is uneven: 0 to 5 m/s takes nearly a quarter turn, 10
// to 30 m/s only about 30 degrees. The readings must therefore go through the table, not a fixed
// number of degrees per m/s.
static NeedleElement Vario_needle =
    needle(element(kElementNeedle, kBmpVarioNeedle, &gauge_Vario, kImageTransparent | kImageErase | kImageTurningFace,
                   nullptr, {127, 127, 2, 3}),
           {kTokenVerticalSpeed, Vario_table, Q58_COUNT(Vario_table), 6, vertical_speed_needle});
static ElementCommon* Vario_face_children[] = {&Vario_needle.common, nullptr};
static StaticImageElement Vario_face =
    static_image(kBmpVarioDial, &gauge_Vario, kImageTransparent | kImageTurningFace, Vario_face_children);
static ElementCommon* Vario_elements[] = {&Vario_face.common, nullptr};

// No tooltip and no click areas, unlike the airspeed indicator.
static MouseArea Vario_areas[] = {
    area_parent(43894),
    area_end_parent(),
    area_end(),
};

GaugeDefinition gauge_Vario = definition("Vario", Vario_elements, 100, Vario_areas, service_ignore);
