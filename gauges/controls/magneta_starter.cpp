// Magneta, the magneto key (0, 1, 2 and 1+2, stepped by a click on either half), and Starter,
// the starter push button, with Invis_Starter, its virtual-cockpit click spot. A press starts
// the engine only with the starter switch and the master switch on, the compressor knob pulled
// and the key on 1+2; otherwise the engine only cranks, and the cranking loop plays. Button and
// loop are held until the 12th update of Starter after the last press (a held button keeps
// pressing, so it keeps re-arming the count).
#include "gauges/controls/engine_controls.h"
#include "gauges/switches/electrical.h"
#include "module/registry.h"

int32_t MagnetoPosition = 0;
int32_t StarterButtonCounter = 0;

constexpr int32_t kMagnetoBoth = 3;        // the key on 1+2, the last position
constexpr int32_t kMagnetoStartValue = 4;  // the simulator's start position: no place on this key
constexpr int32_t kStarterHoldUpdates = 12;

// ---- Magneta ------------------------------------------------------------------------------

static VariableRecord MagnetoRecord = variable(kTokenMagnetos);

// The simulator's start value keeps the key where it was; a value that is no position at all
// shows the key at 0. Neither moves MagnetoPosition.
static double Q58_CALL magneto_key(IconElement*) {
  host_read_variable(&MagnetoRecord);
  const int32_t v = MagnetoRecord.value.integer;
  if (v >= 0 && v <= kMagnetoBoth) {
    MagnetoPosition = v;
    return v;
  }
  if (v == kMagnetoStartValue) return MagnetoPosition;
  return 0;
}

// The right half steps the key toward 1+2, printed at the left of the plate.
static int32_t Q58_CALL magneto_increase(void*, uint32_t) {
  if (MagnetoPosition < kMagnetoBoth) {
    host_send_event(kEventMagnetoIncrease);
    sound_slot_play_once(kSlotMagneto);
  }
  return 1;
}

static int32_t Q58_CALL magneto_decrease(void*, uint32_t) {
  if (MagnetoPosition > 0) {
    host_send_event(kEventMagnetoDecrease);
    sound_slot_play_once(kSlotMagneto);
  }
  return 1;
}

static void Q58_CALL magneto_service(GaugeDefinition*, uint32_t code, uint32_t extra) {
  if (code == kServiceInstall) sound_slot_install(kSlotMagneto, extra);
  if (code == kServiceKill) sound_slot_release(kSlotMagneto);
}

static IconElement Magneta_key =
    icon(element(kElementIcon, kBmpMagnetoKeyOff, &gauge_Magneta, kImageTransparent | kImageErase), kTokenNone, 0, 4,
         magneto_key);
static ElementCommon* Magneta_plate_children[] = {&Magneta_key.common, nullptr};
static StaticImageElement Magneta_plate =
    static_image(kBmpMagnetoPlate, &gauge_Magneta, kImageTransparent, Magneta_plate_children);
static ElementCommon* Magneta_elements[] = {&Magneta_plate.common, nullptr};

static MouseArea Magneta_areas[] = {
    area_parent(0),
    area_child(37, 22, 30, 60, kCursorUp, kMouseLeft, magneto_increase),
    area_child(6, 22, 30, 60, kCursorDown, kMouseLeft, magneto_decrease),
    area_end_parent(),
    area_end(),
};

GaugeDefinition gauge_Magneta = definition("Magneta", Magneta_elements, 100, Magneta_areas, magneto_service);

// ---- Starter ------------------------------------------------------------------------------

// Every press re-arms the button; only with both switches on does it do more.
int32_t Q58_CALL starter_click(void*, uint32_t) {
  StarterButtonCounter = kStarterHoldUpdates;
  if (StarterSwitchOn != 1 || MasterSwitchOn != 1) return 1;
  if (CompressorOn == 1 && MagnetoPosition == kMagnetoBoth) {
    host_send_event(kEventEngineStart);
  } else if (!sound_slot_is_playing(kSlotStarter)) {
    sound_slot_start_looped(kSlotStarter);
  }
  return 1;
}

// Counted down before it is tested: a single press shows pressed for 11 updates, and the 12th
// stops the cranking loop and shows the button released (image 1 has no picture of its own).
double Q58_CALL starter_button(IconElement*) {
  if (StarterButtonCounter > 0) --StarterButtonCounter;
  if (StarterButtonCounter < 1 && sound_slot_is_playing(kSlotStarter)) sound_slot_stop(kSlotStarter);
  return StarterButtonCounter > 0 ? 0 : 1;
}

static void Q58_CALL starter_service(GaugeDefinition*, uint32_t code, uint32_t extra) {
  if (code == kServiceInstall) sound_slot_install(kSlotStarter, extra);
  if (code == kServiceKill) sound_slot_release(kSlotStarter);
}

static IconElement Starter_button =
    icon(element(kElementIcon, kBmpStarterPressed, &gauge_Starter, kImageTransparent | kImageErase), kTokenNone, 0, 2,
         starter_button);
static ElementCommon* Starter_released_children[] = {&Starter_button.common, nullptr};
static StaticImageElement Starter_released =
    static_image(kBmpStarterReleased, &gauge_Starter, kImageTransparent, Starter_released_children);
static ElementCommon* Starter_elements[] = {&Starter_released.common, nullptr};

static MouseArea Starter_areas[] = {
    area_parent(0),
    area_child(11, 14, 25, 28, kCursorHand, kMouseLeft | kMouseRepeat, starter_click),
    area_end_parent(),
    area_end(),
};

GaugeDefinition gauge_Starter = definition("Starter", Starter_elements, 100, Starter_areas, starter_service);

// ---- Invis_Starter ------------------------------------------------------------------------

// The virtual cockpit's starter button: the same press on a see-through plate. It loads no
// sound and counts nothing down; both are the panel button's.
static MouseArea Invis_Starter_areas[] = {
    area_parent(0),
    area_child(0, 0, 80, 80, kCursorHand, kMouseLeft | kMouseRepeat, starter_click),
    area_end_parent(),
    area_end(),
};

Q58_CLICK_SPOT(Invis_Starter);
