// A SOUND resource that is not a WAV the library can play is a failed load, never a crash.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "module/sound_library.h"
#include "soundlib/fssound_control.h"
#include "tests/soundlib/wav_bytes.h"

namespace q58::test {
namespace {

// Builds WAV images in memory, damages or rearranges them, and feeds them through the fake
// resource store to SoundLoadResource. The fixture's loads() makes the round trip and checks the
// handle and error text, so the table tests state only bytes and the outcome expected. Broken
// images must name their defect, unusual layouts must load, and the last two tests sweep cut
// lengths and header byte values. SetUp resets the library and empties the store, so no test leans
// on an earlier one.
constexpr uint32_t kModule = 0x20000;
constexpr uint32_t kId = 8192;

class MalformedWav : public ::testing::Test {
 protected:
  void SetUp() override {
    FSSoundReset();
    FakeResources::install();
  }

  // Loads `bytes`; on failure checks the handle was cleared and a reason was given.
  static bool loads(Bytes bytes) {
    // Overwrites the same (module, id) entry on each call, so the library reads this case's bytes
    // and not the previous ones.
    FakeResources::put(kModule, kId, std::move(bytes));
    // The nonzero start value makes the clearing visible: a failed load that left the slot alone
    // would still hold 0xDEAD and fail the comparison below.
    uint32_t handle = 0xDEAD;
    const uint32_t ok = SoundLoadResource(&handle, kId, kModule);
    EXPECT_EQ(ok != 0, handle != 0);
    if (!ok) {
      EXPECT_STRNE(FSSoundLastError(), "");
    }
    return ok != 0;
  }
};

// One hundred mono 16-bit frames: 44 header bytes plus 200 of data make 244, with a RIFF size of
// 236.
Bytes valid() { return make_wav(1, 16, 22050, Bytes(200, 0x11)); }

Bytes with(std::function<void(Bytes&)> change) {
  Bytes b = valid();
  change(b);
  return b;
}

// A RIFF/WAVE form of the chunks listed, in that order, each padded to an even size.
Bytes chunks(std::initializer_list<std::pair<const char*, Bytes>> list) {
  // The size at offset 4 stays zero until the chunks are in, since the total is known only then.
  Bytes b = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
  for (const auto& [tag, body] : list) {
    b.insert(b.end(), tag, tag + 4);
    Bytes size(4);
    put_u32(size, 0, static_cast<uint32_t>(body.size()));
    b.insert(b.end(), size.begin(), size.end());
    b.insert(b.end(), body.begin(), body.end());
    // The pad byte is not counted in the chunk's size: a 5-byte LIST records 5 but takes 6, and a
    // reader skipping only 5 would land on the pad instead of the next tag.
    if (body.size() & 1) b.push_back(0);
  }
  put_u32(b, kRiffSize, static_cast<uint32_t>(b.size() - 8));
  return b;
}

// `n` must not exceed the 244 bytes of valid(), or the end iterator leaves the vector.
Bytes prefix(size_t n) {
  const Bytes full = valid();
  return Bytes(full.begin(), full.begin() + static_cast<ptrdiff_t>(n));
}

// Bytes 20 to 35 of the canonical file are the fmt body. With `extra` = 2 it grows to 18 bytes,
// the last two reading as an extension size of 0.
Bytes pcm_fmt(uint16_t extra = 0) {
  const Bytes full = valid();
  Bytes f(full.begin() + 20, full.begin() + 36);
  f.resize(16 + extra, 0);
  return f;
}

TEST_F(MalformedWav, EachBrokenHeaderFailsForItsReason) {
  struct Case {
    const char* name;
    Bytes bytes;
    const char* reason;  // part of the message the library gives
  };
  // Where one field is changed the others still describe mono 16-bit at 22050 Hz, so block align
  // ought to be 2 and byte rate 44100. The cut file has 234 bytes while its RIFF size still claims
  // 236 + 8 = 244.
  const Case cases[] = {
      {"empty", {}, "shorter than a RIFF/WAVE header"},
      {"11 bytes", prefix(11), "shorter than"},
      {"not RIFF", with([](Bytes& b) { std::memcpy(&b[0], "RIFX", 4); }), "'RIFX'"},
      {"not WAVE", with([](Bytes& b) { std::memcpy(&b[8], "AVI ", 4); }), "not 'WAVE'"},
      {"truncated data", prefix(valid().size() - 10), "RIFF size"},
      {"RIFF size past end", with([](Bytes& b) { put_u32(b, kRiffSize, 0xFFFFFFF0); }), "RIFF size"},
      {"data chunk past end", with([](Bytes& b) { put_u32(b, kDataSize, 202); }), "'data' of 202 bytes runs past"},
      {"data size FFFFFFFF", with([](Bytes& b) { put_u32(b, kDataSize, 0xFFFFFFFF); }), "runs past"},
      {"fmt chunk past end", with([](Bytes& b) { put_u32(b, kFmtSize, 0x7FFFFFFF); }), "'fmt ' of"},
      {"fmt too short", chunks({{"fmt ", Bytes(14)}, {"data", Bytes(4)}}), "too short for PCM"},
      {"float samples", with([](Bytes& b) { put_u16(b, kFormatTag, 3); }), "format tag 3 is not PCM"},
      {"extensible", with([](Bytes& b) { put_u16(b, kFormatTag, 0xFFFE); }), "not PCM"},
      {"no channels", with([](Bytes& b) { put_u16(b, kChannels, 0); }), "0 channels"},
      {"three channels", with([](Bytes& b) { put_u16(b, kChannels, 3); }), "3 channels"},
      {"24 bits", with([](Bytes& b) { put_u16(b, kBits, 24); }), "24 bits"},
      {"0 bits", with([](Bytes& b) { put_u16(b, kBits, 0); }), "0 bits"},
      {"rate 0", with([](Bytes& b) { put_u32(b, kRate, 0); }), "sample rate 0 Hz"},
      {"rate 1 MHz", with([](Bytes& b) { put_u32(b, kRate, 1000000); }), "sample rate 1000000"},
      {"block align", with([](Bytes& b) { put_u16(b, kBlockAlign, 4); }), "block align 4"},
      {"byte rate", with([](Bytes& b) { put_u32(b, kByteRate, 1); }), "byte rate 1"},
      {"no fmt", chunks({{"data", Bytes(10)}}), "no 'fmt ' chunk"},
      {"no data", chunks({{"fmt ", pcm_fmt()}}), "no 'data' chunk"},
      {"empty data", chunks({{"fmt ", pcm_fmt()}, {"data", {}}}), "no complete sample"},
      {"one byte of 16-bit", chunks({{"fmt ", pcm_fmt()}, {"data", Bytes(1)}}), "no complete sample"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(loads(c.bytes));
    EXPECT_NE(std::string(FSSoundLastError()).find(c.reason), std::string::npos) << FSSoundLastError();
  }
}

TEST_F(MalformedWav, LayoutsOtherThanTheCanonicalOneLoad) {
  struct Case {
    const char* name;
    Bytes bytes;
  };
  const Case cases[] = {
      {"odd-sized chunk with pad byte before fmt",
       chunks({{"LIST", Bytes(5)}, {"fmt ", pcm_fmt()}, {"data", Bytes(8)}})},
      {"data before fmt", chunks({{"data", Bytes(8)}, {"fmt ", pcm_fmt()}})},
      {"fmt with extension size", chunks({{"fmt ", pcm_fmt(2)}, {"data", Bytes(8)}})},
      {"trailing partial frame", chunks({{"fmt ", pcm_fmt()}, {"data", Bytes(9)}})},
      {"bytes after the RIFF form",
       [] {
         Bytes b = valid();
         // Only the vector grows, to 251 bytes; the RIFF size stays 236, so the form still ends at
         // 244.
         b.resize(b.size() + 7, 0xEE);
         return b;
       }()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(loads(c.bytes)) << FSSoundLastError();
  }
}

// Every cut of a valid file short of its full length fails cleanly.
TEST_F(MalformedWav, EveryTruncationFails) {
  for (size_t n = 0; n < valid().size(); ++n) {
    SCOPED_TRACE(n);
    EXPECT_FALSE(loads(prefix(n)));
  }
}

// Any value in any header byte either loads a sound that plays or fails with a reason.
TEST_F(MalformedWav, GarbledHeaderBytesNeverCrash) {
  // Stereo 8-bit with 32 frames, unlike valid(), so the sweep starts from another set of
  // consistent fields.
  const Bytes full = make_wav(2, 8, 11025, Bytes(64, 0x80));
  for (size_t at = 0; at < 44; ++at) {
    for (int value : {0x00, 0x01, 0x02, 0x7F, 0x80, 0xFE, 0xFF}) {
      Bytes b = full;
      b[at] = static_cast<uint8_t>(value);
      FakeResources::put(kModule, kId, b);
      uint32_t handle = 0;
      if (SoundLoadResource(&handle, kId, kModule)) {
        EXPECT_EQ(SoundPlay(handle, 0), 1u) << at << "=" << value;
        SoundRelease(&handle);
      } else {
        EXPECT_EQ(handle, 0u);
      }
    }
  }
}

}  // namespace
}  // namespace q58::test
