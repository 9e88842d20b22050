// The simulator's own texts for the help ids gauges give their mouse areas. A gauge whose
// outermost area carries a help id and no tooltip of its own shows the simulator's text for
// that id; our host stands in with a text of its own for each id the Q-58 module uses.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace q58 {

struct HelpText {
  uint32_t id;
  std::string_view text;
};

// Every row, in order of id.
std::span<const HelpText> help_texts();
// The text for a help id, or none for 0 and for an id the table does not have.
std::optional<std::string_view> help_text(uint32_t id);

}  // namespace q58
