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
        &gauge_Invis_Radio,     // 10
        &gauge_Invis_Inverter,  // 11
        &gauge_Spinac_hlavni,   // 15
        &gauge_Rychlomer,     // 16
        &gauge_Vario,         // 17
        &gauge_Spinac_landlight,    // 18
        &gauge_Spinac_strobelight,  // 19
        &gauge_Spinac_taxilight,    // 20
        &gauge_Spinac_osvetleni,    // 21
        &gauge_Spinac_menic,        // 22
        &gauge_Spinac_baterie,      // 23
        &gauge_Spinac_generator,    // 24
        &gauge_Spinac_pitot,        // 25
        &gauge_Spinac_pristroje,    // 26
        &gauge_Spinac_radio,        // 27
        &gauge_Spinac_starter,      // 28
        &gauge_Panel_spinace,       // 35
        &gauge_Panel_close_A,       // 36
        &gauge_Panel_stred,         // 37
        &gauge_Osvetleni_L,         // 70
        &gauge_Osvetleni_P,         // 71
        nullptr,
    },
};

}  // extern "C"
