/*
 * Holds the gauge names in one constant array and hands them out in two forms, as a view and as a
 * vector of strings. Both come from the same array, so they agree in order and count.
 */
#include "tools/panel/aircraft_gauges.h"

namespace q58 {

namespace {

// ORDER: the module's registry, number 1 first.
const char* const kAircraftGauges[] = {
    "Invis_CabinL",
    "Invis_PanelL",
    "Invis_LogoL",
    "Invis_RecogL",
    "Invis_LandL",
    "Invis_TaxiL",
    "Invis_AltKnob",
    "Invis_HorizontAretace",
    "Invis_Starter",
    "Invis_Radio",
    "Invis_Inverter",
    "Invis_StarterSw",
    "Invis_ClockSwL",
    "Invis_ClockSwP",
    "Spinac_hlavni",
    "Rychlomer",
    "Vario",
    "Spinac_landlight",
    "Spinac_strobelight",
    "Spinac_taxilight",
    "Spinac_osvetleni",
    "Spinac_menic",
    "Spinac_baterie",
    "Spinac_generator",
    "Spinac_pitot",
    "Spinac_pristroje",
    "Spinac_radio",
    "Spinac_starter",
    "Smes",
    "Plyn",
    "Gmetr",
    "Hodiny",
    "Gyrokompas",
    "Nadrze",
    "Panel_spinace",
    "Panel_close_A",
    "Panel_stred",
    "Kontrolka_pitot",
    "Kontrolka_generator",
    "Kontrolka_generator_VC",
    "Rpm",
    "Vyskomer",
    "Boost",
    "Teplota_hlav",
    "Teplota_Tlak",
    "Horizont",
    "Palivomer",
    "Kompas",
    "Starter",
    "Magneta",
    "Kontrolka_minpal_L",
    "Kontrolka_minpal_P",
    "Smerove_vyvazeni",
    "Smerove_vyvazeni_ovl",
    "Vyvazeni",
    "Vyvazeni_ovl",
    "Klapky",
    "Kontrola pitot",
    "Vrtule",
    "Kompresor",
    "Vetrani",
    "Radio",
    "Nastrik",
    "Brzda",
    "Pumpa",
    "ExitOpen",
    "Zatackomer",
    "VAmetr",
    "Odpovidac",
    "Osvetleni_L",
    "Osvetleni_P",
    "Radiokompas",
};
// The array takes its size from its entries, so adding or removing a name without changing the
// constant stops the build. A changed order goes unnoticed here.
static_assert(std::size(kAircraftGauges) == kAircraftGaugeCount);

}  // namespace

// The view points at static storage and stays valid for the whole run.
std::span<const char* const> aircraft_gauges() { return kAircraftGauges; }

// Builds a new vector on each call, owned by the caller.
std::vector<std::string> aircraft_gauge_names() { return {std::begin(kAircraftGauges), std::end(kAircraftGauges)}; }

}  // namespace q58
