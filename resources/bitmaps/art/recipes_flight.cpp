// Altimeter, attitude indicator, directional gyro, magnetic compass, turn indicator,
// accelerometer, clock and radio compass.
#include <cmath>
#include <numbers>
#include <string>

#include "resources/bitmaps/art/canvas.h"
#include "resources/bitmaps/art/instrument.h"
#include "resources/bitmaps/art/module_records.h"
#include "resources/bitmaps/art/recipes.h"
#include "resources/bitmaps/art/scales.h"

namespace q58art::recipes {

using namespace paint;

namespace {

// The pivot of a needle without a needle table: from the gauge's records when the gauge is
// built, else where the gauge will place it.

// A needle drawn pointing up is turned clockwise from twelve o'clock by its callback's result.
double from_up(double degrees) { return degrees - 90; }

std::string digits(double v) { return std::to_string(std::lround(v)); }

}  // namespace

// ---- altimeter, 323 x 365: one turn of the thin hand per 1000 m, of the broad hand per 10 km;
// zero at six o'clock, figures 0 to 9 clockwise ----------------------------------------------

namespace {

Point altimeter_centre() { return pivot_of("Vyskomer", kBmpAltimeter100mHand); }
// The thin hand's callback: metres x 180 / 500 + 180 degrees from up.
double altimeter_angle(double metres) { return from_up(metres * 180.0 / 500.0 + 180.0); }

void altimeter_marks(const Painter& p) {
  const Point c = altimeter_centre();
  dial_face(p, c, 139);
  draw_ticks(p, c, altimeter_angle, {0, 1000, 20, 122, 133, 1.8});
  draw_ticks(p, c, altimeter_angle, {0, 1000, 100, 112, 133, 4.0});
  draw_ticks(p, c, altimeter_angle, {50, 950, 100, 117, 133, 2.6});
  draw_numbers(p, c, altimeter_angle,
               {{0, 100, 200, 300, 400, 500, 600, 700, 800, 900}, 95, 27, [](double v) { return digits(v / 100); }});
  p.text({c.x, c.y - 44}, "km", 17, Typeface::SansBold, kWhite);
  p.text({c.x, c.y + 46}, "× 100 m", 12, Typeface::Sans, kWhite);
  p.text({c.x, c.y + 64}, "VÝŠKOMĚR", 9, Typeface::Sans, kGrey);
  hub_cap(p, c, 9);
}

}  // namespace

void altimeter_body(const Painter& p) {
  const Point c = altimeter_centre();
  square_case(p, 14, 0, 309, 306, 22);
  p.rounded_rect(0, 288, 70, 77, 12, Colour{0.10, 0.10, 0.11});
  knurled_knob(p, {33, 332}, 29, 28);
  round_case(p, c, 151, 139);
  altimeter_marks(p);
}

void altimeter_face(const Painter& p) { altimeter_marks(p); }

// Both hands: 22 x 139, pivot (10, 130), pointing up.
void altimeter_km_hand(const Painter& p) {
  const Point pivot{10.5, 130.5};
  draw_needle(p, pivot, -90, {.length = 86, .tail = 9, .width = 9, .tip_width = 15, .colour = kWhite, .point = 22});
  p.circle(pivot, 7.5, kWhite);
  p.circle(pivot, 3, kDarkGrey);
}

void altimeter_100m_hand(const Painter& p) {
  const Point pivot{10.5, 130.5};
  draw_needle(p, pivot, -90, {.length = 129, .tail = 9, .width = 5, .tip_width = 3, .colour = kWhite, .point = 14});
  p.circle(pivot, 5.5, kWhite);
  p.circle(pivot, 2.5, kDarkGrey);
}

// ---- attitude indicator, 300 x 241: the card's centre stands at (147, 109) ------------------

namespace {

constexpr Point kHorizonCentre{147.5, 109.5};
constexpr double kWindow = 89;                  // radius of the window the card is seen through
constexpr double kPixelsPerDegree = 1.8666666;  // the card's pitch scale
constexpr Point kBallTube{147.5, 213.5};

void bank_marks(const Painter& p) {
  for (double bank : {-60.0, -30.0, -20.0, -10.0, 10.0, 20.0, 30.0, 60.0}) {
    const bool major = std::fabs(bank) == 30 || std::fabs(bank) == 60;
    p.tick(kHorizonCentre, -90 + bank, kWindow + 1, kWindow + (major ? 11 : 7), major ? 3.2 : 2, kWhite);
  }
  p.polygon({polar(kHorizonCentre, kWindow + 1, -90), polar(kHorizonCentre, kWindow + 11, -95),
             polar(kHorizonCentre, kWindow + 11, -85)},
            kWhite);
}

void ball_tube(const Painter& p) {
  const double half = 58;
  p.rounded_rect(kBallTube.x - half - 3, kBallTube.y - 15, 2 * half + 6, 30, 13, Colour{0.03, 0.03, 0.03});
  p.vertical_gradient_rect(kBallTube.x - half, kBallTube.y - 12, 2 * half, 24, 11, Colour{0.93, 0.92, 0.84},
                           Colour{0.70, 0.69, 0.62});
  for (double dx : {-11.0, 11.0})
    p.line({kBallTube.x + dx, kBallTube.y - 12}, {kBallTube.x + dx, kBallTube.y + 12}, 2, kInk);
}

// The card as a pilot reads it: sky above the horizon, ground below, pitch lines every
// 10 degrees and longer ones at 30.
void upright_card(const Painter& p) {
  const Point c{150, 200};
  p.vertical_gradient_rect(0, 0, 300, 200, 0, Colour{0.10, 0.32, 0.68}, Colour{0.38, 0.62, 0.90});
  p.vertical_gradient_rect(0, 200, 300, 200, 0, Colour{0.52, 0.34, 0.16}, Colour{0.28, 0.17, 0.07});
  p.rect(0, c.y - 1.5, 300, 3, kWhite);
  for (int deg = -60; deg <= 60; deg += 10) {
    if (deg == 0) continue;
    const double y = c.y - deg * kPixelsPerDegree, half = deg % 30 == 0 ? 34 : 16;
    p.line({c.x - half, y}, {c.x + half, y}, deg % 30 == 0 ? 2.6 : 1.8, kWhite);
  }
}

}  // namespace

void horizon_body(const Painter& p) {
  p.vertical_gradient_rect(0, 0, 300, 241, 22, Colour{0.20, 0.20, 0.21}, Colour{0.08, 0.08, 0.085});
  p.vertical_gradient_rect(2, 2, 296, 237, 20, Colour{0.13, 0.13, 0.14}, Colour{0.10, 0.10, 0.11});
  screw(p, {20, 20}, 7), screw(p, {280, 20}, 7);
  p.shaded_circle(kHorizonCentre, kWindow + 14, Colour{0.45, 0.45, 0.47}, Colour{0.05, 0.05, 0.05});
  p.circle(kHorizonCentre, kWindow + 12, kCase);
  p.circle(kHorizonCentre, kWindow + 1, Colour{0.03, 0.03, 0.03});
  bank_marks(p);
  ball_tube(p);
  knurled_knob(p, {24.5, 213.5}, 20, 22);
  knurled_knob(p, {275.5, 214.5}, 20, 22);
  p.text({275.5, 186}, "ARETACE", 8, Typeface::SansBold, kWhite);
  p.text({24.5, 186}, "SYMBOL", 8, Typeface::SansBold, kWhite);
}

// The card is stored turned half a turn, ground above and sky below, the way the simulator
// takes it for the sprite.
void horizon_card(const Painter& p) {
  SavedState s(p.cr());
  cairo_translate(p.cr(), 300, 400);
  cairo_rotate(p.cr(), std::numbers::pi);
  upright_card(p);
}

void horizon_card_mask(const Painter& p) { p.circle(kHorizonCentre, kWindow, kMask); }

void horizon_cage_flag(const Painter& p) {
  p.rounded_rect(176, 146, 32, 24, 3, kInk);
  p.rounded_rect(177, 147, 30, 22, 2.5, kRed);
  p.text({192, 158}, "A", 15, Typeface::SansBold, kWhite);
}

// 18 x 23: a dark ball seen through the fluid.
void horizon_ball(const Painter& p) { p.radial_circle({9, 11.5}, 8.5, Colour{0.32, 0.32, 0.34}, kInk); }

void horizon_symbol(const Painter& p) {
  const Point c = kHorizonCentre;
  for (double side : {-1.0, 1.0}) {
    p.polygon({{c.x + side * 12, c.y - 2.5},
               {c.x + side * 62, c.y - 2.5},
               {c.x + side * 62, c.y + 2.5},
               {c.x + side * 12, c.y + 2.5}},
              kOrange);
    p.line({c.x + side * 62, c.y - 2.5}, {c.x + side * 62, c.y + 8}, 3, kOrange);
  }
  p.ring(c, 7, 11, kOrange);
  p.circle(c, 2.5, kOrange);
  p.line({c.x, c.y - 11}, {c.x, c.y - 20}, 3, kOrange);
}

// ---- directional gyro, 327 x 373: a fixed rose about (148, 151) ------------------------------

namespace {

Point gyro_centre() { return pivot_of("Gyrokompas", kBmpGyroPointer); }
double heading_angle(double heading) { return from_up(heading); }

const char* rose_label(int heading) {
  static const char* labels[] = {"N", "3", "6", "E", "12", "15", "S", "21", "24", "W", "30", "33"};
  return labels[(heading / 30) % 12];
}

void rose(const Painter& p) {
  const Point c = gyro_centre();
  dial_face(p, c, 135);
  draw_ticks(p, c, heading_angle, {0, 355, 5, 121, 131, 1.8});
  draw_ticks(p, c, heading_angle, {0, 350, 10, 113, 131, 2.8});
  for (int h = 0; h < 360; h += 30) {
    const bool cardinal = h % 90 == 0;
    p.number(c, heading_angle(h), 96, rose_label(h), cardinal ? 26 : 20, cardinal ? kOrange : kWhite);
  }
  for (int h = 45; h < 360; h += 90)
    p.polygon(
        {polar(c, 133, heading_angle(h)), polar(c, 124, heading_angle(h) - 3), polar(c, 124, heading_angle(h) + 3)},
        kWhite);
  p.text({c.x, c.y + 52}, "GYROKOMPAS", 9, Typeface::Sans, kGrey);
}

}  // namespace

void gyro_body(const Painter& p) {
  square_case(p, 0, 0, 297, 303, 22);
  p.rounded_rect(232, 279, 95, 94, 14, Colour{0.10, 0.10, 0.11});
  knurled_knob(p, {281.5, 327.5}, 42, 36);
  p.shaded_circle({281.5, 327.5}, 12, Colour{0.60, 0.60, 0.62}, Colour{0.20, 0.20, 0.21});
  p.text({250, 290}, "−", 14, Typeface::SansBold, kWhite);
  p.text({313, 290}, "+", 14, Typeface::SansBold, kWhite);
  round_case(p, gyro_centre(), 146, 135);
  rose(p);
}

void gyro_rose(const Painter& p) { rose(p); }

// 55 x 228, pivot (27, 132), pointing up: a pair of bars at the head and at the tail.
void gyro_course_marker(const Painter& p) {
  for (double dx : {-9.0, 9.0}) {
    p.rect(27.5 + dx - 2.5, 2, 5, 30, kOrange);
    p.rect(27.5 + dx - 2, 200, 4, 26, kOrange);
  }
}

// 28 x 258, pivot (14, 145), pointing up: a long pointer through a round hub.
void gyro_pointer(const Painter& p) {
  const Point pivot{14.5, 145.5};
  draw_needle(p, pivot, -90, {.length = 144, .tail = 110, .width = 4, .tip_width = 4, .tail_width = 3});
  p.polygon({{14.5, 1}, {7, 22}, {22, 22}}, kWhite);
  p.ring(pivot, 8, 12.5, kWhite);
  p.circle(pivot, 4, kWhite);
}

// ---- magnetic compass: a card strip behind a 66 x 33 window ---------------------------------

namespace {

constexpr double kWindowWidth = 66, kStripWidth = 639, kStripLeft = 1;

// Where on the strip a card position stands when it is under the window's centre: the strip
// travels its width less the window's over the range 0 to 360.
double strip_x(double position) {
  const double travel = kStripWidth - kWindowWidth;
  return kWindowWidth / 2 - kStripLeft + position / 360.0 * travel;
}

}  // namespace

void compass_window(const Painter& p) {
  p.rounded_rect(0, 0, 66, 33, 4, Colour{0.45, 0.45, 0.47});
  p.rounded_rect(1.5, 1.5, 63, 30, 3, Colour{0.04, 0.04, 0.05});
  p.line({33, 1.5}, {33, 31.5}, 2, kOrange);
}

// Left to right: N, 33, 30, W, ... 3, N; a card position is 360 less the heading.
void compass_strip(const Painter& p) {
  p.fill_all(Colour{0.07, 0.07, 0.075});
  for (int v = -30; v <= 390; v += 5) {
    const double x = strip_x(v);
    p.line({x, 0}, {x, v % 10 == 0 ? 10.0 : 6.0}, v % 10 == 0 ? 2 : 1.4, kWhite);
    if (((v % 30) + 30) % 30 == 0) p.text({x, 21}, rose_label((360 - v + 720) % 360), 13, Typeface::SansBold, kWhite);
  }
}

// White where the strip shows: the window's glass, less the lubber line.
void compass_strip_mask(const Painter& p) {
  p.rect(2, 2, 30, 29, kMask);
  p.rect(35, 2, 29, 29, kMask);
}

// ---- turn indicator, 255 x 255: the pointer turns about (127, 214) --------------------------

namespace {

Point turn_pivot() { return pivot_of("Zatackomer", kBmpTurnPointer); }
constexpr Point kTurnDial{127.5, 127.5};

void turn_tube(const Painter& p) {
  const Point c{128.5, 165};
  p.rounded_rect(c.x - 82, c.y - 25, 164, 50, 24, Colour{0.03, 0.03, 0.03});
  p.vertical_gradient_rect(c.x - 79, c.y - 22, 158, 44, 21, Colour{0.92, 0.91, 0.83}, Colour{0.66, 0.65, 0.58});
  for (double dx : {-14.0, 14.0}) p.line({c.x + dx, c.y - 22}, {c.x + dx, c.y + 22}, 2.4, kInk);
}

}  // namespace

void turn_dial(const Painter& p) {
  const Point pivot = turn_pivot();
  round_case(p, kTurnDial, 127, 118);
  turn_tube(p);
  p.polygon({polar(pivot, 140, -90), polar(pivot, 156, -93.5), polar(pivot, 156, -86.5)}, kWhite);
  for (double side : {-1.0, 1.0}) p.tick(pivot, -90 + side * 20, 138, 158, 7, kWhite);
  p.text(polar(pivot, 128, -90 - 36), "L", 26, Typeface::SansBold, kWhite);
  p.text(polar(pivot, 128, -90 + 36), "P", 26, Typeface::SansBold, kWhite);
  p.text({127.5, 232}, "ZATÁČKOMĚR", 9, Typeface::Sans, kGrey);
}

void turn_dial_mask(const Painter& p) { p.circle(kTurnDial, 118, kMask); }

// 23 x 41: the ball, a dark ellipse.
void turn_ball(const Painter& p) {
  SavedState s(p.cr());
  cairo_translate(p.cr(), 11.5, 20.5);
  cairo_scale(p.cr(), 1.0, 19.5 / 11.0);
  p.radial_circle({0, 0}, 11, Colour{0.34, 0.34, 0.36}, kInk);
}

// 31 x 150, pivot (14, 134), pointing up: a white blade above a dark hub.
void turn_pointer(const Painter& p) {
  const Point pivot{14.5, 134.5};
  draw_needle(p, pivot, -90, {.length = 133, .width = 9, .tip_width = 4, .point = 10});
  p.shaded_circle(pivot, 14, Colour{0.30, 0.30, 0.32}, kInk);
}

// ---- accelerometer, 107 x 115: dial -5 to 10 g about (46, 45) -------------------------------

namespace {

AngleOf gmeter() {
  const Scale s = Scale::of(ScaleId::GMeter);
  return [s](double g) { return s.angle(g); };
}
Point gmeter_centre() { return Scale::of(ScaleId::GMeter).pivot(); }

void gmeter_marks(const Painter& p) {
  const Point c = gmeter_centre();
  dial_face(p, c, 42);
  draw_ticks(p, c, gmeter(), {-5, 10, 0.5, 36, 41, 0.9});
  draw_ticks(p, c, gmeter(), {-5, 10, 1, 33, 41, 1.5});
  draw_numbers(p, c, gmeter(), {{-4, -2, 0, 2, 4, 6, 8, 10}, 26, 9.5, nullptr, kWhite, 0.8});
  p.text({c.x, c.y + 14}, "g", 10, Typeface::SansBold, kWhite);
}

}  // namespace

void gmeter_body(const Painter& p) {
  p.vertical_gradient_rect(0, 0, 107, 115, 12, Colour{0.20, 0.20, 0.21}, Colour{0.08, 0.08, 0.085});
  round_case(p, gmeter_centre(), 46, 42);
  p.shaded_circle({89.5, 99.5}, 12, kMetal, kMetalDark);
  p.shaded_circle({89.5, 99.5}, 8.5, Colour{0.30, 0.30, 0.32}, kInk);
  p.text({89.5, 84}, "0", 7, Typeface::SansBold, kWhite);
  gmeter_marks(p);
}

void gmeter_face(const Painter& p) { gmeter_marks(p); }

// 39 x 3, pivot (0, 0), pointing right: a thin marker.
void gmeter_marker(const Painter& p) { p.rect(0, 0, 38, 2, kOrange); }

// 49 x 29, pivot (10, 14), pointing right, with its hub.
void gmeter_needle(const Painter& p) {
  const Point pivot{10.5, 14.5};
  draw_needle(p, pivot, 0, {.length = 37, .tail = 8, .width = 3.5, .tip_width = 2, .point = 6});
  hub_cap(p, pivot, 5.5);
}

// Above the needles: the green range and the red limit marks.
void gmeter_arcs(const Painter& p) {
  const Point c = gmeter_centre();
  draw_range(p, c, gmeter(), -1.5, 3.8, 39.5, 42, kGreen);
  for (double limit : {-1.5, 3.8}) p.tick(c, gmeter()(limit), 32, 42, 2, kRed);
}

// ---- clock, 300 x 330: main dial about (148, 189), sub-dials above and below ----------------

namespace {

constexpr Point kClockMain{148.5, 189.5}, kFlightDial{148.5, 136.5}, kStopwatchDial{148.5, 240.5};
// Hands drawn pointing right turn by minutes x 6 - 90: twelve o'clock is -90 degrees.
double clock_angle(double minutes) { return minutes * 6 - 90; }

void sub_dial(const Painter& p, Point c, int count, int labelled_every, const char* legend) {
  p.circle(c, 38, Colour{0.09, 0.09, 0.095});
  p.ring(c, 38, 39.5, kGrey);
  for (int i = 0; i < count; ++i) p.tick(c, -90 + 360.0 * i / count, i % labelled_every ? 33 : 30, 37, 1.4, kWhite);
  for (int i = labelled_every; i <= count; i += labelled_every)
    p.number(c, -90 + 360.0 * i / count, 23, std::to_string(count == 12 ? i : i), 9, kWhite, 0.85);
  p.text({c.x, c.y + 14}, legend, 6.5, Typeface::Sans, kGrey);
}

void clock_marks(const Painter& p) {
  dial_face(p, kClockMain, 114);
  draw_ticks(p, kClockMain, clock_angle, {0, 59, 1, 106, 112, 1.5});
  draw_ticks(p, kClockMain, clock_angle, {0, 55, 5, 101, 112, 3.2});
  for (int h = 1; h <= 12; ++h) {
    if (h == 12 || h == 6) continue;  // the sub-dials stand there
    p.number(kClockMain, clock_angle(h * 5), 90, std::to_string(h), 17);
  }
  sub_dial(p, kFlightDial, 12, 1, "LET");
  sub_dial(p, kStopwatchDial, 30, 5, "STOP");
  p.rounded_rect(137.5, 143.5, 22, 20, 2, Colour{0.45, 0.45, 0.47});
}

}  // namespace

void clock_body(const Painter& p) {
  square_case(p, 0, 0, 300, 330, 24);
  round_case(p, kClockMain, 123, 114);
  knurled_knob(p, {26.5, 265.5}, 19, 20);
  knurled_knob(p, {263.5, 269.5}, 19, 20);
  p.text({26.5, 238}, "LET", 8, Typeface::SansBold, kWhite);
  p.text({263.5, 242}, "STOP", 8, Typeface::SansBold, kWhite);
  p.text({148.5, 38}, "HODINY", 12, Typeface::SansBold, kWhite);
  clock_marks(p);
}

void clock_face(const Painter& p) { clock_marks(p); }

// The flight-time state window, 19 x 17. Its black is dark paint: the window must look black
// over the face, not show the face through it.
void clock_window_reset(const Painter& p) { p.fill_all(Colour{0.04, 0.04, 0.04}); }
void clock_window_running(const Painter& p) { p.fill_all(kWhite); }
void clock_window_stopped(const Painter& p) {
  p.fill_all(Colour{0.04, 0.04, 0.04});
  p.rect(0, 0, 9.5, 17, kWhite);
}

namespace {

void clock_hand(const Painter& p, Point pivot, double length, double width, Colour colour, double boss) {
  draw_needle(p, pivot, 0,
              {.length = length,
               .tail = pivot.x - 1,
               .width = width,
               .tip_width = width * 0.55,
               .colour = colour,
               .tail_width = width * 0.6,
               .point = width * 1.6});
  if (boss > 0) p.circle(pivot, boss, colour);
}

}  // namespace

// All hands are drawn pointing right from their pivots.
void clock_stopwatch_minutes_hand(const Painter& p) { clock_hand(p, {4.5, 3.5}, 41, 3, kOrange, 3); }
void clock_flight_hour_hand(const Painter& p) { clock_hand(p, {4.5, 4.5}, 28, 5, kWhite, 3.5); }
void clock_flight_minute_hand(const Painter& p) { clock_hand(p, {4.5, 3.5}, 38, 3, kWhite, 3); }
void clock_hour_hand(const Painter& p) { clock_hand(p, {7.5, 8.5}, 70, 9, kWhite, 7); }
void clock_minute_hand(const Painter& p) { clock_hand(p, {7.5, 7.5}, 100, 7, kWhite, 6); }
void clock_seconds_hand(const Painter& p) {
  clock_hand(p, {7.5, 7.5}, 110, 2.2, kOrange, 4.5);
  p.circle({7.5, 7.5}, 2, kInk);
}

// ---- radio compass, 250 x 250: card 0 to 33 (tens of degrees) about (125, 125) --------------

namespace {

Point radio_compass_centre() { return pivot_of("Radiokompas", kBmpRadioCompassNeedle); }

}  // namespace

void radio_compass_dial(const Painter& p) {
  const Point c = radio_compass_centre();
  round_case(p, c, 124.5, 116);
  draw_ticks(p, c, heading_angle, {0, 355, 5, 101, 111, 1.6});
  draw_ticks(p, c, heading_angle, {0, 350, 10, 95, 111, 2.6});
  draw_numbers(p, c, heading_angle, {{0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330}, 79, 19, [](double v) {
                                       return digits(v / 10);
                                     }});
  p.polygon({polar(c, 114, -90), polar(c, 104, -94), polar(c, 104, -86)}, kOrange);
  p.text({c.x, c.y + 36}, "RADIOKOMPAS", 9, Typeface::Sans, kGrey);
  hub_cap(p, c, 9);
}

// 19 x 158, pivot (9, 107), pointing up: arrow head to the station, feathered tail.
void radio_compass_needle(const Painter& p) {
  const Point pivot{9.5, 107.5};
  draw_needle(p, pivot, -90, {.length = 84, .tail = 50, .width = 3.5, .tip_width = 3.5, .colour = kYellow});
  p.polygon({{9.5, 1}, {2, 26}, {17, 26}}, kYellow);
  p.polygon({{3, 150}, {9.5, 140}, {16, 150}, {16, 157}, {9.5, 148}, {3, 157}}, kYellow);
  p.shaded_circle(pivot, 6, Colour{0.45, 0.45, 0.47}, kInk);
}

}  // namespace q58art::recipes
