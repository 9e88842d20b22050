// The engine controls' module-wide state: the cockpit-only levers, the compressor flag and the
// hand pump's boost (which the manifold pressure and fuel pressure needles read), and the
// magneto key and starter button. Plain globals, zero at load, shared by every instance and
// never saved. The starter's routines are shared by the panel button and its click spot.
#pragma once

#include <cstdint>

#include "module/gauge.h"

// ---- levers and knobs -----------------------------------------------------------------------

extern int32_t MixtureLeverPosition;  // 0..100 in steps of 2; the lever turns 45 degrees over it
extern int32_t VentilationPosition;   // 0..100 in steps of 2; the knob slides 55 pixels over it
extern int32_t CompressorOn;          // 1 while the compressor knob is pulled
extern int32_t HandPumpStroke;        // pixels the pump handle stands down, 32 after a stroke
extern double FuelPressureBoost;      // extra fuel pressure from the hand pump; the needle caps and decays it

// ---- magnetos and starter -------------------------------------------------------------------

extern int32_t MagnetoPosition;       // the key's last position shown, 0..3
extern int32_t StarterButtonCounter;  // updates left before the button shows released, 0..12

// The starter button's click (also the click spot's) and its image update.
int32_t Q58_CALL starter_click(void* host, uint32_t mouse_event);
double Q58_CALL starter_button(IconElement* e);
