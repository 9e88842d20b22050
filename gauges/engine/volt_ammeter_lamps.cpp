// The electrical indications: the volt-ammeter VAmetr, whose two needles follow their targets
// at 0.3 a scale unit an update and land exactly on them; the generator lamp and its
// virtual-cockpit twin, lit while the generator is switched on but turning too slowly to
// charge; the pitot heat lamp; and the pitot test button Kontrola pitot, which lights the lamp
// (with pitot heat on) and buzzes for 11 updates after each click or repeat.
#include "gauges/engine/engine_shared.h"
#include "gauges/switches/electrical.h"
#include "module/registry.h"

double DisplayedVolts = 0.0;
double DisplayedAmps = 0.0;
int32_t PitotTestCounter = 0;

constexpr uint32_t kLampImages = kImageTransparent | kImageErase | kImageBright;

// ---- VAmetr ------------------------------------------------------------------------------

constexpr double kMeterStep = 0.3;  // scale units an update
constexpr double kVoltsMax = 40.0;
constexpr double kAmpsMin = -60.0, kAmpsMax = 20.0;

static VariableRecord VAmetr_volts = variable(kTokenBusVoltage);
static VariableRecord VAmetr_generator_amps = variable(kTokenGeneratorCurrent);
static VariableRecord VAmetr_load_amps = variable(kTokenElectricalLoad);

// Moves the shown value towards the target by at most one step; the last step lands on it.
static void follow(double& shown, double target) {
  if (target > shown) {
    if (shown + kMeterStep <= target) shown = shown + kMeterStep;
    else shown = target;
  } else if (target < shown) {
    if (shown - kMeterStep >= target) shown = shown - kMeterStep;
    else shown = target;
  }
}

static double within(double v, double min, double max) {
  if (v > max) return max;
  if (v < min) return min;
  return v;
}

static double amps_now() {
  host_read_variable(&VAmetr_generator_amps);
  host_read_variable(&VAmetr_load_amps);
  return VAmetr_generator_amps.value.number - VAmetr_load_amps.value.number;
}

// The needles start from the simulator's readings, whatever the master switch.
static void Q58_CALL volt_ammeter_service(GaugeDefinition*, uint32_t code, uint32_t) {
  if (code != kServiceInitialise) return;
  host_read_variable(&VAmetr_volts);
  DisplayedVolts = VAmetr_volts.value.number;
  DisplayedAmps = amps_now();
}

// Charge (generator current less the load) with the master switch on, else 0. The shown
// value itself is not clamped; only the needle stops at the ends of the scale.
static double Q58_CALL ammeter_needle(NeedleElement*) {
  double target = amps_now();
  if (MasterSwitchOn == 0) target = 0.0;
  follow(DisplayedAmps, target);
  return within(DisplayedAmps, kAmpsMin, kAmpsMax);
}

static double Q58_CALL voltmeter_needle(NeedleElement*) {
  host_read_variable(&VAmetr_volts);
  double target = VAmetr_volts.value.number;
  if (MasterSwitchOn == 0) target = 0.0;
  follow(DisplayedVolts, target);
  return within(DisplayedVolts, 0.0, kVoltsMax);
}

static FailureEntry VAmetr_failures[] = {{20, 2, 0}, {0, 0, 0}};

// The ammeter runs from -60 at the top through 0 to 20 at the bottom (the dial marks them 60,
// 40, 20, 0, 20).
static NeedlePoint VAmetr_ammeter_table[] = {
    point(86, 18, -60),  point(108, 22, -50), point(127, 35, -40), point(139, 53, -30), point(141, 75, -20),
    point(140, 96, -10), point(127, 115, 0),  point(108, 126, 10), point(86, 132, 20),
};
static_assert(Q58_COUNT(VAmetr_ammeter_table) == 9);
static NeedlePoint VAmetr_voltmeter_table[] = {
    point(62, 132, 0), point(22, 115, 10), point(3, 75, 20), point(22, 33, 30), point(62, 17, 40),
};
static_assert(Q58_COUNT(VAmetr_voltmeter_table) == 5);

constexpr uint32_t kMeterImages = kImageTransparent | kImageErase | kImageTurningFace;

static NeedleElement VAmetr_ammeter =
    needle(element(kElementNeedle, kBmpVoltAmmeterNeedle, &gauge_VAmetr, kMeterImages, nullptr, {86, 75, 0, 3},
                   VAmetr_failures),
           {kTokenNone, VAmetr_ammeter_table, Q58_COUNT(VAmetr_ammeter_table), 0, ammeter_needle});
static NeedleElement VAmetr_voltmeter =
    needle(element(kElementNeedle, kBmpVoltAmmeterNeedle, &gauge_VAmetr, kMeterImages, nullptr, {62, 75, 0, 3},
                   VAmetr_failures),
           {kTokenNone, VAmetr_voltmeter_table, Q58_COUNT(VAmetr_voltmeter_table), 0, voltmeter_needle});
// A fixed overlay: one image, no variable, no update.
static IconElement VAmetr_marking =
    icon(element(kElementIcon, kBmpVoltAmmeterMarking, &gauge_VAmetr, kImageTransparent | kImageErase), kTokenNone, 0,
         1, nullptr);
static ElementCommon* VAmetr_face_children[] = {&VAmetr_ammeter.common, &VAmetr_voltmeter.common,
                                                &VAmetr_marking.common, nullptr};
static StaticImageElement VAmetr_face =
    static_image(kBmpVoltAmmeterDial, &gauge_VAmetr, kMeterImages, VAmetr_face_children);
static ElementCommon* VAmetr_elements[] = {&VAmetr_face.common, nullptr};

static MouseArea VAmetr_areas[] = {area_parent(0), area_end_parent(), area_end()};

GaugeDefinition gauge_VAmetr = definition("VAmetr", VAmetr_elements, 50, VAmetr_areas, volt_ammeter_service);

// ---- Kontrolka_generator, Kontrolka_generator_VC -----------------------------------------

constexpr double kGeneratorChargesFromRpm = 1400.0;

static VariableRecord GeneratorLamp_scaler = variable(kTokenEngineSpeedScaler);
static VariableRecord GeneratorLamp_switch = variable(kTokenGeneratorSwitch);

// Lit while the bus is live and the generator switched on but the engine turns below 1400
// rpm (standing still included); dark otherwise.
static double Q58_CALL generator_lamp(IconElement* e) {
  host_read_variable(&GeneratorLamp_scaler);
  host_read_variable(&SharedVar753);
  host_read_variable(&GeneratorLamp_switch);
  const double rpm = engine_rpm(GeneratorLamp_scaler.value.number, e->source.value.number);
  if (MasterSwitchOn == 0 || SharedVar753.value.number == 0.0 || GeneratorLamp_switch.value.number == 0.0) return 0.0;
  return rpm < kGeneratorChargesFromRpm ? 1.0 : 0.0;
}

// The lamp's icon starts at the root's own bitmap: image 0 is the dark lamp, image 1 lit.
#define Q58_GENERATOR_LAMP(Name, dark)                                                                                \
  static IconElement Name##_lamp =                                                                                    \
      icon(element(kElementIcon, dark, &gauge_##Name, kLampImages), kTokenEngineSpeed, 3, 2, generator_lamp);         \
  static ElementCommon* Name##_base_children[] = {&Name##_lamp.common, nullptr};                                      \
  static StaticImageElement Name##_base = static_image(dark, &gauge_##Name, kImageTransparent, Name##_base_children); \
  static ElementCommon* Name##_elements[] = {&Name##_base.common, nullptr};                                           \
  static MouseArea Name##_areas[] = {area_parent(0), area_end_parent(), area_end()};                                  \
  GaugeDefinition gauge_##Name = definition(#Name, Name##_elements, 100, Name##_areas, service_ignore)

Q58_GENERATOR_LAMP(Kontrolka_generator, kBmpGeneratorLampDark);
Q58_GENERATOR_LAMP(Kontrolka_generator_VC, kBmpGeneratorLampVcDark);

// ---- Kontrolka_pitot ---------------------------------------------------------------------

// Lit, with instrument power, while pitot heat is on and the test button's count runs.
static double Q58_CALL pitot_lamp(IconElement*) {
  if (!instrument_power_present()) return 0.0;
  return PitotHeatOn == 1 && PitotTestCounter > 0 ? 1.0 : 0.0;
}

static IconElement Kontrolka_pitot_lamp =
    icon(element(kElementIcon, kBmpPitotLampBlank, &gauge_Kontrolka_pitot, kLampImages), kTokenNone, 3, 2, pitot_lamp);
static ElementCommon* Kontrolka_pitot_base_children[] = {&Kontrolka_pitot_lamp.common, nullptr};
static StaticImageElement Kontrolka_pitot_base =
    static_image(kBmpPitotLampDark, &gauge_Kontrolka_pitot, kImageTransparent, Kontrolka_pitot_base_children);
static ElementCommon* Kontrolka_pitot_elements[] = {&Kontrolka_pitot_base.common, nullptr};
static MouseArea Kontrolka_pitot_areas[] = {area_parent(0), area_end_parent(), area_end()};

GaugeDefinition gauge_Kontrolka_pitot =
    definition("Kontrolka_pitot", Kontrolka_pitot_elements, 100, Kontrolka_pitot_areas, service_ignore);

// ---- Kontrola pitot ----------------------------------------------------------------------

constexpr int32_t kPitotTestUpdates = 12;

// Each click, and each repeat while held, starts the count over.
static int32_t Q58_CALL pitot_test_click(void*, uint32_t) {
  PitotTestCounter = kPitotTestUpdates;
  return 1;
}

// Counts down before it tests, so the button shows pressed and buzzes for 11 updates after
// the last press and is released on the 12th. The buzz needs instrument power to start, not
// pitot heat; a loop already playing is left alone.
static double Q58_CALL pitot_test_button(IconElement*) {
  const double supply = refresh_instrument_supply();
  if (PitotTestCounter > 0) PitotTestCounter -= 1;
  if (PitotTestCounter > 0) {
    if (!sound_slot_is_playing(kSlotPitotTest) && MasterSwitchOn == 1 && supply != 0.0)
      sound_slot_start_looped(kSlotPitotTest);
    return 0.0;  // pressed
  }
  if (SoundSlots[kSlotPitotTest].loaded != 0) sound_slot_stop(kSlotPitotTest);
  return 1.0;  // released: no picture of its own, the root's released button shows
}

static void Q58_CALL pitot_test_service(GaugeDefinition*, uint32_t code, uint32_t extra) {
  if (code == kServiceInstall) sound_slot_install(kSlotPitotTest, extra);
  if (code == kServiceKill) sound_slot_release(kSlotPitotTest);
}

static IconElement Kontrola_pitot_button =
    icon(element(kElementIcon, kBmpPitotTestPressed, &gauge_Kontrola_pitot, kImageTransparent | kImageErase),
         kTokenNone, 0, 2, pitot_test_button);
static ElementCommon* Kontrola_pitot_base_children[] = {&Kontrola_pitot_button.common, nullptr};
static StaticImageElement Kontrola_pitot_base =
    static_image(kBmpPitotTestReleased, &gauge_Kontrola_pitot, kImageTransparent, Kontrola_pitot_base_children);
static ElementCommon* Kontrola_pitot_elements[] = {&Kontrola_pitot_base.common, nullptr};
static MouseArea Kontrola_pitot_areas[] = {
    area_parent(0),
    area_child(0, 0, 47, 47, kCursorHand, kMouseLeft | kMouseRepeat, pitot_test_click),
    area_end_parent(),
    area_end(),
};

GaugeDefinition gauge_Kontrola_pitot =
    definition("Kontrola pitot", Kontrola_pitot_elements, 20, Kontrola_pitot_areas, pitot_test_service);
