// Radio, the communication radio: the active frequency (token 23) in two windows, megahertz
// and kilohertz, a tuning knob for each and a squelch switch that is a picture only. A knob
// click plays the knob's click, turns its picture a notch and tunes by the simulator's own
// step event, sent between two exchanges of the active and standby frequencies: the first
// brings the active frequency to where the step applies, the second brings it back stepped
// and restores the standby frequency. Step sizes and wrapping are the simulator's.
#include "gauges/radio/radio_text.h"
#include "module/registry.h"

int32_t ComWholeKnobSteps = 0;     // net clicks on the megahertz knob, unbounded
int32_t ComFractionKnobSteps = 0;  // net clicks on the kilohertz knob, unbounded
int32_t SquelchSwitchState = 0;    // 0 lever towards SQ, 1 towards O

constexpr double kKnobDegreesPerStep = 18.0;  // 20 clicks turn the knob round once

// ---- windows -------------------------------------------------------------------------------

// Token 23's hexadecimal text with leading zeros up to four digits d1 d2 d3 d4, for
// 1 d1 d2 . d3 d4 MHz. From 110 MHz (0x1000) up the text has four digits of its own; below
// it, as when token 23 still reads 0, the first digit is a 0 (0 shows 100 and 000). A text of
// more than four digits is read from its left as it stands.
static HexText frequency_digits(uint32_t v) {
  const HexText hex = hex_text(v);
  if (hex.length >= 4) return hex;
  HexText padded{};
  const uint32_t zeros = 4 - hex.length;
  for (uint32_t i = 0; i < zeros; ++i) padded.digits[i] = '0';
  for (uint32_t i = 0; i < hex.length; ++i) padded.digits[zeros + i] = hex.digits[i];
  padded.digits[4] = '\0';
  padded.length = 4;
  return padded;
}

static uint32_t frequency_of(StringElement* e) { return static_cast<uint32_t>(e->source[0].value.integer); }

// "1" and the first two digits: 0x2345 shows 123.
static double Q58_CALL megahertz_text(StringElement* e) {
  const uint32_t v = frequency_of(e);
  const HexText digits = frequency_digits(v);
  const char mhz[3] = {digits.digits[0], digits.digits[1], '\0'};
  write_text(e, "1", mhz);
  return v;
}

// The third and fourth digits and the channel's last figure: 5 after a 2 or a 7 (the 25 kHz
// raster), else 0: 0x2345 shows 450, 0x2347 shows 475.
static double Q58_CALL kilohertz_text(StringElement* e) {
  const uint32_t v = frequency_of(e);
  const HexText digits = frequency_digits(v);
  const char last = digits.digits[3];
  const char khz[3] = {digits.digits[2], last, '\0'};
  write_text(e, khz, last == '2' || last == '7' ? "5" : "0");
  return v;
}

// ---- knobs and squelch ---------------------------------------------------------------------

static double Q58_CALL megahertz_knob(NeedleElement*) { return ComWholeKnobSteps * kKnobDegreesPerStep; }
static double Q58_CALL kilohertz_knob(NeedleElement*) { return ComFractionKnobSteps * kKnobDegreesPerStep; }
static double Q58_CALL squelch_lever(IconElement*) { return SquelchSwitchState == 0 ? 0.0 : 1.0; }

// The counter wraps round at the ends of its range rather than overflow.
static int32_t knob_click(int32_t& steps, int32_t by, uint32_t step_event) {
  sound_slot_play_once(kSlotRadioKnob);
  steps = static_cast<int32_t>(static_cast<uint32_t>(steps) + static_cast<uint32_t>(by));
  host_send_event(kEventComSwap);
  host_send_event(step_event);
  host_send_event(kEventComSwap);
  return 1;
}

static int32_t Q58_CALL megahertz_up(void*, uint32_t) { return knob_click(ComWholeKnobSteps, 1, kEventComWholeUp); }
static int32_t Q58_CALL megahertz_down(void*, uint32_t) {
  return knob_click(ComWholeKnobSteps, -1, kEventComWholeDown);
}
static int32_t Q58_CALL kilohertz_up(void*, uint32_t) {
  return knob_click(ComFractionKnobSteps, 1, kEventComFractionUp);
}
static int32_t Q58_CALL kilohertz_down(void*, uint32_t) {
  return knob_click(ComFractionKnobSteps, -1, kEventComFractionDown);
}

// The common switch click, loaded by the pitot heat switch; no event.
static int32_t Q58_CALL squelch_click(void*, uint32_t) {
  sound_slot_play_once(kSlotSwitchClick);
  SquelchSwitchState = SquelchSwitchState == 0 ? 1 : 0;
  return 1;
}

static void Q58_CALL radio_service(GaugeDefinition*, uint32_t code, uint32_t extra) {
  if (code == kServiceInstall) sound_slot_install(kSlotRadioKnob, extra);
  if (code == kServiceKill) sound_slot_release(kSlotRadioKnob);
}

// ---- the gauge -----------------------------------------------------------------------------

Q58_TEXT_FAILURES(Radio_failures);

constexpr int32_t kKnobMaxMove = 9;  // a click's 18 degrees over two updates

static NeedleElement Radio_megahertz_knob = needle(
    element(kElementNeedle, kBmpComKnob, &gauge_Radio, kImageTransparent | kImageErase, nullptr, {64, 191, 32, 32}),
    {kTokenNone, nullptr, 0, kKnobMaxMove, megahertz_knob});
static NeedleElement Radio_kilohertz_knob = needle(
    element(kElementNeedle, kBmpComKnob, &gauge_Radio, kImageTransparent | kImageErase, nullptr, {236, 191, 32, 32}),
    {kTokenNone, nullptr, 0, kKnobMaxMove, kilohertz_knob});
static IconElement Radio_squelch =
    icon(element(kElementIcon, kBmpSquelchSq, &gauge_Radio, kImageTransparent | kImageErase, nullptr, {131, 35, 0, 0}),
         kTokenNone, 3, 2, squelch_lever);
static StringElement Radio_megahertz = text_field(
    element(kElementString, -1, &gauge_Radio, kImageErase | kImageBright, nullptr, {101, 95, 0, 0}, Radio_failures),
    {kTokenComFrequency, 43, 24, 3, megahertz_text});
static StringElement Radio_kilohertz = text_field(
    element(kElementString, -1, &gauge_Radio, kImageErase | kImageBright, nullptr, {151, 95, 0, 0}, Radio_failures),
    {kTokenComFrequency, 44, 24, 3, kilohertz_text});
static ElementCommon* Radio_face_children[] = {
    &Radio_megahertz_knob.common, &Radio_kilohertz_knob.common, &Radio_squelch.common,
    &Radio_megahertz.common,      &Radio_kilohertz.common,      nullptr,
};
static StaticImageElement Radio_face = static_image(kBmpComFace, &gauge_Radio, kImageTransparent, Radio_face_children);
static ElementCommon* Radio_elements[] = {&Radio_face.common, nullptr};

// Each knob: the right half up, the left half down, repeating the whole click while held.
constexpr uint32_t kKnobMouse = kMouseLeft | kMouseRepeat;
static MouseArea Radio_areas[] = {
    area_parent(42753),
    area_child(67, 155, 35, 70, kCursorUp, kKnobMouse, megahertz_up),
    area_child(29, 155, 35, 70, kCursorDown, kKnobMouse, megahertz_down),
    area_child(238, 155, 35, 70, kCursorUp, kKnobMouse, kilohertz_up),
    area_child(199, 155, 35, 70, kCursorDown, kKnobMouse, kilohertz_down),
    area_child(131, 35, 37, 21, kCursorHand, kMouseLeft, squelch_click),
    area_end_parent(),
    area_end(),
};

GaugeDefinition gauge_Radio = definition("Radio", Radio_elements, 40, Radio_areas, radio_service);
