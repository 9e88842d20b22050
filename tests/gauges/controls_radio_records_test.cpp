// The records of the engine controls, the magnetos and starter, the trim, flap, brake and door
// gauges, the radio and the transponder as the simulator reads them: element trees with the fields only its drawing uses (mask ranges,
// slider scales, the text fields' boxes, look and failure lists), mouse areas with the event
// ids the simulator sends itself, and the text callbacks' writes kept within their buffers.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "host/host.h"

namespace {

// Writes each gauge's records out as one line of text and compares it with a literal, so a single
// string comparison covers a whole element tree or mouse area list. element_text and area_text
// describe one record, tree_text and areas_text join them in list order, and kGauges holds the
// expected lines. Words in capitals mark fields that no expected line allows for, so a stray value
// there makes the comparison fail. Two more tests cover what text cannot show: which gauges share
// a failure list, and how the text callbacks treat their buffers.
std::string hex(uint32_t v) {
  char b[16];
  std::snprintf(b, sizeof b, "0x%X", unsigned(v));
  return b;
}

// %g drops trailing zeros, so 1.0 prints as "1" and -15.0 as "-15", as the expected lines have
// them. It keeps six significant digits, so a smaller difference would not show.
std::string num(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%g", v);
  return b;
}

// A null pointer gives nothing, while a list holding only its terminator gives " fails", so the
// two can be told apart. The walk stops at the entry whose three fields are all zero and does not
// print it: 20:0, 9:0 and the terminator become " fails 20:0 9:0". Each list must have that last
// entry.
std::string failures_text(const FailureEntry* f) {
  if (f == nullptr) return "";
  std::string s = " fails";
  for (; f->key != 0 || f->action != 0 || f->reserved != 0; ++f) s += " " + std::to_string(f->key) + ":" + std::to_string(f->action);
  return s;
}

// Prints the fields common to all kinds first, then those of the element's own kind. Any depth
// above 0 gives the same " > ", so the text shows the order of elements but not how deeply they
// are nested.
std::string element_text(const q58::ElementView& v, GaugeDefinition* gauge) {
  const ElementCommon* e = v.element;
  std::string s = std::string(v.depth ? " > " : "") + q58::element_kind_name(e->kind) + " " +
                  std::to_string(e->bitmap_id) + " at " + std::to_string(e->x) + "," + std::to_string(e->y);
  // Left out when both offsets are 0, which keeps the lines of unpivoted elements short; one
  // non-zero offset is enough to print both.
  if (e->offset_x || e->offset_y) s += " pivot " + std::to_string(e->offset_x) + "," + std::to_string(e->offset_y);
  s += " " + hex(e->image_flags) + failures_text(e->failures);
  // Each element carries a pointer to its gauge. One copied from another gauge with the old
  // pointer would look right in every other field, so it is checked here.
  if (e->gauge != gauge) s += " OF ANOTHER GAUGE";
  if (e->special_flags || e->reserved) s += " EXTRA FIELDS";
  switch (e->kind) {
    case kElementNeedle: {
      // The tree holds pointers to the common part at the start of each record; kind tells which
      // record it belongs to, so the cast is valid only inside the matching case.
      auto* n = reinterpret_cast<const NeedleElement*>(e);
      // A table is only flagged, not written out, because no needle in kGauges is expected to have
      // one.
      s += " token " + std::to_string(n->source.token) + " move " + std::to_string(n->max_move) +
           (n->table ? " TABLE" : "") + (n->update ? "" : " NO UPDATE");
      break;
    }
    case kElementIcon: {
      auto* i = reinterpret_cast<const IconElement*>(e);
      s += " token " + std::to_string(i->source.token) + " mode " + std::to_string(i->switch_mode) + " images " +
           std::to_string(i->image_count) + (i->update ? "" : " NO UPDATE");
      break;
    }
    case kElementMovingImage: {
      auto* m = reinterpret_cast<const MovingImageElement*>(e);
      // Both axes are expected to have a callback, even one that does not move: "y 0 0..0" stands
      // for token 0 with limits 0 and 0, yet its callback must be set.
      s += " x " + std::to_string(m->source_x.token) + " " + num(m->min_x) + ".." + num(m->max_x) +
           (m->update_x ? "" : " NO UPDATE") + " y " + std::to_string(m->source_y.token) + " " + num(m->min_y) + ".." +
           num(m->max_y) + (m->update_y ? "" : " NO UPDATE");
      break;
    }
    case kElementSlider: {
      auto* sl = reinterpret_cast<const SliderElement*>(e);
      // In lower case because a slider may well lack a callback on one axis, and the expected
      // lines say so: "x 0 scale 1 no update y 128 scale 1" moves along y only.
      s += " x " + std::to_string(sl->source_x.token) + " scale " + num(sl->scale_x) + (sl->update_x ? "" : " no update") +
           " y " + std::to_string(sl->source_y.token) + " scale " + num(sl->scale_y) + (sl->update_y ? "" : " no update");
      break;
    }
    case kElementString: {
      auto* t = reinterpret_cast<const StringElement*>(e);
      // Only the first of the three sources is printed; a token in either of the others adds the
      // capitals and breaks the match.
      s += " token " + std::to_string(t->source[0].token) + (t->source[1].token || t->source[2].token ? " MORE TOKENS" : "") +
           " box " + std::to_string(t->box_width) + "x" + std::to_string(t->box_height) + " length " +
           std::to_string(t->max_length) + " colours " + hex(t->text_colour) + " " + hex(t->background_colour) + " " +
           hex(t->highlight_colour) + " font \"" + std::string(t->font) + "\" " + std::to_string(t->font_weight) +
           " charset " + std::to_string(t->charset) + " flags " + hex(t->draw_flags) + (t->update ? "" : " NO UPDATE");
      break;
    }
    default:
      break;
  }
  return s;
}

std::string tree_text(GaugeDefinition* g) {
  std::string s;
  // Passing g along lets element_text check every element's gauge pointer against the gauge whose
  // tree is being walked.
  for (const q58::ElementView& v : q58::element_views(*g)) s += element_text(v, g);
  return s;
}

// A child is a click routine ("click") or an event the simulator sends itself ("event N").
std::string area_text(const MouseArea& a) {
  const std::string box = std::to_string(a.x) + "," + std::to_string(a.y) + "," + std::to_string(a.width) + "," +
                          std::to_string(a.height);
  switch (a.kind) {
    case kAreaParent:
      return "parent " + box + " help " + std::to_string(a.help_id) + " cursor " + std::to_string(a.cursor);
    case kAreaChild: {
      // The click pointer decides how a child reads. With a routine it is "click"; without one,
      // event_or_count is taken as the event id, as in "event 66278".
      const bool click = a.action.click != nullptr;
      std::string s = "child " + box + " cursor " + std::to_string(a.cursor) + " " + hex(a.flags) + " ";
      s += click ? "click" : "event " + std::to_string(a.event_or_count);
      // A child with a routine must leave event_or_count at 0, and neither sort may carry
      // arguments or a help id of its own.
      if ((click && a.event_or_count) || a.arguments || a.help_id) s += " EXTRA FIELDS";
      return s;
    }
    case kAreaEndParent:
      return "end parent";
    case kAreaEnd:
      return "end";
    default:
      // Printing the number makes an unexpected kind show up in the failure message instead of
      // passing for one of the known ones.
      return "other kind " + std::to_string(a.kind);
  }
}

std::string areas_text(GaugeDefinition* g) {
  std::string s;
  // Only a kAreaEnd entry stops the walk, so every list must have one. It is printed before the
  // return, which is why each expected line finishes with "end".
  for (const MouseArea* a = g->mouse_areas;; ++a) {
    s += (s.empty() ? "" : " | ") + area_text(*a);
    if (a->kind == kAreaEnd) return s;
  }
}

struct GaugeRecords {
  const char* name;
  uint32_t size;
  const char* tree;
  const char* areas;
};

// These macros are joined with their neighbours as adjacent string literals, so each leading space
// counts. COM_WINDOW(101, 43) gives " > string -1 at 101,95 0x6 fails 20:0 9:0 token 23 box 43x24
// length 3" and then the look.
#define TEXT_LOOK "colours 0xBEBEBE 0x0 0x5C5C5C font \"Courier New\" 400 charset 1 flags 0x25"
#define TEXT_FAILS "0x6 fails 20:0 9:0"
#define COM_WINDOW(x, w) " > string -1 at " #x ",95 " TEXT_FAILS " token 23 box " #w "x24 length 3 " TEXT_LOOK
#define CODE_WINDOW(x) " > string -1 at " #x ",22 " TEXT_FAILS " token 38 box 20x24 length 1 " TEXT_LOOK
// x, y and flags are passed as quoted strings and only the cursor is turned into text here, unlike
// the window macros above, which take bare numbers.
#define KNOB(x, y, cursor, flags) "child " x "," y ",20,40 cursor " #cursor " " flags " click"

// PARENT brings its own trailing separator and ENDS its leading one, so the children between them
// need separators only among themselves.
#define PARENT(help) "parent 0,0,0,0 help " #help " cursor -1 | "
#define ENDS " | end parent | end"

// The lines are compared character by character, so the order of elements and areas is part of
// what is expected. Where "click" stands, only the presence of a routine is checked, not what it
// does.
const GaugeRecords kGauges[] = {
    {"Plyn", 100, "static 4187 at 0,0 0x1 > slider 4190 at 0,0 0x3 x 0 scale 1 no update y 128 scale 1",
     PARENT(43884) "child 7,0,100,60 cursor 1 0x20200000 click | child 7,61,100,60 cursor 2 0x20200000 click" ENDS},
    {"Smes", 100, "static 4153 at 0,0 0x1 > needle 4154 at 102,69 pivot 34,59 0x3 token 130 move 6",
     PARENT(0) "child 0,0,90,160 cursor 1 0x20200000 click | child 93,0,90,160 cursor 2 0x20200000 click" ENDS},
    {"Vrtule", 20, "static 4196 at 0,0 0x1 > slider 4197 at 0,0 0x3 x 0 scale 1 no update y 129 scale 1",
     PARENT(43882) "child 4,0,65,45 cursor 1 0x20200000 click | child 4,60,65,45 cursor 2 0x20200000 click" ENDS},
    {"Vetrani", 20, "static 4201 at 0,0 0x1 > slider 4208 at 0,0 0x3 x 0 scale 1 no update y 129 scale 1",
     PARENT(0) "child 0,57,55,55 cursor 1 0x20200000 click | child 0,0,55,55 cursor 2 0x20200000 click" ENDS},
    {"Kompresor", 40, "static 4198 at 0,0 0x1 > icon 4199 at 0,0 0x3 token 13 mode 3 images 2",
     PARENT(0) "child 2,0,60,120 cursor 5 0x20000000 click" ENDS},
    {"Nastrik", 50, "static 4209 at 0,0 0x1", PARENT(41021) "child 0,0,50,30 cursor 5 0x20000000 click" ENDS},
    {"Pumpa", 50, "static 4212 at 0,0 0x1 > slider 4213 at 0,0 0x3 x 0 scale 1 no update y 0 scale 1",
     PARENT(0) "child 0,0,60,60 cursor 5 0x20200000 click" ENDS},
    {"Magneta", 100, "static 4157 at 0,0 0x1 > icon 4160 at 0,0 0x3 token 0 mode 0 images 4",
     PARENT(0) "child 37,22,30,60 cursor 1 0x20000000 click | child 6,22,30,60 cursor 2 0x20000000 click" ENDS},
    {"Starter", 100, "static 4164 at 0,0 0x1 > icon 4165 at 0,0 0x3 token 0 mode 0 images 2",
     PARENT(0) "child 11,14,25,28 cursor 5 0x20200000 click" ENDS},
    {"Invis_Starter", 100, "static 4240 at 0,0 0x1", PARENT(0) "child 0,0,80,80 cursor 5 0x20200000 click" ENDS},
    {"Smerove_vyvazeni", 100, "static 4167 at 0,0 0x1 > moving 4168 at 0,0 0x3 x 787 -15..15 y 0 0..0",
     "parent 0,0,0,0 help 43897 cursor -1 | end parent | end"},
    {"Smerove_vyvazeni_ovl", 100, "static 4170 at 0,0 0x1",
     "parent 0,0,0,0 help 43898 cursor -1 | child 0,0,10,20 cursor 2 0x20200000 event 66278 | "
     "child 10,0,10,20 cursor 1 0x20200000 event 66279 | end parent | end"},
    {"Vyvazeni", 100, "static 4176 at 0,0 0x1 > moving 4177 at 0,0 0x3 x 0 0..0 y 783 -16..16",
     "parent 0,0,0,0 help 43860 cursor -1 | end parent | end"},
    {"Vyvazeni_ovl", 100, "static 4179 at 0,0 0x1",
     "parent 0,0,0,0 help 43861 cursor -1 | child 0,114,35,100 cursor 2 0x20A00000 click | "
     "child 0,0,35,100 cursor 1 0x20A00000 click | end parent | end"},
    {"Klapky", 100, "static 4191 at 0,0 0x1 > slider 4192 at 0,0 0x3 x 0 scale 1 y 328 scale 1",
     "parent 0,0,0,0 help 43901 cursor -1 | child 8,180,59,109 cursor 2 0x20000000 event 65759 | "
     "child 8,338,59,109 cursor 1 0x20000000 event 65758 | end parent | end"},
    {"Brzda", 50, "static 4210 at 0,0 0x1 > slider 4211 at 0,0 0x3 x 0 scale 1 no update y 323 scale 1",
     "parent 0,0,0,0 help 43857 cursor -1 | child 0,0,29,98 cursor 5 0x20200000 click | end parent | end"},
    {"ExitOpen", 50, "static 4240 at 0,0 0x1",
     "parent 0,0,0,0 help 0 cursor -1 | child 0,0,50,50 cursor 5 0x20000000 click | end parent | end"},
    {"Radio", 40,
     "static 4224 at 0,0 0x1 > needle 4225 at 64,191 pivot 32,32 0x3 token 0 move 9 > needle 4225 at 236,191 pivot "
     "32,32 0x3 token 0 move 9 > icon 4226 at 131,35 0x3 token 0 mode 3 images 2" COM_WINDOW(101, 43) COM_WINDOW(151, 44),
     "parent 0,0,0,0 help 42753 cursor -1 | child 67,155,35,70 cursor 1 0x20200000 click | "
     "child 29,155,35,70 cursor 2 0x20200000 click | child 238,155,35,70 cursor 1 0x20200000 click | "
     "child 199,155,35,70 cursor 2 0x20200000 click | child 131,35,37,21 cursor 5 0x20000000 click | end parent | end"},
    {"Odpovidac", 250,
     "static 12306 at 0,0 0x0 > needle 12309 at 55,65 pivot 14,14 0x3 token 0 move 5" CODE_WINDOW(185) CODE_WINDOW(269)
         CODE_WINDOW(352) CODE_WINDOW(434),
     "parent 0,0,0,0 help 42762 cursor -1 | " KNOB("194", "45", 1, "0x20200000") " | " KNOB("170", "45", 2, "0x20200000")
     " | " KNOB("282", "45", 1, "0x20200000") " | " KNOB("258", "45", 2, "0x20200000") " | " KNOB("367", "45", 1, "0x20200000")
     " | " KNOB("343", "45", 2, "0x20200000") " | " KNOB("452", "45", 1, "0x20200000") " | " KNOB("428", "45", 2, "0x20200000")
     " | child 58,45,25,40 cursor 1 0x20000000 click | child 32,45,25,40 cursor 2 0x20000000 click | end parent | end"},
};

TEST(ControlsRadioRecords, ElementTreesAndMouseAreasAreThoseOfThePanel) {
  q58::Host host{Q58_MODULE_PATH};
  for (const GaugeRecords& want : kGauges) {
    SCOPED_TRACE(want.name);
    GaugeDefinition* g = host.find_gauge(want.name);
    // An assertion, because g is dereferenced next; it ends the whole test, so the gauges after a
    // missing one are not looked at. The checks below let the loop go on.
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->default_size, want.size);
    ServiceCallback service = g->service;  // a copy: the packed field may sit unaligned
    EXPECT_NE(service, nullptr);
    EXPECT_EQ(tree_text(g), want.tree);
    EXPECT_EQ(areas_text(g), want.areas);
  }
}

// The radio and the transponder each point their text fields at a list of their own, with
// the same content.
TEST(ControlsRadioRecords, EachRadioGaugeHasItsOwnFailureList) {
  q58::Host host{Q58_MODULE_PATH};
  // Collects the addresses of the lists, not their entries: equal content is already covered by
  // the expected lines, and here it matters which list each field points to.
  auto windows = [&](const char* name) {
    std::vector<const FailureEntry*> lists;
    for (const q58::ElementView& v : q58::element_views(*host.find_gauge(name)))
      if (v.element->kind == kElementString) lists.push_back(v.element->failures);
    return lists;
  };
  const auto radio = windows("Radio"), xpdr = windows("Odpovidac");
  // The counts come first because radio[0] and xpdr[0] are read below, and because a gauge without
  // text fields would otherwise pass the loops without a check.
  ASSERT_EQ(radio.size(), 2u);
  ASSERT_EQ(xpdr.size(), 4u);
  for (const FailureEntry* f : radio) EXPECT_EQ(f, radio[0]);
  for (const FailureEntry* f : xpdr) EXPECT_EQ(f, xpdr[0]);
  EXPECT_NE(radio[0], xpdr[0]);
}

// The text callbacks write at most the field's length and a terminator, whatever the token:
// the bytes after it keep what the host left there.
TEST(ControlsRadioRecords, TextCallbacksStayWithinTheirBuffers) {
  q58::Host host{Q58_MODULE_PATH};
  // From no digits to more than fit: one digit, three, exactly four, values above 16 bits, and the
  // last two, which turn negative as int32_t. Each must give a text of the same full length.
  const uint32_t values[] = {0, 0x7, 0xFFF, 0x1000, 0x2347, 0xFFFF, 0x12345, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF};
  for (const char* name : {"Radio", "Odpovidac"}) {
    for (const q58::ElementView& v : q58::element_views(*host.find_gauge(name))) {
      if (v.element->kind != kElementString) continue;
      auto* s = reinterpret_cast<StringElement*>(v.element);
      for (uint32_t value : values) {
        SCOPED_TRACE(std::string(name) + " at x " + std::to_string(s->common.x) + ", token value " + hex(value));
        // Larger than any of the fields, which hold 3 characters or 1, so that a write slightly
        // too long still lands inside the array, where the '#' filling gives it away.
        char buffer[16];
        std::memset(buffer, '#', sizeof buffer);
        s->source[0].value.integer = static_cast<int32_t>(value);
        s->text = buffer;
        // Called straight on the gauge's own record, with no instance created and no update step,
        // so the source value and buffer set just above are what the callback works from.
        s->update(s);
        // The buffer goes out of scope at the end of this round, and the record outlives it, so
        // the pointer must not stay behind.
        s->text = nullptr;
        // Equality asks for both a terminator and a full field: a shorter text fails too. For
        // length 3 the terminator is byte 3, and bytes 4 to 15 must still be '#'.
        EXPECT_EQ(std::strlen(buffer), s->max_length);
        for (size_t i = s->max_length + 1; i < sizeof buffer; ++i) EXPECT_EQ(buffer[i], '#') << "byte " << i;
      }
    }
  }
}

}  // namespace
