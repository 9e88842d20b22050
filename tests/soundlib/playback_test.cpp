// Loading, playing, looping, stopping and releasing through the six operations, and the
// call record the host reads back.
#include <gtest/gtest.h>

#include "module/sound_library.h"
#include "soundlib/fssound_control.h"
#include "tests/soundlib/wav_bytes.h"

namespace q58::test {
namespace {

// Drives the sound operations as the module would and checks their results, the play state at
// exact clock positions and the log of calls. Each test starts from a reset library with one click
// resource in the fake store, and load() turns that into a handle. A sound's state changes only
// through calls on its handle or through FSSoundAdvance, so a pair of checks one sample apart can
// fix where a play ends. The later tests read the log back through call() and expect_call().
constexpr uint32_t kModule = 0x10000;
constexpr uint32_t kClick = 8205;  // 1000 frames, 8-bit, 22050 Hz

class Playback : public ::testing::Test {
 protected:
  void SetUp() override {
    // The resolver is set after the reset and the store is filled last, because install() empties
    // it.
    FSSoundReset();
    FakeResources::install();
    FakeResources::put(kModule, kClick, make_wav8(1000, 200));
  }

  uint32_t load(uint32_t id = kClick) {
    uint32_t handle = 0;
    EXPECT_EQ(SoundLoadResource(&handle, id, kModule), 1u) << FSSoundLastError();
    EXPECT_NE(handle, 0u);
    return handle;
  }
};

TEST_F(Playback, PlayOnceEndsExactlyAfterItsLength) {
  const uint32_t h = load();
  EXPECT_EQ(SoundIsPlaying(h), 0u);
  EXPECT_EQ(SoundPlay(h, 0), 1u);
  EXPECT_EQ(SoundIsPlaying(h), 1u);
  // A play covers its start up to but not including start + length: with 1000 frames it still
  // sounds at 999 and has ended at 1000.
  FSSoundAdvance(999);
  EXPECT_EQ(SoundIsPlaying(h), 1u);
  FSSoundAdvance(1);
  EXPECT_EQ(SoundIsPlaying(h), 0u);
}

// The play clock runs at 22050 Hz whatever the sound's own rate and layout.
TEST_F(Playback, LengthIsCountedOnThePlayClock) {
  struct Case {
    uint16_t channels, bits;
    uint32_t rate;
    size_t frames;
    uint64_t clock_length;
  };
  // The length is frames * 22050 / rate, rounded up. 500 frames at 11025 Hz give 1000, 1000 at
  // 44100 Hz give 500, and 3 at 8000 Hz give 8.27, so that sound still plays at 8 and has ended at
  // 9.
  const Case cases[] = {
      {1, 8, 22050, 10, 10},    {2, 16, 22050, 10, 10}, {1, 16, 11025, 500, 1000},
      {2, 8, 44100, 1000, 500}, {1, 16, 8000, 3, 9},  // 3 frames reach 8.27 clock samples
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rate << " Hz, " << c.channels << " ch, " << c.bits << " bit");
    // Puts the clock and the sounds back for each case. The resolver outlives the reset, as the
    // load below works without another install().
    FSSoundReset();
    FakeResources::put(kModule, 1, make_wav(c.channels, c.bits, c.rate, Bytes(c.frames * c.channels * c.bits / 8)));
    const uint32_t h = load(1);
    SoundPlay(h, 0);
    FSSoundAdvance(static_cast<uint32_t>(c.clock_length - 1));
    EXPECT_EQ(SoundIsPlaying(h), 1u);
    FSSoundAdvance(1);
    EXPECT_EQ(SoundIsPlaying(h), 0u);
  }
}

TEST_F(Playback, LoopPlaysUntilStopped) {
  const uint32_t h = load();
  EXPECT_EQ(SoundPlay(h, 1), 1u);
  // Advances 12250 samples, more than twelve times the click's 1000 frames, so a play-once sound
  // would have ended long before.
  for (int i = 0; i < 10; ++i) FSSoundAdvance(1225);
  EXPECT_EQ(SoundIsPlaying(h), 1u);
  EXPECT_EQ(SoundStop(h), 1u);
  EXPECT_EQ(SoundIsPlaying(h), 0u);
  FSSoundAdvance(1225);
  EXPECT_EQ(SoundIsPlaying(h), 0u);
}

TEST_F(Playback, StopIsAcceptedWhenNothingPlays) {
  const uint32_t h = load();
  EXPECT_EQ(SoundStop(h), 1u);  // loaded, never played
  SoundPlay(h, 0);
  FSSoundAdvance(2000);
  EXPECT_EQ(SoundStop(h), 1u);  // ended by itself
  EXPECT_EQ(SoundStop(h), 1u);  // stopped twice
  EXPECT_EQ(SoundIsPlaying(h), 0u);
  EXPECT_EQ(SoundStop(0), 0u);  // no such sound: nothing to do, no harm
}

TEST_F(Playback, PlayingAgainRestartsTheSound) {
  const uint32_t h = load();
  SoundPlay(h, 0);
  FSSoundAdvance(600);
  EXPECT_EQ(SoundPlay(h, 0), 1u);
  // The clock is at 1599 here, past the 1000 where the first play would have ended. The restart at
  // 600 moved the end to 1600.
  FSSoundAdvance(999);
  EXPECT_EQ(SoundIsPlaying(h), 1u);
  FSSoundAdvance(1);
  EXPECT_EQ(SoundIsPlaying(h), 0u);
}

TEST_F(Playback, EachLoadIsItsOwnSound) {
  // The same resource loaded twice gives two handles with separate play states, so stopping one
  // leaves the other looping.
  const uint32_t a = load(), b = load();
  EXPECT_NE(a, b);
  SoundPlay(a, 1);
  SoundPlay(b, 1);
  SoundStop(a);
  EXPECT_EQ(SoundIsPlaying(a), 0u);
  EXPECT_EQ(SoundIsPlaying(b), 1u);
}

TEST_F(Playback, ReleaseOfAHandleNeverLoadedIsAcceptedAndClearsIt) {
  for (uint32_t never_loaded : {0u, 1u, 12345u, 0xFFFFFFFFu}) {
    uint32_t handle = never_loaded;
    // The slot is cleared whether or not its value names a sound, so a caller can release a stale
    // or zero slot and then reuse it.
    SoundRelease(&handle);
    EXPECT_EQ(handle, 0u) << never_loaded;
  }
  EXPECT_EQ(SoundRelease(nullptr), 0u);
  EXPECT_NE(load(), 0u);  // the library is still in order
}

// The module reloads a slot when a play fails; that only works if a released handle is dead.
TEST_F(Playback, PlayAfterReleaseFailsAndAReloadPlays) {
  uint32_t handle = load();
  const uint32_t released = handle;
  SoundPlay(handle, 1);
  EXPECT_EQ(SoundRelease(&handle), 1u);
  EXPECT_EQ(handle, 0u);
  EXPECT_EQ(SoundIsPlaying(released), 0u);  // releasing a loop silences it
  EXPECT_EQ(SoundPlay(released, 0), 0u);
  EXPECT_EQ(SoundSetLevel(released, -1000), 0u);

  EXPECT_EQ(SoundLoadResource(&handle, kClick, kModule), 1u);
  // The reload must not hand out the old value again, or a stale copy of the released handle would
  // play the new sound.
  EXPECT_NE(handle, released);
  EXPECT_EQ(SoundPlay(handle, 0), 1u);
}

TEST_F(Playback, MissingResourceFailsTheLoadAndClearsTheHandle) {
  uint32_t handle = 77;
  EXPECT_EQ(SoundLoadResource(&handle, 8300, kModule), 0u);
  EXPECT_EQ(handle, 0u);
  EXPECT_NE(std::string(FSSoundLastError()).find("no SOUND resource 8300"), std::string::npos);
  // Resources are looked up by module and id together, so the id alone is not enough.
  EXPECT_EQ(SoundLoadResource(&handle, kClick, kModule + 1), 0u);  // right id, wrong module
  EXPECT_EQ(SoundLoadResource(nullptr, kClick, kModule), 0u);

  // Without a resolver the load has nowhere to get bytes and must fail with a message. The next
  // test's SetUp installs the resolver again.
  FSSoundSetResourceResolver(nullptr);
  EXPECT_EQ(SoundLoadResource(&handle, kClick, kModule), 0u);
  EXPECT_NE(std::string(FSSoundLastError()).find("resolver"), std::string::npos);
}

FSSoundCall call(size_t index) {
  // Zeroed first, so a failed read returns an empty record after the expectation has reported it.
  FSSoundCall c{};
  EXPECT_EQ(FSSoundGetCall(index, &c), 1);
  return c;
}

void expect_call(size_t index, uint32_t ordinal, std::array<uint32_t, 3> args, uint32_t result, uint32_t handle_out,
                 uint64_t clock) {
  SCOPED_TRACE(testing::Message() << "call " << index);
  const FSSoundCall c = call(index);
  EXPECT_EQ(c.ordinal, ordinal);
  // The record's `args` is a plain array, which == cannot compare by content, hence std::to_array.
  EXPECT_EQ(std::to_array(c.args), args);
  EXPECT_EQ(c.result, result);
  EXPECT_EQ(c.handle_out, handle_out);
  EXPECT_EQ(c.clock, clock);
}

TEST_F(Playback, EveryCallIsRecordedWithItsArgumentsResultAndClock) {
  uint32_t handle = 5;  // stale value in the slot before the load
  SoundLoadResource(&handle, kClick, kModule);
  const uint32_t h = handle;
  SoundSetLevel(h, -1000);
  SoundPlay(h, 1);
  FSSoundAdvance(1225);
  SoundIsPlaying(h);
  SoundStop(h);
  SoundRelease(&handle);
  SoundPlay(h, 0);

  // Seven sound operations were made. FSSoundAdvance is not among the recorded calls; it shows
  // only in the clock, which goes from 0 to 1225 between calls 2 and 3.
  ASSERT_EQ(FSSoundCallCount(), 7u);
  // The first argument is the slot's value before the load, 5, and the new handle is kept apart in
  // handle_out. Release likewise records the handle as it was before clearing, and the failed play
  // at the end is logged with result 0.
  expect_call(0, kSoundOrdinalLoad, {5, kClick, kModule}, 1, h, 0);
  expect_call(1, kSoundOrdinalSetLevel, {h, static_cast<uint32_t>(-1000), 0}, 1, 0, 0);
  expect_call(2, kSoundOrdinalPlay, {h, 1, 0}, 1, 0, 0);
  expect_call(3, kSoundOrdinalIsPlaying, {h, 0, 0}, 1, 0, 1225);
  expect_call(4, kSoundOrdinalStop, {h, 0, 0}, 1, 0, 1225);
  expect_call(5, kSoundOrdinalRelease, {h, 0, 0}, 1, 0, 1225);
  expect_call(6, kSoundOrdinalPlay, {h, 0, 0}, 0, 0, 1225);
  FSSoundCall out{};
  EXPECT_EQ(FSSoundGetCall(7, &out), 0);
  EXPECT_EQ(FSSoundGetCall(0, nullptr), 0);

  FSSoundClearCalls();
  EXPECT_EQ(FSSoundCallCount(), 0u);
  EXPECT_EQ(FSSoundClock(), 1225u);  // clearing the record keeps the clock and the sounds
}

TEST_F(Playback, CallsGoUnloggedWhileNotKeptAndSoundsStillPlay) {
  const uint32_t h = load();
  FSSoundKeepCalls(0);
  EXPECT_EQ(FSSoundCallCount(), 0u);  // the log so far goes too
  EXPECT_EQ(SoundPlay(h, 1), 1u);
  EXPECT_EQ(SoundIsPlaying(h), 1u);
  EXPECT_EQ(FSSoundCallCount(), 0u);
  FSSoundKeepCalls(1);
  SoundStop(h);
  // Logging resumes at index 0: the load was dropped with the old log, and the play and query made
  // in between were not stored.
  ASSERT_EQ(FSSoundCallCount(), 1u);
  EXPECT_EQ(call(0).ordinal, kSoundOrdinalStop);

  // Leaves logging off on purpose, so the single record after the reset shows that the reset turns
  // it back on.
  FSSoundKeepCalls(0);
  FSSoundReset();  // logs again
  load();
  EXPECT_EQ(FSSoundCallCount(), 1u);
}

TEST_F(Playback, ResetForgetsSoundsCallsAndClock) {
  const uint32_t h = load();
  SoundPlay(h, 1);
  FSSoundAdvance(100);
  FSSoundReset();
  EXPECT_EQ(FSSoundClock(), 0u);
  EXPECT_EQ(FSSoundCallCount(), 0u);
  EXPECT_EQ(SoundIsPlaying(h), 0u);
  EXPECT_EQ(load(), h);  // handles count from the start again, so runs repeat exactly
}

}  // namespace
}  // namespace q58::test
