// The records the simulator reads in the module's memory: gauge definitions, the element
// tree, variable records, needle tables, mouse areas and tooltip arguments.
//
// The layouts are byte-exact for 32-bit pointers (the Windows module) and checked at compile
// time there. Records are packed on 4-byte boundaries, so a double may sit at an offset that
// is only a multiple of 4. On 64-bit builds the same structs simply hold wider pointers; the
// host reads them through this header, so both sides always agree.
//
// Host-owned fields are left zero by the module; they appear here as plain byte arrays.
#pragma once

#include <cstddef>
#include <cstdint>

#include "module/callconv.h"

#pragma pack(push, 4)

struct GaugeDefinition;
struct ElementCommon;
struct NeedleElement;
struct StringElement;
struct SliderElement;
struct IconElement;
struct MovingImageElement;
struct SpriteElement;
struct VariableRecord;

// ---- callback forms ----------------------------------------------------------------------

using ServiceCallback = void(Q58_CALL*)(GaugeDefinition* gauge, uint32_t code, uint32_t extra);
using NeedleUpdate = double(Q58_CALL*)(NeedleElement* element);
using StringUpdate = double(Q58_CALL*)(StringElement* element);
using SliderUpdate = double(Q58_CALL*)(SliderElement* element);
using IconUpdate = double(Q58_CALL*)(IconElement* element);
using MovingImageUpdate = double(Q58_CALL*)(MovingImageElement* element);
using SpriteUpdate = double(Q58_CALL*)(SpriteElement* element);
// The first argument is a host pointer the module never reads; the second is the mouse event.
using ClickCallback = int32_t(Q58_CALL*)(void* host, uint32_t mouse_event);
// A number and two host values the module never reads, the argument's source variable and the gauge.
using TooltipNumber = double(Q58_CALL*)(double number, uint32_t host_a, uint32_t host_b, VariableRecord* source,
                                        GaugeDefinition* gauge);
using TooltipText = const char*(Q58_CALL*)(double number, uint32_t host_a, uint32_t host_b, VariableRecord* source,
                                           GaugeDefinition* gauge);
// The seven shared routines of every definition.
using GaugeRoutine = uint32_t(Q58_CALL*)();
using GaugeRoutineWithValue = uint32_t(Q58_CALL*)(uint32_t value);

// ---- enumerations --------------------------------------------------------------------------

enum ElementKind : uint32_t {
  kElementStaticImage = 0,
  kElementNeedle = 1,
  kElementString = 2,
  kElementSlider = 3,
  kElementIcon = 4,
  kElementMovingImage = 5,
  kElementSprite = 6,
};

enum ImageFlags : uint32_t {
  kImageTransparent = 0x1,    // palette black is see-through
  kImageErase = 0x2,          // erase and redraw the element's area when it changes
  kImageBright = 0x4,         // lit, unaffected by panel darkness
  kImageTurningFace = 0x4000  // a face that carries turning parts, and those parts
};

enum MouseAreaKind : uint32_t {
  kAreaEnd = 0,
  kAreaParent = 1,
  kAreaChild = 2,
  kAreaEndParent = 3,
  kAreaTooltip = 4,
};

enum MouseFlags : uint32_t {
  kMouseLeft = 0x20000000,
  kMouseRight = 0x80000000,
  kMouseRepeat = 0x00200000,
  kMouseDrag = 0x00800000,
};

enum Cursor : int32_t {
  kCursorNone = -1,
  kCursorUp = 1,    // the click increases a setting
  kCursorDown = 2,  // the click decreases it
  kCursorHand = 5,  // switches and buttons
};

enum ServiceCode : uint32_t {
  kServiceInstall = 2,
  kServiceInitialise = 4,
  kServiceKill = 12,
};

constexpr uint32_t kGaugeFormatVersion = 800;

// ---- variable record -----------------------------------------------------------------------

union VariableValue {
  double number;    // numeric tokens
  int32_t integer;  // integer tokens: a 32-bit integer in the first 4 bytes
  uint8_t bytes[8];
};

struct VariableRecord {
  uint32_t token;  // 0 = none
  uint8_t host_binding[8];
  VariableValue value;
  uint8_t host_tail[8];
};

// ---- needle table --------------------------------------------------------------------------

struct NeedlePoint {
  int32_t x;  // the pixel, in gauge coordinates, the needle points at for this value
  int32_t y;
  double value;  // in the units of the needle's callback result
  double angle;  // host-owned
};

// ---- failure list --------------------------------------------------------------------------

struct FailureEntry {
  uint32_t key;
  uint32_t action;
  uint32_t reserved;
};

// ---- elements ------------------------------------------------------------------------------

struct ElementCommon {
  uint32_t kind;                   // ElementKind
  int32_t bitmap_id;               // -1 for strings
  int32_t x, y;                    // in gauge coordinates
  int32_t previous_x, previous_y;  // host-owned
  int32_t offset_x, offset_y;      // the point of the element's bitmap placed on (x, y)
  GaugeDefinition* gauge;
  ElementCommon* previous;   // host-owned
  ElementCommon** children;  // null-terminated, or null
  FailureEntry* failures;    // null, or ended by an all-zero entry
  uint32_t image_flags;
  uint32_t special_flags;
  uint32_t reserved;
};

struct StaticImageElement {
  ElementCommon common;
  uint8_t host_area[36];
};

struct NeedleElement {
  ElementCommon common;
  VariableRecord source;
  uint8_t host_a[24];
  NeedlePoint* table;
  uint32_t point_count;
  int32_t max_move;  // degrees per update, 0 = no limit
  uint8_t host_b[100];
  NeedleUpdate update;
  uint8_t host_c[8];
};

struct StringElement {
  ElementCommon common;
  VariableRecord source[3];
  uint8_t host_a[40];
  char* text;  // host-provided buffer of max_length + 1 characters
  uint8_t host_b[4];
  int32_t box_width, box_height;
  uint8_t host_c[8];
  uint32_t text_colour;  // 0x00BBGGRR
  uint32_t background_colour;
  uint32_t highlight_colour;
  uint8_t host_d[28];
  char font[32];
  uint32_t font_weight;
  uint32_t charset;
  uint32_t draw_flags;  // 0x1 centred horizontally, 0x4 vertically, 0x20 single line
  uint32_t max_length;
  uint8_t host_e[16];
  StringUpdate update;
  uint8_t host_f[8];
};

struct SliderElement {
  ElementCommon common;
  VariableRecord source_x;
  uint8_t host_a[4];
  double scale_x;
  uint8_t host_b[4];
  VariableRecord source_y;
  uint8_t host_c[4];
  double scale_y;
  uint8_t host_d[24];
  SliderUpdate update_x;
  SliderUpdate update_y;
  uint8_t host_e[16];
};

struct IconElement {
  ElementCommon common;
  VariableRecord source;
  uint8_t host_a[4];
  uint32_t switch_mode;
  uint8_t host_b[16];
  uint32_t image_count;
  uint8_t host_c[16];
  IconUpdate update;
  uint8_t host_d[4];
};

struct MovingImageElement {
  ElementCommon common;
  VariableRecord source_x;
  uint8_t host_a[4];
  double min_x, max_x;
  uint8_t host_b[4];
  VariableRecord source_y;
  uint8_t host_c[4];
  double min_y, max_y;
  uint8_t host_d[84];
  MovingImageUpdate update_x;
  MovingImageUpdate update_y;
  uint8_t host_e[16];
};

struct SpriteElement {
  ElementCommon common;
  VariableRecord source_x;
  uint8_t host_a[4];
  double scale_x;
  VariableRecord source_y;
  uint8_t host_b[4];
  double scale_y;
  VariableRecord source_rotation;
  uint8_t host_c[4];
  double scale_rotation;
  float texture_scale_x, texture_scale_y;
  uint8_t host_d[128];
  SpriteUpdate update_x;
  SpriteUpdate update_y;
  SpriteUpdate update_rotation;
  uint8_t host_e[24];
};

// ---- mouse areas and tooltips --------------------------------------------------------------

struct TooltipArgument {
  VariableRecord source;  // refreshed by the host before the callback
  uint8_t host_a[32];
  TooltipNumber number;  // for a !d! placeholder
  uint8_t host_b[4];
  TooltipText text;  // for a !s! placeholder
};

union MouseAction {
  ClickCallback click;  // child: click callback, null when the event id is used
  const char* format;   // tooltip: format string
};

struct MouseArea {
  uint32_t kind;  // MouseAreaKind
  int32_t x, y, width, height;
  int32_t cursor;           // Cursor
  uint32_t help_id;         // 0 none
  uint32_t flags;           // MouseFlags delivered to a child
  uint32_t event_or_count;  // child: event sent by the host on a click; tooltip: argument count
  MouseAction action;
  TooltipArgument* arguments;  // tooltip: argument array or null
};

// ---- gauge definition ----------------------------------------------------------------------

struct GaugeDefinition {
  uint32_t format_version;  // kGaugeFormatVersion
  const char* name;
  ElementCommon** elements;  // the root element, then null
  GaugeRoutine query;
  GaugeRoutineWithValue install;
  GaugeRoutine initialise;
  GaugeRoutine update;
  GaugeRoutineWithValue generate;
  GaugeRoutine draw;
  GaugeRoutine kill;
  uint32_t reserved;
  uint32_t default_size;
  uint8_t host_a[32];
  MouseArea* mouse_areas;
  ServiceCallback service;  // null only where a gauge has none
  uint8_t host_b[116];
};

#pragma pack(pop)

// ---- layout checks (the simulator's byte offsets, for 32-bit pointers) ---------------------

#define Q58_AT(type, field, offset) static_assert(offsetof(type, field) == (offset), #type "." #field)

static_assert(sizeof(VariableRecord) == 28);
Q58_AT(VariableRecord, value, 12);
static_assert(sizeof(NeedlePoint) == 24);
Q58_AT(NeedlePoint, value, 8);
Q58_AT(NeedlePoint, angle, 16);
static_assert(sizeof(FailureEntry) == 12);

#if UINTPTR_MAX == 0xFFFFFFFFu
static_assert(sizeof(GaugeDefinition) == 204);
Q58_AT(GaugeDefinition, name, 4);
Q58_AT(GaugeDefinition, elements, 8);
Q58_AT(GaugeDefinition, query, 12);
Q58_AT(GaugeDefinition, install, 16);
Q58_AT(GaugeDefinition, initialise, 20);
Q58_AT(GaugeDefinition, update, 24);
Q58_AT(GaugeDefinition, generate, 28);
Q58_AT(GaugeDefinition, draw, 32);
Q58_AT(GaugeDefinition, kill, 36);
Q58_AT(GaugeDefinition, reserved, 40);
Q58_AT(GaugeDefinition, default_size, 44);
Q58_AT(GaugeDefinition, mouse_areas, 80);
Q58_AT(GaugeDefinition, service, 84);

static_assert(sizeof(ElementCommon) == 60);
Q58_AT(ElementCommon, bitmap_id, 4);
Q58_AT(ElementCommon, x, 8);
Q58_AT(ElementCommon, y, 12);
Q58_AT(ElementCommon, previous_x, 16);
Q58_AT(ElementCommon, offset_x, 24);
Q58_AT(ElementCommon, offset_y, 28);
Q58_AT(ElementCommon, gauge, 32);
Q58_AT(ElementCommon, previous, 36);
Q58_AT(ElementCommon, children, 40);
Q58_AT(ElementCommon, failures, 44);
Q58_AT(ElementCommon, image_flags, 48);
Q58_AT(ElementCommon, special_flags, 52);
Q58_AT(ElementCommon, reserved, 56);

static_assert(sizeof(StaticImageElement) == 96);

static_assert(sizeof(NeedleElement) == 236);
Q58_AT(NeedleElement, source, 60);
Q58_AT(NeedleElement, table, 112);
Q58_AT(NeedleElement, point_count, 116);
Q58_AT(NeedleElement, max_move, 120);
Q58_AT(NeedleElement, update, 224);

static_assert(sizeof(StringElement) == 324);
Q58_AT(StringElement, source, 60);
static_assert(offsetof(StringElement, source) + sizeof(VariableRecord) == 88);
static_assert(offsetof(StringElement, source) + 2 * sizeof(VariableRecord) == 116);
Q58_AT(StringElement, text, 184);
Q58_AT(StringElement, box_width, 192);
Q58_AT(StringElement, box_height, 196);
Q58_AT(StringElement, text_colour, 208);
Q58_AT(StringElement, background_colour, 212);
Q58_AT(StringElement, highlight_colour, 216);
Q58_AT(StringElement, font, 248);
Q58_AT(StringElement, font_weight, 280);
Q58_AT(StringElement, charset, 284);
Q58_AT(StringElement, draw_flags, 288);
Q58_AT(StringElement, max_length, 292);
Q58_AT(StringElement, update, 312);

static_assert(sizeof(SliderElement) == 192);
Q58_AT(SliderElement, source_x, 60);
Q58_AT(SliderElement, scale_x, 92);
Q58_AT(SliderElement, source_y, 104);
Q58_AT(SliderElement, scale_y, 136);
Q58_AT(SliderElement, update_x, 168);
Q58_AT(SliderElement, update_y, 172);

static_assert(sizeof(IconElement) == 140);
Q58_AT(IconElement, source, 60);
Q58_AT(IconElement, switch_mode, 92);
Q58_AT(IconElement, image_count, 112);
Q58_AT(IconElement, update, 132);

static_assert(sizeof(MovingImageElement) == 268);
Q58_AT(MovingImageElement, source_x, 60);
Q58_AT(MovingImageElement, min_x, 92);
Q58_AT(MovingImageElement, max_x, 100);
Q58_AT(MovingImageElement, source_y, 112);
Q58_AT(MovingImageElement, min_y, 144);
Q58_AT(MovingImageElement, max_y, 152);
Q58_AT(MovingImageElement, update_x, 244);
Q58_AT(MovingImageElement, update_y, 248);

static_assert(sizeof(SpriteElement) == 352);
Q58_AT(SpriteElement, source_x, 60);
Q58_AT(SpriteElement, scale_x, 92);
Q58_AT(SpriteElement, source_y, 100);
Q58_AT(SpriteElement, scale_y, 132);
Q58_AT(SpriteElement, source_rotation, 140);
Q58_AT(SpriteElement, scale_rotation, 172);
Q58_AT(SpriteElement, texture_scale_x, 180);
Q58_AT(SpriteElement, texture_scale_y, 184);
Q58_AT(SpriteElement, update_x, 316);
Q58_AT(SpriteElement, update_y, 320);
Q58_AT(SpriteElement, update_rotation, 324);

static_assert(sizeof(MouseArea) == 44);
Q58_AT(MouseArea, x, 4);
Q58_AT(MouseArea, cursor, 20);
Q58_AT(MouseArea, help_id, 24);
Q58_AT(MouseArea, flags, 28);
Q58_AT(MouseArea, event_or_count, 32);
Q58_AT(MouseArea, action, 36);
Q58_AT(MouseArea, arguments, 40);

static_assert(sizeof(TooltipArgument) == 72);
Q58_AT(TooltipArgument, source, 0);
Q58_AT(TooltipArgument, number, 60);
Q58_AT(TooltipArgument, text, 68);
#endif

#undef Q58_AT
