// Drawing through the host: the angle the host derives for a needle of the fixture module
// turns its picture, and every gauge of the real module draws from its own bitmaps.
#include <gtest/gtest.h>

#include "host/host.h"
#include "module/sim_ids.h"
#include "render/renderer.h"
#include "tests/render/scene.h"

namespace q58::render {
namespace {

// The fixture's face and the needle's glass cover share one picture: see-through but for a
// grey band from row 15 down, so the needle shows above the band and is covered below it.
IndexedBitmap face_with_band() {
  IndexedBitmap b = testing::solid(40, 40, Rgb{100, 100, 100});
  for (int y = 0; y < 15; ++y)
    for (int x = 0; x < 40; ++x) testing::punch(b, x, y);
  return b;
}

TEST(HostDrawing, TheNeedleTurnsByTheAngleTheHostDerivedUnderItsCover) {
  Host host(Q58_FIXTURE_MODULE_PATH);
  BitmapTable bitmaps;  // the face, cover and needle only: every other element has no picture
  bitmaps.add(4240, face_with_band());
  bitmaps.add(4185, testing::solid(12, 3, Rgb{220, 0, 0}));  // pivot (1, 1) on (10, 10)
  Renderer r(bitmaps);
  const InstanceId id = host.create("Fixture_all");
  struct Case {
    double airspeed;  // the fixture's needle turns by this many degrees
    int red_x, red_y;
  };
  for (const Case& c : {Case{0, 20, 10}, Case{90, 10, 13}, Case{180, 0, 10}}) {
    host.variables().set(kTokenAirspeed, c.airspeed);
    host.step(1);
    cairo_surface_t* out = r.draw(host.instance(id));
    EXPECT_EQ(testing::pixel(out, c.red_x, c.red_y), (Rgb{220, 0, 0})) << "airspeed " << c.airspeed;
    EXPECT_EQ(testing::alpha(out, 20, 10), c.airspeed == 0 ? 255 : 0) << "airspeed " << c.airspeed;
    EXPECT_EQ(testing::pixel(out, 10, 20), (Rgb{100, 100, 100})) << "the cover is drawn over the needle";
  }
}

bool has_ink(cairo_surface_t* s) {
  cairo_surface_flush(s);
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (testing::alpha(s, x, y) != 0) return true;
  return false;
}

TEST(ModuleDrawing, EveryGaugeDrawsAtItsOwnSizeFromTheModulesBitmaps) {
  Host host(Q58_MODULE_PATH);
  ResourceBitmaps bitmaps(host.resources());
  Renderer r(bitmaps);
  for (GaugeDefinition* g : host.gauges()) host.create(g->name);
  host.step(3);
  for (InstanceId id : host.instances()) {
    const GaugeInstance& gauge = host.instance(id);
    const auto own = host.resources().bitmap_size(gauge.elements.front().element->bitmap_id);
    ASSERT_TRUE(own.has_value()) << gauge.definition->name;
    for (const DrawOptions& options : {DrawOptions{}, DrawOptions{.night = true, .overlay = true}}) {
      cairo_surface_t* out = r.draw(gauge, options);
      EXPECT_EQ(cairo_image_surface_get_width(out), own->width) << gauge.definition->name;
      EXPECT_EQ(cairo_image_surface_get_height(out), own->height) << gauge.definition->name;
      // The click spots on the see-through plate, and the primer (the panel's picture shows it),
      // show nothing unless outlined.
      const int32_t root = gauge.elements.front().element->bitmap_id;
      const bool invisible = gauge.elements.size() == 1 && (root == 4240 || root == 4209);
      EXPECT_EQ(has_ink(out), !invisible || options.overlay) << gauge.definition->name;
    }
  }
}

}  // namespace
}  // namespace q58::render
