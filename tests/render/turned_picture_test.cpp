// The pictures' own bilinear loop against cairo's bilinear drawing of the same picture: the same
// pixels to within rounding, at the edges of the picture as well as inside it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>

#include "base/cairo_handles.h"
#include "render/turned_picture.h"

namespace {

using q58::SurfaceHandle;

SurfaceHandle surface(int w, int h) { return SurfaceHandle(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)); }

// A picture with hard edges, see-through holes and every channel varying.
SurfaceHandle test_picture() {
  SurfaceHandle s = surface(37, 23);
  cairo_surface_flush(s.get());
  auto* px = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s.get()));
  const int stride = cairo_image_surface_get_stride(s.get()) / 4;
  for (int y = 0; y < 23; ++y)
    for (int x = 0; x < 37; ++x)
      px[y * stride + x] = (x + y) % 7 == 0
                               ? 0u
                               : 0xFF000000u | uint32_t(x * 7) << 16 | uint32_t(y * 11) << 8 | uint32_t((x * y) & 0xFF);
  cairo_surface_mark_dirty(s.get());
  return s;
}

cairo_matrix_t turned(double degrees, double x, double y) {
  cairo_matrix_t m;
  cairo_matrix_init_translate(&m, x, y);
  cairo_matrix_rotate(&m, degrees * std::numbers::pi / 180);
  cairo_matrix_translate(&m, -18.5, -11.5);
  return m;
}

// The test picture's centre placed at (x, y), scaled by (sx, sy), sheared and turned.
cairo_matrix_t transformed(double x, double y, double sx, double sy, double shear_x, double degrees) {
  cairo_matrix_t m;
  cairo_matrix_init_translate(&m, x, y);
  cairo_matrix_rotate(&m, degrees * std::numbers::pi / 180);
  cairo_matrix_t shear;
  cairo_matrix_init(&shear, 1, 0, shear_x, 1, 0, 0);
  cairo_matrix_multiply(&m, &shear, &m);
  cairo_matrix_scale(&m, sx, sy);
  cairo_matrix_translate(&m, -18.5, -11.5);
  return m;
}

void fill_grey(cairo_surface_t* s) {
  cairo_t* cr = cairo_create(s);
  cairo_set_source_rgb(cr, 0.3, 0.5, 0.7);
  cairo_paint(cr);
  cairo_destroy(cr);
}

void cairo_draw(cairo_surface_t* target, cairo_surface_t* picture, cairo_matrix_t m) {
  cairo_t* cr = cairo_create(target);
  cairo_pattern_t* p = cairo_pattern_create_for_surface(picture);
  cairo_matrix_invert(&m);
  cairo_pattern_set_matrix(p, &m);
  cairo_pattern_set_filter(p, CAIRO_FILTER_BILINEAR);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  cairo_destroy(cr);
}

int largest_difference(cairo_surface_t* a, cairo_surface_t* b) {
  cairo_surface_flush(a);
  cairo_surface_flush(b);
  const uint8_t* pa = cairo_image_surface_get_data(a);
  const uint8_t* pb = cairo_image_surface_get_data(b);
  const size_t bytes = size_t(cairo_image_surface_get_stride(a)) * size_t(cairo_image_surface_get_height(a));
  int worst = 0;
  for (size_t i = 0; i < bytes; ++i) worst = std::max(worst, std::abs(int(pa[i]) - int(pb[i])));
  return worst;
}

TEST(TurnedPicture, DrawsWhatCairosBilinearDrawingDraws) {
  const SurfaceHandle picture = test_picture();
  for (double degrees : {0.0, 5.0, 33.3, 90.0, 180.0, 237.0, -12.5}) {
    SurfaceHandle ours = surface(60, 60), theirs = surface(60, 60);
    fill_grey(ours.get());
    fill_grey(theirs.get());
    const cairo_matrix_t m = turned(degrees, 30.25, 29.75);
    ASSERT_TRUE(q58::render::samples_like_cairo(m));
    q58::render::draw_turned(ours.get(), q58::render::PixelBox{0, 0, 60, 60}, picture.get(), m);
    cairo_draw(theirs.get(), picture.get(), m);
    EXPECT_LE(largest_difference(ours.get(), theirs.get()), 3) << degrees << " degrees";
  }
}

TEST(TurnedPicture, TouchesNothingOutsideItsBox) {
  const SurfaceHandle picture = test_picture();
  SurfaceHandle target = surface(60, 60), untouched = surface(60, 60);
  fill_grey(target.get());
  fill_grey(untouched.get());
  q58::render::draw_turned(target.get(), q58::render::PixelBox{0, 0, 60, 30}, picture.get(), turned(20, 30, 30));
  cairo_surface_flush(target.get());
  const int stride = cairo_image_surface_get_stride(target.get());
  EXPECT_EQ(std::memcmp(cairo_image_surface_get_data(target.get()) + 30 * stride,
                        cairo_image_surface_get_data(untouched.get()) + 30 * stride, size_t(30 * stride)),
            0);
  EXPECT_GT(largest_difference(target.get(), untouched.get()), 100) << "the top half should show the picture";
}

// Gauges are drawn scaled to the screen, so their needles come through the loop scaled as
// well as turned: shrunk, enlarged, squeezed unevenly, sheared and mirrored.
TEST(TurnedPicture, DrawsScaledPicturesAsCairosBilinearDrawingDoes) {
  const SurfaceHandle picture = test_picture();
  const struct {
    double sx, sy, shear, degrees;
  } cases[] = {{0.5, 0.5, 0, 0},    {0.56, 0.56, 0, 33.3}, {0.47, 0.53, 0, 237}, {1.7, 1.7, 0, -12.5},
               {0.8, 1.25, 0.3, 5}, {-0.6, 0.6, 0, 90},    {0.07, 0.07, 0, 20}};
  for (const auto& c : cases) {
    SurfaceHandle ours = surface(80, 80), theirs = surface(80, 80);
    fill_grey(ours.get());
    fill_grey(theirs.get());
    const cairo_matrix_t m = transformed(40.3, 39.6, c.sx, c.sy, c.shear, c.degrees);
    ASSERT_TRUE(q58::render::samples_like_cairo(m)) << c.sx;
    q58::render::draw_turned(ours.get(), q58::render::PixelBox{0, 0, 80, 80}, picture.get(), m);
    cairo_draw(theirs.get(), picture.get(), m);
    EXPECT_LE(largest_difference(ours.get(), theirs.get()), 3)
        << c.sx << " x " << c.sy << ", " << c.degrees << " degrees";
  }
}

// Restricted to the picture's ink, the loop draws the same pixels where the rest is see-through.
TEST(TurnedPicture, DrawingOnlyTheInkDrawsTheSame) {
  SurfaceHandle picture = surface(40, 30);
  cairo_t* cr = cairo_create(picture.get());
  cairo_set_source_rgba(cr, 0.9, 0.2, 0.1, 0.8);
  cairo_rectangle(cr, 11, 7, 17, 9);
  cairo_fill(cr);
  cairo_destroy(cr);
  const q58::render::PixelBox ink{11, 7, 28, 16};
  for (double degrees : {0.0, 17.0, 90.0, 211.0}) {
    SurfaceHandle whole = surface(70, 70), inked = surface(70, 70);
    fill_grey(whole.get());
    fill_grey(inked.get());
    const cairo_matrix_t m = turned(degrees, 35.5, 34.25);
    q58::render::draw_turned(whole.get(), q58::render::PixelBox{0, 0, 70, 70}, picture.get(), m);
    q58::render::draw_turned(inked.get(), q58::render::PixelBox{0, 0, 70, 70}, picture.get(), m, &ink);
    EXPECT_EQ(largest_difference(whole.get(), inked.get()), 0) << degrees << " degrees";
  }
}

// A picture made with its see-through margin has the samples past its edges read from the
// margin rather than pixel by pixel: drawn through every kind of transformation, it gives to the
// bit what the same picture without the margin gives. It holds opaque, part see-through and
// see-through pixels; the target varies, so that what shows through counts; the box reaches
// well past the picture on every side.
TEST(TurnedPicture, AMarginedPictureDrawsToTheBitAsAPlainOne) {
  const SurfaceHandle plain = surface(37, 23), margined = q58::render::make_picture_surface(37, 23);
  ASSERT_GT(cairo_image_surface_get_stride(margined.get()), cairo_image_surface_get_stride(plain.get()))
      << "made without its margin, the picture would be drawn as the plain one is";
  for (cairo_surface_t* s : {plain.get(), margined.get()}) {
    cairo_surface_flush(s);
    auto* px = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s));
    const int stride = cairo_image_surface_get_stride(s) / 4;
    for (int y = 0; y < 23; ++y)
      for (int x = 0; x < 37; ++x) {
        const uint32_t a = (x + y) % 7 == 0 ? 0u : (x * 3 + y) % 5 == 0 ? uint32_t(40 + x * 5) : 255u;
        const auto c = [a](int v) { return uint32_t(v & 0xFF) * a / 255; };  // premultiplied
        px[y * stride + x] = a << 24 | c(x * 7) << 16 | c(y * 11) << 8 | c(x * y);
      }
    cairo_surface_mark_dirty(s);
  }
  const auto varied = [](cairo_surface_t* s) {
    auto* px = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s));
    const int stride = cairo_image_surface_get_stride(s) / 4;
    for (int y = 0; y < 90; ++y)
      for (int x = 0; x < 90; ++x)
        px[y * stride + x] = 0xFF000000u | uint32_t(x * 2) << 16 | uint32_t(y * 2) << 8 | uint32_t((x ^ y) * 3 & 0xFF);
    cairo_surface_mark_dirty(s);
  };
  const struct {
    double sx, sy, shear, degrees;
  } cases[] = {{1, 1, 0, 0},         {1, 1, 0, 33.3},      {1, 1, 0, 90},       {0.5, 0.5, 0, 17},
               {0.47, 0.53, 0, 237}, {1.7, 1.7, 0, -12.5}, {0.8, 1.25, 0.3, 5}, {-0.6, 0.6, 0, 90},
               {0.07, 0.07, 0, 20},  {2.5, 0.9, -0.4, 181}};
  const q58::render::PixelBox ink{3, 2, 30, 20};
  for (const auto& c : cases)
    for (const bool inked : {false, true}) {
      const cairo_matrix_t m = transformed(45.3, 44.6, c.sx, c.sy, c.shear, c.degrees);
      SurfaceHandle from_margined = surface(90, 90), from_plain = surface(90, 90);
      varied(from_margined.get());
      varied(from_plain.get());
      q58::render::draw_turned(from_margined.get(), {0, 0, 90, 90}, margined.get(), m, inked ? &ink : nullptr);
      q58::render::draw_turned(from_plain.get(), {0, 0, 90, 90}, plain.get(), m, inked ? &ink : nullptr);
      EXPECT_EQ(largest_difference(from_margined.get(), from_plain.get()), 0)
          << c.sx << " x " << c.sy << ", shear " << c.shear << ", " << c.degrees << " degrees"
          << (inked ? ", ink" : "");
    }
}

TEST(TurnedPicture, PicturesShrunkPastTheLoopsPrecisionAreLeftToCairo) {
  cairo_matrix_t m;
  cairo_matrix_init_scale(&m, 0.05, 0.05);
  EXPECT_FALSE(q58::render::samples_like_cairo(m));
  cairo_matrix_init(&m, 1, 0, 1, 0, 0, 0);  // flattened onto a line
  EXPECT_FALSE(q58::render::samples_like_cairo(m));
  cairo_matrix_init(&m, 0.5, 0, 0.3, 0.5, 7, 9);
  EXPECT_TRUE(q58::render::samples_like_cairo(m));
}

}  // namespace
