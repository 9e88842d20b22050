// The recipes the catalogue names, one per picture, grouped by instrument family.
#pragma once

#include "painter.h"

namespace q58art::recipes {

// Electrical panel, lighting, panel buttons and click spots.
void see_through(const Painter& p);
void toggle_bezel(const Painter& p);
void toggle_lever_down(const Painter& p);
void toggle_lever_up(const Painter& p);
void master_bezel(const Painter& p);
void master_lever_left(const Painter& p);
void master_lever_right(const Painter& p);
void spot_bar_left(const Painter& p);
void spot_bar_right(const Painter& p);
void button_switch_panel(const Painter& p);
void button_close(const Painter& p);
void button_centre_panel(const Painter& p);
void dimmer_scale(const Painter& p);
void dimmer_knob(const Painter& p);

// Airspeed indicator and variometer.
void airspeed_dial(const Painter& p);
void airspeed_needle(const Painter& p);
void airspeed_arcs(const Painter& p);
void vario_dial(const Painter& p);
void vario_needle(const Painter& p);

}  // namespace q58art::recipes
