// The host's handling of every element kind and every kind of mouse area, on a small module of
// our own (tests/fixture_module).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "host/host.h"
#include "module/sim_ids.h"
#include "tests/fixture_module/fixture_log.h"

namespace {

namespace fs = std::filesystem;

// A resource script naming one bitmap, 4099, and not its neighbour 4100. Each test process
// writes its own, so tests running side by side never read one another's half-written file.
fs::path write_resources() {
  const fs::path dir = fs::temp_directory_path() / ("q58_fixture_resources_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::ofstream bmp(dir / "4099.bmp", std::ios::binary);
  const uint8_t header[54] = {'B', 'M', 58, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40,
                              0,   0,   0,  1, 0, 0, 0, 1, 0, 0, 0,  1, 0, 24};
  bmp.write(reinterpret_cast<const char*>(header), sizeof header);
  bmp.write("\0\0\0\0", 4);
  std::ofstream(dir / "fixture.rc") << "LANGUAGE 0x05, 0x01\n4099 BITMAP \"4099.bmp\"\n";
  return dir / "fixture.rc";
}

// The script and its bitmap, removed again when the test ends (after the host is gone).
struct FixtureResources {
  fs::path script = write_resources();
  ~FixtureResources() {
    std::error_code ignored;
    fs::remove_all(script.parent_path(), ignored);
  }
};

class Fixture : public ::testing::Test {
 protected:
  Fixture() : host(Q58_FIXTURE_MODULE_PATH, q58::HostConfig{18, resources.script}) {
    q58::ModuleLibrary same(Q58_FIXTURE_MODULE_PATH);
    log = static_cast<FixtureLogRecord*>(same.symbol("FixtureLog"));
    std::memset(log, 0, sizeof *log);
    id = host.create("Fixture_all");
  }
  template <typename View>
  const View& view(size_t i) {
    return host.instance(id).elements.at(i).get<View>();
  }

  FixtureResources resources;
  q58::Host host;
  FixtureLogRecord* log = nullptr;
  q58::InstanceId id = 0;
};

TEST_F(Fixture, ServiceCodesInstallInitialiseAndKillInOrderAndANullServiceIsSkipped) {
  const auto s = host.create("Fixture service");
  host.remove(s);
  host.remove(id);  // Fixture_all has no service callback
  ASSERT_EQ(log->service_count, 3);
  EXPECT_EQ(log->services[0], 2);
  EXPECT_EQ(log->services[1], 4);
  EXPECT_EQ(log->services[2], 12);
}

// The module's init routine runs once, when the host has loaded it and before any gauge is
// placed; its deinit once, when the host goes, after every gauge has been removed.
TEST(FixtureModule, TheHostCallsTheModulesInitAndDeinit) {
  FixtureResources resources;
  q58::ModuleLibrary same(Q58_FIXTURE_MODULE_PATH);  // keeps the module loaded after the host
  auto* log = static_cast<FixtureLogRecord*>(same.symbol("FixtureLog"));
  std::memset(log, 0, sizeof *log);
  {
    q58::Host host(Q58_FIXTURE_MODULE_PATH, q58::HostConfig{18, resources.script});
    EXPECT_EQ(log->init_calls, 1);
    EXPECT_EQ(log->service_count, 0);
    host.create("Fixture service");
    host.step(3);
    EXPECT_EQ(log->init_calls, 1);
    EXPECT_EQ(log->deinit_calls, 0);
  }
  EXPECT_EQ(log->init_calls, 1);
  EXPECT_EQ(log->deinit_calls, 1);
  EXPECT_EQ(log->services_before_deinit, 3) << "install, initialise and kill, all before deinit";
}

// An id the host never gave, or one whose gauge is gone, is an error, never a stale instance.
TEST_F(Fixture, AnUnknownOrRemovedInstanceIsAnError) {
  const q58::InstanceId other = host.create("Fixture service");
  host.remove(other);
  const q58::Host& seen = host;
  for (const q58::InstanceId bad : {other, other + 1, q58::InstanceId{0}, q58::InstanceId{1000000}}) {
    SCOPED_TRACE(bad);
    try {
      host.instance(bad);
      ADD_FAILURE() << "no error";
    } catch (const q58::HostError& e) {
      EXPECT_EQ(std::string(e.what()), "no gauge instance " + std::to_string(bad));
    }
    EXPECT_THROW(seen.instance(bad), q58::HostError);
  }
  EXPECT_THROW(host.remove(other), q58::HostError);
  EXPECT_EQ(&host.instance(id), &host.instance(id));  // the one still placed
}

TEST_F(Fixture, EveryElementKindShowsWhatItsCallbackGives) {
  host.variables().set(kTokenAirspeed, 20);
  host.variables().set(kTokenVerticalSpeed, 1);
  host.variables().set(kTokenComFrequency, 0x1234);
  host.step();
  EXPECT_DOUBLE_EQ(view<q58::NeedleView>(1).angle, 20);  // no table, no movement limit: the angle itself
  EXPECT_EQ(view<q58::IconView>(3).image, 1);
  EXPECT_EQ(view<q58::IconView>(3).shown_bitmap, -1);       // image 1 has no bitmap: nothing of the icon shows
  EXPECT_DOUBLE_EQ(view<q58::SliderView>(4).offset_x, 20);  // slider: result times scale
  EXPECT_DOUBLE_EQ(view<q58::SliderView>(4).offset_y, -6);
  EXPECT_DOUBLE_EQ(view<q58::MovingView>(5).position_x, 15);  // moving image: held within its range
  EXPECT_DOUBLE_EQ(view<q58::SpriteView>(6).offset_y, 20 * -1.8666666);
  EXPECT_DOUBLE_EQ(view<q58::SpriteView>(6).rotation, -1);
  EXPECT_EQ(log->integer_seen, 0x1234);             // an integer token in the value's first 4 bytes
  EXPECT_EQ(view<q58::StringView>(7).text, "123");  // at most the maximum length, terminated by the host
  host.variables().set(kTokenVerticalSpeed, 0);
  host.variables().set(kTokenAirspeed, -99);
  host.step();
  EXPECT_EQ(view<q58::IconView>(3).shown_bitmap, 4099);
  EXPECT_DOUBLE_EQ(view<q58::MovingView>(5).position_x, -15);
}

// The count of view changes grows on an update that moves what a drawing reads (an angle, an
// offset, a text) and stands on one that leaves every view as it was.
TEST_F(Fixture, ViewChangesAreCountedWhenAViewMoves) {
  host.variables().pin(kTokenAirspeed, 20);  // held against the flight model
  host.variables().set(kTokenComFrequency, 0x1234);
  host.step(2);
  uint64_t count = host.instance(id).views_changed;
  host.step();
  EXPECT_EQ(host.instance(id).views_changed, count) << "nothing moved";
  for (const auto& [token, value] : {std::pair{kTokenAirspeed, 30.0}, std::pair{kTokenComFrequency, double(0x5678)}}) {
    host.variables().set(token, value);
    host.step();
    EXPECT_GT(host.instance(id).views_changed, count) << "token " << token;
    count = host.instance(id).views_changed;
  }
}

// An icon result far outside the image range (a lever that shows its token's value, set to
// anything) names no image; its index saturates instead of wrapping round.
TEST_F(Fixture, IconResultBeyondThe32BitRangeShowsNothing) {
  struct Case {
    double value;
    int32_t image;
  };
  for (const Case& c : {Case{3e9, INT32_MAX}, Case{-3e9, INT32_MIN}, Case{1.9, 1}, Case{-0.5, 0}}) {
    host.variables().set(kTokenVerticalSpeed, c.value);
    host.step();
    EXPECT_EQ(view<q58::IconView>(3).image, c.image) << c.value;
    EXPECT_EQ(view<q58::IconView>(3).shown_bitmap, c.image == 0 ? 4099 : -1) << c.value;
  }
}

// A result is kept only when what the host makes of it is finite: a huge airspeed times the
// sprite's scale overflows and the sprite stays where it was, while the slider (scale 1) takes
// it and the moving image holds it within its range; NaN is kept by none.
TEST_F(Fixture, AResultIsKeptOnlyWhenFiniteAfterScalingAndClamping) {
  host.variables().set(kTokenAirspeed, 20);
  host.step();
  struct Case {
    double airspeed, slider_x, moving_x, sprite_y;
  };
  for (const Case& c : {Case{1e308, 1e308, 15, 20 * -1.8666666}, Case{INFINITY, 1e308, 15, 20 * -1.8666666},
                        Case{-INFINITY, 1e308, -15, 20 * -1.8666666}, Case{NAN, 1e308, -15, 20 * -1.8666666},
                        Case{-2, -2, -2, -2 * -1.8666666}}) {
    host.variables().set(kTokenAirspeed, c.airspeed);
    host.step();
    EXPECT_DOUBLE_EQ(view<q58::SliderView>(4).offset_x, c.slider_x) << c.airspeed;
    EXPECT_DOUBLE_EQ(view<q58::MovingView>(5).position_x, c.moving_x) << c.airspeed;
    EXPECT_DOUBLE_EQ(view<q58::SpriteView>(6).offset_y, c.sprite_y) << c.airspeed;
  }
}

// A string element whose maximum length is the largest 32-bit number is refused when placed,
// naming the gauge: its buffer (the length and a terminator) would wrap a 32-bit size to 0.
TEST_F(Fixture, AStringLongerThanTheHostGivesIsRefusedWhenPlaced) {
  auto& string = *reinterpret_cast<StringElement*>(host.instance(id).elements.at(7).element);
  const uint32_t length = string.max_length;
  for (uint32_t huge : {0xFFFFFFFFu, q58::kLongestText + 1}) {
    string.max_length = huge;
    try {
      host.create("Fixture_all");
      ADD_FAILURE() << "placed with a string of " << huge << " characters";
    } catch (const q58::HostError& e) {
      EXPECT_TRUE(std::string(e.what()).starts_with("gauge \"Fixture_all\": a string element's maximum length"))
          << e.what();
    }
  }
  string.max_length = q58::kLongestText;
  EXPECT_NO_THROW(host.remove(host.create("Fixture_all")));
  string.max_length = length;
}

// A view answers only for its own kind: a needle's angle cannot be read from an icon.
TEST_F(Fixture, AViewOfAnotherKindIsRefused) {
  const q58::ElementView& icon = host.instance(id).elements.at(3);
  EXPECT_EQ(icon.as<q58::NeedleView>(), nullptr);
  EXPECT_NE(icon.as<q58::IconView>(), nullptr);
  try {
    (void)icon.get<q58::NeedleView>();
    ADD_FAILURE() << "an icon gave a needle's view";
  } catch (const q58::HostError& e) {
    EXPECT_STREQ(e.what(), "the element is an icon, not a needle");
  }
}

TEST_F(Fixture, HeldButtonRepeatsOncePerUpdateUntilReleased) {
  host.press(id, 5, 5, q58::MouseButton::Left);
  host.step(3);
  host.release(id);
  host.step(3);
  EXPECT_EQ(log->repeat_clicks, 4);
}

TEST_F(Fixture, DragIsDeliveredOnlyWhileHeldAndWhenThePointerMoves) {
  host.press(id, 15, 5, q58::MouseButton::Left);
  host.move(id, 16, 5);
  host.move(id, 16, 5);
  host.move(id, 17, 6);
  host.step(2);  // no repeat flag: nothing more while held still
  host.release(id);
  host.move(id, 18, 6);
  EXPECT_EQ(log->drag_events, 2);
}

TEST_F(Fixture, RightOnlyAreaIgnoresTheLeftButton) {
  host.press(id, 25, 5, q58::MouseButton::Left);
  host.release(id);
  host.press(id, 25, 5, q58::MouseButton::Right);
  host.release(id);
  EXPECT_EQ(log->right_clicks, 1);
  EXPECT_EQ(log->last_event, uint32_t(kMouseRight));
}

TEST_F(Fixture, AreaWithAnEventAndNoCallbackMakesTheHostSendTheEvent) {
  host.press(id, 35, 5, q58::MouseButton::Left);
  host.release(id);
  ASSERT_EQ(host.events().size(), 1u);
  EXPECT_EQ(host.events()[0].id, 0x10174u);
  EXPECT_EQ(host.events()[0].value, 0u);
}

TEST_F(Fixture, CursorAndHelpIdUnderThePointer) {
  const auto over = host.pointer(id, 5, 5);
  EXPECT_EQ(over.cursor, kCursorUp);
  EXPECT_EQ(over.help_id, 11u);
  EXPECT_TRUE(over.over_child);
  const auto off = host.pointer(id, 60, 60);
  EXPECT_EQ(off.cursor, kCursorNone);
  EXPECT_EQ(off.help_id, 11u);
  EXPECT_FALSE(off.over_child);
}

}  // namespace
