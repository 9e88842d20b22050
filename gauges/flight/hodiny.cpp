// Hodiny, the panel clock with its flight-time chronometer and stopwatch, and the two
// virtual-cockpit spots of its knobs, Invis_ClockSwL and Invis_ClockSwP, which run the very
// click routines of the clock.
//
// The clock keeps its own time of day: it takes the simulator's hours and minutes once at
// initialise and then counts one second for each change it sees in the simulator's seconds
// reading, however large the change; with the simulation running faster than one reading per
// update it falls behind. The main dial shows the time of day with the stopwatch's sweep
// seconds hand, the upper sub-dial the flight time (12 hours a turn) beside its state window,
// the lower one the stopwatch minutes (30 a turn).
//
// A left click on a knob steps its timer: reset, running, stopped, reset (clearing the count),
// with the clock's click. Any other click, a right click or a repeat while held, sets the time
// a minute back or on (left knob) or stops and restarts the whole movement (right knob).
#include "module/gauge.h"
#include "module/registry.h"

// ---- module-wide state, one set for every instance of the three gauges ------------------------

int32_t ClockSeconds = 0;       // time of day, 0..86400, seeded at initialise
int32_t FlightTimeSeconds = 0;  // 0..43200
int32_t StopwatchSeconds = 0;   // 0..1800
uint8_t FlightTimeState = 0;    // TimerState
uint8_t StopwatchState = 0;     // TimerState
int32_t ClockHeld = 0;          // 1 stops the time of day and both timers
uint8_t ClockLastSecond = 80;   // the seconds reading last counted; 80 matches none, so the first update counts
VariableRecord ClockHourVar = variable(kTokenClockHours);
VariableRecord ClockMinuteVar = variable(kTokenClockMinutes);
VariableRecord ClockSecondVar = variable(kTokenClockSeconds);

enum TimerState : uint8_t { kTimerReset = 0, kTimerRunning = 1, kTimerStopped = 2, kTimerStates = 3 };

constexpr int32_t kSecondsPerDay = 86400;
constexpr int32_t kFlightTimeTurn = 43200;  // the flight-time dial's 12 hours
constexpr int32_t kStopwatchTurn = 1800;    // the stopwatch dial's 30 minutes

// ---- the movement ---------------------------------------------------------------------------

// Counts are at most their turn and past it go to 0 (not the remainder). The sum is taken in 64
// bits, so a count seeded at the edge of the int32 range by a wild reading still wraps.
static int32_t count_on(int32_t count, int32_t turn) {
  const int64_t next = int64_t(count) + 1;
  return next > turn ? 0 : int32_t(next);
}

// One second per observed change of the seconds reading, while the clock is not held.
static void clock_tick() {
  host_read_variable(&ClockSecondVar);
  const double s = ClockSecondVar.value.number;
  if (double(ClockLastSecond) == s || ClockHeld != 0) return;
  ClockLastSecond = uint8_t(truncate_to_int32(s));  // the low 8 bits of the whole seconds
  ClockSeconds = count_on(ClockSeconds, kSecondsPerDay);
  if (FlightTimeState == kTimerRunning) FlightTimeSeconds = count_on(FlightTimeSeconds, kFlightTimeTurn);
  if (StopwatchState == kTimerRunning) StopwatchSeconds = count_on(StopwatchSeconds, kStopwatchTurn);
}

// ---- hands, each drawn pointing right: minus 90 puts 0 at twelve o'clock ----------------------

// Twelve hours a turn, moving on with the minutes.
static double hour_hand(int32_t count) {
  const int32_t h = count / 60 / 60, m = count / 60 % 60;
  return (h + m / 60.0) * 30 - 90;
}

// Whole minutes: the hand jumps a minute at a time.
static double minute_hand(int32_t count) { return count / 60 % 60 * 6 - 90; }

static double Q58_CALL clock_hour_needle(NeedleElement*) {
  clock_tick();
  return hour_hand(ClockSeconds);
}
static double Q58_CALL clock_minute_needle(NeedleElement*) { return minute_hand(ClockSeconds); }
static double Q58_CALL flight_hour_needle(NeedleElement*) { return hour_hand(FlightTimeSeconds); }
static double Q58_CALL flight_minute_needle(NeedleElement*) { return minute_hand(FlightTimeSeconds); }
static double Q58_CALL stopwatch_seconds_needle(NeedleElement*) { return StopwatchSeconds % 60 * 6 - 90; }
static double Q58_CALL stopwatch_minutes_needle(NeedleElement*) { return StopwatchSeconds / 60 * 12 - 90; }

static double Q58_CALL flight_time_window(IconElement*) { return FlightTimeState; }

// ---- knobs ----------------------------------------------------------------------------------

// Steps a timer; the third step clears it.
static void step_timer(uint8_t& state, int32_t& seconds) {
  state = uint8_t(state + 1);
  sound_slot_play_once(kSlotClockKnob);
  if (state == kTimerStates) {
    state = kTimerReset;
    seconds = 0;
  }
}

// The time of day and the flight time together, by whole minutes; the sum is taken in 64 bits.
static int64_t minute_set(int32_t count, int32_t minutes) { return int64_t(count) + int64_t(minutes) * 60; }

static int32_t Q58_CALL clock_left_minus(void*, uint32_t mouse_event) {
  int64_t clock = ClockSeconds, flight = FlightTimeSeconds;
  if (mouse_event == kMouseLeft) {
    step_timer(FlightTimeState, FlightTimeSeconds);
    flight = FlightTimeSeconds;
  } else {
    clock = minute_set(ClockSeconds, -1);
    flight = minute_set(FlightTimeSeconds, -1);
  }
  ClockSeconds = clock < 0 ? kSecondsPerDay : int32_t(clock);
  FlightTimeSeconds = flight < 0 ? kFlightTimeTurn : int32_t(flight);
  return 1;
}

static int32_t Q58_CALL clock_left_plus(void*, uint32_t mouse_event) {
  int64_t clock = ClockSeconds, flight = FlightTimeSeconds;
  if (mouse_event == kMouseLeft) {
    step_timer(FlightTimeState, FlightTimeSeconds);
    flight = FlightTimeSeconds;
  } else {
    clock = minute_set(ClockSeconds, 1);
    flight = minute_set(FlightTimeSeconds, 1);
  }
  ClockSeconds = clock > kSecondsPerDay ? 0 : int32_t(clock);
  FlightTimeSeconds = flight > kFlightTimeTurn ? 0 : int32_t(flight);
  return 1;
}

static int32_t Q58_CALL clock_right_run(void*, uint32_t mouse_event) {
  if (mouse_event == kMouseLeft) step_timer(StopwatchState, StopwatchSeconds);
  else ClockHeld = 0;
  return 1;
}

static int32_t Q58_CALL clock_right_stop(void*, uint32_t mouse_event) {
  if (mouse_event == kMouseLeft) step_timer(StopwatchState, StopwatchSeconds);
  else ClockHeld = 1;
  return 1;
}

// ---- service: the click sound, and the time of day seeded from the simulator ----------------

static void Q58_CALL clock_service(GaugeDefinition*, uint32_t code, uint32_t extra) {
  if (code == kServiceInstall) sound_slot_install(kSlotClockKnob, extra);
  if (code == kServiceInitialise) {
    host_read_variable(&ClockHourVar);
    host_read_variable(&ClockMinuteVar);
    ClockSeconds = truncate_to_int32(ClockMinuteVar.value.number * 60 + ClockHourVar.value.number * 3600);
  }
  if (code == kServiceKill) sound_slot_release(kSlotClockKnob);
}

// ---- Hodiny ---------------------------------------------------------------------------------

constexpr uint32_t kHandFlags = kImageTransparent | kImageErase | kImageTurningFace;
constexpr int32_t kHandMove = 800;

// The six hands are a chain, each the child of the one before, over the state window.
static NeedleElement Hodiny_seconds_hand =
    needle(element(kElementNeedle, kBmpClockSecondsHand, &gauge_Hodiny, kHandFlags, nullptr, {148, 189, 7, 7}),
           {kTokenNone, nullptr, 0, kHandMove, stopwatch_seconds_needle});
static ElementCommon* Hodiny_minute_hand_children[] = {&Hodiny_seconds_hand.common, nullptr};
static NeedleElement Hodiny_minute_hand = needle(element(kElementNeedle, kBmpClockMinuteHand, &gauge_Hodiny, kHandFlags,
                                                         Hodiny_minute_hand_children, {148, 189, 7, 7}),
                                                 {kTokenNone, nullptr, 0, kHandMove, clock_minute_needle});
static ElementCommon* Hodiny_hour_hand_children[] = {&Hodiny_minute_hand.common, nullptr};
static NeedleElement Hodiny_hour_hand = needle(
    element(kElementNeedle, kBmpClockHourHand, &gauge_Hodiny, kHandFlags, Hodiny_hour_hand_children, {148, 189, 7, 8}),
    {kTokenNone, nullptr, 0, kHandMove, clock_hour_needle});
static ElementCommon* Hodiny_flight_minute_hand_children[] = {&Hodiny_hour_hand.common, nullptr};
static NeedleElement Hodiny_flight_minute_hand =
    needle(element(kElementNeedle, kBmpClockFlightMinuteHand, &gauge_Hodiny, kHandFlags,
                   Hodiny_flight_minute_hand_children, {148, 136, 4, 3}),
           {kTokenNone, nullptr, 0, kHandMove, flight_minute_needle});
static ElementCommon* Hodiny_flight_hour_hand_children[] = {&Hodiny_flight_minute_hand.common, nullptr};
static NeedleElement Hodiny_flight_hour_hand =
    needle(element(kElementNeedle, kBmpClockFlightHourHand, &gauge_Hodiny, kHandFlags, Hodiny_flight_hour_hand_children,
                   {148, 136, 4, 4}),
           {kTokenNone, nullptr, 0, kHandMove, flight_hour_needle});
static ElementCommon* Hodiny_stopwatch_hand_children[] = {&Hodiny_flight_hour_hand.common, nullptr};
static NeedleElement Hodiny_stopwatch_hand =
    needle(element(kElementNeedle, kBmpClockStopwatchMinutesHand, &gauge_Hodiny, kHandFlags,
                   Hodiny_stopwatch_hand_children, {148, 240, 4, 3}),
           {kTokenNone, nullptr, 0, kHandMove, stopwatch_minutes_needle});
static ElementCommon* Hodiny_window_children[] = {&Hodiny_stopwatch_hand.common, nullptr};
// kBmpClockWindowReset black, then kBmpClockWindowRunning white, kBmpClockWindowStopped half white.
static IconElement Hodiny_window = icon(element(kElementIcon, kBmpClockWindowReset, &gauge_Hodiny,
                                                kImageTransparent | kImageErase, Hodiny_window_children, {139, 145}),
                                        kTokenNone, 0, 3, flight_time_window);
static ElementCommon* Hodiny_face_children[] = {&Hodiny_window.common, nullptr};
static StaticImageElement Hodiny_face =
    static_image(kBmpClockFace, &gauge_Hodiny, kImageTransparent | kImageTurningFace, Hodiny_face_children);
static ElementCommon* Hodiny_body_children[] = {&Hodiny_face.common, nullptr};
static StaticImageElement Hodiny_body =
    static_image(kBmpClockBody, &gauge_Hodiny, kImageTransparent, Hodiny_body_children);
static ElementCommon* Hodiny_elements[] = {&Hodiny_body.common, nullptr};

constexpr uint32_t kLeftKnobFlags = kMouseLeft | kMouseRight | kMouseRepeat;
constexpr uint32_t kRightKnobFlags = kMouseLeft | kMouseRight;

static MouseArea Hodiny_areas[] = {
    area_parent(43798),
    area_child(6, 245, 20, 40, kCursorHand, kLeftKnobFlags, clock_left_minus),
    area_child(26, 245, 20, 40, kCursorHand, kLeftKnobFlags, clock_left_plus),
    area_child(243, 249, 20, 40, kCursorHand, kRightKnobFlags, clock_right_run),
    area_child(263, 249, 20, 40, kCursorHand, kRightKnobFlags, clock_right_stop),
    area_end_parent(),
    area_end(),
};

GaugeDefinition gauge_Hodiny = definition("Hodiny", Hodiny_elements, 100, Hodiny_areas, clock_service);

// ---- the knob spots of the virtual cockpit: no sound of their own -----------------------------

static MouseArea Invis_ClockSwL_areas[] = {
    area_parent(0),
    area_child(0, 40, 40, 80, kCursorHand, kLeftKnobFlags, clock_left_minus),
    area_child(40, 40, 40, 80, kCursorHand, kLeftKnobFlags, clock_left_plus),
    area_end_parent(),
    area_end(),
};
Q58_CLICK_SPOT(Invis_ClockSwL);

static MouseArea Invis_ClockSwP_areas[] = {
    area_parent(0),
    area_child(0, 0, 40, 80, kCursorHand, kRightKnobFlags, clock_right_run),
    area_child(40, 0, 40, 80, kCursorHand, kRightKnobFlags, clock_right_stop),
    area_end_parent(),
    area_end(),
};
Q58_CLICK_SPOT(Invis_ClockSwP);
