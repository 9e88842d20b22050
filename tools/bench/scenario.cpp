#include "tools/bench/scenario.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <set>
#include <ostream>
#include <sstream>
#include <utility>

#include "module/sound_library.h"
#include "soundlib/fssound_control.h"

#if defined(_WIN32)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace q58 {

std::vector<std::string> split_script_line(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  bool quoted = false, have = false;
  for (char c : line) {
    if (c == '"') {
      quoted = !quoted;
      have = true;
    } else if (!quoted && c == '#') {
      break;
    } else if (!quoted && (c == ' ' || c == '\t' || c == '\r')) {
      if (have) words.push_back(std::exchange(word, {}));
      have = false;
    } else {
      word += c;
      have = true;
    }
  }
  if (quoted) throw ScenarioError{ScenarioError::Kind::Script, "unclosed double quote"};
  if (have) words.push_back(word);
  return words;
}

std::string fixed3(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.3f", value);
  std::string s = buffer;
  if (s == "-0.000") s = "0.000";
  return s;
}

ScenarioRunner::ScenarioRunner(Host& host, std::ostream& out, ScenarioOptions options)
    : host_(host), out_(out), options_(options) {
  events_seen_ = host_.events().size();
  sound_calls_seen_ = FSSoundCallCount();
}

void ScenarioRunner::run_file(const std::filesystem::path& script) {
  std::ifstream in(script);
  if (!in) throw ScenarioError{ScenarioError::Kind::Script, "cannot read scenario " + script.string()};
  std::stringstream text;
  text << in.rdbuf();
  run_text(text.str(), script.filename().string());
}

void ScenarioRunner::run_text(const std::string& text, const std::string& source_name) {
  source_ = source_name;
  std::istringstream in(text);
  std::string raw;
  line_number_ = 0;
  while (std::getline(in, raw)) {
    ++line_number_;
    Words w;
    try {
      w = split_script_line(raw);
    } catch (const ScenarioError& e) {
      script_error(e.message);
    }
    if (w.empty()) continue;
    try {
      line(w);
    } catch (const HostError& e) {
      throw ScenarioError{ScenarioError::Kind::Host, source_ + ":" + std::to_string(line_number_) + ": " + e.what()};
    }
    for (const std::string& error : host_.take_errors())
      throw ScenarioError{ScenarioError::Kind::Host, source_ + ":" + std::to_string(line_number_) + ": " + error};
  }
}

void ScenarioRunner::script_error(const std::string& message) const {
  throw ScenarioError{ScenarioError::Kind::Script, source_ + ":" + std::to_string(line_number_) + ": " + message};
}

void ScenarioRunner::failed(const std::string& message) const {
  throw ScenarioError{ScenarioError::Kind::Expectation,
                      source_ + ":" + std::to_string(line_number_) + ": expectation failed: " + message};
}

// ---- words ---------------------------------------------------------------------------------

double ScenarioRunner::number(const std::string& word) const {
  char* end = nullptr;
  const double v = std::strtod(word.c_str(), &end);
  if (word.empty() || *end != '\0') script_error("'" + word + "' is not a number");
  return v;
}

uint32_t ScenarioRunner::integer(const std::string& word) const {
  char* end = nullptr;
  const unsigned long long v = std::strtoull(word.c_str(), &end, 0);
  if (word.empty() || *end != '\0' || word[0] == '-' || v > 0xFFFFFFFFull)
    script_error("'" + word + "' is not a whole number from 0 to 4294967295");
  return static_cast<uint32_t>(v);
}

uint32_t ScenarioRunner::token_of(const std::string& word) const {
  if (const TokenInfo* t = find_token(word)) return t->token;
  if (!word.empty() && std::isdigit(static_cast<unsigned char>(word[0]))) {
    const uint32_t token = integer(word);
    if (find_token(token) != nullptr) return token;
  }
  script_error("unknown token '" + word + "'");
}

InstanceId ScenarioRunner::gauge_id(const std::string& alias) const {
  auto it = aliases_.find(alias);
  if (it == aliases_.end()) script_error("no gauge placed as '" + alias + "'");
  return it->second;
}

static int kind_of(const std::string& name) {
  for (uint32_t k = 0; k <= kElementSprite; ++k)
    if (name == element_kind_name(k)) return int(k);
  return -1;
}

// An element by index in drawing order, by kind (the first of it) or as kind#n (n from 1).
ElementView& ScenarioRunner::element_of(InstanceId id, const std::string& word) {
  auto& views = host_.instance(id).elements;
  if (!word.empty() && std::isdigit(static_cast<unsigned char>(word[0]))) {
    const uint32_t index = integer(word);
    if (index >= views.size()) script_error("the gauge has no element " + word);
    return views[index];
  }
  const size_t hash = word.find('#');
  const int kind = kind_of(word.substr(0, hash));
  const uint32_t nth = hash == std::string::npos ? 1 : integer(word.substr(hash + 1));
  if (kind < 0 || nth == 0) script_error("'" + word + "' names no element (use an index, a kind or kind#n)");
  uint32_t seen = 0;
  for (ElementView& v : views)
    if (int(v.element->kind) == kind && ++seen == nth) return v;
  script_error("the gauge has no element " + word);
}

// ---- commands ------------------------------------------------------------------------------

static MouseButton button_word(const std::vector<std::string>& w, size_t at) {
  return w.size() > at && w[at] == "right" ? MouseButton::Right : MouseButton::Left;
}

void ScenarioRunner::line(const Words& w) {
  const std::string& c = w[0];
  auto need = [&](size_t n, const char* usage) {
    if (w.size() < n) script_error(std::string("usage: ") + usage);
  };
  if (c == "gauge") {
    need(2, "gauge NAME [as ALIAS]");
    const std::string alias = w.size() >= 4 && w[2] == "as" ? w[3] : w[1];
    if (aliases_.count(alias)) script_error("a gauge is already placed as '" + alias + "'");
    aliases_[alias] = host_.create(w[1]);
  } else if (c == "remove") {
    need(2, "remove ALIAS");
    host_.remove(gauge_id(w[1]));
    aliases_.erase(w[1]);
  } else if (c == "set") {
    need(3, "set TOKEN VALUE");
    host_.variables().set(token_of(w[1]), number(w[2]));
  } else if (c == "pin") {
    need(3, "pin TOKEN VALUE");
    host_.variables().pin(token_of(w[1]), number(w[2]));
  } else if (c == "run") {
    need(2, "run UPDATES");
    step(integer(w[1]));
  } else if (c == "trace") {
    need(2, "trace on|off");
    options_.trace = w[1] == "on";
  } else if (c == "note") {
    need(2, "note TEXT");
    if (!options_.quiet) {
      out_ << "--";
      for (size_t i = 1; i < w.size(); ++i) out_ << " " << w[i];
      out_ << "\n";
    }
  } else if (c == "show") {
    if (w.size() >= 2) print_gauge(gauge_id(w[1]));
    else print_all();
  } else if (c == "click" || c == "press") {
    need(4, "click|press ALIAS X Y [left|right]");
    const InstanceId id = gauge_id(w[1]);
    host_.press(id, number(w[2]), number(w[3]), button_word(w, 4));
    if (c == "click") host_.release(id);
  } else if (c == "move") {
    need(4, "move ALIAS X Y");
    host_.move(gauge_id(w[1]), number(w[2]), number(w[3]));
  } else if (c == "release") {
    need(2, "release ALIAS");
    host_.release(gauge_id(w[1]));
  } else if (c == "hold") {
    need(5, "hold ALIAS X Y UPDATES [left|right]");
    const InstanceId id = gauge_id(w[1]);
    host_.press(id, number(w[2]), number(w[3]), button_word(w, 5));
    step(integer(w[4]));
    host_.release(id);
  } else if (c == "tooltip") {
    need(4, "tooltip ALIAS X Y");
    auto text = host_.tooltip(gauge_id(w[1]), number(w[2]), number(w[3]));
    out_ << "tooltip " << w[1] << ": " << (text ? "\"" + *text + "\"" : "none") << "\n";
  } else if (c == "expect") {
    need(2, "expect WHAT ...");
    expect(w);
  } else {
    script_error("unknown command '" + c + "'");
  }
}

void ScenarioRunner::step(uint32_t updates) {
  for (uint32_t i = 0; i < updates; ++i) {
    host_.step(1);
    if (options_.trace && !options_.quiet) {
      out_ << "frame " << host_.frame() << "\n";
      print_all();
    }
  }
}

// ---- printing ------------------------------------------------------------------------------

static std::string view_text(const ElementView& v) {
  const ElementCommon* e = v.element;
  switch (e->kind) {
    case kElementNeedle:
      return "value " + fixed3(v.value) + " angle " + fixed3(v.angle);
    case kElementIcon:
      return "image " + std::to_string(v.image) + (v.shown_bitmap >= 0 ? " bitmap " + std::to_string(v.shown_bitmap) : " bitmap none");
    case kElementSlider:
      return "offset " + fixed3(v.offset_x) + " " + fixed3(v.offset_y);
    case kElementMovingImage:
      return "position " + fixed3(v.position_x) + " " + fixed3(v.position_y);
    case kElementSprite:
      return "offset " + fixed3(v.offset_x) + " " + fixed3(v.offset_y) + " rotation " + fixed3(v.rotation);
    case kElementString:
      return "text \"" + v.text + "\"";
    default:
      return {};
  }
}

void ScenarioRunner::print_gauge(InstanceId id) {
  if (options_.quiet) return;
  const GaugeInstance& g = host_.instance(id);
  for (size_t i = 0; i < g.elements.size(); ++i) {
    const std::string text = view_text(g.elements[i]);
    if (text.empty()) continue;
    out_ << "  " << g.definition->name << " " << i << " " << element_kind_name(g.elements[i].element->kind) << " "
         << text << "\n";
  }
}

void ScenarioRunner::print_all() {
  for (InstanceId id : host_.instances()) print_gauge(id);
}

// ---- expectations --------------------------------------------------------------------------

// Asks the sound library itself; on Windows the operation is reached by its ordinal, as the
// module reaches it.
static bool library_is_playing(uint32_t handle) {
#if defined(_WIN32)
  using IsPlaying = uint32_t(__stdcall*)(uint32_t);
  static const auto is_playing = reinterpret_cast<IsPlaying>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("FSSound.dll"), MAKEINTRESOURCEA(kSoundOrdinalIsPlaying))));
  return is_playing != nullptr && is_playing(handle) != 0;
#else
  return SoundIsPlaying(handle) != 0;
#endif
}

static bool close_to(double got, double want, double within) { return std::fabs(got - want) <= within; }

void ScenarioRunner::expect(const Words& w) {
  const std::string& what = w[1];
  if (what == "events") return expect_events(w);
  if (what == "sounds") return expect_sounds(w);
  if (what == "windows") return expect_windows(w);
  if (what == "needle" || what == "icon" || what == "bitmap" || what == "text" || what == "offset" ||
      what == "position" || what == "rotation")
    return expect_element(w);
  if (what == "tooltip") {
    if (w.size() < 6) script_error("usage: expect tooltip ALIAS X Y \"TEXT\"");
    auto text = host_.tooltip(gauge_id(w[2]), number(w[3]), number(w[4]));
    if (!text || *text != w[5]) failed("tooltip \"" + (text ? *text : std::string("(none)")) + "\", wanted \"" + w[5] + "\"");
    return;
  }
  if (what == "cursor") {
    if (w.size() < 6) script_error("usage: expect cursor ALIAS X Y CURSOR [help ID]");
    const PointerInfo p = host_.pointer(gauge_id(w[2]), number(w[3]), number(w[4]));
    if (p.cursor != int32_t(number(w[5]))) failed("cursor " + std::to_string(p.cursor) + ", wanted " + w[5]);
    if (w.size() >= 8 && w[6] == "help" && p.help_id != integer(w[7]))
      failed("help id " + std::to_string(p.help_id) + ", wanted " + w[7]);
    return;
  }
  if (what == "token") {
    if (w.size() < 4) script_error("usage: expect token TOKEN VALUE [within T]");
    const double got = host_.variables().get(token_of(w[2])).value_or(NAN);
    const double within = w.size() >= 6 && w[4] == "within" ? number(w[5]) : 0.0;
    if (!close_to(got, number(w[3]), within)) failed("token " + w[2] + " is " + fixed3(got) + ", wanted " + w[3]);
    return;
  }
  if (what == "playing") {
    if (w.size() < 4) script_error("usage: expect playing RESOURCE yes|no");
    const uint32_t resource = integer(w[2]);
    auto module_calls = take_sound_calls();
    unchecked_sounds_.insert(unchecked_sounds_.end(), module_calls.begin(), module_calls.end());
    bool playing = false;
    for (const auto& [handle, res] : sound_resources_)
      if (res == resource && library_is_playing(handle)) playing = true;
    sound_calls_seen_ = FSSoundCallCount();  // the look-up is the bench's, not the module's
    if (playing != (w[3] == "yes")) failed("sound " + w[2] + (playing ? " is playing" : " is not playing"));
    return;
  }
  script_error("unknown expectation '" + what + "'");
}

void ScenarioRunner::expect_element(const Words& w) {
  if (w.size() < 5) script_error("usage: expect " + w[1] + " ALIAS ELEMENT ...");
  const ElementView& v = element_of(gauge_id(w[2]), w[3]);
  const std::string& what = w[1];
  auto within_at = [&](size_t at, double fallback) {
    return w.size() >= at + 2 && w[at] == "within" ? number(w[at + 1]) : fallback;
  };
  if (what == "needle") {
    if (w.size() < 6 || (w[4] != "value" && w[4] != "angle")) script_error("usage: expect needle ALIAS ELEMENT value|angle V [within T]");
    const double got = w[4] == "value" ? v.value : v.angle;
    if (!close_to(got, number(w[5]), within_at(6, 0.0005))) failed("needle " + w[4] + " " + fixed3(got) + ", wanted " + w[5]);
  } else if (what == "icon") {
    if (w.size() < 6 || w[4] != "image") script_error("usage: expect icon ALIAS ELEMENT image N");
    if (v.image != int32_t(number(w[5]))) failed("icon image " + std::to_string(v.image) + ", wanted " + w[5]);
  } else if (what == "bitmap") {
    const int32_t want = w[4] == "none" ? -1 : int32_t(integer(w[4]));
    if (v.shown_bitmap != want) failed("bitmap shown " + std::to_string(v.shown_bitmap) + ", wanted " + w[4]);
  } else if (what == "text") {
    if (v.text != w[4]) failed("text \"" + v.text + "\", wanted \"" + w[4] + "\"");
  } else if (what == "rotation") {
    if (!close_to(v.rotation, number(w[4]), within_at(5, 0.0005))) failed("rotation " + fixed3(v.rotation) + ", wanted " + w[4]);
  } else {
    if (w.size() < 6) script_error("usage: expect " + what + " ALIAS ELEMENT X Y [within T]");
    const double x = what == "offset" ? v.offset_x : v.position_x;
    const double y = what == "offset" ? v.offset_y : v.position_y;
    const double within = within_at(6, 0.0005);
    if (!close_to(x, number(w[4]), within) || !close_to(y, number(w[5]), within))
      failed(what + " " + fixed3(x) + " " + fixed3(y) + ", wanted " + w[4] + " " + w[5]);
  }
}

static std::string event_text(const SentEvent& e) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "0x%X", unsigned(e.id));
  return e.value == 0 ? buffer : std::string(buffer) + ":" + std::to_string(e.value);
}

void ScenarioRunner::expect_events(const Words& w) {
  std::vector<std::string> got;
  const auto& events = host_.events();
  for (size_t i = events_seen_; i < events.size(); ++i) got.push_back(event_text(events[i]));
  events_seen_ = events.size();
  std::vector<std::string> want;
  for (size_t i = 2; i < w.size(); ++i) {
    const size_t colon = w[i].find(':');
    const SentEvent e{integer(w[i].substr(0, colon)), colon == std::string::npos ? 0 : integer(w[i].substr(colon + 1)), 0};
    want.push_back(event_text(e));
  }
  if (got == want) return;
  std::string list;
  for (const auto& g : got) list += " " + g;
  failed("events sent:" + (list.empty() ? std::string(" none") : list));
}

static std::string sound_call_text(const FSSoundCall& c, uint32_t resource) {
  const std::string r = std::to_string(resource);
  switch (c.ordinal) {
    case 9: return "load(" + std::to_string(c.args[1]) + ")=" + std::to_string(c.result);
    case 12: return "level(" + r + "," + std::to_string(int32_t(c.args[1])) + ")";
    case 7: return (c.args[1] != 0 ? "loop(" : "play(") + r + ")=" + std::to_string(c.result != 0 ? 1 : 0);
    case 5: return "is_playing(" + r + ")=" + std::to_string(c.result != 0 ? 1 : 0);
    case 13: return "stop(" + r + ")";
    case 14: return "release(" + r + ")";
    default: return "ordinal" + std::to_string(c.ordinal);
  }
}

// The calls since the last look, with handles named by the resource they were loaded from.
std::vector<std::string> ScenarioRunner::take_sound_calls() {
  std::vector<std::string> out;
  const size_t count = FSSoundCallCount();
  for (size_t i = sound_calls_seen_; i < count; ++i) {
    FSSoundCall c{};
    FSSoundGetCall(i, &c);
    if (c.ordinal == 9 && c.result != 0) sound_resources_[c.handle_out] = c.args[1];
    const uint32_t handle = c.ordinal == 9 ? c.handle_out : c.args[0];
    auto it = sound_resources_.find(handle);
    out.push_back(sound_call_text(c, it == sound_resources_.end() ? 0 : it->second));
  }
  sound_calls_seen_ = count;
  return out;
}

void ScenarioRunner::expect_sounds(const Words& w) {
  std::vector<std::string> got = std::exchange(unchecked_sounds_, {});
  for (auto& call : take_sound_calls()) got.push_back(std::move(call));
  size_t first = 2;
  if (w.size() >= 4 && w[2] == "except") {
    const std::string left_out = w[3] + "(";
    std::erase_if(got, [&](const std::string& call) { return call.starts_with(left_out); });
    first = 4;
  }
  const std::vector<std::string> want(w.begin() + first, w.end());
  if (got == want) return;
  std::string list;
  for (const auto& g : got) list += " " + g;
  failed("sound calls:" + (list.empty() ? std::string(" none") : list));
}

static std::string window_name(uint32_t ident) {
  for (const PanelWindowInfo& w : panel_windows())
    if (w.ident == ident) return w.name;
  return std::to_string(ident);
}

void ScenarioRunner::expect_windows(const Words& w) {
  std::set<uint32_t> want;
  for (size_t i = 2; i < w.size(); ++i) {
    const PanelWindowInfo* found = nullptr;
    for (const PanelWindowInfo& info : panel_windows())
      if (w[i] == info.name) found = &info;
    if (found == nullptr) script_error("unknown panel window '" + w[i] + "'");
    want.insert(found->ident);
  }
  const std::set<uint32_t>& open = host_.aircraft().open_windows();
  if (open == want) return;
  std::string list;
  for (uint32_t ident : open) list += " " + window_name(ident);
  failed("open windows:" + (list.empty() ? std::string(" none") : list));
}

}  // namespace q58
