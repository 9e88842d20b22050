// The simulator's panel configuration, panel/panel.cfg: which panel windows there are, what
// each shows behind its gauges and where every gauge sits, plus the virtual-cockpit textures.
//
//   [Window Titles]
//   window00=Main Panel
//   [Window00]
//   file=panel_main.bmp
//   size_mm=1024,420
//   window_size_ratio=1.0          (or window_pos=0,0.45 and window_size=1,0.55)
//   position=7
//   visible=1
//   ident=MAIN_PANEL               (a name, or a number: 10)
//   gauge00=ruk_Q58_v1_0!Rychlomer, 20, 10, 150, 150
//   gauge01=Cessna!Attitude, 200, 10  (another gauge file's gauge: drawn as a labelled box)
//   [VCockpit01]
//   size_mm=512,512
//   pixel_size=512,512
//   texture=$Q58_VC
//   background_color=0,0,0
//   gauge00=ruk_Q58_v1_0!Invis_Radio, 10, 10, 30, 60
//   [Color]  Day=, Night=, Luminous=   r,g,b
//   [Views]  VIEW_FORWARD_WINDOWS=MAIN_PANEL,GPS_PANEL
//   [Default View]  X=, Y=, SIZE_X=, SIZE_Y=  (of a virtual screen 8192 x 6144)
//   [fltsim]  alias=Other_Aircraft\panel   (this file stands for that folder's panel.cfg)
//
// Keys and section names are case-insensitive; `//` and `;` start a comment anywhere on a
// line; lines end in CR LF or LF; text is kept in the bytes of the user's 8-bit code page.
// Sections the host does not know are passed over, as the simulator does; a key nobody reads
// in a section it knows is a warning, naming the nearest key it reads that the section does not
// set already (none for a key that only adds words to a known one: file_1024_night). The shapes
// the simulator loads are read as it reads them (one-number window_size, size_mm and pixel_size,
// windows without size or picture, gaps in [Window Titles] and in a window's gauge numbers, one
// ident on two windows, sizes of 0, htmlgaugeNN), with a warning where a designer should hear of
// them. Every number is checked for its range where it is read, so whatever a file says, later
// arithmetic on it is defined. Messages quote the file's text with quote_text() (base/text.h).
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "base/gauge_size.h"
#include "base/text.h"

namespace q58 {

// What the reader knows of a gauge name of the module the panel is read against.
enum class GaugeAvailability {
  Offered,  // the module offers it
  Pending,  // one of the aircraft's gauges that this build of the module does not offer
  Unknown,  // no such gauge
};

// The module the panel is read against: its file name without extension, as gauge lines
// name it, what it makes of a gauge name, and the names an unknown one is compared with.
struct GaugeCatalog {
  std::string module;
  std::function<GaugeAvailability(std::string_view name)> lookup;
  std::vector<std::string> names;
  // An offered gauge's own size (its root picture's), where the module is loaded; else none.
  std::function<std::optional<GaugeSize>(std::string_view name)> own_size = nullptr;
};

struct PanelGauge {
  std::string key;  // as written: "gauge03"
  int line = 0;     // where it is written
  std::string module;
  std::string name;
  double x = 0, y = 0;                  // panel units, within -32768..32767
  std::optional<double> width, height;  // 1..32767; absent: the gauge's own size (keeping its proportions)
  std::string parameter;                // a sixth field, which some other gauge files take
  bool ours = true;                     // a gauge of the module the panel is read against
  bool offered = true;                  // ours and the module offers it (else it shows as a labelled box)
  std::optional<GaugeSize> own;         // its own size, where the catalogue knows it
};

// The size the gauge is drawn at, in its window's panel units (base/gauge_size.h).
inline GaugeSize line_size(const PanelGauge& g) { return gauge_size(g.width, g.height, g.own); }

enum class PanelSectionKind { Window, VirtualCockpit };

struct PanelWindow {
  PanelSectionKind kind = PanelSectionKind::Window;
  int number = 0;         // NN of [WindowNN] or [VCockpitNN]
  int line = 0;           // of the section header
  std::string title;      // from [Window Titles], in the file's code page
  std::string file;       // background bitmap, beside panel.cfg ("" for none)
  std::string file_1024;  // the one used instead on screens 1024 pixels wide or more
  int file_line = 0, file_1024_line = 0;
  // The pictures found in the panel folder (check_panel_pictures); empty until then.
  std::filesystem::path picture, picture_1024;
  // size_mm, 0..32767: without a height, the height follows the window's picture (once
  // check_panel_pictures found it), else it is square; without size_mm, the picture's size. A
  // window of no area (0, or neither size nor picture) is drawn nowhere.
  double width = 0;
  std::optional<double> height;
  int size_line = 0;        // of size_mm; 0 when the section has none
  double size_ratio = 1.0;  // window_size_ratio: the share of the screen's width it takes, 0..1
  int position = 0;         // 0..8: top left, top, top right, left, centre, right, bottom left, bottom, bottom right
  // window_pos and window_size: fractions of the screen from its top left; window_pos wins over position.
  std::optional<std::array<double, 2>> window_pos, window_size;
  bool window_size_width_only = false;  // window_size=W: the height from the window's proportions
  bool visible = true;
  std::optional<uint32_t> ident;  // a numbered ident (the module's events open 10 and 11)
  std::string ident_name;         // a named one, as written: MAIN_PANEL
  int ident_line = 0;
  // virtual cockpit
  std::optional<int> pixel_width, pixel_height;
  std::string texture;
  std::optional<uint32_t> background_color;  // 0xRRGGBB
  std::vector<PanelGauge> gauges;            // in drawing order
  // htmlgaugeNN lines: a later simulator's gauges, listed and never drawn.
  struct LaterGauge {
    std::string key;
    int line = 0;
    std::string value;
  };
  std::vector<LaterGauge> later_gauges;
};

// Whether a window or texture has an area to be drawn in.
inline bool has_area(const PanelWindow& w) { return w.width > 0 && w.height.value_or(w.width) > 0; }

// Its section's header as messages and the listing name it: "[Window03]", "[VCockpit01]".
std::string section_name(const PanelWindow& w);

// A thing wrong with a file, at its line (or at the whole file: line 0); printed
// "FILE:LINE: what is wrong".
struct PanelConfigError : Error {
  PanelConfigError(const Place& place, std::string_view text) : Error(Kind::Input, place, text) {}
};

// The panel light's colour at night in a panel.cfg that names none.
constexpr uint32_t kDefaultNightColour = 0xFFC896;  // 255, 200, 150

struct PanelConfig {
  std::filesystem::path file;                       // the panel.cfg read (at the end of any aliases)
  std::vector<std::filesystem::path> aliased_from;  // the files whose [fltsim] alias led here, in order
  std::vector<PanelWindow> windows;                 // [WindowNN] in number order
  std::vector<PanelWindow> virtual_cockpits;
  // What the simulator passes over but a panel designer wants to know, in line order.
  std::vector<Warning> warnings;
  // Every error of the file, in line order, when it was read with PanelErrors::Collect (at most
  // the first 1000 kept; error_count counts them all). A panel with errors is not to be placed.
  std::vector<PanelConfigError> errors;
  size_t error_count = 0;
  // [Color], 0xRRGGBB: the panel's tint by day, at night (with the panel light on; without a
  // Night= the simulator's warm default, kDefaultNightColour) and of its lit parts.
  std::optional<uint32_t> day_colour, night_colour, luminous_colour;
  std::vector<std::string> forward_windows;        // [Views] VIEW_FORWARD_WINDOWS: idents, as written
  std::optional<std::array<int, 4>> default_view;  // [Default View] X, Y, SIZE_X, SIZE_Y
  // [fltsim] alias, as written, and its line: set only by parse_panel_config, which then reads
  // nothing else; read_panel_config follows it.
  std::string alias;
  int alias_line = 0;

  const PanelWindow* window_by_ident(uint32_t ident) const;
};

// A file's errors and warnings are told in line order, the whole file's (line 0) last, as a
// compiler's summary: the key each sorts by, and the two lists put in that order (stably).
int told_at(int line);
int told_at(const PanelConfigError& error);
void sort_as_told(std::vector<PanelConfigError>& errors);
void sort_as_told(std::vector<Warning>& warnings);

// What the readers do with the file's errors: throw the first, or keep them all in
// PanelConfig::errors and go on (an error ends its line, or its section for a bad header).
enum class PanelErrors { Throw, Collect };

// Reads the text of a panel.cfg; `source` names it in errors.
PanelConfig parse_panel_config(std::string_view text, const std::string& source, const GaugeCatalog& catalog,
                               PanelErrors errors = PanelErrors::Throw);
// Reads the file, following [fltsim] aliases; a file that cannot be read is an error too.
PanelConfig read_panel_config(const std::filesystem::path& file, const GaugeCatalog& catalog,
                              PanelErrors errors = PanelErrors::Throw);
// Finds every window's and texture's pictures in the panel's folder (names matched without
// regard to case, as Windows does) and checks that each can be drawn: an uncompressed 8- or
// 24-bit bitmap; the error is on the picture's file= line (for a texture's, a warning). A window
// whose size_mm gives one number takes its height from its picture, one without size_mm the
// picture's size.
void check_panel_pictures(PanelConfig& config, PanelErrors errors = PanelErrors::Throw);

// A name in `folder` matched without regard to case (the exact name first); none when absent.
std::optional<std::filesystem::path> find_ignoring_case(const std::filesystem::path& folder, std::string_view name);

// The position code's name, for printouts: "bottom", "centre", ...
const char* position_name(int position);

}  // namespace q58
