// The records of the engine controls, the magnetos and starter, the trim, flap, brake and door
// gauges, the radio and the transponder as the simulator reads them: element trees with the fields only its drawing
// uses (mask ranges, slider scales, the text fields' boxes, look and failure lists), mouse areas with the event ids the
// simulator sends itself, and the text callbacks' writes kept within their buffers.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/gauges/records_text.h"

namespace {

using namespace q58test;

// These macros expand to string literals, which the compiler joins without adding anything between
// them. Every space and separator must therefore be part of one of the pieces.
#define TEXT_LOOK "colours 0xBEBEBE 0x0 0x5C5C5C font \"Courier New\" 400 charset 1 flags 0x25"
// Begins with the element's flags, then the failure list; both window macros place it straight
// after the position.
#define TEXT_FAILS "0x6 failures 20:0 9:0"
// COM_WINDOW(101, 43) becomes " > string -1 at 101,95 0x6 failures 20:0 9:0 token 23 box 43x24
// length 3 " and then the look. The leading " > " attaches it to the element text before it.
#define COM_WINDOW(x, w) " > string -1 at " #x ",95 " TEXT_FAILS " token 23 box " #w "x24 length 3 " TEXT_LOOK
#define CODE_WINDOW(x) " > string -1 at " #x ",22 " TEXT_FAILS " token 38 box 20x24 length 1 " TEXT_LOOK
// Only the cursor is turned into text by the macro; x, y and flags must be passed as string
// literals. It brings no separator, so callers write " | " between two knobs.
#define KNOB(x, y, cursor, flags) "child " x "," y ",20,40 cursor " #cursor " " flags

// Ends in a separator and ENDS starts with one, so at least one child has to stand between them.
// Gauges without a child area, such as Vyvazeni, spell their list out in full.
#define PARENT(help) "parent 0,0,0,0 help " #help " cursor -1 | "
#define ENDS " | end parent | end"

// Each row holds the gauge's name, a number, its element tree and its mouse areas as text. Order
// and position carry meaning: Radio's two needles have the same image 4225 and differ only in
// lying at x 64 and x 236. NO UPDATE belongs to the expected text too: Klapky's x axis lacks it
// where Plyn's x axis has it.
const GaugeRecords kGauges[] = {
    {"Plyn", 100, "static 4187 at 0,0 0x1 > slider 4190 at 0,0 0x3 x 0 scale 1 NO UPDATE y 128 scale 1",
     PARENT(43884) "child 7,0,100,60 cursor 1 0x20200000 | child 7,61,100,60 cursor 2 0x20200000" ENDS},
    {"Smes", 100, "static 4153 at 0,0 0x1 > needle 4154 at 102,69 pivot 34,59 0x3 token 130 move 6 points 0",
     PARENT(0) "child 0,0,90,160 cursor 1 0x20200000 | child 93,0,90,160 cursor 2 0x20200000" ENDS},
    {"Vrtule", 20, "static 4196 at 0,0 0x1 > slider 4197 at 0,0 0x3 x 0 scale 1 NO UPDATE y 129 scale 1",
     PARENT(43882) "child 4,0,65,45 cursor 1 0x20200000 | child 4,60,65,45 cursor 2 0x20200000" ENDS},
    {"Vetrani", 20, "static 4201 at 0,0 0x1 > slider 4208 at 0,0 0x3 x 0 scale 1 NO UPDATE y 129 scale 1",
     PARENT(0) "child 0,57,55,55 cursor 1 0x20200000 | child 0,0,55,55 cursor 2 0x20200000" ENDS},
    {"Kompresor", 40, "static 4198 at 0,0 0x1 > icon 4199 at 0,0 0x3 token 13 mode 3 images 2",
     PARENT(0) "child 2,0,60,120 cursor 5 0x20000000" ENDS},
    {"Nastrik", 50, "static 4209 at 0,0 0x1", PARENT(41021) "child 0,0,50,30 cursor 5 0x20000000" ENDS},
    {"Pumpa", 50, "static 4212 at 0,0 0x1 > slider 4213 at 0,0 0x3 x 0 scale 1 NO UPDATE y 0 scale 1",
     PARENT(0) "child 0,0,60,60 cursor 5 0x20200000" ENDS},
    {"Magneta", 100, "static 4157 at 0,0 0x1 > icon 4160 at 0,0 0x3 token 0 mode 0 images 4",
     PARENT(0) "child 37,22,30,60 cursor 1 0x20000000 | child 6,22,30,60 cursor 2 0x20000000" ENDS},
    {"Starter", 100, "static 4164 at 0,0 0x1 > icon 4165 at 0,0 0x3 token 0 mode 0 images 2",
     PARENT(0) "child 11,14,25,28 cursor 5 0x20200000" ENDS},
    {"Invis_Starter", 100, "static 4240 at 0,0 0x1", PARENT(0) "child 0,0,80,80 cursor 5 0x20200000" ENDS},
    {"Smerove_vyvazeni", 100, "static 4167 at 0,0 0x1 > moving 4168 at 0,0 0x3 x 787 -15..15 y 0 0..0",
     "parent 0,0,0,0 help 43897 cursor -1 | end parent | end"},
    {"Smerove_vyvazeni_ovl", 100, "static 4170 at 0,0 0x1",
     "parent 0,0,0,0 help 43898 cursor -1 | child 0,0,10,20 cursor 2 0x20200000 event 66278 | "
     "child 10,0,10,20 cursor 1 0x20200000 event 66279 | end parent | end"},
    {"Vyvazeni", 100, "static 4176 at 0,0 0x1 > moving 4177 at 0,0 0x3 x 0 0..0 y 783 -16..16",
     "parent 0,0,0,0 help 43860 cursor -1 | end parent | end"},
    {"Vyvazeni_ovl", 100, "static 4179 at 0,0 0x1",
     "parent 0,0,0,0 help 43861 cursor -1 | child 0,114,35,100 cursor 2 0x20A00000 | "
     "child 0,0,35,100 cursor 1 0x20A00000 | end parent | end"},
    {"Klapky", 100, "static 4191 at 0,0 0x1 > slider 4192 at 0,0 0x3 x 0 scale 1 y 328 scale 1",
     "parent 0,0,0,0 help 43901 cursor -1 | child 8,180,59,109 cursor 2 0x20000000 event 65759 | "
     "child 8,338,59,109 cursor 1 0x20000000 event 65758 | end parent | end"},
    {"Brzda", 50, "static 4210 at 0,0 0x1 > slider 4211 at 0,0 0x3 x 0 scale 1 NO UPDATE y 323 scale 1",
     "parent 0,0,0,0 help 43857 cursor -1 | child 0,0,29,98 cursor 5 0x20200000 | end parent | end"},
    {"ExitOpen", 50, "static 4240 at 0,0 0x1",
     "parent 0,0,0,0 help 0 cursor -1 | child 0,0,50,50 cursor 5 0x20000000 | end parent | end"},
    {"Radio", 40,
     "static 4224 at 0,0 0x1 > needle 4225 at 64,191 pivot 32,32 0x3 token 0 move 9 points 0"
     " > needle 4225 at 236,191 pivot 32,32 0x3 token 0 move 9 points 0"
     " > icon 4226 at 131,35 0x3 token 0 mode 3 images 2" COM_WINDOW(101, 43) COM_WINDOW(151, 44),
     "parent 0,0,0,0 help 42753 cursor -1 | child 67,155,35,70 cursor 1 0x20200000 | "
     "child 29,155,35,70 cursor 2 0x20200000 | child 238,155,35,70 cursor 1 0x20200000 | "
     "child 199,155,35,70 cursor 2 0x20200000 | child 131,35,37,21 cursor 5 0x20000000 | end parent | end"},
    {"Odpovidac", 250,
     "static 12306 at 0,0 0x0 > needle 12309 at 55,65 pivot 14,14 0x3 token 0 move 5 points 0" CODE_WINDOW(185)
         CODE_WINDOW(269) CODE_WINDOW(352) CODE_WINDOW(434),
     "parent 0,0,0,0 help 42762 cursor -1 | " KNOB("194", "45", 1, "0x20200000") " | " KNOB("170", "45", 2, "0x20200000") " | " KNOB(
         "282", "45", 1,
         "0x20200000") " | " KNOB("258", "45", 2,
                                  "0x20200000") " | " KNOB("367", "45", 1,
                                                           "0x20200000") " | " KNOB("343", "45", 2,
                                                                                    "0x20200000") " | " KNOB("452",
                                                                                                             "45", 1,
                                                                                                             "0x2020000"
                                                                                                             "0") " |"
                                                                                                                  " " KNOB("428",
                                                                                                                           "45",
                                                                                                                           2,
                                                                                                                           "0x20200000") " | child 58,45,25,40 cursor 1 0x20000000 | child 32,45,25,40 cursor 2 0x20000000 | end parent | end"},
};

TEST(ControlsRadioRecords, ElementTreesAndMouseAreasAreThoseOfThePanel) {
  q58::Host host{Q58_MODULE_PATH};
  // One host serves all rows, and a gauge added to kGauges is covered without further code.
  for (const GaugeRecords& want : kGauges) expect_records(host, want);
}

// The radio and the transponder each point their text fields at a list of their own, with
// the same content.
TEST(ControlsRadioRecords, EachRadioGaugeHasItsOwnFailureList) {
  q58::Host host{Q58_MODULE_PATH};
  // Collects the addresses of the lists, not their contents, from the string elements in tree
  // order. It reads the gauge's definition directly, so no instance has to be created, but the
  // name must be one the module has.
  auto windows = [&](const char* name) {
    std::vector<const FailureEntry*> lists;
    for (const q58::ElementView& v : q58::element_views(*host.find_gauge(name)))
      if (v.element->kind == kElementString) lists.push_back(v.element->failures);
    return lists;
  };
  const auto radio = windows("Radio"), xpdr = windows("Odpovidac");
  // Fatal checks, because radio[0] and xpdr[0] are read below and would not exist in an empty
  // vector.
  ASSERT_EQ(radio.size(), 2u);
  ASSERT_EQ(xpdr.size(), 4u);
  for (const FailureEntry* f : radio) EXPECT_EQ(f, radio[0]);
  for (const FailureEntry* f : xpdr) EXPECT_EQ(f, xpdr[0]);
  // The element texts of both gauges contain the same TEXT_FAILS, so they would still match if the
  // two shared a single list; only comparing addresses tells the cases apart.
  EXPECT_NE(radio[0], xpdr[0]);
}

// The text callbacks write at most the field's length and a terminator, whatever the token:
// the bytes after it keep what the host left there.
TEST(ControlsRadioRecords, TextCallbacksStayWithinTheirBuffers) {
  q58::Host host{Q58_MODULE_PATH};
  // Covers short values, digits above 9, values wider than 16 bits and the ends of the signed
  // range. The last two become negative in the cast to int32_t below.
  const uint32_t values[] = {0, 0x7, 0xFFF, 0x1000, 0x2347, 0xFFFF, 0x12345, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF};
  for (const char* name : {"Radio", "Odpovidac"}) {
    for (const q58::ElementView& v : q58::element_views(*host.find_gauge(name))) {
      if (v.element->kind != kElementString) continue;
      // The cast is valid only because the kind was checked just before, and it relies on the
      // common part standing at the start of StringElement.
      auto* s = reinterpret_cast<StringElement*>(v.element);
      for (uint32_t value : values) {
        // The x position tells the windows of one gauge apart in a failure message, for example
        // 101 and 151 on Radio.
        SCOPED_TRACE(std::string(name) + " at x " + std::to_string(s->common.x) + ", token value " + hex(value));
        char buffer[16];
        // Refilled for every value, so neither text nor terminator from the previous round can
        // satisfy the checks.
        std::memset(buffer, '#', sizeof buffer);
        // Does the host's part by hand: the value and the buffer must both be in place before
        // update runs, since the callback reads the one and writes through the other.
        s->source[0].value.integer = static_cast<int32_t>(value);
        s->text = buffer;
        s->update(s);
        // The element is the module's own record and outlives this round, whereas buffer does not,
        // so the pointer must not stay behind.
        s->text = nullptr;
        // Equality, not an upper limit: a token value of 0 still has to fill all three places of a
        // Radio window.
        EXPECT_EQ(std::strlen(buffer), s->max_length);
        // With length 3 the text takes bytes 0 to 2 and the terminator byte 3, so bytes 4 to 15
        // must still be '#'. With length 1 the check starts at byte 2.
        for (size_t i = s->max_length + 1; i < sizeof buffer; ++i) EXPECT_EQ(buffer[i], '#') << "byte " << i;
      }
    }
  }
}

}  // namespace
