#include "loadmanager/src/core/save.h"

#include <algorithm>

namespace q58lm {

namespace {

SaveResult Stop(int step, std::string message) {
  SaveResult r;
  r.ok = false;
  r.step = step;
  r.message = std::move(message);
  return r;
}

const std::string kUnchanged = "aircraft.cfg was left unchanged.";

// Whose station line Save would write at s + 1 .. s + 4, for the messages.
constexpr std::array<std::string_view, kStationCount> kStationOwners = {
    "the pilot's", "the copilot's", "the left passenger's", "the right passenger's", "the baggage"};

bool IsBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

// A line of the file as a message quotes it: control characters as blanks, runs of blanks as
// one, at most 40 characters.
std::string Quoted(std::string_view text) {
  std::string out;
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    const char shown = (u < 0x20 || u == 0x7f) ? ' ' : c;
    if (shown == ' ' && !out.empty() && out.back() == ' ') continue;
    out += shown;
  }
  if (out.size() > 40) out = out.substr(0, 37) + "...";
  return "\"" + out + "\"";
}

std::string WriteFailureText(const WriteResult& written) {
  if (written.changed)
    return "aircraft.cfg was changed by another program after Save had read it. Nothing was written, so "
           "that change is kept; press Save again to set the payload in the file as it is now.";
  std::string text = IoErrorText(written.err);
  if (written.denied) return text;
  if (written.old_file_kept) return text + "\n\n" + kUnchanged;
  return text + "\n\naircraft.cfg may be incomplete: the error came while it was being rewritten in place.";
}

}  // namespace

int FirstForeignStationLine(const ConfigLines& table, const KeyLines& keys) {
  for (int k = keys.s + 1; k <= keys.s + kStationCount - 1 && k <= table.count(); ++k) {
    const std::string& text = table.line(k);
    if (IsBlank(text) || text.starts_with(kStationPrefix) || k == keys.e) continue;
    return k;
  }
  return 0;
}

SaveResult Save(ConfigLines& table, SaveForm& form, const std::string& path, const Io& io) {
  // Steps 1 and 2: read the file into the table; it is closed again when this returns.
  ReadResult read = ReadConfigFile(path, table);
  if (read.status == ReadStatus::Failed) return Stop(IsNotFound(read.err) ? 1 : 2, IoErrorText(read.err));
  if (read.status == ReadStatus::NotRegular)
    return Stop(1,
                "aircraft.cfg is not an ordinary file (it is a FIFO, a device or a socket), so Save does not "
                "read or write it.\n" +
                    kUnchanged);
  if (read.status == ReadStatus::TooManyLines)
    return Stop(2, "aircraft.cfg has more than 999 lines, more than the load manager can handle.\n" + kUnchanged);
  if (read.status == ReadStatus::TooLarge)
    return Stop(2, "aircraft.cfg is larger than " + std::to_string(ConfigLines::kMaxBytes >> 20) +
                       " MB, more than the load manager can handle.\n" + kUnchanged);
  const int n = table.count();

  // Step 3: the key lines, and a layout whose station lines can be written without losing a line.
  const KeyLines keys = FindKeyLines(table);
  if (keys.s == 0) return Stop(3, "aircraft.cfg has no line beginning with \"station_load.0\".\n" + kUnchanged);
  if (keys.e == 0) return Stop(3, "aircraft.cfg has no line beginning with \"eyepoint\".\n" + kUnchanged);
  if (!ConfigLines::Exists(keys.s + kStationCount - 1))
    return Stop(3, "The \"station_load.0\" line of aircraft.cfg is line " + std::to_string(keys.s) +
                       ": its five station lines would pass line 999.\n" + kUnchanged);
  if (const int k = FirstForeignStationLine(table, keys); k != 0)
    return Stop(3, "Line " + std::to_string(k) + " of aircraft.cfg, " + Quoted(table.line(k)) +
                       ", is not a station line, yet Save would write " +
                       std::string(kStationOwners[static_cast<size_t>(k - keys.s)]) +
                       " station line there and lose it: Save writes the station lines on lines " +
                       std::to_string(keys.s) + " to " + std::to_string(std::min(keys.s + kStationCount - 1, n)) +
                       ".\n" + kUnchanged);

  // Step 4: over-weight check. Label6 changes only when all five texts are numbers.
  std::array<int32_t, kStationCount> kg{};
  for (int i = 0; i < kStationCount; ++i) {
    const std::string text = form.WeightText(i);
    std::optional<int32_t> value = StrToInt(text);
    if (!value) return Stop(4, InvalidIntegerText(text));
    kg[static_cast<size_t>(i)] = *value;
  }
  form.SetWarning(IsOverWeight(kg) ? kOverWeightText : std::string_view());

  // Step 5: the station lines, each weight text converted again.
  for (int i = 0; i < kStationCount; ++i) {
    const std::string text = form.WeightText(i);
    std::optional<int32_t> value = StrToInt(text);
    if (!value) return Stop(5, InvalidIntegerText(text));
    table.set(keys.s + i, StationLine(i, *value));
  }

  // Step 6: the eye position, after the station lines: it is the one that stays.
  table.set(keys.e, std::string(EyepointLine(form.PortsideChecked() ? View::Portside : View::Starboard)));

  // Steps 7 and 8: lines 1 to n, each with CR LF; lines past n are not written.
  WriteResult written = WriteConfigFile(path, table.Joined(), read.stamp, io);
  if (!written.ok) {
    SaveResult r = Stop(7, WriteFailureText(written));
    r.file_may_be_incomplete = !written.old_file_kept;
    return r;
  }

  SaveResult done;
  for (int k = 1; k <= n; ++k)
    if ((k >= keys.s && k < keys.s + kStationCount) || k == keys.e) done.written.push_back(table.line(k));
  return done;
}

}  // namespace q58lm
