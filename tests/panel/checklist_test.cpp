// The checklist against the main job's flight: the same phases in the same order, and in each
// the controls its numbered steps name, as their placards read, are the ones the flight works,
// in the flight's order.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "aircraft/art/placards.h"
#include "aircraft/checklist/checklist.h"

namespace q58 {
namespace {

struct Phase {
  std::string title;
  std::vector<std::string> controls;  // gauge names (flight) or placard names (checklist)
};

std::string upper_ascii(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return s;
}

// A flight script's title ("Taxi: what it does" is titled "Taxi") and the gauges it clicks or
// holds, a run of actions on one gauge counted once.
Phase read_flight(const std::filesystem::path& script) {
  std::ifstream in(script);
  Phase phase;
  for (std::string line; std::getline(in, line);) {
    if (phase.title.empty() && line.rfind("# ", 0) == 0) phase.title = line.substr(2, line.find(':') - 2);
    std::istringstream words(line);
    std::string command, gauge;
    words >> command >> gauge;
    if ((command == "click" || command == "hold") && (phase.controls.empty() || phase.controls.back() != gauge))
      phase.controls.push_back(gauge);
  }
  return phase;
}

std::vector<Phase> read_flights() {
  std::vector<std::filesystem::path> scripts;
  for (const auto& entry : std::filesystem::directory_iterator(Q58_FLIGHTS_DIR))
    if (entry.path().extension() == ".q58") scripts.push_back(entry.path());
  std::sort(scripts.begin(), scripts.end());
  std::vector<Phase> phases;
  for (const auto& s : scripts) phases.push_back(read_flight(s));
  return phases;
}

// The checklist's phases: a heading is a line in capitals at the margin (after the first line,
// the checklist's own title); a step is a numbered line, its control the words before " (".
std::vector<Phase> read_checklist(std::string_view text, std::vector<std::string>& problems) {
  const auto heading = [](const std::string& l) {
    return !l.empty() && l[0] >= 'A' && l[0] <= 'Z' &&
           l.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ -") == std::string::npos;
  };
  std::vector<Phase> phases;
  std::istringstream in{std::string(text)};
  std::string line;
  std::getline(in, line);  // the title
  while (std::getline(in, line)) {
    if (heading(line)) {
      phases.push_back({line, {}});
      continue;
    }
    const size_t number = line.find_first_not_of(' '), dot = line.find(". ");
    const size_t open = line.find(" (");
    if (number == std::string::npos || number > 1 || dot == std::string::npos || open == std::string::npos ||
        line.find_first_not_of("0123456789", number) != dot || dot == number)
      continue;
    if (phases.empty()) {
      problems.push_back("a step before the first phase: " + line);
      continue;
    }
    const std::string n = line.substr(number, dot - number);
    if (std::stoul(n) != phases.back().controls.size() + 1)
      problems.push_back(phases.back().title + ": step " + n + " out of order");
    phases.back().controls.push_back(line.substr(dot + 2, open - dot - 2));
  }
  return phases;
}

// The gauges each name on the panel stands for: the painted placards (a line feed read as a
// space) and the lettering of the gauges' own pictures.
std::map<std::string, std::set<std::string>> gauges_by_name() {
  std::map<std::string, std::set<std::string>> out = {
      {"HLAVNÍ VYPÍNAČ", {"Spinac_hlavni"}}, {"MAGNETA", {"Magneta"}}, {"PLYN", {"Plyn"}}, {"ARETACE", {"Horizont"}},
      {"GYROKOMPAS", {"Gyrokompas"}},
  };
  for (const q58art::Placard& p : q58art::placards()) {
    std::string name(p.text);
    std::replace(name.begin(), name.end(), '\n', ' ');
    out[name].insert(std::string(p.gauge));
  }
  return out;
}

TEST(Checklist, FollowsTheMainJobsFlightStepByStep) {
  std::vector<std::string> problems;
  const std::vector<Phase> checklist = read_checklist(checklist_text(), problems);
  const std::vector<Phase> flights = read_flights();
  EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
  ASSERT_EQ(checklist.size(), flights.size());
  const auto names = gauges_by_name();
  for (size_t i = 0; i < flights.size(); ++i) {
    SCOPED_TRACE(flights[i].title);
    EXPECT_EQ(checklist[i].title, upper_ascii(flights[i].title));
    std::vector<std::string> named;
    for (const std::string& control : checklist[i].controls) {
      const auto it = names.find(control);
      EXPECT_NE(it, names.end()) << "no control on the panel is named " << control;
      named.push_back(it == names.end() ? "?" : control);
    }
    ASSERT_EQ(named.size(), flights[i].controls.size())
        << "the checklist names " << ::testing::PrintToString(named) << ", the flight works "
        << ::testing::PrintToString(flights[i].controls);
    for (size_t j = 0; j < named.size(); ++j)
      EXPECT_TRUE(names.count(named[j]) && names.at(named[j]).count(flights[i].controls[j]))
          << "step " << j + 1 << " names " << named[j] << ", the flight works " << flights[i].controls[j];
  }
}

// The text built into the programs is the file the install zip carries.
TEST(Checklist, TheBuiltInTextIsTheShippedFile) {
  std::ifstream in(Q58_CHECKLIST_FILE, std::ios::binary);
  const std::string file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_EQ(checklist_text(), file);
  EXPECT_EQ(file.find('\r'), std::string::npos) << "kept with LF line ends; the zip's copy gets CR LF";
}

}  // namespace
}  // namespace q58
