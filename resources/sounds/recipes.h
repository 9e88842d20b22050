// How each cockpit sound is made. Every recipe fills a signal already sized to the sound's
// length (in samples at 22050 Hz) with values in [-1, 1].
#pragma once

#include "resources/sounds/dsp.h"

namespace q58::synth {

using Recipe = void (*)(Signal& s, Noise& noise);

void magneto_click(Signal& s, Noise& noise);
void battery_switch(Signal& s, Noise& noise);
void radio_knob_click(Signal& s, Noise& noise);
void master_switch(Signal& s, Noise& noise);
void compressor_off(Signal& s, Noise& noise);
void compressor_on(Signal& s, Noise& noise);
void inverter_running(Signal& s, Noise& noise);  // seamless loop
void inverter_spin_down(Signal& s, Noise& noise);
void inverter_spin_up(Signal& s, Noise& noise);
void primer_stroke(Signal& s, Noise& noise);
void tank_selector_click(Signal& s, Noise& noise);
void hand_pump_stroke(Signal& s, Noise& noise);
void switch_off_click(Signal& s, Noise& noise);
void switch_click(Signal& s, Noise& noise);
void starter_cranking(Signal& s, Noise& noise);  // seamless loop
void clock_knob_click(Signal& s, Noise& noise);
void pitot_test_buzz(Signal& s, Noise& noise);  // seamless loop

}  // namespace q58::synth
