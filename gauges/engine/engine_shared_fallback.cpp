// The compressor flag and the hand pump's extra fuel pressure belong to the engine controls,
// which define them beside the Kompresor and Pumpa gauges. Until those controls are in the
// module these definitions stand in, so that the instruments reading them link and show the
// controls at rest. Delete this file when gauges/controls/ defines both (the two definitions
// together stop the link with a duplicate symbol).
#include "gauges/engine/engine_shared.h"

int32_t CompressorOn = 0;
double FuelPressureBoost = 0.0;
