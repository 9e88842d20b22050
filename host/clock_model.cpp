#include "host/clock_model.h"

#include <cmath>

#include "module/sim_ids.h"

namespace q58 {

namespace {

constexpr int64_t kSecondsPerDay = 86400;

// A reading as whole seconds of the day; a value that is not a finite number counts as 0.
int64_t whole(double v) { return std::isfinite(v) && std::fabs(v) < 1e15 ? static_cast<int64_t>(std::trunc(v)) : 0; }

int64_t seconds_of_day(const std::array<double, 3>& r) {
  const int64_t s = (whole(r[0]) * 3600 + whole(r[1]) * 60 + whole(r[2])) % kSecondsPerDay;
  return s < 0 ? s + kSecondsPerDay : s;
}

}  // namespace

void ClockModel::update(VariableStore& v) {
  const Reading now{v.get(kTokenClockHours).value_or(0), v.get(kTokenClockMinutes).value_or(0),
                    v.get(kTokenClockSeconds).value_or(0)};
  if (now != written_) {  // the first update, or a scenario set the time: start its second afresh
    written_ = now;
    updates_into_second_ = 0;
  }
  if (updates_per_second_ == 0 || ++updates_into_second_ < updates_per_second_) return;
  updates_into_second_ = 0;
  const int64_t next = (seconds_of_day(now) + 1) % kSecondsPerDay;
  v.derive(kTokenClockHours, double(next / 3600));
  v.derive(kTokenClockMinutes, double(next / 60 % 60));
  v.derive(kTokenClockSeconds, double(next % 60));
  written_ = Reading{v.get(kTokenClockHours).value_or(0), v.get(kTokenClockMinutes).value_or(0),
                     v.get(kTokenClockSeconds).value_or(0)};
}

}  // namespace q58
