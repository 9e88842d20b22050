#include "host/engine_model.h"

#include <algorithm>

#include "module/sim_ids.h"
#include "module/sim_units.h"

namespace q58 {

namespace {

constexpr double kTankFull = 8388607;
constexpr double kMixtureCutOff = 0.1;  // of the lever's travel: leaner than this, nothing burns
constexpr double kMixtureFullPower = 0.5;
constexpr double kSingleMagnetoFactor = 0.96;  // the drop on one magneto
constexpr double kAmbientCelsius = 15;
constexpr double kAmbientInHg = 29.92;
constexpr double kManifoldPerInHg = 1024;  // the simulator's unit
// The oil gauge's scales, as its needles read the two variables: 16384 counts are 140 deg C and
// 55 psi. The start-up scenario checks that the needles show what this model runs at.
constexpr double kOilCountsFullScale = 16384, kOilTempCelsiusAtFullScale = 140, kOilPressurePsiAtFullScale = 55;
// The tachometer's formula, rpm = 0.25 x scaler x raw speed / 16000, solved for the raw speed.
constexpr double kRawSpeedPerRpmOfScaler = 16000 / 0.25;
constexpr int kSelectorLeftTanks = 2, kSelectorRightTanks = 3;

// The token as the engine model reads it, 0 when it has none.
double read(const VariableStore& v, uint32_t token) { return v.get(token).value_or(0); }
bool on(const VariableStore& v, uint32_t token) { return read(v, token) != 0; }

// Lever positions as fractions of their travel, whatever a script set.
double lever(const VariableStore& v, uint32_t token) { return std::clamp(read(v, token) / kLeverFullScale, 0.0, 1.0); }

// Moves `value` toward `target` by at most `step`, landing on it.
double approach(double value, double target, double step) {
  if (value < target) return std::min(value + step, target);
  return std::max(value - step, target);
}

// First-order settling toward `target` with the time constant `seconds`, in plain arithmetic
// (no library exp) so that both builds compute the very same values.
double settle(double value, double target, double seconds, double dt) {
  return value + (target - value) * (dt / seconds);
}

bool magnetos_on(const VariableStore& v) {
  const double m = read(v, kTokenMagnetos);
  return m >= 1 && m <= 4;
}

// The main tank the selector feeds from (level and capacity tokens), or none.
struct Tank {
  uint32_t level = 0, capacity = 0;
};
Tank selected_tank(const VariableStore& v) {
  const double s = read(v, kTokenFuelTankSelector);
  if (s == kSelectorLeftTanks) return {kTokenFuelLeftMainLevel, kTokenFuelLeftMainCapacity};
  if (s == kSelectorRightTanks) return {kTokenFuelRightMainLevel, kTokenFuelRightMainCapacity};
  return {};
}

bool fuel_at_engine(const VariableStore& v) {
  const Tank t = selected_tank(v);
  return t.level != 0 && read(v, t.level) > 0 && read(v, t.capacity) > 0;
}

// Between cut-off and half travel the leaner mixture gives less power, down to half.
double mixture_factor(double mixture) {
  if (mixture >= kMixtureFullPower) return 1.0;
  return 0.5 + 0.5 * (mixture - kMixtureCutOff) / (kMixtureFullPower - kMixtureCutOff);
}

}  // namespace

void EngineModel::step(VariableStore& v) {
  step_engine(v);
  step_fuel(v);
  step_temperatures_and_pressures(v);
  step_electrics(v);
}

// The starter turns the engine only while the bus can feed it. It fires from the firing speed
// up while it can burn; a running engine follows throttle and propeller levers, and one that
// cannot burn stops and spins down.
void EngineModel::step_engine(VariableStore& v) {
  starter_turning_ = starter_updates_left_ > 0 && bus_live_;
  if (starter_updates_left_ > 0) --starter_updates_left_;
  const double mixture = lever(v, kTokenMixture);
  const bool can_burn = magnetos_on(v) && fuel_at_engine(v) && mixture >= kMixtureCutOff;
  if (!can_burn) running_ = false;
  if (!running_ && can_burn && starter_turning_ && rpm_ >= EngineFigures::kFiringRpm) running_ = true;

  if (running_) {
    const double governed = EngineFigures::kCoarsePitchMaxRpm +
                            (EngineFigures::kMaxRpm - EngineFigures::kCoarsePitchMaxRpm) * lever(v, kTokenPropeller);
    double target = EngineFigures::kIdleRpm + (governed - EngineFigures::kIdleRpm) * lever(v, kTokenThrottle);
    target *= mixture_factor(mixture);
    if (read(v, kTokenMagnetos) != 3 && read(v, kTokenMagnetos) != 4) target *= kSingleMagnetoFactor;
    rpm_ = approach(rpm_, target, EngineFigures::kRunningRpmPerUpdate);
  } else if (starter_turning_) {
    rpm_ = approach(rpm_, EngineFigures::kCrankingRpm, EngineFigures::kStarterRpmPerUpdate);
  } else {
    rpm_ = approach(rpm_, 0, EngineFigures::kSpinDownRpmPerUpdate);
  }
  const double scaler = read(v, kTokenEngineSpeedScaler);
  v.derive(kTokenEngineSpeed, scaler > 0 ? rpm_ * kRawSpeedPerRpmOfScaler / scaler : 0);
}

// The running engine burns from 1.5 gal/h at idle to 14 at full throttle, less when leaned.
void EngineModel::step_fuel(VariableStore& v) {
  fuel_flow_gph_ = running_ ? (1.5 + 12.5 * lever(v, kTokenThrottle)) * mixture_factor(lever(v, kTokenMixture)) : 0;
  const Tank t = selected_tank(v);
  if (fuel_flow_gph_ == 0 || t.level == 0) return;
  const double capacity = read(v, t.capacity);
  if (capacity <= 0) return;
  const double burnt = fuel_flow_gph_ / 3600 * seconds_per_update_;
  v.derive(t.level, std::max(0.0, read(v, t.level) - burnt / capacity * kTankFull));  // a pinned tank holds
}

// Oil and head warm toward what the speed gives while it runs and cool to the air when it
// stops; oil pressure follows the speed, higher while the oil is cold; the engine-driven pump
// gives fuel pressure while there is fuel to draw.
void EngineModel::step_temperatures_and_pressures(VariableStore& v) {
  const double dt = seconds_per_update_;
  const double load = rpm_ / EngineFigures::kMaxRpm;
  oil_celsius_ =
      running_ ? settle(oil_celsius_, 35 + 75 * load, 120, dt) : settle(oil_celsius_, kAmbientCelsius, 600, dt);
  head_celsius_ =
      running_ ? settle(head_celsius_, 75 + 150 * load, 45, dt) : settle(head_celsius_, kAmbientCelsius, 300, dt);
  const double thickness = 1 + std::clamp((60 - oil_celsius_) / 100, 0.0, 0.4);
  const double oil_psi = 70 * load * thickness;
  const double fuel_psf = fuel_at_engine(v) ? 1800 * std::min(1.0, rpm_ / 600) : 0;
  const double throttle = lever(v, kTokenThrottle);
  const double manifold = running_ ? kAmbientInHg * (0.33 + 0.62 * throttle) : kAmbientInHg;

  v.derive(kTokenOilTemp, oil_celsius_ * kOilCountsFullScale / kOilTempCelsiusAtFullScale);
  v.derive(kTokenOilPressure, oil_psi * kOilCountsFullScale / kOilPressurePsiAtFullScale);
  v.derive(kTokenCylinderHeadTemp, head_celsius_ * 9 / 5 + 32);
  v.derive(kTokenFuelPressure, fuel_psf);
  v.derive(kTokenManifoldPressure, manifold * kManifoldPerInHg);
}

// The bus is live with the battery switched on (and charge left) or the generator charging;
// the master switch feeds the aircraft's loads from it, the instruments switch the instruments.
// Volts: 28 from the generator, else the battery's 24, sagging while the starter turns and
// falling away over the last fifth of its charge. The ammeter reads generator minus load.
void EngineModel::step_electrics(VariableStore& v) {
  const bool battery = on(v, kTokenBatterySwitch) && battery_charge_ > 0;
  const bool generator = on(v, kTokenGeneratorSwitch) && rpm_ >= EngineFigures::kGeneratorCutInRpm;
  bus_live_ = battery || generator;

  double load = 0;
  if (bus_live_ && on(v, kTokenMasterSwitch)) {
    load = 2;
    if (on(v, kTokenAvionicsSwitch)) load += 3;
    if (on(v, kTokenLightNav)) load += 2;
    if (on(v, kTokenLightLanding)) load += 8;
    if (on(v, kTokenLightTaxi)) load += 4;
    if (on(v, kTokenLightStrobe)) load += 3;
    if (read(v, kTokenPitotHeat) == 1) load += 6;
  }
  if (starter_turning_) load += EngineFigures::kStarterAmperes;

  const double deficit = 1 - battery_charge_ / EngineFigures::kBatteryCapacity;
  const double charging = generator && on(v, kTokenBatterySwitch) ? std::min(20.0, deficit * 2000) : 0;
  const double supplied = generator ? load + charging : 0;
  if (on(v, kTokenBatterySwitch))
    battery_charge_ =
        std::clamp(battery_charge_ + (supplied - load) * seconds_per_update_, 0.0, EngineFigures::kBatteryCapacity);

  double volts = 0;
  if (generator) {
    volts = 28;
  } else if (battery) {
    volts = 24 * std::min(1.0, battery_charge_ / (0.2 * EngineFigures::kBatteryCapacity));
    if (starter_turning_) volts -= 4;
  }
  v.derive(kTokenElectricalLoad, load);
  v.derive(kTokenGeneratorCurrent, supplied);
  v.derive(kTokenBusVoltage, volts);
  const double bus_now = read(v, kTokenBusVoltage);  // a pinned bus feeds them too
  const bool fed = on(v, kTokenMasterSwitch) && on(v, kTokenAvionicsSwitch);
  v.derive(kTokenInstrumentSupply, fed ? bus_now : 0.0);
}

}  // namespace q58
