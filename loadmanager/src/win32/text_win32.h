// The Windows program's texts: the code page's conversions (from the core, which names its
// files with them) and the console streams of the command line.
#pragma once

#include <string>

#include "loadmanager/src/core/code_page_win32.h"

namespace q58lm {

// Writes the command line's output to the program's standard output and error: to the streams
// it was given when they are redirected, else to the console it was started from (attached),
// else nowhere (started from the Explorer).
class ConsoleStreams {
 public:
  ConsoleStreams();
  void Out(const std::string& text) const { Write(out_, text); }
  void Err(const std::string& text) const { Write(err_, text); }

 private:
  static void Write(void* handle, const std::string& text);
  void* out_ = nullptr;
  void* err_ = nullptr;
};

}  // namespace q58lm
