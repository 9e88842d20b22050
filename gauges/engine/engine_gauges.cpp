// The engine instruments: the tachometer Rpm, the manifold pressure gauge Boost, the cylinder
// head temperature gauge Teplota_hlav and the triple gauge Teplota_Tlak (oil temperature, oil
// pressure, fuel pressure). They only show: no sound, no event, no click. The first three read
// whatever the electrical state; the three needles of Teplota_Tlak fall to 0 without power.
#include "gauges/engine/engine_shared.h"
#include "gauges/switches/electrical.h"
#include "module/registry.h"

constexpr uint32_t kEngineImages = kImageTransparent | kImageTurningFace;
constexpr uint32_t kEngineNeedleImages = kImageTransparent | kImageErase | kImageTurningFace;
constexpr int32_t kEngineNeedleMove = 6;

// ---- Rpm ---------------------------------------------------------------------------------

static VariableRecord Rpm_scaler = variable(kTokenEngineSpeedScaler);

// The needle is drawn pointing up, at 2000 rpm; 0 rpm is straight down, 9 degrees a hundred
// rpm. No clamp: 4000 rpm is a full turn and beyond it the needle goes on turning.
static double Q58_CALL tachometer_needle(NeedleElement* e) {
  host_read_variable(&Rpm_scaler);
  const double rpm = engine_rpm(Rpm_scaler.value.number, e->source.value.number);
  return rpm * 0.09 - 180.0;
}

static StaticImageElement Rpm_arcs = static_image(kBmpRpmArcs, &gauge_Rpm, kImageTransparent);
static ElementCommon* Rpm_needle_children[] = {&Rpm_arcs.common, nullptr};
static NeedleElement Rpm_needle = needle(
    element(kElementNeedle, kBmpRpmNeedle, &gauge_Rpm, kEngineNeedleImages, Rpm_needle_children, {150, 150, 13, 144}),
    {kTokenEngineSpeed, nullptr, 0, kEngineNeedleMove, tachometer_needle});
static ElementCommon* Rpm_face_children[] = {&Rpm_needle.common, nullptr};
static StaticImageElement Rpm_face = static_image(kBmpRpmDial, &gauge_Rpm, kEngineImages, Rpm_face_children);
static ElementCommon* Rpm_elements[] = {&Rpm_face.common, nullptr};

static MouseArea Rpm_areas[] = {area_parent(43864), area_end_parent(), area_end()};

GaugeDefinition gauge_Rpm = definition("Rpm", Rpm_elements, 100, Rpm_areas, service_ignore);

// ---- Boost -------------------------------------------------------------------------------

constexpr double kBoostEngineStopped = 100.0;  // kPa shown while the engine stands
constexpr double kBoostPerThrottle = 0.004761;
constexpr double kBoostPerThrottleCompressor = 0.005859732;
constexpr double kBoostIdle = 20.0;
constexpr double kBoostMax = 160.0;

static VariableRecord Boost_engine_speed = variable(kTokenEngineSpeed);
static VariableRecord Boost_throttle = variable(kTokenThrottle);

// Manifold pressure from the throttle, steeper with the compressor engaged. The needle's own
// variable (the simulator's manifold pressure) is not used.
static double Q58_CALL manifold_pressure_needle(NeedleElement*) {
  host_read_variable(&Boost_engine_speed);
  host_read_variable(&Boost_throttle);
  if (Boost_engine_speed.value.number == 0.0) return kBoostEngineStopped;
  const double k = CompressorOn == 0 ? kBoostPerThrottle : kBoostPerThrottleCompressor;
  double p = Boost_throttle.value.number * k + kBoostIdle;
  if (p > kBoostMax) p = kBoostMax;
  if (p < 0.0) p = 0.0;
  return p;
}

// A full turn: 0 and 160 both lie straight below the pivot.
static NeedlePoint Boost_table[] = {
    point(90, 180, 0), point(7, 72, 60), point(90, 0, 90), point(177, 72, 120), point(90, 180, 160),
};
static_assert(Q58_COUNT(Boost_table) == 5);

static NeedleElement Boost_needle =
    needle(element(kElementNeedle, kBmpBoostNeedle, &gauge_Boost, kEngineNeedleImages, nullptr, {90, 90, 27, 7}),
           {kTokenManifoldPressure, Boost_table, Q58_COUNT(Boost_table), kEngineNeedleMove, manifold_pressure_needle});
static ElementCommon* Boost_face_children[] = {&Boost_needle.common, nullptr};
static StaticImageElement Boost_face = static_image(kBmpBoostDial, &gauge_Boost, kEngineImages, Boost_face_children);
static ElementCommon* Boost_elements[] = {&Boost_face.common, nullptr};

static MouseArea Boost_areas[] = {area_parent(43846), area_end_parent(), area_end()};

GaugeDefinition gauge_Boost = definition("Boost", Boost_elements, 100, Boost_areas, service_ignore);

// ---- Teplota_hlav ------------------------------------------------------------------------

constexpr double kHeadTempMin = -30.0, kHeadTempMax = 300.0;

// Degrees Fahrenheit to Celsius, within the scale.
static double Q58_CALL head_temperature_needle(NeedleElement* e) {
  double t = (e->source.value.number - 32.0) * 5.0 / 9.0;
  if (t < kHeadTempMin) t = kHeadTempMin;
  if (t > kHeadTempMax) t = kHeadTempMax;
  return t;
}

static NeedlePoint Teplota_hlav_table[] = {
    point(8, 77, -30), point(18, 56, 0), point(70, 30, 100), point(135, 40, 200), point(170, 70, 300),
};
static_assert(Q58_COUNT(Teplota_hlav_table) == 5);

static StaticImageElement Teplota_hlav_cover = static_image(kBmpHeadTempCover, &gauge_Teplota_hlav, kImageTransparent);
static ElementCommon* Teplota_hlav_needle_children[] = {&Teplota_hlav_cover.common, nullptr};
static NeedleElement Teplota_hlav_needle =
    needle(element(kElementNeedle, kBmpHeadTempNeedle, &gauge_Teplota_hlav, kEngineNeedleImages,
                   Teplota_hlav_needle_children, {90, 132, 1, 3}),
           {kTokenCylinderHeadTemp, Teplota_hlav_table, Q58_COUNT(Teplota_hlav_table), kEngineNeedleMove,
            head_temperature_needle});
static ElementCommon* Teplota_hlav_face_children[] = {&Teplota_hlav_needle.common, nullptr};
static StaticImageElement Teplota_hlav_face =
    static_image(kBmpHeadTempDial, &gauge_Teplota_hlav, kEngineImages, Teplota_hlav_face_children);
static ElementCommon* Teplota_hlav_elements[] = {&Teplota_hlav_face.common, nullptr};

static MouseArea Teplota_hlav_areas[] = {area_parent(43797), area_end_parent(), area_end()};

GaugeDefinition gauge_Teplota_hlav =
    definition("Teplota_hlav", Teplota_hlav_elements, 100, Teplota_hlav_areas, service_ignore);

// ---- Teplota_Tlak ------------------------------------------------------------------------

// The oil variables' scales, this gauge's own: 16384 counts are 140 deg C and 55 psi.
constexpr double kOilCountsFullScale = 16384.0;
constexpr double kOilTempCelsiusAtFullScale = 140.0;
constexpr double kOilPressurePsiAtFullScale = 55.0;
constexpr double kOilTempMax = 150.0;
constexpr double kOilPressureMax = 10.0;  // kg/cm2
constexpr double kKgPerCm2PerPsi = 0.07030696;
constexpr double kFuelPressurePerPsf = 0.04882428;  // hundredths of kg/cm2 per lb/sq ft
constexpr double kFuelPressureScale = 0.409836065;
constexpr double kFuelPressureOffset = 5.0;
constexpr double kFuelPressureMax = 50.0;  // hundredths of kg/cm2: the dial's 0.5
constexpr double kFuelBoostMax = 40.0;
constexpr double kFuelBoostDecay = 0.002;  // per update of the fuel pressure needle

static double within(double v, double max) {
  if (v > max) v = max;
  if (v < 0.0) v = 0.0;
  return v;
}

static double Q58_CALL oil_temperature_needle(NeedleElement* e) {
  const double t = within(kOilTempCelsiusAtFullScale * e->source.value.number / kOilCountsFullScale, kOilTempMax);
  return instrument_power_present() ? t : 0.0;
}

static double Q58_CALL oil_pressure_needle(NeedleElement* e) {
  const double p = within(e->source.value.number / kOilCountsFullScale * kOilPressurePsiAtFullScale * kKgPerCm2PerPsi,
                          kOilPressureMax);
  return instrument_power_present() ? p : 0.0;
}

// The hand pump's strokes add to the reading; the extra pressure is capped here and decays by
// 0.002 on every update of this needle, with power or without (it may end a little below 0
// for one update before it is set to 0).
static double Q58_CALL fuel_pressure_needle(NeedleElement* e) {
  double f = e->source.value.number * kFuelPressurePerPsf * kFuelPressureScale;
  if (FuelPressureBoost > kFuelBoostMax) FuelPressureBoost = kFuelBoostMax;
  f = within(f + FuelPressureBoost - kFuelPressureOffset, kFuelPressureMax);
  if (FuelPressureBoost > 0.0) FuelPressureBoost -= kFuelBoostDecay;
  else FuelPressureBoost = 0.0;
  return instrument_power_present() ? f : 0.0;
}

static NeedlePoint Teplota_Tlak_oil_pressure_table[] = {point(128, 185, 0), point(108, 139, 5), point(132, 93, 10)};
static_assert(Q58_COUNT(Teplota_Tlak_oil_pressure_table) == 3);
// From the top of the scale down.
static NeedlePoint Teplota_Tlak_fuel_pressure_table[] = {point(72, 93, 50), point(97, 138, 25), point(69, 185, 0)};
static_assert(Q58_COUNT(Teplota_Tlak_fuel_pressure_table) == 3);
static NeedlePoint Teplota_Tlak_oil_temperature_table[] = {
    point(34, 53, 0),
    point(69, 24, 50),
    point(130, 22, 100),
    point(165, 50, 150),
};
static_assert(Q58_COUNT(Teplota_Tlak_oil_temperature_table) == 4);

static NeedleElement Teplota_Tlak_oil_pressure = needle(
    element(kElementNeedle, kBmpSmallEngineNeedle, &gauge_Teplota_Tlak, kEngineNeedleImages, nullptr, {155, 142, 0, 3}),
    {kTokenOilPressure, Teplota_Tlak_oil_pressure_table, Q58_COUNT(Teplota_Tlak_oil_pressure_table), kEngineNeedleMove,
     oil_pressure_needle});
static NeedleElement Teplota_Tlak_fuel_pressure = needle(
    element(kElementNeedle, kBmpSmallEngineNeedle, &gauge_Teplota_Tlak, kEngineNeedleImages, nullptr, {45, 142, 0, 3}),
    {kTokenFuelPressure, Teplota_Tlak_fuel_pressure_table, Q58_COUNT(Teplota_Tlak_fuel_pressure_table),
     kEngineNeedleMove, fuel_pressure_needle});
static NeedleElement Teplota_Tlak_oil_temperature = needle(
    element(kElementNeedle, kBmpOilTempNeedle, &gauge_Teplota_Tlak, kEngineNeedleImages, nullptr, {100, 90, 0, 3}),
    {kTokenOilTemp, Teplota_Tlak_oil_temperature_table, Q58_COUNT(Teplota_Tlak_oil_temperature_table),
     kEngineNeedleMove, oil_temperature_needle});
static StaticImageElement Teplota_Tlak_overlay =
    static_image(kBmpEngineTripleOverlay, &gauge_Teplota_Tlak, kImageTransparent);
static ElementCommon* Teplota_Tlak_face_children[] = {
    &Teplota_Tlak_oil_pressure.common,
    &Teplota_Tlak_fuel_pressure.common,
    &Teplota_Tlak_oil_temperature.common,
    &Teplota_Tlak_overlay.common,
    nullptr,
};
static StaticImageElement Teplota_Tlak_face =
    static_image(kBmpEngineTripleDial, &gauge_Teplota_Tlak, kEngineImages, Teplota_Tlak_face_children);
static ElementCommon* Teplota_Tlak_elements[] = {&Teplota_Tlak_face.common, nullptr};

static MouseArea Teplota_Tlak_areas[] = {area_parent(43855), area_end_parent(), area_end()};

GaugeDefinition gauge_Teplota_Tlak =
    definition("Teplota_Tlak", Teplota_Tlak_elements, 100, Teplota_Tlak_areas, service_ignore);
