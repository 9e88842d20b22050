// The line table ConfigLines: at most 999 text lines, numbered from 1.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace q58lm {

class ConfigLines {
 public:
  static constexpr int kMaxLines = 999;
  // The most bytes a file read into the table may have: far above any aircraft.cfg (tens of
  // KB), and a bound on what a read holds however few line ends the file has.
  static constexpr size_t kMaxBytes = size_t(4) << 20;

  // True for the line numbers that exist: 1 .. 999 (there is no line 0 and none above 999).
  static constexpr bool Exists(int k) { return k >= 1 && k <= kMaxLines; }

  // n: the number of lines read by the last fill.
  int count() const { return count_; }

  // Line k, 1 <= k <= 999. Lines above count() hold whatever an earlier Save left there.
  const std::string& line(int k) const;
  void set(int k, std::string text);

  // Starts a new fill (n = 0) and appends lines one after the other; Append returns false,
  // storing nothing, when the table already holds 999 lines.
  void Reset() { count_ = 0; }
  bool Append(std::string_view text);

  // Every line 1 .. n followed by a carriage return and a line feed: what step 7 writes.
  std::string Joined() const;

 private:
  std::array<std::string, kMaxLines> lines_{};
  int count_ = 0;
};

// Splits file bytes into lines as step 2 does: a line ends at a line feed; a carriage return
// just before the line feed belongs to the line break; a last line without a line break is
// still a line. Fills the table from line 1. Returns false (table holding the first 999 lines)
// when the bytes hold more than 999 lines.
bool FillFromBytes(ConfigLines& table, std::string_view bytes);

// Watches a file's bytes as they are read, chunk by chunk, for the start of a 1000th line, so
// that reading can stop there instead of taking a huge file whole.
class LineLimitWatch {
 public:
  // The bytes read so far (each call passes all of them); true once a 1000th line has begun.
  bool passed(std::string_view bytes);

 private:
  size_t line_feeds_ = 0;
  size_t scanned_ = 0;
  size_t after_last_allowed_ = std::string_view::npos;  // first byte after the 999th line feed
};

// Step 3: the numbers of the last line beginning with "station_load.0" (s) and of the last
// line beginning with "eyepoint" (e), case-sensitive from the first character; 0 when none.
struct KeyLines {
  int s = 0;
  int e = 0;
};
KeyLines FindKeyLines(const ConfigLines& table);

}  // namespace q58lm
