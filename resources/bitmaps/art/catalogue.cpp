// Every bitmap resource of the module. Ids, sizes and roles are those the gauges' records
// name; a few sizes follow from a design shared with another picture (noted in the row).
#include <array>

#include "module/bitmap_ids.h"
#include "resources/bitmaps/art/catalogue.h"
#include "resources/bitmaps/art/recipes.h"

namespace q58art {

namespace {

using namespace recipes;
using enum Role;

// Values for the fourth column of the table, which says whether a picture also exists in English;
// the thirteen kBoth rows do. A row gives the id, the resource name, the size in pixels, this
// flag, the role, the painting function and a description. A row has either a number or a name:
// numbered rows carry a null name, and the one named row carries id 0. Several rows may share a
// painter, as the see-through plates and lamp blanks share see_through. A row added or removed
// must be matched in the count asserted below the table.
constexpr bool kCzech = false, kBoth = true;

// clang-format off
constexpr BitmapEntry kCatalogue[] = {
    // ---- electrical panel ------------------------------------------------------------------
    {kBmpToggleBezel, nullptr, {48, 73}, kCzech, Plate, toggle_bezel, "lever switch bezel, ZAP above, VYP below"},
    {kBmpToggleLeverDown, nullptr, {48, 73}, kCzech, IconImage, toggle_lever_down, "lever switch off: lever down"},
    {kBmpToggleLeverUp, nullptr, {48, 73}, kCzech, IconImage, toggle_lever_up, "lever switch on: lever up"},
    {kBmpMasterBezel, nullptr, {80, 49}, kCzech, Plate, master_bezel, "master switch bezel"},
    {kBmpMasterLeverLeft, nullptr, {80, 49}, kCzech, IconImage, master_lever_left, "master switch off: lever to the left"},
    {kBmpMasterLeverRight, nullptr, {80, 49}, kCzech, IconImage, master_lever_right, "master switch on: lever to the right"},
    // ---- lighting ----------------------------------------------------------------------------
    {kBmpDimmerScale, nullptr, {230, 219}, kCzech, Face, dimmer_scale, "lighting dimmer scale, VYP to MAX"},
    {kBmpDimmerKnob, nullptr, {230, 219}, kCzech, Needle, dimmer_knob, "lighting dimmer knob, index up, turns about (113,109)"},
    // ---- panel windows and click spots -------------------------------------------------------
    {kBmpButtonSwitchPanel, nullptr, {18, 16}, kCzech, Plate, button_switch_panel, "panel window button marked S"},
    {kBmpButtonClose, nullptr, {18, 16}, kCzech, Plate, button_close, "panel window button marked with a cross"},
    {kBmpButtonCentrePanel, nullptr, {18, 16}, kCzech, Plate, button_centre_panel, "panel window button with a downward triangle, opaque"},
    {kBmpClickSpotPlate, nullptr, {50, 50}, kCzech, Plate, see_through, "click-spot plate, all see-through"},
    {kBmpSwitchSpotPlate, nullptr, {30, 60}, kCzech, Plate, see_through, "switch-spot plate, all see-through"},
    {kBmpSpotBarLeft, nullptr, {30, 60}, kCzech, IconImage, spot_bar_left, "switch spot off: grey bar on the left half"},
    {kBmpSpotBarRight, nullptr, {30, 60}, kCzech, IconImage, spot_bar_right, "switch spot on: grey bar on the right half"},
    // ---- airspeed indicator and variometer ---------------------------------------------------
    {kBmpAirspeedDial, nullptr, {300, 300}, kCzech, Face, airspeed_dial, "airspeed dial: outer 60-200, inner 200-400 km/h"},
    {kBmpAirspeedNeedle, nullptr, {122, 7}, kCzech, Needle, airspeed_needle, "airspeed needle, pointing right from (3,3)"},
    {kBmpAirspeedArcs, nullptr, {300, 300}, kCzech, Overlay, airspeed_arcs, "airspeed range arcs and hub cap"},
    {kBmpVarioDial, nullptr, {255, 255}, kCzech, Face, vario_dial, "variometer dial, +-30 m/sec, 0 at nine o'clock"},
    {kBmpVarioNeedle, nullptr, {123, 7}, kCzech, Needle, vario_needle, "variometer needle, pointing right from (2,3)"},
    // ---- altimeter ---------------------------------------------------------------------------
    {kBmpAltimeterBody, nullptr, {323, 365}, kCzech, Body, altimeter_body, "altimeter body with its dial and the setting knob at the lower left"},
    {kBmpAltimeterFace, nullptr, {323, 365}, kCzech, Face, altimeter_face, "altimeter dial alone: 0-9 clockwise from six o'clock, km"},
    {kBmpAltimeterKmHand, nullptr, {22, 139}, kCzech, Needle, altimeter_km_hand, "altimeter broad hand (km), pointing up from (10,130)"},
    {kBmpAltimeter100mHand, nullptr, {22, 139}, kCzech, Needle, altimeter_100m_hand, "altimeter thin hand (100 m), pointing up from (10,130)"},
    // ---- attitude indicator ----------------------------------------------------------------
    {kBmpHorizonBody, nullptr, {300, 241}, kCzech, Body, horizon_body, "attitude indicator body: window, ball tube, symbol and caging knobs"},
    {kBmpHorizonCard, nullptr, {300, 400}, kCzech, Sprite, horizon_card, "horizon card, ground above, sky below, 30-degree lines 56 px out"},
    {kBmpHorizonCardMask, nullptr, {300, 241}, kCzech, Mask, horizon_card_mask, "mask of the horizon card: the window"},
    {kBmpHorizonCageFlag, nullptr, {300, 241}, kCzech, IconImage, horizon_cage_flag, "caging flag: red tab marked A at the lower right"},
    {kBmpHorizonBall, nullptr, {18, 23}, kCzech, SliderImage, horizon_ball, "inclinometer ball"},
    {kBmpHorizonSymbol, nullptr, {300, 241}, kCzech, SliderImage, horizon_symbol, "aircraft symbol: bar with centre ring"},
    // ---- directional gyro and compass --------------------------------------------------------
    {kBmpGyroBody, nullptr, {327, 373}, kCzech, Body, gyro_body, "directional gyro body: rose and the knob at the lower right"},
    {kBmpGyroRose, nullptr, {327, 373}, kCzech, Face, gyro_rose, "directional gyro rose alone, 5-degree marks"},
    {kBmpGyroCourseMarker, nullptr, {55, 228}, kCzech, Needle, gyro_course_marker, "course marker: two parallel bars, pointing up from (27,132)"},
    {kBmpGyroPointer, nullptr, {28, 258}, kCzech, Needle, gyro_pointer, "gyro pointer through a round hub, pointing up from (14,145)"},
    {kBmpCompassWindow, nullptr, {66, 33}, kCzech, Face, compass_window, "compass window: dark glass, lubber line"},
    {kBmpCompassStrip, nullptr, {639, 38}, kCzech, MovingImage, compass_strip, "compass card strip N 33 30 W ... 3 N, 5-degree ticks"},
    {kBmpCompassStripMask, nullptr, {66, 33}, kCzech, Mask, compass_strip_mask, "mask of the compass strip: the glass less the lubber line"},
    // ---- turn indicator and accelerometer ----------------------------------------------------
    {kBmpTurnDial, nullptr, {255, 255}, kCzech, Face, turn_dial, "turn indicator dial: index, L and P, ball tube"},
    {kBmpTurnBall, nullptr, {23, 41}, kCzech, SliderImage, turn_ball, "turn indicator ball, dark ellipse"},
    {kBmpTurnPointer, nullptr, {31, 150}, kCzech, Needle, turn_pointer, "turn pointer: white blade over a dark hub, pointing up from (14,134)"},
    {0, "BMP_ZATACKOMER_MASKA", {255, 255}, kCzech, Spare, turn_dial_mask, "mask of the turn indicator's face (named, used by no gauge)"},
    {kBmpGmeterBody, nullptr, {107, 115}, kCzech, Body, gmeter_body, "accelerometer body: dial -5 to 10 g, reset button"},
    {kBmpGmeterFace, nullptr, {107, 115}, kCzech, Face, gmeter_face, "accelerometer dial alone"},
    {kBmpGmeterMarker, nullptr, {39, 3}, kCzech, Needle, gmeter_marker, "accelerometer marker needle, pointing right from (0,0)"},
    {kBmpGmeterNeedle, nullptr, {49, 29}, kCzech, Needle, gmeter_needle, "accelerometer needle with hub, pointing right from (10,14)"},
    {kBmpGmeterArcs, nullptr, {107, 115}, kCzech, Overlay, gmeter_arcs, "accelerometer green range and red limits"},
    // ---- clock -----------------------------------------------------------------------------
    {kBmpClockBody, nullptr, {300, 330}, kCzech, Body, clock_body, "clock body: dial 1-12, sub-dials 1-12 and 5-30, two knobs"},
    {kBmpClockFace, nullptr, {300, 330}, kCzech, Face, clock_face, "clock dial alone"},
    {kBmpClockWindowReset, nullptr, {19, 17}, kCzech, IconImage, clock_window_reset, "flight-time window: black (reset)"},
    {kBmpClockWindowRunning, nullptr, {19, 17}, kCzech, IconImage, clock_window_running, "flight-time window: white (running)"},
    {kBmpClockWindowStopped, nullptr, {19, 17}, kCzech, IconImage, clock_window_stopped, "flight-time window: left white, right black (stopped)"},
    {kBmpClockStopwatchMinutesHand, nullptr, {46, 8}, kCzech, Needle, clock_stopwatch_minutes_hand, "stopwatch minutes hand, pointing right from (4,3)"},
    {kBmpClockFlightHourHand, nullptr, {43, 11}, kCzech, Needle, clock_flight_hour_hand, "flight-time hour hand, pointing right from (4,4)"},
    {kBmpClockFlightMinuteHand, nullptr, {47, 7}, kCzech, Needle, clock_flight_minute_hand, "flight-time minute hand, pointing right from (4,3)"},
    {kBmpClockHourHand, nullptr, {92, 19}, kCzech, Needle, clock_hour_hand, "hour hand, pointing right from (7,8)"},
    {kBmpClockMinuteHand, nullptr, {109, 15}, kCzech, Needle, clock_minute_hand, "minute hand, pointing right from (7,7)"},
    {kBmpClockSecondsHand, nullptr, {119, 15}, kCzech, Needle, clock_seconds_hand, "sweep seconds hand, pointing right from (7,7)"},
    // ---- radio compass ---------------------------------------------------------------------
    {kBmpRadioCompassDial, nullptr, {250, 250}, kCzech, Face, radio_compass_dial, "radio compass card 0-33, 5-degree marks"},
    {kBmpRadioCompassNeedle, nullptr, {19, 158}, kCzech, Needle, radio_compass_needle, "radio compass needle, pointing up from (9,107)"},
    // ---- engine gauges -----------------------------------------------------------------------
    {kBmpRpmDial, nullptr, {300, 300}, kCzech, Face, rpm_dial, "tachometer dial 0-4000 rpm, in hundreds"},
    {kBmpRpmNeedle, nullptr, {27, 198}, kCzech, Needle, rpm_needle, "tachometer needle, pointing up from (13,144)"},
    {kBmpRpmArcs, nullptr, {300, 300}, kCzech, Overlay, rpm_arcs, "tachometer range arcs and hub cap"},
    {kBmpBoostDial, nullptr, {180, 180}, kCzech, Face, boost_dial, "manifold pressure dial, kPa"},
    {kBmpBoostNeedle, nullptr, {99, 14}, kCzech, Needle, boost_needle, "manifold pressure needle, pointing right from (27,7)"},
    {kBmpHeadTempDial, nullptr, {180, 180}, kCzech, Face, head_temp_dial, "cylinder head temperature dial 0-300 deg C"},
    {kBmpHeadTempNeedle, nullptr, {98, 6}, kCzech, Needle, head_temp_needle, "head temperature needle, pointing right from (1,3)"},
    {kBmpHeadTempCover, nullptr, {180, 180}, kCzech, Overlay, head_temp_cover, "head temperature hub cover with the unit"},
    {kBmpEngineTripleDial, nullptr, {200, 200}, kCzech, Face, engine_triple_dial, "oil temperature, fuel and oil pressure dials"},
    {kBmpSmallEngineNeedle, nullptr, {51, 7}, kCzech, Needle, small_engine_needle, "oil and fuel pressure needle, pointing right from (0,3)"},
    {kBmpOilTempNeedle, nullptr, {73, 7}, kCzech, Needle, oil_temp_needle, "oil temperature needle, pointing right from (0,3)"},
    {kBmpEngineTripleOverlay, nullptr, {200, 200}, kCzech, Overlay, engine_triple_overlay, "range arcs, unit plates and hub caps"},
    // ---- fuel ------------------------------------------------------------------------------
    {kBmpFuelDial, nullptr, {200, 200}, kCzech, Face, fuel_dial, "fuel quantity: four scales, litres"},
    {kBmpFuelNeedle, nullptr, {42, 7}, kCzech, Needle, fuel_needle, "fuel needle, pointing right from (0,3)"},
    {kBmpFuelCover, nullptr, {200, 200}, kCzech, Overlay, fuel_cover, "fuel gauge cover: hub caps"},
    {kBmpSelectorTrack, nullptr, {352, 79}, kCzech, Plate, selector_track, "tank selector track: closed, left, right"},
    {kBmpSelectorLeverLeft, nullptr, {352, 79}, kCzech, IconImage, selector_lever_left, "tank selector lever at the left"},
    {kBmpSelectorLeverMiddle, nullptr, {352, 79}, kCzech, IconImage, selector_lever_middle, "tank selector lever in the middle"},
    {kBmpSelectorLeverRight, nullptr, {352, 79}, kCzech, IconImage, selector_lever_right, "tank selector lever at the right"},
    // One design with the unlit lamp 4107: the same 58 x 62.
    {kBmpLowFuelLampDark, nullptr, {58, 62}, kCzech, Plate, low_fuel_lamp_dark, "low-fuel lamp, unlit"},
    {kBmpLowFuelLampBlank, nullptr, {58, 62}, kCzech, IconImage, see_through, "low-fuel lamp blank: the unlit lamp shows through"},
    {kBmpLowFuelLampLit, nullptr, {58, 62}, kCzech, IconImage, low_fuel_lamp_lit, "low-fuel lamp, lit"},
    // ---- electrical ------------------------------------------------------------------------
    {kBmpVoltAmmeterDial, nullptr, {150, 150}, kCzech, Face, volt_ammeter_dial, "volt-ammeter: volts 0-40 left, amperes 60-0-20 right"},
    {kBmpVoltAmmeterNeedle, nullptr, {54, 6}, kCzech, Needle, volt_ammeter_needle, "volt-ammeter needle, pointing right from (0,3)"},
    {kBmpVoltAmmeterMarking, nullptr, {107, 94}, kCzech, IconImage, volt_ammeter_marking, "V and A marking, pivot plate"},
    // The lit images share the size of the dark lamps they start from.
    {kBmpGeneratorLampDark, nullptr, {58, 62}, kCzech, Plate, generator_lamp_dark, "generator lamp, dark"},
    {kBmpGeneratorLampLit, nullptr, {58, 62}, kCzech, IconImage, generator_lamp_lit, "generator lamp, lit"},
    {kBmpGeneratorLampVcDark, nullptr, {64, 64}, kCzech, Plate, generator_lamp_vc_dark, "virtual-cockpit generator lamp, dark"},
    {kBmpGeneratorLampVcLit, nullptr, {64, 64}, kCzech, IconImage, generator_lamp_vc_lit, "virtual-cockpit generator lamp, lit"},
    {kBmpPitotLampDark, nullptr, {58, 62}, kCzech, Plate, pitot_lamp_dark, "pitot heat lamp, dark"},
    {kBmpPitotLampBlank, nullptr, {58, 62}, kCzech, IconImage, see_through, "pitot heat lamp blank: the dark lamp shows through"},
    {kBmpPitotLampLit, nullptr, {58, 62}, kCzech, IconImage, pitot_lamp_lit, "pitot heat lamp, lit"},
    {kBmpPitotTestReleased, nullptr, {47, 47}, kCzech, Plate, pitot_test_released, "pitot test button, released"},
    {kBmpPitotTestPressed, nullptr, {47, 47}, kCzech, IconImage, pitot_test_pressed, "pitot test button, pressed"},
    // ---- power levers and engine knobs -------------------------------------------------------
    {kBmpThrottleSlot, nullptr, {114, 210}, kCzech, Plate, throttle_slot, "throttle slot and rod"},
    {kBmpThrottleKnob, nullptr, {114, 111}, kCzech, SliderImage, throttle_knob, "throttle knob"},
    {kBmpMixtureBoss, nullptr, {210, 210}, kCzech, Plate, mixture_boss, "mixture lever boss, BOHATÁ to CHUDÁ"},
    {kBmpMixtureLever, nullptr, {71, 193}, kCzech, Needle, mixture_lever, "mixture lever, turning about (34,59)"},
    {kBmpPropellerSlot, nullptr, {72, 152}, kBoth, Plate, propeller_slot, "propeller lever slot"},
    {kBmpPropellerKnob, nullptr, {72, 108}, kBoth, SliderImage, propeller_knob, "propeller lever knob"},
    {kBmpVentilationSlot, nullptr, {55, 123}, kCzech, Plate, ventilation_slot, "ventilation slot"},
    {kBmpVentilationKnob, nullptr, {55, 68}, kCzech, SliderImage, ventilation_knob, "ventilation knob"},
    {kBmpCompressorRod, nullptr, {64, 127}, kBoth, Plate, compressor_rod, "compressor knob bushing and label"},
    {kBmpCompressorKnobIn, nullptr, {64, 127}, kBoth, IconImage, compressor_knob_in, "compressor knob pushed in"},
    {kBmpCompressorKnobOut, nullptr, {64, 127}, kBoth, IconImage, compressor_knob_out, "compressor knob pulled out"},
    {kBmpPrimerPlate, nullptr, {50, 30}, kCzech, Plate, see_through, "primer plate, all see-through (the panel shows the primer)"},
    {kBmpPumpBody, nullptr, {60, 80}, kBoth, Plate, pump_body, "hand fuel pump body"},
    {kBmpPumpHandle, nullptr, {60, 46}, kBoth, SliderImage, pump_handle, "hand fuel pump handle"},
    // ---- magnetos and starter --------------------------------------------------------------
    {kBmpMagnetoPlate, nullptr, {73, 87}, kCzech, Plate, magneto_plate, "magneto key plate: 0, 1, 2, 1+2 from right to left"},
    {kBmpMagnetoKeyOff, nullptr, {73, 87}, kCzech, IconImage, magneto_key_off, "magneto key at 0"},
    {kBmpMagnetoKeyLeft, nullptr, {73, 87}, kCzech, IconImage, magneto_key_left, "magneto key at 1"},
    {kBmpMagnetoKeyRight, nullptr, {73, 87}, kCzech, IconImage, magneto_key_right, "magneto key at 2"},
    {kBmpMagnetoKeyBoth, nullptr, {73, 87}, kCzech, IconImage, magneto_key_both, "magneto key at 1+2"},
    {kBmpStarterReleased, nullptr, {48, 58}, kBoth, Plate, starter_released, "starter button released"},
    {kBmpStarterPressed, nullptr, {48, 58}, kBoth, IconImage, starter_pressed, "starter button pressed"},
    // ---- trim, flaps, brake ----------------------------------------------------------------
    {kBmpRudderTrimFace, nullptr, {189, 45}, kBoth, Plate, rudder_trim_face, "rudder trim face with its horizontal window"},
    {kBmpRudderTrimIndex, nullptr, {7, 45}, kCzech, MovingImage, rudder_trim_index, "rudder trim index: red vertical bar"},
    {kBmpRudderTrimMask, nullptr, {189, 45}, kCzech, Mask, rudder_trim_mask, "mask of the rudder trim index: the window"},
    {kBmpRudderTrimPlate, nullptr, {20, 20}, kCzech, Plate, rudder_trim_plate, "rudder trim control plate, two colours"},
    {kBmpElevatorTrimFace, nullptr, {91, 348}, kBoth, Plate, elevator_trim_face, "elevator trim face, nose-heavy above, tail-heavy below"},
    {kBmpElevatorTrimIndex, nullptr, {91, 14}, kCzech, MovingImage, elevator_trim_index, "elevator trim index: red horizontal bar"},
    {kBmpElevatorTrimMask, nullptr, {91, 348}, kCzech, Mask, elevator_trim_mask, "mask of the elevator trim index: the window"},
    {kBmpElevatorTrimWheel, nullptr, {35, 214}, kCzech, Plate, elevator_trim_wheel, "elevator trim wheel edge, two colours"},
    {kBmpFlapSlot, nullptr, {69, 448}, kBoth, Plate, flap_slot, "flap lever slot"},
    {kBmpFlapLever, nullptr, {69, 267}, kBoth, SliderImage, flap_lever, "flap lever"},
    {kBmpBrakeSlot, nullptr, {29, 98}, kCzech, Plate, brake_slot, "parking brake slot"},
    {kBmpBrakeHandle, nullptr, {29, 63}, kCzech, SliderImage, brake_handle, "parking brake handle"},
    // ---- radio and transponder -------------------------------------------------------------
    {kBmpComFace, nullptr, {300, 300}, kCzech, Plate, com_face, "radio face: COM, SQ and O, window, MHz and kHz, volume"},
    {kBmpComKnob, nullptr, {65, 65}, kCzech, Needle, com_knob, "tuning knob, turning about (32,32)"},
    {kBmpSquelchSq, nullptr, {37, 21}, kCzech, IconImage, squelch_sq, "squelch lever towards SQ"},
    {kBmpSquelchO, nullptr, {37, 21}, kCzech, IconImage, squelch_o, "squelch lever towards O"},
    {kBmpXpdrFace, nullptr, {500, 129}, kCzech, Plate, xpdr_face, "transponder face: OFF SBY ON ALT TST, IDENT, four windows, opaque"},
    {kBmpXpdrKnob, nullptr, {29, 28}, kCzech, Needle, xpdr_knob, "transponder mode knob, turning about (14,14)"},
};
// clang-format on
static_assert(std::size(kCatalogue) == 132, "131 numbered bitmaps and the named one");

}  // namespace

// A view of the constant table, not a copy: it costs nothing to call, and pointers to its rows
// stay good for the whole run, which find_entry() in assembly.cpp relies on. Rows come in table
// order, grouped by instrument, so finding an id means scanning. The view holds all 132 rows,
// including the named one with id 0, so code that walks it and expects a number in each row has to
// allow for that one.
std::span<const BitmapEntry> catalogue() { return kCatalogue; }

}  // namespace q58art
