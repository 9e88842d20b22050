/*
 * Checks the reader of panel configuration texts against a small fixed gauge catalogue, both for
 * what it yields and for the exact wording and line number of what it refuses. Tests on plain text
 * go through parse, which names the text "panel.cfg"; tests that need real files write them under
 * a temporary folder named after the process and call read_panel_config. Faults arrive as
 * PanelConfigError, while milder findings are collected in the result's warnings. Expected line
 * numbers depend on the shared text put before a case, so a line added to kHead, kSmallPanel or a
 * sample panel shifts every number below it.
 */
#include "host/panel_config.h"
#include "host/panel_listing.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace q58 {
namespace {

// The catalogue holds the module name, a lookup by name and the list of names. The lookup and the
// list are written out separately, so a gauge added for a test belongs in both. The lookup
// compares the name exactly, case included, which the row with "rychlomer" depends on.
GaugeCatalog catalog() {
  return GaugeCatalog{"ruk_Q58_v1_0",
                      [](std::string_view name) {
                        for (const char* n : {"Rychlomer", "Vario", "Kontrola pitot", "Spinac_hlavni", "Invis_Radio"})
                          if (name == n) return GaugeAvailability::Offered;
                        // "Horizont" is the one Pending name: the file may place it, yet it reads
                        // as not offered. Any name beyond the six is Unknown and refused when it
                        // is asked of this module.
                        return name == "Horizont" ? GaugeAvailability::Pending : GaugeAvailability::Unknown;
                      },
                      {"Rychlomer", "Vario", "Kontrola pitot", "Spinac_hlavni", "Invis_Radio", "Horizont"}};
}

// The second argument is only the name put in messages; no such file is opened. That is why the
// expected texts of these tests begin with "panel.cfg:".
PanelConfig parse(const std::string& text) { return parse_panel_config(text, "panel.cfg", catalog()); }

// As panels come from the simulator's users: CR LF, a Czech title in code page 1250, comments
// of both kinds, sections and keys the host skips, gauge lines out of number order.
const char* const kRealShaped =
    "// Q-58 panel\r\n"
    "[Window Titles]\r\n"
    "Window00=Hlavn\xED panel\r\n"
    "window01=Switches   ; popup\r\n"
    "\r\n"
    "[Window00]\r\n"
    "FILE=panel_main.bmp\r\n"
    "size_mm=1024,420\r\n"
    "window_size_ratio=1.000\r\n"
    "position=7\r\n"
    "visible=1\r\n"
    "ident=0\r\n"
    "zorder=3\r\n"
    "gauge01=ruk_Q58_v1_0!Vario, 180, 10, 130\r\n"
    "gauge00=RUK_Q58_V1_0!Rychlomer,  20, 10, 150, 150 // airspeed\r\n"
    "gauge02=ruk_Q58_v1_0!Kontrola pitot, 400, 300\r\n"
    "gauge03=ruk_Q58_v1_0!Horizont, 600, 10, 150, 120\r\n"
    "\r\n"
    "[Window01]\r\n"
    "size_mm=400\r\n"
    "position=6\r\n"
    "visible=0\r\n"
    "ident=10\r\n"
    "gauge00=ruk_Q58_v1_0!Spinac_hlavni, 10, 10, 80, 49\r\n"
    "\r\n"
    "[Views]\r\n"
    "VIEW_FORWARD_DIR=0.0, 0.0, 0.0\r\n"
    "[VCockpit01]\r\n"
    "size_mm=512,512\r\n"
    "pixel_size=512,512\r\n"
    "texture=$Q58_VC\r\n"
    "background_color=0,0,16\r\n"
    "gauge00=ruk_Q58_v1_0!Invis_Radio, 10, 10, 30, 60";  // no line end at the end

TEST(PanelConfig, ReadsARealShapedFile) {
  const PanelConfig c = parse(kRealShaped);
  ASSERT_EQ(c.windows.size(), 2u);
  const PanelWindow& main = c.windows[0];
  // The title is kept in the file's own bytes and converted only here: the byte ED is "í" in code
  // page 1250.
  EXPECT_EQ(cp1250_to_utf8(main.title), "Hlavní panel");
  EXPECT_EQ(main.file, "panel_main.bmp");
  EXPECT_EQ(main.width, 1024);
  EXPECT_EQ(main.height, 420);
  EXPECT_EQ(main.position, 7);
  EXPECT_TRUE(main.visible);
  EXPECT_EQ(main.ident, 0u);
  ASSERT_EQ(main.gauges.size(), 4u);
  // In number order, whatever order the lines came in.
  EXPECT_EQ(main.gauges[0].name, "Rychlomer");
  EXPECT_EQ(main.gauges[0].line, 15);
  EXPECT_EQ(main.gauges[0].width, 150);
  EXPECT_EQ(main.gauges[1].name, "Vario");
  EXPECT_EQ(main.gauges[1].width, 130);
  // A size left out stays empty instead of becoming 0. Vario gives "180, 10, 130", so it has a
  // width and no height; Kontrola pitot gives only x and y, so it has neither.
  EXPECT_FALSE(main.gauges[1].height);
  EXPECT_EQ(main.gauges[2].name, "Kontrola pitot");
  EXPECT_FALSE(main.gauges[2].width);
  EXPECT_TRUE(main.gauges[2].offered);
  EXPECT_FALSE(main.gauges[3].offered);  // pending: placed by the file, not built yet

  const PanelWindow& switches = c.windows[1];
  // The line reads "Switches   ; popup": the comment goes, and so do the blanks before it.
  EXPECT_EQ(switches.title, "Switches");
  EXPECT_FALSE(switches.height);
  EXPECT_FALSE(switches.visible);
  // The lookup returns the address of the element inside c.windows, not of a copy, so the pointer
  // is good only while c lives and its windows stay put. An ident that no window has gives null.
  EXPECT_EQ(c.window_by_ident(10), &switches);
  EXPECT_EQ(c.window_by_ident(11), nullptr);

  ASSERT_EQ(c.virtual_cockpits.size(), 1u);
  const PanelWindow& vc = c.virtual_cockpits[0];
  EXPECT_EQ(vc.texture, "$Q58_VC");
  EXPECT_EQ(vc.pixel_width, 512);
  // Red is the highest of the three bytes and blue the lowest, so 0,0,16 becomes 0x000010.
  EXPECT_EQ(vc.background_color, 0x000010u);
  ASSERT_EQ(vc.gauges.size(), 1u);
  EXPECT_EQ(vc.gauges[0].name, "Invis_Radio");
}

TEST(PanelConfig, LfLineEndsReadTheSame) {
  std::string lf = kRealShaped;
  // Only the CRs go. Every LF stays, so the line count is the same and the gauge's line can be
  // compared as well as the title.
  std::erase(lf, '\r');
  const PanelConfig a = parse(kRealShaped), b = parse(lf);
  ASSERT_EQ(a.windows.size(), b.windows.size());
  EXPECT_EQ(a.windows[0].title, b.windows[0].title);
  EXPECT_EQ(a.windows[0].gauges[0].line, b.windows[0].gauges[0].line);
}

struct Malformed {
  const char* what;
  const char* text;
  int line;
  const char* message;  // the part after "panel.cfg:LINE: "
};

const std::string kHead = "[Window Titles]\nwindow00=Main\n[Window00]\nsize_mm=100,100\n";  // gauges start at line 5

// Each text is the end of the file and has no newline after it. The edge rows fix where a window
// ends: x = 100 in a window 100 wide is already outside, and a gauge at y = -30 with height 30
// ends at 0, so nothing of it shows. The field limits differ by module: five for the catalogue's
// own gauges, with one more, the parameter, for those of another file.
const Malformed kMalformed[] = {
    {"unknown gauge", "gauge00=ruk_Q58_v1_0!Rychlomer2, 0, 0", 5,
     "gauge00: unknown gauge name \"Rychlomer2\" in ruk_Q58_v1_0; did you mean Rychlomer?"},
    {"gauge names are case-sensitive", "gauge00=ruk_Q58_v1_0!rychlomer, 0, 0", 5,
     "gauge00: unknown gauge name \"rychlomer\" in ruk_Q58_v1_0; did you mean Rychlomer?"},
    {"no gauge file", "gauge00=!Vario, 0, 0", 5, "gauge00: no gauge file before \"!Vario\""},
    {"no module", "gauge00=Rychlomer, 0, 0", 5, "gauge00 wants MODULE!GAUGE, X, Y[, W[, H]], not \"Rychlomer, 0, 0\""},
    {"no name", "gauge00=ruk_Q58_v1_0!, 0, 0", 5, "gauge00: no gauge name after \"ruk_Q58_v1_0!\""},
    {"missing y", "gauge00=ruk_Q58_v1_0!Vario, 10", 5, "gauge00: missing the gauge's y"},
    {"missing x and y", "gauge00=ruk_Q58_v1_0!Vario", 5, "gauge00: missing the gauge's x and y"},
    {"empty x", "gauge00=ruk_Q58_v1_0!Vario, , 10", 5, "gauge00 x is missing"},
    {"non-numeric y", "gauge00=ruk_Q58_v1_0!Vario, 10, ten", 5, "gauge00 y is not a number: \"ten\""},
    {"negative width", "gauge00=ruk_Q58_v1_0!Vario, 10, 10, -4", 5,
     "gauge00 width must be from 0 to 32767, not \"-4\""},
    {"a height no window holds", "gauge00=ruk_Q58_v1_0!Vario, 0, 0, 10, 1e10", 5,
     "gauge00 height must be from 0 to 32767, not \"1e10\""},
    {"an x beyond panel units", "gauge00=ruk_Q58_v1_0!Vario, -40000, 0", 5,
     "gauge00 x must be from -32768 to 32767, not \"-40000\""},
    {"another file's gauge with seven fields", "gauge00=fs9gps!gps_500, 1, 2, 3, 4, 5, 6", 5,
     "gauge00: too many fields (MODULE!GAUGE, X, Y[, W[, H]][, PARAMETER])"},
    {"too many fields", "gauge00=ruk_Q58_v1_0!Vario, 1, 2, 3, 4, 5", 5,
     "gauge00: too many fields (MODULE!GAUGE, X, Y[, W[, H]])"},
    {"gauge off its window", "gauge00=ruk_Q58_v1_0!Vario, 100, 10, 20", 5,
     "gauge00 at 100,10 lies outside its window (size_mm 100,100)"},
    {"gauge above its window", "gauge00=ruk_Q58_v1_0!Vario, 10, -30, 20, 30", 5,
     "gauge00 at 10,-30 lies outside its window (size_mm 100,100)"},
    {"duplicate gauge key", "gauge00=ruk_Q58_v1_0!Vario, 0, 0\nGauge00=ruk_Q58_v1_0!Vario, 0, 0", 6,
     "duplicate key Gauge00 (first at line 5)"},
    {"duplicate window", "[Window00]\nsize_mm=10", 5, "duplicate window \"[Window00]\" (first at line 3)"},
    {"non-numeric position", "position=bottom", 5, "position is not a whole number: \"bottom\""},
    {"position out of range", "position=9", 5, "position must be from 0 to 8, not \"9\""},
    {"visible neither 0 nor 1", "visible=yes", 5, "visible is not a whole number: \"yes\""},
    {"negative ratio", "window_size_ratio=-1", 5, "window_size_ratio must be more than 0, not \"-1\""},
    {"ident with a space", "ident=MAIN PANEL", 5,
     "ident is a number or a name of letters, digits and underscores (MAIN_PANEL), not \"MAIN PANEL\""},
    {"window_pos beyond the screen", "window_pos=0.5,1.5", 5,
     "window_pos is a fraction of the screen, from 0 to 1, not \"1.5\""},
    {"window_size of three numbers", "window_size=0.5,0.5,0.5", 5,
     "window_size wants WIDTH[,HEIGHT] as fractions of the screen, not \"0.5,0.5,0.5\""},
    {"window_pos of one number", "window_pos=0.5", 5, "window_pos wants X,Y as fractions of the screen, not \"0.5\""},
    {"size_mm beyond panel units", "[Window01]\nsize_mm=40000", 6,
     "size_mm width must be from 0 to 32767, not \"40000\""},
    {"night colour of two", "[Color]\nNight=10,20", 6, "Night wants RED,GREEN,BLUE, not \"10,20\""},
    {"default view not a number", "[Default View]\nX=left", 6, "X is not a whole number: \"left\""},
    {"forward windows not idents", "[Views]\nVIEW_FORWARD_WINDOWS=MAIN_PANEL,GPS PANEL", 6,
     "VIEW_FORWARD_WINDOWS lists window idents (numbers or names), not \"GPS PANEL\""},
    {"size_mm of three", "[Window01]\nsize_mm=1,2,3", 6, "size_mm wants WIDTH[,HEIGHT], not \"1,2,3\""},
    {"no equals sign", "gauge00 ruk_Q58_v1_0!Vario", 5, "expected KEY=VALUE, not \"gauge00 ruk_Q58_v1_0!Vario\""},
    {"unclosed section", "[Window01", 5, "section header \"[Window01\" lacks its closing ']'"},
    {"gauge in another section", "[Views]\ngauge00=ruk_Q58_v1_0!Vario, 0, 0", 6,
     "gauge00 is outside every window: it belongs in a [WindowNN] or [VCockpitNN] section"},
    {"second titles section", "ident=4\n[Window Titles]", 6,
     "a second [Window Titles] section (the first is at line 1)"},
    {"pixel_size of three", "[VCockpit01]\nsize_mm=10\npixel_size=512,512,1", 7,
     "pixel_size wants WIDTH[,HEIGHT], not \"512,512,1\""},
    {"colour beyond 255", "[VCockpit01]\nsize_mm=10\nbackground_color=0,0,256", 7,
     "background_color must be from 0 to 255, not \"256\""},
};

TEST(PanelConfig, MalformedFilesNameTheLineAndTheFault) {
  for (const Malformed& m : kMalformed) {
    // Without the trace a failure would show only the line of the check, the same for every row.
    SCOPED_TRACE(m.what);
    try {
      parse(kHead + m.text);
      // Adds a failure without leaving the test, so the remaining rows still run.
      ADD_FAILURE() << "read without error";
    } catch (const PanelConfigError& e) {
      // The line is checked apart from the text, because the two could disagree: callers may use
      // the place without reading the message.
      EXPECT_EQ(e.place()->line, m.line);
      EXPECT_EQ(std::string(e.what()), "panel.cfg:" + std::to_string(m.line) + ": " + m.message);
    }
  }
}

struct WholeFile {
  const char* what;
  const char* text;
  const char* message;
};

const WholeFile kWholeFiles[] = {
    {"key before any section", "size_mm=1\n[Window Titles]",
     "panel.cfg:1: \"size_mm\" comes before the first [section]"},
    {"an empty file", "", "panel.cfg: no panel window, virtual cockpit or alias: not a panel configuration"},
    // Only an [fltsim] section's alias counts; one above every section is not followed.
    {"alias before any section", "alias=Other\\panel\n[fltsim]\n",
     "panel.cfg:1: \"alias\" comes before the first [section]"},
    {"sections but no window", "[Views]\nVIEW_FORWARD_WINDOWS=0",
     "panel.cfg: no panel window, virtual cockpit or alias: not a panel configuration"},
    {"gauge placed before size_mm, off the window",
     "[Window Titles]\nwindow00=A\n[Window00]\ngauge00=ruk_Q58_v1_0!Vario, 50, 0\nsize_mm=40,40",
     "panel.cfg:4: gauge00 at 50,0 lies outside its window (size_mm 40,40)"},
    {"bad title key", "[Window Titles]\nmain=Main",
     "panel.cfg:2: [Window Titles] holds windowNN=TITLE lines, not \"main\""},
};

TEST(PanelConfig, FileWideFaults) {
  for (const WholeFile& m : kWholeFiles) {
    SCOPED_TRACE(m.what);
    try {
      parse(m.text);
      ADD_FAILURE() << "read without error";
    } catch (const PanelConfigError& e) {
      EXPECT_EQ(std::string(e.what()), m.message);
    }
  }
}

// Whatever bytes come, the reader ends with a result or an error: every prefix of a real file,
// and the file with each byte replaced by troublesome ones.
// --check lists the [Color] keys the file gives, each alone as well as together, and no
// [Color] line for a file without them.
TEST(PanelConfig, TheListingShowsTheColoursGiven) {
  // The last row with colours gives them in the order night, day, luminous and expects day, night,
  // luminous: the listing has an order of its own. The rows also mix "Day" and "night", as the
  // case of a key does not matter.
  const std::pair<const char*, const char*> cases[] = {
      {"[Color]\nDay=1,2,3\n", "[Color] day 1,2,3\n"},
      {"[Color]\nnight=200,120,60\n", "[Color] night 200,120,60\n"},
      {"[Color]\nluminous=7,8,9\n", "[Color] luminous 7,8,9\n"},
      {"[Color]\nnight=4,5,6\nday=1,2,3\nluminous=7,8,9\n", "[Color] day 1,2,3 night 4,5,6 luminous 7,8,9\n"},
      {"", ""},
  };
  for (const auto& [colour, line] : cases) {
    SCOPED_TRACE(colour);
    const std::string listing =
        panel_listing(parse(std::string("[Window Titles]\nwindow00=Main\n[Window00]\nsize_mm=100\n") + colour));
    const size_t at = listing.find("[Color]");
    // The comparison runs from "[Color]" to the end of the listing, so the colours must be its
    // last line. The test for npos has to come first, since substr would throw on a start beyond
    // the end.
    EXPECT_EQ(at == std::string::npos ? std::string() : listing.substr(at), line) << listing;
  }
}

TEST(PanelConfig, NeverFailsOtherwiseOnCutOrDamagedInput) {
  const std::string text = kRealShaped;
  // The bound is inclusive, so the lengths run from the empty text to the whole file. The cuts
  // fall inside keys, numbers and section headers alike.
  for (size_t n = 0; n <= text.size(); ++n) {
    try {
      // The result is dropped, since either outcome is allowed. An exception of another type is
      // not caught here and fails the test.
      parse(text.substr(0, n));
    } catch (const PanelConfigError&) {
    }
  }
  // Every third byte is replaced, by each of the eight characters in turn. They are the ones that
  // can end a text, a section, a key, a field or a line, plus a byte outside ASCII. The string
  // carries its length, so '\0' reaches the reader in the middle of the text.
  for (size_t i = 0; i < text.size(); i += 3) {
    for (char c : {'\0', '[', ']', '=', ',', '!', '\n', '\xFF'}) {
      std::string damaged = text;
      damaged[i] = c;
      try {
        parse(damaged);
      } catch (const PanelConfigError& e) {
        EXPECT_TRUE(std::string_view(e.what()).starts_with("panel.cfg:")) << e.what();
      }
    }
  }
}

TEST(PanelConfig, FileErrorsNameTheFile) {
  // The process id keeps test programs that run at the same time out of each other's folder.
  const auto dir = std::filesystem::temp_directory_path() / ("q58_panel_config_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  try {
    read_panel_config(dir / "missing.cfg", catalog());
    ADD_FAILURE() << "read a missing file";
  } catch (const PanelConfigError& e) {
    // Here the message carries the full path as it was passed in, not just the file's name, and
    // has no line number, because nothing was read.
    EXPECT_TRUE(std::string_view(e.what()).starts_with((dir / "missing.cfg").string() + ": cannot read the file"))
        << e.what();
  }
  // The stream is a temporary, destroyed at the end of this statement. That closes the file, so
  // its content is on hand for the read below.
  std::ofstream(dir / "panel.cfg") << "[Window Titles]\nwindow00=A\n[Window00]\nsize_mm=10\nposition=x\n";
  try {
    read_panel_config(dir / "panel.cfg", catalog());
    ADD_FAILURE() << "read a bad file";
  } catch (const PanelConfigError& e) {
    EXPECT_EQ(std::string(e.what()), (dir / "panel.cfg").string() + ":5: position is not a whole number: \"x\"");
  }
  // Neither EXPECT nor ADD_FAILURE returns from the test, so the folder is removed after a failed
  // check too.
  std::filesystem::remove_all(dir);
}

// As panels of other aircraft are written: windows by named idents and by window_pos, gauges
// of several gauge files (one with a parameter of its own), the window manager's keys, and the
// sections around the windows.
const char* const kOtherAircraft =
    "[Window Titles]\r\n"
    "Window00=Main Panel\r\n"
    "Window01=GPS\r\n"
    "\r\n"
    "[Window00]\r\n"
    "file=Panel_Background.bmp\r\n"
    "file_1024=Panel_Background_1024.bmp\r\n"
    "size_mm=1024,768\r\n"
    "position=7\r\n"
    "visible=1\r\n"
    "ident=MAIN_PANEL\r\n"
    "sizeable=0\r\n"
    "nomenu=1\r\n"
    "zorder=0\r\n"
    "child_3d=1\r\n"
    "type=SPECIAL\r\n"
    "background_color=16,16,16\r\n"
    "gauge00=Cessna!Attitude, 300, 40, 150, 150\r\n"
    "gauge01=ruk_Q58_v1_0!Rychlomer, 100, 40, 150, 150\r\n"
    "gauge02=Cessna_Sound!Panel_Sounds, 0, 0, 1, 1, 3\r\n"
    "gauge03=fs9gps!gps_500, 500, 400\r\n"
    "\r\n"
    "[Window01]\r\n"
    "size_mm=456,360\r\n"
    "window_pos=0.60,0.05\r\n"
    "window_size=0.35,0.40\r\n"
    "position=1\r\n"
    "visible=0\r\n"
    "ident=GPS_PANEL\r\n"
    "zorder=5\r\n"
    "gauge00=fs9gps!gps_500, 0, 0, 456, 360\r\n"
    "\r\n"
    "[Views]\r\n"
    "VIEW_FORWARD_DIR=8.0, 0.0, 0.0\r\n"
    "VIEW_FORWARD_WINDOWS=MAIN_PANEL,GPS_PANEL,10\r\n"
    "\r\n"
    "[Default View]\r\n"
    "X=0\r\n"
    "Y=0\r\n"
    "SIZE_X=8192\r\n"
    "SIZE_Y=3800\r\n"
    "\r\n"
    "[Color]\r\n"
    "Day=255,255,255\r\n"
    "Night=160,100,60\r\n"
    "Luminous=220,100,100\r\n";

TEST(PanelConfig, ReadsOtherAircraftsPanels) {
  const PanelConfig c = parse(kOtherAircraft);
  // The message after << is built only if the check fails, so front() is not called on an empty
  // list. That the list is empty also shows that gps_500 may stand in both windows, and that
  // VIEW_FORWARD_WINDOWS may name ident 10, which no window here has.
  EXPECT_TRUE(c.warnings.empty()) << warning_message(c.warnings.front());
  ASSERT_EQ(c.windows.size(), 2u);
  const PanelWindow &main = c.windows[0], &gps = c.windows[1];
  EXPECT_EQ(main.ident_name, "MAIN_PANEL");
  // An ident is either a number or a name. MAIN_PANEL fills ident_name and leaves the number
  // empty, so it cannot be mistaken for ident 0.
  EXPECT_FALSE(main.ident);
  EXPECT_EQ(main.file_1024, "Panel_Background_1024.bmp");
  EXPECT_EQ(main.file_1024_line, 7);
  ASSERT_EQ(main.gauges.size(), 4u);
  EXPECT_FALSE(main.gauges[0].ours);
  // The catalogue speaks only for its own module, so a gauge of another one is read without an
  // error but does not count as offered.
  EXPECT_FALSE(main.gauges[0].offered);
  EXPECT_EQ(main.gauges[0].module, "Cessna");
  EXPECT_TRUE(main.gauges[1].ours && main.gauges[1].offered);
  // The sixth field of another file's gauge is kept as text, whatever it holds.
  EXPECT_EQ(main.gauges[2].parameter, "3");
  EXPECT_FALSE(main.gauges[3].width);
  EXPECT_EQ(gps.ident_name, "GPS_PANEL");
  ASSERT_TRUE(gps.window_pos && gps.window_size);
  EXPECT_EQ((*gps.window_pos)[0], 0.60);
  EXPECT_EQ((*gps.window_size)[1], 0.40);
  EXPECT_EQ(c.forward_windows, (std::vector<std::string>{"MAIN_PANEL", "GPS_PANEL", "10"}));
  // The order is X, Y, SIZE_X, SIZE_Y.
  EXPECT_EQ(c.default_view, (std::array<int, 4>{0, 0, 8192, 3800}));
  // Night=160,100,60 is A0, 64 and 3C in hexadecimal; Luminous=220,100,100 is DC, 64 and 64.
  EXPECT_EQ(c.night_colour, 0xA0643Cu);
  EXPECT_EQ(c.luminous_colour, 0xDC6464u);
}

// What the simulator passes over, but a designer wants to hear of: each warning on its line.
TEST(PanelConfig, WarnsOfWhatTheSimulatorPassesOver) {
  // The placements are chosen so that each draws one warning. Vario covers 10 to 50 both ways and
  // Rychlomer 30 to 70, so they share 30 to 50. The second Vario starts at 80, clear of both, and
  // is reported only as placed twice.
  const PanelConfig c = parse(kHead +
                              "positon=7\n"                                       // 5
                              "window_size_ratio=1.5\n"                           // 6
                              "frobnicate=1\n"                                    // 7
                              "gauge00=ruk_Q58_v1_0!Vario, 10, 10, 40, 40\n"      // 8
                              "gauge01=ruk_Q58_v1_0!Rychlomer, 30, 30, 40, 40\n"  // 9
                              "gauge02=ruk_Q58_v1_0!Vario, 80, 80, 10, 10\n"      // 10
                              "gauge03=ruk_Q58_v1_0!Horizont, 0, 80\n");          // 11
  std::vector<std::string> got;
  for (const Warning& w : c.warnings) got.push_back(warning_message(w));
  // Comparing the whole list fixes the order as well, by line, and fails on a warning too many.
  EXPECT_EQ(
      got,
      (std::vector<std::string>{
          "panel.cfg:5: warning: \"positon\": did you mean position?",
          "panel.cfg:6: warning: window_size_ratio \"1.5\" is more than the whole screen's width: taken as 1",
          "panel.cfg:7: warning: \"frobnicate\": a key nobody reads here",
          "panel.cfg:9: warning: gauge01 (\"Rychlomer\") overlaps gauge00 (\"Vario\", line 8)",
          "panel.cfg:10: warning: gauge02: \"ruk_Q58_v1_0!Vario\" is placed twice (also gauge00 at line 8)",
          "panel.cfg:11: warning: gauge03: \"Horizont\" is not in this build of ruk_Q58_v1_0: drawn as a labelled box",
      }));
  // The ratio is limited in the result too: 1.5 is stored as the 1 that the warning speaks of.
  EXPECT_EQ(c.windows[0].size_ratio, 1.0);
}

// A gap in a window's gauge numbers: the simulator loads the window and reads no gauge after
// the gap. One warning, on the first line after it, names every gauge left out; they are not
// placed.
TEST(PanelConfig, GaugesAfterAGapAreLeftOutWithAWarning) {
  const PanelConfig c = parse(kHead +
                              "gauge00=ruk_Q58_v1_0!Vario, 0, 0, 20, 20\n"            // 5
                              "gauge03=ruk_Q58_v1_0!Spinac_hlavni, 60, 60, 20, 20\n"  // 6
                              "gauge02=ruk_Q58_v1_0!Rychlomer, 30, 30, 20, 20\n");    // 7
  ASSERT_EQ(c.windows[0].gauges.size(), 1u);
  EXPECT_EQ(c.windows[0].gauges[0].name, "Vario");
  ASSERT_EQ(c.warnings.size(), 1u);
  EXPECT_EQ(warning_message(c.warnings[0]),
            "panel.cfg:7: warning: gauge02 follows a gap (no gauge01): the simulator reads no gauge after the gap, so "
            "not gauge02 (\"Rychlomer\"), gauge03 (\"Spinac_hlavni\")");
}

// A warning is a value: its place and text apart, printed in one form, and the same warning as
// an error (--strict) keeps its place and reads as the warning does without "warning: ".
TEST(PanelConfig, WarningsAreValuesWithAPlace) {
  const PanelConfig c = parse(kHead + "positon=7\n");
  ASSERT_EQ(c.warnings.size(), 1u);
  const Warning& w = c.warnings[0];
  EXPECT_EQ(w.place.file, "panel.cfg");
  EXPECT_EQ(w.place.line, 5);
  EXPECT_EQ(w.suggestion, "did you mean position?");
  const Error e = warning_as_error(w, Error::Kind::Input);
  EXPECT_EQ(std::string(e.what()), "panel.cfg:5: \"positon\": did you mean position?");
  // Stops the test if there is no place, since the next line looks into it.
  ASSERT_TRUE(e.place());
  EXPECT_EQ(e.place()->line, 5);
  EXPECT_EQ(e.text(), "\"positon\": did you mean position?");
  try {
    parse(kHead + "position=x\n");
    ADD_FAILURE() << "read without error";
  } catch (const PanelConfigError& error) {
    EXPECT_EQ(error.kind(), Error::Kind::Input);
    EXPECT_EQ(error.text(), "position is not a whole number: \"x\"");
    EXPECT_EQ(place_text(*error.place()), "panel.cfg:5");
  }
}

// Text of the file in a message: at most 60 characters, its case, its code page's letters, and
// no byte that could steer a terminal.
TEST(PanelConfig, MessagesQuoteTheFilesTextSafely) {
  // Returns the message, or "no error" if the text is read, so a text accepted by mistake shows up
  // as a plain mismatch in the comparison.
  const auto error_of = [](const std::string& text) {
    try {
      parse(kHead + text);
    } catch (const PanelConfigError& e) {
      return std::string(e.what());
    }
    return std::string("no error");
  };
  // Of the 300000 letters 60 are quoted and "..." marks the cut. No known name is near, so no
  // suggestion follows.
  EXPECT_EQ(error_of("gauge00=ruk_Q58_v1_0!" + std::string(300000, 'W') + ", 0, 0"),
            "panel.cfg:5: gauge00: unknown gauge name \"" + std::string(60, 'W') + "...\" in ruk_Q58_v1_0");
  // The escape byte is printed as the four characters \x1B. The suggestion still works on the
  // damaged name.
  EXPECT_EQ(error_of("gauge00=ruk_Q58_v1_0!Vario\x1b[2J, 0, 0"),
            "panel.cfg:5: gauge00: unknown gauge name \"Vario\\x1B[2J\" in ruk_Q58_v1_0; did you mean Vario?");
  // The byte ED is shown as "í" in UTF-8, so messages are converted while the stored title is not.
  EXPECT_EQ(error_of("Position=Doln\xED"), "panel.cfg:5: position is not a whole number: \"Dolní\"");
}

// A folder tree as the simulator's Aircraft folder holds it, made for one test and removed.
class AircraftFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = std::filesystem::temp_directory_path() / ("q58_aircraft_" + std::to_string(::getpid()));
    // Clears what an earlier process with the same id may have left. The folder is not made here;
    // write creates it along with the folders below it.
    std::filesystem::remove_all(root_);
  }
  void TearDown() override { std::filesystem::remove_all(root_); }
  // Creates the missing parent folders, replaces a file that is already there and returns its full
  // path. Binary mode keeps line ends and picture bytes as given.
  std::filesystem::path write(const std::string& relative, const std::string& text) {
    const auto file = root_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }
  // Runs both stages in their order, reading the file (aliases included) and then checking the
  // pictures, and returns the first error's message or "no error".
  std::string error_of(const std::filesystem::path& file) {
    try {
      PanelConfig c = read_panel_config(file, catalog());
      check_panel_pictures(c);
    } catch (const PanelConfigError& e) {
      return std::string(e.what());
    }
    return "no error";
  }
  std::filesystem::path root_;
};

const std::string kSmallPanel = "[Window Titles]\nwindow00=Main\n[Window00]\nsize_mm=100\nfile=Main.bmp\n";

// A bitmap of `bits` a pixel (8 with a grey palette, or 24), 4 x 2, whole.
std::string bitmap(int bits) {
  // Rows are padded to a multiple of 4 bytes: 4 pixels take 4 bytes at 8 bits and 12 at 24 bits.
  // Only the 8-bit form has a palette, 256 entries of 4 bytes. The whole file is then 1086 or 78
  // bytes.
  const int stride = (4 * bits / 8 + 3) & ~3, palette = bits == 8 ? 1024 : 0;
  std::string b(14 + 40 + palette + stride * 2, '\0');
  // Writes the low n bytes of v, lowest first, as the bitmap format stores its numbers.
  const auto put = [&b](size_t at, uint32_t v, int n) {
    for (int i = 0; i < n; ++i) b[at + i] = char(v >> (8 * i));
  };
  b[0] = 'B', b[1] = 'M';
  put(2, uint32_t(b.size()), 4);
  // The offset of the pixels: 54 without a palette, 1078 with one.
  put(10, uint32_t(54 + palette), 4);
  put(14, 40, 4), put(18, 4, 4), put(22, 2, 4), put(26, 1, 2), put(28, uint32_t(bits), 2);
  return b;
}

TEST_F(AircraftFolder, AnAliasIsFollowedUnderTheAircraftFolderWithoutRegardToCase) {
  const auto from = write("Q58/panel/panel.cfg", "// uses the trainer's panel\n[fltsim]\nalias=Q58_Trainer\\PANEL\n");
  write("q58_trainer/Panel/PANEL.CFG", kSmallPanel);
  write("q58_trainer/Panel/main.BMP", bitmap(24));
  PanelConfig c = read_panel_config(from, catalog());
  check_panel_pictures(c);
  // The alias is written Q58_Trainer\PANEL and the picture Main.bmp, but both paths come back
  // spelt as they are on disk. The picture is looked for beside the panel that was reached, not
  // beside the one holding the alias.
  EXPECT_EQ(c.file, root_ / "q58_trainer/Panel/PANEL.CFG");
  EXPECT_EQ(c.aliased_from, std::vector<std::filesystem::path>{from});
  ASSERT_EQ(c.windows.size(), 1u);
  EXPECT_EQ(c.windows[0].picture, root_ / "q58_trainer/Panel/main.BMP");
}

TEST_F(AircraftFolder, ABadAliasNamesItsLine) {
  // The alias is quoted as written, backslashes included. The last row points at the very folder
  // the file is in, which is the shortest possible loop.
  const struct {
    const char* alias;
    const char* message;
  } cases[] = {
      {"C:\\FS9\\Aircraft\\C172\\panel",
       "an alias is a folder under the simulator's Aircraft folder, not an absolute path"},
      {"/etc", "an alias is a folder under the simulator's Aircraft folder, not an absolute path"},
      {"..\\..\\panel", "an alias may not climb out of the Aircraft folder (\"..\")"},
      {"Missing\\panel", "no folder \"Missing\" in "},
      {"Q58\\panel", "a loop of aliases"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.alias);
    const auto file = write("Q58/panel/panel.cfg", std::string("[fltsim]\nalias=") + c.alias + "\n");
    const std::string message = error_of(file);
    // rfind with position 0 can match only at the start, so this checks how the message begins.
    EXPECT_EQ(message.rfind(file.string() + ":2: alias=\"" + c.alias + "\": ", 0), 0u) << message;
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
  }
}

TEST_F(AircraftFolder, EveryWindowPictureMustBeThereAndDrawable) {
  const auto file = write("Q58/panel/panel.cfg", kSmallPanel + "file_1024=Main_1024.bmp\n");
  EXPECT_NE(error_of(file).find("panel.cfg:5: file=\"Main.bmp\": no such picture in "), std::string::npos)
      << error_of(file);
  write("Q58/panel/main.bmp", bitmap(8));
  EXPECT_NE(error_of(file).find("panel.cfg:6: file_1024=\"Main_1024.bmp\": no such picture"), std::string::npos);
  write("Q58/panel/Main_1024.bmp", bitmap(32));
  EXPECT_EQ(error_of(file),
            file.string() +
                ":6: file_1024=\"Main_1024.bmp\": cannot be drawn: 32 bits a pixel: a window picture has 8 or 24");
  std::string cut = bitmap(24);
  // One byte off the end is enough: 77 bytes instead of 78 leave the last row incomplete.
  cut.resize(cut.size() - 1);
  write("Q58/panel/Main_1024.bmp", cut);
  EXPECT_EQ(error_of(file),
            file.string() + ":6: file_1024=\"Main_1024.bmp\": cannot be drawn: its pixels are cut short");
  write("Q58/panel/Main_1024.bmp", bitmap(24));
  EXPECT_EQ(error_of(file), "no error");
}

}  // namespace
}  // namespace q58
