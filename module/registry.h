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
// Flight instruments
extern GaugeDefinition gauge_Rychlomer;
extern GaugeDefinition gauge_Vario;

// The root element of the registry's first gauge: the one the shared routines pass.
extern StaticImageElement Invis_CabinL_root;
