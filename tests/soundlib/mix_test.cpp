// Mixing what played, on the play clock's timeline, into one 22050 Hz 16-bit mono WAV.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "module/sound_library.h"
#include "soundlib/fssound_control.h"
#include "tests/soundlib/wav_bytes.h"

namespace q58::test {
namespace {

// Plays short sounds at chosen clock positions, mixes the record of those plays and compares the
// samples one by one. The usual path is load(), SoundPlay and FSSoundAdvance, then mix(), which
// writes a WAV, checks its header and hands back the samples. Time moves only through
// FSSoundAdvance, so a play starts at the sum of the advances before it and the expected positions
// can be worked out by hand. The fixture resets the library before each test, which puts the clock
// back to 0.
constexpr uint32_t kModule = 0x30000;

class Mix : public ::testing::Test {
 protected:
  void SetUp() override {
    FSSoundReset();
    FakeResources::install();
  }

  static uint32_t load(Bytes wav) {
    // Counts on across tests, so each load has a resource id of its own and no entry is
    // overwritten while an earlier sound may still refer to it.
    static uint32_t next_id = 1;
    const uint32_t id = next_id++;
    FakeResources::put(kModule, id, std::move(wav));
    uint32_t handle = 0;
    EXPECT_EQ(SoundLoadResource(&handle, id, kModule), 1u) << FSSoundLastError();
    return handle;
  }

  // Mixes to a file and returns its samples, after checking the header describes them.
  static std::vector<int16_t> mix() {
    // The running test's name goes into the file name, so tests do not read each other's mixes.
    const std::string path =
        ::testing::TempDir() + "/q58_mix_" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".wav";
    EXPECT_EQ(FSSoundMixToWav(path.c_str()), 1) << FSSoundLastError();
    std::ifstream in(path, std::ios::binary);
    const Bytes b{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_GE(b.size(), 44u);
    // EXPECT_GE does not stop the function, so this return keeps the header reads below inside the
    // buffer.
    if (b.size() < 44) return {};
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(get_u32(b, kRiffSize), b.size() - 8);
    EXPECT_EQ(get_u16(b, kFormatTag), 1);
    EXPECT_EQ(get_u16(b, kChannels), 1);
    EXPECT_EQ(get_u32(b, kRate), 22050u);
    EXPECT_EQ(get_u32(b, kByteRate), 44100u);
    EXPECT_EQ(get_u16(b, kBlockAlign), 2);
    EXPECT_EQ(get_u16(b, kBits), 16);
    EXPECT_EQ(std::string(b.begin() + 36, b.begin() + 40), "data");
    EXPECT_EQ(get_u32(b, kDataSize), b.size() - 44);
    std::vector<int16_t> samples((b.size() - 44) / 2);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = get_i16(b, 44 + 2 * i);
    return samples;
  }
};

// Every sample in [from, to) is `value`.
void expect_run(const std::vector<int16_t>& s, size_t from, size_t to, int16_t value) {
  // A failed ASSERT leaves only this helper, not the test that called it. Here it keeps the loop
  // from reading past a mix that came out too short.
  ASSERT_LE(to, s.size());
  for (size_t i = from; i < to; ++i)
    ASSERT_EQ(s[i], value) << "sample " << i << " of run [" << from << ", " << to << ")";
}

TEST_F(Mix, SamplesLandWhereTheTimelineSays) {
  const uint32_t once = load(make_wav16(std::vector<int16_t>(100, 1000)));
  const uint32_t loop = load(make_wav8(50, 138));  // 8-bit 138 is 10 steps up: 2560
  FSSoundAdvance(100);
  SoundPlay(once, 0);  // 100..200
  FSSoundAdvance(50);
  SoundPlay(loop, 1);  // 150..350, its 50 frames four times over
  FSSoundAdvance(200);
  SoundStop(loop);
  FSSoundAdvance(50);

  // The mix is 400 samples long because the clock stands at 100 + 50 + 200 + 50, although the last
  // sound ended at 350. Where both plays overlap, 150 to 200, the samples add up: 1000 + 2560 =
  // 3560.
  const auto s = mix();
  ASSERT_EQ(s.size(), 400u);
  expect_run(s, 0, 100, 0);
  expect_run(s, 100, 150, 1000);
  expect_run(s, 150, 200, 3560);
  expect_run(s, 200, 350, 2560);
  expect_run(s, 350, 400, 0);
}

TEST_F(Mix, LoopsRepeatTheirFramesAndAPlayOnceRunsToItsEnd) {
  const uint32_t loop = load(make_wav16({0, 1000, 2000, 3000}));
  const uint32_t once = load(make_wav16(std::vector<int16_t>(100, -500)));
  SoundPlay(loop, 1);
  FSSoundAdvance(10);
  SoundStop(loop);
  SoundPlay(once, 0);  // still playing when the mix is made: mixed to its end

  // The loop fills 0 to 10, two rounds of four frames and half a third. The second sound starts at
  // 10 and has 100 frames, so the mix reaches 110 though the clock stands at 10.
  const auto s = mix();
  ASSERT_EQ(s.size(), 110u);
  EXPECT_EQ(std::vector<int16_t>(s.begin(), s.begin() + 10),
            (std::vector<int16_t>{0, 1000, 2000, 3000, 0, 1000, 2000, 3000, 0, 1000}));
  expect_run(s, 10, 110, -500);
}

TEST_F(Mix, AnUnstoppedLoopRunsToTheClock) {
  SoundPlay(load(make_wav16({700, 700})), 1);
  // An odd count against a two-frame loop: 612 full rounds and one frame more, so the loop is cut
  // at the clock and not at the end of a round.
  FSSoundAdvance(1225);
  const auto s = mix();
  ASSERT_EQ(s.size(), 1225u);
  expect_run(s, 0, 1225, 700);
}

TEST_F(Mix, RestartAndReleaseCutThePlayShort) {
  const uint32_t ramp = load(make_wav16({100, 200, 300, 400, 500, 600}));
  uint32_t loop = load(make_wav16({-7}));
  SoundPlay(ramp, 0);
  SoundPlay(loop, 1);
  FSSoundAdvance(3);
  // Cuts the first play at clock 3 instead of adding a second one over it. Samples 0 to 2 are the
  // ramp plus the loop, 100 - 7 = 93 and so on; from 3 on the ramp sounds alone, since the release
  // ends the loop there.
  SoundPlay(ramp, 0);  // from the start again
  SoundRelease(&loop);

  const auto s = mix();
  EXPECT_EQ(s, (std::vector<int16_t>{93, 193, 293, 100, 200, 300, 400, 500, 600}));
}

TEST_F(Mix, EachFormatReachesSixteenBitsAtTheClockRate) {
  SoundPlay(load(make_wav8(4, 0)), 0);  // the lowest 8-bit value
  FSSoundAdvance(4);
  SoundPlay(load(make_wav8(4, 255)), 0);
  FSSoundAdvance(4);
  SoundPlay(load(make_wav16({300, 300}, 11025)), 0);  // two frames at half rate: four clock samples
  FSSoundAdvance(4);
  Bytes stereo(8);
  put_u16(stereo, 0, 1000);
  put_u16(stereo, 2, 3000);
  put_u16(stereo, 4, 1000);
  put_u16(stereo, 6, 3000);
  SoundPlay(load(make_wav(2, 16, 22050, stereo)), 0);  // channels averaged

  // The clock stands at 12 and the two stereo frames run to 14. An 8-bit value v becomes (v - 128)
  // * 256, so 0 gives -32768 and 255 gives 127 * 256 = 32512. The stereo pair averages to (1000 +
  // 3000) / 2 = 2000.
  const auto s = mix();
  ASSERT_EQ(s.size(), 14u);
  expect_run(s, 0, 4, -32768);
  expect_run(s, 4, 8, 32512);
  expect_run(s, 8, 12, 300);
  expect_run(s, 12, 14, 2000);
}

TEST_F(Mix, LevelScalesEachPlayAndTheSumIsClamped) {
  const uint32_t quiet = load(make_wav16(std::vector<int16_t>(4, 10000)));
  // Levels are in hundredths of a decibel: -2000 scales by 0.1, so 10000 comes out as 1000.
  SoundSetLevel(quiet, -2000);  // -20 dB
  SoundPlay(quiet, 0);
  FSSoundAdvance(4);
  for (int16_t loud : {30000, -30000}) {
    // Two separate loads are needed for an overlap, since playing one handle twice would restart
    // it. The sums are 60000 and -60000, clamped to 32767 and -32768.
    SoundPlay(load(make_wav16(std::vector<int16_t>(4, loud))), 0);
    SoundPlay(load(make_wav16(std::vector<int16_t>(4, loud))), 0);
    FSSoundAdvance(4);
  }
  const uint32_t silent = load(make_wav16(std::vector<int16_t>(4, 10000)));
  SoundSetLevel(silent, -10000);
  SoundPlay(silent, 0);

  const auto s = mix();
  // The silenced play still takes its four samples of the timeline, 12 to 16, as zeros.
  ASSERT_EQ(s.size(), 16u);
  expect_run(s, 0, 4, 1000);
  expect_run(s, 4, 8, 32767);
  expect_run(s, 8, 12, -32768);
  expect_run(s, 12, 16, 0);
}

// Forgetting what ended before a clock changes no sample from that clock on, and leaves
// what still sounds playing: a play once still sounding, an open loop, a stopped loop's tail.
TEST_F(Mix, ForgettingEndedPlaysKeepsTheMixFromTheirEndOn) {
  const uint32_t early = load(make_wav16(std::vector<int16_t>(10, 100)));
  const uint32_t longer = load(make_wav16(std::vector<int16_t>(40, 20)));
  const uint32_t loop = load(make_wav16({3, 5}));
  const uint32_t stopped = load(make_wav16({-1}));
  SoundPlay(early, 0);    // [0, 10)
  SoundPlay(stopped, 1);  // [0, 12) once stopped
  FSSoundAdvance(5);
  SoundPlay(longer, 0);  // [5, 45)
  SoundPlay(loop, 1);    // [5, open)
  FSSoundAdvance(7);
  SoundStop(stopped);
  FSSoundAdvance(18);
  ASSERT_EQ(FSSoundPlayCount(), 4u);
  std::vector<int16_t> kept(40), after(40);
  // Covers 12 to 52, so it takes in the end of `longer` at 45 and goes past the clock, which
  // stands at 30.
  FSSoundMixRange(12, kept.size(), kept.data());

  // Ends are exclusive: `stopped` ended at 12 exactly and has no sample there, so it is forgotten
  // along with `early`, which ended at 10. The two plays that reach beyond 12 remain.
  FSSoundForgetPlays(12);
  EXPECT_EQ(FSSoundPlayCount(), 2u);
  FSSoundMixRange(12, after.size(), after.data());
  EXPECT_EQ(after, kept);
  EXPECT_EQ(SoundIsPlaying(longer), 1u);
  EXPECT_EQ(SoundIsPlaying(loop), 1u);
  EXPECT_EQ(SoundIsPlaying(early), 0u);
  EXPECT_EQ(SoundStop(early), 1u);  // its play forgotten, the sound is still there
  EXPECT_EQ(SoundPlay(early, 0), 1u);
  EXPECT_EQ(SoundIsPlaying(early), 1u);

  FSSoundAdvance(100);
  // The clock is now 130. The replay of `early` ran from 30 to 40 and `longer` ended at 45, so
  // both go and only the loop, which has no end, is kept.
  FSSoundForgetPlays(FSSoundClock());
  EXPECT_EQ(FSSoundPlayCount(), 1u);  // the open loop
  EXPECT_EQ(SoundIsPlaying(loop), 1u);
}

TEST_F(Mix, AFileThatCannotBeWrittenFails) {
  EXPECT_EQ(FSSoundMixToWav((::testing::TempDir() + "/no/such/folder/mix.wav").c_str()), 0);
  EXPECT_NE(std::string(FSSoundLastError()).find("no/such/folder/mix.wav"), std::string::npos);
  EXPECT_EQ(FSSoundMixToWav(nullptr), 0);
}

}  // namespace
}  // namespace q58::test
