/*
 * Runs bench scripts against a simulated host, one line at a time: the line is split into words,
 * matched by name in a command table, checked for its argument count and passed to the handler
 * there. Commands place gauges, change variables, press the mouse or step the host; expectations
 * compare what the host then shows. A bad line, a host error or a failed expectation throws with
 * the script name and line, which ends the script. Aliases, trace memory and the positions in the
 * event and sound logs belong to the runner and carry over from one script to the next, while the
 * summary starts afresh.
 */
#include "tools/bench/scenario.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <ostream>
#include <set>
#include <sstream>
#include <utility>

#include "base/file.h"
#include "base/text.h"
#include "module/sound_library.h"
#include "soundlib/fssound_control.h"

#if defined(_WIN32)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace q58 {

namespace {

// The most updates one command runs: about 15 hours of simulated time.
constexpr int64_t kMostUpdates = 1000000;
// A tolerance when an element expectation gives none: a thousandth, as the values print.
constexpr double kDefaultWithin = 0.0005;

}  // namespace

// ---- the command table -----------------------------------------------------------------------

using R = ScenarioRunner;

// ORDER: as the language is described at the top of scenario.h.
const R::Command R::kCommands[] = {
    {"gauge", 1, 3, "gauge NAME [as ALIAS]", &R::place},
    {"remove", 1, 1, "remove ALIAS", &R::remove},
    {"set", 2, 2, "set TOKEN VALUE", &R::set},
    {"pin", 2, 2, "pin TOKEN VALUE", &R::pin},
    {"field", 1, 1, "field FEET", &R::field},
    {"run", 1, 1, "run UPDATES", &R::run},
    {"trace", 1, 1, "trace on|off", &R::trace},
    {"show", 0, 1, "show [ALIAS]", &R::show},
    {"note", 1, SIZE_MAX, "note TEXT", &R::note},
    {"click", 3, 4, "click ALIAS X Y [left|right]", &R::click},
    {"press", 3, 4, "press ALIAS X Y [left|right]", &R::click},
    {"move", 3, 3, "move ALIAS X Y", &R::move},
    {"release", 1, 1, "release ALIAS", &R::release},
    {"hold", 4, 5, "hold ALIAS X Y UPDATES [left|right]", &R::hold},
    {"tooltip", 3, 3, "tooltip ALIAS X Y", &R::tooltip},
    {"expect needle", 4, 6, "expect needle ALIAS ELEMENT value|angle V [within T]", &R::expect_needle},
    {"expect value", 3, 5, "expect value ALIAS ELEMENT V [within T]", &R::expect_value},
    {"expect icon", 4, 4, "expect icon ALIAS ELEMENT image N", &R::expect_icon},
    {"expect bitmap", 3, 3, "expect bitmap ALIAS ELEMENT ID|NAME|none", &R::expect_bitmap},
    {"expect text", 3, 3, "expect text ALIAS ELEMENT \"TEXT\"", &R::expect_text},
    {"expect offset", 4, 6, "expect offset ALIAS ELEMENT X Y [within T]", &R::expect_offset},
    {"expect position", 4, 6, "expect position ALIAS ELEMENT X Y [within T]", &R::expect_position},
    {"expect rotation", 3, 5, "expect rotation ALIAS ELEMENT DEGREES [within T]", &R::expect_rotation},
    {"expect tooltip", 4, 4, "expect tooltip ALIAS X Y \"TEXT\"", &R::expect_tooltip},
    {"expect cursor", 4, 6, "expect cursor ALIAS X Y CURSOR [help ID]", &R::expect_cursor},
    {"expect token", 2, 4, "expect token TOKEN VALUE [within T]", &R::expect_token},
    {"expect events", 0, SIZE_MAX, "expect events [ID[:VALUE] ...]", &R::expect_events},
    {"expect sounds", 0, SIZE_MAX, "expect sounds [except KIND] [CALL ...]", &R::expect_sounds},
    {"expect playing", 2, 2, "expect playing RESOURCE yes|no", &R::expect_playing},
    {"expect windows", 0, SIZE_MAX, "expect windows [NAME ...]", &R::expect_windows},
};

std::span<const R::Command> ScenarioRunner::commands() { return {kCommands, std::size(kCommands)}; }

// ---- words -----------------------------------------------------------------------------------

std::vector<std::string> split_script_line(const std::string& line) {
  // Quotes only switch the meaning of blanks and '#', and may open or close inside a word: ab"c
  // d"e is the single word abc de. There is no escape, so a word cannot contain a double quote.
  std::vector<std::string> words;
  std::string word;
  // have records that a word has begun, even when it is still empty. Without it, "" would vanish
  // instead of giving an empty word, and an expected empty text could not be written.
  bool quoted = false, have = false;
  for (char c : line) {
    if (c == '"') {
      quoted = !quoted;
      have = true;
    } else if (!quoted && c == '#' && !have) {
      break;  // a comment starts a word; within one, '#' is part of it (needle#2)
    } else if (!quoted && (c == ' ' || c == '\t' || c == '\r')) {
      // The exchange hands the word over and leaves an empty one for the next, so a run of blanks
      // adds no empty words.
      if (have) words.push_back(std::exchange(word, {}));
      have = false;
    } else {
      word += c;
      have = true;
    }
  }
  // Quotes end on the line where they open. No place is known here; run_text catches this error
  // and throws it again with the script and line.
  if (quoted) throw ScenarioError{Error::Kind::Script, "unclosed double quote"};
  if (have) words.push_back(word);
  return words;
}

// Every finite double in full, from std::to_chars (exact, and the same in every C++ runtime):
// up to 309 digits before the point, a sign, the point and the decimals.
constexpr size_t kFixedDigits = std::numeric_limits<double>::max_exponent10 + 1;

// The longest result is a sign, 309 digits, the point and 3 decimals, 314 characters in a buffer
// of 317, so the conversion cannot run out of room and its error code needs no look. A tiny
// negative such as -0.0004 rounds to "-0.000" and loses its sign, so that equal-looking values
// also print equally.
std::string fixed3(double value) {
  if (std::isnan(value)) return "nan";  // whatever its sign
  char buffer[kFixedDigits + 8];
  const auto printed = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 3);
  std::string s(buffer, printed.ptr);
  if (s == "-0.000") s = "0.000";
  return s;
}

// Decimal, or hexadecimal after 0x (a BCD frequency reads best so), with an optional minus.
double ScenarioRunner::real(const std::string& word, bool any_value) const {
  // script_error throws, so the value is only read from the optional once it is known to be there.
  const std::optional<double> v = decimal_or_hex(word);
  if (!v) script_error("'" + word + "' is not a number");
  if (!any_value && !std::isfinite(*v)) script_error("'" + word + "' is not a finite number, which this place needs");
  return *v;
}

// Decimal or 0x hexadecimal, with a minus sign where the range allows one.
int64_t ScenarioRunner::whole(const std::string& word, int64_t least, int64_t most) const {
  // The minus comes off before the 0x prefix is looked for, so -0x10 reads as -16.
  const bool negative = !word.empty() && word[0] == '-';
  std::string_view digits(word);
  if (negative) digits.remove_prefix(1);
  int base = 10;
  // At least one digit must follow the prefix. A bare 0x stays decimal and is then refused,
  // because reading stops at the x.
  if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X'))
    digits.remove_prefix(2), base = 16;
  uint64_t magnitude = 0;
  const auto [at, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, base);
  // The reading must use up the whole word: 12x stops at the x and is refused, as are an empty
  // word, a lone minus and a second sign.
  const bool read = !digits.empty() && error == std::errc() && at == digits.data() + digits.size() &&
                    magnitude <= (uint64_t(1) << 62);
  const int64_t v = negative ? -int64_t(magnitude) : int64_t(magnitude);
  if (!read || v < least || v > most)
    script_error("'" + word + "' is not a whole number from " + std::to_string(least) + " to " + std::to_string(most));
  return v;
}

uint32_t ScenarioRunner::update_count(const std::string& word) const { return uint32_t(whole(word, 0, kMostUpdates)); }

// "within T" at `at` (then nothing after it), or the fallback when the line ends at `at`.
double ScenarioRunner::within(const Words& w, size_t at, double fallback) const {
  // Callers pass an `at` no greater than the word count, which the least counts in the command
  // table ensure. That keeps w[at] in the message below within the words.
  if (w.size() == at) return fallback;
  if (w.size() != at + 2 || w[at] != "within") script_error("expected 'within T' after the value, not '" + w[at] + "'");
  const double t = real(w[at + 1]);
  if (t < 0) script_error("a tolerance cannot be negative (" + w[at + 1] + ")");
  return t;
}

// The button is an optional last word; a line that ends before it means the left one.
MouseButton ScenarioRunner::button(const Words& w, size_t at) const {
  if (w.size() <= at || w[at] == "left") return MouseButton::Left;
  if (w[at] == "right") return MouseButton::Right;
  script_error("the button is 'left' or 'right', not '" + w[at] + "'");
}

// A name is tried before a number, so a table name that began with a digit would still be found. A
// number must be in the table too, which lets callers look up the returned token's details without
// another check.
uint32_t ScenarioRunner::token_of(const std::string& word) const {
  if (const TokenInfo* t = find_token(word)) return t->token;
  if (!word.empty() && std::isdigit(static_cast<unsigned char>(word[0]))) {
    const uint32_t token = uint32_t(whole(word, 0, UINT32_MAX));
    if (find_token(token) != nullptr) return token;
    script_error("the host's variable table has no token " + word);
  }
  std::vector<std::string> names;
  for (const TokenInfo& t : token_table()) names.push_back(t.name);
  script_error("unknown token '" + word + "'" + did_you_mean(word, names));
}

// Aliases, not gauge names, are what script lines refer to. When one is unknown, the aliases
// placed so far are offered as suggestions.
InstanceId ScenarioRunner::gauge_id(const std::string& alias) const {
  auto it = aliases_.find(alias);
  if (it != aliases_.end()) return it->second;
  std::vector<std::string> placed;
  for (const auto& [name, id] : aliases_) placed.push_back(name);
  script_error("no gauge placed as '" + alias + "'" + did_you_mean(alias, placed));
}

// Counts on the kinds being numbered from 0 with kElementSprite as the last; a kind numbered above
// it could not be named in a script until this bound moves.
static int kind_named(const std::string& name) {
  for (uint32_t k = 0; k <= kElementSprite; ++k)
    if (name == element_kind_name(k)) return int(k);
  return -1;
}

// An element by index in drawing order, by kind (the first of it) or as kind#n (n from 1).
ElementView& ScenarioRunner::element_of(InstanceId id, const std::string& word) {
  // The result refers into the gauge's own list of elements, so use it before anything removes the
  // gauge or alters that list.
  auto& views = host_.instance(id).elements;
  if (!word.empty() && std::isdigit(static_cast<unsigned char>(word[0]))) {
    const int64_t index = whole(word, 0, UINT32_MAX);
    if (size_t(index) >= views.size())
      script_error("the gauge has no element " + word + " (it has " + std::to_string(views.size()) + ")");
    return views[size_t(index)];
  }
  // Without a '#' the position is npos, and substr(0, npos) is the whole word: "needle" means the
  // first needle, "needle#2" the second.
  const size_t hash = word.find('#');
  const int kind = kind_named(word.substr(0, hash));
  if (kind < 0) script_error("'" + word + "' names no element (use an index, a kind or kind#n)");
  const int64_t nth = hash == std::string::npos ? 1 : whole(word.substr(hash + 1), 1, UINT32_MAX);
  // seen goes up only for elements of the wanted kind, because && stops before the count for the
  // others. With needle, icon, needle in the list, needle#2 passes the icon and returns index 2.
  int64_t seen = 0;
  for (ElementView& v : views)
    if (int(v.element->kind) == kind && ++seen == nth) return v;
  script_error("the gauge has no element " + word);
}

// The element the line names (words 2 and 3), which must be of the view's kind.
template <typename View>
const View& ScenarioRunner::element_as(const Words& w, const char* reads) {
  // Serves expectations that read exactly one kind of view. A valid element of another kind is a
  // mistake in the script, not a failed expectation, so it ends in script_error, with `reads`
  // saying what was needed.
  const ElementView& v = element_of(gauge_id(w[2]), w[3]);
  if (const View* view = v.as<View>()) return *view;
  script_error("element " + w[3] + " of " + w[2] + " is " + a_kind(v.element->kind) + "; 'expect " + w[1] + "' reads " +
               reads);
}

// ---- running a script ------------------------------------------------------------------------

ScenarioRunner::ScenarioRunner(Host& host, std::ostream& out, ScenarioOptions options)
    : host_(host), out_(out), options_(options) {
  // Events sent before the runner existed are skipped, so the first 'expect events' reports only
  // later ones.
  events_seen_ = host_.events().size();
  FSSoundClearCalls();  // the calls made before the runner are not its scripts'
}

ScenarioSummary ScenarioRunner::run_file(const std::filesystem::path& script) {
  const std::optional<std::string> text = read_text(script);
  // No line has run yet, so this error names the file in its text instead of carrying a place.
  if (!text) throw ScenarioError{Error::Kind::Script, "cannot read scenario " + script.string()};
  return run_text(*text, script.string());
}

ScenarioSummary ScenarioRunner::run_text(const std::string& text, const std::string& source_name, int first_line) {
  // source_ and line_number_ are what script_error and failed put into their errors, so they must
  // be current before a line is handled.
  source_ = source_name;
  take_sound_calls();  // what happened before this script is not counted in its summary
  // The reset has to follow the emptying of the sound log above, which adds older plays to the
  // summary about to be discarded.
  summary_ = {};
  // A UTF-8 byte order mark would otherwise stick to the first word and make the first command
  // unknown.
  std::istringstream in(text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text);
  std::string raw;
  // The loop adds one before it handles a line. With first_line 10 the count starts at 9 and the
  // first line reports as 10, so a script embedded in a larger text can give that text's line
  // numbers.
  line_number_ = first_line - 1;
  while (std::getline(in, raw)) {
    ++line_number_;
    Words w;
    try {
      w = split_script_line(raw);
    } catch (const ScenarioError& e) {
      // The splitter's error has no place; throwing its text through script_error adds the script
      // and line.
      script_error(std::string(e.text()));
    }
    // Blank lines and lines holding only a comment give no words; line() reads w[0] and depends on
    // this.
    if (w.empty()) continue;
    try {
      line(w);
    } catch (const HostError& e) {
      // Only host errors are converted. A ScenarioError from a handler already carries its place
      // and goes on as it is.
      throw ScenarioError{Error::Kind::Host, {source_, line_number_}, e.what()};
    }
    // Errors the host has gathered are looked at after the whole line, so 'run 100' finishes its
    // 100 updates before one is reported. The first error ends the script.
    for (const std::string& error : host_.take_errors())
      throw ScenarioError{Error::Kind::Host, {source_, line_number_}, error};
  }
  // A last line such as a click can cause sound calls with no update after it; this adds their
  // plays to the summary before it is returned.
  take_sound_calls();
  return summary_;
}

// Does not return. Functions with a result end on this call in their error paths, and checks
// before an index or a dereference rely on it too.
void ScenarioRunner::script_error(const std::string& message) const {
  throw ScenarioError{Error::Kind::Script, {source_, line_number_}, message};
}

// Used when the script is sound but the host shows something else; its own error kind lets a
// caller tell the two apart.
void ScenarioRunner::failed(const std::string& message) const {
  throw ScenarioError{Error::Kind::Expectation, {source_, line_number_}, "expectation failed: " + message};
}

// An expectation's name takes two words, and its arguments are counted after both: 'expect needle
// alt 0 value 5' has 6 words, so 4 are given, the least its row allows. Since the count is checked
// before the call, handlers may index the required words without testing the size.
void ScenarioRunner::line(const Words& w) {
  const bool expectation = w[0] == "expect";
  if (expectation && w.size() < 2) script_error("usage: expect WHAT ... (needle, icon, bitmap, text, ...)");
  const std::string name = expectation ? "expect " + w[1] : w[0];
  const size_t given = w.size() - (expectation ? 2 : 1);
  for (const Command& c : kCommands) {
    if (name != c.name) continue;
    if (given < c.least || given > c.most) script_error(std::string("usage: ") + c.usage);
    (this->*c.handler)(w);
    // Reached only when the handler did not throw, so the summary counts the expectations that
    // held.
    if (expectation) ++summary_.expectations;
    return;
  }
  std::vector<std::string> known;
  for (const Command& c : kCommands) {
    const std::string n = c.name;
    // Suggestions come from the half of the table the line meant. Expectations are offered without
    // their "expect ", 7 characters, because only the second word was wrong.
    if (!expectation && !n.starts_with("expect ")) known.push_back(n);
    if (expectation && n.starts_with("expect ")) known.push_back(n.substr(7));
  }
  // Lets a misspelt 'expect' be suggested as well, since the table has no row with that bare name.
  if (!expectation) known.push_back("expect");
  if (expectation) script_error("unknown expectation '" + w[1] + "'" + did_you_mean(w[1], known));
  script_error("unknown command '" + w[0] + "'" + did_you_mean(w[0], known));
}

// ---- commands --------------------------------------------------------------------------------

void ScenarioRunner::place(const Words& w) {
  // The table allows 1 to 3 arguments, but two of them (an 'as' with no alias) make no sense, so
  // three words in all are refused here.
  if (w.size() == 3 || (w.size() == 4 && w[2] != "as")) script_error("usage: gauge NAME [as ALIAS]");
  // Without 'as', the gauge's own name becomes its alias; placing the same gauge twice therefore
  // needs an alias for one of them.
  const std::string& alias = w.size() == 4 ? w[3] : w[1];
  if (aliases_.count(alias)) script_error("a gauge is already placed as '" + alias + "'");
  // Asked before creating so that a wrong name is reported as a script error with suggestions;
  // definitions without a name cannot be suggested.
  if (host_.find_gauge(w[1]) == nullptr) {
    std::vector<std::string> names;
    for (GaugeDefinition* g : host_.gauges())
      if (g->name != nullptr) names.push_back(g->name);
    script_error("the module has no gauge named '" + w[1] + "'" + did_you_mean(w[1], names));
  }
  // The right side of an assignment is evaluated first, so if create throws, no alias is left
  // without a gauge.
  aliases_[alias] = host_.create(w[1]);
}

// Gives an alias to a gauge that already exists, placed by something other than a script line. The
// entry in kept_ makes remove refuse it, and errors carry placed_at because no script line is
// involved.
void ScenarioRunner::adopt(const std::string& alias, InstanceId id, const Place& placed_at) {
  if (aliases_.count(alias))
    throw ScenarioError{Error::Kind::Script, placed_at, "a gauge is already placed as '" + alias + "'"};
  aliases_[alias] = id;
  kept_[alias] = placed_at;
}

void ScenarioRunner::remove(const Words& w) {
  if (auto kept = kept_.find(w[1]); kept != kept_.end())
    script_error("'" + w[1] + "' is placed by " + place_text(kept->second) +
                 " for the whole run; a script cannot remove it");
  // The host is asked while the alias still resolves; erasing it first would make gauge_id fail.
  host_.remove(gauge_id(w[1]));
  aliases_.erase(w[1]);
  // Forgetting the traced lines makes a later gauge under the same alias print in full on its
  // first traced update, instead of being compared with the removed one.
  traced_elements_.erase(w[1]);
}

void ScenarioRunner::set(const Words& w) {
  const uint32_t token = token_of(w[1]);
  const double value = real(w[2], true);
  // Can be dereferenced without a test because token_of accepts only tokens of the table.
  const TokenInfo& info = *find_token(token);
  // A derived token is refused and the line to use instead is spelled out with the script's own
  // value. pin has no such check, so it takes derived tokens too.
  if (info.derived_by != nullptr)
    script_error(std::string(info.name) + " is derived by " + info.derived_by + "; use 'pin " + info.name + " " + w[2] +
                 "' to hold it");
  host_.variables().set(token, value);
}

void ScenarioRunner::pin(const Words& w) { host_.variables().pin(token_of(w[1]), real(w[2], true)); }

void ScenarioRunner::field(const Words& w) { host_.aircraft().flight().set_field_elevation(real(w[1], false)); }

void ScenarioRunner::run(const Words& w) { step(update_count(w[1])); }

void ScenarioRunner::trace(const Words& w) {
  if (w[1] != "on" && w[1] != "off") script_error("usage: trace on|off");
  // Changes the runner's own options, so the setting lasts into later scripts until another trace
  // line.
  options_.trace = w[1] == "on";
}

void ScenarioRunner::show(const Words& w) {
  if (w.size() == 2) print_gauge(gauge_id(w[1]));
  else print_all();
}

// The words are joined by single blanks, so runs of blanks outside quotes shrink to one, quote
// marks are dropped, and an unquoted '#' at the start of a word ends the note.
void ScenarioRunner::note(const Words& w) {
  if (options_.quiet) return;
  out_ << "--";
  for (size_t i = 1; i < w.size(); ++i) out_ << " " << w[i];
  out_ << "\n";
}

// Handles both 'click' and 'press'; w[0] tells them apart. A press leaves the button down until a
// 'release' line, so the updates in between run with it held.
void ScenarioRunner::click(const Words& w) {
  const InstanceId id = gauge_id(w[1]);
  // The numbers and the button are read before the host is touched, except that a wrong button
  // word is found while the arguments of press are being evaluated, which is still before the
  // call.
  const double x = real(w[2]), y = real(w[3]);
  host_.press(id, x, y, button(w, 4));
  if (w[0] == "click") host_.release(id);
}

void ScenarioRunner::move(const Words& w) { host_.move(gauge_id(w[1]), real(w[2]), real(w[3])); }

void ScenarioRunner::release(const Words& w) { host_.release(gauge_id(w[1])); }

// Every word is read before the press, so a mistake in the line cannot leave the button down. With
// 0 updates this is the same as a click.
void ScenarioRunner::hold(const Words& w) {
  const InstanceId id = gauge_id(w[1]);
  const double x = real(w[2]), y = real(w[3]);
  const uint32_t updates = update_count(w[4]);
  const MouseButton b = button(w, 5);
  host_.press(id, x, y, b);
  step(updates);
  host_.release(id);
}

// Prints even when the options are quiet, unlike show and note.
void ScenarioRunner::tooltip(const Words& w) {
  auto text = host_.tooltip(gauge_id(w[1]), real(w[2]), real(w[3]));
  out_ << "tooltip " << w[1] << ": " << (text ? "\"" + *text + "\"" : "none") << "\n";
}

// The host goes one update at a time so that sound calls are collected and changes are traced per
// update; a single larger step would show only the state at its end.
void ScenarioRunner::step(uint64_t updates) {
  for (uint64_t i = 0; i < updates; ++i) {
    host_.step(1);
    take_sound_calls();
    ++summary_.updates;
    if (options_.trace && !options_.quiet) print_changes();
  }
}

// ---- printing --------------------------------------------------------------------------------

static std::string view_text(const ElementView& v) {
  // The kinds are tried in turn, and an element that matches none gives an empty text, which
  // gauge_lines takes as nothing to show.
  if (auto* n = v.as<NeedleView>()) return "value " + fixed3(n->value) + " angle " + fixed3(n->angle) + " deg";
  if (auto* i = v.as<IconView>())
    return "image " + std::to_string(i->image) +
           (i->shown_bitmap >= 0 ? " bitmap " + std::to_string(i->shown_bitmap) : " bitmap none");
  if (auto* s = v.as<SliderView>()) return "offset " + fixed3(s->offset_x) + " " + fixed3(s->offset_y) + " px";
  if (auto* m = v.as<MovingView>()) return "position " + fixed3(m->position_x) + " " + fixed3(m->position_y);
  if (auto* s = v.as<SpriteView>())
    return "offset " + fixed3(s->offset_x) + " " + fixed3(s->offset_y) + " px rotation " + fixed3(s->rotation) + " deg";
  if (auto* s = v.as<StringView>()) return "text \"" + s->text + "\"";
  return {};
}

// "  ALIAS INDEX KIND what it shows", for every element that shows something.
static std::vector<std::string> gauge_lines(const std::string& alias, const GaugeInstance& g) {
  // Elements with nothing to show keep an empty line, so that position i in the result stays
  // element i. print_changes compares by position and the printers skip the empty ones.
  std::vector<std::string> out;
  for (size_t i = 0; i < g.elements.size(); ++i) {
    const std::string text = view_text(g.elements[i]);
    out.push_back(text.empty() ? std::string()
                               : "  " + alias + " " + std::to_string(i) + " " +
                                     element_kind_name(g.elements[i].element->kind) + " " + text);
  }
  return out;
}

void ScenarioRunner::print_gauge(InstanceId id) {
  if (options_.quiet) return;
  // Works back from the id to its alias, because the lines are printed under the name the script
  // uses.
  for (const auto& [alias, placed] : aliases_)
    if (placed == id)
      for (const std::string& l : gauge_lines(alias, host_.instance(id)))
        if (!l.empty()) out_ << l << "\n";
}

void ScenarioRunner::print_all() {
  for (const auto& [alias, id] : aliases_) print_gauge(id);
}

// Hexadecimal digits in capitals.
static std::string hex_digits(uint64_t n) {
  // 64 bits need at most 16 hexadecimal digits, so the conversion fits.
  char buffer[24];
  const auto printed = std::to_chars(buffer, buffer + sizeof buffer, n, 16);
  std::string s(buffer, printed.ptr);
  for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// The hexadecimal digits of a whole number of any size.
static std::string hex_digits(double whole) {
  int exponent = 0;
  const double fraction = std::frexp(whole, &exponent);  // whole = fraction * 2^exponent
  // frexp gives a fraction from 0.5 up to 1, so times 2^53 it is a whole number that holds every
  // bit of the double. For 255 the mantissa is 255 * 2^45 and the exponent becomes -45; shifting
  // right by 45 gives FF.
  uint64_t mantissa = uint64_t(std::ldexp(fraction, 53));
  exponent -= 53;
  if (exponent < 0) return hex_digits(mantissa >> -exponent);  // only zero bits go: it is whole
  // Four binary places make one hexadecimal digit: the remainder is shifted into the mantissa, at
  // most 56 bits, and the rest become zeros. For 2^60 the mantissa is 2^52 and the exponent 8, so
  // a 1 with 13 zeros gains 2 more.
  return hex_digits(mantissa << (exponent % 4)) + std::string(size_t(exponent / 4), '0');
}

std::string token_value_text(const TokenInfo& t, double v) {
  // Fractions, infinities and NaN of an integer token still print in the three-decimal form, so an
  // odd value shows as it is instead of being cut to a whole number.
  if (t.type != TokenType::Integer || !std::isfinite(v) || v != std::trunc(v)) return fixed3(v);
  if (std::string(t.unit) == "BCD") {
    // Below zero as the 64 bits of the whole number while it has 64 bits; beyond, with a sign.
    if (v >= -0x1p63 && v < 0) return "0x" + hex_digits(uint64_t(int64_t(v)));
    // A BCD value reads digit by digit in hexadecimal: 4660 prints as 0x1234. Below -2^63 the cast
    // above would not fit, so the size is printed after a sign.
    return (v < 0 ? "-0x" : "0x") + hex_digits(std::fabs(v));
  }
  // Negative zero equals 0 as well and would otherwise print as "-0".
  if (v == 0) return "0";
  char buffer[kFixedDigits + 2];
  const auto printed = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, 0);
  return std::string(buffer, printed.ptr);
}

// The update's number and the script line, then every token and element line that changed
// since the last traced update (everything, the first time).
void ScenarioRunner::print_changes() {
  out_ << "frame " << host_.frame() << " (line " << line_number_ << ")\n";
  for (const TokenInfo& t : token_table()) {
    // A token without a value is traced as NaN.
    const double v = host_.variables().get(t.token).value_or(NAN);
    auto it = traced_tokens_.find(t.token);
    // NaN does not equal itself, so without the second test a token that stays NaN would be
    // printed again on each traced update.
    const bool same = it != traced_tokens_.end() && (it->second == v || (std::isnan(it->second) && std::isnan(v)));
    if (same) continue;
    traced_tokens_[t.token] = v;
    out_ << "  token " << t.name << " " << token_value_text(t, v) << " " << t.unit << "\n";
  }
  for (const auto& [alias, id] : aliases_) {
    std::vector<std::string> now = gauge_lines(alias, host_.instance(id));
    // The first look-up of an alias creates an empty list, which makes all its lines count as
    // changed.
    std::vector<std::string>& before = traced_elements_[alias];
    for (size_t i = 0; i < now.size(); ++i)
      if (!now[i].empty() && (i >= before.size() || before[i] != now[i])) out_ << now[i] << "\n";
    before = std::move(now);
  }
}

// ---- expectations on elements ------------------------------------------------------------------

// Equal (so an infinity can be expected, and a NaN where a NaN is wanted) or within the tolerance.
static bool close_to(double got, double want, double within) {
  // NaN matches only NaN; without this line the comparisons below would be false even for a wanted
  // NaN.
  if (std::isnan(want) || std::isnan(got)) return std::isnan(want) && std::isnan(got);
  // The equality is needed for infinities, whose difference is NaN and fails the test against the
  // tolerance.
  return got == want || std::fabs(got - want) <= within;
}

// A tolerance of zero adds nothing to the message.
static std::string tolerance_text(double within) { return within > 0 ? " within " + fixed3(within) : ""; }

void ScenarioRunner::expect_needle(const Words& w) {
  const NeedleView& v = element_as<NeedleView>(w, "a needle");
  if (w[4] != "value" && w[4] != "angle") script_error("a needle is read by 'value' or 'angle', not '" + w[4] + "'");
  // The default tolerance lets a printed value be copied into a script: 12.3456 prints as 12.346,
  // and the difference of 0.0004 is within 0.0005.
  const double want = real(w[5]), t = within(w, 6, kDefaultWithin);
  const double got = w[4] == "value" ? v.value : v.angle;
  if (!close_to(got, want, t)) failed("needle " + w[4] + " " + fixed3(got) + ", wanted " + w[5] + tolerance_text(t));
}

// The update callback's last result, of the elements that have one: a needle, an icon, a string.
void ScenarioRunner::expect_value(const Words& w) {
  const ElementView& e = element_of(gauge_id(w[2]), w[3]);
  // Points at the field of whichever view matches and stays null for the other kinds, which are
  // then reported as a mistake in the script.
  const double* got = nullptr;
  if (const auto* n = e.as<NeedleView>()) got = &n->value;
  if (const auto* i = e.as<IconView>()) got = &i->value;
  if (const auto* s = e.as<StringView>()) got = &s->value;
  if (got == nullptr)
    script_error("element " + w[3] + " of " + w[2] + " is " + a_kind(e.element->kind) +
                 "; 'expect value' reads a needle, an icon or a string");
  const double want = real(w[4]), t = within(w, 5, kDefaultWithin);
  if (!close_to(*got, want, t)) failed("value " + fixed3(*got) + ", wanted " + w[4] + tolerance_text(t));
}

void ScenarioRunner::expect_icon(const Words& w) {
  const IconView& v = element_as<IconView>(w, "an icon");
  if (w[4] != "image") script_error("an icon is read by 'image', not '" + w[4] + "'");
  const int64_t want = whole(w[5], INT32_MIN, INT32_MAX);
  // Compares the image number itself; the bitmap shown for it is what 'expect bitmap' reads.
  if (v.image != want) failed("icon image " + std::to_string(v.image) + ", wanted " + w[5]);
}

// One row of the table below: the spelling a script may use and the id it stands for.
struct NamedBitmap {
  const char* name;
  int32_t id;
};

// The list is included inside the initializer, where each Q58_BITMAP entry becomes a row and #name
// turns the name into text. An entry added to that header can therefore be used in scripts with no
// change here.
static const NamedBitmap kNamedBitmaps[] = {
#define Q58_BITMAP(name, id) {#name, id},
#include "module/bitmap_list.h"
};

// A bitmap id: a number, or a name from the module's list of named bitmaps.
int64_t ScenarioRunner::bitmap_id(const std::string& word) const {
  // A leading minus also goes to whole, which refuses it with the allowed range; otherwise -1
  // would be reported as an unknown name.
  if (!word.empty() && (std::isdigit(static_cast<unsigned char>(word[0])) || word[0] == '-'))
    return whole(word, 0, INT32_MAX);
  std::vector<std::string> names;
  for (const NamedBitmap& b : kNamedBitmaps) {
    if (word == b.name) return b.id;
    names.push_back(b.name);
  }
  script_error("no bitmap is named '" + word + "'" + did_you_mean(word, names));
}

void ScenarioRunner::expect_bitmap(const Words& w) {
  const IconView& v = element_as<IconView>(w, "an icon");
  // 'none' becomes -1, which a number on the line cannot give because bitmap_id reads from 0 up.
  const int64_t want = w[4] == "none" ? -1 : bitmap_id(w[4]);
  if (v.shown_bitmap != want)
    failed("bitmap shown " + (v.shown_bitmap < 0 ? std::string("none") : std::to_string(v.shown_bitmap)) + ", wanted " +
           w[4]);
}

void ScenarioRunner::expect_text(const Words& w) {
  const StringView& v = element_as<StringView>(w, "a string");
  // The whole text must match exactly, blanks and case included.
  if (v.text != w[4]) failed("text \"" + v.text + "\", wanted \"" + w[4] + "\"");
}

// Words 4 and 5 against a pair of values, within the tolerance that may follow them.
void ScenarioRunner::expect_pair(const Words& w, const char* what, double x, double y) {
  // One tolerance serves both values, and both must be within it. The words are parsed before
  // comparing, so a malformed number is a script error even when the first value is already off.
  const double want_x = real(w[4]), want_y = real(w[5]), t = within(w, 6, kDefaultWithin);
  if (!close_to(x, want_x, t) || !close_to(y, want_y, t))
    failed(std::string(what) + " " + fixed3(x) + " " + fixed3(y) + ", wanted " + w[4] + " " + w[5] + tolerance_text(t));
}

void ScenarioRunner::expect_offset(const Words& w) {
  const ElementView& e = element_of(gauge_id(w[2]), w[3]);
  // Sliders and sprites both have an offset but are separate view types, so element_as, which
  // takes one type, cannot serve here.
  if (const auto* slider = e.as<SliderView>()) return expect_pair(w, "offset", slider->offset_x, slider->offset_y);
  if (const auto* sprite = e.as<SpriteView>()) return expect_pair(w, "offset", sprite->offset_x, sprite->offset_y);
  script_error("element " + w[3] + " of " + w[2] + " is " + a_kind(e.element->kind) +
               "; 'expect offset' reads a slider or a sprite");
}

void ScenarioRunner::expect_position(const Words& w) {
  const MovingView& v = element_as<MovingView>(w, "a moving image");
  expect_pair(w, "position", v.position_x, v.position_y);
}

void ScenarioRunner::expect_rotation(const Words& w) {
  const SpriteView& v = element_as<SpriteView>(w, "a sprite");
  const double want = real(w[4]), t = within(w, 5, kDefaultWithin);
  // Angles are compared as plain numbers, not around the circle: 360 does not match 0.
  if (!close_to(v.rotation, want, t)) failed("rotation " + fixed3(v.rotation) + ", wanted " + w[4] + tolerance_text(t));
}

// ---- other expectations ----------------------------------------------------------------------

void ScenarioRunner::expect_tooltip(const Words& w) {
  auto text = host_.tooltip(gauge_id(w[2]), real(w[3]), real(w[4]));
  // A missing tooltip fails even against "", because having none is not the same as an empty one.
  if (!text || *text != w[5])
    failed("tooltip " + (text ? "\"" + *text + "\"" : std::string("none")) + ", wanted \"" + w[5] + "\"");
}

void ScenarioRunner::expect_cursor(const Words& w) {
  const InstanceId id = gauge_id(w[2]);
  const double x = real(w[3]), y = real(w[4]);
  const int64_t cursor = whole(w[5], INT32_MIN, INT32_MAX);
  // The table allows up to 6 arguments; 7 words would be 'help' without its ID, and 8 must have
  // 'help' in front of it.
  if (w.size() == 7 || (w.size() == 8 && w[6] != "help"))
    script_error("usage: expect cursor ALIAS X Y CURSOR [help ID]");
  // -1 marks that no help id was asked for; an ID on the line is at least 0, so the two cannot be
  // confused.
  const int64_t help = w.size() == 8 ? whole(w[7], 0, UINT32_MAX) : -1;
  const PointerInfo p = host_.pointer(id, x, y);
  if (p.cursor != cursor) failed("cursor " + std::to_string(p.cursor) + ", wanted " + w[5]);
  if (help >= 0 && p.help_id != help) failed("help id " + std::to_string(p.help_id) + ", wanted " + w[7]);
}

void ScenarioRunner::expect_token(const Words& w) {
  const uint32_t token = token_of(w[2]);
  // Unlike the element expectations, a token must match exactly unless the line gives a tolerance.
  // Values that are not finite are accepted here, as in set and pin.
  const double want = real(w[3], true), t = within(w, 4, 0.0);
  const double got = host_.variables().get(token).value_or(NAN);
  if (!close_to(got, want, t)) failed("token " + w[2] + " is " + fixed3(got) + ", wanted " + w[3] + tolerance_text(t));
}

// Asks the sound library itself; on Windows the operation is reached by its ordinal, as the
// module reaches it.
static bool library_is_playing(uint32_t handle) {
#if defined(_WIN32)
  using IsPlaying = uint32_t(__stdcall*)(uint32_t);
  // Looked up once and kept. GetModuleHandleA does not load the DLL, so it must be in the process
  // before the first call; otherwise the pointer stays null and each sound counts as not playing.
  static const auto is_playing = reinterpret_cast<IsPlaying>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleA("FSSound.dll"), MAKEINTRESOURCEA(kSoundOrdinalIsPlaying))));
  return is_playing != nullptr && is_playing(handle) != 0;
#else
  return SoundIsPlaying(handle) != 0;
#endif
}

void ScenarioRunner::expect_playing(const Words& w) {
  const uint32_t resource = uint32_t(whole(w[2], 0, UINT32_MAX));
  if (w[3] != "yes" && w[3] != "no") script_error("usage: expect playing RESOURCE yes|no");
  // Loads made since the last look must be read first: they supply the handles searched below, and
  // the clearing that follows the search would lose them.
  take_sound_calls();
  bool playing = false;
  // One resource may have been loaded under several handles; a single one still playing is enough
  // for 'yes'.
  for (const auto& [handle, res] : sound_resources_)
    if (res == resource && library_is_playing(handle)) playing = true;
  FSSoundClearCalls();  // the look-up is the bench's, not the module's
  if (playing != (w[3] == "yes")) failed("sound " + w[2] + (playing ? " is playing" : " is not playing"));
}

static std::string event_text(const SentEvent& e) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "0x%X", unsigned(e.id));
  // A value of 0 is left out, so ID and ID:0 are the same event in both the script and the output.
  return e.value == 0 ? buffer : std::string(buffer) + ":" + std::to_string(e.value);
}

void ScenarioRunner::expect_events(const Words& w) {
  std::vector<std::string> want;
  for (size_t i = 2; i < w.size(); ++i) {
    const size_t colon = w[i].find(':');
    const uint32_t id = uint32_t(whole(w[i].substr(0, colon), 0, UINT32_MAX));
    const uint32_t value = colon == std::string::npos ? 0 : uint32_t(whole(w[i].substr(colon + 1), 0, UINT32_MAX));
    // Wanted events go through the same text form as sent ones, so the spelling of a number does
    // not matter: 266:5 and 0x10A:5 both become 0x10A:5.
    want.push_back(event_text(SentEvent{id, value, 0}));
  }
  std::vector<std::string> got;
  const auto& events = host_.events();
  for (size_t i = events_seen_; i < events.size(); ++i) got.push_back(event_text(events[i]));
  // Moves on before the comparison, so each 'expect events' covers only what was sent since the
  // previous one. Order and repeats count, and a line with no IDs expects that nothing was sent.
  events_seen_ = events.size();
  if (got == want) return;
  std::string list;
  for (const auto& g : got) list += " " + g;
  failed("events sent:" + (list.empty() ? std::string(" none") : list));
}

// ORDER: the sound library's operations as the calls are written.
static const char* const kSoundCallKinds[] = {"load", "level", "loop", "play", "is_playing", "stop", "release"};

// Calls are written with the resource instead of the handle they used, so scripts do not depend on
// handle numbers except in the result of a load. A play whose second argument is not 0 is written
// as a loop, and play and is_playing results are reduced to 1 or 0.
static std::string sound_call_text(const FSSoundCall& c, uint32_t resource) {
  const std::string r = std::to_string(resource);
  switch (c.ordinal) {
    case kSoundOrdinalLoad: return "load(" + std::to_string(c.args[1]) + ")=" + std::to_string(c.result);
    case kSoundOrdinalSetLevel: return "level(" + r + "," + std::to_string(int32_t(c.args[1])) + ")";
    case kSoundOrdinalPlay:
      return (c.args[1] != 0 ? "loop(" : "play(") + r + ")=" + std::to_string(c.result != 0 ? 1 : 0);
    case kSoundOrdinalIsPlaying: return "is_playing(" + r + ")=" + std::to_string(c.result != 0 ? 1 : 0);
    case kSoundOrdinalStop: return "stop(" + r + ")";
    case kSoundOrdinalRelease: return "release(" + r + ")";
    default: return "ordinal" + std::to_string(c.ordinal);
  }
}

// Empties the library's log of the calls since the last look: loads name their handles by the
// resource they were loaded from, plays are counted, and each call is kept, so named, for
// "expect sounds" when the options keep them.
void ScenarioRunner::take_sound_calls() {
  const size_t count = FSSoundCallCount();
  for (size_t i = 0; i < count; ++i) {
    FSSoundCall c{};
    FSSoundGetCall(i, &c);
    // Recorded before the texts are built, so a play later in the same batch finds its resource. A
    // handle given out again takes the newer resource.
    if (c.ordinal == kSoundOrdinalLoad && c.result != 0) sound_resources_[c.handle_out] = c.args[1];
    // Counts each play call, loops and failed ones included, whether or not the call texts are
    // kept.
    if (c.ordinal == kSoundOrdinalPlay) ++summary_.plays;
    if (!options_.sound_calls) continue;
    const uint32_t handle = c.ordinal == kSoundOrdinalLoad ? c.handle_out : c.args[0];
    // A handle with no recorded load is written as resource 0.
    auto it = sound_resources_.find(handle);
    unchecked_sounds_.push_back(sound_call_text(c, it == sound_resources_.end() ? 0 : it->second));
  }
  // Without this the next look would count and list the same calls again.
  FSSoundClearCalls();
}

static bool is_call_kind(const std::string& word) {
  return std::find(std::begin(kSoundCallKinds), std::end(kSoundCallKinds), word) != std::end(kSoundCallKinds);
}

void ScenarioRunner::expect_sounds(const Words& w) {
  size_t first = 2;
  std::string left_out;
  if (w.size() >= 3 && w[2] == "except") {
    if (w.size() < 4 || !is_call_kind(w[3]))
      script_error(
          "usage: expect sounds except KIND ... (KIND one of load, level, loop, play, is_playing, stop, release)");
    // The bracket ties the filter to one kind as written: 'except play' drops play(...) calls but
    // keeps loop(...), although both come from the same operation.
    left_out = w[3] + "(";
    first = 4;
  }
  const std::vector<std::string> want(w.begin() + ptrdiff_t(first), w.end());
  for (const std::string& call : want) {
    // Only the kind and the brackets are checked; the rest is compared as text. IDs must therefore
    // be decimal, as sound_call_text writes them, and a call must hold no blank, which would split
    // it into two words.
    const size_t open = call.find('(');
    if (open == std::string::npos || !is_call_kind(call.substr(0, open)) || call.find(')') == std::string::npos)
      script_error("'" + call +
                   "' is not a sound call (load(ID)=H, level(ID,L), play(ID)=R, loop(ID)=R, "
                   "is_playing(ID)=R, stop(ID), release(ID))");
  }
  if (!options_.sound_calls) script_error("'expect sounds' cannot be checked here: this run keeps no sound calls");
  take_sound_calls();
  // Takes the whole list, so the next 'expect sounds' starts empty; calls dropped by 'except' are
  // gone as well and cannot be checked later.
  std::vector<std::string> got = std::exchange(unchecked_sounds_, {});
  if (!left_out.empty()) std::erase_if(got, [&](const std::string& call) { return call.starts_with(left_out); });
  // Order and repeats count, and with no calls on the line none may remain after the filter.
  if (got == want) return;
  std::string list;
  for (const auto& g : got) list += " " + g;
  failed("sound calls:" + (list.empty() ? std::string(" none") : list));
}

static std::string window_name(uint32_t ident) {
  for (const PanelWindowInfo& w : panel_windows())
    if (w.ident == ident) return w.name;
  // A window missing from the table is still reported, by its number.
  return std::to_string(ident);
}

void ScenarioRunner::expect_windows(const Words& w) {
  // Sets make the order and repeats of the names irrelevant. This compares what is open now and
  // uses nothing up, so the same line can be repeated; with no names it expects no window to be
  // open.
  std::set<uint32_t> want;
  for (size_t i = 2; i < w.size(); ++i) {
    const PanelWindowInfo* found = nullptr;
    std::vector<std::string> names;
    for (const PanelWindowInfo& info : panel_windows()) {
      names.push_back(info.name);
      if (w[i] == info.name) found = &info;
    }
    if (found == nullptr) script_error("unknown panel window '" + w[i] + "'" + did_you_mean(w[i], names));
    want.insert(found->ident);
  }
  const std::set<uint32_t>& open = host_.aircraft().open_windows();
  if (open == want) return;
  std::string list;
  for (uint32_t ident : open) list += " " + window_name(ident);
  failed("open windows:" + (list.empty() ? std::string(" none") : list));
}

}  // namespace q58
