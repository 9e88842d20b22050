// What every gauge file needs: the records, the shared routines every definition points to,
// the host's services, the sound slots, and small constant builders for the records, so a
// gauge reads as a table of values.
#pragma once

#include <cstdint>

#include "module/bitmap_ids.h"
#include "module/convert.h"
#include "module/host_api.h"
#include "module/records.h"
#include "module/sim_ids.h"
#include "module/sound_slots.h"

// The seven shared routines (every definition points to them).
uint32_t Q58_CALL shared_query();
// Install and generate are the two that take a value. They pass it unchanged to the host's list
// service, and all seven return that service's result as it comes.
uint32_t Q58_CALL shared_install(uint32_t value);
uint32_t Q58_CALL shared_initialise();
uint32_t Q58_CALL shared_update();
uint32_t Q58_CALL shared_generate(uint32_t value);
uint32_t Q58_CALL shared_draw();
uint32_t Q58_CALL shared_kill();

// A service callback for gauges that ignore every code.
void Q58_CALL service_ignore(GaugeDefinition* gauge, uint32_t code, uint32_t extra);

// Only the token is given. The braces zero every other field, so the record starts in a known
// state and can be built at compile time.
constexpr VariableRecord variable(uint32_t token) {
  VariableRecord record{};
  record.token = token;
  return record;
}

// The zero defaults let a builder be called with no placement, which puts the element at 0, 0 with
// no offset.
struct ElementPlacement {
  int32_t x = 0, y = 0;
  int32_t offset_x = 0, offset_y = 0;
};

constexpr ElementCommon element(ElementKind kind, int32_t bitmap, GaugeDefinition* gauge, uint32_t image_flags,
                                ElementCommon** children = nullptr, ElementPlacement at = {},
                                FailureEntry* failures = nullptr) {
  ElementCommon c{};
  c.kind = kind;
  c.bitmap_id = bitmap;
  c.x = at.x;
  c.y = at.y;
  c.offset_x = at.offset_x;
  c.offset_y = at.offset_y;
  c.gauge = gauge;
  c.children = children;
  c.failures = failures;
  c.image_flags = image_flags;
  return c;
}

// Fixes the kind itself, unlike the builders below, which take a finished common part and trust
// the caller to have given it the matching kind. It has no failures parameter, so that pointer
// stays null.
constexpr StaticImageElement static_image(int32_t bitmap, GaugeDefinition* gauge, uint32_t flags,
                                          ElementCommon** children = nullptr, ElementPlacement at = {}) {
  StaticImageElement e{};
  e.common = element(kElementStaticImage, bitmap, gauge, flags, children, at);
  return e;
}

// The table is held by pointer and carries no length of its own, so point_count must agree with
// it. Q58_COUNT on the same array keeps the two in step.
struct NeedleSetup {
  uint32_t token;
  NeedlePoint* table;
  uint32_t point_count;
  int32_t max_move;
  NeedleUpdate update;
};

constexpr NeedleElement needle(ElementCommon common, NeedleSetup setup) {
  NeedleElement e{};
  e.common = common;
  e.source = variable(setup.token);
  e.table = setup.table;
  e.point_count = setup.point_count;
  e.max_move = setup.max_move;
  e.update = setup.update;
  return e;
}

constexpr IconElement icon(ElementCommon common, uint32_t token, uint32_t switch_mode, uint32_t image_count,
                           IconUpdate update) {
  IconElement e{};
  e.common = common;
  e.source = variable(token);
  e.switch_mode = switch_mode;
  e.image_count = image_count;
  e.update = update;
  return e;
}

// One axis of a moving image: its variable, the ends of its value range and its callback.
struct MovingAxis {
  uint32_t token;
  double min, max;
  MovingImageUpdate update;
};

// The two axes have the same type, so swapping the arguments compiles and exchanges the horizontal
// and vertical behaviour.
constexpr MovingImageElement moving_image(ElementCommon common, MovingAxis x, MovingAxis y) {
  MovingImageElement e{};
  e.common = common;
  e.source_x = variable(x.token);
  e.min_x = x.min;
  e.max_x = x.max;
  e.update_x = x.update;
  e.source_y = variable(y.token);
  e.min_y = y.min;
  e.max_y = y.max;
  e.update_y = y.update;
  return e;
}

// One axis of a slider: its variable, the scale of its result in pixels and its callback.
struct SliderAxis {
  uint32_t token;
  double scale;
  SliderUpdate update;
};

constexpr SliderElement slider(ElementCommon common, SliderAxis x, SliderAxis y) {
  SliderElement e{};
  e.common = common;
  e.source_x = variable(x.token);
  e.scale_x = x.scale;
  e.update_x = x.update;
  e.source_y = variable(y.token);
  e.scale_y = y.scale;
  e.update_y = y.update;
  return e;
}

// Every text field of the panel (the radio stack's windows) draws in one look: light grey
// Courier New on black, centred on a single line.
constexpr uint32_t kTextColour = 0x00BEBEBE;
constexpr uint32_t kTextBackground = 0x00000000;
// Like the other two colours, this has three equal low bytes, so it reads the same whether red or
// blue is stored first.
constexpr uint32_t kTextHighlight = 0x005C5C5C;
constexpr uint32_t kTextWeight = 400;
constexpr uint32_t kTextCharset = 1;
constexpr uint32_t kTextCentredSingleLine = 0x25;
constexpr char kTextFont[] = "Courier New";

struct TextSetup {
  uint32_t token;  // the first source variable; the other two carry none
  int32_t box_width, box_height;
  uint32_t max_length;
  StringUpdate update;
};

constexpr StringElement text_field(ElementCommon common, TextSetup setup) {
  StringElement e{};
  e.common = common;
  e.source[0] = variable(setup.token);
  e.box_width = setup.box_width;
  e.box_height = setup.box_height;
  e.text_colour = kTextColour;
  e.background_colour = kTextBackground;
  e.highlight_colour = kTextHighlight;
  // sizeof counts the closing zero: "Courier New" has 11 characters, so i runs from 0 to 11 and
  // the last pass copies the terminator.
  for (uint32_t i = 0; i < sizeof kTextFont; ++i) e.font[i] = kTextFont[i];
  e.font_weight = kTextWeight;
  e.charset = kTextCharset;
  e.draw_flags = kTextCentredSingleLine;
  e.max_length = setup.max_length;
  e.update = setup.update;
  return e;
}

constexpr NeedlePoint point(int32_t x, int32_t y, double value) { return NeedlePoint{x, y, value, 0.0}; }

// ---- mouse areas ---------------------------------------------------------------------------

constexpr MouseArea area_parent(uint32_t help_id, int32_t x = 0, int32_t y = 0, int32_t w = 0, int32_t h = 0) {
  return MouseArea{kAreaParent, x, y, w, h, kCursorNone, help_id, 0, 0, {nullptr}, nullptr};
}
constexpr MouseArea area_child(int32_t x, int32_t y, int32_t w, int32_t h, int32_t cursor, uint32_t flags,
                               ClickCallback click, uint32_t help_id = 0) {
  return MouseArea{kAreaChild, x, y, w, h, cursor, help_id, flags, 0, {click}, nullptr};
}
constexpr MouseArea area_event(int32_t x, int32_t y, int32_t w, int32_t h, int32_t cursor, uint32_t flags,
                               uint32_t event_id) {
  return MouseArea{kAreaChild, x, y, w, h, cursor, 0, flags, event_id, {nullptr}, nullptr};
}
constexpr MouseArea area_tooltip(const char* format, TooltipArgument* arguments = nullptr, uint32_t count = 0) {
  MouseArea a{kAreaTooltip, 0, 0, 0, 0, kCursorNone, 0, 0, count, {nullptr}, arguments};
  a.action.format = format;
  return a;
}
constexpr MouseArea area_end_parent() {
  return MouseArea{kAreaEndParent, 0, 0, 0, 0, kCursorNone, 0, 0, 0, {nullptr}, nullptr};
}
constexpr MouseArea area_end() { return MouseArea{kAreaEnd, 0, 0, 0, 0, kCursorNone, 0, 0, 0, {nullptr}, nullptr}; }

// Sets the number callback and leaves the text one null; tooltip_text does the reverse, so an
// argument built here has one of the two.
constexpr TooltipArgument tooltip_number(uint32_t token, TooltipNumber callback) {
  TooltipArgument a{};
  a.source = variable(token);
  a.number = callback;
  return a;
}
constexpr TooltipArgument tooltip_text(uint32_t token, TooltipText callback) {
  TooltipArgument a{};
  a.source = variable(token);
  a.text = callback;
  return a;
}

// ---- definition ----------------------------------------------------------------------------

constexpr GaugeDefinition definition(const char* name, ElementCommon** elements, uint32_t default_size,
                                     MouseArea* mouse_areas, ServiceCallback service) {
  GaugeDefinition d{};
  d.format_version = kGaugeFormatVersion;
  d.name = name;
  d.elements = elements;
  d.query = shared_query;
  d.install = shared_install;
  d.initialise = shared_initialise;
  d.update = shared_update;
  d.generate = shared_generate;
  d.draw = shared_draw;
  d.kill = shared_kill;
  d.default_size = default_size;
  d.mouse_areas = mouse_areas;
  d.service = service;
  return d;
}

// A virtual-cockpit click spot: the see-through plate kBmpClickSpotPlate under the mouse areas
// `Name##_areas`, defined before it, and no service routine of its own (the instrument it
// stands for keeps the state and the sounds).
#define Q58_CLICK_SPOT(Name)                                                                                   \
  static StaticImageElement Name##_plate = static_image(kBmpClickSpotPlate, &gauge_##Name, kImageTransparent); \
  static ElementCommon* Name##_elements[] = {&Name##_plate.common, nullptr};                                   \
  GaugeDefinition gauge_##Name = definition(#Name, Name##_elements, 100, Name##_areas, service_ignore)

#define Q58_COUNT(array) static_cast<uint32_t>(sizeof(array) / sizeof((array)[0]))
