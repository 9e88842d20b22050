#include "host/aircraft.h"

#include "module/sim_ids.h"

namespace q58 {

namespace {

const EventInfo kEvents[] = {
    {0, nullptr, nullptr},
};

}  // namespace

std::span<const EventInfo> event_table() { return {kEvents, std::size(kEvents) - 1}; }

const EventInfo* find_event(uint32_t id) {
  for (const EventInfo& e : event_table())
    if (e.id == id) return &e;
  return nullptr;
}

void Aircraft::queue(uint32_t id, uint32_t value) { pending_.push_back({id, value, 0}); }

void Aircraft::apply_pending() {
  AircraftState state{variables_, open_windows_};
  for (const SentEvent& e : pending_) {
    const EventInfo* info = find_event(e.id);
    if (info != nullptr && info->effect != nullptr) info->effect(state, e.value);
  }
  pending_.clear();
  derive_electrics();
}

void Aircraft::derive_electrics() {}

}  // namespace q58
