// The core against its edge cases, as a table of small files (cases_table.h).
#include <gtest/gtest.h>

#include <array>

#include "loadmanager/src/core/save.h"
#include "loadmanager/tests/cases_table.h"
#include "loadmanager/tests/test_util.h"

namespace q58lm {
namespace {

class SaveCases : public ::testing::TestWithParam<Case> {};

TEST_P(SaveCases, FileAfterSave) {
  const Case& c = GetParam();
  test::TempDir dir;
  const std::string input = test::ReadFile(test::CasesDir() + "/" + c.input + "/aircraft.cfg");
  test::WriteFile(dir / "aircraft.cfg", input);

  ValuesForm form;
  for (size_t i = 0; i < 5; ++i) form.weights[i] = c.weights[i];
  form.portside = c.portside;
  form.warning = "previous";
  ConfigLines table;
  SaveResult r;
  {
    test::ScopedCwd cwd(dir.path());  // "aircraft.cfg" in the current directory, as the program does
    r = Save(table, form);
  }

  EXPECT_EQ(form.warning, c.warning);
  if (c.error == nullptr) {
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(test::ReadFile(dir / "aircraft.cfg"),
              test::ReadFile(test::CasesDir() + "/" + c.expected + "/expected.cfg"));
  } else {
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, c.error);
    EXPECT_EQ(r.step, c.step);
    EXPECT_EQ(test::ReadFile(dir / "aircraft.cfg"), input);
  }
  // Nothing else is left in the folder.
  EXPECT_EQ(test::Entries(dir.path()), std::vector<std::string>{"aircraft.cfg"});
}

INSTANTIATE_TEST_SUITE_P(Table, SaveCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// A second Save of the same file gives the same bytes (the file keeps its shape).
TEST(SaveCasesAgain, SecondSaveIsStable) {
  test::TempDir dir;
  test::WriteFile(dir / "aircraft.cfg", test::ReadFile(test::CasesDir() + "/eight_bit/aircraft.cfg"));
  ValuesForm form;
  form.portside = false;
  ConfigLines table;
  ASSERT_TRUE(Save(table, form, dir / "aircraft.cfg").ok);
  const std::string once = test::ReadFile(dir / "aircraft.cfg");
  ASSERT_TRUE(Save(table, form, dir / "aircraft.cfg").ok);
  EXPECT_EQ(test::ReadFile(dir / "aircraft.cfg"), once);
}

}  // namespace
}  // namespace q58lm
