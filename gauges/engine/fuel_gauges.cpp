// The fuel system's cockpit side: the four-tank quantity gauge Palivomer (litres, a tooltip
// per tank), the tank selector lever Nadrze and the low-fuel lamps of the two main tanks. The
// simulator keeps the fuel; these gauges turn its tank levels and capacities into litres, and
// the selector sends the simulator's selector events. Needles and lamps need instrument power;
// the tooltips show the true volumes whatever the power.
#include "gauges/switches/electrical.h"
#include "module/registry.h"

// ---- tank volume -------------------------------------------------------------------------

constexpr double kLitresPerGallon = 3.785412;
// Levels are divided by this, so a reading of 4194304 counts as half a tank. The quantity needles,
// their tooltips and the low-fuel lamps all go through it by way of tank_litres.
constexpr double kFullTank = 8388607.0;  // the level of a full tank

// Capacity in US gallons, level out of 8388607, in this order: capacity x 3.785412, times
// the level, divided by 8388607.
static double tank_litres(const VariableRecord& capacity, double level) {
  // A 13.2 gallon tank at 8388607 gives 13.2 x 3.785412 = 49.97 litres, and at 4194304 it gives
  // 24.98. Nothing is limited here, so callers that need a bounded value clamp it themselves. A
  // capacity of 0 gives 0 litres, and the divisor is a constant, so it can never be zero.
  return capacity.value.number * kLitresPerGallon * level / kFullTank;
}

// ---- Palivomer ---------------------------------------------------------------------------

constexpr double kMainTankScale = 50.0, kAuxTankScale = 60.0;  // litres at the top of each scale
constexpr int32_t kFuelNeedleMove = 3;

// The capacities, bound on initialisation in this order: left main, right main, left
// auxiliary, right auxiliary.
static VariableRecord Palivomer_left_main_capacity = variable(kTokenFuelLeftMainCapacity);
static VariableRecord Palivomer_right_main_capacity = variable(kTokenFuelRightMainCapacity);
static VariableRecord Palivomer_left_aux_capacity = variable(kTokenFuelLeftAuxCapacity);
static VariableRecord Palivomer_right_aux_capacity = variable(kTokenFuelRightAuxCapacity);

// Binds the capacities once the gauge is initialised and ignores every other service code. The
// levels are not bound here, because they reach the callbacks as the needle's source or the
// tooltip's argument.
static void Q58_CALL fuel_quantity_service(GaugeDefinition*, uint32_t code, uint32_t) {
  if (code != kServiceInitialise) return;
  host_bind_variable(&Palivomer_left_main_capacity);
  host_bind_variable(&Palivomer_right_main_capacity);
  host_bind_variable(&Palivomer_left_aux_capacity);
  host_bind_variable(&Palivomer_right_aux_capacity);
}

// The tank's volume within its scale, or 0 without power.
static double tank_needle(VariableRecord& capacity, double level, double scale_top) {
  // The read has to come before tank_litres, which uses whatever number the record holds at that
  // moment.
  host_read_variable(&capacity);
  double litres = tank_litres(capacity, level);
  // The limit is the scale's top mark, so 55 litres shows as 50 on a main tank but as 55 on an
  // auxiliary one.
  if (litres > scale_top) litres = scale_top;
  if (litres < 0.0) litres = 0.0;
  // Power decides only what is returned. Without it the needle rests at the same mark as for an
  // empty tank.
  return instrument_power_present() ? litres : 0.0;
}

// The four needle callbacks differ only in the capacity record and the scale top. The level comes
// from the element's own source, so the token given to Q58_TANK_NEEDLE must name the same tank as
// the capacity used here.
static double Q58_CALL right_main_needle(NeedleElement* e) {
  return tank_needle(Palivomer_right_main_capacity, e->source.value.number, kMainTankScale);
}
static double Q58_CALL left_main_needle(NeedleElement* e) {
  return tank_needle(Palivomer_left_main_capacity, e->source.value.number, kMainTankScale);
}
static double Q58_CALL right_aux_needle(NeedleElement* e) {
  return tank_needle(Palivomer_right_aux_capacity, e->source.value.number, kAuxTankScale);
}
static double Q58_CALL left_aux_needle(NeedleElement* e) {
  return tank_needle(Palivomer_left_aux_capacity, e->source.value.number, kAuxTankScale);
}

// The true volume, neither clamped nor gated: the level is the argument's own variable.
static double tank_tooltip(VariableRecord& capacity, const VariableRecord* level) {
  // The tooltip refreshes the capacity itself and so does not depend on a needle update having run
  // first.
  host_read_variable(&capacity);
  return tank_litres(capacity, level->value.number);
}

// The tooltip callbacks use only the level record from their arguments. Each supplies the capacity
// of its own tank, as the needle callbacks do.
static double Q58_CALL left_aux_tooltip(double, uint32_t, uint32_t, VariableRecord* level, GaugeDefinition*) {
  return tank_tooltip(Palivomer_left_aux_capacity, level);
}
static double Q58_CALL right_aux_tooltip(double, uint32_t, uint32_t, VariableRecord* level, GaugeDefinition*) {
  return tank_tooltip(Palivomer_right_aux_capacity, level);
}
static double Q58_CALL left_main_tooltip(double, uint32_t, uint32_t, VariableRecord* level, GaugeDefinition*) {
  return tank_tooltip(Palivomer_left_main_capacity, level);
}
static double Q58_CALL right_main_tooltip(double, uint32_t, uint32_t, VariableRecord* level, GaugeDefinition*) {
  return tank_tooltip(Palivomer_right_main_capacity, level);
}

// Each point holds a position on the dial and the litres marked there. The highest value, 50, has
// to agree with kMainTankScale, since tank_needle clamps to that constant and not to the table.
static NeedlePoint Palivomer_right_main_table[] = {
    point(121, 189, 0),
    point(103, 167, 10),
    point(103, 138, 30),
    point(122, 113, 50),
};
// Adding or removing a point stops the build until this number is changed too.
static_assert(Q58_COUNT(Palivomer_right_main_table) == 4);
// The left scales run from the top down.
static NeedlePoint Palivomer_left_main_table[] = {
    point(71, 112, 50),
    point(91, 138, 30),
    point(89, 166, 10),
    point(71, 188, 0),
};
static_assert(Q58_COUNT(Palivomer_left_main_table) == 4);
// The auxiliary scales go up to 60, matching kAuxTankScale. Their marks are unevenly spaced in
// litres: steps of 10 at both ends and of 20 between 10, 30 and 50.
static NeedlePoint Palivomer_right_aux_table[] = {
    point(124, 90, 0), point(110, 76, 10), point(102, 49, 30), point(117, 18, 50), point(125, 13, 60),
};
static_assert(Q58_COUNT(Palivomer_right_aux_table) == 5);
static NeedlePoint Palivomer_left_aux_table[] = {
    point(72, 13, 60), point(78, 17, 50), point(94, 49, 30), point(86, 77, 10), point(72, 90, 0),
};
static_assert(Q58_COUNT(Palivomer_left_aux_table) == 5);

// Name is pasted into both the element's name and its table's name, so a table called
// Palivomer_<Name>_table must already be defined above the use. The point count is taken from that
// table, and the caller supplies the closing semicolon.
#define Q58_TANK_NEEDLE(Name, x, y, level, update)                                                \
  static NeedleElement Palivomer_##Name =                                                         \
      needle(element(kElementNeedle, kBmpFuelNeedle, &gauge_Palivomer,                            \
                     kImageTransparent | kImageErase | kImageTurningFace, nullptr, {x, y, 0, 3}), \
             {level, Palivomer_##Name##_table, Q58_COUNT(Palivomer_##Name##_table), kFuelNeedleMove, update})

// The right-hand pivots lie at x 150 with scale points at x 102 to 125, and the left-hand ones at
// x 52 with points at x 71 to 94, so all four needles point inwards.
Q58_TANK_NEEDLE(right_main, 150, 150, kTokenFuelRightMainLevel, right_main_needle);
Q58_TANK_NEEDLE(left_main, 52, 151, kTokenFuelLeftMainLevel, left_main_needle);
Q58_TANK_NEEDLE(right_aux, 150, 55, kTokenFuelRightAuxLevel, right_aux_needle);
Q58_TANK_NEEDLE(left_aux, 52, 56, kTokenFuelLeftAuxLevel, left_aux_needle);

static StaticImageElement Palivomer_cover = static_image(kBmpFuelCover, &gauge_Palivomer, kImageTransparent);
static ElementCommon* Palivomer_face_children[] = {
    &Palivomer_right_main.common, &Palivomer_left_main.common, &Palivomer_right_aux.common,
    &Palivomer_left_aux.common,   &Palivomer_cover.common,     nullptr,
};
static StaticImageElement Palivomer_face =
    static_image(kBmpFuelDial, &gauge_Palivomer, kImageTransparent | kImageTurningFace, Palivomer_face_children);
// The element lists end with nullptr, so a new element has to go in before it.
static ElementCommon* Palivomer_elements[] = {&Palivomer_face.common, nullptr};

// Each tip joins a tank's level token to the callback that reads the same tank's capacity. Mixing
// two tanks would scale one tank's level by the other's capacity. The single entry matches the
// count of 1 passed to area_tooltip.
static TooltipArgument Palivomer_left_aux_tip[] = {tooltip_number(kTokenFuelLeftAuxLevel, left_aux_tooltip)};
static TooltipArgument Palivomer_right_aux_tip[] = {tooltip_number(kTokenFuelRightAuxLevel, right_aux_tooltip)};
static TooltipArgument Palivomer_left_main_tip[] = {tooltip_number(kTokenFuelLeftMainLevel, left_main_tooltip)};
static TooltipArgument Palivomer_right_main_tip[] = {tooltip_number(kTokenFuelRightMainLevel, right_main_tooltip)};

// One parent per tank, each with its tooltip, inside the gauge's own parent.
static MouseArea Palivomer_areas[] = {
    area_parent(0),
    area_parent(0, 18, 8, 80, 90),
    area_tooltip("Left Aux: %1!d! liters", Palivomer_left_aux_tip, 1),
    area_end_parent(),
    area_parent(0, 102, 8, 80, 90),
    area_tooltip("Right Aux: %1!d! liters", Palivomer_right_aux_tip, 1),
    area_end_parent(),
    area_parent(0, 18, 103, 80, 90),
    area_tooltip("Left Main: %1!d! liters", Palivomer_left_main_tip, 1),
    area_end_parent(),
    area_parent(0, 102, 103, 80, 90),
    area_tooltip("Right Main: %1!d! liters", Palivomer_right_main_tip, 1),
    area_end_parent(),
    area_end_parent(),
    area_end(),
};

// This gauge needs its own service callback, because its capacity records are bound there.
GaugeDefinition gauge_Palivomer =
    definition("Palivomer", Palivomer_elements, 100, Palivomer_areas, fuel_quantity_service);

// ---- Nadrze ------------------------------------------------------------------------------

// The simulator's selector: 0 closed (lever left), 2 left tanks (middle), 3 right tanks
// (right). Any other value is moved to closed, by the left position's event, on every update
// for as long as the simulator reports it.
static double Q58_CALL selector_lever(IconElement* e) {
  // The results are lever positions, not selector values, and the two do not run in step: 2
  // becomes position 1.0 and 3 becomes 2.0, while a reported 1 falls to the default.
  switch (e->source.value.integer) {
    case 0: return 0.0;
    case 2: return 1.0;
    case 3: return 2.0;
    // The lever is shown at the left in this same update, without waiting for the variable to read
    // 0.
    default: host_send_event(kEventFuelSelectorOff); return 0.0;
  }
}

// Shared by the three click handlers. It does not move the lever: that follows through
// selector_lever once the simulator's variable has changed. The sound plays on every click, even
// when that position is already selected.
static int32_t select_tanks(uint32_t event_id) {
  host_send_event(event_id);
  sound_slot_play_once(kSlotTankSelector);
  return 1;
}

static int32_t Q58_CALL selector_left_click(void*, uint32_t) { return select_tanks(kEventFuelSelectorOff); }
static int32_t Q58_CALL selector_middle_click(void*, uint32_t) { return select_tanks(kEventFuelSelectorLeft); }
static int32_t Q58_CALL selector_right_click(void*, uint32_t) { return select_tanks(kEventFuelSelectorRight); }

// The sound slot that select_tanks plays is installed and released with the gauge. The extra value
// matters only for the install; codes other than these two do nothing.
static void Q58_CALL selector_service(GaugeDefinition*, uint32_t code, uint32_t extra) {
  if (code == kServiceInstall) sound_slot_install(kSlotTankSelector, extra);
  if (code == kServiceKill) sound_slot_release(kSlotTankSelector);
}

static IconElement Nadrze_lever =
    icon(element(kElementIcon, kBmpSelectorLeverLeft, &gauge_Nadrze, kImageTransparent | kImageErase),
         kTokenFuelTankSelector, 3, 3, selector_lever);
static ElementCommon* Nadrze_track_children[] = {&Nadrze_lever.common, nullptr};
static StaticImageElement Nadrze_track =
    static_image(kBmpSelectorTrack, &gauge_Nadrze, kImageTransparent, Nadrze_track_children);
static ElementCommon* Nadrze_elements[] = {&Nadrze_track.common, nullptr};

// The three click areas run left to right in the order of the lever positions. Each is 110 wide,
// starting at 0, 124 and 240, so the strips from 110 to 124 and from 234 to 240 take no click.
static MouseArea Nadrze_areas[] = {
    area_parent(43821),
    area_child(0, 0, 110, 79, kCursorHand, kMouseLeft, selector_left_click),
    area_child(124, 0, 110, 79, kCursorHand, kMouseLeft, selector_middle_click),
    area_child(240, 0, 110, 79, kCursorHand, kMouseLeft, selector_right_click),
    area_end_parent(),
    area_end(),
};

GaugeDefinition gauge_Nadrze = definition("Nadrze", Nadrze_elements, 100, Nadrze_areas, selector_service);

// ---- Kontrolka_minpal_L, Kontrolka_minpal_P ----------------------------------------------

constexpr double kLowFuelLitres = 15.0;

// The lamps keep capacity records of their own, apart from those of the quantity gauge, and
// low_fuel_lamp reads them on every update.
static VariableRecord LowFuelLeft_capacity = variable(kTokenFuelLeftMainCapacity);
static VariableRecord LowFuelRight_capacity = variable(kTokenFuelRightMainCapacity);

// Lit with power below 15 litres; dark at 15 and above.
static double low_fuel_lamp(VariableRecord& capacity, double level) {
  host_read_variable(&capacity);
  const double litres = tank_litres(capacity, level);
  if (!instrument_power_present()) return 0.0;
  // With a 13.2 gallon tank, a level of 2500000 is 14.89 litres and lights the lamp, while 2600000
  // is 15.49 and leaves it dark. A capacity of 0 counts as 0 litres, so the lamp is lit whenever
  // there is power.
  return litres < kLowFuelLitres ? 1.0 : 0.0;
}

static double Q58_CALL left_low_fuel_lamp(IconElement* e) {
  return low_fuel_lamp(LowFuelLeft_capacity, e->source.value.number);
}
static double Q58_CALL right_low_fuel_lamp(IconElement* e) {
  return low_fuel_lamp(LowFuelRight_capacity, e->source.value.number);
}

// Builds a whole lamp gauge from the inside out, since each object takes the address of the one
// before: lamp, base, element list, definition. Name supplies both the C++ identifiers and,
// through #Name, the gauge's name string, so renaming it changes both. The mouse parent holds no
// child areas, so the lamp has no click or tooltip.
#define Q58_LOW_FUEL_LAMP(Name, level, update)                                                                         \
  static IconElement Name##_lamp =                                                                                     \
      icon(element(kElementIcon, kBmpLowFuelLampBlank, &gauge_##Name, kImageTransparent | kImageErase | kImageBright), \
           level, 3, 2, update);                                                                                       \
  static ElementCommon* Name##_base_children[] = {&Name##_lamp.common, nullptr};                                       \
  static StaticImageElement Name##_base =                                                                              \
      static_image(kBmpLowFuelLampDark, &gauge_##Name, kImageTransparent, Name##_base_children);                       \
  static ElementCommon* Name##_elements[] = {&Name##_base.common, nullptr};                                            \
  static MouseArea Name##_areas[] = {area_parent(0), area_end_parent(), area_end()};                                   \
  GaugeDefinition gauge_##Name = definition(#Name, Name##_elements, 100, Name##_areas, service_ignore)

// The level token and the callback must belong to the same tank: the callback chooses the
// capacity, the token the level. Here _L goes with the left main tank and _P with the right.
Q58_LOW_FUEL_LAMP(Kontrolka_minpal_L, kTokenFuelLeftMainLevel, left_low_fuel_lamp);
Q58_LOW_FUEL_LAMP(Kontrolka_minpal_P, kTokenFuelRightMainLevel, right_low_fuel_lamp);
