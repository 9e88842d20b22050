#include "host/aircraft.h"

#include "host/controls_model.h"
#include "host/flight_model.h"
#include "host/radio_model.h"
#include "module/sim_ids.h"

namespace q58 {

namespace {

// A two-position switch of the simulator: the event flips it.
template <uint32_t Token>
void toggle(AircraftState& s, uint32_t) {
  s.variables.set(Token, s.variables.get(Token).value_or(0) != 0 ? 0 : 1);
}

template <uint32_t Token, int Value>
void set_to(AircraftState& s, uint32_t) {
  s.variables.set(Token, Value);
}

template <uint32_t Window>
void toggle_window(AircraftState& s, uint32_t) {
  if (!s.open_windows.erase(Window)) s.open_windows.insert(Window);
}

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

const PanelWindowInfo kWindows[] = {
    {kSwitchPanelWindow, "switch_panel"},
    {kCentrePanelWindow, "centre_panel"},
};

// Volts on the bus: the generator's when it is switched on, else the battery's.
constexpr double kBatteryVolts = 24.0;
constexpr double kGeneratorVolts = 28.0;

}  // namespace

std::span<const EventInfo> event_table() { return {kEvents, std::size(kEvents) - 1}; }

const EventInfo* find_event(uint32_t id) {
  for (const EventInfo& e : event_table())
    if (e.id == id) return &e;
  return nullptr;
}

void Aircraft::queue(uint32_t id, uint32_t value) { pending_.push_back({id, value, 0}); }

void Aircraft::apply_pending() {
  AircraftState state{variables_, open_windows_, cabin_};
  for (const SentEvent& e : pending_) {
    const EventInfo* info = find_event(e.id);
    if (info != nullptr && info->effect != nullptr) info->effect(state, e.value);
  }
  pending_.clear();
  derive_electrics();
  clock_.update(variables_);
  advance_flight(variables_, 1.0 / updates_per_second_);
}

std::span<const PanelWindowInfo> panel_windows() { return kWindows; }

// The bus is live with the battery or the generator switched on; the instruments are fed from
// it through the master and instruments switches.
void Aircraft::derive_electrics() {
  auto on = [&](uint32_t token) { return variables_.get(token).value_or(0) != 0; };
  const double bus = on(kTokenGeneratorSwitch) ? kGeneratorVolts : on(kTokenBatterySwitch) ? kBatteryVolts : 0.0;
  variables_.derive(kTokenBusVoltage, bus);
  const bool fed = on(kTokenMasterSwitch) && on(kTokenAvionicsSwitch);
  const double bus_now = variables_.get(kTokenBusVoltage).value_or(0);  // a pinned bus feeds them too
  variables_.derive(kTokenInstrumentSupply, fed ? bus_now : 0.0);
}

}  // namespace q58
