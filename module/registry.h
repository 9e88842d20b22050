// Every gauge definition the module offers, by name. Each gauge file defines its own.
#pragma once

#include "records.h"

// Lighting click spots
extern GaugeDefinition gauge_Invis_CabinL;
extern GaugeDefinition gauge_Invis_PanelL;
extern GaugeDefinition gauge_Invis_LogoL;
extern GaugeDefinition gauge_Invis_RecogL;
extern GaugeDefinition gauge_Invis_LandL;
extern GaugeDefinition gauge_Invis_TaxiL;
// Electrical switch panel, inverter, lighting dimmers, panel windows and switch spots
extern GaugeDefinition gauge_Invis_Radio;
extern GaugeDefinition gauge_Invis_Inverter;
extern GaugeDefinition gauge_Spinac_hlavni;
extern GaugeDefinition gauge_Spinac_landlight;
extern GaugeDefinition gauge_Spinac_strobelight;
extern GaugeDefinition gauge_Spinac_taxilight;
extern GaugeDefinition gauge_Spinac_osvetleni;
extern GaugeDefinition gauge_Spinac_menic;
extern GaugeDefinition gauge_Spinac_baterie;
extern GaugeDefinition gauge_Spinac_generator;
extern GaugeDefinition gauge_Spinac_pitot;
extern GaugeDefinition gauge_Spinac_pristroje;
extern GaugeDefinition gauge_Spinac_radio;
extern GaugeDefinition gauge_Spinac_starter;
extern GaugeDefinition gauge_Panel_spinace;
extern GaugeDefinition gauge_Panel_close_A;
extern GaugeDefinition gauge_Panel_stred;
extern GaugeDefinition gauge_Osvetleni_L;
extern GaugeDefinition gauge_Osvetleni_P;
// Flight instruments
extern GaugeDefinition gauge_Rychlomer;
extern GaugeDefinition gauge_Vario;

// The root element of the registry's first gauge: the one the shared routines pass.
extern StaticImageElement Invis_CabinL_root;
