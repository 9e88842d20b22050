// The stand-in engine, fuel system and electrical system: what the engine instruments, the
// fuel gauges and the volt-ammeter read, recomputed once per update from the levers, switches
// and tanks. It is a plausible light piston engine, not a simulation of one: speeds move at
// fixed rates and land on their targets, temperatures settle toward theirs.
//
// The engine turns only on the engine start event (the starter button sends it only when the
// module's starter logic allows a start); it fires once the starter has it turning with the
// magnetos on, fuel at the selected tank and a mixture richer than cut-off, and it stops, and
// spins down, when any of the three goes. The tank selector feeds the engine from the left or
// right main tank, which drains with the fuel flow. The generator charges above its cut-in
// speed; below it, the battery carries every load and slowly drains.
#pragma once

#include <cstdint>

#include "host/variable_store.h"

namespace q58 {

struct EngineFigures {
  static constexpr double kMaxRpm = 2700;             // governed, with the propeller lever fully forward
  static constexpr double kCoarsePitchMaxRpm = 1800;  // ... and fully back
  static constexpr double kIdleRpm = 700;
  static constexpr double kCrankingRpm = 250;         // what the starter turns the engine at
  static constexpr double kFiringRpm = 150;           // it fires from this speed up
  static constexpr double kGeneratorCutInRpm = 1400;  // the generator charges from this speed up
  static constexpr double kStarterRpmPerUpdate = 50;  // the starter's spin-up
  static constexpr double kRunningRpmPerUpdate = 40;  // the running engine's change of speed
  static constexpr double kSpinDownRpmPerUpdate = 25;
  static constexpr uint32_t kStarterUpdates = 9;           // one start event turns the starter this long
  static constexpr double kBatteryCapacity = 25 * 3600.0;  // ampere-seconds
  static constexpr double kStarterAmperes = 150;
};

class EngineModel {
 public:
  explicit EngineModel(uint32_t updates_per_second) : seconds_per_update_(1.0 / updates_per_second) {}

  // The engine start event: the starter turns (from the battery) for a moment; a held button
  // sends the event on every update and keeps it turning.
  void engage_starter() { starter_updates_left_ = EngineFigures::kStarterUpdates; }

  // Once per update, after the update's events: the engine, the fuel it burns, its
  // temperatures and pressures, then the electrics. Pinned tokens keep their values.
  void step(VariableStore& v);

  double rpm() const { return rpm_; }
  bool running() const { return running_; }
  bool starter_turning() const { return starter_turning_; }
  double battery_charge() const { return battery_charge_; }  // ampere-seconds

 private:
  void step_engine(VariableStore& v);
  void step_fuel(VariableStore& v);
  void step_temperatures_and_pressures(VariableStore& v);
  void step_electrics(VariableStore& v);

  double seconds_per_update_;
  double rpm_ = 0;
  bool running_ = false;
  bool starter_turning_ = false;
  uint32_t starter_updates_left_ = 0;
  double fuel_flow_gph_ = 0;
  double oil_celsius_ = 15;
  double head_celsius_ = 15;
  double battery_charge_ = EngineFigures::kBatteryCapacity;
  bool bus_live_ = false;  // as the electrics left it on the last update: the starter needs it
};

}  // namespace q58
