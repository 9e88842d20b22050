// The one error every program of this project reports. A failure is thrown as a q58::Error (or
// a type derived from it, named where the failure belongs: HostError, PanelConfigError, ...),
// carrying what kind of failure it is, which decides the program's exit status, the place at
// fault when a line of a file is ("FILE:LINE"), and the text a user reads. The message is held
// once, in what(): "what is wrong", or "FILE:LINE: what is wrong" for a placed failure.
// Something a user should hear of that is no failure is a Warning: a value (place, text,
// suggestion) printed by warning_message().
// Each program's main catches once, with report_failure(), which also turns anything else that
// escaped (no memory, a library's own exception) into a message and a status.
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace q58 {

// Where in a file something lies: the file as the user named it, and the line (1 onwards; 0
// when the whole file is meant).
struct Place {
  std::string file;
  int line = 0;
};

// The one spelling of a place in messages: "FILE:LINE", or "FILE" for the whole file.
std::string place_text(const Place& place);
// "FILE:LINE: TEXT".
std::string placed_message(const Place& place, std::string_view text);

class Error : public std::runtime_error {
 public:
  enum class Kind {
    Usage,        // a bad option or argument
    Input,        // a file the user gave is wrong (a panel.cfg, a picture)
    Script,       // a line of a scenario script is wrong, or the script cannot be read
    Expectation,  // a scenario's expectation does not hold
    Host,         // the simulator's part failed: the module, its resources, the display
    Drawing,      // a picture cannot be made, drawn or written
    Output,       // a file the program makes cannot be made or written
  };
  // A failure of no particular place; printed after the program's name.
  Error(Kind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}
  // A failure at a place of a file; printed as "FILE:LINE: text", without the program's name.
  Error(Kind kind, const Place& place, std::string_view text)
      : Error(kind, place, placed_message(place, text), text.size()) {}
  Kind kind() const { return kind_; }
  // The place at fault, if the failure has one.
  const std::optional<Place>& place() const { return place_; }
  // What is wrong, without the place. (what() ends at a NUL byte that a quoted text may hold.)
  std::string_view text() const {
    const std::string_view message(what());
    return message.substr(std::min(text_at_, message.size()));
  }

 private:
  Error(Kind kind, const Place& place, const std::string& message, size_t text_size)
      : std::runtime_error(message), kind_(kind), place_(place), text_at_(message.size() - text_size) {}

  Kind kind_;
  std::optional<Place> place_;
  size_t text_at_ = 0;
};

// Something the program goes on after but a user wants to know: where, what, and, when one is
// near, what may have been meant ("did you mean position?").
struct Warning {
  Place place;
  std::string text;
  std::string suggestion;
};

// The one printed form of a warning: "FILE:LINE: warning: TEXT" (then ": SUGGESTION").
std::string warning_message(const Warning& warning);
// The warning as the failure it is where warnings count as errors: "FILE:LINE: TEXT" (then
// ": SUGGESTION").
Error warning_as_error(const Warning& warning, Error::Kind kind);

// A program's exit status for each kind of failure; every other failure (no memory, an
// exception of a library) is reported with `other`.
struct ExitStatuses {
  std::function<int(Error::Kind)> of_kind;
  int other = 3;
};

// The one catch of a main: called inside `catch (...)`, it prints the failure being handled to
// standard error ("PROGRAM: what", or a placed failure's "FILE:LINE: what") and returns its
// status. `foreign` may handle an exception of another library first (returning its status), or
// rethrow.
int report_failure(std::string_view program, const ExitStatuses& statuses,
                   const std::function<int()>& foreign = nullptr) noexcept;

}  // namespace q58
