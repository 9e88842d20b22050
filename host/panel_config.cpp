#include "host/panel_config.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "base/text.h"

namespace q58 {

namespace {

// Files larger than this are not panel configurations (the largest real ones are a few KB).
constexpr std::uintmax_t kMaxFileBytes = 4u << 20;
constexpr int kMaxSectionNumber = 999;

bool iequal(std::string_view a, std::string_view b) { return lower(a) == lower(b); }

// The text before the first `//` or `;`.
std::string_view without_comment(std::string_view line) {
  const size_t slashes = line.find("//");
  const size_t semicolon = line.find(';');
  return line.substr(0, std::min(slashes, semicolon));
}

// "gauge07" -> 7 for prefix "gauge"; nothing unless the rest is all digits.
std::optional<int> numbered(std::string_view key, std::string_view prefix) {
  if (key.size() <= prefix.size() || key.substr(0, prefix.size()) != prefix) return std::nullopt;
  const std::string_view digits = key.substr(prefix.size());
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
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<int64_t> whole(std::string_view text) {
  text = trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int64_t v = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return v;
}

std::vector<std::string_view> split_commas(std::string_view s) {
  std::vector<std::string_view> out;
  while (true) {
    const size_t comma = s.find(',');
    out.push_back(trim(s.substr(0, comma)));
    if (comma == std::string_view::npos) return out;
    s.remove_prefix(comma + 1);
  }
}

std::string in_quotes(std::string_view s) { return "\"" + std::string(s) + "\""; }

std::string two_digits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

class Reader {
 public:
  Reader(const std::string& source, const GaugeCatalog& catalog) : source_(source), catalog_(catalog) {}

  PanelConfig read(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // a byte-order mark some editors add
    while (true) {
      ++line_;
      const size_t end = text.find('\n');
      on_line(trim(without_comment(text.substr(0, end))));
      if (end == std::string_view::npos) break;
      text.remove_prefix(end + 1);
    }
    return finish();
  }

 private:
  enum class Section { None, Titles, Window, Other };

  [[noreturn]] void fail(int line, const std::string& what) const {
    throw PanelConfigError{source_ + ":" + std::to_string(line) + ": " + what, line};
  }
  [[noreturn]] void fail(const std::string& what) const { fail(line_, what); }

  void on_line(std::string_view line) {
    if (line.empty()) return;
    if (line.front() == '[') return on_section(line);
    const size_t eq = line.find('=');
    const std::string key = lower(trim(line.substr(0, eq)));
    if (section_ == Section::Other) {
      if (numbered(key, "gauge")) fail(key + " is outside every window: it belongs in a [WindowNN] or [VCockpitNN] section");
      return;
    }
    if (section_ == Section::None)
      fail(key.empty() ? "a line before the first section" : key + " comes before the first [section]");
    if (eq == std::string_view::npos) fail("expected KEY=VALUE, not " + in_quotes(line));
    if (key.empty()) fail("a value without a key");
    const std::string_view value = trim(line.substr(eq + 1));
    if (section_ == Section::Titles) return on_title(key, value);
    on_window_key(key, value);
  }

  void on_section(std::string_view line) {
    const size_t close = line.find(']');
    if (close == std::string_view::npos) fail("section header " + in_quotes(line) + " lacks its closing ']'");
    if (!trim(line.substr(close + 1)).empty()) fail("text after the section header " + in_quotes(line.substr(0, close + 1)));
    const std::string name = lower(trim(line.substr(1, close - 1)));
    window_ = nullptr;
    if (name == "window titles") {
      if (titles_line_ != 0) fail("a second [Window Titles] section (the first is at line " + std::to_string(titles_line_) + ")");
      titles_line_ = line_;
      section_ = Section::Titles;
      return;
    }
    const auto window = numbered(name, "window");
    const auto vc = numbered(name, "vcockpit");
    if (!window && !vc) {
      section_ = Section::Other;
      return;
    }
    section_ = Section::Window;
    const PanelSectionKind kind = window ? PanelSectionKind::Window : PanelSectionKind::VirtualCockpit;
    auto& sections = window ? windows_ : vcockpits_;
    const int n = window ? *window : *vc;
    if (auto it = sections.find(n); it != sections.end())
      fail("duplicate window " + in_quotes(line.substr(0, close + 1)) + " (first at line " + std::to_string(it->second.line) + ")");
    PanelWindow& w = sections[n];
    w.kind = kind;
    w.number = n;
    w.line = line_;
    window_ = &w;
    keys_.clear();
  }

  void on_title(const std::string& key, std::string_view value) {
    const auto n = numbered(key, "window");
    if (!n) fail("[Window Titles] holds windowNN=TITLE lines, not " + in_quotes(key));
    if (auto it = titles_.find(*n); it != titles_.end())
      fail("duplicate title " + key + " (first at line " + std::to_string(it->second.line) + ")");
    titles_[*n] = {std::string(value), line_};
  }

  void on_window_key(const std::string& key, std::string_view value) {
    if (auto [it, fresh] = keys_.emplace(key, line_); !fresh)
      fail("duplicate key " + key + " (first at line " + std::to_string(it->second) + ")");
    PanelWindow& w = *window_;
    const bool vc = w.kind == PanelSectionKind::VirtualCockpit;
    if (auto n = numbered(key, "gauge")) return on_gauge(*n, key, value);
    if (key == "size_mm") {
      const auto parts = split_commas(value);
      if (parts.size() > 2) fail("size_mm wants WIDTH[,HEIGHT], not " + in_quotes(value));
      w.width = positive(parts[0], "size_mm width");
      if (parts.size() == 2) w.height = positive(parts[1], "size_mm height");
    } else if (key == "file" && !vc) {
      w.file = value;
    } else if (key == "window_size_ratio" && !vc) {
      w.size_ratio = positive(value, "window_size_ratio");
    } else if (key == "position" && !vc) {
      w.position = int(whole_in(value, "position", 0, 8));
    } else if (key == "visible" && !vc) {
      w.visible = whole_in(value, "visible", 0, 1) == 1;
    } else if (key == "ident" && !vc) {
      w.ident = uint32_t(whole_in(value, "ident", 0, 0xFFFFFFFF));
    } else if (key == "pixel_size" && vc) {
      const auto parts = split_commas(value);
      if (parts.size() != 2) fail("pixel_size wants WIDTH,HEIGHT, not " + in_quotes(value));
      w.pixel_width = int(whole_in(parts[0], "pixel_size width", 1, 8192));
      w.pixel_height = int(whole_in(parts[1], "pixel_size height", 1, 8192));
    } else if (key == "texture" && vc) {
      w.texture = value;
    } else if (key == "background_color" && vc) {
      const auto parts = split_commas(value);
      if (parts.size() != 3) fail("background_color wants RED,GREEN,BLUE, not " + in_quotes(value));
      uint32_t rgb = 0;
      for (std::string_view p : parts) rgb = rgb << 8 | uint32_t(whole_in(p, "background_color", 0, 255));
      w.background_color = rgb;
    }
    // Anything else (zorder, type, nomenu, ...) concerns the simulator's window manager only.
  }

  double positive(std::string_view text, const std::string& what) const {
    const auto v = number(text);
    if (!v) fail(what + " is not a number: " + in_quotes(text));
    if (*v <= 0) fail(what + " must be more than 0, not " + in_quotes(text));
    return *v;
  }

  int64_t whole_in(std::string_view text, const std::string& what, int64_t lo, int64_t hi) const {
    const auto v = whole(text);
    if (!v) fail(what + " is not a whole number: " + in_quotes(trim(text)));
    if (*v < lo || *v > hi)
      fail(what + " must be from " + std::to_string(lo) + " to " + std::to_string(hi) + ", not " + in_quotes(trim(text)));
    return *v;
  }

  void on_gauge(int n, const std::string& key, std::string_view value) {
    const auto fields = split_commas(value);
    const std::string_view reference = fields[0];
    const size_t bang = reference.find('!');
    if (bang == std::string_view::npos)
      fail(key + " wants MODULE!GAUGE, X, Y[, W[, H]], not " + in_quotes(value));
    PanelGauge g;
    g.key = key;
    g.line = line_;
    g.module = trim(reference.substr(0, bang));
    g.name = trim(reference.substr(bang + 1));
    if (!iequal(g.module, catalog_.module))
      fail(key + ": unknown module " + in_quotes(g.module) + " (this panel is read against " + catalog_.module + ")");
    if (g.name.empty()) fail(key + ": no gauge name after " + in_quotes(g.module + "!"));
    const GaugeAvailability a = catalog_.lookup ? catalog_.lookup(g.name) : GaugeAvailability::Unknown;
    if (a == GaugeAvailability::Unknown) fail(key + ": unknown gauge name " + in_quotes(g.name) + " in " + catalog_.module);
    g.offered = a == GaugeAvailability::Offered;
    if (fields.size() < 3) fail(key + ": missing the gauge's " + std::string(fields.size() < 2 ? "x and y" : "y"));
    if (fields.size() > 5) fail(key + ": too many fields (MODULE!GAUGE, X, Y[, W[, H]])");
    g.x = coordinate(fields[1], key + " x");
    g.y = coordinate(fields[2], key + " y");
    if (fields.size() > 3) g.width = positive(fields[3], key + " width");
    if (fields.size() > 4) g.height = positive(fields[4], key + " height");
    check_inside(*window_, g);
    numbers_[window_].emplace_back(n, window_->gauges.size());
    window_->gauges.push_back(std::move(g));
  }

  double coordinate(std::string_view text, const std::string& what) const {
    const auto v = number(text);
    if (!v) fail(what + " is " + (trim(text).empty() ? "missing" : "not a number: " + in_quotes(text)));
    return *v;
  }

  // A gauge wholly off its window could never be seen nor clicked.
  void check_inside(const PanelWindow& w, const PanelGauge& g) const {
    const bool left_of = g.width && g.x + *g.width <= 0;
    const bool above = g.height && g.y + *g.height <= 0;
    const bool right_of = w.width > 0 && g.x >= w.width;
    const bool below = w.height && g.y >= *w.height;
    if (left_of || above || right_of || below)
      fail(g.line, g.key + " at " + fmt(g.x) + "," + fmt(g.y) + " lies outside its window (size_mm " + fmt(w.width) +
           (w.height ? "," + fmt(*w.height) : "") + ")");
  }

  static std::string fmt(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
  }

  // Gauges in number order; the simulator stops reading a window at the first missing number.
  void order_gauges(PanelWindow& w) {
    auto& numbers = numbers_[&w];
    std::sort(numbers.begin(), numbers.end());
    std::vector<PanelGauge> sorted;
    for (size_t i = 0; i < numbers.size(); ++i) {
      const auto [n, index] = numbers[i];
      if (n != int(i))
        fail(w.gauges[index].line, w.gauges[index].key + " follows a gap: gauge" + two_digits(int(i)) +
                                       " is missing, and the simulator reads no gauge after a gap");
      sorted.push_back(std::move(w.gauges[index]));
    }
    w.gauges = std::move(sorted);
  }

  void check_window(PanelWindow& w) {
    const std::string header = w.kind == PanelSectionKind::Window ? "[Window" + two_digits(w.number) + "]"
                                                                  : "[VCockpit" + two_digits(w.number) + "]";
    if (w.width <= 0) fail(w.line, header + " has no size_mm");
    if (w.kind == PanelSectionKind::VirtualCockpit && !w.height) w.height = w.width;
    // Placed again now that the size may have come after the gauge lines.
    for (const PanelGauge& g : w.gauges) check_inside(w, g);
    order_gauges(w);
  }

  PanelConfig finish() {
    PanelConfig config;
    config.file = source_;
    for (const auto& [n, title] : titles_) {
      if (!windows_.count(n))
        fail(title.line, "window" + two_digits(n) + " is titled " + in_quotes(title.text) + " but the file has no [Window" +
                             two_digits(n) + "] section");
    }
    int expected = 0;
    for (auto& [n, w] : windows_) {
      auto title = titles_.find(n);
      if (title == titles_.end()) fail(w.line, "[Window" + two_digits(n) + "] has no title in [Window Titles]");
      if (n != expected)
        fail(title->second.line, "window" + two_digits(n) + " follows a gap: windows are numbered from 00 without gaps");
      ++expected;
      w.title = title->second.text;
      check_window(w);
    }
    std::map<uint32_t, int> idents;
    for (auto& [n, w] : windows_) {
      if (!w.ident) continue;
      if (auto [it, fresh] = idents.emplace(*w.ident, w.line); !fresh)
        fail(w.line, "duplicate window ident " + std::to_string(*w.ident) + " (also at line " + std::to_string(it->second) + ")");
    }
    for (auto& [n, w] : vcockpits_) check_window(w);
    for (auto& [n, w] : windows_) config.windows.push_back(std::move(w));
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
  std::map<std::string, int> keys_;  // of the current window: key -> line
  std::map<int, PanelWindow> windows_, vcockpits_;
  std::map<int, Title> titles_;
  std::map<const PanelWindow*, std::vector<std::pair<int, size_t>>> numbers_;  // gauge number -> index
  int titles_line_ = 0;
};

}  // namespace

const PanelWindow* PanelConfig::window_by_ident(uint32_t ident) const {
  for (const PanelWindow& w : windows)
    if (w.ident == ident) return &w;
  return nullptr;
}

PanelConfig parse_panel_config(std::string_view text, const std::string& source, const GaugeCatalog& catalog) {
  return Reader(source, catalog).read(text);
}

PanelConfig read_panel_config(const std::filesystem::path& file, const GaugeCatalog& catalog) {
  const std::string name = file.string();
  std::error_code ec;
  const auto size = std::filesystem::file_size(file, ec);
  if (ec) throw PanelConfigError{name + ": cannot read the file: " + ec.message()};
  if (size > kMaxFileBytes) throw PanelConfigError{name + ": too large for a panel configuration (" + std::to_string(size) + " bytes)"};
  std::ifstream in(file, std::ios::binary);
  std::string text(size, '\0');
  if (!in.read(text.data(), std::streamsize(size))) throw PanelConfigError{name + ": cannot read the file"};
  return parse_panel_config(text, name, catalog);
}

const char* position_name(int position) {
  static const char* const kNames[] = {"top left", "top", "top right", "left", "centre", "right", "bottom left", "bottom", "bottom right"};
  return position >= 0 && position <= 8 ? kNames[position] : "?";
}

std::string cp1250_to_utf8(std::string_view text) {
  // Code points of bytes 0x80..0xFF in Windows code page 1250; 0 where the byte is unassigned.
  static constexpr uint16_t kHigh[128] = {
      0x20AC, 0, 0x201A, 0, 0x201E, 0x2026, 0x2020, 0x2021, 0, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
      0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
      0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
      0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
      0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
      0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
      0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
      0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
  };
  std::string out;
  for (unsigned char c : text) {
    const uint32_t cp = c < 0x80 ? c : kHigh[c - 0x80] ? kHigh[c - 0x80] : 0xFFFD;
    if (cp < 0x80) {
      out += char(cp);
    } else if (cp < 0x800) {
      out += char(0xC0 | cp >> 6);
      out += char(0x80 | (cp & 0x3F));
    } else {
      out += char(0xE0 | cp >> 12);
      out += char(0x80 | (cp >> 6 & 0x3F));
      out += char(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

}  // namespace q58
