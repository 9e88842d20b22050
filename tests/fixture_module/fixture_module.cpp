// A small gauge module of our own for the host's tests: one gauge of every element kind and
// every kind of mouse area, with callbacks that record what the host gives them.
#include "module/gauge.h"
#include "tests/fixture_module/fixture_log.h"

extern "C" {
// The services pointer starts null and the record stays writable, since the address can only be
// filled in once a host has loaded the module. None of the callbacks below goes through it.
Q58_EXPORT ImportTableRecord ImportTable = {kImportPanelServices, nullptr, 0, nullptr};
}

// These seven only answer 0. They have external linkage, unlike the callbacks below, so code
// outside this source can name them.
uint32_t Q58_CALL shared_query() { return 0; }
uint32_t Q58_CALL shared_install(uint32_t) { return 0; }
uint32_t Q58_CALL shared_initialise() { return 0; }
uint32_t Q58_CALL shared_update() { return 0; }
uint32_t Q58_CALL shared_generate(uint32_t) { return 0; }
uint32_t Q58_CALL shared_draw() { return 0; }
uint32_t Q58_CALL shared_kill() { return 0; }

extern "C" Q58_EXPORT FixtureLogRecord FixtureLog;
// The declaration above supplies the C linkage and the export, and this definition starts every
// counter at 0. Nothing in the module resets them, so counts add up across instances for as long
// as it stays loaded.
FixtureLogRecord FixtureLog = {};

// Declared ahead because the references form a ring: each element holds the gauge's address, and
// the gauge's definition further down needs the finished element list.
extern GaugeDefinition gauge_Fixture_all;

// Like the other pass-through callbacks, it returns its source value unscaled and unclamped, so
// whatever else shows up in a drawn position was not added here.
static double Q58_CALL needle_raw(NeedleElement* e) { return e->source.value.number; }
static double Q58_CALL icon_index(IconElement* e) { return e->source.value.number; }
static double Q58_CALL slider_x(SliderElement* e) { return e->source_x.value.number; }
// A constant, because make_slider gives the y axis a callback but no variable; its source_y stays
// zeroed.
static double Q58_CALL slider_y(SliderElement*) { return -3; }
static double Q58_CALL moving_x(MovingImageElement* e) { return e->source_x.value.number; }
static double Q58_CALL sprite_y(SpriteElement* e) { return e->source_y.value.number; }
static double Q58_CALL sprite_rotation(SpriteElement* e) { return e->source_rotation.value.number; }

// Fills the whole field with the frequency's first three BCD digits and writes no terminator:
// the host's buffer ends after the maximum length all the same.
static double Q58_CALL string_text(StringElement* e) {
  const int32_t v = e->source[0].value.integer;
  // The whole value is kept, including the digit that the text leaves out.
  FixtureLog.integer_seen = v;
  const char hex[] = "0123456789ABCDEF";
  // Takes four bits at a time from bit 12 down: 0x2347 gives '2', '3', '4' and drops the 7. The
  // mask keeps the index within 0 to 15 even when v is negative.
  for (int i = 0; i < 3; ++i) e->text[i] = hex[(v >> (12 - 4 * i)) & 0xF];
  return 3;
}

static StaticImageElement all_cover = static_image(4240, &gauge_Fixture_all, kImageTransparent);
// A null pointer ends each element list. This one hangs below the needle, which makes the tree
// three levels deep: root, needle, cover.
static ElementCommon* needle_children[] = {&all_cover.common, nullptr};
static NeedleElement all_needle = needle(
    element(kElementNeedle, 4185, &gauge_Fixture_all, kImageTransparent | kImageErase, needle_children, {10, 10, 1, 1}),
    {kTokenAirspeed, nullptr, 0, 0, needle_raw});
static IconElement all_icon = icon(element(kElementIcon, 4099, &gauge_Fixture_all, kImageTransparent | kImageErase),
                                   kTokenVerticalSpeed, 3, 2, icon_index);

// Starts from a zeroed record, as the other make_ functions do, so a field not set here is 0 or
// null.
static constexpr SliderElement make_slider() {
  SliderElement s{};
  s.common = element(kElementSlider, 4098, &gauge_Fixture_all, kImageTransparent | kImageErase);
  s.source_x = variable(kTokenAirspeed);
  s.scale_x = 1.0;
  s.scale_y = 2.0;
  s.update_x = slider_x;
  s.update_y = slider_y;
  return s;
}
static SliderElement all_slider = make_slider();

static constexpr MovingImageElement make_moving() {
  MovingImageElement m{};
  m.common = element(kElementMovingImage, 4098, &gauge_Fixture_all, kImageTransparent | kImageErase);
  m.source_x = variable(kTokenAirspeed);
  // moving_x does not hold its result to this range. The y limits stay 0 and there is no y
  // callback.
  m.min_x = -15;
  m.max_x = 15;
  m.update_x = moving_x;
  return m;
}
static MovingImageElement all_moving = make_moving();

static constexpr SpriteElement make_sprite() {
  SpriteElement s{};
  s.common = element(kElementSprite, 4098, &gauge_Fixture_all, kImageTransparent | kImageTurningFace);
  s.source_y = variable(kTokenAirspeed);
  // Negative and fractional, so both sign and scale matter: a value of 10 becomes about -18.67.
  s.scale_y = -1.8666666;
  s.source_rotation = variable(kTokenVerticalSpeed);
  s.scale_rotation = -1.0;
  // Must be set, because the zeroed record would otherwise leave both texture scales at 0.
  s.texture_scale_x = s.texture_scale_y = 1.0f;
  s.update_y = sprite_y;
  s.update_rotation = sprite_rotation;
  return s;
}
static SpriteElement all_sprite = make_sprite();

static constexpr StringElement make_string() {
  StringElement s{};
  s.common = element(kElementString, -1, &gauge_Fixture_all, kImageErase | kImageBright);
  s.source[0] = variable(kTokenComFrequency);
  // Has to agree with string_text, which writes three characters without looking at this field.
  s.max_length = 3;
  s.update = string_text;
  return s;
}
static StringElement all_string = make_string();

static ElementCommon* all_children[] = {
    &all_needle.common, &all_icon.common, &all_slider.common, &all_moving.common, &all_sprite.common,
    &all_string.common, nullptr};
static StaticImageElement all_root = static_image(4240, &gauge_Fixture_all, kImageTransparent, all_children);
static ElementCommon* all_elements[] = {&all_root.common, nullptr};

// Counts every call whatever the event, and leaves last_event alone.
static int32_t Q58_CALL on_repeat(void*, uint32_t) {
  ++FixtureLog.repeat_clicks;
  return 1;
}
// The press that starts a drag also arrives here: it changes last_event but not the count.
// on_right writes the same last_event, so it holds the latest event of either area.
static int32_t Q58_CALL on_drag(void*, uint32_t event) {
  if (event == kMouseDrag) ++FixtureLog.drag_events;
  FixtureLog.last_event = event;
  return 1;
}
static int32_t Q58_CALL on_right(void*, uint32_t event) {
  if (event == kMouseRight) ++FixtureLog.right_clicks;
  FixtureLog.last_event = event;
  return 1;
}

// Four areas, each 10 wide, lie side by side, so x alone picks one: 5 repeats, 15 drags, 25 takes
// the right button and 35 has an event id in place of a callback, which leaves no trace in
// FixtureLog.
static MouseArea all_areas[] = {
    area_parent(11),
    area_child(0, 0, 10, 10, kCursorUp, kMouseLeft | kMouseRepeat, on_repeat),
    area_child(10, 0, 10, 10, kCursorHand, kMouseLeft | kMouseDrag, on_drag),
    area_child(20, 0, 10, 10, kCursorDown, kMouseRight, on_right),
    area_event(30, 0, 10, 10, kCursorHand, kMouseLeft, 0x10174),
    area_end_parent(),
    area_end(),
};

// No service callback at all: the host must skip it.
GaugeDefinition gauge_Fixture_all = definition("Fixture_all", all_elements, 100, all_areas, nullptr);

// A second gauge that records the service codes it receives.
extern GaugeDefinition gauge_Fixture_service;
static void Q58_CALL record_service(GaugeDefinition*, uint32_t code, uint32_t) {
  // Once 16 codes are stored, later ones are dropped and service_count stays at 16, which keeps
  // the index inside the array.
  if (FixtureLog.service_count < 16) FixtureLog.services[FixtureLog.service_count++] = int32_t(code);
}
static StaticImageElement service_root = static_image(4240, &gauge_Fixture_service, kImageTransparent);
static ElementCommon* service_elements[] = {&service_root.common, nullptr};
static MouseArea service_areas[] = {area_parent(0), area_end_parent(), area_end()};
GaugeDefinition gauge_Fixture_service =
    definition("Fixture service", service_elements, 20, service_areas, record_service);

static void Q58_CALL record_init() { ++FixtureLog.init_calls; }
// The snapshot shows whether service codes came after deinit: with 5 recorded by then, a sixth
// makes service_count 6 while services_before_deinit remains 5.
static void Q58_CALL record_deinit() {
  ++FixtureLog.deinit_calls;
  FixtureLog.services_before_deinit = FixtureLog.service_count;
}

extern "C" {
// The gauge list ends with a null pointer, so a further gauge has to go in before it.
Q58_EXPORT LinkageRecord Linkage = {
    kModuleId, record_init, record_deinit, 0, 0, kModuleVersion, {&gauge_Fixture_all, &gauge_Fixture_service, nullptr}};
}

// Module code that allocates, for the test that counts what module code allocates.
extern "C" Q58_EXPORT void Q58_CALL FixtureAllocate() {
  int* volatile p = new int(1);  // kept through a volatile so the optimiser cannot drop the pair
  delete p;
}
