// Texts on Windows: the program's narrow texts (file lines, messages, weight texts) are in the
// system's 8-bit code page, as the file is; the platform's wide calls get them converted.
#pragma once

#include <string>

namespace q58lm {

std::wstring WideFromNarrow(const std::string& text);
std::string Narrow(const std::wstring& text);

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
