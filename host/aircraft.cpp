/*
 * Plays the simulator's part for the gauges: it turns the event ids they send into changes of the
 * simulated aircraft. A table pairs each id with a name and an effect function, and the small
 * templates above it supply most of the switch, lever and window effects. Events are first queued,
 * then applied in one batch by apply_pending, which afterwards advances the engine, clock and
 * flight models. Effects reach the variables, open windows, cabin and engine only through the
 * AircraftState handed to them.
 */
#include "host/aircraft.h"

#include "host/controls_model.h"
#include "host/radio_model.h"
#include "module/sim_ids.h"
#include "module/sim_units.h"

namespace q58 {

namespace {

// A two-position switch of the simulator: the event flips it.
template <uint32_t Token>
void toggle(AircraftState& s, uint32_t) {
  // A variable with no value counts as 0, so the first event switches it on. Any nonzero value
  // goes to 0, not just 1.
  s.variables.derive(Token, s.variables.get(Token).value_or(0) != 0 ? 0 : 1);
}

// Unlike toggle, repeating the event changes nothing. The left dimmer depends on this, as it sends
// "on" again with every click that leaves its knob above 5.
template <uint32_t Token, int Value>
void set_to(AircraftState& s, uint32_t) {
  s.variables.derive(Token, Value);
}

// An increase or decrease event moves a simulator lever by one 64th of its full scale.
constexpr int kLeverStep = 256;

// A stepped control of the simulator: the event moves it by Step, within Low..High. A value
// outside the range (only a script sets one) lands on its nearer end; a pinned one holds.
template <uint32_t Token, int Step, int Low, int High>
void step_within(AircraftState& s, uint32_t) {
  // An unset variable starts from 0. With the magnetos' range 0..3, a step up from 3 gives 4 and
  // is cut back to 3, and a step down from 0 gives -1 and is raised to 0.
  double v = s.variables.get(Token).value_or(0) + Step;
  if (v < Low) v = Low;
  if (v > High) v = High;
  s.variables.derive(Token, v);
}

// The tank selector goes where the event puts it, unless a script holds it elsewhere.
template <int Position>
void select_tanks(AircraftState& s, uint32_t) {
  s.variables.derive(kTokenFuelTankSelector, Position);
}

// Changes no variable itself; the request takes effect when apply_pending steps the engine after
// the batch.
void engage_starter(AircraftState& s, uint32_t) { s.engine.engage_starter(); }

template <uint32_t Window>
void toggle_window(AircraftState& s, uint32_t) {
  // The erase is both test and close: it yields 0 when the window was not open, and only then is
  // the window inserted.
  if (!s.open_windows.erase(Window)) s.open_windows.insert(Window);
}

// A null effect marks an event that is known by name but changes nothing. Ids must be unique,
// because find_event stops at the first match. The zero row must stay last, since event_table cuts
// off exactly one row.
const EventInfo kEvents[] = {
    {kEventMasterSwitch, "master switch (also the logo light)", toggle<kTokenMasterSwitch>},
    {kEventBatterySwitch, "battery switch", toggle<kTokenBatterySwitch>},
    {kEventGeneratorSwitch, "generator switch", toggle<kTokenGeneratorSwitch>},
    {kEventAvionicsSwitch, "instruments switch", toggle<kTokenAvionicsSwitch>},
    {kEventLightsSwitch, "lights switch", toggle<kTokenLightNav>},
    {kEventLandingLight, "landing light", toggle<kTokenLightLanding>},
    {kEventTaxiLight, "taxi light", toggle<kTokenLightTaxi>},
    {kEventStrobeLight, "strobe light", toggle<kTokenLightStrobe>},
    {kEventPitotHeatOn, "pitot heat on", set_to<kTokenPitotHeat, 1>},
    {kEventPitotHeatOff, "pitot heat off", set_to<kTokenPitotHeat, 0>},
    {kEventPanelLight, "panel light", toggle<kTokenLightPanel>},
    {kEventPanelLightOn, "panel light on", set_to<kTokenLightPanel, 1>},
    {kEventPanelLightOff, "panel light off", set_to<kTokenLightPanel, 0>},
    {kEventCabinLight, "cabin light", nullptr},
    {kEventRecognitionLight, "recognition light", nullptr},
    {kEventThrottleIncrease, "throttle up", step_within<kTokenThrottle, kLeverStep, 0, kLeverFullScale>},
    {kEventThrottleDecrease, "throttle down", step_within<kTokenThrottle, -kLeverStep, 0, kLeverFullScale>},
    {kEventPropellerIncrease, "propeller up", step_within<kTokenPropeller, kLeverStep, 0, kLeverFullScale>},
    {kEventPropellerDecrease, "propeller down", step_within<kTokenPropeller, -kLeverStep, 0, kLeverFullScale>},
    {kEventMagnetoIncrease, "magnetos up", step_within<kTokenMagnetos, 1, 0, 3>},
    {kEventMagnetoDecrease, "magnetos down", step_within<kTokenMagnetos, -1, 0, 3>},
    {kEventEngineStart, "engine start", engage_starter},
    {kEventPrimer, "primer", nullptr},  // the stand-in engine starts unprimed
    {kEventFuelSelectorOff, "fuel selector off", select_tanks<0>},
    {kEventFuelSelectorLeft, "fuel selector left tanks", select_tanks<2>},
    {kEventFuelSelectorRight, "fuel selector right tanks", select_tanks<3>},
    {kEventAltimeterSettingUp, "altimeter setting up", altimeter_setting_up},
    {kEventAltimeterSettingDown, "altimeter setting down", altimeter_setting_down},
    {kEventRudderTrimLeft, "rudder trim left", rudder_trim_left},
    {kEventRudderTrimRight, "rudder trim right", rudder_trim_right},
    {kEventElevatorTrimDown, "elevator trim down", elevator_trim_down},
    {kEventElevatorTrimUp, "elevator trim up", elevator_trim_up},
    {kEventFlapsUp, "flaps up one step", flaps_up},
    {kEventFlapsDown, "flaps down one step", flaps_down},
    {kEventParkingBrake, "parking brake", toggle_parking_brake},
    {kEventToggleExit, "exit open or closed", toggle_exit},
    {kEventComSwap, "COM active and standby exchanged", com_swap},
    {kEventComWholeUp, "COM standby 1 MHz up", com_whole_up},
    {kEventComWholeDown, "COM standby 1 MHz down", com_whole_down},
    {kEventComFractionUp, "COM standby 25 kHz up", com_fraction_up},
    {kEventComFractionDown, "COM standby 25 kHz down", com_fraction_down},
    {kEventXpdrThousandsUp, "transponder thousands up", transponder_digit_up<3>},
    {kEventXpdrHundredsUp, "transponder hundreds up", transponder_digit_up<2>},
    {kEventXpdrTensUp, "transponder tens up", transponder_digit_up<1>},
    {kEventXpdrUnitsUp, "transponder units up", transponder_digit_up<0>},
    {kEventXpdrThousandsDown, "transponder thousands down", transponder_digit_down<3>},
    {kEventXpdrHundredsDown, "transponder hundreds down", transponder_digit_down<2>},
    {kEventXpdrTensDown, "transponder tens down", transponder_digit_down<1>},
    {kEventXpdrUnitsDown, "transponder units down", transponder_digit_down<0>},
    {kEventToggleSwitchPanel, "switch panel window", toggle_window<kSwitchPanelWindow>},
    {kEventToggleCentrePanel, "centre panel window", toggle_window<kCentrePanelWindow>},
    {0, nullptr, nullptr},
};

// The ids are those toggle_window puts into open_windows. There is no closing zero row here, so
// panel_windows hands out the whole array.
const PanelWindowInfo kWindows[] = {
    {kSwitchPanelWindow, "switch_panel"},
    {kCentrePanelWindow, "centre_panel"},
};

}  // namespace

// Leaves out the closing zero row, so callers never meet its null name.
std::span<const EventInfo> event_table() { return {kEvents, std::size(kEvents) - 1}; }

// Returns null for an unknown id. The pointer refers to the static table, so it stays valid and
// must not be freed.
const EventInfo* find_event(uint32_t id) {
  for (const EventInfo& e : event_table())
    if (e.id == id) return &e;
  return nullptr;
}

// Nothing changes until apply_pending runs. The id is not checked here; an unknown one is dropped
// there.
void Aircraft::queue(uint32_t id, uint32_t value) { pending_.push_back({id, value, 0}); }

// Rebuilds the three models at the current update rate, closes the windows and resets the cabin.
// Events still queued are discarded so that they cannot act on the restarted aircraft. The
// variables are left as they are.
void Aircraft::restart() {
  const auto rate = static_cast<uint32_t>(updates_per_second_);
  engine_ = EngineModel(rate);
  clock_ = ClockModel(rate);
  flight_ = FlightModel(rate);
  open_windows_.clear();
  cabin_ = CabinState{};
  pending_.clear();
}

void Aircraft::apply_pending() {
  AircraftState state{variables_, open_windows_, cabin_, engine_};
  // Events act in the order they were queued, each seeing the result of the one before: two
  // toggles of a switch at 0 take it to 1 and back to 0.
  for (const SentEvent& e : pending_) {
    const EventInfo* info = find_event(e.id);
    if (info != nullptr && info->effect != nullptr) info->effect(state, e.value);
  }
  // Emptied so that the next update does not apply the same events again.
  pending_.clear();
  // The models step after the events, so a moved lever or engaged starter counts in this same
  // update. The flight model comes after the engine because it takes the engine as input.
  engine_.step(variables_);
  clock_.update(variables_);
  flight_.step(variables_, engine_);
}

std::span<const PanelWindowInfo> panel_windows() { return kWindows; }

}  // namespace q58
