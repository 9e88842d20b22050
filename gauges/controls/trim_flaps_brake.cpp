// The secondary flight controls and the door: the rudder and elevator trim indicators
// (Smerove_vyvazeni, Vyvazeni) with their click plates (Smerove_vyvazeni_ovl, Vyvazeni_ovl),
// the flap lever (Klapky), the parking brake handle (Brzda) and the invisible door spot
// (ExitOpen). They draw what the simulator reports and send the simulator's own events; none
// keeps state, plays a sound or answers a service code. The rudder trim plate and the flap
// lever leave the sending to the simulator: their areas carry event ids and no callbacks.
#include "module/gauge.h"
#include "module/registry.h"
#include "module/sim_units.h"

// ---- indicators --------------------------------------------------------------------------

constexpr double kTrimIndexPerUnit = 50.0;
constexpr double kTrimIndexLimit = 10.0;  // the middle two thirds of the window

// The trim token times 50, stopped at +-10 however far the trim goes.
static double trim_index(double value) {
  double v = value * kTrimIndexPerUnit;
  if (v > kTrimIndexLimit) v = kTrimIndexLimit;
  if (v < -kTrimIndexLimit) v = -kTrimIndexLimit;
  return v;
}

static double Q58_CALL rudder_trim_index(MovingImageElement* e) { return trim_index(e->source_x.value.number); }
static double Q58_CALL elevator_trim_index(MovingImageElement* e) { return trim_index(e->source_y.value.number); }
static double Q58_CALL index_stays(MovingImageElement*) { return 0.0; }

// ---- levers ------------------------------------------------------------------------------

// 175/16383 to six figures, this gauge's own: the simulator's lever fully down moves it just
// under 175 pixels, and it stays in its slot.
constexpr double kFlapPixelsPerPosition = 0.0106818;
static_assert(kFlapPixelsPerPosition * kLeverFullScale < 175.0 && kFlapPixelsPerPosition * kLeverFullScale > 174.99);
constexpr double kBrakeSetAbove = 30000.0;
constexpr double kBrakeHandleDrop = 35.0;

static double Q58_CALL flap_lever_offset(SliderElement* e) { return e->source_y.value.number * kFlapPixelsPerPosition; }
static double Q58_CALL brake_handle_offset(SliderElement* e) {
  return e->source_y.value.number > kBrakeSetAbove ? kBrakeHandleDrop : 0.0;
}
static double Q58_CALL lever_stays(SliderElement*) { return 0.0; }

// ---- clicks ------------------------------------------------------------------------------

static int32_t Q58_CALL elevator_trim_down(void*, uint32_t) {
  host_send_event(kEventElevatorTrimDown);
  return 1;
}
static int32_t Q58_CALL elevator_trim_up(void*, uint32_t) {
  host_send_event(kEventElevatorTrimUp);
  return 1;
}
static int32_t Q58_CALL parking_brake_click(void*, uint32_t) {
  host_send_event(kEventParkingBrake);
  return 1;
}
static int32_t Q58_CALL exit_click(void*, uint32_t) {
  host_send_event(kEventToggleExit);
  return 1;
}

// ---- Smerove_vyvazeni: the red index moves sideways ------------------------------------------

static MovingImageElement Smerove_vyvazeni_index = moving_image(
    element(kElementMovingImage, kBmpRudderTrimIndex, &gauge_Smerove_vyvazeni, kImageTransparent | kImageErase),
    {kTokenRudderTrim, -15.0, 15.0, rudder_trim_index}, {kTokenNone, 0.0, 0.0, index_stays});
static ElementCommon* Smerove_vyvazeni_face_children[] = {&Smerove_vyvazeni_index.common, nullptr};
static StaticImageElement Smerove_vyvazeni_face =
    static_image(kBmpRudderTrimFace, &gauge_Smerove_vyvazeni, kImageTransparent, Smerove_vyvazeni_face_children);
static ElementCommon* Smerove_vyvazeni_elements[] = {&Smerove_vyvazeni_face.common, nullptr};
static MouseArea Smerove_vyvazeni_areas[] = {area_parent(43897), area_end_parent(), area_end()};
GaugeDefinition gauge_Smerove_vyvazeni =
    definition("Smerove_vyvazeni", Smerove_vyvazeni_elements, 100, Smerove_vyvazeni_areas, service_ignore);

// ---- Smerove_vyvazeni_ovl: left half trims left, right half right, sent by the simulator -----

static StaticImageElement Smerove_vyvazeni_ovl_plate =
    static_image(kBmpRudderTrimPlate, &gauge_Smerove_vyvazeni_ovl, kImageTransparent);
static ElementCommon* Smerove_vyvazeni_ovl_elements[] = {&Smerove_vyvazeni_ovl_plate.common, nullptr};
static MouseArea Smerove_vyvazeni_ovl_areas[] = {
    area_parent(43898),
    area_event(0, 0, 10, 20, kCursorDown, kMouseLeft | kMouseRepeat, kEventRudderTrimLeft),
    area_event(10, 0, 10, 20, kCursorUp, kMouseLeft | kMouseRepeat, kEventRudderTrimRight),
    area_end_parent(),
    area_end(),
};
GaugeDefinition gauge_Smerove_vyvazeni_ovl =
    definition("Smerove_vyvazeni_ovl", Smerove_vyvazeni_ovl_elements, 100, Smerove_vyvazeni_ovl_areas, service_ignore);

// ---- Vyvazeni: the red index moves up and down -----------------------------------------------

static MovingImageElement Vyvazeni_index =
    moving_image(element(kElementMovingImage, kBmpElevatorTrimIndex, &gauge_Vyvazeni, kImageTransparent | kImageErase),
                 {kTokenNone, 0.0, 0.0, index_stays}, {kTokenElevatorTrim, -16.0, 16.0, elevator_trim_index});
static ElementCommon* Vyvazeni_face_children[] = {&Vyvazeni_index.common, nullptr};
static StaticImageElement Vyvazeni_face =
    static_image(kBmpElevatorTrimFace, &gauge_Vyvazeni, kImageTransparent, Vyvazeni_face_children);
static ElementCommon* Vyvazeni_elements[] = {&Vyvazeni_face.common, nullptr};
static MouseArea Vyvazeni_areas[] = {area_parent(43860), area_end_parent(), area_end()};
GaugeDefinition gauge_Vyvazeni = definition("Vyvazeni", Vyvazeni_elements, 100, Vyvazeni_areas, service_ignore);

// ---- Vyvazeni_ovl: the wheel, lower half first; holding or dragging keeps trimming -----------

constexpr uint32_t kWheelMouse = kMouseLeft | kMouseRepeat | kMouseDrag;

static StaticImageElement Vyvazeni_ovl_wheel =
    static_image(kBmpElevatorTrimWheel, &gauge_Vyvazeni_ovl, kImageTransparent);
static ElementCommon* Vyvazeni_ovl_elements[] = {&Vyvazeni_ovl_wheel.common, nullptr};
static MouseArea Vyvazeni_ovl_areas[] = {
    area_parent(43861),
    area_child(0, 114, 35, 100, kCursorDown, kWheelMouse, elevator_trim_down),
    area_child(0, 0, 35, 100, kCursorUp, kWheelMouse, elevator_trim_up),
    area_end_parent(),
    area_end(),
};
GaugeDefinition gauge_Vyvazeni_ovl =
    definition("Vyvazeni_ovl", Vyvazeni_ovl_elements, 100, Vyvazeni_ovl_areas, service_ignore);

// ---- Klapky: the lever slides down with the flap lever position ------------------------------

static SliderElement Klapky_lever =
    slider(element(kElementSlider, kBmpFlapLever, &gauge_Klapky, kImageTransparent | kImageErase),
           {kTokenNone, 1.0, lever_stays}, {kTokenFlapLever, 1.0, flap_lever_offset});
static ElementCommon* Klapky_slot_children[] = {&Klapky_lever.common, nullptr};
static StaticImageElement Klapky_slot =
    static_image(kBmpFlapSlot, &gauge_Klapky, kImageTransparent, Klapky_slot_children);
static ElementCommon* Klapky_elements[] = {&Klapky_slot.common, nullptr};
static MouseArea Klapky_areas[] = {
    area_parent(43901),
    area_event(8, 180, 59, 109, kCursorDown, kMouseLeft, kEventFlapsUp),
    area_event(8, 338, 59, 109, kCursorUp, kMouseLeft, kEventFlapsDown),
    area_end_parent(),
    area_end(),
};
GaugeDefinition gauge_Klapky = definition("Klapky", Klapky_elements, 100, Klapky_areas, service_ignore);

// ---- Brzda: the handle drops 35 pixels while the brake is set --------------------------------

static SliderElement Brzda_handle =
    slider(element(kElementSlider, kBmpBrakeHandle, &gauge_Brzda, kImageTransparent | kImageErase),
           {kTokenNone, 1.0, nullptr}, {kTokenParkingBrake, 1.0, brake_handle_offset});
static ElementCommon* Brzda_slot_children[] = {&Brzda_handle.common, nullptr};
static StaticImageElement Brzda_slot =
    static_image(kBmpBrakeSlot, &gauge_Brzda, kImageTransparent, Brzda_slot_children);
static ElementCommon* Brzda_elements[] = {&Brzda_slot.common, nullptr};
// Holding the button down toggles the brake again on every repetition.
static MouseArea Brzda_areas[] = {
    area_parent(43857),
    area_child(0, 0, 29, 98, kCursorHand, kMouseLeft | kMouseRepeat, parking_brake_click),
    area_end_parent(),
    area_end(),
};
GaugeDefinition gauge_Brzda = definition("Brzda", Brzda_elements, 50, Brzda_areas, service_ignore);

// ---- ExitOpen: the invisible spot over the door handle ---------------------------------------

static StaticImageElement ExitOpen_plate = static_image(kBmpClickSpotPlate, &gauge_ExitOpen, kImageTransparent);
static ElementCommon* ExitOpen_elements[] = {&ExitOpen_plate.common, nullptr};
static MouseArea ExitOpen_areas[] = {
    area_parent(0),
    area_child(0, 0, 50, 50, kCursorHand, kMouseLeft, exit_click),
    area_end_parent(),
    area_end(),
};
GaugeDefinition gauge_ExitOpen = definition("ExitOpen", ExitOpen_elements, 50, ExitOpen_areas, service_ignore);
