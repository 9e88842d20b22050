// The gauge registry: the definitions in their fixed order, then null.
#include "exports.h"
#include "registry.h"

extern "C" {

LinkageRecord Linkage = {
    kModuleId,
    module_init,
    module_deinit,
    0,
    0,
    kModuleVersion,
    {
        &gauge_Invis_CabinL,  // 1
        &gauge_Invis_PanelL,  // 2
        &gauge_Invis_LogoL,   // 3
        &gauge_Invis_RecogL,  // 4
        &gauge_Invis_LandL,   // 5
        &gauge_Invis_TaxiL,   // 6
        &gauge_Rychlomer,     // 16
        &gauge_Vario,         // 17
        nullptr,
    },
};

}  // extern "C"
