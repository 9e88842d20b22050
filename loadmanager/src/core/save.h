// The Save sequence (Button1Click), without any user interface.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "loadmanager/src/core/config_lines.h"
#include "loadmanager/src/core/file_io.h"
#include "loadmanager/src/core/texts.h"
#include "loadmanager/src/core/weight.h"

namespace q58lm {

// What Save reads from the window and the one thing it changes there.
class SaveForm {
 public:
  virtual ~SaveForm() = default;
  // The text of Edit1 .. Edit5 for station 0 .. 4.
  virtual std::string WeightText(int station) const = 0;
  // RadioButton1 ("Portside") checked.
  virtual bool PortsideChecked() const = 0;
  // Sets the text of Label6 ("Over Weight!" or empty).
  virtual void SetWarning(std::string_view text) = 0;
};

// A SaveForm holding plain values (the command line, tests).
class ValuesForm : public SaveForm {
 public:
  std::array<std::string, kStationCount> weights{std::string(kDefaultWeights[0]), std::string(kDefaultWeights[1]),
                                                 std::string(kDefaultWeights[2]), std::string(kDefaultWeights[3]),
                                                 std::string(kDefaultWeights[4])};
  bool portside = true;
  std::string warning;

  std::string WeightText(int station) const override { return weights.at(static_cast<size_t>(station)); }
  bool PortsideChecked() const override { return portside; }
  void SetWarning(std::string_view text) override { warning.assign(text); }
};

struct SaveResult {
  bool ok = true;
  int step = 0;         // the step of the sequence at which it stopped (1..8), 0 when ok
  std::string message;  // the error box's text when !ok
  // When !ok: the file may be incomplete (an in-place write failed part way); otherwise a
  // failed Save left it exactly as it was.
  bool file_may_be_incomplete = false;
  // When ok: the lines Save wrote, in file order (the station lines within the file and the
  // eyepoint line).
  std::vector<std::string> written;
  explicit operator bool() const { return ok; }
};

// Where the four lines after the "station_load.0" line (s) would lose something: the first of
// s + 1 .. s + 4 within the file's n lines that is neither blank (spaces and tabs at most), a
// line beginning with "station_load.", nor the eyepoint line e. 0 when there is none.
int FirstForeignStationLine(const ConfigLines& table, const KeyLines& keys);

// Runs steps 1 to 8 on the file at path ("aircraft.cfg" in the current directory for the
// program), filling table. Every failure stops at its step with the file closed and, but for
// an in-place write that failed part way (file_may_be_incomplete), the file as it was; the
// message is the text for the error box.
SaveResult Save(ConfigLines& table, SaveForm& form, const std::string& path = std::string(kFileName),
                const Io& io = Io::System());

}  // namespace q58lm
