#include "host/panel_config.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <set>
#include <sstream>

#include "base/bitmap_header.h"
#include "base/file.h"

namespace q58 {

namespace {

// Files larger than this are not panel configurations (the largest real ones are a few KB).
constexpr std::uintmax_t kMaxFileBytes = 4u << 20;
constexpr double kLeastUnit = -32768, kMostUnit = 32767;  // positions and sizes in panel units
constexpr int kMostAliases = 16;
constexpr size_t kMostErrorsKept = 1000;  // of one file; the rest are counted

bool iequal(std::string_view a, std::string_view b) { return lower(a) == lower(b); }

// The text before the first `//` or `;`.
std::string_view without_comment(std::string_view line) {
  // find gives npos, the largest size_t, for an absent mark. So min picks the earlier of the two,
  // and with neither present substr keeps the whole line.
  const size_t slashes = line.find("//");
  const size_t semicolon = line.find(';');
  return line.substr(0, std::min(slashes, semicolon));
}

// "gauge07" -> 7 for prefix "gauge"; nothing unless the rest is all digits.
std::optional<int> numbered(std::string_view key, std::string_view prefix) {
  // The prefix is compared exactly, so callers pass a key that is already in lower case. A bare
  // prefix such as "window" carries no number and is refused.
  if (key.size() <= prefix.size() || key.substr(0, prefix.size()) != prefix) return std::nullopt;
  const std::string_view digits = key.substr(prefix.size());
  // The length is limited, not the value: "gauge007" gives 7, but "gauge0007" is refused.
  if (digits.size() > 3) return std::nullopt;
  int n = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return n;
}

std::optional<double> number(std::string_view text) {
  text = trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double v = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(v))
    return std::nullopt;
  return v;
}

// A value beyond 64 bits comes back as empty through the error code instead of wrapping, and "1.0"
// is refused because ".0" is left over.
std::optional<int64_t> whole(std::string_view text) {
  text = trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int64_t v = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return v;
}

// The list has at least one element: "" gives one empty field, and "512," gives "512" and "".
// Callers rely on this when they use element 0 without a test. The fields are views into the
// caller's text.
std::vector<std::string_view> split_commas(std::string_view s) {
  std::vector<std::string_view> out;
  while (true) {
    const size_t comma = s.find(',');
    out.push_back(trim(s.substr(0, comma)));
    if (comma == std::string_view::npos) return out;
    s.remove_prefix(comma + 1);
  }
}

std::string fmt(double v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

// A window's ident written as a name: letters, digits and underscores, not starting with a digit.
bool ident_name(std::string_view text) {
  if (text.empty() || (text[0] >= '0' && text[0] <= '9')) return false;
  return std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  });
}

// The keys each kind of section has; anything else in one is a warning. The gauge lines
// (gaugeNN) are read apart.
const std::vector<std::string> kWindowKeys = {"file",
                                              "file_1024",
                                              "size_mm",
                                              "position",
                                              "window_size_ratio",
                                              "window_pos",
                                              "window_size",
                                              "visible",
                                              "ident",
                                              "sizeable",
                                              "nomenu",
                                              "zorder",
                                              "child_3d",
                                              "render_3d_window",
                                              "type",
                                              "background_color",
                                              "alpha_blend",
                                              "no_luminous",
                                              "hidden"};
const std::vector<std::string> kVirtualCockpitKeys = {"size_mm",          "pixel_size", "texture",
                                                      "background_color", "visible",    "file"};
const std::vector<std::string> kColourKeys = {"day", "night", "luminous"};
const std::vector<std::string> kViewKeys = {"view_forward_windows", "view_forward_dir", "view_forward_zoom"};
const std::vector<std::string> kDefaultViewKeys = {"x", "y", "size_x", "size_y"};
const std::vector<std::string> kFltsimKeys = {"alias"};

class Reader {
 public:
  Reader(const std::string& source, const GaugeCatalog& catalog) : source_(source), catalog_(catalog) {}

  PanelConfig read(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // a byte-order mark some editors add
    if (find_alias(text)) return alias_only();
    // An error ends its line (or, in a section's header, its section): the reader goes on at the
    // next, so that one run names every error, as a compiler does.
    for_each_line(text, [this](std::string_view line) { collecting([&] { on_line(line); }); });
    end_section();
    return finish();
  }

 private:
  enum class Section { None, Titles, Window, Colour, Views, DefaultView, Fltsim, Other };

  template <typename OnLine>
  void for_each_line(std::string_view text, OnLine&& on) {
    line_ = 0;
    while (true) {
      ++line_;
      const size_t end = text.find('\n');
      on(trim(without_comment(text.substr(0, end))));
      if (end == std::string_view::npos) break;
      text.remove_prefix(end + 1);
    }
  }

  [[noreturn]] void fail(int line, const std::string& what) const { throw PanelConfigError{{source_, line}, what}; }
  // Runs a step of the reading; an error it raises is kept and the reading goes on.
  template <typename Step>
  void collecting(Step&& step) {
    try {
      step();
    } catch (PanelConfigError& e) {
      if (errors_.size() < kMostErrorsKept) errors_.push_back(std::move(e));
      ++error_count_;
    }
  }
  [[noreturn]] void fail(const std::string& what) const { fail(line_, what); }
  void warn(int line, std::string text, std::string suggestion = {}) {
    warnings_.push_back({{source_, line}, std::move(text), std::move(suggestion)});
  }

  // An [fltsim] section's alias= line: the file then stands for another panel folder, and
  // nothing else in it counts.
  bool find_alias(std::string_view text) {
    bool in_fltsim = false;
    for_each_line(text, [&](std::string_view line) {
      if (!alias_.empty() || line.empty()) return;
      if (line.front() == '[') {
        const size_t close = line.find(']');
        in_fltsim = close != std::string_view::npos && iequal(trim(line.substr(1, close - 1)), "fltsim");
        return;
      }
      const size_t eq = line.find('=');
      if (in_fltsim && eq != std::string_view::npos && iequal(trim(line.substr(0, eq)), "alias")) {
        alias_ = trim(line.substr(eq + 1));
        alias_line_ = line_;
        if (alias_.empty()) collecting([&] { fail("alias= names no folder"); });
      }
    });
    return !alias_.empty();
  }

  PanelConfig alias_only() const {
    PanelConfig config;
    config.file = source_;
    config.alias = alias_;
    config.alias_line = alias_line_;
    return config;
  }

  void on_line(std::string_view line) {
    if (line.empty()) return;
    if (line.front() == '[') return on_section(line);
    const size_t eq = line.find('=');
    const std::string_view key_text = trim(line.substr(0, eq));
    const std::string key = lower(key_text);
    if (section_ != Section::None && section_ != Section::Titles && section_ != Section::Window &&
        numbered(key, "gauge"))
      fail(std::string(key_text) + " is outside every window: it belongs in a [WindowNN] or [VCockpitNN] section");
    if (section_ == Section::Other) return;
    if (section_ == Section::None)
      fail(key.empty() ? "a line before the first section"
                       : quote_text(key_text) + " comes before the first [section]");
    if (eq == std::string_view::npos) fail("expected KEY=VALUE, not " + quote_text(line));
    if (key.empty()) fail("a value without a key");
    const std::string_view value = trim(line.substr(eq + 1));
    switch (section_) {
      case Section::Titles: return on_title(key, key_text, value);
      case Section::Window: return on_window_key(key, key_text, value);
      case Section::Colour: return on_colour(key, key_text, value);
      case Section::Views: return on_view(key, key_text, value);
      case Section::DefaultView: return on_default_view(key, key_text, value);
      default: return;  // [fltsim] without an alias: nothing else of it is read
    }
  }

  void on_section(std::string_view line) {
    end_section();
    section_ = Section::Other;  // a header in error: its section is passed over
    const size_t close = line.find(']');
    if (close == std::string_view::npos) fail("section header " + quote_text(line) + " lacks its closing ']'");
    if (!trim(line.substr(close + 1)).empty())
      fail("text after the section header " + quote_text(line.substr(0, close + 1)));
    const std::string name = lower(trim(line.substr(1, close - 1)));
    if (name == "window titles") {
      if (titles_line_ != 0)
        fail("a second [Window Titles] section (the first is at line " + std::to_string(titles_line_) + ")");
      titles_line_ = line_;
      section_ = Section::Titles;
      return;
    }
    const std::pair<const char*, Section> plain[] = {{"color", Section::Colour},
                                                     {"views", Section::Views},
                                                     {"default view", Section::DefaultView},
                                                     {"fltsim", Section::Fltsim}};
    for (const auto& [n, s] : plain)
      if (name == n) {
        section_ = s;
        return;
      }
    const auto window = numbered(name, "window");
    const auto vc = numbered(name, "vcockpit");
    if (!window && !vc) {
      section_ = Section::Other;
      return;
    }
    const PanelSectionKind kind = window ? PanelSectionKind::Window : PanelSectionKind::VirtualCockpit;
    auto& sections = window ? windows_ : vcockpits_;
    const int n = window ? *window : *vc;
    if (auto it = sections.find(n); it != sections.end())
      fail("duplicate window " + quote_text(line.substr(0, close + 1)) + " (first at line " +
           std::to_string(it->second.line) + ")");
    section_ = Section::Window;
    PanelWindow& w = sections[n];
    w.kind = kind;
    w.number = n;
    w.line = line_;
    window_ = &w;
  }

  // A key seen twice in one section is an error; one nobody reads there, a warning.
  bool known_key(const std::string& key, std::string_view key_text, const std::vector<std::string>& known) {
    if (auto [it, fresh] = keys_.emplace(key, line_); !fresh)
      fail("duplicate key " + safe_text(key_text) + " (first at line " + std::to_string(it->second) + ")");
    if (std::find(known.begin(), known.end(), key) != known.end()) return true;
    // Told when the section ends, once every key it sets is known.
    unknown_keys_.push_back({std::string(key_text), line_, &known});
    return false;
  }

  // A key that only adds words to one of the keys read here (file_1024_night, a panel editor's
  // VIEW_FORWARD_RIGHT_ZOOM): the words of the known key in order, with more around them.
  static bool extends_a_known_key(const std::string& key, const std::vector<std::string>& known) {
    const auto words = [](std::string_view k) {
      std::vector<std::string_view> out;
      for (size_t at = 0; at <= k.size();) {
        const size_t end = std::min(k.find('_', at), k.size());
        out.push_back(k.substr(at, end - at));
        at = end + 1;
      }
      return out;
    };
    const auto mine = words(key);
    for (const std::string& k : known) {
      const auto theirs = words(k);
      if (theirs.size() >= mine.size()) continue;
      size_t i = 0;
      for (std::string_view w : mine)
        if (i < theirs.size() && w == theirs[i]) ++i;
      if (i == theirs.size()) return true;
    }
    return false;
  }

  // The keys nobody reads in the section just read, each a warning; the nearest key it reads is
  // suggested, unless the section sets that key already or the key only extends a known one.
  void end_section() {
    for (const UnknownKey& u : unknown_keys_) {
      const std::string key = lower(u.text);
      std::vector<std::string> unset;
      for (const std::string& k : *u.known)
        if (!keys_.count(k)) unset.push_back(k);
      std::string near = extends_a_known_key(key, *u.known) ? std::string() : suggestion_for(key, unset);
      std::string text = quote_text(u.text) + (near.empty() ? ": a key nobody reads here" : "");
      warn(u.line, std::move(text), std::move(near));
    }
    unknown_keys_.clear();
    keys_.clear();
    window_ = nullptr;
    section_ = Section::None;
  }

  void on_title(const std::string& key, std::string_view key_text, std::string_view value) {
    const auto n = numbered(key, "window");
    if (!n) fail("[Window Titles] holds windowNN=TITLE lines, not " + quote_text(key_text));
    if (auto it = titles_.find(*n); it != titles_.end())
      fail("duplicate title " + std::string(key_text) + " (first at line " + std::to_string(it->second.line) + ")");
    titles_[*n] = {std::string(value), line_};
  }

  void on_window_key(const std::string& key, std::string_view key_text, std::string_view value) {
    PanelWindow& w = *window_;
    const bool vc = w.kind == PanelSectionKind::VirtualCockpit;
    if (auto n = numbered(key, "gauge")) {
      if (auto [it, fresh] = keys_.emplace(key, line_); !fresh)
        fail("duplicate key " + safe_text(key_text) + " (first at line " + std::to_string(it->second) + ")");
      // Its number is taken even if the line is in error: the gauges after it follow no gap.
      numbers_seen_[window_].push_back(*n);
      return on_gauge(*n, std::string(key_text), value);
    }
    if (numbered(key, "htmlgauge")) {  // a later simulator's gauges, which this one never draws
      if (auto [it, fresh] = keys_.emplace(key, line_); !fresh)
        fail("duplicate key " + safe_text(key_text) + " (first at line " + std::to_string(it->second) + ")");
      w.later_gauges.push_back({std::string(key_text), line_, std::string(value)});
      return;
    }
    if (!known_key(key, key_text, vc ? kVirtualCockpitKeys : kWindowKeys)) return;
    if (key == "size_mm") {
      const auto parts = split_commas(value);
      if (parts.size() > 2) fail("size_mm wants WIDTH[,HEIGHT], not " + quote_text(value));
      w.width = size(parts[0], "size_mm width");
      w.size_line = line_;
      if (parts.size() == 2) w.height = size(parts[1], "size_mm height");
    } else if (key == "file") {
      w.file = value;
      w.file_line = line_;
    } else if (key == "file_1024") {
      w.file_1024 = value;
      w.file_1024_line = line_;
    } else if (key == "window_size_ratio") {
      const auto v = number(value);
      if (!v) fail("window_size_ratio is not a number: " + quote_text(value));
      if (*v <= 0) fail("window_size_ratio must be more than 0, not " + quote_text(value));
      if (*v > 1)
        warn(line_, "window_size_ratio " + quote_text(value) + " is more than the whole screen's width: taken as 1");
      w.size_ratio = std::min(*v, 1.0);
    } else if (key == "window_pos" || key == "window_size") {
      // window_size may give the width alone: the height then follows the window's proportions.
      const auto parts = split_commas(value);
      const bool one = key == "window_size" && parts.size() == 1;
      if (parts.size() != 2 && !one)
        fail(key + (key == "window_size" ? " wants WIDTH[,HEIGHT]" : " wants X,Y") +
             " as fractions of the screen, not " + quote_text(value));
      const std::array<double, 2> v{fraction(parts[0], key), one ? 0.0 : fraction(parts[1], key)};
      (key == "window_pos" ? w.window_pos : w.window_size) = v;
      if (key == "window_size") w.window_size_width_only = one;
    } else if (key == "position") {
      w.position = int(whole_in(value, "position", 0, 8));
    } else if (key == "visible") {
      w.visible = whole_in(value, "visible", 0, 1) == 1;
    } else if (key == "ident") {
      on_ident(w, value);
    } else if (key == "pixel_size") {
      // One number: a square texture.
      const auto parts = split_commas(value);
      if (parts.size() > 2) fail("pixel_size wants WIDTH[,HEIGHT], not " + quote_text(value));
      w.pixel_width = int(whole_in(parts[0], "pixel_size width", 1, 8192));
      w.pixel_height = parts.size() == 2 ? int(whole_in(parts[1], "pixel_size height", 1, 8192)) : *w.pixel_width;
    } else if (key == "texture") {
      w.texture = value;
    } else if (key == "background_color") {
      const uint32_t rgb = colour(value, "background_color");
      if (vc) w.background_color = rgb;  // a window's is the simulator's window manager's own
    }
    // The other keys (zorder, type, nomenu, ...) concern the simulator's window manager only.
  }

  void on_ident(PanelWindow& w, std::string_view value) {
    w.ident_line = line_;
    if (ident_name(value)) {
      w.ident_name = value;
    } else if (const auto n = whole(value);
               n && *n >= 0 && *n <= 0xFFFFFFFF && value.find_first_not_of("+0123456789") == std::string_view::npos) {
      w.ident = uint32_t(*n);
    } else {
      fail("ident is a number or a name of letters, digits and underscores (MAIN_PANEL), not " + quote_text(value));
    }
  }

  void on_colour(const std::string& key, std::string_view key_text, std::string_view value) {
    if (!known_key(key, key_text, kColourKeys)) return;
    const uint32_t rgb = colour(value, std::string(key_text));
    (key == "day" ? day_ : key == "night" ? night_ : luminous_) = rgb;
  }

  void on_view(const std::string& key, std::string_view key_text, std::string_view value) {
    if (!known_key(key, key_text, kViewKeys)) return;
    const auto parts = split_commas(value);
    if (key == "view_forward_windows") {
      forward_windows_.clear();
      for (std::string_view p : parts) {
        if (p.empty()) continue;
        if (!ident_name(p) && p.find_first_not_of("0123456789") != std::string_view::npos)
          fail(std::string(key_text) + " lists window idents (numbers or names), not " + quote_text(p));
        forward_windows_.emplace_back(p);
      }
    } else if (key == "view_forward_dir") {
      if (parts.size() != 3) fail(std::string(key_text) + " wants three numbers, not " + quote_text(value));
      for (std::string_view p : parts)
        if (!number(p)) fail(std::string(key_text) + " is not a number: " + quote_text(p));
    } else if (!number(value)) {
      fail(std::string(key_text) + " is not a number: " + quote_text(value));
    }
  }

  void on_default_view(const std::string& key, std::string_view key_text, std::string_view value) {
    if (!known_key(key, key_text, kDefaultViewKeys)) return;
    const bool across = key == "x" || key == "size_x";
    const int at = key == "x" ? 0 : key == "y" ? 1 : key == "size_x" ? 2 : 3;
    default_view_[size_t(at)] = int(whole_in(value, std::string(key_text), 0, across ? 8192 : 6144));
    default_view_set_ = true;
  }

  uint32_t colour(std::string_view value, const std::string& what) const {
    const auto parts = split_commas(value);
    if (parts.size() != 3) fail(what + " wants RED,GREEN,BLUE, not " + quote_text(value));
    uint32_t rgb = 0;
    for (std::string_view p : parts) rgb = rgb << 8 | uint32_t(whole_in(p, what, 0, 255));
    return rgb;
  }

  // A size in panel units: 0 to 32767 (0: a logic gauge or window of later simulators, drawn
  // nowhere).
  double size(std::string_view text, const std::string& what) const {
    const auto v = number(text);
    if (!v) fail(what + " is not a number: " + quote_text(trim(text)));
    if (*v < 0 || *v > kMostUnit) fail(what + " must be from 0 to 32767, not " + quote_text(trim(text)));
    return *v;
  }

  double fraction(std::string_view text, const std::string& what) const {
    const auto v = number(text);
    if (!v) fail(what + " is not a number: " + quote_text(trim(text)));
    if (*v < 0 || *v > 1) fail(what + " is a fraction of the screen, from 0 to 1, not " + quote_text(trim(text)));
    return *v;
  }

  int64_t whole_in(std::string_view text, const std::string& what, int64_t lo, int64_t hi) const {
    const auto v = whole(text);
    if (!v) fail(what + " is not a whole number: " + quote_text(trim(text)));
    if (*v < lo || *v > hi)
      fail(what + " must be from " + std::to_string(lo) + " to " + std::to_string(hi) + ", not " +
           quote_text(trim(text)));
    return *v;
  }

  void on_gauge(int n, const std::string& key, std::string_view value) {
    const auto fields = split_commas(value);
    const std::string_view reference = fields[0];
    const size_t bang = reference.find('!');
    if (bang == std::string_view::npos) fail(key + " wants MODULE!GAUGE, X, Y[, W[, H]], not " + quote_text(value));
    PanelGauge g;
    g.key = key;
    g.line = line_;
    g.module = trim(reference.substr(0, bang));
    g.name = trim(reference.substr(bang + 1));
    if (g.module.empty()) fail(key + ": no gauge file before " + quote_text("!" + g.name));
    if (g.name.empty()) fail(key + ": no gauge name after " + quote_text(g.module + "!"));
    g.ours = iequal(g.module, catalog_.module);
    if (g.ours) {
      const GaugeAvailability a = catalog_.lookup ? catalog_.lookup(g.name) : GaugeAvailability::Unknown;
      if (a == GaugeAvailability::Unknown)
        fail(key + ": unknown gauge name " + quote_text(g.name) + " in " + catalog_.module +
             did_you_mean(g.name, catalog_.names));
      g.offered = a == GaugeAvailability::Offered;
      if (g.offered && catalog_.own_size) g.own = catalog_.own_size(g.name);
      if (!g.offered)
        warn(line_, key + ": " + quote_text(g.name) + " is not in this build of " + catalog_.module +
                        ": drawn as a labelled box");
    } else {
      g.offered = false;
    }
    if (fields.size() < 3) fail(key + ": missing the gauge's " + std::string(fields.size() < 2 ? "x and y" : "y"));
    // Some other gauge files take a sixth field, a parameter of their own; ours take none.
    if (fields.size() > (g.ours ? 5u : 6u))
      fail(key + ": too many fields (MODULE!GAUGE, X, Y[, W[, H]]" + (g.ours ? "" : "[, PARAMETER]") + ")");
    g.x = coordinate(fields[1], key + " x");
    g.y = coordinate(fields[2], key + " y");
    if (fields.size() > 3 && !fields[3].empty()) g.width = size(fields[3], key + " width");
    if (fields.size() > 4 && !fields[4].empty()) g.height = size(fields[4], key + " height");
    if (fields.size() > 5) g.parameter = fields[5];
    check_inside(*window_, g);
    numbers_[window_].emplace_back(n, window_->gauges.size());
    window_->gauges.push_back(std::move(g));
  }

  double coordinate(std::string_view text, const std::string& what) const {
    const auto v = number(text);
    if (!v) fail(what + " is " + (trim(text).empty() ? "missing" : "not a number: " + quote_text(trim(text))));
    if (*v < kLeastUnit || *v > kMostUnit) fail(what + " must be from -32768 to 32767, not " + quote_text(trim(text)));
    return *v;
  }

  // Whether the gauge's size is known here: written, or its own (not the stand-in square).
  static bool size_known(const PanelGauge& g) { return (g.width && g.height) || g.own; }

  // A gauge wholly off its window could never be seen nor clicked.
  void check_inside(const PanelWindow& w, const PanelGauge& g) const {
    const GaugeSize size = line_size(g);
    if (!has_area(w) || size.width <= 0 || size.height <= 0) return;  // drawn nowhere: nothing to lie outside
    const bool left_of = (g.width || size_known(g)) && g.x + size.width <= 0;
    const bool above = (g.height || size_known(g)) && g.y + size.height <= 0;
    const bool right_of = g.x >= w.width;
    const bool below = w.height && g.y >= *w.height;
    if (left_of || above || right_of || below)
      fail(g.line, g.key + " at " + fmt(g.x) + "," + fmt(g.y) + " lies outside its window (size_mm " + fmt(w.width) +
                       (w.height ? "," + fmt(*w.height) : "") + ")");
  }

  // Gauges in number order; the simulator stops reading a window at the first missing number.
  void order_gauges(PanelWindow& w) {
    auto& numbers = numbers_[&w];
    std::sort(numbers.begin(), numbers.end());
    // The first number missing among the lines written (those in error too).
    auto& seen = numbers_seen_[&w];
    std::sort(seen.begin(), seen.end());
    int gap = 0;
    while (size_t(gap) < seen.size() && seen[size_t(gap)] == gap) ++gap;
    // The simulator loads the window without the gauges after the gap: a designer hears which.
    std::vector<PanelGauge> sorted;
    const PanelGauge* first_after = nullptr;
    std::string dropped;
    for (const auto& [n, index] : numbers) {
      if (n <= gap) {
        sorted.push_back(std::move(w.gauges[index]));
        continue;
      }
      const PanelGauge& after = w.gauges[index];
      if (first_after == nullptr) first_after = &after;
      dropped += (dropped.empty() ? "" : ", ") + after.key + " (" +
                 quote_text(after.ours ? after.name : after.module + "!" + after.name) + ")";
    }
    if (first_after != nullptr)
      warn(first_after->line, first_after->key + " follows a gap (no gauge" + two_digits(gap) +
                                  "): the simulator reads no gauge after the gap, so not " + dropped);
    w.gauges = std::move(sorted);
  }

  // Two gauges of one window that overlap (where both sizes are written): one hides part of
  // the other, and a click there reaches only the later.
  void check_overlaps(const PanelWindow& w) {
    for (size_t j = 0; j < w.gauges.size(); ++j)
      for (size_t i = 0; i < j; ++i) {
        const PanelGauge &a = w.gauges[i], &b = w.gauges[j];
        if (!size_known(a) || !size_known(b)) continue;
        const GaugeSize as = line_size(a), bs = line_size(b);
        if (as.width <= 0 || as.height <= 0 || bs.width <= 0 || bs.height <= 0) continue;
        if (a.x < b.x + bs.width && b.x < a.x + as.width && a.y < b.y + bs.height && b.y < a.y + as.height)
          warn(b.line, b.key + " (" + quote_text(b.name) + ") overlaps " + a.key + " (" + quote_text(a.name) +
                           ", line " + std::to_string(a.line) + ")");
      }
  }

  void check_window(PanelWindow& w) {
    const std::string header = section_name(w);
    if (w.size_line == 0 && w.file.empty() && w.file_1024.empty()) {
      warn(w.line, header + " has neither size_mm nor a picture: an empty window, not drawn");
    } else if (w.size_line == 0 && w.kind == PanelSectionKind::VirtualCockpit) {
      if (w.pixel_width) {  // the texture's pixels, then, one to a unit
        w.width = *w.pixel_width;
        w.height = *w.pixel_height;
        warn(w.line, header + " has no size_mm: its pixel_size is taken");
      } else {
        warn(w.line, header + " has neither size_mm nor pixel_size: not drawn");
      }
    }
    if (w.kind == PanelSectionKind::VirtualCockpit && w.size_line != 0 && !w.height) w.height = w.width;
    // Placed again now that the size may have come after the gauge lines.
    for (const PanelGauge& g : w.gauges) collecting([&] { check_inside(w, g); });
    order_gauges(w);
    check_overlaps(w);
  }

  // Windows of one ident open and close together: panels do it on purpose, so a warning that
  // names both.
  void check_idents(const std::vector<PanelWindow*>& created) {
    std::map<std::string, const PanelWindow*> seen;  // "7" or "main_panel" -> the first
    for (const PanelWindow* w : created) {
      if (w->ident_line == 0) continue;
      const std::string id = w->ident ? std::to_string(*w->ident) : lower(w->ident_name);
      const std::string shown = w->ident ? id : quote_text(w->ident_name);
      if (auto [it, fresh] = seen.emplace(id, w); !fresh)
        warn(w->ident_line, section_name(*w) + " has the ident " + shown + " of " + section_name(*it->second) +
                                " (line " + std::to_string(it->second->ident_line) +
                                "): the two open and close together");
    }
  }

  // Which windows the simulator creates: those [Window Titles] names, from window00 up to the
  // first missing number. A title after the gap, a title without a section and a section without
  // a title are warnings naming what the simulator will not create; those windows are not kept.
  std::vector<PanelWindow*> created_windows() {
    int stop = 0;
    while (titles_.count(stop)) ++stop;
    std::vector<PanelWindow*> created;
    std::string after_gap;
    for (auto& [n, w] : windows_) {
      if (n < stop) {
        w.title = titles_[n].text;
        created.push_back(&w);
      } else if (titles_.count(n)) {
        after_gap += (after_gap.empty() ? "" : ", ") + section_name(w) + " " + quote_text(titles_[n].text);
      } else {
        warn(w.line, section_name(w) + " has no title in [Window Titles]: the simulator does not create it");
      }
    }
    for (const auto& [n, title] : titles_) {
      if (!windows_.count(n))
        warn(title.line, "window" + two_digits(n) + " is titled " + quote_text(title.text) +
                             " but the file has no [Window" + two_digits(n) + "] section: no window is made of it");
    }
    if (const auto first = titles_.upper_bound(stop); first != titles_.end())
      warn(first->second.line, "window" + two_digits(first->first) + " follows a gap in [Window Titles] (no window" +
                                   two_digits(stop) + "): the simulator creates no window after the gap" +
                                   (after_gap.empty() ? std::string() : ", so not " + after_gap));
    return created;
  }

  // One of our gauges placed twice: two instances, each with its own state, where a panel of
  // this aircraft means one. (Other files' gauges, a GPS on the main panel and in its pop-up,
  // are often placed twice on purpose.)
  void check_placed_twice(const std::vector<PanelWindow*>& created) {
    std::map<std::string, const PanelGauge*> first;
    std::vector<const PanelWindow*> sections(created.begin(), created.end());
    for (const auto& [n, w] : vcockpits_) sections.push_back(&w);
    for (const PanelWindow* w : sections)
      for (const PanelGauge& g : w->gauges)
        if (auto [it, fresh] = g.ours ? first.emplace(g.name, &g) : std::pair{first.end(), true}; !fresh)
          warn(g.line, g.key + ": " + quote_text(g.module + "!" + g.name) + " is placed twice (also " +
                           it->second->key + " at line " + std::to_string(it->second->line) + ")");
  }

  PanelConfig finish() {
    PanelConfig config;
    config.file = source_;
    // Every window section is checked, created or not: its errors are the designer's to hear.
    for (auto& [n, w] : windows_) check_window(w);
    const std::vector<PanelWindow*> created = created_windows();
    check_idents(created);
    for (auto& [n, w] : vcockpits_) check_window(w);
    if (windows_.empty() && vcockpits_.empty())
      collecting([&] { fail(0, "no panel window, virtual cockpit or alias: not a panel configuration"); });
    check_placed_twice(created);
    sort_as_told(warnings_);
    sort_as_told(errors_);
    config.warnings = std::move(warnings_);
    config.errors = std::move(errors_);
    config.error_count = error_count_;
    config.day_colour = day_;
    config.night_colour = night_;
    config.luminous_colour = luminous_;
    config.forward_windows = std::move(forward_windows_);
    if (default_view_set_) config.default_view = default_view_;
    for (PanelWindow* w : created) config.windows.push_back(std::move(*w));
    for (auto& [n, w] : vcockpits_) config.virtual_cockpits.push_back(std::move(w));
    return config;
  }

  struct Title {
    std::string text;
    int line = 0;
  };

  const std::string& source_;
  const GaugeCatalog& catalog_;
  int line_ = 0;
  Section section_ = Section::None;
  PanelWindow* window_ = nullptr;
  std::map<std::string, int> keys_;  // of the current section: key -> line
  std::map<int, PanelWindow> windows_, vcockpits_;
  std::map<int, Title> titles_;
  std::map<const PanelWindow*, std::vector<std::pair<int, size_t>>> numbers_;  // gauge number -> index
  std::map<const PanelWindow*, std::vector<int>> numbers_seen_;                // of every gauge line
  int titles_line_ = 0;
  std::vector<Warning> warnings_;
  std::vector<PanelConfigError> errors_;
  size_t error_count_ = 0;
  // Keys nobody reads, told at the section's end.
  struct UnknownKey {
    std::string text;
    int line = 0;
    const std::vector<std::string>* known = nullptr;
  };
  std::vector<UnknownKey> unknown_keys_;
  std::optional<uint32_t> day_, night_, luminous_;
  std::vector<std::string> forward_windows_;
  std::array<int, 4> default_view_{};
  bool default_view_set_ = false;
  std::string alias_;
  int alias_line_ = 0;
};

// One file, its errors kept in it; throws for a file that cannot be read.
PanelConfig read_one(const std::filesystem::path& file, const GaugeCatalog& catalog) {
  const Place whole_file{file.string()};
  std::error_code ec;
  const auto size = std::filesystem::file_size(file, ec);
  if (ec) throw PanelConfigError{whole_file, "cannot read the file: " + ec.message()};
  if (size > kMaxFileBytes)
    throw PanelConfigError{whole_file, "too large for a panel configuration (" + std::to_string(size) + " bytes)"};
  std::ifstream in(file, std::ios::binary);
  std::string text(size, '\0');
  if (!in.read(text.data(), std::streamsize(size))) throw PanelConfigError{whole_file, "cannot read the file"};
  return parse_panel_config(text, whole_file.file, catalog, PanelErrors::Collect);
}

// The panel.cfg an alias names: a folder relative to the simulator's Aircraft folder, the one
// above the aircraft's own (panel.cfg lies in Aircraft\Plane\panel\), each part matched
// without regard to case.
std::filesystem::path aliased_file(const PanelConfig& from) {
  const auto fail = [&](const std::string& what) -> std::filesystem::path {
    throw PanelConfigError{{from.file.string(), from.alias_line}, "alias=" + quote_text(from.alias) + ": " + what};
  };
  const std::string_view alias = from.alias;
  if (alias.front() == '\\' || alias.front() == '/' || (alias.size() > 1 && alias[1] == ':'))
    return fail("an alias is a folder under the simulator's Aircraft folder, not an absolute path");
  std::filesystem::path at = std::filesystem::absolute(from.file).parent_path().parent_path().parent_path();
  const std::filesystem::path aircraft = at;
  size_t begin = 0;
  while (begin <= alias.size()) {
    const size_t end = std::min(alias.find_first_of("\\/", begin), alias.size());
    const std::string_view part = trim(alias.substr(begin, end - begin));
    begin = end + 1;
    if (part.empty() || part == ".") continue;
    if (part == "..") return fail("an alias may not climb out of the Aircraft folder (\"..\")");
    const auto found = find_ignoring_case(at, part);
    if (!found || !std::filesystem::is_directory(*found))
      return fail("no folder " + quote_text(part) + " in " + at.string() + " (the Aircraft folder is " +
                  aircraft.string() + ")");
    at = *found;
  }
  const auto cfg = find_ignoring_case(at, "panel.cfg");
  if (!cfg) return fail("the folder " + at.string() + " has no panel.cfg");
  return *cfg;
}

}  // namespace

std::string section_name(const PanelWindow& w) {
  return (w.kind == PanelSectionKind::Window ? "[Window" : "[VCockpit") + two_digits(w.number) + "]";
}

int told_at(int line) { return line > 0 ? line : std::numeric_limits<int>::max(); }

int told_at(const PanelConfigError& error) { return told_at(error.place() ? error.place()->line : 0); }

void sort_as_told(std::vector<PanelConfigError>& errors) {
  std::stable_sort(errors.begin(), errors.end(),
                   [](const PanelConfigError& a, const PanelConfigError& b) { return told_at(a) < told_at(b); });
}

void sort_as_told(std::vector<Warning>& warnings) {
  std::stable_sort(warnings.begin(), warnings.end(),
                   [](const Warning& a, const Warning& b) { return told_at(a.place.line) < told_at(b.place.line); });
}

const PanelWindow* PanelConfig::window_by_ident(uint32_t ident) const {
  // A window without an ident holds an empty optional, which equals no number, so a search for 0
  // does not match it. The pointer refers into windows and is good until that vector changes.
  for (const PanelWindow& w : windows)
    if (w.ident == ident) return &w;
  return nullptr;
}

void throw_first_error(const PanelConfig& config) {
  if (!config.errors.empty()) throw config.errors.front();
}

PanelConfig parse_panel_config(std::string_view text, const std::string& source, const GaugeCatalog& catalog,
                               PanelErrors errors) {
  PanelConfig config = Reader(source, catalog).read(text);
  if (errors == PanelErrors::Throw) throw_first_error(config);
  return config;
}

PanelConfig read_panel_config(const std::filesystem::path& file, const GaugeCatalog& catalog, PanelErrors errors) {
  std::vector<std::filesystem::path> chain;
  PanelConfig config;
  try {
    config = read_one(file, catalog);
    std::set<std::filesystem::path> seen{std::filesystem::weakly_canonical(file)};
    while (!config.alias.empty() && config.errors.empty()) {
      const std::filesystem::path next = aliased_file(config);
      chain.push_back(config.file);
      if (!seen.insert(std::filesystem::weakly_canonical(next)).second || chain.size() > size_t(kMostAliases))
        throw PanelConfigError{
            {config.file.string(), config.alias_line},
            "alias=" + quote_text(config.alias) + ": a loop of aliases (" + next.string() + " leads back here)"};
      config = read_one(next, catalog);
    }
  } catch (PanelConfigError& e) {
    // A file that cannot be read, or an alias that cannot be followed: the one error of the panel.
    if (errors == PanelErrors::Throw) throw;
    config = PanelConfig{};
    config.file = e.place() ? std::filesystem::path(e.place()->file) : file;
    config.errors.push_back(std::move(e));
    config.error_count = 1;
  }
  config.aliased_from = std::move(chain);
  if (errors == PanelErrors::Throw) throw_first_error(config);
  return config;
}

std::optional<std::filesystem::path> find_ignoring_case(const std::filesystem::path& folder, std::string_view name) {
  std::error_code ec;
  if (name.empty() || name.find_first_of("/\\") != std::string_view::npos) return std::nullopt;
  if (std::filesystem::exists(folder / name, ec)) return folder / name;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (iequal(it->path().filename().string(), name)) return it->path();
  return std::nullopt;
}

void check_panel_pictures(PanelConfig& config, PanelErrors errors) {
  const std::filesystem::path folder = config.file.parent_path();
  std::vector<PanelConfigError> found_errors;
  // The picture found, and its size in pixels; none (an error kept) when it cannot be drawn. A
  // texture's background picture that is not there is a warning: the texture is drawn without.
  const auto check = [&](const std::string& name, int line, const char* key,
                         bool needed) -> std::optional<std::pair<std::filesystem::path, GaugeSize>> {
    const auto fail = [&](const std::string& what) -> std::nullopt_t {
      const std::string text = std::string(key) + "=" + quote_text(name) + ": " + what;
      if (needed) found_errors.push_back(PanelConfigError{{config.file.string(), line}, text});
      else config.warnings.push_back({{config.file.string(), line}, text + ": the texture is drawn without it", {}});
      return std::nullopt;
    };
    const auto found = find_ignoring_case(folder, name);
    if (!found) return fail("no such picture in " + (folder.empty() ? std::string(".") : folder.string()));
    const std::vector<uint8_t> bytes = read_bytes(*found).value_or(std::vector<uint8_t>{});
    if (bytes.empty()) return fail("the picture is empty or cannot be read");
    if (const std::string problem = window_picture_problem(bytes); !problem.empty())
      return fail("cannot be drawn: " + problem);
    const BitmapHeader header = read_bitmap_header(bytes);
    return std::pair{*found, GaugeSize{double(header.width), double(header.height)}};
  };
  for (auto* list : {&config.windows, &config.virtual_cockpits})
    for (PanelWindow& w : *list) {
      const bool window = w.kind == PanelSectionKind::Window;
      std::optional<GaugeSize> size;
      if (!w.file.empty())
        if (auto p = check(w.file, w.file_line, "file", window)) std::tie(w.picture, size) = *p;
      if (!w.file_1024.empty())
        if (auto p = check(w.file_1024, w.file_1024_line, "file_1024", window)) {
          w.picture_1024 = p->first;
          if (!size) size = p->second;
        }
      if (!window || !size) continue;
      // The sides size_mm leaves out come from the picture: its height keeps its proportions; a
      // window without size_mm is its picture's size.
      if (w.size_line == 0) {
        w.width = size->width;
        w.height = size->height;
        config.warnings.push_back({{config.file.string(), w.line},
                                   section_name(w) + " has no size_mm: its picture's size, " +
                                       std::to_string(int(size->width)) + "x" + std::to_string(int(size->height)) +
                                       ", is taken",
                                   {}});
      } else if (!w.height) {
        w.height = w.width * size->height / size->width;
      }
    }
  sort_as_told(config.warnings);
  for (auto& e : found_errors) {
    config.errors.push_back(std::move(e));
    ++config.error_count;
  }
  sort_as_told(config.errors);
  if (errors == PanelErrors::Throw) throw_first_error(config);
}

const char* position_name(int position) {
  static const char* const kNames[] = {"top left", "top",         "top right", "left",        "centre",
                                       "right",    "bottom left", "bottom",    "bottom right"};
  return position >= 0 && position <= 8 ? kNames[position] : "?";
}

}  // namespace q58
