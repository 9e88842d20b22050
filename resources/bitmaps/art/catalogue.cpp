// Every bitmap resource of the module. Ids, sizes and roles are those the gauges' records
// name; a few sizes follow from a design shared with another picture (noted in the row).
#include <array>

#include "catalogue.h"
#include "recipes.h"

namespace q58art {

namespace {

using namespace recipes;
using enum Role;

constexpr bool kCzech = false, kBoth = true;

constexpr BitmapEntry kCatalogue[] = {
    // ---- electrical panel ------------------------------------------------------------------
    {4098, nullptr, {48, 73}, kCzech, Plate, toggle_bezel, "lever switch bezel, ZAP above, VYP below"},
    {4099, nullptr, {48, 73}, kCzech, IconImage, toggle_lever_down, "lever switch off: lever down"},
    {4100, nullptr, {48, 73}, kCzech, IconImage, toggle_lever_up, "lever switch on: lever up"},
    {16384, nullptr, {80, 49}, kCzech, Plate, master_bezel, "master switch bezel"},
    {16387, nullptr, {80, 49}, kCzech, IconImage, master_lever_left, "master switch off: lever to the left"},
    {16388, nullptr, {80, 49}, kCzech, IconImage, master_lever_right, "master switch on: lever to the right"},
    // ---- lighting ----------------------------------------------------------------------------
    {12320, nullptr, {230, 219}, kCzech, Face, dimmer_scale, "lighting dimmer scale, VYP to MAX"},
    {12323, nullptr, {230, 219}, kCzech, Needle, dimmer_knob, "lighting dimmer knob, index up, turns about (113,109)"},
    // ---- panel windows and click spots -------------------------------------------------------
    {4134, nullptr, {18, 16}, kCzech, Plate, button_switch_panel, "panel window button marked S"},
    {12326, nullptr, {18, 16}, kCzech, Plate, button_close, "panel window button marked with a cross"},
    {4135, nullptr, {18, 16}, kCzech, Plate, button_centre_panel, "panel window button with a downward triangle, opaque"},
    {4240, nullptr, {50, 50}, kCzech, Plate, see_through, "click-spot plate, all see-through"},
    {16640, nullptr, {30, 60}, kCzech, Plate, see_through, "switch-spot plate, all see-through"},
    {16643, nullptr, {30, 60}, kCzech, IconImage, spot_bar_left, "switch spot off: grey bar on the left half"},
    {16644, nullptr, {30, 60}, kCzech, IconImage, spot_bar_right, "switch spot on: grey bar on the right half"},
    // ---- airspeed indicator and variometer ---------------------------------------------------
    {4184, nullptr, {300, 300}, kCzech, Face, airspeed_dial, "airspeed dial: outer 60-200, inner 200-400 km/h"},
    {4185, nullptr, {122, 7}, kCzech, Needle, airspeed_needle, "airspeed needle, pointing right from (3,3)"},
    {4186, nullptr, {300, 300}, kCzech, Overlay, airspeed_arcs, "airspeed range arcs and hub cap"},
    {4171, nullptr, {255, 255}, kCzech, Face, vario_dial, "variometer dial, +-30 m/sec, 0 at nine o'clock"},
    {4172, nullptr, {123, 7}, kCzech, Needle, vario_needle, "variometer needle, pointing right from (2,3)"},
    // ---- altimeter ---------------------------------------------------------------------------
    {4110, nullptr, {323, 365}, kCzech, Body, altimeter_body, "altimeter body with its dial and the setting knob at the lower left"},
    {4112, nullptr, {323, 365}, kCzech, Face, altimeter_face, "altimeter dial alone: 0-9 clockwise from six o'clock, km"},
    {4114, nullptr, {22, 139}, kCzech, Needle, altimeter_km_hand, "altimeter broad hand (km), pointing up from (10,130)"},
    {4113, nullptr, {22, 139}, kCzech, Needle, altimeter_100m_hand, "altimeter thin hand (100 m), pointing up from (10,130)"},
    // ---- attitude indicator ----------------------------------------------------------------
    {4124, nullptr, {300, 241}, kCzech, Body, horizon_body, "attitude indicator body: window, ball tube, symbol and caging knobs"},
    {4125, nullptr, {300, 400}, kCzech, Sprite, horizon_card, "horizon card, ground above, sky below, 30-degree lines 56 px out"},
    {4126, nullptr, {300, 241}, kCzech, Mask, horizon_card_mask, "mask of the horizon card: the window"},
    {4128, nullptr, {300, 241}, kCzech, IconImage, horizon_cage_flag, "caging flag: red tab marked A at the lower right"},
    {4130, nullptr, {18, 23}, kCzech, SliderImage, horizon_ball, "inclinometer ball"},
    {4214, nullptr, {300, 241}, kCzech, SliderImage, horizon_symbol, "aircraft symbol: bar with centre ring"},
    // ---- directional gyro and compass --------------------------------------------------------
    {4180, nullptr, {327, 373}, kCzech, Body, gyro_body, "directional gyro body: rose and the knob at the lower right"},
    {4181, nullptr, {327, 373}, kCzech, Face, gyro_rose, "directional gyro rose alone, 5-degree marks"},
    {4183, nullptr, {55, 228}, kCzech, Needle, gyro_course_marker, "course marker: two parallel bars, pointing up from (27,132)"},
    {4182, nullptr, {28, 258}, kCzech, Needle, gyro_pointer, "gyro pointer through a round hub, pointing up from (14,145)"},
    {4150, nullptr, {66, 33}, kCzech, Face, compass_window, "compass window: dark glass, lubber line"},
    {4151, nullptr, {639, 38}, kCzech, MovingImage, compass_strip, "compass card strip N 33 30 W ... 3 N, 5-degree ticks"},
    {4152, nullptr, {66, 33}, kCzech, Mask, compass_strip_mask, "mask of the compass strip: the glass less the lubber line"},
    // ---- turn indicator and accelerometer ----------------------------------------------------
    {12297, nullptr, {255, 255}, kCzech, Face, turn_dial, "turn indicator dial: index, L and P, ball tube"},
    {12303, nullptr, {23, 41}, kCzech, SliderImage, turn_ball, "turn indicator ball, dark ellipse"},
    {12300, nullptr, {31, 150}, kCzech, Needle, turn_pointer, "turn pointer: white blade over a dark hub, pointing up from (14,134)"},
    {0, "BMP_ZATACKOMER_MASKA", {255, 255}, kCzech, Spare, turn_dial_mask, "mask of the turn indicator's face (named, used by no gauge)"},
    {4136, nullptr, {107, 115}, kCzech, Body, gmeter_body, "accelerometer body: dial -5 to 10 g, reset button"},
    {4140, nullptr, {107, 115}, kCzech, Face, gmeter_face, "accelerometer dial alone"},
    {4139, nullptr, {39, 3}, kCzech, Needle, gmeter_marker, "accelerometer marker needle, pointing right from (0,0)"},
    {4138, nullptr, {49, 29}, kCzech, Needle, gmeter_needle, "accelerometer needle with hub, pointing right from (10,14)"},
    {4137, nullptr, {107, 115}, kCzech, Overlay, gmeter_arcs, "accelerometer green range and red limits"},
    // ---- clock -----------------------------------------------------------------------------
    {4141, nullptr, {300, 330}, kCzech, Body, clock_body, "clock body: dial 1-12, sub-dials 1-12 and 5-30, two knobs"},
    {4142, nullptr, {300, 330}, kCzech, Face, clock_face, "clock dial alone"},
    {12544, nullptr, {19, 17}, kCzech, IconImage, clock_window_reset, "flight-time window: black (reset)"},
    {12545, nullptr, {19, 17}, kCzech, IconImage, clock_window_running, "flight-time window: white (running)"},
    {12546, nullptr, {19, 17}, kCzech, IconImage, clock_window_stopped, "flight-time window: left white, right black (stopped)"},
    {4149, nullptr, {46, 8}, kCzech, Needle, clock_stopwatch_minutes_hand, "stopwatch minutes hand, pointing right from (4,3)"},
    {4147, nullptr, {43, 11}, kCzech, Needle, clock_flight_hour_hand, "flight-time hour hand, pointing right from (4,4)"},
    {4148, nullptr, {47, 7}, kCzech, Needle, clock_flight_minute_hand, "flight-time minute hand, pointing right from (4,3)"},
    {4144, nullptr, {92, 19}, kCzech, Needle, clock_hour_hand, "hour hand, pointing right from (7,8)"},
    {4145, nullptr, {109, 15}, kCzech, Needle, clock_minute_hand, "minute hand, pointing right from (7,7)"},
    {4146, nullptr, {119, 15}, kCzech, Needle, clock_seconds_hand, "sweep seconds hand, pointing right from (7,7)"},
    // ---- radio compass ---------------------------------------------------------------------
    {12352, nullptr, {250, 250}, kCzech, Face, radio_compass_dial, "radio compass card 0-33, 5-degree marks"},
    {12355, nullptr, {19, 158}, kCzech, Needle, radio_compass_needle, "radio compass needle, pointing up from (9,107)"},
    // ---- engine gauges -----------------------------------------------------------------------
    {4173, nullptr, {300, 300}, kCzech, Face, rpm_dial, "tachometer dial 0-4000 rpm, in hundreds"},
    {4174, nullptr, {27, 198}, kCzech, Needle, rpm_needle, "tachometer needle, pointing up from (13,144)"},
    {4175, nullptr, {300, 300}, kCzech, Overlay, rpm_arcs, "tachometer range arcs and hub cap"},
    {4115, nullptr, {180, 180}, kCzech, Face, boost_dial, "manifold pressure dial, kPa"},
    {4116, nullptr, {99, 14}, kCzech, Needle, boost_needle, "manifold pressure needle, pointing right from (27,7)"},
    {4117, nullptr, {180, 180}, kCzech, Face, head_temp_dial, "cylinder head temperature dial 0-300 deg C"},
    {4118, nullptr, {98, 6}, kCzech, Needle, head_temp_needle, "head temperature needle, pointing right from (1,3)"},
    {4119, nullptr, {180, 180}, kCzech, Overlay, head_temp_cover, "head temperature hub cover with the unit"},
    {4120, nullptr, {200, 200}, kCzech, Face, engine_triple_dial, "oil temperature, fuel and oil pressure dials"},
    {4123, nullptr, {51, 7}, kCzech, Needle, small_engine_needle, "oil and fuel pressure needle, pointing right from (0,3)"},
    {4122, nullptr, {73, 7}, kCzech, Needle, oil_temp_needle, "oil temperature needle, pointing right from (0,3)"},
    {4121, nullptr, {200, 200}, kCzech, Overlay, engine_triple_overlay, "range arcs, unit plates and hub caps"},
    // ---- fuel ------------------------------------------------------------------------------
    {4131, nullptr, {200, 200}, kCzech, Face, fuel_dial, "fuel quantity: four scales, litres"},
    {4132, nullptr, {42, 7}, kCzech, Needle, fuel_needle, "fuel needle, pointing right from (0,3)"},
    {4133, nullptr, {200, 200}, kCzech, Overlay, fuel_cover, "fuel gauge cover: hub caps"},
    {12358, nullptr, {352, 79}, kCzech, Plate, selector_track, "tank selector track: closed, left, right"},
    {12362, nullptr, {352, 79}, kCzech, IconImage, selector_lever_left, "tank selector lever at the left"},
    {12363, nullptr, {352, 79}, kCzech, IconImage, selector_lever_middle, "tank selector lever in the middle"},
    {12364, nullptr, {352, 79}, kCzech, IconImage, selector_lever_right, "tank selector lever at the right"},
    // One design with the unlit lamp 4107: the same 58 x 62.
    {4107, nullptr, {58, 62}, kCzech, Plate, low_fuel_lamp_dark, "low-fuel lamp, unlit"},
    {4108, nullptr, {58, 62}, kCzech, IconImage, see_through, "low-fuel lamp blank: the unlit lamp shows through"},
    {4109, nullptr, {58, 62}, kCzech, IconImage, low_fuel_lamp_lit, "low-fuel lamp, lit"},
    // ---- electrical ------------------------------------------------------------------------
    {12288, nullptr, {150, 150}, kCzech, Face, volt_ammeter_dial, "volt-ammeter: volts 0-40 left, amperes 60-0-20 right"},
    {12291, nullptr, {54, 6}, kCzech, Needle, volt_ammeter_needle, "volt-ammeter needle, pointing right from (0,3)"},
    {12294, nullptr, {107, 94}, kCzech, IconImage, volt_ammeter_marking, "V and A marking, pivot plate"},
    // The lit images share the size of the dark lamps they start from.
    {12368, nullptr, {58, 62}, kCzech, Plate, generator_lamp_dark, "generator lamp, dark"},
    {12369, nullptr, {58, 62}, kCzech, IconImage, generator_lamp_lit, "generator lamp, lit"},
    {12373, nullptr, {64, 64}, kCzech, Plate, generator_lamp_vc_dark, "virtual-cockpit generator lamp, dark"},
    {12374, nullptr, {64, 64}, kCzech, IconImage, generator_lamp_vc_lit, "virtual-cockpit generator lamp, lit"},
    {4101, nullptr, {58, 62}, kCzech, Plate, pitot_lamp_dark, "pitot heat lamp, dark"},
    {4102, nullptr, {58, 62}, kCzech, IconImage, see_through, "pitot heat lamp blank: the dark lamp shows through"},
    {4103, nullptr, {58, 62}, kCzech, IconImage, pitot_lamp_lit, "pitot heat lamp, lit"},
    {4193, nullptr, {47, 47}, kCzech, Plate, pitot_test_released, "pitot test button, released"},
    {4194, nullptr, {47, 47}, kCzech, IconImage, pitot_test_pressed, "pitot test button, pressed"},
    // ---- power levers and engine knobs -------------------------------------------------------
    {4187, nullptr, {114, 210}, kCzech, Plate, throttle_slot, "throttle slot and rod"},
    {4190, nullptr, {114, 111}, kCzech, SliderImage, throttle_knob, "throttle knob"},
    {4153, nullptr, {210, 210}, kCzech, Plate, mixture_boss, "mixture lever boss, BOHATÁ to CHUDÁ"},
    {4154, nullptr, {71, 193}, kCzech, Needle, mixture_lever, "mixture lever, turning about (34,59)"},
    {4196, nullptr, {72, 152}, kBoth, Plate, propeller_slot, "propeller lever slot"},
    {4197, nullptr, {72, 108}, kBoth, SliderImage, propeller_knob, "propeller lever knob"},
    {4201, nullptr, {55, 123}, kCzech, Plate, ventilation_slot, "ventilation slot"},
    {4208, nullptr, {55, 68}, kCzech, SliderImage, ventilation_knob, "ventilation knob"},
    {4198, nullptr, {64, 127}, kBoth, Plate, compressor_rod, "compressor knob bushing and label"},
    {4199, nullptr, {64, 127}, kBoth, IconImage, compressor_knob_in, "compressor knob pushed in"},
    {4200, nullptr, {64, 127}, kBoth, IconImage, compressor_knob_out, "compressor knob pulled out"},
    {4209, nullptr, {50, 30}, kCzech, Plate, see_through, "primer plate, all see-through (the panel shows the primer)"},
    {4212, nullptr, {60, 80}, kBoth, Plate, pump_body, "hand fuel pump body"},
    {4213, nullptr, {60, 46}, kBoth, SliderImage, pump_handle, "hand fuel pump handle"},
    // ---- magnetos and starter --------------------------------------------------------------
    {4157, nullptr, {73, 87}, kCzech, Plate, magneto_plate, "magneto key plate: 0, 1, 2, 1+2 from right to left"},
    {4160, nullptr, {73, 87}, kCzech, IconImage, magneto_key_off, "magneto key at 0"},
    {4161, nullptr, {73, 87}, kCzech, IconImage, magneto_key_left, "magneto key at 1"},
    {4162, nullptr, {73, 87}, kCzech, IconImage, magneto_key_right, "magneto key at 2"},
    {4163, nullptr, {73, 87}, kCzech, IconImage, magneto_key_both, "magneto key at 1+2"},
    {4164, nullptr, {48, 58}, kBoth, Plate, starter_released, "starter button released"},
    {4165, nullptr, {48, 58}, kBoth, IconImage, starter_pressed, "starter button pressed"},
    // ---- trim, flaps, brake ----------------------------------------------------------------
    {4167, nullptr, {189, 45}, kBoth, Plate, rudder_trim_face, "rudder trim face with its horizontal window"},
    {4168, nullptr, {7, 45}, kCzech, MovingImage, rudder_trim_index, "rudder trim index: red vertical bar"},
    {4169, nullptr, {189, 45}, kCzech, Mask, rudder_trim_mask, "mask of the rudder trim index: the window"},
    {4170, nullptr, {20, 20}, kCzech, Plate, rudder_trim_plate, "rudder trim control plate, two colours"},
    {4176, nullptr, {91, 348}, kBoth, Plate, elevator_trim_face, "elevator trim face, nose-heavy above, tail-heavy below"},
    {4177, nullptr, {91, 14}, kCzech, MovingImage, elevator_trim_index, "elevator trim index: red horizontal bar"},
    {4178, nullptr, {91, 348}, kCzech, Mask, elevator_trim_mask, "mask of the elevator trim index: the window"},
    {4179, nullptr, {35, 214}, kCzech, Plate, elevator_trim_wheel, "elevator trim wheel edge, two colours"},
    {4191, nullptr, {69, 448}, kBoth, Plate, flap_slot, "flap lever slot"},
    {4192, nullptr, {69, 267}, kBoth, SliderImage, flap_lever, "flap lever"},
    {4210, nullptr, {29, 98}, kCzech, Plate, brake_slot, "parking brake slot"},
    {4211, nullptr, {29, 63}, kCzech, SliderImage, brake_handle, "parking brake handle"},
    // ---- radio and transponder -------------------------------------------------------------
    {4224, nullptr, {300, 300}, kCzech, Plate, com_face, "radio face: COM, SQ and O, window, MHz and kHz, volume"},
    {4225, nullptr, {65, 65}, kCzech, Needle, com_knob, "tuning knob, turning about (32,32)"},
    {4226, nullptr, {37, 21}, kCzech, IconImage, squelch_sq, "squelch lever towards SQ"},
    {4227, nullptr, {37, 21}, kCzech, IconImage, squelch_o, "squelch lever towards O"},
    {12306, nullptr, {500, 129}, kCzech, Plate, xpdr_face, "transponder face: OFF SBY ON ALT TST, IDENT, four windows, opaque"},
    {12309, nullptr, {29, 28}, kCzech, Needle, xpdr_knob, "transponder mode knob, turning about (14,14)"},
};
static_assert(std::size(kCatalogue) == 132, "131 numbered bitmaps and the named one");

}  // namespace

std::span<const BitmapEntry> catalogue() { return kCatalogue; }

}  // namespace q58art
