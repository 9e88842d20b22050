// Rychlomer, the airspeed indicator, and Vario, the variometer. Their marks stand where the
// needle tables of the two gauges point the needles.
#include "resources/bitmaps/art/instrument.h"
#include "resources/bitmaps/art/recipes.h"
#include "resources/bitmaps/art/scales.h"

namespace q58art::recipes {

using namespace paint;

namespace {

AngleOf along(const Scale& s) {
  return [s](double v) { return s.angle(v); };
}

// The airspeed dial, 300 x 300: the needle makes two turns. The outer scale runs 60 to
// 200 km/h, the inner one 200 to 400 km/h.
constexpr double kAirspeedFace = 141;

// Range limits of the Q-58, km/h.
constexpr double kFlapsFrom = 80, kFlapsTo = 150;    // white arc
constexpr double kNormalFrom = 95, kNormalTo = 250;  // green arc
constexpr double kCautionTo = 320;                   // yellow arc, then the red line

// The part of a range that lies on one turn of the scale.
void range_on_turn(const Painter& p, const Scale& s, double from, double to, double turn_from, double turn_to,
                   double r_in, double r_out, Colour colour) {
  from = std::max(from, turn_from), to = std::min(to, turn_to);
  if (from < to) draw_range(p, s.pivot(), along(s), from, to, r_in, r_out, colour);
}

void airspeed_range(const Painter& p, const Scale& s, double from, double to, Colour colour, bool inner_band) {
  const double outer_in = inner_band ? 130 : 135, outer_out = inner_band ? 134 : 140;
  range_on_turn(p, s, from, to, 60, 200, outer_in, outer_out, colour);
  range_on_turn(p, s, from, to, 200, 400, 70, 75, colour);
}

}  // namespace

void airspeed_dial(const Painter& p) {
  const Scale s = Scale::of(ScaleId::Airspeed);
  const Point c = s.pivot();
  round_case(p, c, 149.5, kAirspeedFace);
  draw_ticks(p, c, along(s), {60, 200, 5, 119, 129, 1.6});
  draw_ticks(p, c, along(s), {60, 200, 10, 113, 129, 2.4});
  draw_ticks(p, c, along(s), {60, 200, 20, 107, 129, 3.6});
  draw_numbers(p, c, along(s), {{60, 80, 100, 120, 140, 160, 180, 200}, 92, 19});
  draw_ticks(p, c, along(s), {200, 400, 10, 61, 68, 1.8});
  draw_ticks(p, c, along(s), {200, 400, 50, 56, 68, 3.0});
  draw_numbers(p, c, along(s), {{250, 300, 350, 400}, 44, 13});
  p.text({c.x, c.y - 20}, "km/h", 11, Typeface::Sans, kWhite);
  p.text({c.x + 1, c.y + 76}, "RYCHLOMĚR", 8, Typeface::Sans, kGrey);
  p.circle(c, 9, Colour{0.12, 0.12, 0.13});
}

// The needle, 122 x 7, drawn pointing right from its pivot (3, 3).
void airspeed_needle(const Painter& p) {
  draw_needle(p, {3.5, 3.5}, 0, {.length = 118, .width = 5, .tip_width = 3, .boss = 3.4, .point = 16});
}

// Above the needle: the white, green and yellow arcs, the red line, and the hub cap.
void airspeed_arcs(const Painter& p) {
  const Scale s = Scale::of(ScaleId::Airspeed);
  airspeed_range(p, s, kNormalFrom, kNormalTo, kGreen, false);
  airspeed_range(p, s, kNormalTo, kCautionTo, kYellow, false);
  airspeed_range(p, s, kFlapsFrom, kFlapsTo, kArcWhite, true);
  p.tick(s.pivot(), s.angle(kCautionTo), 56, 78, 3.5, kRed);
  hub_cap(p, s.pivot(), 10);
}

// ---- variometer, 255 x 255: 0 at nine o'clock, climb above, descent below, 30 at three ----

void vario_dial(const Painter& p) {
  const Scale s = Scale::of(ScaleId::Vario);
  const Point c = s.pivot();
  round_case(p, c, 127, 119);
  for (double sign : {1.0, -1.0}) {
    auto a = [&s, sign](double v) { return s.angle(sign * v); };
    draw_ticks(p, c, a, {0, 10, 1, 103, 113, 1.8});
    draw_ticks(p, c, a, {0, 10, 5, 96, 113, 3.4});
    draw_ticks(p, c, a, {10, 30, 5, 103, 113, 1.8});
    draw_numbers(p, c, a, {{5, 10}, 83, 19});
  }
  p.tick(c, s.angle(30), 96, 113, 3.4, kWhite);
  draw_numbers(p, c, along(s), {{0, 30}, 83, 19});
  p.text({c.x + 8, c.y - 42}, "STOUPÁNÍ", 11, Typeface::SansBold, kWhite);
  p.text({c.x + 8, c.y + 42}, "KLESÁNÍ", 11, Typeface::SansBold, kWhite);
  p.text({c.x + 38, c.y}, "m/sec", 11, Typeface::Sans, kWhite);
  p.polygon({{c.x + 8, c.y - 66}, {c.x + 2, c.y - 56}, {c.x + 14, c.y - 56}}, kWhite);
  p.polygon({{c.x + 8, c.y + 66}, {c.x + 2, c.y + 56}, {c.x + 14, c.y + 56}}, kWhite);
  hub_cap(p, c, 8);
}

// The needle, 123 x 7, drawn pointing right from its pivot (2, 3).
void vario_needle(const Painter& p) {
  draw_needle(p, {2.5, 3.5}, 0, {.length = 119, .width = 5, .tip_width = 3, .boss = 2.8, .point = 16});
}

}  // namespace q58art::recipes
