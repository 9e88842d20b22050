/*
 * Checks the panel configuration reader from both sides: a realistic file must come out as the
 * expected windows, gauges and virtual cockpit, and a broken one must raise PanelConfigError with
 * the exact place and wording. The tests feed text through parse(), which supplies a fixed file
 * name and a small gauge catalogue, except the last, which goes through read_panel_config() with
 * paths on disk. Two tables hold the faulty inputs, and the loops over them report a failing row
 * and go on to the next. Another test cuts and damages the realistic text and accepts either a
 * result or that one error type.
 */
#include "host/panel_config.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace q58 {
namespace {

// The lookup compares whole names exactly, so "rychlomer" is Unknown although "Rychlomer" is
// Offered. Horizont is the one Pending name: a panel may place it, and the gauge then comes out
// with offered false instead of raising an error.
GaugeCatalog catalog() {
  return GaugeCatalog{"ruk_Q58_v1_0", [](std::string_view name) {
                        for (const char* n : {"Rychlomer", "Vario", "Kontrola pitot", "Spinac_hlavni", "Invis_Radio"})
                          if (name == n) return GaugeAvailability::Offered;
                        return name == "Horizont" ? GaugeAvailability::Pending : GaugeAvailability::Unknown;
                      }};
}

// The name passed here is the one error messages start with, which is why the expected texts begin
// with "panel.cfg:".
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
  // Fatal on a mismatch, because the references below index into this vector.
  ASSERT_EQ(c.windows.size(), 2u);
  const PanelWindow& main = c.windows[0];
  // The title keeps the file's code page 1250 bytes; \xED turns into the UTF-8 letter only in this
  // conversion.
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
  // The Vario line stops after its width, and the absent height stays empty rather than becoming 0
  // or a copy of the width.
  EXPECT_FALSE(main.gauges[1].height);
  EXPECT_EQ(main.gauges[2].name, "Kontrola pitot");
  EXPECT_FALSE(main.gauges[2].width);
  EXPECT_TRUE(main.gauges[2].offered);
  EXPECT_FALSE(main.gauges[3].offered);  // pending: placed by the file, not built yet

  const PanelWindow& switches = c.windows[1];
  EXPECT_EQ(switches.title, "Switches");
  EXPECT_FALSE(switches.height);
  EXPECT_FALSE(switches.visible);
  // The lookup must return the address of the element inside c.windows, not of a copy, so the
  // pointer is good only while c lives.
  EXPECT_EQ(c.window_by_ident(10), &switches);
  EXPECT_EQ(c.window_by_ident(11), nullptr);

  // [VCockpit01] goes into a list of its own, which is why windows holds two entries although
  // three sections here place gauges.
  ASSERT_EQ(c.virtual_cockpits.size(), 1u);
  const PanelWindow& vc = c.virtual_cockpits[0];
  EXPECT_EQ(vc.texture, "$Q58_VC");
  EXPECT_EQ(vc.pixel_width, 512);
  // The third number of background_color lands in the lowest byte: 0,0,16 gives 0x000010.
  EXPECT_EQ(vc.background_color, 0x000010u);
  ASSERT_EQ(vc.gauges.size(), 1u);
  EXPECT_EQ(vc.gauges[0].name, "Invis_Radio");
}

TEST(PanelConfig, LfLineEndsReadTheSame) {
  std::string lf = kRealShaped;
  // Dropping each CR leaves bare LF line ends and the same number of lines.
  std::erase(lf, '\r');
  const PanelConfig a = parse(kRealShaped), b = parse(lf);
  ASSERT_EQ(a.windows.size(), b.windows.size());
  // A reader that left the CR on the end of a value would give two different titles here.
  EXPECT_EQ(a.windows[0].title, b.windows[0].title);
  EXPECT_EQ(a.windows[0].gauges[0].line, b.windows[0].gauges[0].line);
}

// The text is appended to kHead, so line counts from the top of the joined text; the test checks
// it both as a field of the error and inside the message.
struct Malformed {
  const char* what;
  const char* text;
  int line;
  const char* message;  // the part after "panel.cfg:LINE: "
};

// A complete, titled window, so that a case fails for its own text and not for something absent
// before it. Its 100 by 100 size is the bound the off-window cases are measured against.
const std::string kHead = "[Window Titles]\nwindow00=Main\n[Window00]\nsize_mm=100,100\n";  // gauges start at line 5

// A line break inside a text moves the expected line from 5 to 6 or 7, while a fault of a whole
// section is reported at its header. For the bounds, x 100 in a window 100 wide is already
// outside, and y -30 with height 30 ends at 0, so nothing of that gauge shows. Gauge00 collides
// with gauge00 because keys ignore case, though gauge names do not.
const Malformed kMalformed[] = {
    {"unknown module", "gauge00=fs9gps!gps_500, 0, 0", 5,
     "gauge00: unknown module \"fs9gps\" (this panel is read against ruk_Q58_v1_0)"},
    {"unknown gauge", "gauge00=ruk_Q58_v1_0!Rychlomer2, 0, 0", 5, "gauge00: unknown gauge name \"Rychlomer2\" in ruk_Q58_v1_0"},
    {"gauge names are case-sensitive", "gauge00=ruk_Q58_v1_0!rychlomer, 0, 0", 5,
     "gauge00: unknown gauge name \"rychlomer\" in ruk_Q58_v1_0"},
    {"no module", "gauge00=Rychlomer, 0, 0", 5, "gauge00 wants MODULE!GAUGE, X, Y[, W[, H]], not \"Rychlomer, 0, 0\""},
    {"no name", "gauge00=ruk_Q58_v1_0!, 0, 0", 5, "gauge00: no gauge name after \"ruk_Q58_v1_0!\""},
    {"missing y", "gauge00=ruk_Q58_v1_0!Vario, 10", 5, "gauge00: missing the gauge's y"},
    {"missing x and y", "gauge00=ruk_Q58_v1_0!Vario", 5, "gauge00: missing the gauge's x and y"},
    {"empty x", "gauge00=ruk_Q58_v1_0!Vario, , 10", 5, "gauge00 x is missing"},
    {"non-numeric y", "gauge00=ruk_Q58_v1_0!Vario, 10, ten", 5, "gauge00 y is not a number: \"ten\""},
    {"zero width", "gauge00=ruk_Q58_v1_0!Vario, 10, 10, 0", 5, "gauge00 width must be more than 0, not \"0\""},
    {"too many fields", "gauge00=ruk_Q58_v1_0!Vario, 1, 2, 3, 4, 5", 5, "gauge00: too many fields (MODULE!GAUGE, X, Y[, W[, H]])"},
    {"gauge off its window", "gauge00=ruk_Q58_v1_0!Vario, 100, 10, 20", 5,
     "gauge00 at 100,10 lies outside its window (size_mm 100,100)"},
    {"gauge above its window", "gauge00=ruk_Q58_v1_0!Vario, 10, -30, 20, 30", 5,
     "gauge00 at 10,-30 lies outside its window (size_mm 100,100)"},
    {"gap in gauge numbers", "gauge00=ruk_Q58_v1_0!Vario, 0, 0\ngauge02=ruk_Q58_v1_0!Rychlomer, 0, 0", 6,
     "gauge02 follows a gap: gauge01 is missing, and the simulator reads no gauge after a gap"},
    {"duplicate gauge key", "gauge00=ruk_Q58_v1_0!Vario, 0, 0\nGauge00=ruk_Q58_v1_0!Vario, 0, 0", 6,
     "duplicate key gauge00 (first at line 5)"},
    {"duplicate window", "[Window00]\nsize_mm=10", 5, "duplicate window \"[Window00]\" (first at line 3)"},
    {"non-numeric position", "position=bottom", 5, "position is not a whole number: \"bottom\""},
    {"position out of range", "position=9", 5, "position must be from 0 to 8, not \"9\""},
    {"visible neither 0 nor 1", "visible=yes", 5, "visible is not a whole number: \"yes\""},
    {"negative ratio", "window_size_ratio=-1", 5, "window_size_ratio must be more than 0, not \"-1\""},
    {"size_mm of three", "[Window01]\nsize_mm=1,2,3", 6, "size_mm wants WIDTH[,HEIGHT], not \"1,2,3\""},
    {"no equals sign", "gauge00 ruk_Q58_v1_0!Vario", 5, "expected KEY=VALUE, not \"gauge00 ruk_Q58_v1_0!Vario\""},
    {"unclosed section", "[Window01", 5, "section header \"[Window01\" lacks its closing ']'"},
    {"gauge in another section", "[Views]\ngauge00=ruk_Q58_v1_0!Vario, 0, 0", 6,
     "gauge00 is outside every window: it belongs in a [WindowNN] or [VCockpitNN] section"},
    {"window without a title", "[Window01]\nsize_mm=10", 5, "[Window01] has no title in [Window Titles]"},
    {"second titles section", "ident=4\n[Window Titles]", 6, "a second [Window Titles] section (the first is at line 1)"},
    {"pixel_size of one", "[VCockpit01]\nsize_mm=10\npixel_size=512", 7, "pixel_size wants WIDTH,HEIGHT, not \"512\""},
    {"colour beyond 255", "[VCockpit01]\nsize_mm=10\nbackground_color=0,0,256", 7,
     "background_color must be from 0 to 255, not \"256\""},
    {"virtual cockpit without a size", "[VCockpit01]\ntexture=$x", 5, "[VCockpit01] has no size_mm"},
};

TEST(PanelConfig, MalformedFilesNameTheLineAndTheFault) {
  for (const Malformed& m : kMalformed) {
    SCOPED_TRACE(m.what);
    try {
      parse(kHead + m.text);
      // Reached only when parse() returned normally; this failure is not fatal, so the remaining
      // rows still run.
      ADD_FAILURE() << "read without error";
    } catch (const PanelConfigError& e) {
      EXPECT_EQ(e.line, m.line);
      EXPECT_EQ(e.message, "panel.cfg:" + std::to_string(m.line) + ": " + m.message);
    }
  }
}

// For faults that kHead would hide or get in the way of: text is the entire input, and message
// includes the place.
struct WholeFile {
  const char* what;
  const char* text;
  const char* message;
};

const WholeFile kWholeFiles[] = {
    {"key before any section", "size_mm=1\n[Window Titles]", "panel.cfg:1: size_mm comes before the first [section]"},
    {"title without its window", "[Window Titles]\nwindow00=Main\nwindow01=Other\n[Window00]\nsize_mm=1",
     "panel.cfg:3: window01 is titled \"Other\" but the file has no [Window01] section"},
    {"gap in windows", "[Window Titles]\nwindow00=Main\nwindow02=Other\n[Window00]\nsize_mm=1\n[Window02]\nsize_mm=1",
     "panel.cfg:3: window02 follows a gap: windows are numbered from 00 without gaps"},
    {"window without a size", "[Window Titles]\nwindow00=Main\n[Window00]\nfile=a.bmp", "panel.cfg:3: [Window00] has no size_mm"},
    {"duplicate ident",
     "[Window Titles]\nwindow00=A\nwindow01=B\n[Window00]\nsize_mm=1\nident=7\n[Window01]\nsize_mm=1\nident=7",
     "panel.cfg:7: duplicate window ident 7 (also at line 4)"},
    {"gauge placed before size_mm, off the window",
     "[Window Titles]\nwindow00=A\n[Window00]\ngauge00=ruk_Q58_v1_0!Vario, 50, 0\nsize_mm=40,40",
     "panel.cfg:4: gauge00 at 50,0 lies outside its window (size_mm 40,40)"},
    {"bad title key", "[Window Titles]\nmain=Main", "panel.cfg:2: [Window Titles] holds windowNN=TITLE lines, not \"main\""},
};

TEST(PanelConfig, FileWideFaults) {
  for (const WholeFile& m : kWholeFiles) {
    SCOPED_TRACE(m.what);
    try {
      parse(m.text);
      ADD_FAILURE() << "read without error";
    } catch (const PanelConfigError& e) {
      EXPECT_EQ(e.message, m.message);
    }
  }
}

// Whatever bytes come, the reader ends with a result or an error: every prefix of a real file,
// and the file with each byte replaced by troublesome ones.
TEST(PanelConfig, NeverFailsOtherwiseOnCutOrDamagedInput) {
  const std::string text = kRealShaped;
  // The bound is inclusive, so both the empty text and the whole file are tried.
  for (size_t n = 0; n <= text.size(); ++n) {
    try {
      // A normal return and a PanelConfigError both pass; an exception of another type leaves the
      // loop and fails the test.
      parse(text.substr(0, n));
    } catch (const PanelConfigError&) {
    }
  }
  // Steps of three keep the run short: a third of the positions, with eight replacement bytes at
  // each.
  for (size_t i = 0; i < text.size(); i += 3) {
    // The marks the format itself uses, a line break that splits a line in two, a zero byte and a
    // byte beyond ASCII.
    for (char c : {'\0', '[', ']', '=', ',', '!', '\n', '\xFF'}) {
      // A new copy each time, so that exactly one position is overwritten.
      std::string damaged = text;
      damaged[i] = c;
      try {
        parse(damaged);
      } catch (const PanelConfigError& e) {
        // rfind with position 0 tries the start alone, which makes this a prefix test.
        EXPECT_EQ(e.message.rfind("panel.cfg:", 0), 0u) << e.message;
      }
    }
  }
}

TEST(PanelConfig, FileErrorsNameTheFile) {
  // The process id keeps test processes running at the same time out of each other's folder.
  const auto dir = std::filesystem::temp_directory_path() / ("q58_panel_config_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  try {
    read_panel_config(dir / "missing.cfg", catalog());
    ADD_FAILURE() << "read a missing file";
  } catch (const PanelConfigError& e) {
    // Here the message starts with the path as it was passed in; only the beginning is compared,
    // so more text may follow.
    EXPECT_EQ(e.message.rfind((dir / "missing.cfg").string() + ": cannot read the file", 0), 0u) << e.message;
  }
  // The temporary stream is closed at the end of this statement, so the text is on disk before the
  // reader opens it.
  std::ofstream(dir / "panel.cfg") << "[Window Titles]\nwindow00=A\n[Window00]\nsize_mm=10\nposition=x\n";
  try {
    read_panel_config(dir / "panel.cfg", catalog());
    ADD_FAILURE() << "read a bad file";
  } catch (const PanelConfigError& e) {
    EXPECT_EQ(e.message, (dir / "panel.cfg").string() + ":5: position is not a whole number: \"x\"");
  }
  // The checks above are non-fatal, so the folder is removed even after one of them fails.
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace q58
