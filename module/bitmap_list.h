// The module's bitmap resources by name: the one list of their numeric ids, used by the
// gauges' records, the art catalogue and the scenarios. Rows run as the catalogue does, by
// instrument. Q58_BITMAP(name, id); include with Q58_BITMAP defined (the file undefines it),
// or include bitmap_ids.h for the enum.

// clang-format off
// electrical panel
Q58_BITMAP(kBmpToggleBezel,                4098)  // lever switch bezel, ZAP above, VYP below
Q58_BITMAP(kBmpToggleLeverDown,            4099)  // lever switch off: lever down
Q58_BITMAP(kBmpToggleLeverUp,              4100)  // lever switch on: lever up
Q58_BITMAP(kBmpMasterBezel,               16384)  // master switch bezel
Q58_BITMAP(kBmpMasterLeverLeft,           16387)  // master switch off: lever to the left
Q58_BITMAP(kBmpMasterLeverRight,          16388)  // master switch on: lever to the right
// lighting
Q58_BITMAP(kBmpDimmerScale,               12320)  // lighting dimmer scale, VYP to MAX
Q58_BITMAP(kBmpDimmerKnob,                12323)  // lighting dimmer knob, index up, turns about (113,109)
// panel windows and click spots
Q58_BITMAP(kBmpButtonSwitchPanel,          4134)  // panel window button marked S
Q58_BITMAP(kBmpButtonClose,               12326)  // panel window button marked with a cross
Q58_BITMAP(kBmpButtonCentrePanel,          4135)  // panel window button with a downward triangle, opaque
Q58_BITMAP(kBmpClickSpotPlate,             4240)  // click-spot plate, all see-through
Q58_BITMAP(kBmpSwitchSpotPlate,           16640)  // switch-spot plate, all see-through
Q58_BITMAP(kBmpSpotBarLeft,               16643)  // switch spot off: grey bar on the left half
Q58_BITMAP(kBmpSpotBarRight,              16644)  // switch spot on: grey bar on the right half
// airspeed indicator and variometer
Q58_BITMAP(kBmpAirspeedDial,               4184)  // airspeed dial: outer 60-200, inner 200-400 km/h
Q58_BITMAP(kBmpAirspeedNeedle,             4185)  // airspeed needle, pointing right from (3,3)
Q58_BITMAP(kBmpAirspeedArcs,               4186)  // airspeed range arcs and hub cap
Q58_BITMAP(kBmpVarioDial,                  4171)  // variometer dial, +-30 m/sec, 0 at nine o'clock
Q58_BITMAP(kBmpVarioNeedle,                4172)  // variometer needle, pointing right from (2,3)
// altimeter
Q58_BITMAP(kBmpAltimeterBody,              4110)  // altimeter body with its dial and the setting knob at the lower left
Q58_BITMAP(kBmpAltimeterFace,              4112)  // altimeter dial alone: 0-9 clockwise from six o'clock, km
Q58_BITMAP(kBmpAltimeterKmHand,            4114)  // altimeter broad hand (km), pointing up from (10,130)
Q58_BITMAP(kBmpAltimeter100mHand,          4113)  // altimeter thin hand (100 m), pointing up from (10,130)
// attitude indicator
Q58_BITMAP(kBmpHorizonBody,                4124)  // attitude indicator body: window, ball tube, symbol and caging knobs
Q58_BITMAP(kBmpHorizonCard,                4125)  // horizon card, ground above, sky below, 30-degree lines 56 px out
Q58_BITMAP(kBmpHorizonCardMask,            4126)  // mask of the horizon card: the window
Q58_BITMAP(kBmpHorizonCageFlag,            4128)  // caging flag: red tab marked A at the lower right
Q58_BITMAP(kBmpHorizonBall,                4130)  // inclinometer ball
Q58_BITMAP(kBmpHorizonSymbol,              4214)  // aircraft symbol: bar with centre ring
// directional gyro and compass
Q58_BITMAP(kBmpGyroBody,                   4180)  // directional gyro body: rose and the knob at the lower right
Q58_BITMAP(kBmpGyroRose,                   4181)  // directional gyro rose alone, 5-degree marks
Q58_BITMAP(kBmpGyroCourseMarker,           4183)  // course marker: two parallel bars, pointing up from (27,132)
Q58_BITMAP(kBmpGyroPointer,                4182)  // gyro pointer through a round hub, pointing up from (14,145)
Q58_BITMAP(kBmpCompassWindow,              4150)  // compass window: dark glass, lubber line
Q58_BITMAP(kBmpCompassStrip,               4151)  // compass card strip N 33 30 W ... 3 N, 5-degree ticks
Q58_BITMAP(kBmpCompassStripMask,           4152)  // mask of the compass strip: the glass less the lubber line
// turn indicator and accelerometer
Q58_BITMAP(kBmpTurnDial,                  12297)  // turn indicator dial: index, L and P, ball tube
Q58_BITMAP(kBmpTurnBall,                  12303)  // turn indicator ball, dark ellipse
Q58_BITMAP(kBmpTurnPointer,               12300)  // turn pointer: white blade over a dark hub, pointing up from (14,134)
Q58_BITMAP(kBmpGmeterBody,                 4136)  // accelerometer body: dial -5 to 10 g, reset button
Q58_BITMAP(kBmpGmeterFace,                 4140)  // accelerometer dial alone
Q58_BITMAP(kBmpGmeterMarker,               4139)  // accelerometer marker needle, pointing right from (0,0)
Q58_BITMAP(kBmpGmeterNeedle,               4138)  // accelerometer needle with hub, pointing right from (10,14)
Q58_BITMAP(kBmpGmeterArcs,                 4137)  // accelerometer green range and red limits
// clock
Q58_BITMAP(kBmpClockBody,                  4141)  // clock body: dial 1-12, sub-dials 1-12 and 5-30, two knobs
Q58_BITMAP(kBmpClockFace,                  4142)  // clock dial alone
Q58_BITMAP(kBmpClockWindowReset,          12544)  // flight-time window: black (reset)
Q58_BITMAP(kBmpClockWindowRunning,        12545)  // flight-time window: white (running)
Q58_BITMAP(kBmpClockWindowStopped,        12546)  // flight-time window: left white, right black (stopped)
Q58_BITMAP(kBmpClockStopwatchMinutesHand,  4149)  // stopwatch minutes hand, pointing right from (4,3)
Q58_BITMAP(kBmpClockFlightHourHand,        4147)  // flight-time hour hand, pointing right from (4,4)
Q58_BITMAP(kBmpClockFlightMinuteHand,      4148)  // flight-time minute hand, pointing right from (4,3)
Q58_BITMAP(kBmpClockHourHand,              4144)  // hour hand, pointing right from (7,8)
Q58_BITMAP(kBmpClockMinuteHand,            4145)  // minute hand, pointing right from (7,7)
Q58_BITMAP(kBmpClockSecondsHand,           4146)  // sweep seconds hand, pointing right from (7,7)
// radio compass
Q58_BITMAP(kBmpRadioCompassDial,          12352)  // radio compass card 0-33, 5-degree marks
Q58_BITMAP(kBmpRadioCompassNeedle,        12355)  // radio compass needle, pointing up from (9,107)
// engine gauges
Q58_BITMAP(kBmpRpmDial,                    4173)  // tachometer dial 0-4000 rpm, in hundreds
Q58_BITMAP(kBmpRpmNeedle,                  4174)  // tachometer needle, pointing up from (13,144)
Q58_BITMAP(kBmpRpmArcs,                    4175)  // tachometer range arcs and hub cap
Q58_BITMAP(kBmpBoostDial,                  4115)  // manifold pressure dial, kPa
Q58_BITMAP(kBmpBoostNeedle,                4116)  // manifold pressure needle, pointing right from (27,7)
Q58_BITMAP(kBmpHeadTempDial,               4117)  // cylinder head temperature dial 0-300 deg C
Q58_BITMAP(kBmpHeadTempNeedle,             4118)  // head temperature needle, pointing right from (1,3)
Q58_BITMAP(kBmpHeadTempCover,              4119)  // head temperature hub cover with the unit
Q58_BITMAP(kBmpEngineTripleDial,           4120)  // oil temperature, fuel and oil pressure dials
Q58_BITMAP(kBmpSmallEngineNeedle,          4123)  // oil and fuel pressure needle, pointing right from (0,3)
Q58_BITMAP(kBmpOilTempNeedle,              4122)  // oil temperature needle, pointing right from (0,3)
Q58_BITMAP(kBmpEngineTripleOverlay,        4121)  // range arcs, unit plates and hub caps
// fuel
Q58_BITMAP(kBmpFuelDial,                   4131)  // fuel quantity: four scales, litres
Q58_BITMAP(kBmpFuelNeedle,                 4132)  // fuel needle, pointing right from (0,3)
Q58_BITMAP(kBmpFuelCover,                  4133)  // fuel gauge cover: hub caps
Q58_BITMAP(kBmpSelectorTrack,             12358)  // tank selector track: closed, left, right
Q58_BITMAP(kBmpSelectorLeverLeft,         12362)  // tank selector lever at the left
Q58_BITMAP(kBmpSelectorLeverMiddle,       12363)  // tank selector lever in the middle
Q58_BITMAP(kBmpSelectorLeverRight,        12364)  // tank selector lever at the right
Q58_BITMAP(kBmpLowFuelLampDark,            4107)  // low-fuel lamp, unlit
Q58_BITMAP(kBmpLowFuelLampBlank,           4108)  // low-fuel lamp blank: the unlit lamp shows through
Q58_BITMAP(kBmpLowFuelLampLit,             4109)  // low-fuel lamp, lit
// electrical
Q58_BITMAP(kBmpVoltAmmeterDial,           12288)  // volt-ammeter: volts 0-40 left, amperes 60-0-20 right
Q58_BITMAP(kBmpVoltAmmeterNeedle,         12291)  // volt-ammeter needle, pointing right from (0,3)
Q58_BITMAP(kBmpVoltAmmeterMarking,        12294)  // V and A marking, pivot plate
Q58_BITMAP(kBmpGeneratorLampDark,         12368)  // generator lamp, dark
Q58_BITMAP(kBmpGeneratorLampLit,          12369)  // generator lamp, lit
Q58_BITMAP(kBmpGeneratorLampVcDark,       12373)  // virtual-cockpit generator lamp, dark
Q58_BITMAP(kBmpGeneratorLampVcLit,        12374)  // virtual-cockpit generator lamp, lit
Q58_BITMAP(kBmpPitotLampDark,              4101)  // pitot heat lamp, dark
Q58_BITMAP(kBmpPitotLampBlank,             4102)  // pitot heat lamp blank: the dark lamp shows through
Q58_BITMAP(kBmpPitotLampLit,               4103)  // pitot heat lamp, lit
Q58_BITMAP(kBmpPitotTestReleased,          4193)  // pitot test button, released
Q58_BITMAP(kBmpPitotTestPressed,           4194)  // pitot test button, pressed
// power levers and engine knobs
Q58_BITMAP(kBmpThrottleSlot,               4187)  // throttle slot and rod
Q58_BITMAP(kBmpThrottleKnob,               4190)  // throttle knob
Q58_BITMAP(kBmpMixtureBoss,                4153)  // mixture lever boss, BOHATÁ to CHUDÁ
Q58_BITMAP(kBmpMixtureLever,               4154)  // mixture lever, turning about (34,59)
Q58_BITMAP(kBmpPropellerSlot,              4196)  // propeller lever slot
Q58_BITMAP(kBmpPropellerKnob,              4197)  // propeller lever knob
Q58_BITMAP(kBmpVentilationSlot,            4201)  // ventilation slot
Q58_BITMAP(kBmpVentilationKnob,            4208)  // ventilation knob
Q58_BITMAP(kBmpCompressorRod,              4198)  // compressor knob bushing and label
Q58_BITMAP(kBmpCompressorKnobIn,           4199)  // compressor knob pushed in
Q58_BITMAP(kBmpCompressorKnobOut,          4200)  // compressor knob pulled out
Q58_BITMAP(kBmpPrimerPlate,                4209)  // primer plate, all see-through (the panel shows the primer)
Q58_BITMAP(kBmpPumpBody,                   4212)  // hand fuel pump body
Q58_BITMAP(kBmpPumpHandle,                 4213)  // hand fuel pump handle
// magnetos and starter
Q58_BITMAP(kBmpMagnetoPlate,               4157)  // magneto key plate: 0, 1, 2, 1+2 from right to left
Q58_BITMAP(kBmpMagnetoKeyOff,              4160)  // magneto key at 0
Q58_BITMAP(kBmpMagnetoKeyLeft,             4161)  // magneto key at 1
Q58_BITMAP(kBmpMagnetoKeyRight,            4162)  // magneto key at 2
Q58_BITMAP(kBmpMagnetoKeyBoth,             4163)  // magneto key at 1+2
Q58_BITMAP(kBmpStarterReleased,            4164)  // starter button released
Q58_BITMAP(kBmpStarterPressed,             4165)  // starter button pressed
// trim, flaps, brake
Q58_BITMAP(kBmpRudderTrimFace,             4167)  // rudder trim face with its horizontal window
Q58_BITMAP(kBmpRudderTrimIndex,            4168)  // rudder trim index: red vertical bar
Q58_BITMAP(kBmpRudderTrimMask,             4169)  // mask of the rudder trim index: the window
Q58_BITMAP(kBmpRudderTrimPlate,            4170)  // rudder trim control plate, two colours
Q58_BITMAP(kBmpElevatorTrimFace,           4176)  // elevator trim face, nose-heavy above, tail-heavy below
Q58_BITMAP(kBmpElevatorTrimIndex,          4177)  // elevator trim index: red horizontal bar
Q58_BITMAP(kBmpElevatorTrimMask,           4178)  // mask of the elevator trim index: the window
Q58_BITMAP(kBmpElevatorTrimWheel,          4179)  // elevator trim wheel edge, two colours
Q58_BITMAP(kBmpFlapSlot,                   4191)  // flap lever slot
Q58_BITMAP(kBmpFlapLever,                  4192)  // flap lever
Q58_BITMAP(kBmpBrakeSlot,                  4210)  // parking brake slot
Q58_BITMAP(kBmpBrakeHandle,                4211)  // parking brake handle
// radio and transponder
Q58_BITMAP(kBmpComFace,                    4224)  // radio face: COM, SQ and O, window, MHz and kHz, volume
Q58_BITMAP(kBmpComKnob,                    4225)  // tuning knob, turning about (32,32)
Q58_BITMAP(kBmpSquelchSq,                  4226)  // squelch lever towards SQ
Q58_BITMAP(kBmpSquelchO,                   4227)  // squelch lever towards O
Q58_BITMAP(kBmpXpdrFace,                  12306)  // transponder face: OFF SBY ON ALT TST, IDENT, four windows, opaque
Q58_BITMAP(kBmpXpdrKnob,                  12309)  // transponder mode knob, turning about (14,14)
// icon images the gauges name but the module does not carry: that state shows nothing
Q58_BITMAP(kBmpHorizonCageFlagRunning,     4129)  // caging flag, gyro running
Q58_BITMAP(kBmpStarterButtonReleased,      4166)  // starter button released
Q58_BITMAP(kBmpPitotTestButtonReleased,    4195)  // pitot test button released
// clang-format on

#undef Q58_BITMAP
