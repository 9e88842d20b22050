// Engine, fuel and electrical instruments: tachometer, manifold pressure, head temperature,
// the triple engine gauge, fuel quantity, tank selector, volt-ammeter and warning lamps.
#include <cmath>
#include <string>

#include "resources/bitmaps/art/instrument.h"
#include "resources/bitmaps/art/module_records.h"
#include "resources/bitmaps/art/recipes.h"
#include "resources/bitmaps/art/scales.h"

namespace q58art::recipes {

using namespace paint;

namespace {

// The scale is looked up once and captured by value, so the returned function stays valid after
// this one has ended and can be handed to the drawing helpers or called at once.
AngleOf along(ScaleId id) {
  const Scale s = Scale::of(id);
  return [s](double v) { return s.angle(v); };
}
Point centre_of(ScaleId id) { return Scale::of(id).pivot(); }

// The input is rounded to tenths and written after a fixed "0,". It must therefore not be negative
// and must stay below 95, where rounding would reach ten tenths. The fuel pressure scale passes 0
// and 50.
std::string tenth_comma(double hundredths) {  // 50 -> "0,5"
  const long v = std::lround(hundredths / 10);
  return v == 0 ? "0" : "0," + std::to_string(v);
}

constexpr Colour kAmber{1.0, 0.62, 0.05};
constexpr Colour kLampRed{0.95, 0.12, 0.08};
constexpr Colour kLampGreen{0.20, 0.90, 0.30};

}  // namespace

// ---- tachometer, 300 x 300: one turn per 4000 rpm, 2000 at the top ---------------------------

namespace {

// The dial and the arcs above the needle both take their centre from here, so the two layers stay
// concentric.
Point rpm_centre() { return pivot_of("Rpm", kBmpRpmNeedle); }
// The needle's callback: rpm x 0.09 - 180 degrees clockwise from up.
double rpm_angle(double rpm) { return rpm * 0.09 - 180 - 90; }

// Engine speed ranges of the Q-58's engine.
constexpr double kRpmGreenFrom = 1500, kRpmGreenTo = 2600, kRpmRedLine = 2750;

}  // namespace

void rpm_dial(const Painter& p) {
  const Point c = rpm_centre();
  round_case(p, c, 149.5, 141);
  // The scale closes on itself: 4000 rpm would land on the 0 mark, so the ticks stop at 3900. The
  // second pass starts further in, at 106 instead of 117, and covers each 500 rpm tick with a
  // longer and thicker one.
  draw_ticks(p, c, rpm_angle, {0, 3900, 100, 117, 129, 2.0});
  draw_ticks(p, c, rpm_angle, {0, 3500, 500, 106, 129, 4.0});
  // The callback prints hundreds, so 2500 shows as 25, which goes with the "× 100" legend below.
  draw_numbers(p, c, rpm_angle, {{0, 500, 1000, 1500, 2000, 2500, 3000, 3500}, 88, 26, [](double v) {
                                   return std::to_string(std::lround(v / 100));
                                 }});
  p.text({c.x, c.y - 42}, "ot/min", 13, Typeface::Sans, kWhite);
  p.text({c.x, c.y - 27}, "× 100", 13, Typeface::Sans, kWhite);
  p.text({c.x, c.y + 52}, "OTÁČKOMĚR", 10, Typeface::Sans, kGrey);
}

// 27 x 198, pivot (13, 144), pointing up, with a counterweight tail.
void rpm_needle(const Painter& p) {
  const Point pivot{13.5, 144.5};
  // From the pivot at y 144.5 the tip reaches 2.5 and the tail 194.5, which just fits the 198 px
  // picture. The disc below is the counterweight on that tail.
  draw_needle(p, pivot, -90, {.length = 142, .tail = 50, .width = 7, .tip_width = 4, .tail_width = 9, .point = 14});
  p.circle({13.5, 186}, 9, kWhite);
  p.shaded_circle(pivot, 9, Colour{0.40, 0.40, 0.42}, kInk);
}

// Above the needle: the green range, the yellow caution range, the red line and the hub cap.
void rpm_arcs(const Painter& p) {
  const Point c = rpm_centre();
  // The bands lie at radius 131 to 139, outside the ticks, which end at 129. With rpm_angle, green
  // runs from -135 to -36 degrees and yellow on to -22.5, where the red line is drawn last so that
  // it covers the end of the yellow.
  p.band(c, rpm_angle(kRpmGreenFrom), rpm_angle(kRpmGreenTo), 131, 139, kGreen);
  p.band(c, rpm_angle(kRpmGreenTo), rpm_angle(kRpmRedLine), 131, 139, kYellow);
  p.tick(c, rpm_angle(kRpmRedLine), 112, 140, 4.5, kRed);
  // The cap's radius of 13 hides the needle's own 9 px hub beneath it.
  hub_cap(p, c, 13);
}

// ---- manifold pressure, 180 x 180, kPa: a full turn from 0 to 160 ----------------------------

void boost_dial(const Painter& p) {
  const Point c = centre_of(ScaleId::Boost);
  round_case(p, c, 89.5, 83);
  draw_ticks(p, c, along(ScaleId::Boost), {0, 160, 5, 72, 79, 1.4});
  draw_ticks(p, c, along(ScaleId::Boost), {0, 160, 10, 67, 79, 2.6});
  // The figures leave out 0 and 160, which would share one spot at the end of the full turn.
  draw_numbers(p, c, along(ScaleId::Boost), {{20, 40, 60, 80, 100, 120, 140}, 54, 15});
  p.text({c.x, c.y - 24}, "kPa", 11, Typeface::Sans, kWhite);
  p.text({c.x, c.y + 26}, "PLNICÍ TLAK", 8, Typeface::Sans, kGrey);
}

// 99 x 14, pivot (27, 7), pointing right, with tail and hub.
void boost_needle(const Painter& p) {
  const Point pivot{27.5, 7.5};
  // With the pivot 27.5 px in, the tail of 25 and the length of 70 run from x 2.5 to 97.5 of the
  // 99 px picture. Angle 0 is three o'clock, the drawn rest direction.
  draw_needle(p, pivot, 0, {.length = 70, .tail = 25, .width = 5, .tip_width = 3, .tail_width = 7, .point = 10});
  hub_cap(p, pivot, 6);
}

// ---- cylinder head temperature, 180 x 180: -30 to 300 deg C about the low pivot (90, 132) ----

void head_temp_dial(const Painter& p) {
  const Point c = centre_of(ScaleId::HeadTemp);
  // The case is centred on the picture, while the ticks and figures turn about the scale's own,
  // lower pivot. Using one point for both would shift the case or the scale.
  round_case(p, {90, 90}, 89.5, 83);
  draw_ticks(p, c, along(ScaleId::HeadTemp), {-30, 300, 10, 86, 95, 1.6});
  // The heavy ticks start at 0 and not at -30, because steps of 50 from -30 would fall on 20, 70
  // and so on.
  draw_ticks(p, c, along(ScaleId::HeadTemp), {0, 300, 50, 80, 95, 3.0});
  draw_numbers(p, c, along(ScaleId::HeadTemp), {{0, 100, 200, 300}, 67, 15});
}

// 98 x 6, pivot (1, 3), pointing right.
void head_temp_needle(const Painter& p) {
  // The needle has no tail and starts at the picture's left edge; head_temp_cover is painted above
  // it and hides its blunt root.
  draw_needle(p, {1.5, 3.5}, 0, {.length = 95, .width = 5, .tip_width = 3, .point = 12});
}

// Above the needle: the cover over the pivot with the unit and the instrument's name.
void head_temp_cover(const Painter& p) {
  const Point c = centre_of(ScaleId::HeadTemp);
  // The cover's height follows the pivot, from 12 px above to 26 below, but its x range of 40 to
  // 140 is fixed. A pivot moved sideways would need a new range.
  p.rounded_rect(40, c.y - 12, 100, 38, 8, Colour{0.03, 0.03, 0.03});
  p.vertical_gradient_rect(41.5, c.y - 10.5, 97, 35, 7, Colour{0.22, 0.22, 0.23}, Colour{0.09, 0.09, 0.10});
  hub_cap(p, c, 7);
  p.text({c.x - 26, c.y + 2}, "°C", 13, Typeface::SansBold, kWhite);
  p.text({c.x + 1, c.y + 17}, "TEPLOTA HLAV", 8, Typeface::Sans, kWhite);
}

// ---- oil temperature, oil pressure and fuel pressure, 200 x 200 -----------------------------

namespace {

constexpr Point kTripleCentre{100, 100};

void oil_temp_scale(const Painter& p) {
  const Point c = centre_of(ScaleId::OilTemp);
  draw_ticks(p, c, along(ScaleId::OilTemp), {0, 150, 10, 63, 71, 1.4});
  draw_ticks(p, c, along(ScaleId::OilTemp), {0, 150, 50, 58, 71, 2.6});
  draw_numbers(p, c, along(ScaleId::OilTemp), {{0, 50, 100, 150}, 47, 13});
}

void oil_pressure_scale(const Painter& p) {
  const Point c = centre_of(ScaleId::OilPressure);
  draw_ticks(p, c, along(ScaleId::OilPressure), {0, 10, 1, 41, 48, 1.3});
  draw_ticks(p, c, along(ScaleId::OilPressure), {0, 10, 5, 37, 48, 2.4});
  draw_numbers(p, c, along(ScaleId::OilPressure), {{0, 5, 10}, 27, 11});
}

void fuel_pressure_scale(const Painter& p) {
  const Point c = centre_of(ScaleId::FuelPressure);
  draw_ticks(p, c, along(ScaleId::FuelPressure), {0, 50, 5, 42, 49, 1.3});
  draw_ticks(p, c, along(ScaleId::FuelPressure), {0, 50, 25, 38, 49, 2.4});
  // This scale counts in hundredths of the unit on the plate, so its end value of 50 is written by
  // tenth_comma as "0,5". The limits in engine_triple_overlay use the same hundredths.
  draw_numbers(p, c, along(ScaleId::FuelPressure), {{0, 50}, 28, 10, tenth_comma});
}

// c is the centre of the plate, so text drawn at the same point sits in its middle. The lighter
// face is inset 1 px to leave a dark rim.
void unit_plate(const Painter& p, Point c, double w, double h) {
  p.rounded_rect(c.x - w / 2, c.y - h / 2, w, h, 3, Colour{0.03, 0.03, 0.03});
  p.vertical_gradient_rect(c.x - w / 2 + 1, c.y - h / 2 + 1, w - 2, h - 2, 2.5, Colour{0.26, 0.26, 0.27},
                           Colour{0.12, 0.12, 0.13});
}

}  // namespace

void engine_triple_dial(const Painter& p) {
  round_case(p, kTripleCentre, 99.5, 93);
  oil_temp_scale(p);
  oil_pressure_scale(p);
  fuel_pressure_scale(p);
}

// Oil and fuel pressure needles, 51 x 7, pivot (0, 3), pointing right.
void small_engine_needle(const Painter& p) {
  // One picture serves two scales, so its length of 50 has to suit both: their ticks end at radius
  // 48 and 49. A change here moves both needle tips.
  draw_needle(p, {0.5, 3.5}, 0, {.length = 50, .width = 4.5, .tip_width = 2.5, .point = 8});
}

// Oil temperature needle, 73 x 7, pivot (0, 3), pointing right.
void oil_temp_needle(const Painter& p) {
  draw_needle(p, {0.5, 3.5}, 0, {.length = 72, .width = 5, .tip_width = 3, .point = 10});
}

// Above the needles: green ranges, red limits, the unit plates and the hub caps.
void engine_triple_overlay(const Painter& p) {
  const Point temp = centre_of(ScaleId::OilTemp), oil = centre_of(ScaleId::OilPressure),
              fuel = centre_of(ScaleId::FuelPressure);
  // The coloured ranges begin 1 px outside each scale's ticks, here at 72 against 71. The red
  // ticks cross both. For oil temperature the limit of 110 lies above the green range of 40 to
  // 100, while for the two pressures it lies below.
  draw_range(p, temp, along(ScaleId::OilTemp), 40, 100, 72, 76, kGreen);
  p.tick(temp, along(ScaleId::OilTemp)(110), 62, 77, 2.6, kRed);
  draw_range(p, oil, along(ScaleId::OilPressure), 3, 6, 49, 52, kGreen);
  p.tick(oil, along(ScaleId::OilPressure)(2), 40, 53, 2.4, kRed);
  draw_range(p, fuel, along(ScaleId::FuelPressure), 15, 35, 50, 53, kGreen);
  p.tick(fuel, along(ScaleId::FuelPressure)(10), 41, 54, 2.4, kRed);
  unit_plate(p, {temp.x, temp.y + 21}, 52, 15);
  p.text({temp.x, temp.y + 21}, "OLEJ °C", 9, Typeface::SansBold, kWhite);
  // The two pressure scales share this plate and its unit, so it stands at a fixed place instead
  // of under a pivot.
  unit_plate(p, {100, 178}, 56, 24);
  p.text({100, 173}, "PAL.   OLEJ", 7, Typeface::SansBold, kWhite);
  p.text({100, 183.5}, "kg/cm²", 8, Typeface::SansBold, kWhite);
  // The caps come last and cover the needle roots, which start at the pivot without a tail.
  for (Point c : {temp, oil, fuel}) hub_cap(p, c, 6);
}

// ---- fuel quantity, 200 x 200: four scales 0 to 50 (auxiliary 60) litres --------------------

namespace {

// The dial and the cover both loop over this list, so a tank added here gets its scale and its hub
// cap together.
constexpr ScaleId kTanks[] = {ScaleId::FuelRightMain, ScaleId::FuelLeftMain, ScaleId::FuelRightAux,
                              ScaleId::FuelLeftAux};

void tank_scale(const Painter& p, ScaleId tank) {
  const bool aux = tank == ScaleId::FuelRightAux || tank == ScaleId::FuelLeftAux;
  const Point c = centre_of(tank);
  // Auxiliary tanks run to 60 and main tanks to 50. The heavy ticks end at 50 for both, because
  // the auxiliary 60 gets a red tick of its own below.
  draw_ticks(p, c, along(tank), {0, aux ? 60.0 : 50.0, 5, 39, 45, 1.3});
  draw_ticks(p, c, along(tank), {0, 50, 10, 35, 45, 2.2});
  draw_numbers(p, c, along(tank), {{0, 30, 50}, 27, 9});
  if (aux) p.tick(c, along(tank)(60), 33, 45, 2.2, kRed);
}

}  // namespace

void fuel_dial(const Painter& p) {
  round_case(p, {100, 100}, 99.5, 93);
  for (ScaleId tank : kTanks) tank_scale(p, tank);
  p.text({100, 96}, "PALIVO", 9, Typeface::SansBold, kWhite);
  p.text({100, 107}, "litry", 8, Typeface::Sans, kWhite);
  p.text({26, 103}, "L", 12, Typeface::SansBold, kWhite);
  p.text({174, 103}, "P", 12, Typeface::SansBold, kWhite);
  p.text({100, 22}, "PŘÍDAVNÉ", 7, Typeface::Sans, kGrey);
  p.text({100, 180}, "HLAVNÍ", 7, Typeface::Sans, kGrey);
}

// 42 x 7, pivot (0, 3), pointing right.
void fuel_needle(const Painter& p) {
  // The tip reaches radius 41, just past the inner end of the fine ticks at 39, so it touches the
  // scale without hiding it.
  draw_needle(p, {0.5, 3.5}, 0, {.length = 41, .width = 4, .tip_width = 2.4, .point = 7});
}

// Above the needles: the hub caps on the four pivots.
void fuel_cover(const Painter& p) {
  for (ScaleId tank : kTanks) hub_cap(p, centre_of(tank), 7);
}

// ---- tank selector, 352 x 79: closed, left tank, right tank ---------------------------------

namespace {

constexpr double kSelectorX[] = {55, 179, 295};  // lever at the left, in the middle, at the right

// The lever covers y 14 to 66. It hides the short index line of its own position but leaves the
// label at y 72 free.
void selector_lever(const Painter& p, double x) {
  p.rounded_rect(x - 17, 14, 34, 52, 8, Colour{0.03, 0.03, 0.03});
  p.vertical_gradient_rect(x - 15.5, 15.5, 31, 49, 7, Colour{0.85, 0.15, 0.10}, Colour{0.45, 0.06, 0.04});
  p.line({x, 19}, {x, 61}, 3, kWhite);
}

}  // namespace

void selector_track(const Painter& p) {
  p.vertical_gradient_rect(0, 0, 352, 79, 10, Colour{0.20, 0.20, 0.21}, Colour{0.09, 0.09, 0.10});
  p.rounded_rect(30, 34, 292, 12, 6, Colour{0.03, 0.03, 0.03});
  const char* labels[] = {"ZAVŘENO", "LEVÁ", "PRAVÁ"};
  // Labels and index lines take their x from kSelectorX, as the lever does, so the order of the
  // labels must match that array: closed, left tank, right tank.
  for (int i = 0; i < 3; ++i) {
    p.text({kSelectorX[i], 72}, labels[i], 10, Typeface::SansBold, i == 0 ? kRed : kWhite);
    p.line({kSelectorX[i], 27}, {kSelectorX[i], 31}, 2, kWhite);
  }
  p.text({117, 9}, "PALIVOVÝ KOHOUT", 9, Typeface::SansBold, kWhite);
  screw(p, {10, 10}, 4), screw(p, {342, 10}, 4), screw(p, {10, 69}, 4), screw(p, {342, 69}, 4);
}

// The three lever names give the place on the track, not the tank: left is the closed position.
void selector_lever_left(const Painter& p) { selector_lever(p, kSelectorX[0]); }
// The middle position selects the left tank.
void selector_lever_middle(const Painter& p) { selector_lever(p, kSelectorX[1]); }
void selector_lever_right(const Painter& p) { selector_lever(p, kSelectorX[2]); }

// ---- warning lamps, 58 x 62 (the virtual-cockpit generator lamp 64 x 64) -------------------

void low_fuel_lamp_dark(const Painter& p) { warning_lamp(p, {29, 31}, 24, kAmber, false, "PALIVO"); }
void low_fuel_lamp_lit(const Painter& p) { warning_lamp(p, {29, 31}, 24, kAmber, true, "PALIVO"); }
void generator_lamp_dark(const Painter& p) { warning_lamp(p, {29, 31}, 24, kLampRed, false, "GEN"); }
void generator_lamp_lit(const Painter& p) { warning_lamp(p, {29, 31}, 24, kLampRed, true, "GEN"); }
// The larger 64 px picture needs its own centre and radius, 32 and 27 in place of (29, 31) and 24.
void generator_lamp_vc_dark(const Painter& p) { warning_lamp(p, {32, 32}, 27, kLampRed, false, "GEN"); }
void generator_lamp_vc_lit(const Painter& p) { warning_lamp(p, {32, 32}, 27, kLampRed, true, "GEN"); }
void pitot_lamp_dark(const Painter& p) { warning_lamp(p, {29, 31}, 24, kLampGreen, false, "PITOT"); }
void pitot_lamp_lit(const Painter& p) { warning_lamp(p, {29, 31}, 24, kLampGreen, true, "PITOT"); }

// ---- pitot heat test button, 47 x 47 -------------------------------------------------------

namespace {

void test_button(const Painter& p, bool pressed) {
  const Point c{23.5, 23.5};
  p.polygon(
      {polar(c, 23, 0), polar(c, 23, 60), polar(c, 23, 120), polar(c, 23, 180), polar(c, 23, 240), polar(c, 23, 300)},
      Colour{0.05, 0.05, 0.05});
  p.shaded_circle(c, 20, kMetal, kMetalDark);
  p.circle(c, 16, Colour{0.04, 0.04, 0.04});
  // The pressed cap is smaller, so the dark ring inside the 16 px hole widens from 1 to 3 px.
  // Reversed shading, and a legend that shrinks and drops half a pixel, add to the sunken look.
  const double r = pressed ? 13 : 15;
  if (pressed) p.shaded_circle(c, r, Colour{0.12, 0.12, 0.13}, Colour{0.28, 0.28, 0.30});
  else p.shaded_circle(c, r, Colour{0.40, 0.40, 0.42}, Colour{0.10, 0.10, 0.11});
  p.text({c.x, c.y + (pressed ? 0.5 : 0)}, "TEST", pressed ? 7 : 7.5, Typeface::SansBold, kWhite);
}

}  // namespace

void pitot_test_released(const Painter& p) { test_button(p, false); }
void pitot_test_pressed(const Painter& p) { test_button(p, true); }

// ---- volt-ammeter, 150 x 150: voltmeter on the left half, ammeter on the right --------------

void volt_ammeter_dial(const Painter& p) {
  const Point volts = centre_of(ScaleId::Voltmeter), amps = centre_of(ScaleId::Ammeter);
  round_case(p, {75, 75}, 74.5, 69);
  draw_ticks(p, volts, along(ScaleId::Voltmeter), {0, 40, 2, 50, 56, 1.3});
  draw_ticks(p, volts, along(ScaleId::Voltmeter), {0, 40, 10, 46, 56, 2.4});
  draw_numbers(p, volts, along(ScaleId::Voltmeter), {{0, 10, 20, 30, 40}, 37, 10});
  // Steps of 20 from -60 also land on 0 and on the end at 20, so the heavy ticks match the
  // figures.
  draw_ticks(p, amps, along(ScaleId::Ammeter), {-60, 20, 5, 50, 56, 1.3});
  draw_ticks(p, amps, along(ScaleId::Ammeter), {-60, 20, 20, 46, 56, 2.4});
  // The callback drops the sign, so -40 is printed as 40 and the side of the zero tells the
  // direction.
  draw_numbers(p, amps, along(ScaleId::Ammeter),
               {{-60, -40, -20, 0, 20}, 37, 10, [](double v) { return std::to_string(std::lround(std::fabs(v))); }});
  // The dividing line is broken between y 40 and 110 to leave the middle free for the plate over
  // the pivots.
  p.line({74, 14}, {74, 40}, 1.5, kGrey);
  p.line({74, 110}, {74, 136}, 1.5, kGrey);
}

// 54 x 6, pivot (0, 3), pointing right.
void volt_ammeter_needle(const Painter& p) {
  draw_needle(p, {0.5, 3.5}, 0, {.length = 53, .width = 4, .tip_width = 2.4, .point = 8});
}

// 107 x 94 over the dial's upper left: the V and A legends and the plate over both pivots.
void volt_ammeter_marking(const Painter& p) {
  const Point volts = centre_of(ScaleId::Voltmeter), amps = centre_of(ScaleId::Ammeter);
  // The pivots are used in dial coordinates, so this picture must be laid with its corner on the
  // dial's. The plate reaches 9 px beyond both pivots, hence the 18 added to their distance; the
  // voltmeter's pivot has to be the left one, or the width would shrink.
  p.rounded_rect(volts.x - 9, volts.y - 9, amps.x - volts.x + 18, 18, 9, Colour{0.03, 0.03, 0.03});
  p.vertical_gradient_rect(volts.x - 8, volts.y - 8, amps.x - volts.x + 16, 16, 8, Colour{0.32, 0.32, 0.34},
                           Colour{0.10, 0.10, 0.11});
  p.text({40, 88}, "V", 12, Typeface::SansBold, kWhite);
  p.text({100, 88}, "A", 12, Typeface::SansBold, kWhite);
}

}  // namespace q58art::recipes
