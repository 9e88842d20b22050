// The engine instruments against the module-wide state the engine controls keep: the
// compressor flag steepens the manifold pressure, and the hand pump's extra fuel pressure is
// capped, shown and decayed by the fuel pressure needle. The module's code is linked in and
// called through its records, with a table of host services of our own.
#include <gtest/gtest.h>

#include <map>

#include "gauges/engine/engine_shared.h"
#include "gauges/switches/electrical.h"
#include "module/registry.h"

namespace {

std::map<uint32_t, double> g_values;  // token -> value the simulator reports

void Q58_CALL read_variable(VariableRecord* record) { record->value.number = g_values[record->token]; }
void Q58_CALL bind_variable(VariableRecord*) {}
uint32_t Q58_CALL send_event(uint32_t, uint32_t) { return 1; }

NeedleElement& needle_of(GaugeDefinition& gauge, int child) {
  return *reinterpret_cast<NeedleElement*>(gauge.elements[0]->children[child]);
}

double update(NeedleElement& n, double own_value) {
  n.source.value.number = own_value;
  return n.update(&n);
}

class EngineState : public ::testing::Test {
 protected:
  HostServices services{};
  void SetUp() override {
    services.read_variable = read_variable;
    services.bind_variable = bind_variable;
    services.send_event = send_event;
    ImportTable.services = &services;
    g_values.clear();
    CompressorOn = 0;
    FuelPressureBoost = 0.0;
    MasterSwitchOn = 1;
    g_values[kTokenInstrumentSupply] = 24;
  }
  void TearDown() override {
    ImportTable.services = nullptr;
    CompressorOn = 0;
    FuelPressureBoost = 0.0;
    MasterSwitchOn = 0;
  }
};

TEST_F(EngineState, CompressorSteepensTheManifoldPressure) {
  NeedleElement& boost = needle_of(gauge_Boost, 0);
  g_values[kTokenEngineSpeed] = 1;
  g_values[kTokenThrottle] = 16383;
  EXPECT_NEAR(update(boost, 0), 97.999463, 1e-6);
  CompressorOn = 1;
  EXPECT_NEAR(update(boost, 0), 115.99998936, 1e-8);
  // With the compressor the reading reaches 160 from about 23 891.9.
  g_values[kTokenThrottle] = 23891;
  EXPECT_NEAR(update(boost, 0), 159.994857, 1e-6);
  g_values[kTokenThrottle] = 23892;
  EXPECT_EQ(update(boost, 0), 160.0);
  // The engine standing: 100, compressor or not.
  g_values[kTokenEngineSpeed] = 0;
  EXPECT_EQ(update(boost, 0), 100.0);
}

TEST_F(EngineState, HandPumpPressureIsCappedShownAndDecays) {
  NeedleElement& fuel = needle_of(gauge_Teplota_Tlak, 1);
  // A boost of 100 is cut to 40 before it is used: 0 + 40 - 5.
  FuelPressureBoost = 100;
  EXPECT_NEAR(update(fuel, 0), 35.0, 1e-12);
  EXPECT_NEAR(FuelPressureBoost, 39.998, 1e-12);
  EXPECT_NEAR(update(fuel, 0), 34.998, 1e-12);
  // Without power the needle reads 0 and the boost decays all the same.
  MasterSwitchOn = 0;
  EXPECT_EQ(update(fuel, 1000), 0.0);
  EXPECT_NEAR(FuelPressureBoost, 39.994, 1e-12);
  MasterSwitchOn = 1;
  g_values[kTokenInstrumentSupply] = 0;
  EXPECT_EQ(update(fuel, 1000), 0.0);
  EXPECT_NEAR(FuelPressureBoost, 39.992, 1e-12);
  // The last step may leave it a little below 0 for one update; the next sets it to 0.
  g_values[kTokenInstrumentSupply] = 24;
  FuelPressureBoost = 0.001;
  EXPECT_NEAR(update(fuel, 1000), 15.009950792 + 0.001, 1e-9);
  EXPECT_NEAR(FuelPressureBoost, -0.001, 1e-12);
  EXPECT_NEAR(update(fuel, 1000), 15.009950792 - 0.001, 1e-9);
  EXPECT_EQ(FuelPressureBoost, 0.0);
  EXPECT_NEAR(update(fuel, 1000), 15.009950792, 1e-9);
  EXPECT_EQ(FuelPressureBoost, 0.0);
  // The boost lifts a low reading off the stop: raw 0 with 10 shows 5.
  FuelPressureBoost = 10;
  EXPECT_NEAR(update(fuel, 0), 5.0, 1e-12);
}

}  // namespace
