// The copies and OVER compositing done without cairo against cairo's own: the same bits, on
// every alpha over every background, at every length of row (the four-pixel groups and the rest).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "base/cairo_handles.h"
#include "render/pixel_rows.h"

namespace {

using q58::SurfaceHandle;
using q58::render::PixelBox;

SurfaceHandle surface(cairo_format_t format, int w, int h) {
  return SurfaceHandle(cairo_image_surface_create(format, w, h));
}

uint32_t* row(cairo_surface_t* s, int y) {
  return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s));
}

// Premultiplied pixels: each row a run of one alpha (0, 255 and the values between), so some
// groups of four are wholly see-through, some wholly opaque and some mixed.
SurfaceHandle source(int w, int h) {
  SurfaceHandle s = surface(CAIRO_FORMAT_ARGB32, w, h);
  cairo_surface_flush(s.get());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint32_t a = (x / 5 + y) % 4 == 0 ? 0 : (x / 5 + y) % 4 == 1 ? 255 : uint32_t(x * 37 + y * 11) & 0xFF;
      const auto premultiplied = [&](uint32_t c) { return c * a / 255; };
      row(s.get(), y)[x] = a << 24 | premultiplied((x * 7) & 0xFF) << 16 | premultiplied((y * 13) & 0xFF) << 8 |
                           premultiplied((x * y) & 0xFF);
    }
  cairo_surface_mark_dirty(s.get());
  return s;
}

void fill_background(cairo_surface_t* s) {
  cairo_surface_flush(s);
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      row(s, y)[x] = 0xFF000000u | uint32_t(x * 5) << 16 | uint32_t(255 - y * 3) << 8 | uint32_t(x + y);
  cairo_surface_mark_dirty(s);
}

void cairo_over(cairo_surface_t* to, cairo_surface_t* from, const PixelBox& b, int dx, int dy) {
  cairo_t* cr = cairo_create(to);
  cairo_rectangle(cr, b.x0 + dx, b.y0 + dy, b.x1 - b.x0, b.y1 - b.y0);
  cairo_clip(cr);
  cairo_set_source_surface(cr, from, dx, dy);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(to);
}

// Pixels that differ, comparing only colour on RGB24 (its top byte is not kept).
int differing(cairo_surface_t* a, cairo_surface_t* b, uint32_t compared) {
  int count = 0;
  for (int y = 0; y < cairo_image_surface_get_height(a); ++y)
    for (int x = 0; x < cairo_image_surface_get_width(a); ++x) count += ((row(a, y)[x] ^ row(b, y)[x]) & compared) != 0;
  return count;
}

TEST(PixelRows, OverGivesCairosBits) {
  const SurfaceHandle from = source(41, 23);
  for (cairo_format_t format : {CAIRO_FORMAT_ARGB32, CAIRO_FORMAT_RGB24}) {
    const uint32_t compared = format == CAIRO_FORMAT_RGB24 ? 0xFFFFFFu : 0xFFFFFFFFu;
    for (const PixelBox box :
         {PixelBox{0, 0, 41, 23}, PixelBox{3, 2, 10, 20}, PixelBox{1, 0, 2, 23}, PixelBox{5, 5, 38, 6}}) {
      SurfaceHandle ours = surface(format, 60, 40), theirs = surface(format, 60, 40);
      fill_background(ours.get());
      fill_background(theirs.get());
      q58::render::over_pixels(ours.get(), from.get(), box, 7, 9);
      cairo_over(theirs.get(), from.get(), box, 7, 9);
      cairo_surface_flush(ours.get());
      EXPECT_EQ(differing(ours.get(), theirs.get(), compared), 0) << "box " << box.x0 << "," << box.y0;
    }
  }
}

// Laid over only where each row has ink, a picture gives the bits of laying over all of it; a
// wholly see-through row and spans of another picture's height are handled too.
TEST(PixelRows, OverOnlyTheInkGivesTheSameBits) {
  SurfaceHandle from = source(41, 23);
  cairo_surface_flush(from.get());
  std::fill_n(row(from.get(), 4), 41, 0u);
  cairo_surface_mark_dirty(from.get());
  const q58::render::InkSpans ink = q58::render::ink_spans(from.get());
  EXPECT_LE(ink.x1[4], ink.x0[4]) << "a see-through row has no ink";
  EXPECT_GT(ink.x1[5], ink.x0[5]);
  const q58::render::InkSpans other{{0, 0}, {41, 41}};
  for (const q58::render::InkSpans* spans : {&ink, &other})
    for (const PixelBox box :
         {PixelBox{0, 0, 41, 23}, PixelBox{3, 2, 10, 20}, PixelBox{5, 4, 38, 6}, PixelBox{-4, -3, 50, 30}}) {
      SurfaceHandle ours = surface(CAIRO_FORMAT_ARGB32, 41, 23), theirs = surface(CAIRO_FORMAT_ARGB32, 41, 23);
      fill_background(ours.get());
      fill_background(theirs.get());
      q58::render::over_ink_pixels(ours.get(), from.get(), box, *spans);
      q58::render::over_pixels(theirs.get(), from.get(), box);
      cairo_surface_flush(ours.get());
      cairo_surface_flush(theirs.get());
      EXPECT_EQ(differing(ours.get(), theirs.get(), 0xFFFFFFFFu), 0) << "box " << box.x0 << "," << box.y0;
    }
}

// A row whose ink stands in two parts far apart (the sides of a ring) is laid over part by part,
// the see-through middle left alone, with the bits of laying over all of it; short see-through
// stretches stay inside a run.
TEST(PixelRows, InkApartIsLaidOverRunByRun) {
  SurfaceHandle from = source(41, 23);
  cairo_surface_flush(from.get());
  for (int y = 6; y < 12; ++y) std::fill(row(from.get(), y) + 8, row(from.get(), y) + 30, 0u);
  cairo_surface_mark_dirty(from.get());
  const q58::render::InkSpans ink = q58::render::ink_spans(from.get());
  ASSERT_EQ(ink.first_run.size(), 24u);
  const auto runs_of = [&](int y) { return ink.first_run[size_t(y) + 1] - ink.first_run[size_t(y)]; };
  EXPECT_EQ(runs_of(7), 2u) << "the ring's two sides";
  EXPECT_LE(ink.runs[ink.first_run[7]].x1, 8);
  EXPECT_GE(ink.runs[ink.first_run[7] + 1].x0, 30);
  EXPECT_EQ(runs_of(2), 1u) << "see-through stretches of five columns stay inside the run";
  for (const PixelBox box :
       {PixelBox{0, 0, 41, 23}, PixelBox{10, 5, 20, 14}, PixelBox{6, 7, 33, 9}, PixelBox{-4, -3, 50, 30}}) {
    SurfaceHandle ours = surface(CAIRO_FORMAT_RGB24, 41, 23), theirs = surface(CAIRO_FORMAT_RGB24, 41, 23);
    fill_background(ours.get());
    fill_background(theirs.get());
    q58::render::over_ink_pixels(ours.get(), from.get(), box, ink);
    q58::render::over_pixels(theirs.get(), from.get(), box);
    cairo_surface_flush(ours.get());
    cairo_surface_flush(theirs.get());
    EXPECT_EQ(differing(ours.get(), theirs.get(), 0xFFFFFFu), 0) << "box " << box.x0 << "," << box.y0;
  }
}

// Boxes reaching past either picture are held within both; nothing else is touched.
TEST(PixelRows, CopyAndOverStayWithinBothPictures) {
  const SurfaceHandle from = source(20, 10);
  SurfaceHandle copied = surface(CAIRO_FORMAT_ARGB32, 16, 16), laid = surface(CAIRO_FORMAT_ARGB32, 16, 16);
  SurfaceHandle theirs = surface(CAIRO_FORMAT_ARGB32, 16, 16);
  for (cairo_surface_t* s : {copied.get(), laid.get(), theirs.get()}) fill_background(s);
  q58::render::copy_pixels(copied.get(), from.get(), PixelBox{-5, -5, 30, 30}, 4, 8);
  q58::render::over_pixels(laid.get(), from.get(), PixelBox{-5, -5, 30, 30}, 4, 8);
  cairo_over(theirs.get(), from.get(), PixelBox{0, 0, 20, 10}, 4, 8);
  cairo_surface_flush(copied.get());
  cairo_surface_flush(laid.get());
  EXPECT_EQ(differing(laid.get(), theirs.get(), 0xFFFFFFFFu), 0);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const bool inside = x >= 4 && y >= 8;
      const uint32_t expected =
          inside ? row(from.get(), y - 8)[x - 4]
                 : 0xFF000000u | uint32_t(x * 5) << 16 | uint32_t(255 - y * 3) << 8 | uint32_t(x + y);
      ASSERT_EQ(row(copied.get(), y)[x], expected) << x << "," << y;
    }
}

}  // namespace

// The one-pass copy and OVER gives what the copy followed by the OVER gives, on a target the
// under and over pictures are both moved on, and touches nothing outside the box.
TEST(PixelRows, CopyOverInOnePassMatchesCopyThenOver) {
  const SurfaceHandle over = source(41, 23);
  SurfaceHandle under = surface(CAIRO_FORMAT_RGB24, 50, 36);
  fill_background(under.get());
  for (const PixelBox box :
       {PixelBox{9, 11, 48, 32}, PixelBox{12, 14, 13, 30}, PixelBox{10, 12, 45, 17}, PixelBox{0, 0, 70, 50}}) {
    SurfaceHandle ours = surface(CAIRO_FORMAT_RGB24, 60, 40), theirs = surface(CAIRO_FORMAT_RGB24, 60, 40);
    for (cairo_surface_t* s : {ours.get(), theirs.get()}) {
      cairo_surface_flush(s);
      std::memset(cairo_image_surface_get_data(s), 0x5A, size_t(cairo_image_surface_get_stride(s)) * 40);
      cairo_surface_mark_dirty(s);
    }
    q58::render::copy_over_pixels(ours.get(), box, under.get(), 3, 4, over.get(), 7, 9);
    // the same box as the copy and the OVER see it, each held within its own picture
    const PixelBox in_over{std::max(box.x0, 3) - 7, std::max(box.y0, 4) - 9, std::min(box.x1, 53) - 7,
                           std::min(box.y1, 40) - 9};
    const PixelBox held{std::max(in_over.x0, 0), std::max(in_over.y0, 0), std::min(in_over.x1, 41),
                        std::min(in_over.y1, 23)};
    q58::render::copy_pixels(theirs.get(), under.get(), {held.x0 + 4, held.y0 + 5, held.x1 + 4, held.y1 + 5}, 3, 4);
    q58::render::over_pixels(theirs.get(), over.get(), held, 7, 9);
    cairo_surface_flush(ours.get());
    cairo_surface_flush(theirs.get());
    EXPECT_EQ(differing(ours.get(), theirs.get(), 0xFFFFFFu), 0) << "box " << box.x0 << "," << box.y0;
  }
}

// Opaque runs are the columns laid over as copies: found exactly (each run wholly opaque and as
// long as it can be, none shorter than asked), they give the bits the plain OVER gives, on boxes
// that cut through runs; runs made for a picture of another height are not used.
TEST(PixelRows, OpaqueRunsCopiedGiveWhatTheOverGives) {
  const SurfaceHandle over = source(41, 23);
  const q58::render::OpaqueRuns runs = q58::render::opaque_runs(over.get(), 3);
  ASSERT_TRUE(runs.fits(23));
  size_t found = 0;
  for (int y = 0; y < 23; ++y) {
    const uint32_t* px = row(over.get(), y);
    std::vector<bool> in_run(41, false);
    for (uint32_t r = runs.first_run[size_t(y)]; r < runs.first_run[size_t(y) + 1]; ++r, ++found) {
      const auto [x0, x1] = runs.runs[r];
      ASSERT_GE(x1 - x0, 3) << "row " << y;
      for (int x = x0; x < x1; ++x) ASSERT_EQ(px[x] >> 24, 255u) << x << "," << y;
      if (x0 > 0) {
        EXPECT_LT(px[x0 - 1] >> 24, 255u) << "row " << y << " run from " << x0;
      }
      if (x1 < 41) {
        EXPECT_LT(px[x1] >> 24, 255u) << "row " << y << " run to " << x1;
      }
      for (int x = x0; x < x1; ++x) in_run[size_t(x)] = true;
    }
    // every opaque stretch of three or more is a run
    for (int x = 0; x + 3 <= 41; ++x)
      if (px[x] >> 24 == 255 && px[x + 1] >> 24 == 255 && px[x + 2] >> 24 == 255) {
        EXPECT_TRUE(in_run[size_t(x)]) << x << "," << y;
      }
  }
  EXPECT_GT(found, 20u);
  SurfaceHandle under = surface(CAIRO_FORMAT_RGB24, 50, 36), other_height = surface(CAIRO_FORMAT_ARGB32, 41, 22);
  fill_background(under.get());
  fill_background(other_height.get());  // opaque all over: its runs, trusted, would copy see-through pixels
  const q58::render::OpaqueRuns wrong = q58::render::opaque_runs(other_height.get(), 3);
  for (const q58::render::OpaqueRuns* given : {&runs, &wrong})
    for (const PixelBox box :
         {PixelBox{9, 11, 48, 32}, PixelBox{12, 14, 13, 30}, PixelBox{10, 12, 45, 17}, PixelBox{0, 0, 70, 50}}) {
      SurfaceHandle ours = surface(CAIRO_FORMAT_RGB24, 60, 40), theirs = surface(CAIRO_FORMAT_RGB24, 60, 40);
      SurfaceHandle ours_over = surface(CAIRO_FORMAT_RGB24, 60, 40), theirs_over = surface(CAIRO_FORMAT_RGB24, 60, 40);
      for (cairo_surface_t* s : {ours.get(), theirs.get(), ours_over.get(), theirs_over.get()}) fill_background(s);
      q58::render::copy_over_pixels(ours.get(), box, under.get(), 3, 4, over.get(), 7, 9, given);
      q58::render::copy_over_pixels(theirs.get(), box, under.get(), 3, 4, over.get(), 7, 9);
      q58::render::over_pixels(ours_over.get(), over.get(), {box.x0 - 7, box.y0 - 9, box.x1 - 7, box.y1 - 9}, 7, 9,
                               given);
      q58::render::over_pixels(theirs_over.get(), over.get(), {box.x0 - 7, box.y0 - 9, box.x1 - 7, box.y1 - 9}, 7, 9);
      for (cairo_surface_t* s : {ours.get(), theirs.get(), ours_over.get(), theirs_over.get()}) cairo_surface_flush(s);
      EXPECT_EQ(differing(ours.get(), theirs.get(), 0xFFFFFFu), 0) << "box " << box.x0 << "," << box.y0;
      EXPECT_EQ(differing(ours_over.get(), theirs_over.get(), 0xFFFFFFu), 0) << "box " << box.x0 << "," << box.y0;
    }
}
