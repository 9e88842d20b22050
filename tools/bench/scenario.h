// Scenario scripts for the bench: place gauges, set variables, run updates, use the mouse and
// check what the gauges show, what they send and what they play.
//
// A line is a command and its words; double quotes group words, a '#' that starts a word
// outside quotes starts a comment (inside a word it is part of it, as in needle#2), blank
// lines are skipped, a UTF-8 byte-order mark at the start is allowed. Every command takes
// exactly the words shown: a missing or extra word, a misspelt keyword, a number that is not
// of its kind or out of its range is a bad line (exit 2).
//
//   gauge NAME [as ALIAS]                 place a gauge; the alias is NAME itself when not given
//   remove ALIAS
//   set TOKEN VALUE                       a token by name or number; VALUE may be nan, inf, -inf;
//                                         a token the aircraft derives (bus_voltage) cannot be set.
//                                         Airspeed, vertical speed, altitude and heading are the
//                                         flight model's state: a set value shows on the next
//                                         update and the aircraft flies on from it
//   pin TOKEN VALUE                       hold a token at a value: the aircraft no longer derives
//                                         it, the flight model flies with it, and no event moves
//                                         it (an event's effect on a pinned token is lost)
//   field FEET                            the field's elevation: the ground the aircraft stands,
//                                         takes off and lands on (0 ft at the start)
//   run UPDATES                           UPDATES updates
//   trace on|off                          after each update print its number, the script line, and
//                                         the tokens (with units) and elements that changed since
//                                         the last traced update (all of them the first time)
//   show [ALIAS]                          print every element of the gauge (or of all) now
//   note TEXT                             print a line of the log ("-- TEXT"); --quiet prints none
//   click ALIAS X Y [left|right]          press and release at a point of the gauge
//   press ALIAS X Y [left|right]
//   move ALIAS X Y                        drag the held left button
//   release ALIAS
//   hold ALIAS X Y UPDATES [left|right]   press, UPDATES updates while held, release
//   tooltip ALIAS X Y                     print the tooltip there
//
//   expect needle ALIAS ELEMENT value|angle V [within T]     (T 0.0005 when not given)
//   expect value ALIAS ELEMENT V [within T]                  the update callback's last result,
//                                                            of a needle, an icon or a string
//   expect icon ALIAS ELEMENT image N
//   expect bitmap ALIAS ELEMENT ID|NAME|none                 the bitmap an icon shows, by number
//                                                            or name (kBmpToggleLeverUp, from
//                                                            module/bitmap_list.h)
//   expect text ALIAS ELEMENT "TEXT"                         a string element's text
//   expect offset ALIAS ELEMENT X Y [within T]               a slider's or a sprite's offsets
//   expect position ALIAS ELEMENT X Y [within T]             a moving image's position
//   expect rotation ALIAS ELEMENT DEGREES [within T]         a sprite's rotation
//   expect tooltip ALIAS X Y "TEXT"
//   expect cursor ALIAS X Y CURSOR [help ID]
//   expect token TOKEN VALUE [within T]   (T 0 when not given; VALUE may be nan, inf, -inf)
//   expect events [ID[:VALUE] ...]        the events sent since the last check, exactly
//   expect sounds [CALL ...]              the sound-library calls since the last check, exactly:
//                                         load(ID)=H level(ID,L) play(ID)=R loop(ID)=R
//                                         is_playing(ID)=R stop(ID) release(ID)
//   expect sounds except KIND [CALL ...]  the same, leaving out the calls of one kind (is_playing, ...)
//   expect playing RESOURCE yes|no        whether the sound loaded from that resource plays now
//   expect windows [NAME ...]             the panel windows open now, exactly (no names: all closed)
//
// ELEMENT is an index in drawing order (0 is the root), a kind (the first element of it:
// static, needle, string, slider, icon, moving, sprite) or kind#n (the n-th of it, from 1); an
// expectation on an element of another kind than it reads is a bad line. An unknown gauge,
// alias, token, window or command is a bad line too, with the nearest names.
//
// Numbers: whole numbers (UPDATES, N, ID, CURSOR, RESOURCE, event ids and values, token numbers,
// element indexes) are decimal or 0x hexadecimal, never octal ("010" is ten), and must lie in
// their range: UPDATES 0 to 1000000 a command, N and CURSOR 32-bit signed, the others 32-bit
// unsigned, ID 0 to 2147483647. Other numbers are decimal (with an exponent if wanted) or 0x
// hexadecimal (set com_frequency 0x2345), and finite but for the token values noted above; T
// is not negative.
//
// The program q58bench MODULE SCRIPT... (tools/bench/main.cpp) runs each script on a fresh host
// (--shared-host: one host, its gauges, variables and aliases carried from script to script)
// and prints a summary line for each script that passes. Options: --quiet (only tooltips asked
// for, the summaries and errors), --trace (as if each script started with "trace on"), --wav
// FILE (every sound played, mixed on the simulator's timeline), --list-gauges, --list-tokens.
// Exit status: 0 every script passed, 1 an expectation failed, 2 a bad script line or option,
// 3 the host failed (the module, its resources, or anything else that went wrong).
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "base/text.h"
#include "host/host.h"

namespace q58 {

// A script's failure: a bad line (Kind::Script), a failed expectation (Kind::Expectation) or
// the host's failure on a line (Kind::Host), placed at the script's line. A line split on its
// own (split_script_line), or a script that cannot be read, has no place.
struct ScenarioError : Error {
  ScenarioError(Kind kind, const std::string& message) : Error(kind, message) {}
  ScenarioError(Kind kind, const Place& place, std::string_view text) : Error(kind, place, text) {}
};

struct ScenarioOptions {
  bool quiet = false;  // print nothing but tooltips asked for and errors
  bool trace = false;  // as if the script started with "trace on"
  // Keep the sound-library calls for "expect sounds" until it checks them. Off, for a caller
  // whose scripts never check them (a long flight), only the plays are counted; the runner
  // empties the library's log after every update either way.
  bool sound_calls = true;
};

// What a script did: expectations met, updates run, and sounds the module played.
struct ScenarioSummary {
  uint32_t expectations = 0;
  uint64_t updates = 0;
  uint64_t plays = 0;  // play and loop calls, whether or not they played
};

class ScenarioRunner {
 public:
  ScenarioRunner(Host& host, std::ostream& out, ScenarioOptions options = {});

  // Runs a whole script; throws ScenarioError on the first bad line or failed expectation.
  // Messages name the script by the path as given, and its lines from first_line.
  ScenarioSummary run_file(const std::filesystem::path& script);
  ScenarioSummary run_text(const std::string& text, const std::string& source_name, int first_line = 1);

  // A gauge a panel placed for good (Host::create), addressed by the scripts as `alias`: `remove`
  // refuses it, saying where it was placed ("panel.cfg:12"). Throws ScenarioError, with that
  // place, when a gauge is already placed under that alias.
  void adopt(const std::string& alias, InstanceId id, const Place& placed_at);

  // Every command, "expect" ones as "expect WHAT", with its usage: for help and the tests.
  struct Command;
  static std::span<const Command> commands();

 private:
  using Words = std::vector<std::string>;
  static const Command kCommands[];
  void line(const Words& w);

  // Commands, each given the whole line.
  void place(const Words& w);
  void remove(const Words& w);
  void set(const Words& w);
  void pin(const Words& w);
  void field(const Words& w);
  void run(const Words& w);
  void trace(const Words& w);
  void show(const Words& w);
  void note(const Words& w);
  void click(const Words& w);
  void move(const Words& w);
  void release(const Words& w);
  void hold(const Words& w);
  void tooltip(const Words& w);
  void expect_needle(const Words& w);
  void expect_value(const Words& w);
  void expect_icon(const Words& w);
  void expect_bitmap(const Words& w);
  void expect_text(const Words& w);
  void expect_offset(const Words& w);
  void expect_position(const Words& w);
  void expect_rotation(const Words& w);
  void expect_tooltip(const Words& w);
  void expect_cursor(const Words& w);
  void expect_token(const Words& w);
  void expect_events(const Words& w);
  void expect_sounds(const Words& w);
  void expect_playing(const Words& w);
  void expect_windows(const Words& w);
  void expect_pair(const Words& w, const char* what, double x, double y);

  void step(uint64_t updates);
  void print_gauge(InstanceId id);
  void print_all();
  void print_changes();
  [[noreturn]] void script_error(const std::string& message) const;
  [[noreturn]] void failed(const std::string& message) const;

  // Words of their kinds; a word that is not one is a bad line.
  InstanceId gauge_id(const std::string& alias) const;
  uint32_t token_of(const std::string& word) const;
  double real(const std::string& word, bool any_value = false) const;
  int64_t whole(const std::string& word, int64_t least, int64_t most) const;
  uint32_t update_count(const std::string& word) const;
  int64_t bitmap_id(const std::string& word) const;
  double within(const Words& w, size_t at, double fallback) const;
  MouseButton button(const Words& w, size_t at) const;
  ElementView& element_of(InstanceId id, const std::string& word);
  template <typename View>
  const View& element_as(const Words& w, const char* reads);
  void take_sound_calls();

  Host& host_;
  std::ostream& out_;
  ScenarioOptions options_;
  std::map<std::string, InstanceId> aliases_;
  std::map<std::string, Place> kept_;             // alias -> where it was placed for good
  std::map<uint32_t, uint32_t> sound_resources_;  // library handle -> SOUND resource id
  std::vector<std::string> unchecked_sounds_;     // taken from the library, not yet checked
  size_t events_seen_ = 0;
  std::string source_;
  int line_number_ = 0;
  ScenarioSummary summary_;
  // What the last traced update showed: element lines by alias, and token values.
  std::map<std::string, std::vector<std::string>> traced_elements_;
  std::map<uint32_t, double> traced_tokens_;
};

struct ScenarioRunner::Command {
  const char* name;    // "run", "expect needle"
  size_t least, most;  // words it takes after its name
  const char* usage;
  void (ScenarioRunner::*handler)(const std::vector<std::string>&);
};

// Splits a script line into words; double quotes group words, a '#' starting a word outside
// quotes ends the line.
std::vector<std::string> split_script_line(const std::string& line);

// "%.3f" of any double, in full, without a negative zero; a NaN of either sign is "nan".
std::string fixed3(double value);

// A token's value as the trace prints it: fixed3, or a whole number of an integer token in full
// (BCD in hex, below zero as its 64 bits while it has them).
std::string token_value_text(const TokenInfo& token, double value);

}  // namespace q58
