// The recipes the catalogue names, one per picture, grouped by instrument family.
#pragma once

#include "resources/bitmaps/art/painter.h"

namespace q58art::recipes {

// Electrical panel, lighting, panel buttons and click spots.
void see_through(const Painter& p);
// Recipes share this signature so that a catalogue entry can hold any of them as its recipe. The
// reference has to be const because render passes a temporary Painter. The canvas already has the
// size given by the entry, and a recipe that differs by language can ask the painter for it.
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
// Painted at angle 0, along +x. The pivot is passed as (3.5, 3.5), the middle of pixel (3, 3),
// since cairo coordinates fall on pixel corners. The picture does not depend on the speed scale.
void airspeed_needle(const Painter& p);
// Ranges are split at 200 km/h, where the scale starts its second turn. Green, 95 to 250, becomes
// 95 to 200 at radii 135 to 140 and 200 to 250 at radii 70 to 75. Yellow, 250 to 320, has nothing
// on the first turn, so that half is skipped. White uses radii 130 to 134 and stays visible beside
// green where they overlap, from 95 to 150. The red line follows the arcs so that it lies over the
// end of the yellow one.
void airspeed_arcs(const Painter& p);
// Climb and descent marks come from one loop that runs with sign 1 and then -1, which keeps the
// two halves alike. Ticks come every 1 up to 10 and every 5 from there to 30. The numbers 0 and 30
// are left out of the loop and drawn once, because each serves both halves.
void vario_dial(const Painter& p);
// Uses the same pixel-centre rule as the airspeed needle: pivot pixel (2, 3) is passed as (2.5,
// 3.5). If the pivot moves, the picture and the point it is turned about must change together.
void vario_needle(const Painter& p);

// Altimeter, attitude indicator, gyro, compass, turn indicator, accelerometer, clock, radio compass.
void altimeter_body(const Painter& p);
void altimeter_face(const Painter& p);
void altimeter_km_hand(const Painter& p);
void altimeter_100m_hand(const Painter& p);
void horizon_body(const Painter& p);
void horizon_card(const Painter& p);
void horizon_card_mask(const Painter& p);
void horizon_cage_flag(const Painter& p);
void horizon_ball(const Painter& p);
void horizon_symbol(const Painter& p);
void gyro_body(const Painter& p);
void gyro_rose(const Painter& p);
void gyro_course_marker(const Painter& p);
void gyro_pointer(const Painter& p);
void compass_window(const Painter& p);
void compass_strip(const Painter& p);
void compass_strip_mask(const Painter& p);
void turn_dial(const Painter& p);
void turn_dial_mask(const Painter& p);
void turn_ball(const Painter& p);
void turn_pointer(const Painter& p);
void gmeter_body(const Painter& p);
void gmeter_face(const Painter& p);
void gmeter_marker(const Painter& p);
void gmeter_needle(const Painter& p);
void gmeter_arcs(const Painter& p);
void clock_body(const Painter& p);
void clock_face(const Painter& p);
void clock_window_reset(const Painter& p);
void clock_window_running(const Painter& p);
void clock_window_stopped(const Painter& p);
void clock_stopwatch_minutes_hand(const Painter& p);
void clock_flight_hour_hand(const Painter& p);
void clock_flight_minute_hand(const Painter& p);
void clock_hour_hand(const Painter& p);
void clock_minute_hand(const Painter& p);
void clock_seconds_hand(const Painter& p);
void radio_compass_dial(const Painter& p);
void radio_compass_needle(const Painter& p);

// Engine, fuel and electrical instruments.
void rpm_dial(const Painter& p);
void rpm_needle(const Painter& p);
void rpm_arcs(const Painter& p);
void boost_dial(const Painter& p);
void boost_needle(const Painter& p);
void head_temp_dial(const Painter& p);
void head_temp_needle(const Painter& p);
void head_temp_cover(const Painter& p);
void engine_triple_dial(const Painter& p);
void small_engine_needle(const Painter& p);
void oil_temp_needle(const Painter& p);
void engine_triple_overlay(const Painter& p);
void fuel_dial(const Painter& p);
void fuel_needle(const Painter& p);
void fuel_cover(const Painter& p);
void selector_track(const Painter& p);
void selector_lever_left(const Painter& p);
void selector_lever_middle(const Painter& p);
void selector_lever_right(const Painter& p);
void low_fuel_lamp_dark(const Painter& p);
void low_fuel_lamp_lit(const Painter& p);
void generator_lamp_dark(const Painter& p);
void generator_lamp_lit(const Painter& p);
void generator_lamp_vc_dark(const Painter& p);
void generator_lamp_vc_lit(const Painter& p);
void pitot_lamp_dark(const Painter& p);
void pitot_lamp_lit(const Painter& p);
void pitot_test_released(const Painter& p);
void pitot_test_pressed(const Painter& p);
void volt_ammeter_dial(const Painter& p);
void volt_ammeter_needle(const Painter& p);
void volt_ammeter_marking(const Painter& p);

// Engine and flight controls.
void throttle_slot(const Painter& p);
void throttle_knob(const Painter& p);
void mixture_boss(const Painter& p);
void mixture_lever(const Painter& p);
void propeller_slot(const Painter& p);
void propeller_knob(const Painter& p);
void ventilation_slot(const Painter& p);
void ventilation_knob(const Painter& p);
void compressor_rod(const Painter& p);
void compressor_knob_in(const Painter& p);
void compressor_knob_out(const Painter& p);
void pump_body(const Painter& p);
void pump_handle(const Painter& p);
void magneto_plate(const Painter& p);
void magneto_key_off(const Painter& p);
void magneto_key_left(const Painter& p);
void magneto_key_right(const Painter& p);
void magneto_key_both(const Painter& p);
void starter_released(const Painter& p);
void starter_pressed(const Painter& p);
void rudder_trim_face(const Painter& p);
void rudder_trim_index(const Painter& p);
void rudder_trim_mask(const Painter& p);
void rudder_trim_plate(const Painter& p);
void elevator_trim_face(const Painter& p);
void elevator_trim_index(const Painter& p);
void elevator_trim_mask(const Painter& p);
void elevator_trim_wheel(const Painter& p);
void flap_slot(const Painter& p);
void flap_lever(const Painter& p);
void brake_slot(const Painter& p);
void brake_handle(const Painter& p);

// Radio and transponder.
void com_face(const Painter& p);
void com_knob(const Painter& p);
void squelch_sq(const Painter& p);
void squelch_o(const Painter& p);
void xpdr_face(const Painter& p);
void xpdr_knob(const Painter& p);

}  // namespace q58art::recipes
