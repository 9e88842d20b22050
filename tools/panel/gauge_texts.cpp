/*
 * Supplies the descriptions shown for gauges, from a constant table searched by gauge name.
 * shown_text is the entry point for a point on a placed gauge: it asks the host first and turns to
 * the table through gauge_text only when the host has nothing to say. The search is binary, so the
 * rows must stay in byte order; a row added out of order could make itself or others impossible to
 * find.
 */
#include "tools/panel/gauge_texts.h"

#include <algorithm>
#include <iterator>

namespace q58::panel {

namespace {

// In byte order of the gauge names. The texts are UTF-8; the placards' own words stay Czech.
// clang-format off
constexpr GaugeText kGaugeTexts[] = {
    {"ExitOpen",
     "Door: a click opens or closes the cabin door"},
    {"Invis_CabinL",
     "Cabin light switch: a click turns the cabin light on or off"},
    {"Invis_ClockSwL",
     "Clock, left knob: a left click steps the flight-time chronometer through start, stop and reset; a right click sets the clock a minute back (left half) or forward (right half)"},
    {"Invis_ClockSwP",
     "Clock, right knob: a left click steps the stopwatch through start, stop and reset; a right click stops the clock (right half) or lets it run again (left half)"},
    {"Invis_HorizontAretace",
     "Attitude indicator caging knob: a click cages or uncages the gyro (it starts caged)"},
    {"Invis_LandL",
     "Landing light switch: a click turns the landing light on or off"},
    {"Invis_LogoL",
     "Logo light switch: a click sends the logo light's toggle, the same event as the master switch"},
    {"Invis_PanelL",
     "Panel light switch: a click turns the panel light on or off"},
    {"Invis_RecogL",
     "Recognition light switch: a click turns the recognition light on or off"},
    {"Invis_Starter",
     "Starter button: as the panel's SPOUŠTĚČ button, held to crank"},
    {"Invis_TaxiL",
     "Taxi light switch: a click turns the taxi light on or off"},
    {"Kompresor",
     "Compressor knob (KOMPRESOR): a click pulls it out or pushes it in; pulled, it raises the manifold pressure and lets the starter start the engine"},
    {"Kontrola pitot",
     "Pitot heat test button: held with power on, it runs the heater's sound and lights the pitot heat lamp when the pitot heat is on"},
    {"Kontrolka_generator",
     "Generator warning lamp: lit with power, the generator switch on and the engine below 1400 rpm"},
    {"Kontrolka_generator_VC",
     "Generator warning lamp: lit with power, the generator switch on and the engine below 1400 rpm"},
    {"Kontrolka_minpal_L",
     "Low fuel lamp, left main tank: lit with power when the tank holds less than 15 liters"},
    {"Kontrolka_minpal_P",
     "Low fuel lamp, right main tank: lit with power when the tank holds less than 15 liters"},
    {"Kontrolka_pitot",
     "Pitot heat lamp: lit while the pitot heat test button is held with the pitot heat on"},
    {"Magneta",
     "Magnetos: 0, 1, 2, 1+2; the right half of the key steps toward 1+2, the left half back"},
    {"Palivomer",
     "Fuel quantity in liters: auxiliary tanks above, main tanks below, left and right; point at a scale for its tank"},
    {"Panel_close_A",
     "Closes the switch panel"},
    {"Panel_spinace",
     "S: opens or closes the switch panel"},
    {"Panel_stred",
     "Triangle: opens or closes the centre panel"},
    {"Pumpa",
     "Hand fuel pump (PUMPA): each click, or holding it, strokes the pump and raises the fuel pressure for a while"},
    {"Smes",
     "Mixture lever (SMĚS): the left half moves it toward CHUDÁ (lean), the right half toward BOHATÁ (rich); only the lever moves, the engine's mixture does not follow it"},
    {"Starter",
     "Starter button (SPOUŠTĚČ): held with the master and starter switches on, it cranks the engine; with the compressor knob pulled and the magnetos on 1+2 it starts it"},
    {"VAmetr",
     "Volt-ammeter: the left needle shows the bus voltage (0 to 40 volts), the right one the current in amperes; both fall to 0 with the master switch off"},
    {"Vetrani",
     "Cabin ventilation knob (VĚTRÁNÍ): the lower half moves it down, the upper half up; it moves only the knob"},
};
// clang-format on

}  // namespace

// Views the whole table in its sorted order. The table is static, so the span stays valid for the
// life of the program.
std::span<const GaugeText> gauge_texts() { return kGaugeTexts; }

// Finds the text by exact name, case included. Byte order puts capitals before small letters,
// which is why VAmetr stands before Vetrani in the table.
std::optional<std::string_view> gauge_text(std::string_view gauge) {
  const auto it = std::lower_bound(std::begin(kGaugeTexts), std::end(kGaugeTexts), gauge,
                                   [](const GaugeText& row, std::string_view wanted) { return row.gauge < wanted; });
  // lower_bound gives the first row not less than the wanted name, which need not be a match:
  // "Pump" stops at "Pumpa" and is turned down by the comparison. "starter" sorts after the last
  // row and gives the end, which must be tested before the row is read.
  if (it == std::end(kGaugeTexts) || it->gauge != gauge) return std::nullopt;
  return it->text;
}

// The position matters only to the host's own text; the table's text is the same at every point of
// the gauge. The result is empty when neither source knows the gauge, so the caller has to handle
// having nothing to show.
std::optional<std::string> shown_text(Host& host, InstanceId id, double x, double y) {
  if (auto text = host.pointer_text(id, x, y)) return text;
  const std::string name(host.instance(id).definition->name);  // records are packed: copy the field
  // Looked up by the name in the gauge's definition, not by an alias or a placement, so two
  // instances of one gauge share a text. The view is copied into a string to match the type that
  // the host returns.
  if (const auto ours = gauge_text(name)) return std::string(*ours);
  return std::nullopt;
}

}  // namespace q58::panel
