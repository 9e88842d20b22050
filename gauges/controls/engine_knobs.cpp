// The engine knobs: Kompresor, the compressor pull knob (CompressorOn, which the manifold
// pressure gauge and the starter read), Vetrani, the cabin ventilation knob (the cockpit's
// alone), Nastrik, the primer, and Pumpa, the hand fuel pump, whose strokes add to the fuel
// pressure that the fuel pressure needle shows, caps and lets decay.
#include "gauges/controls/engine_controls.h"
#include "module/registry.h"

// Four cockpit gauges share one pattern: static tables hold the picture tree and the mouse areas,
// and a definition binds them to a service callback. Clicks write the globals below or send an
// event, and at a later update the image callbacks turn those globals into a picture index or a
// pixel offset, so the globals are the only link between a click and what is drawn. Service
// callbacks load a gauge's sounds on the install code and release them on the kill code.
// MixtureLeverPosition only lives here; the Smes lever in power_levers.cpp moves and draws it.
int32_t MixtureLeverPosition = 0;
int32_t VentilationPosition = 0;
int32_t CompressorOn = 0;
int32_t HandPumpStroke = 0;
double FuelPressureBoost = 0.0;

// ---- Kompresor ----------------------------------------------------------------------------

static double Q58_CALL compressor_knob(IconElement*) { return CompressorOn; }

static int32_t Q58_CALL compressor_click(void*, uint32_t) {
  // Anything other than 1 counts as pushed in, so a click leaves exactly 0 or 1. The starter tests
  // for 1, and the value is also the knob's picture index. The state changes before the sound is
  // played, so the knob does not depend on the sound.
  if (CompressorOn == 1) {
    CompressorOn = 0;
    sound_slot_play_once(kSlotCompressorOff);
  } else {
    CompressorOn = 1;
    sound_slot_play_once(kSlotCompressorOn);
  }
  return 1;
}

// Both lists must name the same slots: one installed but not released here would outlive the
// gauge.
static void Q58_CALL compressor_service(GaugeDefinition*, uint32_t code, uint32_t extra) {
  if (code == kServiceInstall) {
    sound_slot_install(kSlotCompressorOn, extra);
    sound_slot_install(kSlotCompressorOff, extra);
  }
  if (code == kServiceKill) {
    sound_slot_release(kSlotCompressorOn);
    sound_slot_release(kSlotCompressorOff);
  }
}

// The element names the pitot heat token, but compressor_knob ignores its element, so the picture
// follows CompressorOn alone.
static IconElement Kompresor_knob =
    icon(element(kElementIcon, kBmpCompressorKnobIn, &gauge_Kompresor, kImageTransparent | kImageErase),
         kTokenPitotHeat, 3, 2, compressor_knob);
// Built from the innermost picture outwards, since each table takes the address of the one before
// it; the null pointer ends the list.
static ElementCommon* Kompresor_rod_children[] = {&Kompresor_knob.common, nullptr};
static StaticImageElement Kompresor_rod =
    static_image(kBmpCompressorRod, &gauge_Kompresor, kImageTransparent, Kompresor_rod_children);
static ElementCommon* Kompresor_elements[] = {&Kompresor_rod.common, nullptr};

// No kMouseRepeat here: the click is a toggle, and a held button would flip the knob back and
// forth.
static MouseArea Kompresor_areas[] = {
    area_parent(0),
    area_child(2, 0, 60, 120, kCursorHand, kMouseLeft, compressor_click),
    area_end_parent(),
    area_end(),
};

GaugeDefinition gauge_Kompresor = definition("Kompresor", Kompresor_elements, 40, Kompresor_areas, compressor_service);

// ---- Vetrani ------------------------------------------------------------------------------

constexpr int32_t kVentilationStep = 2, kVentilationOpen = 100;
// Full travel is 100 * 0.55 = 55 pixels; position 40 puts the knob 22 pixels down.
constexpr double kVentilationPixelsPerStep = 0.55;

static double Q58_CALL ventilation_knob(SliderElement*) { return VentilationPosition * kVentilationPixelsPerStep; }

// The knob moves down as the ventilation opens.
static int32_t Q58_CALL ventilation_open(void*, uint32_t) {
  // Stepped first, then limited: at 100 the sum is 102 and falls back to 100. Both ends are
  // multiples of the step, so the position stays even.
  VentilationPosition += kVentilationStep;
  if (VentilationPosition > kVentilationOpen) VentilationPosition = kVentilationOpen;
  return 1;
}

static int32_t Q58_CALL ventilation_close(void*, uint32_t) {
  VentilationPosition -= kVentilationStep;
  // Without this floor the offset would turn negative and the knob would rise above its closed
  // place.
  if (VentilationPosition < 0) VentilationPosition = 0;
  return 1;
}

// The propeller token is only named here; ventilation_knob never reads it, so the propeller lever
// does not move this knob.
static SliderElement Vetrani_knob =
    slider(element(kElementSlider, kBmpVentilationKnob, &gauge_Vetrani, kImageTransparent | kImageErase),
           {kTokenNone, 1.0, nullptr}, {kTokenPropeller, 1.0, ventilation_knob});
static ElementCommon* Vetrani_slot_children[] = {&Vetrani_knob.common, nullptr};
static StaticImageElement Vetrani_slot =
    static_image(kBmpVentilationSlot, &gauge_Vetrani, kImageTransparent, Vetrani_slot_children);
static ElementCommon* Vetrani_elements[] = {&Vetrani_slot.common, nullptr};

// The lower area opens and the upper one closes, matching the knob's own direction. Holding the
// button keeps stepping, 50 steps from end to end.
static MouseArea Vetrani_areas[] = {
    area_parent(0),
    area_child(0, 57, 55, 55, kCursorUp, kMouseLeft | kMouseRepeat, ventilation_open),
    area_child(0, 0, 55, 55, kCursorDown, kMouseLeft | kMouseRepeat, ventilation_close),
    area_end_parent(),
    area_end(),
};

GaugeDefinition gauge_Vetrani = definition("Vetrani", Vetrani_elements, 20, Vetrani_areas, service_ignore);

// ---- Nastrik ------------------------------------------------------------------------------

// The sound first, then the primer event; the event goes out even when the sound did not load.
static int32_t Q58_CALL primer_click(void*, uint32_t) {
  sound_slot_play_once(kSlotPrimer);
  host_send_event(kEventPrimer);
  return 1;
}

static void Q58_CALL primer_service(GaugeDefinition*, uint32_t code, uint32_t extra) {
  if (code == kServiceInstall) sound_slot_install(kSlotPrimer, extra);
  if (code == kServiceKill) sound_slot_release(kSlotPrimer);
}

static StaticImageElement Nastrik_plate = static_image(kBmpPrimerPlate, &gauge_Nastrik, kImageTransparent);
static ElementCommon* Nastrik_elements[] = {&Nastrik_plate.common, nullptr};

static MouseArea Nastrik_areas[] = {
    area_parent(41021),
    area_child(0, 0, 50, 30, kCursorHand, kMouseLeft, primer_click),
    area_end_parent(),
    area_end(),
};

GaugeDefinition gauge_Nastrik = definition("Nastrik", Nastrik_elements, 50, Nastrik_areas, primer_service);

// ---- Pumpa --------------------------------------------------------------------------------

constexpr int32_t kPumpStroke = 32;     // pixels the handle goes down on a stroke
// Must divide kPumpStroke evenly. A stroke of 33 would count down to 1 and then return -1 for one
// update.
constexpr int32_t kPumpReturnStep = 2;  // pixels it comes back each update
constexpr double kPumpBoostPerStroke = 1.0;

// Drawing also moves the handle: each call takes a step off before returning, so a stroke of 32
// first shows at 30 and is back at 0 on the 16th call. An extra call per update would speed up the
// return.
static double Q58_CALL pump_handle(SliderElement*) {
  if (HandPumpStroke > 0) HandPumpStroke -= kPumpReturnStep;
  else HandPumpStroke = 0;
  return HandPumpStroke;
}

// A stroke while the handle is still coming back starts it again from the bottom.
static int32_t Q58_CALL pump_click(void*, uint32_t) {
  sound_slot_play_once(kSlotHandPump);
  HandPumpStroke = kPumpStroke;
  // Added without a limit here, so three quick strokes add 3.0, whatever the handle's position.
  FuelPressureBoost += kPumpBoostPerStroke;
  return 1;
}

static void Q58_CALL pump_service(GaugeDefinition*, uint32_t code, uint32_t extra) {
  if (code == kServiceInstall) sound_slot_install(kSlotHandPump, extra);
  if (code == kServiceKill) sound_slot_release(kSlotHandPump);
}

static SliderElement Pumpa_handle =
    slider(element(kElementSlider, kBmpPumpHandle, &gauge_Pumpa, kImageTransparent | kImageErase),
           {kTokenNone, 1.0, nullptr}, {kTokenNone, 1.0, pump_handle});
static ElementCommon* Pumpa_body_children[] = {&Pumpa_handle.common, nullptr};
static StaticImageElement Pumpa_body = static_image(kBmpPumpBody, &gauge_Pumpa, kImageTransparent, Pumpa_body_children);
static ElementCommon* Pumpa_elements[] = {&Pumpa_body.common, nullptr};

// With kMouseRepeat a held button keeps pumping: every repetition plays the sound, puts the handle
// down again and adds another stroke's boost.
static MouseArea Pumpa_areas[] = {
    area_parent(0),
    area_child(0, 0, 60, 60, kCursorHand, kMouseLeft | kMouseRepeat, pump_click),
    area_end_parent(),
    area_end(),
};

GaugeDefinition gauge_Pumpa = definition("Pumpa", Pumpa_elements, 50, Pumpa_areas, pump_service);
