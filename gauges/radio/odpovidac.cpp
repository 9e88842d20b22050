// Odpovidac, the transponder: four code windows that show token 38 digit by digit, a knob
// under each whose halves send the simulator's own step events for that digit, and a mode
// selector that is a picture only (OFF, SBY, ON, ALT, TST) and changes no simulator state.
// How a digit steps and wraps is the simulator's; the windows follow the token.
#include "gauges/radio/radio_text.h"
#include "module/registry.h"

int32_t TransponderModeKnob = 0;  // 0 OFF .. 4 TST, shared by every Odpovidac

constexpr int32_t kModeLast = 4;
constexpr double kModeDegrees = 45.0;

static double Q58_CALL mode_knob(NeedleElement*) { return TransponderModeKnob * kModeDegrees; }

static int32_t Q58_CALL mode_clockwise(void*, uint32_t) {
  TransponderModeKnob = TransponderModeKnob + 1 > kModeLast ? kModeLast : TransponderModeKnob + 1;
  return 1;
}

static int32_t Q58_CALL mode_anticlockwise(void*, uint32_t) {
  TransponderModeKnob = TransponderModeKnob - 1 < 0 ? 0 : TransponderModeKnob - 1;
  return 1;
}

// Digit n from the right of the code's hexadecimal text, or 0 where the text is shorter.
static double code_digit(StringElement* e, uint32_t n) {
  const HexText hex = hex_text(static_cast<uint32_t>(e->source[0].value.integer));
  const char digit[2] = {hex.length >= n ? hex.digits[hex.length - n] : '0', '\0'};
  write_text(e, digit, "");
  return 1.0;
}

static double Q58_CALL thousands_digit(StringElement* e) { return code_digit(e, 4); }
static double Q58_CALL hundreds_digit(StringElement* e) { return code_digit(e, 3); }
static double Q58_CALL tens_digit(StringElement* e) { return code_digit(e, 2); }
static double Q58_CALL units_digit(StringElement* e) { return code_digit(e, 1); }

#define Q58_DIGIT_KNOB(Digit, event)               \
  static int32_t Q58_CALL Digit(void*, uint32_t) { \
    host_send_event(event);                        \
    return 1;                                      \
  }
Q58_DIGIT_KNOB(thousands_up, kEventXpdrThousandsUp)
Q58_DIGIT_KNOB(thousands_down, kEventXpdrThousandsDown)
Q58_DIGIT_KNOB(hundreds_up, kEventXpdrHundredsUp)
Q58_DIGIT_KNOB(hundreds_down, kEventXpdrHundredsDown)
Q58_DIGIT_KNOB(tens_up, kEventXpdrTensUp)
Q58_DIGIT_KNOB(tens_down, kEventXpdrTensDown)
Q58_DIGIT_KNOB(units_up, kEventXpdrUnitsUp)
Q58_DIGIT_KNOB(units_down, kEventXpdrUnitsDown)
#undef Q58_DIGIT_KNOB

Q58_TEXT_FAILURES(Odpovidac_failures);

constexpr int32_t kDigitTop = 22, kDigitBoxWidth = 20, kDigitBoxHeight = 24;

#define Q58_CODE_WINDOW(Name, x, update)                                                                           \
  static StringElement Name = text_field(element(kElementString, -1, &gauge_Odpovidac, kImageErase | kImageBright, \
                                                 nullptr, {x, kDigitTop, 0, 0}, Odpovidac_failures),               \
                                         {kTokenTransponderCode, kDigitBoxWidth, kDigitBoxHeight, 1, update})
Q58_CODE_WINDOW(Odpovidac_thousands, 185, thousands_digit);
Q58_CODE_WINDOW(Odpovidac_hundreds, 269, hundreds_digit);
Q58_CODE_WINDOW(Odpovidac_tens, 352, tens_digit);
Q58_CODE_WINDOW(Odpovidac_units, 434, units_digit);
#undef Q58_CODE_WINDOW

static NeedleElement Odpovidac_mode = needle(
    element(kElementNeedle, kBmpXpdrKnob, &gauge_Odpovidac, kImageTransparent | kImageErase, nullptr, {55, 65, 14, 14}),
    {kTokenNone, nullptr, 0, 5, mode_knob});
static ElementCommon* Odpovidac_face_children[] = {
    &Odpovidac_mode.common, &Odpovidac_thousands.common, &Odpovidac_hundreds.common,
    &Odpovidac_tens.common, &Odpovidac_units.common,     nullptr,
};
// The face alone of the panel is drawn opaque: flags 0.
static StaticImageElement Odpovidac_face = static_image(kBmpXpdrFace, &gauge_Odpovidac, 0, Odpovidac_face_children);
static ElementCommon* Odpovidac_elements[] = {&Odpovidac_face.common, nullptr};

// Each digit knob: the right half up, the left half down, repeating while held.
constexpr uint32_t kKnobMouse = kMouseLeft | kMouseRepeat;
static MouseArea Odpovidac_areas[] = {
    area_parent(42762),
    area_child(194, 45, 20, 40, kCursorUp, kKnobMouse, thousands_up),
    area_child(170, 45, 20, 40, kCursorDown, kKnobMouse, thousands_down),
    area_child(282, 45, 20, 40, kCursorUp, kKnobMouse, hundreds_up),
    area_child(258, 45, 20, 40, kCursorDown, kKnobMouse, hundreds_down),
    area_child(367, 45, 20, 40, kCursorUp, kKnobMouse, tens_up),
    area_child(343, 45, 20, 40, kCursorDown, kKnobMouse, tens_down),
    area_child(452, 45, 20, 40, kCursorUp, kKnobMouse, units_up),
    area_child(428, 45, 20, 40, kCursorDown, kKnobMouse, units_down),
    area_child(58, 45, 25, 40, kCursorUp, kMouseLeft, mode_clockwise),
    area_child(32, 45, 25, 40, kCursorDown, kMouseLeft, mode_anticlockwise),
    area_end_parent(),
    area_end(),
};

GaugeDefinition gauge_Odpovidac = definition("Odpovidac", Odpovidac_elements, 250, Odpovidac_areas, service_ignore);
