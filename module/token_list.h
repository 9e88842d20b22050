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
Q58_TOKEN(kTokenClockHours,         3, Number,  "clock_hours",        "simulator clock, hours (runs on with the simulated time; a set value is the new time)", "h", 10, nullptr)
Q58_TOKEN(kTokenClockMinutes,       4, Number,  "clock_minutes",      "simulator clock, minutes (runs on likewise)", "min", 30, nullptr)
Q58_TOKEN(kTokenClockSeconds,       5, Number,  "clock_seconds",      "simulator clock, whole seconds (runs on likewise)", "s", 0, nullptr)
Q58_TOKEN(kTokenLightPanel,        10, Number,  "panel_light",        "panel light on (left dimmer)",          "bool",  0, nullptr)
Q58_TOKEN(kTokenPitotHeat,         13, Number,  "pitot_heat",         "pitot heat switch",                     "bool",  0, nullptr)
Q58_TOKEN(kTokenLightLanding,      14, Number,  "landing_light",      "landing light switch",                  "bool",  0, nullptr)
Q58_TOKEN(kTokenRadioCompassSignal, 20, Number,  "radio_compass_signal", "radio compass received signal: 1 or less none, 256 or more full", "counts", 256, nullptr)
Q58_TOKEN(kTokenComFrequency,      23, Integer, "com_frequency",      "active communication frequency, BCD without the leading 1 and the last digit (0x2345 is 123.45 MHz)", "BCD", 0x2345, nullptr)
Q58_TOKEN(kTokenTransponderCode,   38, Integer, "transponder_code",   "transponder code, BCD, one digit per code digit", "BCD", 0x1200, nullptr)
Q58_TOKEN(kTokenRadioCompassBearing, 39, Number, "radio_compass_bearing", "bearing of the radio compass station relative to the aircraft, clockwise", "degrees", 0, nullptr)
Q58_TOKEN(kTokenAirspeed,          61, Number,  "airspeed",           "indicated airspeed, flown by the flight model (a set value is its new state)", "knots", 0, nullptr)
Q58_TOKEN(kTokenVerticalSpeed,     65, Number,  "vertical_speed",     "vertical speed, flown by the flight model (a set value is its new state)", "1/256 m/s", 0, nullptr)
Q58_TOKEN(kTokenTurnBall,          69, Number,  "turn_ball",          "inclinometer ball deflection, the tube's stops at -127 and 127 (centred in the flight model's coordinated turns)", "counts", 0, nullptr)
Q58_TOKEN(kTokenTurnRate,          70, Number,  "turn_rate",          "rate of turn from the bank and the airspeed, 40 counts per degree of turn-pointer deflection (400 per degree a second)", "counts", 0, "the flight model")
Q58_TOKEN(kTokenAltitude,          74, Number,  "altitude",           "altitude the altimeter reads (the flight model's, corrected by the pressure setting; a set value is the new reading), in feet, in metres when unit_system is 2", "ft or m", 0, nullptr)
Q58_TOKEN(kTokenAltimeterSetting,  75, Number,  "altimeter_setting",  "altimeter pressure setting, stepped by the altimeter knob within 946..1050", "mb", 1013.25, nullptr)
Q58_TOKEN(kTokenAttitudePitch,     78, Number,  "pitch",              "pitch of the attitude gyro, nose up positive: the attitude the pilot holds", "degrees", 0, nullptr)
Q58_TOKEN(kTokenAttitudeBank,      80, Number,  "bank",               "bank of the attitude gyro, right wing down positive: the aircraft turns right", "degrees", 0, nullptr)
Q58_TOKEN(kTokenCompassHeading,    83, Number,  "compass_heading",    "heading the magnetic compass reads: the heading as it stands", "degrees", 0, "the flight model")
Q58_TOKEN(kTokenHeading,           84, Number,  "heading",            "magnetic heading of the aircraft, the directional gyro's source; a banked aircraft in the air turns", "degrees", 0, nullptr)
Q58_TOKEN(kTokenRadioCompassAux,   86, Number,  "radio_compass_aux",  "radio compass receiver record, bound and refreshed, its value unused", "counts", 0, nullptr)
Q58_TOKEN(kTokenThrottle,         128, Number,  "throttle",           "throttle lever position",               "0..16383", 0, nullptr)
Q58_TOKEN(kTokenPropeller,        129, Number,  "propeller",          "propeller lever, 16383 fine pitch (high rpm)", "0..16383", 16383, nullptr)
Q58_TOKEN(kTokenMixture,          130, Number,  "mixture",            "mixture the engine burns, 16383 full rich, 0 cut-off", "0..16383", 16383, nullptr)
Q58_TOKEN(kTokenMagnetos,         132, Integer, "magnetos",           "magneto switch: 0 off, 1 left, 2 right, 3 both, 4 start", "position", 0, nullptr)
Q58_TOKEN(kTokenEngineSpeed,      136, Number,  "engine_speed",       "engine speed, raw (rpm with the scaler 154)", "raw", 0, "the engine model")
Q58_TOKEN(kTokenCylinderHeadTemp, 146, Number,  "cylinder_head_temp", "cylinder head temperature",             "deg F", 59, "the engine model")
Q58_TOKEN(kTokenOilTemp,          147, Number,  "oil_temp",           "oil temperature",                       "140/16384 deg C", 1755, "the engine model")
Q58_TOKEN(kTokenOilPressure,      148, Number,  "oil_pressure",       "oil pressure",                          "55/16384 psi", 0, "the engine model")
Q58_TOKEN(kTokenManifoldPressure, 152, Number,  "manifold_pressure",  "manifold pressure",                     "inHg x 1024", 30638, "the engine model")
Q58_TOKEN(kTokenEngineSpeedScaler, 154, Number,  "engine_speed_scaler", "engine speed scaler: rpm = 0.25 x scaler x raw speed / 16000", "raw", 16384, nullptr)
Q58_TOKEN(kTokenFuelLeftMainLevel, 291, Number,  "fuel_left_main",     "left main tank level",                  "1/8388607", 8388607, nullptr)
Q58_TOKEN(kTokenFuelLeftMainCapacity, 292, Number,  "fuel_left_main_capacity", "left main tank capacity",               "US gal", 13, nullptr)
Q58_TOKEN(kTokenFuelLeftAuxLevel, 293, Number,  "fuel_left_aux",      "left auxiliary tank level",             "1/8388607", 8388607, nullptr)
Q58_TOKEN(kTokenFuelLeftAuxCapacity, 294, Number,  "fuel_left_aux_capacity", "left auxiliary tank capacity",          "US gal", 15.5, nullptr)
Q58_TOKEN(kTokenFuelRightMainLevel, 297, Number,  "fuel_right_main",    "right main tank level",                 "1/8388607", 8388607, nullptr)
Q58_TOKEN(kTokenFuelRightMainCapacity, 298, Number,  "fuel_right_main_capacity", "right main tank capacity",              "US gal", 13, nullptr)
Q58_TOKEN(kTokenFuelRightAuxLevel, 299, Number,  "fuel_right_aux",     "right auxiliary tank level",            "1/8388607", 8388607, nullptr)
Q58_TOKEN(kTokenFuelRightAuxCapacity, 300, Number,  "fuel_right_aux_capacity", "right auxiliary tank capacity",         "US gal", 15.5, nullptr)
Q58_TOKEN(kTokenFuelTankSelector, 307, Integer, "fuel_selector",      "fuel tank selector: 0 off, 2 left, 3 right", "",    2, nullptr)
Q58_TOKEN(kTokenParkingBrake,     323, Number,  "parking_brake",      "parking brake position, 0 released, 32767 set", "position", 0, nullptr)
Q58_TOKEN(kTokenFlapLever,        328, Number,  "flap_lever",         "flap lever position, 0 flaps up, 16383 fully down", "position", 0, nullptr)
Q58_TOKEN(kTokenUnitSystem,        335, Number,  "unit_system",        "the simulator's unit system: 2 metric (altitudes in metres), anything else feet", "enum", 0, nullptr)
Q58_TOKEN(kTokenLoadFactor,       351, Number,  "load_factor",        "load factor, 625 counts per g",         "1/625 g", 625, nullptr)
Q58_TOKEN(kTokenGeneratorSwitch,  363, Number,  "generator_switch",   "generator (alternator) switch",         "bool",  0, nullptr)
Q58_TOKEN(kTokenBatterySwitch,    364, Number,  "battery_switch",     "battery switch",                        "bool",  0, nullptr)
Q58_TOKEN(kTokenLightStrobe,      368, Number,  "strobe_light",       "strobe light switch",                   "bool",  0, nullptr)
Q58_TOKEN(kTokenLightTaxi,        369, Number,  "taxi_light",         "taxi light switch",                     "bool",  0, nullptr)
Q58_TOKEN(kTokenFuelPressure,     425, Number,  "fuel_pressure",      "fuel pressure",                         "lb/sq ft", 0, "the engine model")
Q58_TOKEN(kTokenLightNav,         619, Number,  "lights_switch",      "lights switch",                         "bool",  0, nullptr)
Q58_TOKEN(kTokenMasterSwitch,     620, Number,  "master_switch",      "master switch",                         "bool",  0, nullptr)
Q58_TOKEN(kTokenAvionicsSwitch,   740, Number,  "instruments_switch", "instruments switch",                    "bool",  0, nullptr)
Q58_TOKEN(kTokenElectricalLoad,   750, Number,  "electrical_load",    "current drawn from the bus",            "amperes", 0, "the electrical model")
Q58_TOKEN(kTokenBusVoltage,       753, Number,  "bus_voltage",        "main bus voltage",                      "volts", 0, "the electrical model")
Q58_TOKEN(kTokenGeneratorCurrent, 754, Number,  "generator_current",  "current the generator delivers",        "amperes", 0, "the electrical model")
Q58_TOKEN(kTokenInstrumentSupply, 755, Number,  "instrument_supply",  "electrical supply of the instruments",  "volts", 0, "the electrical model")
Q58_TOKEN(kTokenElevatorTrim,     783, Number,  "elevator_trim",      "elevator trim, positive nose up",      "radians", 0, nullptr)
Q58_TOKEN(kTokenRudderTrim,       787, Number,  "rudder_trim",        "rudder trim, positive to the right",   "radians", 0, nullptr)
// clang-format on

#undef Q58_TOKEN
