// Texts on Windows: the program's narrow texts (paths, file lines, messages, weight texts) are
// in the system's 8-bit code page, as aircraft.cfg is; the platform's wide calls get them
// converted, and give back wide texts converted the other way. Defined with the Windows file
// layer (file_io_win32.cpp), whose paths are the first to need them.
#pragma once

#include <string>

namespace q58lm {

std::wstring WideFromNarrow(const std::string& text);
std::string Narrow(const std::wstring& text);

}  // namespace q58lm
