// The table of Save cases: each runs Save on cases/<input>/aircraft.cfg with the given window
// values and compares the file afterwards with cases/<expected>/expected.cfg (or, for a
// failing Save, with the input, byte for byte). Run on the core (cases_test.cpp) and, through
// the command line of the Linux program and of Q58LoadManager.exe under Wine
// (wine_cases_test.cpp).
#pragma once

#include <array>

namespace q58lm {

struct Case {
  const char* name;
  const char* input;     // folder holding aircraft.cfg
  const char* expected;  // folder holding expected.cfg; nullptr: the Save fails, file untouched
  std::array<const char*, 5> weights;
  bool portside;
  const char* warning;  // Label6 afterwards ("previous" = the text it had before the Save)
  const char* error;    // the error box's text, nullptr when the Save succeeds
  int step;             // the step at which it stops
};

inline constexpr std::array<const char*, 5> kDefaults = {"80", "80", "0", "0", "5"};

// clang-format off
inline const Case kCases[] = {
    // Defaults 80, 80, 0, 0, 5: 165 + 730 = 895, no warning; 176, 176, 0, 0, 11.
    {"defaults", "defaults", "defaults", kDefaults, true, "", nullptr, 0},
    {"starboard", "defaults", "starboard", kDefaults, false, "", nullptr, 0},
    // 620 kg give exactly 1350: no warning; 621 give it, and the file is written all the same.
    {"sum_620", "sum_620", "sum_620", {"80", "80", "200", "200", "60"}, true, "", nullptr, 0},
    {"sum_621", "sum_621", "sum_621", {"80", "80", "200", "200", "61"}, true, "Over Weight!", nullptr, 0},
    // The exact sum counts, without a 32-bit wrap.
    {"sum_no_wrap", "sum_no_wrap", "sum_no_wrap", {"2147483647", "2147483647", "0", "0", "0"}, true,
     "Over Weight!", nullptr, 0},
    // The four lines after the key line are replaced whatever they hold.
    {"blank_after_key", "blank_after_key", "blank_after_key", kDefaults, true, "", nullptr, 0},
    // Two eyepoint lines: only the later one is replaced.
    {"two_eyepoints", "two_eyepoints", "two_eyepoints", kDefaults, true, "", nullptr, 0},
    // A leading blank or a capital letter (or a tab) prevents a match.
    {"not_keys", "not_keys", "not_keys", kDefaults, true, "", nullptr, 0},
    // The last line without a break ends with CR LF; LF-only files come back with CR LF.
    {"last_line_no_break", "last_line_no_break", "last_line_no_break", kDefaults, true, "", nullptr, 0},
    {"lf_only", "lf_only", "lf_only", kDefaults, true, "", nullptr, 0},
    // The key line second-to-last (and last): the line count stays, the other station lines are not written.
    {"key_second_to_last", "key_second_to_last", "key_second_to_last", kDefaults, true, "", nullptr, 0},
    {"key_last_line", "key_last_line", "key_last_line", kDefaults, true, "", nullptr, 0},
    // The eyepoint line among the station lines is the one that stays.
    {"eyepoint_among_stations", "eyepoint_among_stations", "eyepoint_among_stations", kDefaults, true, "",
     nullptr, 0},
    // Nine digits or more are cut to the first eight characters.
    {"big_weights", "big_weights", "big_weights", {"2147483647", "-2147483648", "1000000", "-1000000", "50000000"},
     true, "Over Weight!", nullptr, 0},
    // A blank before the number, a sign, $ and 0x hexadecimal.
    {"number_forms", "number_forms", "number_forms", {" 80", "+80", "$50", "0x50", "   0X5"}, true, "", nullptr, 0},
    // Half to even, negative weights.
    {"rounding", "rounding", "rounding", {"125", "375", "-5", "-125", "2"}, true, "", nullptr, 0},
    // Every byte of the other lines survives: 8-bit text, tabs, trailing blanks, NUL, lone CR.
    {"eight_bit", "eight_bit", "eight_bit", kDefaults, false, "", nullptr, 0},

    // Bad weight texts: the first bad field in the order Edit1 .. Edit5 is quoted; Label6 keeps its text.
    {"trailing_blank", "defaults", nullptr, {"80 ", "80", "0", "0", "5"}, true, "previous",
     "'80 ' is not a valid integer value", 4},
    {"kg_suffix", "defaults", nullptr, {"80", "80", "80kg", "0", "5"}, true, "previous",
     "'80kg' is not a valid integer value", 4},
    {"first_bad_field_wins", "defaults", nullptr, {"80", "x", "0", "y", "5"}, true, "previous",
     "'x' is not a valid integer value", 4},
    {"empty_text", "defaults", nullptr, {"80", "80", "0", "0", ""}, true, "previous",
     "'' is not a valid integer value", 4},
    {"too_big", "defaults", nullptr, {"80", "2147483648", "0", "0", "5"}, true, "previous",
     "'2147483648' is not a valid integer value", 4},
    {"decimal_point", "defaults", nullptr, {"80", "80", "0", "75.5", "5"}, true, "previous",
     "'75.5' is not a valid integer value", 4},

    // Files the Save sequence cannot handle: reported, untouched.
    {"no_station_key", "no_station_key", nullptr, kDefaults, true, "previous",
     "aircraft.cfg has no line beginning with \"station_load.0\".\naircraft.cfg was left unchanged.", 3},
    {"no_eyepoint", "no_eyepoint", nullptr, kDefaults, true, "previous",
     "aircraft.cfg has no line beginning with \"eyepoint\".\naircraft.cfg was left unchanged.", 3},
    {"empty_file", "empty_file", nullptr, kDefaults, true, "previous",
     "aircraft.cfg has no line beginning with \"station_load.0\".\naircraft.cfg was left unchanged.", 3},
    // Carriage returns alone end no line: the whole file is one line beginning with its section name.
    {"cr_only", "cr_only", nullptr, kDefaults, true, "previous",
     "aircraft.cfg has no line beginning with \"station_load.0\".\naircraft.cfg was left unchanged.", 3},

    // A line among the four after the key line that a station line would overwrite and lose:
    // another key (another aircraft's three stations and their names), a comment, a section
    // header, an eyepoint line that is not the last one. Named in the message, file untouched.
    {"foreign_key", "foreign_key", nullptr, kDefaults, true, "previous",
     "Line 7 of aircraft.cfg, \"station_name.0 = Pilote\", is not a station line, yet Save would write the "
     "baggage station line there and lose it: Save writes the station lines on lines 3 to 7.\n"
     "aircraft.cfg was left unchanged.", 3},
    {"comment_among_stations", "comment_among_stations", nullptr, kDefaults, true, "previous",
     "Line 4 of aircraft.cfg, \"; the passengers behind\", is not a station line, yet Save would write the "
     "left passenger's station line there and lose it: Save writes the station lines on lines 2 to 6.\n"
     "aircraft.cfg was left unchanged.", 3},
    {"section_among_stations", "section_among_stations", nullptr, kDefaults, true, "previous",
     "Line 5 of aircraft.cfg, \"[Views]\", is not a station line, yet Save would write the right passenger's "
     "station line there and lose it: Save writes the station lines on lines 2 to 6.\n"
     "aircraft.cfg was left unchanged.", 3},
    // Near the end of the file the station lines stop at its last line; a comment there is lost too.
    {"comment_near_end", "comment_near_end", nullptr, kDefaults, true, "previous",
     "Line 3 of aircraft.cfg, \"; end of the file\", is not a station line, yet Save would write the copilot's "
     "station line there and lose it: Save writes the station lines on lines 2 to 3.\n"
     "aircraft.cfg was left unchanged.", 3},
    {"earlier_eyepoint_among_stations", "earlier_eyepoint_among_stations", nullptr, kDefaults, true, "previous",
     "Line 2 of aircraft.cfg, \"eyepoint = 0, 0, 0\", is not a station line, yet Save would write the copilot's "
     "station line there and lose it: Save writes the station lines on lines 1 to 5.\n"
     "aircraft.cfg was left unchanged.", 3},
};
// clang-format on

}  // namespace q58lm
