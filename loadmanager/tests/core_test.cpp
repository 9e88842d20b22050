// The core's rules one by one: weight text, pounds text, over-weight check, line table, key lines.
#include <gtest/gtest.h>

#include <algorithm>

#include "loadmanager/src/core/config_lines.h"
#include "loadmanager/src/core/file_io.h"
#include "loadmanager/src/core/save.h"
#include "loadmanager/src/core/weight.h"
#include "loadmanager/tests/test_util.h"

namespace q58lm {
namespace {

// Checks the core in the order a Save uses it: weight texts become numbers, numbers become pound
// texts and a weight check, and file bytes become a table of lines numbered from 1 in which the
// key lines are looked up. The first tests call these functions directly, without a file. The
// later ones run the whole Save on files in a temporary folder, to pin the wording of refusals and
// the limits on lines and bytes. A refused Save must leave the file's bytes as they were, and its
// step number tells a file that cannot be read into the table (2) from one whose lines do not fit
// (3).
TEST(WeightText, AcceptsWholeNumbersAsStrToInt) {
  EXPECT_EQ(StrToInt("80"), 80);
  EXPECT_EQ(StrToInt(" 80"), 80);
  EXPECT_EQ(StrToInt("     80"), 80);
  EXPECT_EQ(StrToInt("+80"), 80);
  EXPECT_EQ(StrToInt("-80"), -80);
  EXPECT_EQ(StrToInt(" -5"), -5);
  EXPECT_EQ(StrToInt("0"), 0);
  EXPECT_EQ(StrToInt("-0"), 0);
  EXPECT_EQ(StrToInt("0080"), 80);
  EXPECT_EQ(StrToInt("$50"), 80);
  EXPECT_EQ(StrToInt("$ff"), 255);
  EXPECT_EQ(StrToInt("$FF"), 255);
  EXPECT_EQ(StrToInt("0x50"), 80);
  EXPECT_EQ(StrToInt("0X50"), 80);
  EXPECT_EQ(StrToInt("-$5"), -5);
  EXPECT_EQ(StrToInt("-0x10"), -16);
  EXPECT_EQ(StrToInt("2147483647"), 2147483647);
  EXPECT_EQ(StrToInt("-2147483648"), INT32_MIN);
  EXPECT_EQ(StrToInt("$7FFFFFFF"), 2147483647);
  EXPECT_EQ(StrToInt("-$80000000"), INT32_MIN);
  EXPECT_EQ(StrToInt("00000000000000000000080"), 80);
}

// Blanks are allowed only in front, a sign comes before the $ or 0x, and at least one digit must
// follow. The large values lie just outside the 32-bit range or far beyond it: 0x100000000 would
// become 0 if the digits were gathered in 32 bits without a check. Digits outside ASCII are
// refused as well.
TEST(WeightText, RefusesEverythingElse) {
  for (const char* bad : {"",
                          " ",
                          "80 ",
                          "80kg",
                          "kg",
                          "8 0",
                          "- 5",
                          "+-5",
                          "--5",
                          "-",
                          "+",
                          "$",
                          "0x",
                          "$-5",
                          "$g",
                          "0x1g",
                          "80.0",
                          "8e1",
                          "1,000",
                          "\t80",
                          "80\t",
                          "x10",
                          "X10",
                          "2147483648",
                          "-2147483649",
                          "$80000000",
                          "0x100000000",
                          "99999999999999999999",
                          "٨٠",
                          "\xef\xbc\x98\xef\xbc\x90"}) {
    EXPECT_FALSE(StrToInt(bad).has_value()) << "'" << bad << "'";
  }
  // The length is given because a plain C string would end at the NUL and arrive as a valid "80".
  EXPECT_FALSE(StrToInt(std::string("80\0", 3)).has_value());
}

TEST(WeightText, InvalidIntegerTextQuotesTheField) {
  EXPECT_EQ(InvalidIntegerText("80kg"), "'80kg' is not a valid integer value");
  EXPECT_EQ(InvalidIntegerText(""), "'' is not a valid integer value");
  EXPECT_EQ(InvalidIntegerText("80 "), "'80 ' is not a valid integer value");
}

// 80 x 2.204 = 176.32 gives 176, and 5 x 2.204 = 11.02 gives 11.
TEST(PoundsText, WorkedExamples) {
  EXPECT_EQ(PoundsText(80), "176");
  EXPECT_EQ(PoundsText(5), "11");
  EXPECT_EQ(PoundsText(0), "0");
  EXPECT_EQ(PoundsText(125), "276");  // 275.5 -> even 276
  EXPECT_EQ(PoundsText(375), "826");  // 826.5 -> even 826
  EXPECT_EQ(PoundsText(-5), "-11");
}

// Rounding halves away from zero would pass for 125 (276) but fail for 375, where 826.5 must give
// 826 and not 827, and for 875, where 1928.5 must give 1928. Both kinds are needed to pin the
// rule.
TEST(PoundsText, HalvesGoToTheEvenNeighbour) {
  // kg x 2.204 is a half exactly when kg is an odd multiple of 125.
  EXPECT_EQ(Pounds(125), 276);
  EXPECT_EQ(Pounds(375), 826);
  EXPECT_EQ(Pounds(625), 1378);   // 1377.5
  EXPECT_EQ(Pounds(875), 1928);   // 1928.5
  EXPECT_EQ(Pounds(-125), -276);  // -275.5
  EXPECT_EQ(Pounds(-375), -826);
  EXPECT_EQ(Pounds(250), 551);  // exact
  EXPECT_EQ(Pounds(1), 2);      // 2.204
  EXPECT_EQ(Pounds(-1), -2);
  EXPECT_EQ(Pounds(61), 134);   // 134.444
  EXPECT_EQ(Pounds(200), 441);  // 440.8
}

// The cut works on the finished text, so a minus sign uses up one of the eight characters and the
// number written can be far smaller than the real one: -1000000 and -10000000 kg give the same
// text. The product passes the 32-bit range, so it has to be computed in a wider type.
TEST(PoundsText, CutToEightCharacters) {
  EXPECT_EQ(PoundsText(2147483647), "47330539");  // 4733053958
  EXPECT_EQ(PoundsText(INT32_MIN), "-4733053");   // -4733053960
  EXPECT_EQ(PoundsText(45372000), "99999888");    // 8 digits: nothing to cut
  EXPECT_EQ(PoundsText(50000000), "11020000");    // 110200000
  EXPECT_EQ(PoundsText(-1000000), "-2204000");    // 8 characters with the sign
  EXPECT_EQ(PoundsText(-10000000), "-2204000");   // -22040000 cut
}

// The check is on kilograms, the sum of the five weights plus 730 against 1350. With a 32-bit
// wrap, twice INT32_MAX would add up to -2 and pass as a light load.
TEST(OverWeight, TheLimitIsInclusive) {
  EXPECT_FALSE(IsOverWeight({80, 80, 0, 0, 5}));       // 895
  EXPECT_FALSE(IsOverWeight({80, 80, 200, 200, 60}));  // 620 + 730 = 1350
  EXPECT_TRUE(IsOverWeight({80, 80, 200, 200, 61}));   // 1351
  EXPECT_FALSE(IsOverWeight({-1000, 0, 0, 0, 0}));
  // No 32-bit wrap: the exact sum counts.
  EXPECT_TRUE(IsOverWeight({INT32_MAX, INT32_MAX, 0, 0, 0}));
  EXPECT_FALSE(IsOverWeight({INT32_MIN, INT32_MIN, 0, 0, 0}));
}

// The weight goes in as kilograms and appears as pounds; the index picks both the key and the rest
// of the record. Spelling and blanks count, since saved files are compared byte for byte. The two
// views differ only in the sign of the second eyepoint number.
TEST(StationLines, BuiltFromKeyPoundsAndRestOfRecord) {
  EXPECT_EQ(StationLine(0, 80), "station_load.0= \"176, -0.32, 0, -0.72, Pilot\"");
  EXPECT_EQ(StationLine(1, 80), "station_load.1= \"176, -0.32, 0, -0.72, CoPilot\"");
  EXPECT_EQ(StationLine(2, 0), "station_load.2= \"0, -2.78, 0, -0.94, Left Passanger\"");
  EXPECT_EQ(StationLine(3, 0), "station_load.3= \"0, -2.78, 0, -0.94, Right Passanger\"");
  EXPECT_EQ(StationLine(4, 5), "station_load.4= \"11, -4.18, 0, -1.05, Baggage\"");
  EXPECT_EQ(EyepointLine(View::Portside), "eyepoint=-0.9,-1.17,1.23");
  EXPECT_EQ(EyepointLine(View::Starboard), "eyepoint=-0.9,1.17,1.23");
}

TEST(LineTable, LinesEndAtLineFeeds) {
  ConfigLines t;
  // The last line counts although no break follows it.
  ASSERT_TRUE(FillFromBytes(t, "a\r\nb\nc"));
  ASSERT_EQ(t.count(), 3);
  EXPECT_EQ(t.line(1), "a");
  EXPECT_EQ(t.line(2), "b");
  EXPECT_EQ(t.line(3), "c");
  // Only the one carriage return directly before a line feed is dropped with it. The first line
  // therefore keeps two of its three, and the two breaks that follow give two empty lines.
  ASSERT_TRUE(FillFromBytes(t, "a\rb\r\r\n\r\n\n"));
  ASSERT_EQ(t.count(), 3);
  EXPECT_EQ(t.line(1), "a\rb\r");
  EXPECT_EQ(t.line(2), "");
  EXPECT_EQ(t.line(3), "");
  // Filling replaces what the table held, so three lines become none.
  ASSERT_TRUE(FillFromBytes(t, ""));
  EXPECT_EQ(t.count(), 0);
  ASSERT_TRUE(FillFromBytes(t, "x\r"));
  ASSERT_EQ(t.count(), 1);
  EXPECT_EQ(t.line(1), "x\r");  // a carriage return belongs to the break only before a line feed
  // Joined ends each line with CR LF whatever the input had, so the kept carriage return is
  // followed by a second one.
  EXPECT_EQ(t.Joined(), "x\r\r\n");
  // A line feed first is an empty line, whatever lies before the bytes (here a carriage return
  // of the buffer they are cut from).
  const std::string buffer = "\r\nx";
  ASSERT_TRUE(FillFromBytes(t, std::string_view(buffer).substr(1)));
  ASSERT_EQ(t.count(), 2);
  EXPECT_EQ(t.line(1), "");
  EXPECT_EQ(t.line(2), "x");
}

TEST(LineTable, HoldsAtMost999Lines) {
  ConfigLines t;
  std::string bytes;
  for (int i = 0; i < 999; ++i) bytes += "l\n";
  EXPECT_TRUE(FillFromBytes(t, bytes));
  EXPECT_EQ(t.count(), 999);
  EXPECT_FALSE(FillFromBytes(t, bytes + "x"));
  EXPECT_EQ(t.count(), 999);
  EXPECT_FALSE(ConfigLines::Exists(0));
  EXPECT_FALSE(ConfigLines::Exists(1000));
  // Lines are numbered from 1, so 0 lies outside the table just as 1000 does; both throw rather
  // than touch memory beyond it.
  EXPECT_THROW(t.set(0, "x"), std::out_of_range);
  EXPECT_THROW(t.set(1000, "x"), std::out_of_range);
  EXPECT_THROW((void)t.line(1000), std::out_of_range);
}

// The read stops as soon as a 1000th line begins, wherever its chunks end: not with 999 whole
// lines and nothing after them, and not a byte later.
TEST(LineTable, TheReadSeesA1000thLineBeginInAnyChunk) {
  std::string bytes;
  for (int k = 1; k <= 999; ++k) bytes += "line\r\n";
  bytes += "x";
  for (size_t chunk : {size_t{1}, size_t{7}, size_t{4096}, bytes.size()}) {
    SCOPED_TRACE(chunk);
    LineLimitWatch watch;
    // The watch is given the same bytes again with more at the end, and one object serves all
    // calls of a chunk size. The total is 999 x 6 + 1 = 5995 bytes; chunk 1 stops at each length,
    // also between a CR and its LF and at 5994, where 999 lines are complete and the answer must
    // still be false.
    for (size_t n = std::min(chunk, bytes.size());; n = std::min(n + chunk, bytes.size())) {
      ASSERT_EQ(watch.passed(std::string_view(bytes).substr(0, n)), n == bytes.size()) << "after " << n << " bytes";
      if (n == bytes.size()) break;
    }
  }
}

TEST(KeyLines, CaseSensitiveFromTheFirstCharacterLastWins) {
  ConfigLines t;
  ASSERT_TRUE(FillFromBytes(t,
                            " station_load.0\nStation_load.0\neyepoint=1\nstation_load.0 = a\n\teyepoint\n"
                            "eyepoint = 2\nEYEPOINT\nstation_load.00\n"));
  KeyLines k = FindKeyLines(t);
  EXPECT_EQ(k.s, 8);
  EXPECT_EQ(k.e, 6);
  ASSERT_TRUE(FillFromBytes(t, "nothing\n"));
  k = FindKeyLines(t);
  // 0 stands for "not found", which is free because lines are numbered from 1.
  EXPECT_EQ(k.s, 0);
  EXPECT_EQ(k.e, 0);
}

// The foreign line a refusal names is quoted with control characters as blanks and runs of
// blanks as one, whole up to 40 characters, longer ones cut to 37 and "...".
TEST(Refusal, TheForeignLineIsQuotedWholeUpTo40Characters) {
  // A 41-character line is the shortest one cut: 37 characters and the three dots make 40 again.
  // In the last case two tabs and a blank shrink to one blank, as do the two control characters
  // and the blank after them.
  const std::string forty = "; " + std::string(38, 'x');
  const std::pair<std::string, std::string> cases[] = {
      {forty, forty},
      {forty + "y", forty.substr(0, 37) + "..."},
      {"; a\t\t b\x01\x7f c", "; a b c"},
  };
  for (const auto& [line, quoted] : cases) {
    SCOPED_TRACE(line);
    test::TempDir dir;
    test::WriteFile(dir / "aircraft.cfg", "station_load.0=1\r\n" + line + "\r\neyepoint=0\r\n");
    ConfigLines table;
    ValuesForm form;
    const SaveResult r = Save(table, form, dir / "aircraft.cfg");
    ASSERT_FALSE(r.ok);
    EXPECT_TRUE(r.message.starts_with("Line 2 of aircraft.cfg, \"" + quoted + "\", is not a station line"))
        << r.message;
  }
}

TEST(IoErrorText, ThePlatformTexts) {
  EXPECT_EQ(IoErrorText(ENOENT), "File not found");
  EXPECT_EQ(IoErrorText(EACCES), "File access denied");
  EXPECT_EQ(IoErrorText(EPERM), "File access denied");
  EXPECT_EQ(IoErrorText(EROFS), "File access denied");
  EXPECT_EQ(IoErrorText(EISDIR), "File access denied");
  EXPECT_EQ(IoErrorText(ENOSPC), "Disk full");
  EXPECT_EQ(IoErrorText(EDQUOT), "Disk full");
  // Errors without a text of their own show the errno value; 5 and 27 are the Linux numbers of EIO
  // and EFBIG.
  EXPECT_EQ(IoErrorText(EIO), "I/O error 5");
  EXPECT_EQ(IoErrorText(EFBIG), "I/O error 27");
}

// Big files, made here rather than stored: 999 lines work, 1000 do not; the key line may be at
// most line 995 (its station lines reach 999). The four lines after the key are station lines.
std::string Lines(int n, int s, int e) {
  std::string bytes;
  for (int k = 1; k <= n; ++k) {
    if (k == s) bytes += "station_load.0 = 1\r\n";
    else if (k > s && k < s + 5 && k != e) bytes += "station_load." + std::to_string(k - s) + " = 1\r\n";
    else if (k == e) bytes += "eyepoint = 1\r\n";
    else bytes += "line " + std::to_string(k) + "\r\n";
  }
  return bytes;
}

class BigFiles : public ::testing::Test {
 protected:
  test::TempDir dir;
  // Built from dir, so it must stay declared after it: members are initialized in the order of
  // their declaration.
  std::string path = dir / "aircraft.cfg";
  ConfigLines table;
  ValuesForm form;
};

TEST_F(BigFiles, A999LineFileIsSaved) {
  const std::string in = Lines(999, 995, 1);
  test::WriteFile(path, in);
  SaveResult r = Save(table, form, path);
  ASSERT_TRUE(r.ok) << r.message;
  ConfigLines out;
  ASSERT_TRUE(FillFromBytes(out, test::ReadFile(path)));
  EXPECT_EQ(out.count(), 999);
  // The form is used as constructed, so these lines also pin its defaults: 80 kg for the pilot, 5
  // kg of baggage and the portside view.
  EXPECT_EQ(out.line(995), StationLine(0, 80));
  EXPECT_EQ(out.line(999), StationLine(4, 5));
  EXPECT_EQ(out.line(1), EyepointLine(View::Portside));
  EXPECT_EQ(out.line(994), "line 994");
}

TEST_F(BigFiles, A1000LineFileIsRefusedUntouched) {
  // The second file has only 999 line feeds; the text after the last one is its 1000th line.
  for (const std::string& in : {Lines(1000, 2, 1), Lines(999, 2, 1) + "last line without a break"}) {
    test::WriteFile(path, in);
    form.warning = "previous";
    SaveResult r = Save(table, form, path);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.step, 2);
    EXPECT_EQ(r.message,
              "aircraft.cfg has more than 999 lines, more than the load manager can handle.\n"
              "aircraft.cfg was left unchanged.");
    EXPECT_EQ(test::ReadFile(path), in);
    EXPECT_EQ(form.warning, "previous");
  }
}

// A file of few line ends is refused by its bytes: up to the cap it is saved, one byte beyond
// it is read no further and left as it was.
TEST_F(BigFiles, AFileOverTheByteCapIsRefusedUntouched) {
  const std::string head = Lines(6, 1, 6);
  const std::string tail = "; " + std::string(ConfigLines::kMaxBytes - head.size() - 4, 'x') + "\r\n";
  test::WriteFile(path, head + tail);
  SaveResult r = Save(table, form, path);
  ASSERT_TRUE(r.ok) << r.message;
  // The table's line has no break, hence the two bytes less.
  EXPECT_EQ(table.line(7), tail.substr(0, tail.size() - 2));

  const std::string in = head + "x" + tail;
  test::WriteFile(path, in);
  r = Save(table, form, path);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.step, 2);
  EXPECT_EQ(r.message,
            "aircraft.cfg is larger than 4 MB, more than the load manager can handle.\n"
            "aircraft.cfg was left unchanged.");
  EXPECT_EQ(test::ReadFile(path), in);
}

TEST_F(BigFiles, AKeyLineTooCloseTo999IsRefusedUntouched) {
  // 996 is the first line that fails: 996 + 4 = 1000. In a shorter file the station lines simply
  // stop at its last line; a key line beyond 995 is refused instead.
  for (int s : {996, 999}) {
    const std::string in = Lines(999, s, 1);
    test::WriteFile(path, in);
    SaveResult r = Save(table, form, path);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.step, 3);
    EXPECT_EQ(r.message, "The \"station_load.0\" line of aircraft.cfg is line " + std::to_string(s) +
                             ": its five station lines would pass line 999.\naircraft.cfg was left unchanged.");
    EXPECT_EQ(test::ReadFile(path), in);
  }
}

}  // namespace
}  // namespace q58lm
