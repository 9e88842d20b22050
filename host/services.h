// The services table the host hands to the module, and the scopes that tell module code from
// host code while a call is in progress.
#pragma once

#include "module/host_services.h"

namespace q58 {

// The one services table of the process; every slot the module may not call reports itself
// and stops the process, naming its offset.
HostServices& host_services();

// Marks a call from the host into the module.
struct ModuleCallScope {
  ModuleCallScope();
  ~ModuleCallScope();
  ModuleCallScope(const ModuleCallScope&) = delete;
  ModuleCallScope& operator=(const ModuleCallScope&) = delete;
};

}  // namespace q58
