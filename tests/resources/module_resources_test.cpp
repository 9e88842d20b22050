// The module's bitmaps and sounds as the host reads them beside the native module, held against
// tables written out by hand from what every gauge shows (expected_bitmaps.txt,
// expected_sounds.txt) and against the bitmap ids the gauges' own element trees name. The same
// tables are checked against the Windows DLL by check_pe_resources.sh.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "host/host.h"

namespace {

// One bitmap row of the table. The size holds for every language listed, so one id stored in two
// languages is still one row with two entries in the set.
struct BitmapRow {
  int32_t width = 0, height = 0;
  std::set<uint16_t> languages;
  bool clear = false;  // every pixel palette black: see-through under the transparency flag
};

// Bits per sample and the size of the whole WAV file, its header included.
struct SoundRow {
  uint32_t bits = 0, bytes = 0;
};

// Both tables as read. The absent ids are kept apart from the bitmaps because walk_gauges lets an
// icon's image be missing only when its id is among them.
struct Tables {
  std::map<std::string, BitmapRow> bitmaps;  // by id (decimal) or name
  std::set<int32_t> absent;                  // ids that must not exist
  std::map<std::string, SoundRow> sounds;
};

// Splits a table file into rows of words separated by white space. Only a # in the first column
// makes a comment line. A file that cannot be read records a failure and gives no rows.
std::vector<std::vector<std::string>> table_rows(const std::string& file) {
  std::ifstream in(std::string(Q58_EXPECTED_DIR) + "/" + file);
  EXPECT_TRUE(in) << "cannot read " << file;
  std::vector<std::vector<std::string>> rows;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::vector<std::string> row;
    for (std::string w; words >> w;) row.push_back(w);
    // A line of spaces gets past the empty test above. Dropping it here means that each row has a
    // first word, which read_tables uses unchecked.
    if (!row.empty()) rows.push_back(row);
  }
  return rows;
}

// A bitmap row is either "id absent" or "id width height languages kind". For example "100 64 32
// 7,9 clear" gives 64x32, languages 7 and 9, and clear set; any other fifth word leaves clear
// false. A word that should be a number and is not makes std::stoi throw.
Tables read_tables() {
  Tables t;
  for (const auto& r : table_rows("expected_bitmaps.txt")) {
    // Tested before the length check, since an absent row may have just two words.
    if (r.size() >= 2 && r[1] == "absent") {
      t.absent.insert(std::stoi(r[0]));
      continue;
    }
    EXPECT_GE(r.size(), 5u) << "short bitmap row " << r[0];
    // EXPECT records the failure but does not stop, and the lines below read up to the fifth word.
    if (r.size() < 5) continue;
    BitmapRow row{std::stoi(r[1]), std::stoi(r[2]), {}, r[4] == "clear"};
    std::istringstream langs(r[3]);
    for (std::string l; std::getline(langs, l, ',');) row.languages.insert(uint16_t(std::stoi(l)));
    // emplace keeps the first row of an id listed twice, and the failure names the id.
    EXPECT_TRUE(t.bitmaps.emplace(r[0], row).second) << "bitmap " << r[0] << " listed twice";
  }
  for (const auto& r : table_rows("expected_sounds.txt")) {
    EXPECT_GE(r.size(), 3u) << "short sound row " << r[0];
    if (r.size() >= 3) t.sounds[r[0]] = {uint32_t(std::stoul(r[1])), uint32_t(std::stoul(r[2]))};
  }
  return t;
}

// Reads a little-endian number of up to four bytes, starting from its highest byte: 36 04 00 00 in
// hex gives 0x436, which is 1078. It does not check the bounds, so callers check the length first.
uint32_t le(std::span<const uint8_t> b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | b[at + size_t(i)];
  return v;
}

// A bitmap as stored: a BMP file (native files) or the same without its 14-byte file header
// (a PE resource). Reads the information header, palette and rows of an uncompressed 8-bit,
// 256-colour bitmap and says what is wrong with anything else.
struct Dib {
  std::string problem;  // empty when the bitmap is an 8-bit, 256-colour BI_RGB bitmap
  int32_t width = 0, height = 0;
  // Views into the bytes given to the constructor, which must outlive this object. They stay empty
  // when there is a problem, so the pixel methods may be called only when problem is empty.
  std::span<const uint8_t> palette, pixels;
  size_t stride = 0;

  explicit Dib(std::span<const uint8_t> b) {
    size_t info = 0;
    if (b.size() >= 14 && b[0] == 'B' && b[1] == 'M') {
      info = 14;
      if (le(b, 2, 4) != b.size()) problem = "file header gives " + std::to_string(le(b, 2, 4)) + " bytes";
    }
    if (b.size() < info + 40) {
      problem = "too short for an information header";
      return;
    }
    const uint32_t header = le(b, info, 4), planes = le(b, info + 12, 2), bits = le(b, info + 14, 2),
                   compression = le(b, info + 16, 4), used = le(b, info + 32, 4);
    // The size is stored before the format is judged, so the size test can still compare a bitmap
    // that has some other problem.
    width = int32_t(le(b, info + 4, 4));
    height = int32_t(le(b, info + 8, 4));
    // The first mismatch in this chain is the one reported. Zero colours used is accepted because
    // in a BMP it means the full palette, 256 entries at 8 bits. A negative height marks rows
    // stored top-down, which is refused.
    if (header != 40) problem = "information header of " + std::to_string(header) + " bytes";
    else if (planes != 1 || bits != 8) problem = std::to_string(bits) + " bits per pixel";
    else if (compression != 0) problem = "compression " + std::to_string(compression);
    else if (used != 0 && used != 256) problem = std::to_string(used) + " palette colours";
    else if (width <= 0 || height <= 0) problem = "not a bottom-up bitmap of positive size";
    // Leaves before the arithmetic below, where a negative width or height would turn into a huge
    // size_t.
    if (!problem.empty()) return;
    // BMP rows are padded to a multiple of four bytes: a width of 37 gives a stride of 40.
    stride = (size_t(width) + 3) / 4 * 4;
    // With a file header, the offset of the rows is read from it. Without one they follow the
    // palette directly, at 40 + 1024 = 1064.
    const size_t at_palette = info + 40, at_pixels = info ? le(b, 10, 4) : at_palette + 1024;
    // The rows may start later than the end of the palette but not inside it: with a file header
    // the lowest offset is 14 + 40 + 1024 = 1078.
    if (at_pixels < at_palette + 1024 || b.size() < at_pixels + stride * size_t(height)) {
      problem = "palette and rows do not fit in " + std::to_string(b.size()) + " bytes";
      return;
    }
    palette = b.subspan(at_palette, 1024);
    pixels = b.subspan(at_pixels, stride * size_t(height));
  }

  // Judges the palette colour and not the index, so several indices may count as black. An entry
  // has four bytes, of which the fourth is ignored. Row 0 is the bottom row of the picture, which
  // makes no difference to a count.
  bool pixel_black(int32_t x, int32_t y) const {
    const uint8_t index = pixels[size_t(y) * stride + size_t(x)];
    return palette[index * 4u] == 0 && palette[index * 4u + 1] == 0 && palette[index * 4u + 2] == 0;
  }
  size_t black_pixels() const {
    size_t n = 0;
    for (int32_t y = 0; y < height; ++y)
      for (int32_t x = 0; x < width; ++x) n += pixel_black(x, y);
    return n;
  }
};

// What one set holds and the other lacks, for a readable failure.
std::vector<std::string> only_in(const std::set<std::string>& a, const std::set<std::string>& b) {
  std::vector<std::string> out;
  // Sets run in order, so the result is sorted as text. An empty result says only that b holds all
  // of a; the tests call this both ways to prove two sets equal.
  for (const std::string& x : a)
    if (!b.count(x)) out.push_back(x);
  return out;
}

std::string size_text(int32_t w, int32_t h) { return std::to_string(w) + "x" + std::to_string(h); }

// Shares one host and one reading of the tables among the tests. The members are static because
// GoogleTest makes a new fixture object for each test, while the suite's set-up runs once, before
// the first of them.
class ModuleResourcesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    host_ = std::make_unique<q58::Host>(Q58_MODULE_PATH);
    tables_ = read_tables();
  }
  // Releases the host when the suite ends, rather than leaving it to the destruction of static
  // objects at exit.
  static void TearDownTestSuite() { host_.reset(); }
  const q58::ModuleResources& resources() const { return host_->resources(); }

  // (name, language) of every resource of a type.
  std::multimap<std::string, uint16_t> present(const std::string& type) const {
    // A multimap, because the same name appears once for each language it is stored in.
    std::multimap<std::string, uint16_t> out;
    for (const auto& [t, name, language] : resources().list())
      if (t == type) out.emplace(name, language);
    return out;
  }

  static std::unique_ptr<q58::Host> host_;
  static Tables tables_;
};

std::unique_ptr<q58::Host> ModuleResourcesTest::host_;
Tables ModuleResourcesTest::tables_;

// Compares id and language as one text, so a row 100 with languages 7 and 9 asks for "100/7" and
// "100/9". A bitmap lacking just one of its languages is therefore named in the failure.
TEST_F(ModuleResourcesTest, BitmapsAreExactlyTheTableInIdsLanguagesAndSizes) {
  std::set<std::string> want, got;
  for (const auto& [name, row] : tables_.bitmaps)
    for (uint16_t language : row.languages) want.insert(name + "/" + std::to_string(language));
  for (const auto& [name, language] : present("BITMAP")) got.insert(name + "/" + std::to_string(language));
  EXPECT_EQ(only_in(want, got), std::vector<std::string>{}) << "bitmaps (id/language) missing";
  EXPECT_EQ(only_in(got, want), std::vector<std::string>{}) << "bitmaps (id/language) that should not be there";
  // Counts pairs of id and language, not rows. It fails even when the table and the module have
  // lost the same entry, which the two comparisons above would not notice.
  EXPECT_EQ(want.size(), 145u) << "the table itself lost a row";

  for (const auto& [name, language] : present("BITMAP")) {
    auto row = tables_.bitmaps.find(name);
    if (row == tables_.bitmaps.end()) continue;  // reported above
    // The name and language come from the module's own list, so the result of find is used without
    // a test.
    const Dib dib(*resources().find("BITMAP", name, language));
    EXPECT_EQ(size_text(dib.width, dib.height), size_text(row->second.width, row->second.height))
        << "bitmap " << name << " (" << language << ")";
  }
  for (int32_t id : tables_.absent) EXPECT_FALSE(resources().has_bitmap(id)) << "bitmap " << id << " should not exist";
}

TEST_F(ModuleResourcesTest, EveryBitmapIsAn8Bit256ColourBitmapThatShowsWhatItShould) {
  for (const auto& [name, language] : present("BITMAP")) {
    SCOPED_TRACE("bitmap " + name + " (" + std::to_string(language) + ")");
    const Dib dib(*resources().find("BITMAP", name, language));
    EXPECT_EQ(dib.problem, "");
    // A bitmap with a problem has no pixels to count.
    if (!dib.problem.empty()) continue;
    auto row = tables_.bitmaps.find(name);
    if (row == tables_.bitmaps.end()) continue;
    const size_t black = dib.black_pixels(), all = size_t(dib.width) * size_t(dib.height);
    // A clear plate of 40x30 must count all 1200 pixels black; any other picture needs at least
    // one that is not.
    if (row->second.clear) {
      EXPECT_EQ(black, all) << "a see-through plate must be palette black throughout";
    } else {
      EXPECT_LT(black, all) << "a picture that is black throughout shows nothing under the transparency flag";
    }
  }
}

// What the element trees of the registry's gauges name: every bitmap id, and the icon images
// that have no bitmap.
struct Named {
  // Ids as decimal text, the form in which the resource list and the table give them, so the sets
  // compare directly.
  std::set<std::string> bitmaps;
  std::set<int32_t> missing_images;
  size_t gauges = 0;
};

// Walks the element tree of every gauge in the registry: every bitmap an element names exists,
// an icon's images follow its id (only the images the table lists as absent are missing, and
// those show nothing) in one size, and a moving image or sprite has its mask at the next id, the
// size of the face it is seen through.
Named walk_gauges(q58::Host& host, const Tables& tables) {
  Named named;
  const auto& res = host.resources();
  // Notes the id even when the bitmap does not exist, so the tests that use the result see it as
  // well.
  auto require = [&](int32_t id, const std::string& what) {
    named.bitmaps.insert(std::to_string(id));
    EXPECT_TRUE(res.has_bitmap(id)) << what << " names bitmap " << id << ", which does not exist";
  };
  for (GaugeDefinition* gauge : host.gauges()) {
    ++named.gauges;
    const std::string gauge_name = gauge->name;
    std::vector<q58::ElementView> views = q58::element_views(*gauge);
    EXPECT_FALSE(views.empty()) << gauge_name;
    // The failure above does not stop the walk, and front() must not be called on an empty vector.
    if (views.empty()) continue;
    const ElementCommon* root = views.front().element;
    for (const q58::ElementView& v : views) {
      const ElementCommon* e = v.element;
      const std::string what = gauge_name + "'s " + q58::element_kind_name(e->kind);
      switch (e->kind) {
        // A string names no bitmap: it must hold -1, and nothing is noted for it.
        case kElementString: EXPECT_EQ(e->bitmap_id, -1) << what; break;
        case kElementIcon: {
          // The kind decides which record this is; the cast relies on the common part standing at
          // its start.
          const auto* icon = reinterpret_cast<const IconElement*>(e);
          EXPECT_GE(icon->image_count, 1u) << what;
          require(e->bitmap_id, what);
          const auto first = res.bitmap_size(e->bitmap_id);
          // An icon with id 200 and three images needs 200, 201 and 202. Image 0 has been required
          // above, so the loop starts at 1.
          for (uint32_t i = 1; i < icon->image_count; ++i) {
            const int32_t id = e->bitmap_id + int32_t(i);
            // Must come before require, which would report the permitted gap as a failure and note
            // its id among the named bitmaps.
            if (tables.absent.count(id)) {
              named.missing_images.insert(id);
              EXPECT_FALSE(res.has_bitmap(id)) << what << " image " << i << ": bitmap " << id << " should not exist";
              continue;
            }
            require(id, what + " image " + std::to_string(i));
            const auto size = res.bitmap_size(id);
            // A missing bitmap has no size and has already been reported.
            if (first && size) {
              EXPECT_EQ(size_text(size->width, size->height), size_text(first->width, first->height))
                  << what << ": image " << i << " (" << id << ") differs in size from image 0";
            }
          }
          break;
        }
        case kElementMovingImage:
        case kElementSprite: {
          require(e->bitmap_id, what);
          require(e->bitmap_id + 1, what + " mask");
          // The mask is measured against the root's bitmap, not against the moving picture, which
          // may have another size.
          const auto mask = res.bitmap_size(e->bitmap_id + 1), face = res.bitmap_size(root->bitmap_id);
          if (mask && face) {
            EXPECT_EQ(size_text(mask->width, mask->height), size_text(face->width, face->height))
                << what << ": the mask " << e->bitmap_id + 1 << " should cover the face " << root->bitmap_id;
          }
          break;
        }
        default: require(e->bitmap_id, what);
      }
    }
  }
  return named;
}

TEST_F(ModuleResourcesTest, EveryBitmapTheGaugesNameExists) {
  const Named named = walk_gauges(*host_, tables_);
  // An empty registry would let the loop below pass without checking anything.
  EXPECT_GT(named.gauges, 0u);
  for (const std::string& id : named.bitmaps)
    EXPECT_TRUE(tables_.bitmaps.count(id)) << "bitmap " << id << " is not in the table";
}

TEST_F(ModuleResourcesTest, NoBitmapIsLeftThatNoGaugeNames) {
  const Named named = walk_gauges(*host_, tables_);
  // Stops here, since with gauges missing from the walk their bitmaps would be listed below as
  // named by none.
  ASSERT_EQ(named.gauges, 72u) << "every gauge of the module names its bitmaps";
  std::set<std::string> numbered;
  // The set folds the languages of an id into one entry. The one bitmap left out has a name
  // instead of a number, so no element id can match it; it is checked by itself at the end.
  for (const auto& [name, language] : present("BITMAP"))
    if (name != "BMP_ZATACKOMER_MASKA") numbered.insert(name);
  EXPECT_EQ(only_in(numbered, named.bitmaps), std::vector<std::string>{}) << "bitmaps that no gauge names";
  EXPECT_EQ(only_in(named.bitmaps, numbered), std::vector<std::string>{}) << "bitmaps named that do not exist";
  EXPECT_EQ(named.bitmaps.size(), 131u);
  // Works both ways: an id listed as absent must also be reached by some icon.
  EXPECT_EQ(named.missing_images, tables_.absent) << "icon images that have no bitmap";
  EXPECT_EQ(present("BITMAP").count("BMP_ZATACKOMER_MASKA"), 1u);
}

TEST_F(ModuleResourcesTest, SoundsAreTheSlotTableAsMonoPcmWavs) {
  std::set<std::string> want, got;
  for (const auto& [id, row] : tables_.sounds) want.insert(id);
  for (const auto& [name, language] : present("SOUND")) {
    // The set holds names without their language, so a second language of the same sound fails to
    // insert.
    EXPECT_TRUE(got.insert(name).second) << "sound " << name << " in more than one language";
  }
  EXPECT_EQ(only_in(want, got), std::vector<std::string>{}) << "sounds missing";
  EXPECT_EQ(only_in(got, want), std::vector<std::string>{}) << "sounds that should not be there";
  EXPECT_EQ(want.size(), 17u) << "the table itself lost a row";

  for (const auto& [id, row] : tables_.sounds) {
    SCOPED_TRACE("sound " + id);
    auto bytes = resources().find("SOUND", id);
    if (!bytes) continue;  // reported above
    const auto b = *bytes;
    // The offsets below reach byte 35, so a wrong length ends the test before they are read.
    ASSERT_EQ(b.size(), row.bytes);
    ASSERT_GE(b.size(), 44u);
    // Bytes 4 to 7 hold the RIFF size and are left out, which joins "RIFF" to "WAVEfmt ".
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4) + std::string(b.begin() + 8, b.begin() + 16), "RIFFWAVEfmt ");
    // format tag, channels, rate, bits
    EXPECT_EQ(std::to_string(le(b, 20, 2)) + " " + std::to_string(le(b, 22, 2)) + " " + std::to_string(le(b, 24, 4)) +
                  " " + std::to_string(le(b, 34, 2)),
              "1 1 22050 " + std::to_string(row.bits));
  }
}

}  // namespace
