// Scenario scripts for the bench: place gauges, set variables, run updates, use the mouse and
// check what the gauges show, what they send and what they play.
//
//   # a comment
//   gauge Rychlomer [as asi]            place a gauge (names with blanks in double quotes)
//   remove asi
//   set airspeed 100                    a token by name or number
//   pin engine_speed 2734.375           hold a token there: the aircraft's models no longer derive it
//   run 20                              20 updates
//   trace on|off                        print every gauge after each update
//   show [asi]                          print gauges now
//   note "Engine started"               print a line of the log ("-- Engine started"); quiet prints none
//   click asi 10 20 [right]             press and release at a point of the gauge
//   press asi 10 20 [right] / move asi 12 20 / release asi
//   hold asi 10 20 5 [right]            press, 5 updates while held, release
//   tooltip asi 10 20                   print the tooltip there
//   expect needle asi needle value 185.32 [within 0.01]     element: index in drawing order,
//   expect needle asi 1 angle 238.5 [within 0.1]             a kind (first of it) or kind#n
//   expect icon sw icon image 1
//   expect bitmap sw icon 4100 | none
//   expect text radio string#2 "123"
//   expect offset trim slider 0 -3 [within 0.01]
//   expect position kompas moving 120 0 [within 0.01]
//   expect rotation horizont sprite -20 [within 0.01]
//   expect tooltip asi 10 20 "Airspeed: 185 km/h (100 kts)"
//   expect cursor sw 10 20 5 [help 43850]
//   expect token master_switch 1 [within 0]
//   expect events 0x10348 [0x102C1:0 ...]   events sent since the last check, exactly
//   expect sounds play(8195)=1 ...          sound library calls since the last check, exactly
//   expect sounds except is_playing loop(8198)=1 ...   the same, leaving out the calls of one kind
//   expect playing 8198 yes|no
//   expect windows switch_panel ...         the panel windows open now, exactly (none: all closed)
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/host.h"

namespace q58 {

// A failed expectation or a bad line, with the place it was found.
struct ScenarioError {
  enum class Kind { Script, Expectation, Host };
  Kind kind;
  std::string message;  // "file:line: ..."
};

struct ScenarioOptions {
  bool quiet = false;   // print nothing but tooltips asked for and errors
  bool trace = false;   // as if the script started with "trace on"
};

class ScenarioRunner {
 public:
  ScenarioRunner(Host& host, std::ostream& out, ScenarioOptions options = {});

  // Runs a whole script; throws ScenarioError on the first bad line or failed expectation.
  void run_file(const std::filesystem::path& script);
  void run_text(const std::string& text, const std::string& source_name);

 private:
  using Words = std::vector<std::string>;
  void line(const Words& w);
  void expect(const Words& w);
  void expect_element(const Words& w);
  void expect_events(const Words& w);
  void expect_sounds(const Words& w);
  void expect_windows(const Words& w);
  void step(uint32_t updates);
  void print_gauge(InstanceId id);
  void print_all();
  [[noreturn]] void script_error(const std::string& message) const;
  [[noreturn]] void failed(const std::string& message) const;

  InstanceId gauge_id(const std::string& alias) const;
  uint32_t token_of(const std::string& word) const;
  double number(const std::string& word) const;
  uint32_t integer(const std::string& word) const;
  ElementView& element_of(InstanceId id, const std::string& word);
  std::vector<std::string> take_sound_calls();

  Host& host_;
  std::ostream& out_;
  ScenarioOptions options_;
  std::map<std::string, InstanceId> aliases_;
  std::map<uint32_t, uint32_t> sound_resources_;  // library handle -> SOUND resource id
  size_t sound_calls_seen_ = 0;
  std::vector<std::string> unchecked_sounds_;  // taken from the library, not yet checked
  size_t events_seen_ = 0;
  std::string source_;
  int line_number_ = 0;
};

// Splits a script line into words; double quotes group words, '#' outside quotes ends the line.
std::vector<std::string> split_script_line(const std::string& line);

// "%.3f" without a negative zero.
std::string fixed3(double value);

}  // namespace q58
