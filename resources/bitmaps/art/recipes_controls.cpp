// Engine and flight controls: throttle, mixture, propeller, ventilation, compressor, hand
// pump, magneto key, starter button, trim indicators and controls, flap lever, parking brake.
#include <cmath>

#include "resources/bitmaps/art/instrument.h"
#include "resources/bitmaps/art/recipes.h"

namespace q58art::recipes {

using namespace paint;

namespace {

// Two nested gradients make the plate. The inner one is inset 1.5 px and its corner radius shrinks
// by the same 1.5, so the rim keeps an even width round the corners. The corner must therefore
// exceed 1.5; callers here pass 5 to 10. The plate starts at (0, 0) and covers what lies below it,
// so it is painted before slots, marks and text.
void panel_plate(const Painter& p, double w, double h, double corner) {
  p.vertical_gradient_rect(0, 0, w, h, corner, Colour{0.20, 0.20, 0.21}, Colour{0.09, 0.09, 0.10});
  p.vertical_gradient_rect(1.5, 1.5, w - 3, h - 3, corner - 1.5, Colour{0.15, 0.15, 0.16}, Colour{0.11, 0.11, 0.12});
}

// A radius of half the width rounds both ends into semicircles, which needs h to be at least w. A
// 16 px slot gets an inner shape 13 px wide with radius 6.5, again exactly half.
void slot(const Painter& p, double x, double y, double w, double h) {
  p.rounded_rect(x, y, w, h, w / 2, Colour{0.02, 0.02, 0.02});
  p.rounded_rect(x + 1.5, y + 1.5, w - 3, h - 3, w / 2 - 1.5, Colour{0.06, 0.06, 0.065});
}

// x is the rod's centre line, and y0 must lie above y1 because y1 - y0 serves as the height. The
// dark edge adds 1 px at the sides but none at the ends, so a rod can vanish under a knob or run
// off the picture without a closing line.
void stem(const Painter& p, double x, double y0, double y1, double w) {
  p.rect(x - w / 2 - 1, y0, w + 2, y1 - y0, Colour{0.03, 0.03, 0.03});
  p.rect(x - w / 2, y0, w, y1 - y0, kMetalDark);
  p.rect(x - w / 2 + 1, y0, w * 0.35, y1 - y0, kMetal);
}

// A lever knob seen from the front: a rounded block with an engraved legend.
void lever_knob(const Painter& p, Point c, double w, double h, Colour top, Colour bottom, std::string_view legend) {
  p.rounded_rect(c.x - w / 2 - 1, c.y - h / 2 - 1, w + 2, h + 2, h / 3 + 1, Colour{0.02, 0.02, 0.02});
  p.vertical_gradient_rect(c.x - w / 2, c.y - h / 2, w, h, h / 3, top, bottom);
  // The lettering scales with the block: 40 px high gives 12.8 px text. An empty legend leaves the
  // block bare, which flap_lever uses to put its own dark text on a light knob.
  if (!legend.empty()) p.text(c, legend, h * 0.32, Typeface::SansBold, kWhite, 0.85);
}

}  // namespace

// ---- throttle, 114 x 210; the knob slides 95 px from full (top) to idle -----------------------

void throttle_slot(const Painter& p) {
  panel_plate(p, 114, 210, 10);
  slot(p, 49, 22, 16, 180);
  stem(p, 57, 28, 196, 4);
  // Eleven marks 9.5 px apart span the knob's 95 px of travel, y 55 to 150. The knob's centre is
  // at y 55 in its own picture, so with the tops aligned it meets the first mark at full and the
  // last at idle. Marks 0, 5 and 10 get the longer line.
  for (int i = 0; i <= 10; ++i) p.line({70, 55.0 + i * 9.5}, {i % 5 ? 76.0 : 80.0, 55.0 + i * 9.5}, 1.5, kWhite);
  p.text({57, 11}, "PLYN", 11, Typeface::SansBold, kWhite);
  p.text({92, 55}, "MAX", 9, Typeface::SansBold, kWhite);
  p.text({92, 150}, "VOLNO", 8, Typeface::SansBold, kWhite);
}

// 114 x 111: the knob on the slot's rod.
void throttle_knob(const Painter& p) {
  // The rod goes first because the block, y 35 to 75, has to hide its upper end at 50.
  stem(p, 57, 50, 111, 8);
  lever_knob(p, {57, 55}, 96, 40, Colour{0.26, 0.26, 0.28}, Colour{0.05, 0.05, 0.055}, "PLYN");
}

// ---- mixture, 210 x 210: the lever hangs from (102, 69) and swings 45 degrees to the right ---

namespace {

constexpr Point kMixturePivot{102.5, 69.5};
constexpr double kRich = 90, kLean = 45;  // the lever's direction, rich as drawn

}  // namespace

void mixture_boss(const Painter& p) {
  // Angles grow clockwise from three o'clock, so 90 is straight down and 45 is down to the right.
  // The band runs from 41 to 94 degrees, 4 past each end of the swing, so the end ticks do not sit
  // on its edge.
  p.band(kMixturePivot, kLean - 4, kRich + 4, 112, 136, Colour{0.12, 0.12, 0.13});
  // Ten ticks, 5 degrees apart, lead from lean at 45 to rich at 90. Those at 45, 60, 75 and 90
  // reach radius 135, the others 130.
  for (int i = 0; i <= 9; ++i) p.tick(kMixturePivot, kLean + i * 5, 122, i % 3 ? 130 : 135, 2, kWhite);
  p.text(polar(kMixturePivot, 126, kRich + 14), "BOHATÁ", 10, Typeface::SansBold, kWhite);
  p.text(polar(kMixturePivot, 128, kLean - 12), "CHUDÁ", 10, Typeface::SansBold, kWhite);
  p.shaded_circle(kMixturePivot, 40, kCaseLight, Colour{0.05, 0.05, 0.05});
  p.circle(kMixturePivot, 36, kCase);
  p.text({kMixturePivot.x, kMixturePivot.y - 22}, "SMĚS", 11, Typeface::SansBold, kWhite);
}

// 71 x 193, pivot (34, 59): a flat arm through the pivot, the red handle at its lower end.
void mixture_lever(const Painter& p) {
  const Point pivot{34.5, 59.5};
  // The dark needle lies under a metal one 3 px narrower, which leaves a 1.5 px edge along the
  // sides and 2 px at the tail. Both have the same length because the handle, y 148.5 to 192.5,
  // covers the tip at 169.5.
  draw_needle(p, pivot, 90,
              {.length = 110, .tail = 50, .width = 13, .tip_width = 10, .colour = Colour{0.03, 0.03, 0.03}});
  draw_needle(p, pivot, 90, {.length = 110, .tail = 48, .width = 10, .tip_width = 7, .colour = kMetalDark});
  p.shaded_circle(pivot, 12, kMetal, kMetalDark);
  p.circle({34.5, 170.5}, 22, Colour{0.02, 0.02, 0.02});
  p.shaded_circle({34.5, 170.5}, 21, Colour{0.95, 0.30, 0.25}, Colour{0.45, 0.05, 0.03});
}

// ---- propeller lever, slot 72 x 152, knob 72 x 108 sliding 44 px ----------------------------

void propeller_slot(const Painter& p) {
  panel_plate(p, 72, 152, 8);
  slot(p, 30, 12, 12, 132);
  p.text({36, 6.5}, p.say("MAX OT.", "MAX RPM"), 7, Typeface::SansBold, kWhite);
  p.text({36, 147}, p.say("MIN OT.", "MIN RPM"), 7, Typeface::SansBold, kWhite);
}

// The picture is 108 px high and slides 44, so at full travel its lower edge meets that of the 152
// px slot plate. Changing either height or the travel breaks this fit.
void propeller_knob(const Painter& p) {
  stem(p, 36, 40, 108, 6);
  lever_knob(p, {36, 38}, 62, 30, Colour{0.25, 0.35, 0.62}, Colour{0.06, 0.09, 0.22}, p.say("VRTULE", "PROP"));
}

// ---- ventilation, slot 55 x 123, knob 55 x 68 sliding 55 px down as it opens ----------------

void ventilation_slot(const Painter& p) {
  panel_plate(p, 55, 123, 7);
  slot(p, 22, 10, 11, 98);
  p.text({44, 16}, "Z", 8, Typeface::SansBold, kWhite);
  p.text({44, 100}, "O", 8, Typeface::SansBold, kWhite);
  p.text({27.5, 116}, "VĚTRÁNÍ", 7.5, Typeface::SansBold, kWhite);
}

void ventilation_knob(const Painter& p) {
  p.circle({27.5, 24}, 15, Colour{0.02, 0.02, 0.02});
  p.shaded_circle({27.5, 24}, 14, Colour{0.55, 0.55, 0.57}, Colour{0.12, 0.12, 0.13});
  // The inner circle takes its darker colour first, the reverse of the ring around it, so the
  // middle looks hollowed.
  p.shaded_circle({27.5, 24}, 9, Colour{0.20, 0.20, 0.21}, Colour{0.40, 0.40, 0.42});
}

// ---- compressor pull knob, 64 x 127: pushed in or pulled out over its bushing ---------------

namespace {

// The plate and both knob pictures take their position from this point, so the knob stays over its
// bushing when the pictures are swapped.
constexpr Point kBushing{32, 84};

void pull_knob(const Painter& p, double y, std::string_view letter) {
  p.circle({32, y}, 21, Colour{0.02, 0.02, 0.02});
  p.shaded_circle({32, y}, 20, Colour{0.35, 0.35, 0.37}, Colour{0.05, 0.05, 0.055});
  p.circle({32, y}, 14, Colour{0.10, 0.10, 0.11});
  p.text({32, y}, letter, 14, Typeface::SansBold, kWhite);
}

}  // namespace

void compressor_rod(const Painter& p) {
  panel_plate(p, 64, 127, 8);
  p.shaded_circle(kBushing, 15, kMetal, kMetalDark);
  p.circle(kBushing, 6, Colour{0.03, 0.03, 0.03});
  p.text({32, 116}, p.say("KOMPRESOR", "BLOWER"), 8, Typeface::SansBold, kWhite, 0.9);
}

// Centred 4 px above the bushing, the knob covers y 59 to 101 and so hides the whole bushing, y 69
// to 99.
void compressor_knob_in(const Painter& p) { pull_knob(p, kBushing.y - 4, p.say("K", "S")); }

void compressor_knob_out(const Painter& p) {
  // The rod runs from the hole in the bushing up to y 34 and is painted first, so that the knob
  // around y 32 covers its upper end.
  stem(p, 32, 34, kBushing.y, 7);
  pull_knob(p, 32, p.say("K", "S"));
}

// ---- hand fuel pump, body 60 x 80, handle 60 x 46 pushed 32 px down -------------------------

void pump_body(const Painter& p) {
  panel_plate(p, 60, 80, 7);
  p.rounded_rect(22, 24, 16, 40, 4, Colour{0.03, 0.03, 0.03});
  p.vertical_gradient_rect(23.5, 25, 13, 38, 3, kMetal, kMetalDark);
  p.text({30, 72}, p.say("PUMPA", "PUMP"), 8, Typeface::SansBold, kWhite);
}

void pump_handle(const Painter& p) {
  stem(p, 30, 14, 46, 5);
  lever_knob(p, {30, 11}, 54, 18, Colour{0.85, 0.18, 0.12}, Colour{0.40, 0.05, 0.03}, p.say("PALIVO", "FUEL"));
}

// ---- magneto key, 73 x 87: marks 0, 1, 2 and 1+2 from right to left ------------------------

namespace {

constexpr Point kKeyCentre{36.5, 54};
// The key's direction for positions 0, 1, 2 and 1+2 (degrees clockwise from up).
constexpr double kKeyAngle[] = {52, 18, -18, -52};

// Position indexes kKeyAngle without a check and must be 0 to 3. Subtracting 90 turns degrees from
// up into degrees from three o'clock: position 0 becomes 52 - 90 = -38, up to the right. The key
// is drawn twice, dark and then metal, for a 1 px edge at the sides.
void magneto_key(const Painter& p, int position) {
  const double a = kKeyAngle[position] - 90;
  draw_needle(p, kKeyCentre, a,
              {.length = 24,
               .tail = 24,
               .width = 10,
               .tip_width = 6,
               .colour = Colour{0.03, 0.03, 0.03},
               .tail_width = 10,
               .point = 3});
  draw_needle(p, kKeyCentre, a,
              {.length = 22, .tail = 22, .width = 8, .tip_width = 4, .colour = kMetal, .tail_width = 8, .point = 3});
  // Adding 180 degrees puts the hole at the end away from the mark, so the two ends of the key can
  // be told apart.
  p.circle(polar(kKeyCentre, 17, a + 180), 3, Colour{0.2, 0.2, 0.21});
  p.shaded_circle(kKeyCentre, 5, kMetal, kMetalDark);
}

}  // namespace

void magneto_plate(const Painter& p) {
  panel_plate(p, 73, 87, 8);
  p.text({36.5, 9}, "MAGNETA", 8, Typeface::SansBold, kWhite);
  const char* marks[] = {"0", "1", "2", "1+2"};
  // The marks use the same angles as the key, so the order of the labels must match kKeyAngle. At
  // radius 31 they clear the key, which reaches 24. Only mark 0 is red.
  for (int i = 0; i < 4; ++i)
    p.text(polar(kKeyCentre, 31, kKeyAngle[i] - 90), marks[i], 9, Typeface::SansBold, i ? kWhite : kRed);
  p.shaded_circle(kKeyCentre, 17, kMetal, kMetalDark);
  p.circle(kKeyCentre, 13, Colour{0.20, 0.20, 0.21});
}

void magneto_key_off(const Painter& p) { magneto_key(p, 0); }
// Left means mark 1 here, not the way the key leans: at 18 degrees it points to the right of
// twelve o'clock.
void magneto_key_left(const Painter& p) { magneto_key(p, 1); }
void magneto_key_right(const Painter& p) { magneto_key(p, 2); }
void magneto_key_both(const Painter& p) { magneto_key(p, 3); }

// ---- starter button, 48 x 58; the button stands at (23, 28) ---------------------------------

namespace {

void starter_button(const Painter& p, bool pressed) {
  const Point c{24, 28};
  panel_plate(p, 48, 58, 7);
  p.shaded_circle(c, 16, kMetal, kMetalDark);
  p.circle(c, 13, Colour{0.03, 0.03, 0.03});
  // Pressed, the cap shrinks from radius 12 to 10.5, so the dark gap inside the 13 px hole grows
  // from 1 to 2.5 px, and the shading runs from dark to light.
  if (pressed) p.shaded_circle(c, 10.5, Colour{0.45, 0.05, 0.03}, Colour{0.75, 0.15, 0.10});
  else p.shaded_circle(c, 12, Colour{1.0, 0.40, 0.32}, Colour{0.50, 0.06, 0.04});
  p.text({24, 51}, p.say("SPOUŠTĚČ", "STARTER"), 7, Typeface::SansBold, kWhite, 0.85);
}

}  // namespace

void starter_released(const Painter& p) { starter_button(p, false); }
void starter_pressed(const Painter& p) { starter_button(p, true); }

// ---- rudder trim indicator, 189 x 45: the index (7 px) travels the window's width -----------

namespace {

constexpr double kRudderWindowTop = 16, kRudderWindowBottom = 30;
// The index's centre for a trim value on the moving image's range -15 to 15.
double rudder_index_x(double v) { return (v + 15) / 30 * (189 - 7) + 3.5; }

}  // namespace

void rudder_trim_face(const Painter& p) {
  panel_plate(p, 189, 45, 6);
  p.rect(4, kRudderWindowTop - 1.5, 181, kRudderWindowBottom - kRudderWindowTop + 3, Colour{0.02, 0.02, 0.02});
  p.rect(5.5, kRudderWindowTop, 178, kRudderWindowBottom - kRudderWindowTop, Colour{0.80, 0.80, 0.76});
  // The marks come from the same function as the index position, so they agree with it: -10 falls
  // at x 33.8, 0 at 94.5 and 10 at 155.2.
  for (int v = -10; v <= 10; v += 5)
    p.line({rudder_index_x(v), 32}, {rudder_index_x(v), v == 0 ? 40.0 : 37.0}, v == 0 ? 2.4 : 1.6, kWhite);
  p.text({94.5, 7.5}, p.say("SMĚROVÉ VYVÁŽENÍ", "RUDDER TRIM"), 8, Typeface::SansBold, kWhite);
  p.text({12, 39}, "L", 8, Typeface::SansBold, kWhite);
  p.text({177, 39}, p.say("P", "R"), 8, Typeface::SansBold, kWhite);
}

void rudder_trim_index(const Painter& p) {
  // The bar fills x 1 to 6 of a 7 px picture, so its centre is 3.5, the offset that rudder_index_x
  // adds.
  p.rect(1, kRudderWindowTop, 5, kRudderWindowBottom - kRudderWindowTop, kRed);
}
// This repeats the pale window of rudder_trim_face exactly. The two must change together, or the
// index would show over the frame or be cut short inside the window.
void rudder_trim_mask(const Painter& p) {
  p.rect(5.5, kRudderWindowTop, 178, kRudderWindowBottom - kRudderWindowTop, kMask);
}

// 20 x 20: a plain plate in two colours, rim and field.
void rudder_trim_plate(const Painter& p) {
  p.rounded_rect(0, 0, 20, 20, 3, Colour{0.10, 0.10, 0.11});
  p.rounded_rect(2, 2, 16, 16, 2, Colour{0.30, 0.30, 0.32});
}

// ---- elevator trim indicator, 91 x 348: the index (14 px) travels the window's height --------

namespace {

constexpr double kElevatorWindowLeft = 33, kElevatorWindowRight = 58, kElevatorWindowTop = 46,
                 kElevatorWindowBottom = 302;
// The index's centre moves from y 7 at -16 through 174 at 0 to 341 at 16. The window spans 46 to
// 302, so the centre is in view up to about 12.3 either way.
double elevator_index_y(double v) { return (v + 16) / 32 * (348 - 14) + 7; }

void two_lines(const Painter& p, double y, std::string_view first, std::string_view second) {
  p.text({45.5, y}, first, 9, Typeface::SansBold, kWhite, 0.9);
  p.text({45.5, y + 12}, second, 9, Typeface::SansBold, kWhite, 0.9);
}

}  // namespace

void elevator_trim_face(const Painter& p) {
  panel_plate(p, 91, 348, 8);
  p.rect(kElevatorWindowLeft - 1.5, kElevatorWindowTop - 1.5, kElevatorWindowRight - kElevatorWindowLeft + 3,
         kElevatorWindowBottom - kElevatorWindowTop + 3, Colour{0.02, 0.02, 0.02});
  p.rect(kElevatorWindowLeft, kElevatorWindowTop, kElevatorWindowRight - kElevatorWindowLeft,
         kElevatorWindowBottom - kElevatorWindowTop, Colour{0.80, 0.80, 0.76});
  for (int v = -10; v <= 10; v += 5) {
    const double y = elevator_index_y(v), len = v == 0 ? 12 : 8;
    p.line({kElevatorWindowLeft - 3 - len, y}, {kElevatorWindowLeft - 3, y}, v == 0 ? 2.4 : 1.6, kWhite);
    p.line({kElevatorWindowRight + 3, y}, {kElevatorWindowRight + 3 + len, y}, v == 0 ? 2.4 : 1.6, kWhite);
  }
  // The comma joins two calls into one statement, so both the top and the bottom legend belong to
  // their branch without braces.
  if (p.language() == Language::English) two_lines(p, 13, "NOSE", "HEAVY"), two_lines(p, 318, "TAIL", "HEAVY");
  else two_lines(p, 13, "NA", "HLAVU"), two_lines(p, 318, "NA", "OCAS");
}

void elevator_trim_index(const Painter& p) {
  p.rect(kElevatorWindowLeft, 3, kElevatorWindowRight - kElevatorWindowLeft, 8, kRed);
  p.line({kElevatorWindowLeft, 7}, {kElevatorWindowRight, 7}, 1.5, kWhite);
}

void elevator_trim_mask(const Painter& p) {
  p.rect(kElevatorWindowLeft, kElevatorWindowTop, kElevatorWindowRight - kElevatorWindowLeft,
         kElevatorWindowBottom - kElevatorWindowTop, kMask);
}

// 35 x 214: the edge of the trim wheel, ridges in two colours.
void elevator_trim_wheel(const Painter& p) {
  p.rect(0, 0, 35, 214, Colour{0.07, 0.07, 0.075});
  // Ridges of 4.5 px repeat every 8 px. The last starts at y 211 and is cut by the picture's lower
  // edge at 214.
  for (double y = 3; y < 212; y += 8) p.rounded_rect(2, y, 31, 4.5, 2, Colour{0.30, 0.30, 0.32});
}

// ---- flap lever: slot 69 x 448, lever 69 x 267 sliding 175 px ---------------------------------

namespace {

constexpr double kFlapHandleY = 240;  // the handle's centre in the lever picture
constexpr double kFlapTravel = 175;

}  // namespace

void flap_slot(const Painter& p) {
  panel_plate(p, 69, 448, 8);
  slot(p, 29, 200, 11, 244);
  p.text({34.5, 14}, p.say("KLAPKY", "FLAPS"), 11, Typeface::SansBold, kWhite);
  const char* marks[] = {"0", "15", "30", "45"};
  for (int i = 0; i < 4; ++i) {
    // Because kFlapTravel is a double, the thirds keep their fractions: the marks stand at y 240,
    // 298.3, 356.7 and 415. The first equals the handle's height in the lever picture, so both
    // pictures must keep sharing kFlapHandleY.
    const double y = kFlapHandleY + kFlapTravel * i / 3;
    p.line({5, y}, {14, y}, 2, kWhite);
    p.line({55, y}, {64, y}, 2, kWhite);
    p.text({9.5, y - 9}, marks[i], 8, Typeface::SansBold, kWhite);
  }
  p.text({34.5, 186}, p.say("ZASUNUTO", "UP"), 7.5, Typeface::SansBold, kWhite, 0.85);
}

void flap_lever(const Painter& p) {
  stem(p, 34.5, kFlapHandleY - 40, kFlapHandleY, 6);
  lever_knob(p, {34.5, kFlapHandleY}, 44, 26, Colour{0.90, 0.90, 0.88}, Colour{0.55, 0.55, 0.52}, "");
  p.text({34.5, kFlapHandleY}, p.say("KLAPKY", "FLAPS"), 8, Typeface::SansBold, kInk, 0.85);
}

// ---- parking brake: slot 29 x 98, handle 29 x 63 drawn 35 px lower while set ----------------

void brake_slot(const Painter& p) {
  panel_plate(p, 29, 98, 5);
  slot(p, 10, 14, 9, 78);
  p.text_turned({5, 68}, "BRZDA", 6.5, Typeface::SansBold, kWhite, -90);
}

// The 63 px picture moved down 35 px ends at 98, the height of the slot plate. The knob's centre
// then goes from y 10 to 45.
void brake_handle(const Painter& p) {
  stem(p, 14.5, 14, 63, 4);
  lever_knob(p, {14.5, 10}, 27, 17, Colour{0.85, 0.18, 0.12}, Colour{0.40, 0.05, 0.03}, "P");
}

}  // namespace q58art::recipes
