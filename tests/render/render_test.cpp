// Drawing small gauges built in the test: where needles point, what shows through masks,
// icons without a picture, see-through black, night lighting, text boxes, the mouse-area
// overlay, and that a redraw of what changed matches a full drawing.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "render/overlay.h"
#include "render/pixel_rows.h"
#include "render/renderer.h"
#include "tests/render/scene.h"

namespace q58::render {
namespace {

using testing::common;
using testing::pixel;
using testing::record;
using testing::Scene;
using testing::solid;

constexpr Rgb kGrey{100, 100, 100}, kRed{220, 0, 0}, kBlue{0, 0, 230}, kGreen{0, 200, 0}, kWhite{255, 255, 255};

constexpr int32_t kFace = 10, kNeedle = 20, kPicture = 30, kPictureMask = 31, kIcon = 40;

bool near(Rgb a, Rgb b, int tolerance = 40) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// A 40 x 40 grey face with a needle 12 x 3 drawn pointing right, its pivot (1, 1) on (20, 20):
// the tip's centre is 10 pixels from the pivot's.
struct NeedleScene {
  BitmapTable bitmaps;
  Scene scene{kFace};
  NeedleElement& needle;
  NeedleScene()
      : needle(scene.add(testing::record<NeedleElement>(
            common(kElementNeedle, kNeedle, kImageTransparent | kImageErase, 20, 20, 1, 1)))) {
    bitmaps.add(kFace, solid(40, 40, kGrey));
    bitmaps.add(kNeedle, solid(12, 3, kRed));
  }
  void turn(double degrees) { scene.view(needle.common).get<NeedleView>().angle = degrees; }
};

struct TipCase {
  double angle;
  int tip_x, tip_y;      // where the tip lands
  int clear_x, clear_y;  // just beyond it, on the face
};

TEST(NeedleDrawing, TipLandsOnThePixelTheAngleNames) {
  const TipCase cases[] = {
      {0, 30, 20, 33, 20}, {90, 20, 30, 20, 33}, {180, 10, 20, 7, 20}, {-90, 20, 10, 20, 7}, {45, 27, 27, 29, 29},
  };
  for (const TipCase& c : cases) {
    NeedleScene s;
    Renderer r(s.bitmaps);
    s.turn(c.angle);
    cairo_surface_t* out = r.draw(s.scene.instance());
    EXPECT_TRUE(near(pixel(out, c.tip_x, c.tip_y), kRed)) << "angle " << c.angle;
    EXPECT_EQ(pixel(out, c.clear_x, c.clear_y), kGrey) << "angle " << c.angle;
    EXPECT_EQ(pixel(out, 5, 35), kGrey) << "angle " << c.angle;
  }
}

TEST(NeedleDrawing, PlacedAtTwiceItsSizeTheTipMovesWithTheScale) {
  NeedleScene s;
  s.scene.instance().placement = Placement{0, 0, 80, 0};
  Renderer r(s.bitmaps);
  s.turn(90);
  cairo_surface_t* out = r.draw(s.scene.instance());
  ASSERT_EQ(cairo_image_surface_get_width(out), 80);
  ASSERT_EQ(cairo_image_surface_get_height(out), 80);
  EXPECT_TRUE(near(pixel(out, 41, 60), kRed));
  EXPECT_EQ(pixel(out, 41, 66), kGrey);
}

// A screen asks for the size it shows a gauge at; a size no picture holds (a module's or a
// panel's wild number) is refused with the gauge's name, not narrowed to some other size.
TEST(Sizing, ASizeAskedForIsDrawnAndOneNoPictureHoldsIsRefused) {
  NeedleScene s;
  Renderer r(s.bitmaps);
  EXPECT_EQ(cairo_image_surface_get_width(r.draw(s.scene.instance(), DrawSize{80, 0}, {})), 80);
  for (const double side : {1e12, double(INFINITY), kLargestGaugeSide + 1})
    EXPECT_THROW(r.draw(s.scene.instance(), DrawSize{side, 40}, {}), RenderError) << side;
}

// A 30 x 10 face; a 10 x 10 blue picture seen through a mask that opens columns 10 to 19 only.
struct MaskScene {
  BitmapTable bitmaps;
  Scene scene{kFace};
  MovingImageElement& moving;
  MaskScene() : moving(scene.add(make())) {
    bitmaps.add(kFace, solid(30, 10, kGrey));
    bitmaps.add(kPicture, solid(10, 10, kBlue));
    IndexedBitmap mask = solid(30, 10, kWhite);
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 30; ++x)
        if (x < 10 || x >= 20) testing::punch(mask, x, y);
    bitmaps.add(kPictureMask, mask);
  }
  static MovingImageElement make() {
    MovingImageElement m{};
    m.common = common(kElementMovingImage, kPicture, kImageTransparent | kImageErase);
    m.min_x = 0;
    m.max_x = 100;
    return m;
  }
  std::vector<int> blue_columns(cairo_surface_t* out) const {
    std::vector<int> cols;
    for (int x = 0; x < 30; ++x)
      if (pixel(out, x, 5) == kBlue) cols.push_back(x);
    return cols;
  }
};

TEST(MovingImageDrawing, ShowsOnlyThroughItsMask) {
  struct Case {
    double position;
    std::vector<int> blue;
  };
  // The picture travels its width less the mask's (20 pixels) over the range 0 to 100.
  const Case cases[] = {{0, {}}, {25, {10, 11, 12, 13, 14}}, {50, {10, 11, 12, 13, 14, 15, 16, 17, 18, 19}}, {100, {}}};
  for (const Case& c : cases) {
    MaskScene s;
    Renderer r(s.bitmaps);
    s.scene.view(s.moving.common).get<MovingView>().position_x = c.position;
    EXPECT_EQ(s.blue_columns(r.draw(s.scene.instance())), c.blue) << "position " << c.position;
  }
}

TEST(MovingImageDrawing, WithoutAMaskNothingOfThePictureShows) {
  MaskScene s;
  BitmapTable no_mask;
  no_mask.add(kFace, solid(30, 10, kGrey));
  no_mask.add(kPicture, solid(10, 10, kBlue));
  Renderer r(no_mask);
  s.scene.view(s.moving.common).get<MovingView>().position_x = 50;
  EXPECT_TRUE(s.blue_columns(r.draw(s.scene.instance())).empty());
}

// The sprite's picture is stored turned half a turn: blue on the bottom half, red on the top.
TEST(SpriteDrawing, TurnedHalfATurnMovedAlongItsOwnAxesAndMasked) {
  BitmapTable bitmaps;
  bitmaps.add(kFace, solid(20, 20, kGrey));
  IndexedBitmap card = solid(20, 40, kBlue);
  card.palette[2] = kRed;
  std::fill(card.pixels.begin(), card.pixels.begin() + 20 * 20, 2);
  bitmaps.add(kPicture, card);
  IndexedBitmap mask = solid(20, 20, kWhite);
  for (int x = 0; x < 20; ++x) testing::punch(mask, x, 0);  // the top row stays closed
  bitmaps.add(kPictureMask, mask);
  Scene scene(kFace);
  SpriteElement sprite{};
  sprite.common = common(kElementSprite, kPicture, kImageTransparent | kImageTurningFace, 0, 0, 9, 9);
  sprite.texture_scale_x = sprite.texture_scale_y = 1.0f;
  ElementCommon& e = scene.add(sprite).common;
  Renderer r(bitmaps);
  cairo_surface_t* out = r.draw(scene.instance());
  EXPECT_EQ(pixel(out, 10, 5), kBlue);  // shown turned: the stored bottom half is on top
  EXPECT_EQ(pixel(out, 10, 14), kRed);
  EXPECT_EQ(pixel(out, 10, 0), kGrey);            // closed by the mask
  scene.view(e).get<SpriteView>().offset_y = -4;  // up along the stored picture: down as shown
  out = r.draw(scene.instance());
  EXPECT_EQ(pixel(out, 10, 12), kBlue);
  EXPECT_EQ(pixel(out, 10, 15), kRed);
  scene.view(e).get<SpriteView>().offset_y = 0;
  scene.view(e).get<SpriteView>().rotation = 90;  // a quarter turn clockwise: the top half goes right
  out = r.draw(scene.instance());
  EXPECT_EQ(pixel(out, 15, 10), kBlue);
  EXPECT_EQ(pixel(out, 4, 10), kRed);
}

// A slider moved beyond the picture, however far, leaves it: its old area is redrawn and the
// new one, held within the picture before it becomes pixels, is none.
TEST(SliderDrawing, MovedFarOutsideThePictureItLeavesIt) {
  BitmapTable bitmaps;
  bitmaps.add(kFace, solid(20, 20, kGrey));
  bitmaps.add(kPicture, solid(4, 4, kRed));
  Scene scene(kFace);
  ElementCommon& e = scene.add(record<SliderElement>(common(kElementSlider, kPicture, 0, 8, 8))).common;
  Renderer r(bitmaps);
  for (double far : {1e300, -1e300, 1e10}) {
    scene.view(e).get<SliderView>() = SliderView{0, 0};
    EXPECT_EQ(pixel(r.draw(scene.instance()), 9, 9), kRed);
    scene.view(e).get<SliderView>() = SliderView{far, far};
    EXPECT_EQ(pixel(r.draw(scene.instance()), 9, 9), kGrey) << far;
    EXPECT_FALSE(r.stats(1).full) << far;
  }
}

TEST(IconDrawing, AnIndexWithNoBitmapShowsTheParent) {
  BitmapTable bitmaps;
  bitmaps.add(kFace, solid(10, 10, kGrey));
  bitmaps.add(kIcon, solid(10, 10, kGreen));     // image 0; image 1 has no bitmap
  bitmaps.add(kIcon + 2, solid(10, 10, kBlue));  // beyond the icon's two images
  Scene scene(kFace);
  IconElement icon{};
  icon.common = common(kElementIcon, kIcon, kImageTransparent | kImageErase);
  icon.image_count = 2;
  ElementCommon& e = scene.add(icon).common;
  Renderer r(bitmaps);
  const std::pair<int32_t, Rgb> cases[] = {{0, kGreen}, {1, kGrey}, {2, kGrey}, {-1, kGrey}, {0, kGreen}};
  for (const auto& [image, shown] : cases) {
    scene.view(e).get<IconView>().image = image;
    EXPECT_EQ(pixel(r.draw(scene.instance()), 5, 5), shown) << "image " << image;
  }
}

// A module's numbers at the ends of 32 bits: an icon's image or a mask past the last bitmap id is
// no bitmap, and a position less its offset past 32 bits is where it is; nothing wraps round.
TEST(EdgeNumbers, BitmapIdsAndPositionsAtTheEndsOfInt32DrawWithoutWrapping) {
  BitmapTable bitmaps;
  bitmaps.add(kFace, solid(10, 10, kGrey));
  bitmaps.add(INT32_MIN, solid(10, 10, kBlue));  // what a wrapped sum would find
  Scene scene(kFace);
  IconElement icon = record<IconElement>(common(kElementIcon, INT32_MAX, kImageTransparent));
  icon.image_count = 2;
  ElementCommon& e = scene.add(icon).common;
  MovingImageElement moving = record<MovingImageElement>(common(kElementMovingImage, INT32_MAX, kImageTransparent));
  moving.max_x = 1;
  scene.add(moving);
  scene.add(record<SliderElement>(common(kElementSlider, kFace, kImageTransparent, INT32_MAX, INT32_MIN, -1, 1)));
  Renderer r(bitmaps);
  scene.view(e).get<IconView>().image = 1;
  cairo_surface_t* out = r.draw(scene.instance());
  EXPECT_EQ(pixel(out, 5, 5), kGrey);
}

TEST(Lighting, BlackIsSeeThroughUnderTheFlagAndNightDarkensAllButBright) {
  struct Case {
    uint32_t flags;
    bool night;
    Rgb at_hole, at_body;
  };
  auto dark = [](Rgb c) { return Rgb{darkened(c.r), darkened(c.g), darkened(c.b)}; };
  const Case cases[] = {
      {kImageTransparent, false, kGrey, kGreen},
      {0, false, Rgb{0, 0, 0}, kGreen},
      {kImageTransparent, true, dark(kGrey), dark(kGreen)},
      {kImageTransparent | kImageBright, true, dark(kGrey), kGreen},
      {kImageBright, true, Rgb{0, 0, 0}, kGreen},
  };
  for (const Case& c : cases) {
    BitmapTable bitmaps;
    bitmaps.add(kFace, solid(10, 10, kGrey));
    IndexedBitmap lamp = solid(10, 10, kGreen);
    testing::punch(lamp, 2, 2);
    bitmaps.add(kIcon, lamp);
    Scene scene(kFace);
    scene.add(testing::record<StaticImageElement>(common(kElementStaticImage, kIcon, c.flags)));
    Renderer r(bitmaps);
    cairo_surface_t* out = r.draw(scene.instance(), DrawOptions{.night = c.night});
    EXPECT_EQ(pixel(out, 2, 2), c.at_hole) << "flags " << c.flags << " night " << c.night;
    EXPECT_EQ(pixel(out, 6, 6), c.at_body) << "flags " << c.flags << " night " << c.night;
  }
}

TEST(Lighting, SeeThroughPixelsOfTheRootLeaveThePictureClear) {
  BitmapTable bitmaps;
  IndexedBitmap face = solid(10, 10, kGrey);
  testing::punch(face, 3, 3);
  bitmaps.add(kFace, face);
  Scene scene(kFace);
  Renderer r(bitmaps);
  cairo_surface_t* out = r.draw(scene.instance());
  EXPECT_EQ(testing::alpha(out, 3, 3), 0);
  EXPECT_EQ(testing::alpha(out, 4, 4), 255);
}

// The columns and rows holding text-coloured ink.
struct Ink {
  int x0 = 1000, y0 = 1000, x1 = -1, y1 = -1;
};

Ink ink_of(cairo_surface_t* s, Rgb colour) {
  Ink ink;
  for (int y = 0; y < cairo_image_surface_get_height(s); ++y)
    for (int x = 0; x < cairo_image_surface_get_width(s); ++x)
      if (near(pixel(s, x, y), colour))
        ink = Ink{std::min(ink.x0, x), std::min(ink.y0, y), std::max(ink.x1, x), std::max(ink.y1, y)};
  return ink;
}

struct TextScene {
  BitmapTable bitmaps;
  Scene scene{kFace};
  StringElement& string;
  explicit TextScene(uint32_t flags) : string(scene.add(make(flags))) { bitmaps.add(kFace, solid(60, 30, kGrey)); }
  static StringElement make(uint32_t flags) {
    StringElement s{};
    s.common = common(kElementString, -1, kImageErase | kImageBright, 10, 5);
    s.box_width = 40, s.box_height = 20;
    s.text_colour = 0x00BEBEBE, s.background_colour = 0x00000000, s.highlight_colour = 0x005C5C5C;
    s.draw_flags = flags, s.max_length = 3;
    return s;
  }
};

TEST(StringDrawing, TextSitsInItsBoxOnItsBackgroundCentredByItsFlags) {
  const Rgb text{0xBE, 0xBE, 0xBE};
  for (uint32_t flags : {0x25u, 0x20u}) {
    TextScene s(flags);
    s.scene.view(s.string.common).get<StringView>().text = "1";
    Renderer r(s.bitmaps);
    cairo_surface_t* out = r.draw(s.scene.instance());
    const Ink ink = ink_of(out, text);
    ASSERT_GE(ink.x1, 0) << "no text drawn, flags " << flags;
    EXPECT_GE(ink.x0, 10);
    EXPECT_LT(ink.x1, 50);
    EXPECT_GE(ink.y0, 5);
    EXPECT_LT(ink.y1, 25);
    EXPECT_EQ(pixel(out, 11, 6), (Rgb{0, 0, 0}));  // the background fills the box
    EXPECT_EQ(pixel(out, 9, 6), kGrey);
    const double middle = (ink.x0 + ink.x1) / 2.0;
    if (flags & 0x1) {
      EXPECT_NEAR(middle, 30, 2) << "centred";
    } else {
      EXPECT_LT(middle, 22) << "left-aligned";
    }
  }
}

TEST(StringDrawing, ChangedTextIsRedrawnAndNightDoesNotDarkenBrightText) {
  TextScene s(0x25);
  Renderer r(s.bitmaps);
  s.scene.view(s.string.common).get<StringView>().text = "8";
  const Ink eight = ink_of(r.draw(s.scene.instance(), {.night = true}), Rgb{0xBE, 0xBE, 0xBE});
  s.scene.view(s.string.common).get<StringView>().text = "";
  const Ink none = ink_of(r.draw(s.scene.instance(), {.night = true}), Rgb{0xBE, 0xBE, 0xBE});
  EXPECT_GE(eight.x1, 0);
  EXPECT_EQ(none.x1, -1);
  EXPECT_EQ(pixel(r.draw(s.scene.instance(), {.night = true}), 5, 5),
            (Rgb{darkened(100), darkened(100), darkened(100)}));
}

// Each child area in the colour of its cursor, on all four edges of its part on the gauge
// (a spot's area may reach past its picture), over the gauge's name at its foot.
TEST(Overlay, OutlinesEachChildAreaInItsCursorsColour) {
  BitmapTable bitmaps;
  bitmaps.add(kFace, solid(60, 40, Rgb{0, 0, 0}));
  Scene scene(kFace, 0);
  scene.set_areas({
      MouseArea{kAreaParent, 0, 0, 0, 0, kCursorNone, 0, 0, 0, {nullptr}, nullptr},
      MouseArea{kAreaChild, 0, 0, 20, 20, kCursorDown, 0, kMouseLeft, 0, {nullptr}, nullptr},
      MouseArea{kAreaChild, 20, 0, 20, 20, kCursorUp, 0, kMouseLeft, 0, {nullptr}, nullptr},
      MouseArea{kAreaChild, 40, 0, 80, 80, kCursorHand, 0, kMouseLeft, 0, {nullptr}, nullptr},
      MouseArea{kAreaEndParent, 0, 0, 0, 0, kCursorNone, 0, 0, 0, {nullptr}, nullptr},
      MouseArea{kAreaEnd, 0, 0, 0, 0, kCursorNone, 0, 0, 0, {nullptr}, nullptr},
  });
  Renderer r(bitmaps);
  cairo_surface_t* plain = r.draw(scene.instance());
  EXPECT_EQ(pixel(plain, 0, 19), (Rgb{0, 0, 0}));
  cairo_surface_t* out = r.draw(scene.instance(), {.overlay = true});
  const Rgb left = pixel(out, 0, 19), right = pixel(out, 39, 19);
  EXPECT_GT(left.r, 150) << "decreases: red";
  EXPECT_LT(left.g, 120);
  EXPECT_GT(right.g, 150) << "increases: green";
  EXPECT_LT(right.r, 120);
  // The hand area past the gauge: its right and bottom edges drawn at the gauge's edges.
  for (const auto& [x, y] : {std::pair{59, 10}, std::pair{50, 39}, std::pair{40, 30}, std::pair{50, 0}}) {
    const Rgb edge = pixel(out, x, y);
    EXPECT_TRUE(edge.r > 150 && edge.g > 150 && edge.b < 100) << "hand: yellow at " << x << "," << y;
  }
  EXPECT_EQ(pixel(out, 12, 15), (Rgb{0, 0, 0}));  // inside stays as drawn
  EXPECT_NE(pixel(out, 30, 35), (Rgb{0, 0, 0}));  // the name's strip
  EXPECT_EQ(cursor_mark(kCursorHand), "hand");
}

// The pixels of two pictures of one size that differ by more than the rounding of edge
// smoothing under a clip (one or two levels): a stale or missing piece differs by far more.
int64_t differing_pixels(cairo_surface_t* a, cairo_surface_t* b) {
  int64_t n = 0;
  for (int y = 0; y < cairo_image_surface_get_height(a); ++y)
    for (int x = 0; x < cairo_image_surface_get_width(a); ++x)
      n += !near(pixel(a, x, y), pixel(b, x, y), 2) || std::abs(testing::alpha(a, x, y) - testing::alpha(b, x, y)) > 2;
  return n;
}

TEST(Redraw, OnlyWhatChangedIsRedrawnAndTheResultMatchesAFullDrawing) {
  NeedleScene s;
  Renderer cached(s.bitmaps);
  s.turn(0);
  cached.draw(s.scene.instance());
  EXPECT_TRUE(cached.stats(1).full);
  cached.draw(s.scene.instance());
  EXPECT_EQ(cached.stats(1).rectangles, 0) << "nothing changed, nothing redrawn";
  for (double angle : {30.0, 120.0, 121.5, 300.0}) {
    s.turn(angle);
    cairo_surface_t* partial = cached.draw(s.scene.instance());
    EXPECT_FALSE(cached.stats(1).full);
    EXPECT_LT(cached.stats(1).pixels, 40 * 40 / 2) << "angle " << angle;
    Renderer fresh(s.bitmaps);
    EXPECT_EQ(differing_pixels(partial, fresh.draw(s.scene.instance())), 0) << "angle " << angle;
  }
}

// A redraw passes over the elements whose inputs are as they were; any one input changed,
// of the record as well as of the update's results, is seen and redrawn.
TEST(Redraw, EachChangedInputOfARecordOrAViewIsRedrawn) {
  NeedleScene s;
  StringElement& label = s.scene.add(TextScene::make(0x25));
  IndexedBitmap blue = solid(12, 3, kBlue);
  for (int x = 3; x < 9; ++x) testing::punch(blue, x, 1);  // see-through only under the flag
  s.bitmaps.add(kPicture, blue);
  s.scene.view(label.common).get<StringView>().text = "1";
  const struct {
    const char* what;
    std::function<void()> change;
  } cases[] = {
      {"angle", [&] { s.turn(90); }},
      {"x", [&] { s.needle.common.x = 14; }},
      {"y", [&] { s.needle.common.y = 26; }},
      {"offset", [&] { s.needle.common.offset_x = 4; }},
      {"bitmap", [&] { s.needle.common.bitmap_id = kPicture; }},
      {"flags", [&] { s.needle.common.image_flags = kImageErase; }},
      {"text", [&] { s.scene.view(label.common).get<StringView>().text = "7"; }},
      {"text colour", [&] { label.text_colour = 0x000000FF; }},
      {"background", [&] { label.background_colour = 0x0000FF00; }},
      {"box", [&] { label.box_width = 20; }},
  };
  Renderer cached(s.bitmaps);
  cached.draw(s.scene.instance());
  for (const auto& c : cases) {
    Renderer before(s.bitmaps);
    SurfaceHandle old = make_surface(CAIRO_FORMAT_ARGB32, 40, 40);
    copy_pixels(old.get(), before.draw(s.scene.instance()), PixelBox{0, 0, 40, 40});
    c.change();
    cairo_surface_t* redrawn = cached.draw(s.scene.instance());
    EXPECT_FALSE(cached.stats(1).full) << c.what;
    Renderer fresh(s.bitmaps);
    cairo_surface_t* now = fresh.draw(s.scene.instance());
    ASSERT_GT(differing_pixels(old.get(), now), 0) << c.what << " changes nothing to see";
    EXPECT_EQ(differing_pixels(redrawn, now), 0) << c.what;
  }
}

// Updates that trust the host's count of view changes still see every change of a record (the
// count says nothing of those) and every view change the count tells of.
TEST(Redraw, CountedViewsStillSeeEveryRecordChange) {
  NeedleScene s;
  StringElement& label = s.scene.add(TextScene::make(0x25));
  s.scene.view(label.common).get<StringView>().text = "1";
  GaugeInstance& gauge = s.scene.instance();
  const struct {
    const char* what;
    std::function<void()> change;
  } cases[] = {
      {"angle, counted", [&] { s.turn(90), ++gauge.views_changed; }},
      {"x", [&] { s.needle.common.x = 14; }},
      {"flags", [&] { s.needle.common.image_flags = kImageErase; }},
      {"text, counted", [&] { s.scene.view(label.common).get<StringView>().text = "7", ++gauge.views_changed; }},
      {"text colour", [&] { label.text_colour = 0x000000FF; }},
      {"box", [&] { label.box_width = 20; }},
  };
  Renderer cached(s.bitmaps);
  cached.update(gauge, {}, Views::Counted);
  for (const auto& c : cases) {
    c.change();
    cached.update(gauge, {}, Views::Counted);
    EXPECT_GT(cached.stats(1).rectangles, 0) << c.what;
    Renderer fresh(s.bitmaps);
    EXPECT_EQ(differing_pixels(cached.picture(gauge), fresh.draw(gauge)), 0) << c.what;
  }
  // The count is what decides for the views: one it does not tell of waits for the next it does.
  s.turn(200);
  EXPECT_EQ(cached.update(gauge, {}, Views::Counted).rectangles, 0);
  ++gauge.views_changed;
  EXPECT_GT(cached.update(gauge, {}, Views::Counted).rectangles, 0);
}

// A picture asked for within an area is up to date there and, outside it, still shows the last
// picture until it is asked for whole, through any number of updates in between.
TEST(Redraw, APictureAskedForWithinAnAreaPaintsTheRestLater) {
  NeedleScene s;
  GaugeInstance& gauge = s.scene.instance();
  Renderer cached(s.bitmaps);
  s.turn(0);
  SurfaceHandle old = make_surface(CAIRO_FORMAT_ARGB32, 40, 40);
  copy_pixels(old.get(), cached.draw(gauge), PixelBox{0, 0, 40, 40});
  const PixelBox left{0, 0, 20, 40};
  for (double angle : {150.0, 170.0}) {  // from pointing right to pointing left, in two updates
    s.turn(angle);
    cached.update(gauge);
    cached.picture(gauge, left);
  }
  Renderer fresh(s.bitmaps);
  cairo_surface_t* now = fresh.draw(gauge);
  SurfaceHandle part = make_surface(CAIRO_FORMAT_ARGB32, 40, 40);
  copy_pixels(part.get(), cached.picture(gauge, left), PixelBox{0, 0, 40, 40});
  copy_pixels(old.get(), now, left);  // left as a fresh drawing, right as the first
  EXPECT_EQ(differing_pixels(part.get(), old.get()), 0);
  EXPECT_EQ(differing_pixels(cached.picture(gauge), now), 0);
}

TEST(Redraw, ChangedOptionsOrSizeDrawEverything) {
  NeedleScene s;
  Renderer r(s.bitmaps);
  r.draw(s.scene.instance());
  r.draw(s.scene.instance(), {.night = true});
  EXPECT_TRUE(r.stats(1).full);
  s.scene.instance().placement.width = 60;
  EXPECT_EQ(cairo_image_surface_get_width(r.draw(s.scene.instance(), {.night = true})), 60);
  EXPECT_TRUE(r.stats(1).full);
}

// The scale follows the root picture's own size as well as the placed size: a root of another
// size placed at the same pixel size draws everything again at the new scale.
TEST(Sizing, ARootPictureOfAnotherSizeAtTheSamePlacedSizeIsScaledAgain) {
  constexpr int32_t kLargeFace = 11;
  NeedleScene s;
  s.bitmaps.add(kLargeFace, solid(80, 80, kGreen));
  GaugeInstance& gauge = s.scene.instance();
  gauge.placement = Placement{0, 0, 40, 40};
  for (bool counted : {false, true}) {
    s.scene.root().common.bitmap_id = kFace;
    Renderer cached(s.bitmaps);
    cached.update(gauge, {}, counted ? Views::Counted : Views::Compared);
    s.scene.root().common.bitmap_id = kLargeFace;
    cached.update(gauge, {}, counted ? Views::Counted : Views::Compared);
    EXPECT_TRUE(cached.stats(1).full) << "counted " << counted;
    Renderer fresh(s.bitmaps);
    cairo_surface_t* now = fresh.draw(gauge);
    ASSERT_EQ(cairo_image_surface_get_width(now), 40);
    EXPECT_EQ(differing_pixels(cached.picture(gauge), now), 0) << "counted " << counted;
  }
}

TEST(Sizing, AGaugeWithoutItsRootPictureCannotBeDrawn) {
  BitmapTable none;
  Scene scene(kFace);
  Renderer r(none);
  try {
    r.draw(scene.instance());
    FAIL() << "drew a gauge without its root picture";
  } catch (const RenderError& e) {
    EXPECT_NE(std::string(e.what()).find("bitmap 10"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace q58::render
