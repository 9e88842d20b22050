// Q58LoadManager with arguments: the Save without a window, for scripted set-ups.
#pragma once

namespace q58lm {

// Parses the arguments, runs the Save on "aircraft.cfg" in the current directory, prints
// "Over Weight!" to standard error when it applies and any failure's text to standard error.
// Returns the exit status: 0 saved, 1 the Save failed, CLI11's code (100 and above) for bad
// arguments.
int RunCommandLine(int argc, char** argv);

}  // namespace q58lm
