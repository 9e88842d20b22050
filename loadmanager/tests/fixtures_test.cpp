// Real aircraft.cfg files of other aircraft (../shared/fixtures/aircraft-cfg): a Save changes only
// the five station lines and the eyepoint line and keeps every other byte, apart from line ends
// becoming CR LF. The expectations are worked out here independently of the core's line table.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "loadmanager/src/core/save.h"
#include "loadmanager/tests/test_util.h"

namespace q58lm {
namespace {

namespace fs = std::filesystem;

// The file's lines as Save reads them, without their breaks.
std::vector<std::string> SplitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t pos = 0;
  while (pos < bytes.size()) {
    size_t lf = bytes.find('\n', pos);
    std::string line = bytes.substr(pos, lf == std::string::npos ? std::string::npos : lf - pos);
    if (lf != std::string::npos && !line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    if (lf == std::string::npos) break;
    pos = lf + 1;
  }
  return lines;
}

std::vector<std::string> Fixtures() {
  std::vector<std::string> files;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(test::FixturesDir(), ec))
    if (e.path().extension() == ".cfg") files.push_back(e.path().string());
  std::sort(files.begin(), files.end());
  return files;
}

TEST(RealFiles, FixturesArePresent) {
  // The folder lies beside the repository (../shared); the tests need at least the two files.
  Q58LM_NEED_FIXTURES();
  EXPECT_GE(Fixtures().size(), 2u) << "no fixtures in " << test::FixturesDir();
}

struct Choice {
  const char* name;
  std::array<const char*, 5> weights;
  bool portside;
};

// Files whose layout Save refuses: the line a station line would overwrite and lose.
// The Jodel has three stations, and its station_name lines follow them.
const std::map<std::string, int> kRefused = {{"jodel-dr1050.cfg", 234}};

TEST(RealFiles, AFileWhoseStationLinesWouldOverwriteOthersIsRefusedUntouched) {
  Q58LM_NEED_FIXTURES();
  for (const auto& [name, line] : kRefused) {
    SCOPED_TRACE(name);
    const std::string original = test::ReadFile(test::FixturesDir() + "/" + name);
    test::TempDir dir;
    test::WriteFile(dir / "aircraft.cfg", original);
    ValuesForm form;
    ConfigLines table;
    const SaveResult r = Save(table, form, dir / "aircraft.cfg");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message.rfind("Line " + std::to_string(line) + " of aircraft.cfg, \"station_name.0 = Pilote\"", 0), 0u)
        << r.message;
    EXPECT_EQ(test::ReadFile(dir / "aircraft.cfg"), original);
  }
}

TEST(RealFiles, OnlyTheSixLinesChange) {
  const Choice choices[] = {{"defaults", {"80", "80", "0", "0", "5"}, true},
                            {"heavy, starboard", {"95", "102", "77", "64", "40"}, false}};
  Q58LM_NEED_FIXTURES();
  size_t saved_files = 0;
  for (const std::string& fixture : Fixtures()) {
    if (kRefused.contains(fs::path(fixture).filename().string())) continue;
    ++saved_files;
    for (const Choice& choice : choices) {
      SCOPED_TRACE(fixture + ", " + choice.name);
      const std::string original = test::ReadFile(fixture);
      test::TempDir dir;
      test::WriteFile(dir / "aircraft.cfg", original);  // a writable copy: the fixtures are read-only

      ValuesForm form;
      for (size_t i = 0; i < 5; ++i) form.weights[i] = choice.weights[i];
      form.portside = choice.portside;
      ConfigLines table;
      SaveResult r;
      {
        test::ScopedCwd cwd(dir.path());
        r = Save(table, form);
      }
      ASSERT_TRUE(r.ok) << r.message;

      const std::vector<std::string> before = SplitLines(original);
      const std::string after_bytes = test::ReadFile(dir / "aircraft.cfg");
      const std::vector<std::string> after = SplitLines(after_bytes);
      ASSERT_EQ(after.size(), before.size());

      // Independent key search: last line beginning with the key, 1-based.
      size_t s = 0, e = 0;
      for (size_t k = 0; k < before.size(); ++k) {
        if (before[k].rfind("station_load.0", 0) == 0) s = k + 1;
        if (before[k].rfind("eyepoint", 0) == 0) e = k + 1;
      }
      ASSERT_GT(s, 0u);
      ASSERT_GT(e, 0u);

      std::vector<std::string> expected = before;
      for (int i = 0; i < 5; ++i) {
        if (s + static_cast<size_t>(i) <= expected.size())
          expected[s + static_cast<size_t>(i) - 1] = StationLine(i, *StrToInt(choice.weights[static_cast<size_t>(i)]));
      }
      expected[e - 1] = choice.portside ? "eyepoint=-0.9,-1.17,1.23" : "eyepoint=-0.9,1.17,1.23";

      size_t changed = 0;
      for (size_t k = 0; k < before.size(); ++k) {
        EXPECT_EQ(after[k], expected[k]) << "line " << (k + 1);
        if (after[k] != before[k]) ++changed;
      }
      EXPECT_LE(changed, 6u);

      // Byte for byte: every line followed by CR LF, nothing else.
      std::string joined;
      for (const std::string& line : expected) joined += line + "\r\n";
      EXPECT_EQ(after_bytes, joined);
      // The file's 8-bit bytes are still there (the fixtures hold Latin-1 text and tabs).
      size_t high_before = 0, high_after = 0, tabs_before = 0, tabs_after = 0;
      for (unsigned char c : original) {
        high_before += c >= 0x80;
        tabs_before += c == '\t';
      }
      for (unsigned char c : after_bytes) {
        high_after += c >= 0x80;
        tabs_after += c == '\t';
      }
      EXPECT_EQ(high_after, high_before);
      std::string replaced_tabs;
      for (int i = 0; i < 5; ++i)
        if (s + static_cast<size_t>(i) <= before.size()) replaced_tabs += before[s + static_cast<size_t>(i) - 1];
      replaced_tabs += before[e - 1];
      EXPECT_EQ(tabs_after,
                tabs_before - static_cast<size_t>(std::count(replaced_tabs.begin(), replaced_tabs.end(), '\t')));
    }
  }
  EXPECT_GT(saved_files, 0u) << "every file in " << test::FixturesDir() << " is one Save refuses: nothing was checked";
}

}  // namespace
}  // namespace q58lm
