// The stand-in aircraft: what each event the module sends does to the simulator's variables,
// the engine, fuel and electrical systems derived from them (host/engine_model.h) and the
// flight the engine gives (host/flight_model.h). Events take effect on the next update, as in
// the simulator; an event's effect on a token is lost while the token is pinned.
#pragma once

#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "host/clock_model.h"
#include "host/engine_model.h"
#include "host/flight_model.h"
#include "host/variable_store.h"

namespace q58 {

struct SentEvent {
  uint32_t id;
  uint32_t value;
  uint64_t frame;  // the update during which it was sent
};

// What the aircraft keeps that no gauge reads as a token.
struct CabinState {
  uint32_t com_standby = 0x2400;  // standby communication frequency, in token 23's coding (124.000 MHz)
  bool exit_open = false;         // the aircraft's door
};

// What the aircraft lets an event touch: its variables, which panel windows are open, the
// cabin state and the engine (for its starter).
struct AircraftState {
  VariableStore& variables;
  std::set<uint32_t>& open_windows;  // panel window idents
  CabinState& cabin;
  EngineModel& engine;
};

using EventEffect = void (*)(AircraftState& state, uint32_t value);

struct EventInfo {
  uint32_t id;
  const char* name;
  EventEffect effect;  // null: the event changes nothing the module reads
};

// Every event the module sends, ending in a row with id 0.
std::span<const EventInfo> event_table();
const EventInfo* find_event(uint32_t id);

// Panel window idents the module's two toggle events address.
constexpr uint32_t kSwitchPanelWindow = 10;
constexpr uint32_t kCentrePanelWindow = 11;

struct PanelWindowInfo {
  uint32_t ident;
  const char* name;  // for scripts and printouts
};

// The panel windows the module can open and close.
std::span<const PanelWindowInfo> panel_windows();

class Aircraft {
 public:
  // The host's update rate sets the time step of the aircraft's clock, engine and flight.
  explicit Aircraft(VariableStore& variables, uint32_t updates_per_second = 18)
      : variables_(variables),
        engine_(updates_per_second),
        clock_(updates_per_second),
        flight_(updates_per_second),
        updates_per_second_(updates_per_second == 0 ? 1 : updates_per_second) {}

  // Called from the module's send-event service: only queues, never allocates beyond the queue.
  void queue(uint32_t id, uint32_t value);
  // At the start of each update: apply the queued events in order, then the derived tokens,
  // the update's time step passes on the clock, and the aircraft flies on by one update.
  void apply_pending();
  // As a new flight starts: the engine, clock, flight and cabin at their start, every panel window
  // closed, no event queued. The variables are the caller's to reset.
  void restart();

  const std::set<uint32_t>& open_windows() const { return open_windows_; }
  std::set<uint32_t>& open_windows() { return open_windows_; }
  const EngineModel& engine() const { return engine_; }
  EngineModel& engine() { return engine_; }
  const FlightModel& flight() const { return flight_; }
  FlightModel& flight() { return flight_; }
  const CabinState& cabin() const { return cabin_; }
  CabinState& cabin() { return cabin_; }

 private:
  VariableStore& variables_;
  EngineModel engine_;
  ClockModel clock_;
  FlightModel flight_;
  double updates_per_second_;
  std::set<uint32_t> open_windows_;
  CabinState cabin_;
  std::vector<SentEvent> pending_;
};

}  // namespace q58
