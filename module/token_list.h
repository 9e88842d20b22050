// Every simulator variable (token) the module reads: the one table that the module's `Token`
// enum and the host's variable store are both made from. A row is
//
//   Q58_TOKEN(enumerator, number, type, script name, meaning, unit, start value, derived by)
//
// type: Number (a 64-bit float) or Integer (a 32-bit integer in the record's first 4 bytes).
// start value: what the stand-in aircraft holds at the start of a flight.
// derived by: null when a scenario may set the token, else the part of the stand-in aircraft
// that computes it on every update (a scenario must pin it to hold another value).
//
// Include with Q58_TOKEN defined; the file undefines it. Rows run by token number.

// clang-format off
Q58_TOKEN(kTokenLightPanel,        10, Number,  "panel_light",        "panel light on (left dimmer)",          "bool",  0, nullptr)
Q58_TOKEN(kTokenPitotHeat,         13, Number,  "pitot_heat",         "pitot heat switch",                     "bool",  0, nullptr)
Q58_TOKEN(kTokenLightLanding,      14, Number,  "landing_light",      "landing light switch",                  "bool",  0, nullptr)
Q58_TOKEN(kTokenComFrequency,      23, Integer, "com_frequency",      "active communication frequency, BCD without the leading 1 and the last digit (0x2345 is 123.45 MHz)", "BCD", 0x2345, nullptr)
Q58_TOKEN(kTokenTransponderCode,   38, Integer, "transponder_code",   "transponder code, BCD, one digit per code digit", "BCD", 0x1200, nullptr)
Q58_TOKEN(kTokenAirspeed,          61, Number,  "airspeed",           "indicated airspeed",                    "knots", 0, nullptr)
Q58_TOKEN(kTokenVerticalSpeed,     65, Number,  "vertical_speed",     "vertical speed",                        "1/256 m/s", 0, nullptr)
Q58_TOKEN(kTokenGeneratorSwitch,  363, Number,  "generator_switch",   "generator (alternator) switch",         "bool",  0, nullptr)
Q58_TOKEN(kTokenBatterySwitch,    364, Number,  "battery_switch",     "battery switch",                        "bool",  0, nullptr)
Q58_TOKEN(kTokenLightStrobe,      368, Number,  "strobe_light",       "strobe light switch",                   "bool",  0, nullptr)
Q58_TOKEN(kTokenLightTaxi,        369, Number,  "taxi_light",         "taxi light switch",                     "bool",  0, nullptr)
Q58_TOKEN(kTokenLightNav,         619, Number,  "lights_switch",      "lights switch",                         "bool",  0, nullptr)
Q58_TOKEN(kTokenMasterSwitch,     620, Number,  "master_switch",      "master switch",                         "bool",  0, nullptr)
Q58_TOKEN(kTokenAvionicsSwitch,   740, Number,  "instruments_switch", "instruments switch",                    "bool",  0, nullptr)
Q58_TOKEN(kTokenBusVoltage,       753, Number,  "bus_voltage",        "main bus voltage",                      "volts", 0, "the electrical model")
Q58_TOKEN(kTokenInstrumentSupply, 755, Number,  "instrument_supply",  "electrical supply of the instruments",  "volts", 0, "the electrical model")
// clang-format on

#undef Q58_TOKEN
