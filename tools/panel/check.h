// What q58panel does without a window, on Linux and on Windows alike: a panel.cfg read and
// checked against the module as the window would open it (--check, --strict), and the screen
// box of a gauge the panel places (--where), worked out by the screen's layout arithmetic with
// no drawing library.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <utility>

#include "base/error.h"
#include "host/host.h"
#include "host/panel_config.h"

namespace q58::panel {

// The least the window can be made (width, height): the panel still reads at it; --size and
// --where take no smaller screen.
inline constexpr std::pair<int, int> kLeastWindowSize{320, 240};

// A panel.cfg read as the window opens it, with every error kept in it (PanelErrors::Collect):
// the file and any aliases, then its pictures (there and drawable); under `strict` each warning
// is one of its errors instead.
PanelConfig read_for_window(const std::filesystem::path& file, const GaugeCatalog& catalog, bool strict);

// Every error and warning of a panel read so, in file order, to `out`: at most 100, then how many
// more there are; then, when there are errors, a line counting them. Returns the errors' count.
size_t report_problems(const PanelConfig& config, std::ostream& out);

// The screen box of a gauge the panel places, on a screen of that size: "X Y WIDTH HEIGHT" in
// screen pixels, where the window draws it (in a closed window too: where it will be). `gauge`
// is its name or FILE!NAME, the first placement of it counting; a gauge of another file or one
// the module lacks has the box drawn for it. Throws UsageError for a gauge the panel does not
// place or does not draw.
std::string where(Host& host, PanelConfig config, const std::string& gauge, int width, int height);

}  // namespace q58::panel
