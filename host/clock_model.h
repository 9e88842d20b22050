// The stand-in aircraft's clock: the simulator's time of day in hours, minutes and whole
// seconds (tokens 3, 4 and 5), run on by the host's fixed time step. A scenario may set any of
// the three: the clock takes the set time as it finds it and runs on from there.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "host/variable_store.h"

namespace q58 {

class ClockModel {
 public:
  // One second passes every `updates_per_second` updates.
  explicit ClockModel(uint32_t updates_per_second) : updates_per_second_(updates_per_second) {}

  // Once per update, before the gauges are updated: the update's time step passes.
  void update(VariableStore& variables);

 private:
  using Reading = std::array<double, 3>;  // hours, minutes, seconds as the tokens hold them

  uint32_t updates_per_second_;
  uint32_t updates_into_second_ = 0;
  std::optional<Reading> written_;  // what the clock last left in the tokens
};

}  // namespace q58
