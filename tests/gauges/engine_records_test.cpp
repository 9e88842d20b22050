// The engine, fuel and electrical instruments as the simulator reads them: each gauge's
// element tree (with needle tables and failure lists) and mouse area list written out and
// compared with what the panel needs; and the volt-ammeter and generator lamp against a bus
// voltage held where the stand-in electrical model would never put it.
#include <gtest/gtest.h>

#include <string>

#include "module/sim_ids.h"
#include "tests/gauges/records_text.h"

namespace {

using namespace q58test;

#define HELP_ONLY(help) "parent 0,0,0,0 help " #help " cursor -1 | end parent | end"
#define GENERATOR_LAMP(dark) "static " #dark " at 0,0 0x1 > icon " #dark " at 0,0 0x7 token 136 mode 3 images 2"

const GaugeRecords kGauges[] = {
    {"Rpm", 100,
     "static 4173 at 0,0 0x4001 > needle 4174 at 150,150 pivot 13,144 0x4003 token 136 move 6 points 0"
     " >> static 4175 at 0,0 0x1",
     HELP_ONLY(43864)},
    {"Boost", 100,
     "static 4115 at 0,0 0x4001 > needle 4116 at 90,90 pivot 27,7 0x4003 token 152 move 6 points 5"
     " [90,180=0 7,72=60 90,0=90 177,72=120 90,180=160]",
     HELP_ONLY(43846)},
    {"Teplota_hlav", 100,
     "static 4117 at 0,0 0x4001 > needle 4118 at 90,132 pivot 1,3 0x4003 token 146 move 6 points 5"
     " [8,77=-30 18,56=0 70,30=100 135,40=200 170,70=300] >> static 4119 at 0,0 0x1",
     HELP_ONLY(43797)},
    {"Teplota_Tlak", 100,
     "static 4120 at 0,0 0x4001"
     " > needle 4123 at 155,142 pivot 0,3 0x4003 token 148 move 6 points 3 [128,185=0 108,139=5 132,93=10]"
     " > needle 4123 at 45,142 pivot 0,3 0x4003 token 425 move 6 points 3 [72,93=50 97,138=25 69,185=0]"
     " > needle 4122 at 100,90 pivot 0,3 0x4003 token 147 move 6 points 4 [34,53=0 69,24=50 130,22=100 165,50=150]"
     " > static 4121 at 0,0 0x1",
     HELP_ONLY(43855)},
    {"VAmetr", 50,
     "static 12288 at 0,0 0x4003"
     " > needle 12291 at 86,75 pivot 0,3 0x4003 failures 20:2 token 0 move 0 points 9 [86,18=-60 108,22=-50"
     " 127,35=-40 139,53=-30 141,75=-20 140,96=-10 127,115=0 108,126=10 86,132=20]"
     " > needle 12291 at 62,75 pivot 0,3 0x4003 failures 20:2 token 0 move 0 points 5"
     " [62,132=0 22,115=10 3,75=20 22,33=30 62,17=40]"
     " > icon 12294 at 0,0 0x3 token 0 mode 0 images 1 NO UPDATE",
     HELP_ONLY(0)},
    {"Kontrolka_generator", 100, GENERATOR_LAMP(12368), HELP_ONLY(0)},
    {"Kontrolka_generator_VC", 100, GENERATOR_LAMP(12373), HELP_ONLY(0)},
    {"Kontrolka_pitot", 100, "static 4101 at 0,0 0x1 > icon 4102 at 0,0 0x7 token 0 mode 3 images 2", HELP_ONLY(0)},
    {"Palivomer", 100,
     "static 4131 at 0,0 0x4001"
     " > needle 4132 at 150,150 pivot 0,3 0x4003 token 297 move 3 points 4 [121,189=0 103,167=10 103,138=30 122,113=50]"
     " > needle 4132 at 52,151 pivot 0,3 0x4003 token 291 move 3 points 4 [71,112=50 91,138=30 89,166=10 71,188=0]"
     " > needle 4132 at 150,55 pivot 0,3 0x4003 token 299 move 3 points 5"
     " [124,90=0 110,76=10 102,49=30 117,18=50 125,13=60]"
     " > needle 4132 at 52,56 pivot 0,3 0x4003 token 293 move 3 points 5 [72,13=60 78,17=50 94,49=30 86,77=10 72,90=0]"
     " > static 4133 at 0,0 0x1",
     "parent 0,0,0,0 help 0 cursor -1"
     " | parent 18,8,80,90 help 0 cursor -1 | tip \"Left Aux: %1!d! liters\" args 293d | end parent"
     " | parent 102,8,80,90 help 0 cursor -1 | tip \"Right Aux: %1!d! liters\" args 299d | end parent"
     " | parent 18,103,80,90 help 0 cursor -1 | tip \"Left Main: %1!d! liters\" args 291d | end parent"
     " | parent 102,103,80,90 help 0 cursor -1 | tip \"Right Main: %1!d! liters\" args 297d | end parent"
     " | end parent | end"},
    {"Nadrze", 100, "static 12358 at 0,0 0x1 > icon 12362 at 0,0 0x3 token 307 mode 3 images 3",
     "parent 0,0,0,0 help 43821 cursor -1 | child 0,0,110,79 cursor 5 0x20000000"
     " | child 124,0,110,79 cursor 5 0x20000000 | child 240,0,110,79 cursor 5 0x20000000 | end parent | end"},
    {"Kontrolka_minpal_L", 100, "static 4107 at 0,0 0x1 > icon 4108 at 0,0 0x7 token 291 mode 3 images 2",
     HELP_ONLY(0)},
    {"Kontrolka_minpal_P", 100, "static 4107 at 0,0 0x1 > icon 4108 at 0,0 0x7 token 297 mode 3 images 2",
     HELP_ONLY(0)},
    {"Kontrola pitot", 20, "static 4193 at 0,0 0x1 > icon 4194 at 0,0 0x3 token 0 mode 0 images 2",
     "parent 0,0,0,0 help 0 cursor -1 | child 0,0,47,47 cursor 5 0x20200000 | end parent | end"},
};

TEST(EngineRecords, ElementTreesAndMouseAreasAreThoseOfThePanel) {
  q58::Host host{Q58_MODULE_PATH};
  for (const GaugeRecords& want : kGauges) expect_records(host, want);
}

// The two volt-ammeter needles point to one failure list, the twins' lamps to one routine.
TEST(EngineRecords, SharedListsAndRoutines) {
  q58::Host host{Q58_MODULE_PATH};
  const auto va = q58::element_views(*host.find_gauge("VAmetr"));
  // Background, two needles and an icon, so indices 1 and 2 below are the needles. The count is
  // asserted first to keep those indices in range.
  ASSERT_EQ(va.size(), 4u);
  EXPECT_EQ(va[1].element->failures, va[2].element->failures);
  const auto lamp = q58::element_views(*host.find_gauge("Kontrolka_generator"));
  const auto twin = q58::element_views(*host.find_gauge("Kontrolka_generator_VC"));
  // Index 1 is the icon under the background image. The pointers are copied to locals before
  // comparing because, like the service callback, the field may sit unaligned and must not be
  // bound to a reference.
  IconUpdate lamp_update = reinterpret_cast<IconElement*>(lamp.at(1).element)->update;
  IconUpdate twin_update = reinterpret_cast<IconElement*>(twin.at(1).element)->update;
  EXPECT_EQ(lamp_update, twin_update);
}

// Only the fuel quantity gauge binds variables: its four capacity records, on initialisation.
TEST(EngineRecords, OnlyTheFuelGaugeBindsItsCapacities) {
  q58::Host host{Q58_MODULE_PATH};
  for (const GaugeRecords& g : kGauges)
    if (std::string(g.name) != "Palivomer") host.create(g.name);
  EXPECT_EQ(host.bound_variables(), 0u);
  const q58::InstanceId fuel = host.create("Palivomer");
  EXPECT_EQ(host.bound_variables(), 4u);
  EXPECT_EQ(host.bind_calls(), 4u);
  // Every other service code, an update and a removal bind nothing again.
  GaugeDefinition* g = host.find_gauge("Palivomer");
  const ServiceCallback service = g->service;  // a copy: the packed field may sit unaligned
  for (uint32_t code = 0; code <= 16; ++code) {
    if (code == kServiceInitialise) continue;
    service(g, code, host.module_handle());
  }
  host.step();
  host.remove(fuel);
  EXPECT_EQ(host.bind_calls(), 4u);
  service(g, kServiceInitialise, 0);
  EXPECT_EQ(host.bind_calls(), 8u) << "an initialise binds the four again";
  EXPECT_EQ(host.bound_variables(), 4u);
}

class ElectricalIndications : public ::testing::Test {
 protected:
  q58::Host host{Q58_MODULE_PATH};
  q58::VariableStore& vars = host.variables();
  q58::InstanceId master = host.create("Spinac_hlavni");
  double value(q58::InstanceId id, size_t element) {
    return host.instance(id).elements.at(element).get<q58::NeedleView>().value;
  }
};

// A target above the scale drives the shown value past it while the needle stops at 40: on
// the way back down the needle leaves 40 only once the shown value has come down from 45.
TEST_F(ElectricalIndications, VoltmeterFollowsATargetBeyondItsScale) {
  vars.set(kTokenMasterSwitch, 1);
  // Pinned, not just set, so that the electrical model cannot move the voltage between updates.
  // The step before the gauge is created lets it start at 45 instead of climbing there.
  vars.pin(kTokenBusVoltage, 45);
  host.step();
  const auto va = host.create("VAmetr");  // starts at the simulator's 45 V
  host.step();
  EXPECT_EQ(value(va, 2), 40.0);
  vars.pin(kTokenBusVoltage, 0);
  host.step();
  EXPECT_EQ(value(va, 2), 40.0);  // 44.7 shown
  // The shown value falls 0.3 an update. With the one above that makes 17 updates, and 45 - 17 *
  // 0.3 = 39.9, the first value below the end of the scale. A tolerance is used because repeated
  // subtraction leaves rounding errors.
  host.step(16);
  EXPECT_NEAR(value(va, 2), 39.9, 1e-9);
  // A target 0.2 above the shown value is reached in one update, exactly.
  vars.pin(kTokenBusVoltage, 24);
  // Going from 39.9 to 24 takes 15.9 / 0.3 = 53 updates, so 60 leave some to spare. The exact
  // comparison holds because the last step lands on the target itself.
  host.step(60);
  EXPECT_EQ(value(va, 2), 24.0);
  vars.pin(kTokenBusVoltage, 24.2);
  host.step();
  EXPECT_EQ(value(va, 2), 24.2);
}

// The generator switched on with the bus dead: the lamp stays dark.
TEST_F(ElectricalIndications, GeneratorLampNeedsTheBus) {
  vars.set(kTokenMasterSwitch, 1);
  vars.set(kTokenGeneratorSwitch, 1);
  vars.set(kTokenEngineSpeed, 0);
  // With the engine speed left at 0 throughout, the bus voltage is the only thing that changes
  // between the two checks, so the lamp going from image 0 to image 1 can be put down to it.
  vars.pin(kTokenBusVoltage, 0);
  const auto lamp = host.create("Kontrolka_generator");
  host.step();
  EXPECT_EQ(host.instance(lamp).elements.at(1).get<q58::IconView>().image, 0);
  vars.pin(kTokenBusVoltage, 28);
  host.step();
  EXPECT_EQ(host.instance(lamp).elements.at(1).get<q58::IconView>().image, 1);
}

}  // namespace
