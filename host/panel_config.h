// The simulator's panel configuration, panel/panel.cfg: which panel windows there are, what
// each shows behind its gauges and where every gauge sits, plus the virtual-cockpit textures.
//
//   [Window Titles]
//   window00=Main Panel
//   [Window00]
//   file=panel_main.bmp
//   size_mm=1024,420
//   window_size_ratio=1.0
//   position=7
//   visible=1
//   ident=0
//   gauge00=ruk_Q58_v1_0!Rychlomer, 20, 10, 150, 150
//   [VCockpit01]
//   size_mm=512,512
//   pixel_size=512,512
//   texture=$Q58_VC
//   background_color=0,0,0
//   gauge00=ruk_Q58_v1_0!Invis_Radio, 10, 10, 30, 60
//
// Keys and section names are case-insensitive; `//` and `;` start a comment anywhere on a
// line; lines end in CR LF or LF; text is kept in the bytes of the user's 8-bit code page.
// Sections and keys the host has no use for ([Views], [Default View], zorder=...) are skipped,
// as the simulator does.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace q58 {

// What the reader knows of a gauge name of the module.
enum class GaugeAvailability {
  Offered,  // the module offers it
  Pending,  // one of the aircraft's gauges that this build of the module does not offer yet
  Unknown,  // no such gauge
};

// The module the panel is read against: its file name without extension, as gauge lines
// name it, and what it makes of a gauge name.
struct GaugeCatalog {
  std::string module;
  std::function<GaugeAvailability(std::string_view name)> lookup;
};

struct PanelGauge {
  std::string key;   // "gauge03"
  int line = 0;      // where it is written
  std::string module;
  std::string name;
  double x = 0, y = 0;
  std::optional<double> width, height;  // absent: the gauge's own size (keeping its proportions)
  bool offered = true;                  // false: a pending gauge, placed by the file but not built
};

enum class PanelSectionKind { Window, VirtualCockpit };

struct PanelWindow {
  PanelSectionKind kind = PanelSectionKind::Window;
  int number = 0;            // NN of [WindowNN] or [VCockpitNN]
  int line = 0;              // of the section header
  std::string title;         // from [Window Titles], in the file's code page
  std::string file;          // background bitmap, beside panel.cfg ("" for none)
  double width = 0;          // size_mm
  std::optional<double> height;
  double size_ratio = 1.0;   // window_size_ratio: the share of the screen's width it takes
  int position = 0;          // 0..8: top left, top, top right, left, centre, right, bottom left, bottom, bottom right
  bool visible = true;
  std::optional<uint32_t> ident;
  // virtual cockpit
  std::optional<int> pixel_width, pixel_height;
  std::string texture;
  std::optional<uint32_t> background_color;  // 0xRRGGBB
  std::vector<PanelGauge> gauges;            // in drawing order
};

struct PanelConfig {
  std::filesystem::path file;
  std::vector<PanelWindow> windows;  // [WindowNN] in number order
  std::vector<PanelWindow> virtual_cockpits;

  const PanelWindow* window_by_ident(uint32_t ident) const;
};

// The first thing wrong with a file: "FILE:LINE: what is wrong".
struct PanelConfigError {
  std::string message;
  int line = 0;  // 0 when the whole file is at fault
};

// Reads the text of a panel.cfg; `source` names it in errors. Throws PanelConfigError.
PanelConfig parse_panel_config(std::string_view text, const std::string& source, const GaugeCatalog& catalog);
// Reads the file; throws PanelConfigError also when it cannot be read.
PanelConfig read_panel_config(const std::filesystem::path& file, const GaugeCatalog& catalog);

// The position code's name, for printouts: "bottom", "centre", ...
const char* position_name(int position);

// Text of the file's code page shown as UTF-8 (the Czech Windows code page, 1250).
std::string cp1250_to_utf8(std::string_view text);

}  // namespace q58
