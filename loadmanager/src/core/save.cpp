#include "save.h"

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

}  // namespace

SaveResult Save(ConfigLines& table, SaveForm& form, const std::string& path, const Io& io) {
  // Steps 1 and 2: read the file into the table; it is closed again when this returns.
  ReadResult read = ReadConfigFile(path, table);
  if (read.status == ReadStatus::Failed) return Stop(read.err == ENOENT ? 1 : 2, IoErrorText(read.err));
  if (read.status == ReadStatus::TooManyLines)
    return Stop(2, "aircraft.cfg has more than 999 lines, more than the load manager can handle.\n" + kUnchanged);
  const int n = table.count();

  // Step 3: the key lines.
  const KeyLines keys = FindKeyLines(table);
  if (keys.s == 0)
    return Stop(3, "aircraft.cfg has no line beginning with \"station_load.0\".\n" + kUnchanged);
  if (keys.e == 0) return Stop(3, "aircraft.cfg has no line beginning with \"eyepoint\".\n" + kUnchanged);
  if (!ConfigLines::Exists(keys.s + kStationCount - 1))
    return Stop(3, "The \"station_load.0\" line of aircraft.cfg is line " + std::to_string(keys.s) +
                       ": its five station lines would pass line 999.\n" + kUnchanged);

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
  (void)n;
  WriteResult written = WriteConfigFile(path, table.Joined(), io);
  if (!written.ok) {
    std::string text = IoErrorText(written.err);
    if (written.old_file_kept) {
      // The new file is written beside the old one, so a failure while writing loses nothing:
      // say so.
      if (written.err != EACCES && written.err != EPERM && written.err != EROFS && written.err != EISDIR)
        text += "\n\n" + kUnchanged;
    } else {
      text += "\n\naircraft.cfg holds only what was written before the error.";
    }
    return Stop(7, text);
  }
  return SaveResult{};
}

}  // namespace q58lm
