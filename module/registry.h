// Every gauge definition the module offers, declared from the gauge list. Each gauge file
// defines its own.
#pragma once

#include "module/records.h"

#define Q58_GAUGE(id) extern GaugeDefinition gauge_##id;
#include "module/gauge_list.h"

// The number of rows of the gauge list.
inline constexpr int kGaugesListed = 0
#define Q58_GAUGE(id) +1
#include "module/gauge_list.h"
    ;

// The root element of the registry's first gauge: the one the shared routines pass.
extern StaticImageElement Invis_CabinL_root;
