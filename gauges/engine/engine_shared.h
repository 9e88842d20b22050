// State the engine instruments share with the engine controls, which keep it
// (gauges/controls/engine_controls.h): the compressor knob's flag (the manifold pressure needle
// reads it) and the extra fuel pressure that hand pump strokes add (the fuel pressure needle
// shows it, caps it and lets it decay).
#pragma once

#include <cstdint>

#include "gauges/controls/engine_controls.h"

// Engine speed in rpm from the raw speed and its scaler, in this order: 0.25 x scaler, times
// the raw speed, divided by 16000. The tachometer and the generator lamp both use it.
inline double engine_rpm(double scaler, double raw_speed) { return 0.25 * scaler * raw_speed / 16000.0; }
