// What the fixture module's callbacks saw, exported as FixtureLog for the tests to read.
#pragma once

#include <cstdint>

struct FixtureLogRecord {
  int32_t repeat_clicks;
  int32_t drag_events;
  int32_t right_clicks;
  uint32_t last_event;
  int32_t integer_seen;
  int32_t services[16];  // service codes in the order received
  int32_t service_count;
  int32_t init_calls;              // the module's init routine, called once the host has loaded it
  int32_t deinit_calls;            // its deinit routine, called before the host unloads it
  int32_t services_before_deinit;  // service_count when deinit came
};
