// The load manager's Save on an arbitrary aircraft.cfg, arbitrary weight texts and either view.
// Either Save fails, says why, and leaves the file byte for byte as it was; or it succeeds and
// the file holds the same lines, each ended by CR LF, with only the five station lines after
// the last "station_load.0" line and the last "eyepoint" line changed. That is checked here
// on the old and new bytes alone, with a line split and expected lines of this file's own.
//
// Input: byte 0 picks the view (low bit clear, as 'P': Portside; set, as 'S': Starboard), then up to the first line
// feed the five weight texts separated by '|' (a missing one is the window's default), then the bytes of aircraft.cfg.
// Each input is written to a file in a folder of this process on /dev/shm.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "loadmanager/src/core/save.h"

namespace {

// The station lines' fixed parts, written out here rather than taken from the load manager.
constexpr std::array<std::string_view, 5> kKeys = {"station_load.0", "station_load.1", "station_load.2",
                                                   "station_load.3", "station_load.4"};
constexpr std::array<std::string_view, 5> kRests = {
    ", -0.32, 0, -0.72, Pilot\"", ", -0.32, 0, -0.72, CoPilot\"", ", -2.78, 0, -0.94, Left Passanger\"",
    ", -2.78, 0, -0.94, Right Passanger\"", ", -4.18, 0, -1.05, Baggage\""};
constexpr std::string_view kPortside = "eyepoint=-0.9,-1.17,1.23";
constexpr std::string_view kStarboard = "eyepoint=-0.9,1.17,1.23";
constexpr std::array<std::string_view, 5> kDefaults = {"80", "80", "0", "0", "5"};

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "save fuzz: %s\n", what);
  std::abort();
}

std::string g_dir;
std::string g_path;

void RemoveFolder() {
  ::unlink(g_path.c_str());
  ::rmdir(g_dir.c_str());
}

// On /dev/shm (memory) where there is one, else in $TMPDIR or /tmp.
void MakeFolder() {
  std::string name = "/dev/shm/q58lm-save-fuzz-XXXXXX";
  if (::mkdtemp(name.data()) == nullptr) {
    const char* tmp = std::getenv("TMPDIR");
    name = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/q58lm-save-fuzz-XXXXXX";
    if (::mkdtemp(name.data()) == nullptr) Fail("cannot make a folder for the input files");
  }
  g_dir = name;
  g_path = g_dir + "/aircraft.cfg";
  std::atexit(RemoveFolder);
}

std::vector<std::string> FolderEntries() {
  std::vector<std::string> names;
  DIR* d = ::opendir(g_dir.c_str());
  if (d == nullptr) Fail("cannot list the folder");
  while (dirent* e = ::readdir(d)) {
    std::string n = e->d_name;
    if (n != "." && n != "..") names.push_back(n);
  }
  ::closedir(d);
  return names;
}

bool WriteWhole(const std::string& path, std::string_view bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return std::fclose(f) == 0 && ok;
}

std::string ReadWhole(const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) Fail("aircraft.cfg is gone after Save");
  std::string bytes;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, n);
  std::fclose(f);
  return bytes;
}

// The old file's lines: a line ends at a line feed, one carriage return before it belongs to
// the break, and a last line without a break is still a line.
std::vector<std::string_view> OldLines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t lf = bytes.find('\n', start);
    size_t end = lf == std::string_view::npos ? bytes.size() : lf;
    size_t text_end = (lf != std::string_view::npos && end > start && bytes[end - 1] == '\r') ? end - 1 : end;
    lines.push_back(bytes.substr(start, text_end - start));
    start = lf == std::string_view::npos ? bytes.size() : lf + 1;
  }
  return lines;
}

// The new file's lines: it must be nothing but lines each ended by CR LF.
std::vector<std::string_view> NewLines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t lf = bytes.find('\n', start);
    if (lf == std::string_view::npos || lf == start || bytes[lf - 1] != '\r') Fail("a saved line lacks its CR LF");
    lines.push_back(bytes.substr(start, lf - 1 - start));
    start = lf + 1;
  }
  return lines;
}

// The pounds a weight text of plain digits gives: kg x 2.204 rounded, a half to the even
// neighbour, as decimal text cut to 8 characters. Empty when the text is not plain digits.
std::string PlainPounds(std::string_view text) {
  if (text.empty() || text.size() > 9) return {};
  int64_t kg = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), kg);
  if (ec != std::errc() || end != text.data() + text.size() || text[0] == '-' || text[0] == '+') return {};
  const int64_t milli = kg * 2204;
  int64_t lb = milli / 1000;
  const int64_t rest = milli % 1000;
  if (rest > 500 || (rest == 500 && lb % 2 == 1)) ++lb;
  std::string s = std::to_string(lb);
  return s.substr(0, 8);
}

bool IsPoundsText(std::string_view t) {
  if (t.empty() || t.size() > 8) return false;
  size_t i = t[0] == '-' ? 1 : 0;
  if (i == t.size()) return false;
  for (; i < t.size(); ++i)
    if (t[i] < '0' || t[i] > '9') return false;
  return true;
}

void CheckSaved(std::string_view old_bytes, std::string_view new_bytes, const std::array<std::string, 5>& weights,
                bool portside) {
  const std::vector<std::string_view> before = OldLines(old_bytes);
  const std::vector<std::string_view> after = NewLines(new_bytes);
  if (after.size() != before.size()) Fail("Save changed the number of lines");
  const size_t n = before.size();
  size_t s = 0, e = 0;  // 1-based, 0 when none
  for (size_t k = 1; k <= n; ++k) {
    if (before[k - 1].starts_with("station_load.0")) s = k;
    if (before[k - 1].starts_with("eyepoint")) e = k;
  }
  if (s == 0 || e == 0) Fail("Save succeeded on a file without its key lines");
  for (size_t k = 1; k <= n; ++k) {
    const std::string_view now = after[k - 1];
    if (k == e) {
      if (now != (portside ? kPortside : kStarboard)) Fail("the eyepoint line is not the chosen view's");
    } else if (k >= s && k < s + 5) {
      const size_t i = k - s;
      const std::string_view was = before[k - 1];
      if (k != s && !was.empty() && was.find_first_not_of(" \t") != std::string_view::npos &&
          !was.starts_with("station_load."))
        Fail("Save overwrote a line that was not a station line");
      const std::string head = std::string(kKeys[i]) + "= \"";
      if (!now.starts_with(head) || !now.ends_with(kRests[i])) Fail("a station line has the wrong form");
      const std::string_view pounds = now.substr(head.size(), now.size() - head.size() - kRests[i].size());
      if (!IsPoundsText(pounds)) Fail("a station line's pounds are not a number");
      const std::string expected = PlainPounds(weights[i]);
      if (!expected.empty() && pounds != expected) Fail("a station line's pounds are wrong");
    } else if (now != before[k - 1]) {
      Fail("Save changed a line it should have kept");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (g_dir.empty()) MakeFolder();
  if (size == 0) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const bool portside = (data[0] & 1) == 0;
  const size_t header_end = input.find('\n', 1);
  const std::string_view header = input.substr(1, header_end == std::string_view::npos ? 0 : header_end - 1);
  const std::string_view cfg = header_end == std::string_view::npos ? input.substr(1) : input.substr(header_end + 1);

  q58lm::ValuesForm form;
  form.portside = portside;
  std::array<std::string, 5> weights;
  size_t pos = 0;
  for (size_t i = 0; i < 5; ++i) {
    if (pos > header.size()) {
      weights[i] = std::string(kDefaults[i]);
    } else {
      size_t bar = header.find('|', pos);
      if (bar == std::string_view::npos) bar = header.size();
      weights[i] = std::string(header.substr(pos, bar - pos));
      pos = bar + 1;
    }
    form.weights[i] = weights[i];
  }

  if (!WriteWhole(g_path, cfg)) Fail("cannot write the input file");
  q58lm::ConfigLines table;
  const q58lm::SaveResult r = q58lm::Save(table, form, g_path);
  const std::string now = ReadWhole(g_path);
  if (FolderEntries() != std::vector<std::string>{"aircraft.cfg"}) Fail("Save left something beside the file");
  if (r.ok) {
    CheckSaved(cfg, now, weights, portside);
    if (r.written.empty() || r.written.size() > 6) Fail("Save reports the wrong lines written");
  } else {
    if (r.message.empty()) Fail("a failed Save gives no message");
    if (r.file_may_be_incomplete) Fail("a failed Save on an ordinary file says it may be incomplete");
    if (now != cfg) Fail("a failed Save changed the file");
  }
  return 0;
}
