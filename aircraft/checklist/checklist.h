// The pilot's checklist, cold and dark to shut-down: the text of Q58_checklist.txt beside this
// header, built into the programs that show it (the cockpit window's F2, q58panel --checklist).
// The install zip carries the same file.
#pragma once

#include <string_view>

namespace q58 {

// The checklist in UTF-8, one line feed at the end of each line.
std::string_view checklist_text();

}  // namespace q58
