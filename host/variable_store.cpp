#include "host/variable_store.h"

#include <cmath>
#include <limits>

#include "module/sim_ids.h"

namespace q58 {

namespace {

using enum TokenType;

const TokenInfo kTokens[] = {
    {kTokenComFrequency, Integer, "com_frequency", "active communication frequency, BCD without the leading 1 and the last digit", "BCD", 0x2345},
    {kTokenTransponderCode, Integer, "transponder_code", "transponder code, BCD", "BCD", 0x1200},
    {kTokenLightPanel, Number, "panel_light", "panel light on", "bool", 0},
    {kTokenPitotHeat, Number, "pitot_heat", "pitot heat switch", "bool", 0},
    {kTokenLightLanding, Number, "landing_light", "landing light switch", "bool", 0},
    {kTokenAirspeed, Number, "airspeed", "indicated airspeed", "knots", 0},
    {kTokenVerticalSpeed, Number, "vertical_speed", "vertical speed", "1/256 m/s", 0},
    {kTokenGeneratorSwitch, Number, "generator_switch", "generator switch", "bool", 0},
    {kTokenBatterySwitch, Number, "battery_switch", "battery switch", "bool", 0},
    {kTokenLightStrobe, Number, "strobe_light", "strobe light switch", "bool", 0},
    {kTokenLightTaxi, Number, "taxi_light", "taxi light switch", "bool", 0},
    {kTokenLightNav, Number, "lights_switch", "lights switch", "bool", 0},
    {kTokenMasterSwitch, Number, "master_switch", "master switch", "bool", 0},
    {kTokenAvionicsSwitch, Number, "instruments_switch", "instruments switch", "bool", 0},
    {kTokenBusVoltage, Number, "bus_voltage", "main bus voltage", "volts", 0},
    {kTokenInstrumentSupply, Number, "instrument_supply", "electrical supply of the instruments", "volts", 0},
    {0, Number, nullptr, nullptr, nullptr, 0},
};

}  // namespace

std::span<const TokenInfo> token_table() { return {kTokens, std::size(kTokens) - 1}; }

const TokenInfo* find_token(uint32_t token) {
  for (const TokenInfo& t : token_table())
    if (t.token == token) return &t;
  return nullptr;
}

const TokenInfo* find_token(std::string_view name) {
  for (const TokenInfo& t : token_table())
    if (name == t.name) return &t;
  return nullptr;
}

VariableStore::VariableStore() {
  for (const TokenInfo& t : token_table()) values_[t.token] = t.start;
}

bool VariableStore::set(uint32_t token, double value) {
  auto it = values_.find(token);
  if (it == values_.end()) return false;
  it->second = value;
  return true;
}

std::optional<double> VariableStore::get(uint32_t token) const {
  auto it = values_.find(token);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

// An integer token saturates to the 32-bit range; NaN reads as 0.
static int32_t to_int32(double v) {
  if (std::isnan(v)) return 0;
  if (v >= double(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  if (v <= double(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

bool VariableStore::refresh(VariableRecord& record) const {
  const TokenInfo* info = find_token(record.token);
  if (info == nullptr) return false;
  const double v = values_.at(record.token);
  if (info->type == Integer) {
    record.value.integer = to_int32(v);
  } else {
    record.value.number = v;
  }
  return true;
}

}  // namespace q58
