// The one error every program of this project reports. A failure is thrown as a q58::Error (or
// a type derived from it, named where the failure belongs: HostError, PanelConfigError, ...),
// carrying what kind of failure it is, which decides the program's exit status, and the text a
// user reads: "what is wrong", or "FILE:LINE: what is wrong" when a line of a file is at fault.
// Each program's main catches once, with report_failure(), which also turns anything else that
// escaped (no memory, a library's own exception) into a message and a status.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace q58 {

class Error : public std::runtime_error {
 public:
  enum class Kind {
    Usage,        // a bad option or argument
    Input,        // a file the user gave is wrong (a panel.cfg, a picture)
    Script,       // a line of a scenario script is wrong, or the script cannot be read
    Expectation,  // a scenario's expectation does not hold
    Host,         // the simulator's part failed: the module, its resources, the display
    Drawing,      // a picture cannot be made, drawn or written
    Save,         // the load manager could not save (the file is as it was)
  };
  // `located`: the message begins with the place at fault ("FILE:LINE: ..."), and is printed
  // as it stands; any other is printed after the program's name.
  Error(Kind kind, const std::string& message, bool located = false)
      : std::runtime_error(message), kind_(kind), located_(located) {}
  Kind kind() const { return kind_; }
  bool located() const { return located_; }

 private:
  Kind kind_;
  bool located_;
};

// A program's exit status for each kind of failure; every other failure (no memory, an
// exception of a library) is reported with `other`.
struct ExitStatuses {
  std::function<int(Error::Kind)> of_kind;
  int other = 3;
};

// The one catch of a main: called inside `catch (...)`, it prints the failure being handled to
// standard error ("PROGRAM: what", or a located message as it stands) and returns its status.
// `foreign` may handle an exception of another library first (returning its status), or rethrow.
int report_failure(std::string_view program, const ExitStatuses& statuses,
                   const std::function<int()>& foreign = nullptr) noexcept;

}  // namespace q58
