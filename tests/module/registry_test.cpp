// The registry against the full table of the module's gauges: all 72 stand in their places,
// in order, with their default sizes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "host/host.h"

namespace {

// Records are packed on 4-byte boundaries, so on 64-bit builds a pointer field may be misaligned:
// the checks compare copies rather than bind references to the fields.
template <class T>
T copy_of(T value) {
  // The packed field is read at the call, where the compiler knows its alignment, so the reference
  // that a gtest macro binds is to an ordinary aligned temporary.
  return value;
}

// What a gauge must show at its place in the table. The name is matched byte for byte, so the
// space in "Kontrola pitot" counts, and the size must be equal.
struct RegistryRow {
  const char* name;
  uint32_t default_size;
};

// The module's 72 gauges in registry order.
// clang-format off
const RegistryRow kRegistry[] = {
    {"Invis_CabinL", 100}, {"Invis_PanelL", 100}, {"Invis_LogoL", 100}, {"Invis_RecogL", 100},
    {"Invis_LandL", 100}, {"Invis_TaxiL", 100}, {"Invis_AltKnob", 100}, {"Invis_HorizontAretace", 100},
    {"Invis_Starter", 100}, {"Invis_Radio", 100}, {"Invis_Inverter", 100}, {"Invis_StarterSw", 100},
    {"Invis_ClockSwL", 100}, {"Invis_ClockSwP", 100}, {"Spinac_hlavni", 100}, {"Rychlomer", 100},
    {"Vario", 100}, {"Spinac_landlight", 100}, {"Spinac_strobelight", 100}, {"Spinac_taxilight", 100},
    {"Spinac_osvetleni", 100}, {"Spinac_menic", 100}, {"Spinac_baterie", 100}, {"Spinac_generator", 100},
    {"Spinac_pitot", 100}, {"Spinac_pristroje", 100}, {"Spinac_radio", 100}, {"Spinac_starter", 100},
    {"Smes", 100}, {"Plyn", 100}, {"Gmetr", 100}, {"Hodiny", 100},
    {"Gyrokompas", 100}, {"Nadrze", 100}, {"Panel_spinace", 100}, {"Panel_close_A", 100},
    {"Panel_stred", 100}, {"Kontrolka_pitot", 100}, {"Kontrolka_generator", 100}, {"Kontrolka_generator_VC", 100},
    {"Rpm", 100}, {"Vyskomer", 100}, {"Boost", 100}, {"Teplota_hlav", 100},
    {"Teplota_Tlak", 100}, {"Horizont", 100}, {"Palivomer", 100}, {"Kompas", 100},
    {"Starter", 100}, {"Magneta", 100}, {"Kontrolka_minpal_L", 100}, {"Kontrolka_minpal_P", 100},
    {"Smerove_vyvazeni", 100}, {"Smerove_vyvazeni_ovl", 100}, {"Vyvazeni", 100}, {"Vyvazeni_ovl", 100},
    {"Klapky", 100}, {"Kontrola pitot", 20}, {"Vrtule", 20}, {"Kompresor", 40},
    {"Vetrani", 20}, {"Radio", 40}, {"Nastrik", 50}, {"Brzda", 50},
    {"Pumpa", 50}, {"ExitOpen", 50}, {"Zatackomer", 50}, {"VAmetr", 50},
    {"Odpovidac", 250}, {"Osvetleni_L", 50}, {"Osvetleni_P", 50}, {"Radiokompas", 100},
};
// clang-format on
static_assert(std::size(kRegistry) == 72);

class Registry : public ::testing::Test {
 protected:
  // GoogleTest builds the fixture anew for each test, so a test works with its own Host, which
  // lives until the test body has ended.
  q58::Host host{Q58_MODULE_PATH};
};

// Walks the module's gauges and the table together. A table row that does not match the current
// gauge is noted as missing and skipped, so one absent gauge costs one name and not a mismatch in
// each later row. Without "Vario" (row 16), the gauge "Spinac_landlight" would note it and match
// at row 17.
TEST_F(Registry, All72GaugesStandInRegistryOrderWithTheirSizes) {
  const auto gauges = host.gauges();
  size_t row = 0;
  std::vector<std::string> missing;
  for (GaugeDefinition* g : gauges) {
    // The bound is tested before the row is read. A gauge that is unknown, repeated or too late in
    // the order finds no match and drives row to 72.
    while (row < std::size(kRegistry) && std::strcmp(kRegistry[row].name, g->name) != 0)
      missing.push_back(kRegistry[row++].name);
    // Must stop the test here: with row at 72 the next lines would read past the end of the table.
    ASSERT_LT(row, std::size(kRegistry)) << g->name << " is not a gauge of the module, or stands out of order";
    EXPECT_EQ(g->default_size, kRegistry[row].default_size) << g->name;
    EXPECT_EQ(g->format_version, kGaugeFormatVersion) << g->name;
    // A matched row is used up, so a second gauge of the same name cannot match it again.
    ++row;
  }
  while (row < std::size(kRegistry)) missing.push_back(kRegistry[row++].name);
  // Gathers the names into one message, so that a single failure lists them all.
  std::string list;
  for (const auto& m : missing) list += " " + m;
  EXPECT_TRUE(missing.empty()) << "gauges missing from the registry:" << list;
  EXPECT_EQ(gauges.size(), 72u);
}

TEST_F(Registry, LinkageRecordHoldsTheModuleIdentityAndEndsInNull) {
  const LinkageRecord& l = host.linkage();
  EXPECT_EQ(l.module_id, kModuleId);
  EXPECT_EQ(l.version, kModuleVersion);
  EXPECT_EQ(l.flags, 0u);
  EXPECT_EQ(l.priority, 0u);
  EXPECT_NE(copy_of(l.init), nullptr);
  EXPECT_NE(copy_of(l.deinit), nullptr);
  // Index 72 is the slot just after the last gauge. The next check looks where the host's own
  // count ended, which is the same slot when that count is 72.
  EXPECT_EQ(copy_of(l.gauges[72]), nullptr);
  EXPECT_EQ(copy_of(l.gauges[host.gauges().size()]), nullptr);
}

TEST_F(Registry, EveryDefinitionUsesTheSharedRoutinesAndASingleRootElement) {
  // The first gauge is the yardstick: the test does not know the routines' addresses, only that
  // each gauge must carry the same seven.
  const GaugeDefinition* first = host.gauges().front();
  for (GaugeDefinition* g : host.gauges()) {
    EXPECT_EQ(copy_of(g->query), copy_of(first->query)) << g->name;
    EXPECT_EQ(copy_of(g->install), copy_of(first->install)) << g->name;
    EXPECT_EQ(copy_of(g->initialise), copy_of(first->initialise)) << g->name;
    EXPECT_EQ(copy_of(g->update), copy_of(first->update)) << g->name;
    EXPECT_EQ(copy_of(g->generate), copy_of(first->generate)) << g->name;
    EXPECT_EQ(copy_of(g->draw), copy_of(first->draw)) << g->name;
    EXPECT_EQ(copy_of(g->kill), copy_of(first->kill)) << g->name;
    // The list and its first entry are followed below, so a null in either must end the test
    // rather than crash it.
    ASSERT_NE(copy_of(g->elements), nullptr) << g->name;
    ASSERT_NE(copy_of(g->elements[0]), nullptr) << g->name;
    EXPECT_EQ(copy_of(g->elements[1]), nullptr) << g->name << ": the element list carries one root and a null";
    EXPECT_EQ(g->elements[0]->kind, kElementStaticImage) << g->name;
    EXPECT_EQ(g->reserved, 0u) << g->name;
    EXPECT_NE(copy_of(g->mouse_areas), nullptr) << g->name;
    // Compares two truth values, so it fails both ways: when the turn indicator has a service
    // callback and when another gauge lacks one.
    EXPECT_EQ(copy_of(g->service) == nullptr, std::strcmp(g->name, "Zatackomer") == 0)
        << g->name << ": only the turn indicator has no service callback";
  }
}

// The simulator reads a click callback's result, and every click of every gauge answers 1: each
// button its area takes, alone and with the repeat or drag it asks for, twice over.
TEST_F(Registry, EveryClickOfEveryGaugeReturnsOne) {
  // Counts the areas that were really clicked, for the check at the end.
  size_t areas = 0;
  for (GaugeDefinition* g : host.gauges()) {
    for (const MouseArea* a = g->mouse_areas; a->kind != kAreaEnd; ++a) {
      const ClickCallback click = a->action.click;  // a copy: the packed field may sit unaligned
      // Only child areas with a callback are clicked; the others have nothing to answer.
      if (a->kind != kAreaChild || click == nullptr) continue;
      ++areas;
      std::vector<uint32_t> events;
      for (uint32_t button : {uint32_t(kMouseLeft), uint32_t(kMouseRight)}) {
        if ((a->flags & button) == 0) continue;
        events.push_back(button);
        // The held bits go in together with the button, as one further event. An area that takes
        // both buttons and asks for repeat gives four events: left, left with repeat, right, right
        // with repeat.
        if (const uint32_t held = a->flags & (kMouseRepeat | kMouseDrag)) events.push_back(button | held);
      }
      EXPECT_FALSE(events.empty()) << g->name << " area " << a - g->mouse_areas << " takes no button";
      // The second round meets whatever state the first left behind, so a callback that then takes
      // another branch must still answer 1.
      for (int round = 0; round < 2; ++round)
        for (uint32_t event : events)
          EXPECT_EQ(click(nullptr, event), 1) << g->name << " area " << a - g->mouse_areas << " event " << event;
    }
  }
  // Without this the test would pass with nothing tested if the loops found no clickable area.
  EXPECT_GT(areas, 0u);
}

// The shared routines hand the registry's first gauge's root to the element-list services,
// whichever gauge they belong to, and pass the services' results back.
TEST_F(Registry, SharedRoutinesForwardTheFirstGaugesRoot) {
  // The calls go through the last gauge while the expected root is the first one's, so a routine
  // that forwarded its own gauge's root would be caught.
  GaugeDefinition* last = host.gauges().back();
  ElementCommon* root = host.gauges().front()->elements[0];
  EXPECT_EQ(last->query(), 1u);
  // The 77 here and the 5 given to generate are there to be recognised in the recorded calls;
  // routines without an argument are recorded with 0.
  EXPECT_EQ(last->install(77), 1u);
  last->initialise();
  last->update();
  last->generate(5);
  last->draw();
  last->kill();
  // Pairs of service offset and passed value, in the order of the seven calls above.
  const std::vector<std::pair<uint32_t, uint32_t>> want = {{0x60, 0}, {0x64, 77}, {0x68, 0}, {0x6C, 0},
                                                           {0x70, 5}, {0x74, 0},  {0x7C, 0}};
  // The loop below indexes both lists by the same i, so their lengths must agree first.
  ASSERT_EQ(host.list_calls().size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(host.list_calls()[i].offset, want[i].first);
    EXPECT_EQ(host.list_calls()[i].value, want[i].second);
    EXPECT_EQ(host.list_calls()[i].root, root);
  }
}

TEST_F(Registry, UnknownNameIsAClearError) {
  try {
    host.create("Kontrola_pitot_x");
    // Reached only if create returns. An exception of another type is not caught here and fails
    // the test too.
    FAIL() << "created a gauge that does not exist";
  } catch (const q58::HostError& e) {
    // The message must quote the requested name, so that whoever misspelt it can see it.
    EXPECT_NE(std::string(e.what()).find("\"Kontrola_pitot_x\""), std::string::npos) << e.what();
  }
}

TEST_F(Registry, ImportTableIsFilledWithTheServices) {
  // Opening the same path again gives access to the table that the fixture's host has already
  // filled, not to a fresh one.
  q58::ModuleLibrary again(Q58_MODULE_PATH);  // the same loaded module
  auto* table = static_cast<ImportTableRecord*>(again.symbol("ImportTable"));
  EXPECT_EQ(table->entry_id, kImportPanelServices);
  EXPECT_NE(copy_of(table->services), nullptr);
  // The entry after the services closes the table with a zero id and a null pointer.
  EXPECT_EQ(table->end_id, 0u);
  EXPECT_EQ(copy_of(table->end_pointer), nullptr);
}

using RegistryDeath = Registry;

TEST_F(RegistryDeath, ServiceTheHostDoesNotProvideIsReported) {
  q58::ModuleLibrary again(Q58_MODULE_PATH);
  auto* table = static_cast<ImportTableRecord*>(again.symbol("ImportTable"));
  // The call runs in a child process, so its end does not take the test run with it. The pattern
  // is looked for in what the child writes to stderr.
  EXPECT_DEATH(table->services->unused_78(), "host service 0x78");
}

}  // namespace
