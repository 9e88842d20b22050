// Q58LoadManager with arguments: the Save without a window, for scripted set-ups.
#pragma once

#include <iostream>

namespace q58lm {

// The exit statuses of the command line.
inline constexpr int kExitSaved = 0;                // saved (also when over weight); --help
inline constexpr int kExitSaveFailed = 1;           // the Save failed; the file is as it was
inline constexpr int kExitBadArguments = 2;         // bad arguments; nothing was done
inline constexpr int kExitFileMayBeIncomplete = 3;  // an in-place write failed part way

// Parses the arguments, runs the Save on "aircraft.cfg" in the current directory, prints
// "Over Weight!" to standard error when it applies, then on success one line to standard
// output with the file (folder and name) and the lines written, on a failure the file and the
// failure's text to standard error. Returns the exit status above.
int RunCommandLine(int argc, char** argv, std::ostream& out = std::cout, std::ostream& err = std::cerr);

// The one catch of the program's main: called while handling what escaped everything else (no
// memory, a library's exception), it writes what it was to `err` and returns
// kExitFileMayBeIncomplete, since nothing then says where a Save stood.
int ReportUnexpectedFailure(std::ostream& err = std::cerr) noexcept;

}  // namespace q58lm
