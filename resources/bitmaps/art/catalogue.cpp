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

constexpr BitmapSpec kCatalogue[] = {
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
};

}  // namespace

std::span<const BitmapSpec> catalogue() { return kCatalogue; }

}  // namespace q58art
