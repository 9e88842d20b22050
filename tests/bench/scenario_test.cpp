// The bench tested on itself: bad scripts are refused with their line number, wrong expectations
// fail, and right ones pass, on the small module of our own (tests/fixture_module) that has an
// element of every kind. Its gauge Fixture_all: 0 root, 1 needle (its angle the airspeed),
// 2 a picture over the needle, 3 icon (the vertical speed), 4 slider, 5 moving image, 6 sprite,
// 7 string (the first three digits of the communication frequency); mouse areas: 0-10 repeats
// with cursor 1, 30-40 sends event 0x10174.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tools/bench/scenario.h"

namespace {

using Kind = q58::Error::Kind;

constexpr const char* kPlace = "gauge Fixture_all as f\n";

// On success the kind is just a filler and the message is empty; on failure the summary stays at
// its defaults. Look at `passed` first.
struct Outcome {
  bool passed = false;
  Kind kind = Kind::Host;
  std::string message;
  q58::ScenarioSummary summary;
};

// Builds a new host and runner for each script, so a case does not depend on gauges placed or
// tokens set by the one before. Whatever the runner prints is dropped.
Outcome run(const std::string& script) {
  q58::Host host(Q58_FIXTURE_MODULE_PATH);
  std::ostringstream out;
  q58::ScenarioRunner runner(host, out, {.quiet = true});
  try {
    return Outcome{true, Kind::Host, "", runner.run_text(script, "case.q58")};
  } catch (const q58::ScenarioError& e) {
    // Other exception types are not caught here, so they fail the test instead of passing for a
    // refusal.
    return Outcome{false, e.kind(), e.what(), {}};
  }
}

struct Case {
  std::string script;
  // Counted from 1 over the whole script, including the line that places the gauge.
  int line;          // where the error is reported
  const char* says;  // part of the message
};

// Shared by the tables of malformed scripts and of failed expectations; `kind` tells the two
// apart, so a script error cannot pass for a wrong expectation.
void expect_refused(const Case& c, Kind kind) {
  const Outcome o = run(c.script);
  // Leaves this function but not the caller's loop, so one script that wrongly passes does not
  // hide the results of the cases after it.
  ASSERT_FALSE(o.passed) << c.script;
  EXPECT_EQ(o.kind, kind) << c.script << "\n" << o.message;
  EXPECT_TRUE(o.message.starts_with("case.q58:" + std::to_string(c.line) + ": ")) << o.message;
  EXPECT_NE(o.message.find(c.says), std::string::npos) << o.message;
}

TEST(Scenario, BadLinesAreScriptErrorsWithTheirLineNumber) {
  const std::string p = kPlace;
  // Several cases sit just past a limit. 1000001 is one more than the largest count of updates,
  // and 1e400 is too large for a double. 4294967297 is 2^32 + 1: cut to 32 bits it would become 1,
  // which is the cursor really shown at that point, and the expectation would pass unnoticed.
  // Infinity is refused for a needle, though the next table shows that a token expectation accepts
  // it.
  const Case cases[] = {
      {"run 60 extra", 1, "usage: run UPDATES"},
      {p + "expect needle f needle value 0 witin 5", 2, "expected 'within T'"},
      {"trace yes", 1, "usage: trace on|off"},
      {p + "click f 5 5 rigth", 2, "'left' or 'right'"},
      {"expect playing 8198 maybe", 1, "yes|no"},
      {"gauge Fixture_all az f", 1, "usage: gauge NAME [as ALIAS]"},
      {p + "expect icon f icon image nan", 2, "not a whole number"},
      {p + "expect icon f icon image 1e10", 2, "not a whole number"},
      {p + "expect cursor f 5 5 4294967297", 2, "not a whole number"},
      {p + "expect text f needle \"\"", 2, "is a needle; 'expect text' reads a string"},
      {p + "expect offset f moving 0 0", 2, "reads a slider or a sprite"},
      {p + "expect rotation f slider 0", 2, "is a slider"},
      {p + "expect value f slider 0", 2, "'expect value' reads a needle, an icon or a string"},
      {p + "expect needle f needle value inf", 2, "not a finite number"},
      {p + "expect needle f needle speed 0", 2, "'value' or 'angle'"},
      {p + "expect needle f 8 value 0", 2, "has no element 8"},
      {p + "expect needle f needle#0 value 0", 2, "not a whole number from 1"},
      {p + "expect needle f pointer value 0", 2, "names no element"},
      {p + "expect cursor f 5 5 1 hepl 3", 2, "usage: expect cursor"},
      {p + "\ngauge Fixture_all as f", 3, "already placed as 'f'"},
      {"gauge Fixture_alll", 1, "no gauge named 'Fixture_alll'; did you mean Fixture_all?"},
      {"set bus_voltage 24", 1, "bus_voltage is derived by the electrical model; use 'pin bus_voltage 24' to hold it"},
      {p + "expect bitmap f icon kBmpToggleLeverUpp", 2, "did you mean kBmpToggleLeverUp?"},
      {"set airspeeed 5", 1, "unknown token 'airspeeed'; did you mean airspeed?"},
      {"set 99999 5", 1, "no token 99999"},
      {"set airspeed 1e400", 1, "not a number"},
      {"set airspeed 0x1g", 1, "not a number"},
      {"set airspeed --5", 1, "not a number"},
      {"set airspeed -0x-5", 1, "not a number"},
      {"run 1000001", 1, "from 0 to 1000000"},
      {"run -1", 1, "from 0 to 1000000"},
      {"run 0x", 1, "not a whole number"},
      {"run 1.5", 1, "not a whole number"},
      {"run +5", 1, "not a whole number"},
      {"expect token airspeed 0 within -1", 1, "cannot be negative"},
      {"expect token airspeed 0 within", 1, "expected 'within T'"},
      {"expect windows switch_pannel", 1, "did you mean switch_panel?"},
      {"expect sounds bogus(1)", 1, "is not a sound call"},
      {"expect sounds except beep", 1, "usage: expect sounds except KIND"},
      {"expect events 0x10174:-1", 1, "not a whole number"},
      {"# nothing\nfrobnicate", 2, "unknown command 'frobnicate'"},
      {"rnu 5", 1, "did you mean run?"},
      {"expect", 1, "usage: expect WHAT"},
      {"expect needel f", 1, "unknown expectation 'needel'; did you mean needle?"},
      {"show \"unclosed", 1, "unclosed double quote"},
      {"tooltip nobody 1 1", 1, "no gauge placed as 'nobody'"},
      {p + "move f 1 nan", 2, "not a finite number"},
      {p + "hold f 5 5 3 middle", 2, "'left' or 'right'"},
      {p + "remove f\nshow f", 3, "no gauge placed as 'f'"},
  };
  for (const Case& c : cases) expect_refused(c, Kind::Script);
}

// A word with a NUL byte in it, quoted in the error: the place and the text still read apart.
TEST(Scenario, AnErrorQuotingANulByteKeepsItsPlaceAndText) {
  q58::Host host(Q58_FIXTURE_MODULE_PATH);
  std::ostringstream out;
  q58::ScenarioRunner runner(host, out, {.quiet = true});
  try {
    // The explicit length of 18 covers the whole script. Without it the string would end at the
    // NUL, and the rest of the word would not reach the runner.
    runner.run_text(std::string("run 1\nfrob\0nicate\n", 18), "case.q58");
    // Reached if nothing was thrown; without it a script that ran through would count as a pass.
    ADD_FAILURE() << "ran";
  } catch (const q58::ScenarioError& e) {
    // Stops the test here when there is no place, since the next line dereferences it.
    ASSERT_TRUE(e.place());
    EXPECT_EQ(e.place()->line, 2);
    // The expected text ends where the NUL stood, so it has no closing quote.
    EXPECT_EQ(e.text(), "unknown command 'frob");
  }
}

TEST(Scenario, WrongExpectationsFail) {
  const std::string p = kPlace;
  // Each expectation misses by little, so that a loose comparison shows up: the slider differs in
  // its second coordinate alone, the moving image in its first, and the sprite's rotation in its
  // sign. The angle is 0.5 off where 0.1 is allowed. The NaN cases matter because a test of the
  // form "difference greater than tolerance" is false for NaN and would let them through. The last
  // case also shows that a pinned token keeps its value over an update.
  const Case cases[] = {
      {p + "set airspeed 20\nrun 1\nexpect needle f needle value 21", 4, "needle value 20.000, wanted 21"},
      {p + "set airspeed 20\nrun 1\nexpect needle f needle angle 20.5 within 0.1", 4, "wanted 20.5 within 0.100"},
      {"expect token airspeed inf", 1, "token airspeed is 0.000, wanted inf"},
      {"set airspeed nan\nexpect token airspeed 0", 2, "is nan"},
      {"set airspeed 5\nexpect token airspeed nan", 2, "wanted nan"},
      {"set airspeed inf\nexpect token airspeed -inf", 2, "wanted -inf"},
      {p + "set vertical_speed 1\nrun 1\nexpect icon f icon image 0", 4, "icon image 1, wanted 0"},
      {p + "run 1\nexpect value f string 4", 3, "value 3.000, wanted 4"},
      {p + "run 1\nexpect bitmap f icon 4099", 3, "bitmap shown none, wanted 4099"},
      {p + "run 1\nexpect text f string \"235\"", 3, "text \"234\", wanted \"235\""},
      {p + "set airspeed 20\nrun 1\nexpect offset f slider 20 -5", 4, "offset 20.000 -6.000"},
      {p + "set airspeed 20\nrun 1\nexpect position f moving 14 0", 4, "position 15.000 0.000"},
      {p + "set vertical_speed 2\nrun 1\nexpect rotation f sprite 2", 4, "rotation -2.000, wanted 2"},
      {p + "expect cursor f 5 5 2", 2, "cursor 1, wanted 2"},
      {p + "click f 35 5\nexpect events", 3, "events sent: 0x10174"},
      {p + "expect events 0x10174", 2, "events sent: none"},
      {p + "expect tooltip f 5 5 \"x\"", 2, "tooltip none"},
      {"expect windows switch_panel", 1, "open windows: none"},
      {"expect sounds play(1)=1", 1, "sound calls: none"},
      {"expect playing 8198 yes", 1, "sound 8198 is not playing"},
      {p + "run 1\nexpect bitmap f icon kBmpToggleLeverDown", 3, "bitmap shown none, wanted kBmpToggleLeverDown"},
      {"pin bus_voltage 24\nrun 1\nexpect token bus_voltage 0", 3, "is 24.000, wanted 0"},
  };
  for (const Case& c : cases) expect_refused(c, Kind::Expectation);
}

TEST(Scenario, RightExpectationsPassAndAreCounted) {
  // Goes through the accepted spellings as well as the expectations: elements by number, by name
  // and as `string#1`, and one token as both 61 and 0x3D. 0x1234 reads back as 4660. The sprite's
  // offset has endless decimals, so it needs a tolerance. Tokens set to infinity or NaN are
  // checked before another update runs.
  const std::string script = std::string("\xEF\xBB\xBF") + kPlace +  // a byte-order mark is allowed
                             "pin airspeed 20\n"                     // held against the flight model
                             "run 010\n"                             // decimal: ten updates
                             "expect needle f 1 value 20\n"
                             "expect needle f needle angle 20 within 0\n"
                             "expect offset f slider 20 -6\n"
                             "expect position f moving 15 0\n"
                             "expect offset f sprite 0 -37.333 within 0.001\n"
                             "expect rotation f sprite 0\n"
                             "expect text f string#1 \"234\"\n"
                             "expect value f string 3\n"
                             "expect value f needle 20 within 0\n"
                             "expect icon f icon image 0\n"
                             "expect bitmap f icon none\n"
                             "expect cursor f 5 5 1\n"
                             "click f 35 5 left\n"
                             "expect events 0x10174\n"
                             "set airspeed -inf\n"
                             "expect token airspeed -inf\n"
                             "set 61 nan\n"
                             "expect token 0x3D nan\n"
                             "expect sounds\n"
                             "expect windows\n"
                             "expect playing 8198 no\n"
                             "set com_frequency 0x1234\n"
                             "expect token com_frequency 4660\n"
                             "pin bus_voltage 24\n"
                             "run 1\n"
                             "expect token bus_voltage 24\n"
                             "hold f 5 5 3 right\n"
                             "trace off\n";
  const Outcome o = run(script);
  // Stops here on failure, with the runner's message, because the counts below would then be zeros
  // that say nothing.
  ASSERT_TRUE(o.passed) << o.message;
  // One for each `expect` line in the script; adding or removing one there changes this number.
  EXPECT_EQ(o.summary.expectations, 20u);
  // 10 from `run 010`, 1 from `run 1` and 3 from `hold`. Read as octal, 010 would give 8 and the
  // total would be 12.
  EXPECT_EQ(o.summary.updates, 14u);
}

// The trace prints, after each update, what changed since the last traced one, with units:
// everything the first time, then only the airspeed and the needle that follows it.
TEST(Scenario, TheTracePrintsWhatChangedWithUnitsAndTheLine) {
  q58::Host host(Q58_FIXTURE_MODULE_PATH);
  std::ostringstream out;
  // Not quiet, unlike in run(), because here the printed output is what is tested.
  q58::ScenarioRunner runner(host, out);
  runner.run_text(std::string(kPlace) + "trace on\nrun 2\nset airspeed 30\nrun 1\n", "case.q58");
  const std::string text = out.str();
  const size_t second = text.find("frame 2 (line 3)\n"), third = text.find("frame 3 (line 5)\n");
  // Both headings must be found before their positions are used to cut the text apart.
  ASSERT_NE(second, std::string::npos) << text;
  ASSERT_NE(third, std::string::npos) << text;
  const std::string first_frame = text.substr(0, second);
  EXPECT_NE(first_frame.find("  token airspeed 0.000 knots\n"), std::string::npos) << text;
  EXPECT_NE(first_frame.find("  f 7 string text \"234\"\n"), std::string::npos) << text;
  // Nothing changed in the second update, so its heading stands alone; a repeated value would show
  // up here.
  EXPECT_EQ(text.substr(second, third - second), "frame 2 (line 3)\n");
  // Compared to the end of the output, so an extra line fails too. Needle, slider, moving image
  // and sprite all follow the airspeed; the icon and the string do not, and must be absent.
  EXPECT_EQ(text.substr(third),
            "frame 3 (line 5)\n  token airspeed 30.000 knots\n"
            "  f 1 needle value 30.000 angle 30.000 deg\n"
            "  f 4 slider offset 30.000 -6.000 px\n"
            "  f 5 moving position 15.000 0.000\n"
            "  f 6 sprite offset 0.000 -56.000 px rotation 0.000 deg\n");
}

// The trace prints whatever a token holds, in full: huge, negative, NaN and infinite values of
// both kinds of token, a fraction in an integer token, BCD below zero and beyond 64 bits.
TEST(Scenario, TheTracePrintsEveryValueATokenCanHold) {
  // The doubles nearest 1e308 and the largest, as whole numbers.
  const std::string e308 =
      "1000000000000000010979063629440455417404923096773118463368106829031575854049114915371633289784946888"
      "9906124966972117251561159028374314008832830700919814604603127166450293302718569748969958855904333838"
      "4466165001178426897626212945177628091195786707458122783970171784415105291802893207873272974885715430"
      "223118336";
  // 309 digits, so formatting into a buffer sized for everyday values would cut it short.
  const std::string max =
      "1797693134862315708145274237317043567980705675258449965989174768031572607800285387605895586327668781"
      "7154045895351438246423432132688946418276846754670353751698604991057655128207624549009038932894407586"
      "8508455133942304583236903222948165808559332123348274797826204144723168738177180919299881250404026184"
      "124858368";
  // The three tokens print differently. Altitude has three decimals, and a tiny negative value
  // shows as 0.000 without a minus sign. Magnetos prints whole numbers without decimals, but 1.5
  // as 1.500. The frequency prints in hex: negative values down to -2^63 appear as their 64-bit
  // two's complement, so -1 is sixteen Fs, while -1e19 lies below that and gets a minus sign
  // before its magnitude.
  const struct {
    const char* token;
    const char* value;
    // The printed value alone, without the unit that may follow it.
    std::string traced;
  } cases[] = {
      {"altitude", "-1e308", "-" + e308 + ".000"},
      {"altitude", "1.7976931348623157e308", max + ".000"},
      {"altitude", "-0.0001", "0.000"},
      {"altitude", "nan", "nan"},
      {"altitude", "-inf", "-inf"},
      {"magnetos", "1e19", "10000000000000000000"},
      {"magnetos", "-3", "-3"},
      {"magnetos", "1.5", "1.500"},
      {"magnetos", "inf", "inf"},
      {"magnetos", "1.7976931348623157e308", max},
      {"com_frequency", "0x2345", "0x2345"},
      {"com_frequency", "-1", "0xFFFFFFFFFFFFFFFF"},
      {"com_frequency", "-9223372036854775808", "0x8000000000000000"},
      {"com_frequency", "-1e19", "-0x8AC7230489E80000"},
      {"com_frequency", "0", "0x0"},
      {"com_frequency", "1e19", "0x8AC7230489E80000"},
      {"com_frequency", "1180591620717411303424", "0x400000000000000000"},  // 2^70
  };
  for (const auto& c : cases) {
    // With a new host and runner, the single update is the first one traced, which prints
    // everything. A value equal to what the token already held, as 0 may be, is therefore printed
    // as well.
    q58::Host host(Q58_FIXTURE_MODULE_PATH);
    std::ostringstream out;
    q58::ScenarioRunner runner(host, out);
    runner.run_text("trace on\nset " + std::string(c.token) + " " + c.value + "\nrun 1\n", "case.q58");
    // The line break and indent before the name and the space after it keep the search from
    // stopping at a longer name that contains this one.
    const std::string text = out.str(), head = "\n  token " + std::string(c.token) + " ";
    const size_t at = text.find(head);
    ASSERT_NE(at, std::string::npos) << text;
    const size_t from = at + head.size();
    const std::string line = text.substr(from, text.find('\n', from) - from);
    // Cuts off the unit. For a token without one there is no space, find returns npos, and substr
    // keeps the whole line.
    EXPECT_EQ(line.substr(0, line.find(' ')), c.traced) << c.token << " " << c.value;
  }
}

// Every command is described at the top of scenario.h, where script writers look.
TEST(Scenario, EveryCommandIsDescribedInTheHeader) {
  std::ifstream in(Q58_SOURCE_DIR "/tools/bench/scenario.h");
  std::stringstream header;
  // If the header cannot be opened, the text stays empty and every command is reported as
  // undescribed, so a wrong path does not pass silently.
  header << in.rdbuf();
  // The name must open a comment line, after exactly three spaces, and be followed by a space. A
  // mention in the middle of a sentence does not count, nor does a longer command that begins with
  // the same letters. A new command needs such a line in the header, or this test fails and names
  // it.
  for (const auto& c : q58::ScenarioRunner::commands())
    EXPECT_NE(header.str().find("\n//   " + std::string(c.name) + " "), std::string::npos) << c.name;
}

}  // namespace
