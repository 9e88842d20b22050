// The module's entry points as the simulator sees them.
#pragma once

#include "module/host_services.h"

// The two records the simulator looks up by name.
extern "C" {
Q58_EXPORT extern ImportTableRecord ImportTable;
Q58_EXPORT extern LinkageRecord Linkage;
}

void Q58_CALL module_init();
void Q58_CALL module_deinit();
