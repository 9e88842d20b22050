// The native host's reader of resource scripts: what it reads, every line it refuses (with
// its place), and bitmap headers whose size cannot be taken.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <unistd.h>

#include "host/module_library.h"
#include "host/module_resources.h"

namespace {

namespace fs = std::filesystem;

// A folder of the test's own, removed when it ends.
struct Folder {
  // The name depends on the process alone, so two of these alive at once would share one folder
  // and the first to end would empty it for the other. Keep one at a time.
  fs::path dir = fs::temp_directory_path() / ("q58_resource_script_" + std::to_string(::getpid()));
  Folder() { fs::create_directories(dir); }
  ~Folder() {
    std::error_code ignored;
    // The form with an error code does not throw on a failed removal, which would end the program
    // if it left a destructor.
    fs::remove_all(dir, ignored);
  }
  fs::path write(const std::string& name, const std::string& text) const {
    std::ofstream(dir / name, std::ios::binary) << text;
    return dir / name;
  }
};

TEST(ResourceScript, ReadsFilesLanguagesIncludesAndPassesOverStatementBlocks) {
  Folder f;
  // The two files differ in length, 2 and 3 bytes, so a size tells which of them was found.
  f.write("a.bin", "AB");
  f.write("b.bin", "CDE");
  f.write("version.rc",
          "1 VERSIONINFO\nFILEVERSION 1,0,0,0\nBEGIN\n  BLOCK \"x\"\n  BEGIN\n    VALUE \"a\", \"b\"\n  END\nEND\n");
  f.write("inner.rc", "LANGUAGE 0x09, 0x01  // English\n7 BITMAP \"b.bin\"\n");
  const fs::path script =
      f.write("top.rc",
              "// resources\n\nLANGUAGE 0x05, 0x01\n#include \"version.rc\"\n"
              "7 BITMAP \"a.bin\"  // the Czech one\nNAMED SOUND \"a.bin\"\n#include \"inner.rc\"\n");
  const q58::ModuleResources r = q58::ModuleResources::from_script(script);
  // Number 7 is declared once for each language. Asked without a language, it gives the 2-byte
  // one; the English one has to be asked for.
  EXPECT_EQ(r.find("BITMAP", 7)->size(), 2u);
  EXPECT_EQ(r.find("BITMAP", 7, q58::kLangEnglish)->size(), 3u);
  EXPECT_EQ(r.find("SOUND", "NAMED")->size(), 2u);
  // The two bitmaps and the sound. The version block is passed over and adds no entry.
  EXPECT_EQ(r.list().size(), 3u);
}

// Only BITMAP resources are bitmaps: a SOUND or a version record of the same number is not one,
// and neither is a named bitmap.
TEST(ResourceScript, OnlyNumberedBitmapsAreBitmaps) {
  Folder f;
  f.write("a.bin", "AB");
  const fs::path script = f.write("top.rc",
                                  "1 VERSIONINFO\nBEGIN\nEND\n8192 SOUND \"a.bin\"\n4099 BITMAP \"a.bin\"\n"
                                  "NAMED BITMAP \"a.bin\"\n8193 WAVE \"a.bin\"\n");
  const q58::ModuleResources r = q58::ModuleResources::from_script(script);
  // Makes sure the sound was read, so that the refusals below come from its type and not from its
  // absence.
  ASSERT_TRUE(r.find("SOUND", 8192));
  for (const int32_t id : {1, 8192, 8193, 0}) EXPECT_FALSE(r.has_bitmap(id)) << id;
  // The file holds just "AB", so has_bitmap goes by the entry and does not look at the content.
  EXPECT_TRUE(r.has_bitmap(4099));
  EXPECT_FALSE(r.bitmap_size(8192));
}

TEST(ResourceScript, ALineItCannotReadIsRefusedWithItsPlace) {
  struct Case {
    const char* script;
    const char* says;
  };
  // The texts are parts of messages, since a full one may hold the path of the temporary folder. A
  // script left inside a block has no single faulty line, so that row names none.
  const Case cases[] = {
      {"// first\n8192 SOUND sounds/x.wav\n", "top.rc:2: cannot read"},
      {"#include\n", "top.rc:1: #include needs a file name"},
      {"#include \"\"\n", "top.rc:1: #include needs a file name"},
      {"#include \"top.rc\"\n", "top.rc:1: resource script"},
      {"\n#include \"loop.rc\"\n", "top.rc:2: "},
      {"END\n", "top.rc:1: END without its BEGIN"},
      {"BEGIN\nEND\n", "top.rc:1: BEGIN without"},
      {"1 VERSIONINFO\nBEGIN\n", "ends inside a block"},
      {"LANGUAGE 5\n", "top.rc:1: bad LANGUAGE"},
      {"LANGUAGE 5, 1 x\n", "top.rc:1: bad LANGUAGE"},
      {"7 BITMAP \"a.bin\" x\n", "top.rc:1: cannot read"},
      {"7 BITMAP\n", "top.rc:1: cannot read"},
      {"7 BITMAP \"missing.bin\"\n", "top.rc:1: cannot read resource file"},
  };
  for (const Case& c : cases) {
    // Made anew for each row, and gone before the next row or the Folder after the loop uses the
    // same path.
    Folder f;
    f.write("a.bin", "AB");
    f.write("loop.rc", "#include \"top.rc\"\n");
    const fs::path script = f.write("top.rc", c.script);
    try {
      q58::ModuleResources::from_script(script);
      ADD_FAILURE() << "accepted: " << c.script;
    } catch (const q58::ResourceError& e) {
      EXPECT_NE(std::string_view(e.what()).find(c.says), std::string::npos) << c.script << "\n" << e.what();
    }
  }
  Folder f;
  f.write("loop.rc", "#include \"top.rc\"\n");
  try {
    q58::ModuleResources::from_script(f.write("top.rc", "#include \"loop.rc\"\n"));
    ADD_FAILURE() << "a script including itself through another was read";
  } catch (const q58::ResourceError& e) {
    EXPECT_NE(std::string_view(e.what()).find("includes itself"), std::string::npos) << e.what();
  }
}

// A 1 x 1 bitmap file with the given stored width and height.
std::string bitmap_file(uint32_t width, uint32_t height) {
  // File header, info header, four palette entries of 4 bytes and one row padded to 4 bytes: 74 in
  // all. The pixels are not enlarged with the stored size, so a size of 3 x 2 can come only from
  // the header.
  std::string b(14 + 40 + 4 * 4 + 4, '\0');
  b[0] = 'B', b[1] = 'M', b[14] = 40;
  for (int i = 0; i < 4; ++i) b[18 + i] = char(width >> (8 * i)), b[22 + i] = char(height >> (8 * i));
  b[28] = 8;
  return b;
}

TEST(ResourceScript, ABitmapSizeIsTakenOnlyFromAHeaderThatHasOne) {
  Folder f;
  // A negative height marks rows stored from the top down, so -2 must give 2. The next file holds
  // the lowest 32-bit number, whose positive does not fit in 32 bits, and a width has no such
  // meaning for its sign.
  f.write("down.bmp", bitmap_file(3, uint32_t(-2)));  // rows top-down
  f.write("min.bmp", bitmap_file(3, 0x80000000u));
  f.write("narrow.bmp", bitmap_file(uint32_t(-3), 2));
  f.write("short.bmp", "BM");
  const auto r = q58::ModuleResources::from_script(f.write(
      "top.rc", "1 BITMAP \"down.bmp\"\n2 BITMAP \"min.bmp\"\n3 BITMAP \"narrow.bmp\"\n4 BITMAP \"short.bmp\"\n"));
  const auto down = r.bitmap_size(1);
  ASSERT_TRUE(down.has_value());
  EXPECT_EQ(down->width, 3);
  EXPECT_EQ(down->height, 2);
  // A missing bitmap gives an empty result, while one that is there with a bad header throws, so a
  // caller can tell the two apart.
  EXPECT_FALSE(r.bitmap_size(9).has_value());  // no such bitmap
  for (int32_t id : {2, 3, 4}) {
    try {
      r.bitmap_size(id);
      ADD_FAILURE() << "bitmap " << id << " gave a size";
    } catch (const q58::HostError& e) {
      EXPECT_TRUE(std::string(e.what()).starts_with("bitmap " + std::to_string(id) + ": ")) << e.what();
    }
  }
}

// How the Windows host asks its module for a resource: all digits is an id only up to 65535
// (above, the id would be taken for the address of a name), anything else is a name.
TEST(ResourceScript, AModuleIsAskedForAnIdOnlyUpTo65535) {
  // An empty result means the module is not asked at all. 65535 is the highest 16-bit number;
  // 4294967296 would wrap to 0 in 32 bits, and the row of twenty nines exceeds 64 bits, so the
  // digits have to be limited while they are read.
  const struct {
    const char* name;
    std::optional<q58::ModuleResourceName> as;
  } cases[] = {
      {"7", q58::ModuleResourceName{true, 7}},
      {"65535", q58::ModuleResourceName{true, 65535}},
      {"65536", std::nullopt},
      {"4294967296", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"12abc", q58::ModuleResourceName{false, 0}},
      {"NAMED", q58::ModuleResourceName{false, 0}},
      {"-1", q58::ModuleResourceName{false, 0}},
  };
  for (const auto& c : cases) {
    const auto as = q58::module_resource_name(c.name);
    // Stops here on a mismatch, as the lines below look into both values.
    ASSERT_EQ(as.has_value(), c.as.has_value()) << c.name;
    if (as) {
      EXPECT_EQ(as->numeric, c.as->numeric) << c.name;
      EXPECT_EQ(as->id, c.as->id) << c.name;
    }
  }
}

}  // namespace
