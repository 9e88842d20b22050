// The module's side of the simulator's services: every call goes through the table the
// simulator wrote into ImportTable. The module never writes the table.
#pragma once

#include <cstdint>

#include "module/exports.h"

inline void host_send_event(uint32_t event_id) { ImportTable.services->send_event(event_id, 0); }
inline void host_read_variable(VariableRecord* record) { ImportTable.services->read_variable(record); }
inline void host_bind_variable(VariableRecord* record) { ImportTable.services->bind_variable(record); }
