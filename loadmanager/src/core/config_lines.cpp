/*
 * Holds a file's text as numbered lines in a fixed table: FillFromBytes splits raw bytes into it,
 * FindKeyLines scans the filled part for two prefixes, and Joined turns that part back into bytes.
 * LineLimitWatch counts line feeds in a growing buffer, separately from the table. Line numbers
 * start at 1, array indexes at 0.
 */
#include "loadmanager/src/core/config_lines.h"

#include <stdexcept>

#include "loadmanager/src/core/texts.h"

namespace q58lm {

const std::string& ConfigLines::line(int k) const {
  if (!Exists(k)) throw std::out_of_range("ConfigLines: no line " + std::to_string(k));
  return lines_[static_cast<size_t>(k - 1)];
}

void ConfigLines::set(int k, std::string text) {
  if (!Exists(k)) throw std::out_of_range("ConfigLines: no line " + std::to_string(k));
  lines_[static_cast<size_t>(k - 1)] = std::move(text);
}

bool ConfigLines::Append(std::string_view text) {
  if (count_ >= kMaxLines) return false;
  lines_[static_cast<size_t>(count_)].assign(text.data(), text.size());
  ++count_;
  return true;
}

std::string ConfigLines::Joined() const {
  size_t size = 0;
  for (int k = 1; k <= count_; ++k) size += lines_[static_cast<size_t>(k - 1)].size() + 2;
  std::string out;
  out.reserve(size);
  for (int k = 1; k <= count_; ++k) {
    out += lines_[static_cast<size_t>(k - 1)];
    out += "\r\n";
  }
  return out;
}

bool LineLimitWatch::passed(std::string_view bytes) {
  // Resumes at scanned_, so each call must pass the same bytes with more at the end; earlier bytes
  // are not searched again.
  while (after_last_allowed_ == std::string_view::npos) {
    const size_t lf = bytes.find('\n', scanned_);
    if (lf == std::string_view::npos) {
      scanned_ = bytes.size();
      break;
    }
    scanned_ = lf + 1;
    if (++line_feeds_ == static_cast<size_t>(ConfigLines::kMaxLines)) after_last_allowed_ = scanned_;
  }
  return after_last_allowed_ != std::string_view::npos && bytes.size() > after_last_allowed_;
}

bool FillFromBytes(ConfigLines& table, std::string_view bytes) {
  table.Reset();
  size_t pos = 0;
  while (pos < bytes.size()) {
    size_t lf = bytes.find('\n', pos);
    size_t end = lf == std::string_view::npos ? bytes.size() : lf;
    size_t text_end = end;
    // A carriage return just before the line feed belongs to the line break.
    if (lf != std::string_view::npos && text_end > pos && bytes[text_end - 1] == '\r') --text_end;
    if (!table.Append(bytes.substr(pos, text_end - pos))) return false;
    if (lf == std::string_view::npos) break;
    // After a final line feed pos equals the size and the loop ends, so "a\r\nb\n" gives two
    // lines, without an empty third.
    pos = lf + 1;
  }
  return true;
}

KeyLines FindKeyLines(const ConfigLines& table) {
  KeyLines keys;
  for (int k = 1; k <= table.count(); ++k) {
    const std::string& text = table.line(k);
    if (text.starts_with(kStationKey)) keys.s = k;
    if (text.starts_with(kEyepointKey)) keys.e = k;
  }
  return keys;
}

}  // namespace q58lm
