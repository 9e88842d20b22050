// Gyrokompas, the directional gyro, and Kompas, the magnetic compass.
//
// The gyro works in whole degrees and never drifts: it is seeded from the aircraft heading at
// install and then adds the whole-degree changes of that heading, but only while it runs
// (unlocked by the centre of its knob) on the inverter with the instruments powered; changes
// made meanwhile are lost, and the pilot sets the pointer again against the compass with the
// knob's outer parts. Once running, those parts set the course marker instead.
//
// Integer arithmetic wraps round at 32 bits like the processor's own, so a heading reading
// far outside any real range (token 84 at 1e300 saturates to INT32_MAX) gives a defined step.
// Wrap360 is a single step: it brings -360..719 back into 0..359, as a step of one update or
// one knob click needs.
#include "gauges/flight/flight_state.h"
#include "gauges/switches/electrical.h"
#include "module/registry.h"

int32_t GyroHeading = 0;
int32_t GyroLastSource = 0;
int32_t GyroCourseMarker = 15;
int32_t GyroRunning = 0;
VariableRecord GyroSourceVar = variable(kTokenHeading);

static int32_t wrapping_add(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
static int32_t wrapping_sub(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

static int32_t Wrap360(int32_t h) {
  if (h < 0) return h + 360;
  if (h >= 360) return h - 360;
  return h;
}

// ---- Gyrokompas ------------------------------------------------------------------------------

// At install the pointer lines up with the aircraft heading; running or locked stays as it was.
static void Q58_CALL gyro_service(GaugeDefinition*, uint32_t code, uint32_t) {
  if (code != kServiceInstall) return;
  host_read_variable(&GyroSourceVar);
  GyroHeading = truncate_to_int32(GyroSourceVar.value.number);
  GyroLastSource = GyroHeading;
}

// Crossing north needs nothing special: 359 to 0 adds -359, which Wrap360 makes one degree.
static double Q58_CALL gyro_pointer(NeedleElement* e) {
  const double supply = refresh_instrument_supply();
  const int32_t heading = truncate_to_int32(e->source.value.number);
  if (GyroRunning == 1 && InverterOn == 1 && supply != 0)
    GyroHeading = wrapping_add(GyroHeading, wrapping_sub(heading, GyroLastSource));
  GyroLastSource = heading;
  GyroHeading = Wrap360(GyroHeading);
  return GyroHeading;
}

static double Q58_CALL course_marker(NeedleElement*) { return GyroCourseMarker; }

// Locked, the outer parts of the knob set the pointer; running, the course marker.
static void knob_step(int32_t step) {
  if (GyroRunning == 0) GyroHeading = wrapping_add(GyroHeading, step);
  if (GyroRunning == 1) GyroCourseMarker = wrapping_add(GyroCourseMarker, step);
  GyroCourseMarker = Wrap360(GyroCourseMarker);
  GyroHeading = Wrap360(GyroHeading);
}
static int32_t Q58_CALL knob_right(void*, uint32_t) {
  knob_step(1);
  return 1;
}
static int32_t Q58_CALL knob_left(void*, uint32_t) {
  knob_step(-1);
  return 1;
}

// The centre of the knob: a right click locks the gyro, a left click lets it run.
static int32_t Q58_CALL lock_knob(void*, uint32_t mouse_event) {
  if (mouse_event == kMouseRight) GyroRunning = 0;
  if (mouse_event == kMouseLeft) GyroRunning = 1;
  return 1;
}

static double Q58_CALL tooltip_heading(double, uint32_t, uint32_t, VariableRecord*, GaugeDefinition*) {
  return GyroHeading;
}
static double Q58_CALL tooltip_course(double, uint32_t, uint32_t, VariableRecord*, GaugeDefinition*) {
  return GyroCourseMarker;
}
static const char* Q58_CALL tooltip_locked(double, uint32_t, uint32_t, VariableRecord*, GaugeDefinition*) {
  return GyroRunning == 0 ? " / Locked" : "";
}

static NeedleElement Gyrokompas_pointer =
    needle(element(kElementNeedle, kBmpGyroPointer, &gauge_Gyrokompas,
                   kImageTransparent | kImageErase | kImageTurningFace, nullptr, {148, 151, 14, 145}),
           {kTokenHeading, nullptr, 0, 1600, gyro_pointer});
static ElementCommon* Gyrokompas_marker_children[] = {&Gyrokompas_pointer.common, nullptr};
static NeedleElement Gyrokompas_marker = needle(
    element(kElementNeedle, kBmpGyroCourseMarker, &gauge_Gyrokompas,
            kImageTransparent | kImageErase | kImageTurningFace, Gyrokompas_marker_children, {148, 151, 27, 132}),
    {kTokenNone, nullptr, 0, 1600, course_marker});
static ElementCommon* Gyrokompas_rose_children[] = {&Gyrokompas_marker.common, nullptr};
static StaticImageElement Gyrokompas_rose =
    static_image(kBmpGyroRose, &gauge_Gyrokompas, kImageTransparent | kImageTurningFace, Gyrokompas_rose_children);
static ElementCommon* Gyrokompas_body_children[] = {&Gyrokompas_rose.common, nullptr};
static StaticImageElement Gyrokompas_body =
    static_image(kBmpGyroBody, &gauge_Gyrokompas, kImageTransparent, Gyrokompas_body_children);
static ElementCommon* Gyrokompas_elements[] = {&Gyrokompas_body.common, nullptr};

static TooltipArgument Gyrokompas_tooltip_args[] = {
    tooltip_number(kTokenNone, tooltip_heading),
    tooltip_number(kTokenNone, tooltip_course),
    tooltip_text(kTokenNone, tooltip_locked),
};
static MouseArea Gyrokompas_areas[] = {
    area_parent(43828),
    area_tooltip("%1!d! deg (%2!d! deg)%3!s!", Gyrokompas_tooltip_args, Q58_COUNT(Gyrokompas_tooltip_args)),
    area_child(297, 282, 30, 90, kCursorUp, kMouseLeft | kMouseRepeat, knob_right),
    area_child(235, 282, 30, 90, kCursorDown, kMouseLeft | kMouseRepeat, knob_left),
    area_child(266, 282, 30, 90, kCursorHand, kMouseLeft | kMouseRight, lock_knob),
    area_end_parent(),
    area_end(),
};

GaugeDefinition gauge_Gyrokompas = definition("Gyrokompas", Gyrokompas_elements, 100, Gyrokompas_areas, gyro_service);

// ---- Kompas ----------------------------------------------------------------------------------

// The strip runs N (0) at its left end to N (360) at its right, west before east, so heading
// v stands at 360 - v; a reading outside 0..360 shows the left-hand N.
static double Q58_CALL compass_card(MovingImageElement* e) {
  const double x = 360.0 - e->source_x.value.number;
  if (x < 0) return 0;
  if (x > 360) return 0;
  return x;
}
static double Q58_CALL compass_card_height(MovingImageElement*) { return 1.0; }

static double Q58_CALL tooltip_compass(double, uint32_t, uint32_t, VariableRecord* source, GaugeDefinition*) {
  return source->value.number;
}

static MovingImageElement Kompas_strip = moving_image(
    element(kElementMovingImage, kBmpCompassStrip, &gauge_Kompas, kImageTransparent | kImageErase, nullptr, {1, 1}),
    {kTokenCompassHeading, 0.0, 360.0, compass_card}, {kTokenNone, 0.0, 0.0, compass_card_height});
static ElementCommon* Kompas_window_children[] = {&Kompas_strip.common, nullptr};
static StaticImageElement Kompas_window =
    static_image(kBmpCompassWindow, &gauge_Kompas, kImageTransparent, Kompas_window_children);
static ElementCommon* Kompas_elements[] = {&Kompas_window.common, nullptr};

static TooltipArgument Kompas_tooltip_args[] = {tooltip_number(kTokenCompassHeading, tooltip_compass)};
static MouseArea Kompas_areas[] = {
    area_parent(43895),
    area_tooltip("Compass: %1!d! deg", Kompas_tooltip_args, Q58_COUNT(Kompas_tooltip_args)),
    area_end_parent(),
    area_end(),
};

GaugeDefinition gauge_Kompas = definition("Kompas", Kompas_elements, 100, Kompas_areas, service_ignore);
