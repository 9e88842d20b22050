// Module-wide state of the altimeter, the attitude indicator and the directional gyro, one
// set for every instance of a gauge and of its virtual-cockpit spot, never saved.
#pragma once

#include <cstdint>

#include "module/gauge.h"

// ---- altimeter -------------------------------------------------------------------------------

extern VariableRecord AltimeterUnitsVar;  // token 335, the unit system: exactly 2.0 is metres

// ---- attitude indicator ----------------------------------------------------------------------

extern int32_t HorizonCaged;       // 1 caged (at load), 0 running
extern double HorizonPitchOffset;  // added to the pitch reading while running
extern double HorizonBankOffset;   // added to the bank reading while running
extern double HorizonHeldPitch;    // shown while caged or unpowered, walking to level
extern double HorizonHeldBank;
extern int32_t HorizonSymbolOffset;     // aircraft symbol, pixels, -40..40
extern VariableRecord HorizonPitchVar;  // token 78, read by the caging knob only
extern VariableRecord HorizonBankVar;   // token 80, read by the caging knob only

// ---- directional gyro ------------------------------------------------------------------------

extern int32_t GyroHeading;           // shown by the pointer, 0..359; seeded from token 84 at install
extern int32_t GyroLastSource;        // token 84 at the previous update, whole degrees
extern int32_t GyroCourseMarker;      // 15 at load, 0..359
extern int32_t GyroRunning;           // 0 locked (at load), 1 running
extern VariableRecord GyroSourceVar;  // token 84, read at install
