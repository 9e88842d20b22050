// The gauge registry: the definitions in the gauge list's order, then null.
#include "module/registry.h"
#include "module/exports.h"

extern "C" {

LinkageRecord Linkage = {
    kModuleId,
    module_init,
    module_deinit,
    0,
    0,
    kModuleVersion,
    {
#define Q58_GAUGE(id) &gauge_##id,
#include "module/gauge_list.h"
        nullptr,
    },
};

}  // extern "C"

static_assert(kGaugesListed == kGaugeCount, "the gauge list and the Linkage record's kGaugeCount disagree");
