#include "loadmanager/src/win32/text_win32.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace q58lm {

namespace {

bool Usable(HANDLE h) { return h != nullptr && h != INVALID_HANDLE_VALUE && ::GetFileType(h) != FILE_TYPE_UNKNOWN; }

}  // namespace

ConsoleStreams::ConsoleStreams() {
  HANDLE out = ::GetStdHandle(STD_OUTPUT_HANDLE);
  HANDLE err = ::GetStdHandle(STD_ERROR_HANDLE);
  // A program of the GUI subsystem gets no console of its own; started from one without
  // redirection, it writes to that console.
  if ((!Usable(out) || !Usable(err)) && ::AttachConsole(ATTACH_PARENT_PROCESS)) {
    HANDLE console = ::CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                   nullptr, OPEN_EXISTING, 0, nullptr);
    if (!Usable(out)) out = console;
    if (!Usable(err)) err = console;
  }
  out_ = Usable(out) ? out : nullptr;
  err_ = Usable(err) ? err : nullptr;
}

void ConsoleStreams::Write(void* handle, const std::string& text) {
  if (!handle || text.empty()) return;
  DWORD mode = 0;
  DWORD done = 0;
  if (::GetConsoleMode(handle, &mode)) {
    // A console shows characters: the 8-bit text converted.
    std::wstring wide = WideFromNarrow(text);
    ::WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &done, nullptr);
  } else {
    // A file or a pipe gets the bytes, as on Linux.
    ::WriteFile(handle, text.data(), static_cast<DWORD>(text.size()), &done, nullptr);
  }
}

}  // namespace q58lm
