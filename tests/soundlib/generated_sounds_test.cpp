// The module's 17 synthesised SOUND resources: exact format and size, playable by the
// library for their length, audible, and the three loops joining without a click.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

#include "module/sound_library.h"
#include "soundlib/fssound_control.h"
#include "tests/soundlib/wav_bytes.h"

namespace q58::test {
namespace {

struct Expected {
  uint32_t id;
  uint16_t bits;
  uint32_t bytes;
  bool loop;
};

// The recordings the module carries: SOUND id, bits per sample, file size, looped or once.
constexpr Expected kSounds[] = {
    {8192, 8, 614, false},    {8193, 8, 2180, false},   {8194, 16, 1168, false}, {8195, 8, 1646, false},
    {8196, 16, 27728, false}, {8197, 16, 22226, false}, {8198, 8, 2024, true},   {8199, 8, 5464, false},
    {8200, 8, 26784, false},  {8201, 16, 17742, false}, {8202, 8, 928, false},   {8203, 16, 15690, false},
    {8204, 8, 1030, false},   {8205, 8, 840, false},    {8206, 16, 13396, true}, {8207, 8, 850, false},
    {8208, 8, 4584, true},
};

Bytes read_sound(uint32_t id) {
  const std::string path = std::string(Q58_SOUND_DIR) + "/" + std::to_string(id) + ".wav";
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << "cannot open " << path;
  return Bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Samples as fractions of full scale.
std::vector<double> samples(const Bytes& b, uint16_t bits) {
  std::vector<double> out;
  for (size_t at = 44; at + bits / 8 <= b.size(); at += bits / 8)
    out.push_back(bits == 8 ? (b[at] - 128) / 128.0 : get_i16(b, at) / 32768.0);
  return out;
}

class GeneratedSounds : public ::testing::TestWithParam<Expected> {};

TEST_P(GeneratedSounds, IsACanonicalMonoPcmWavOfTheExactSize) {
  const Expected e = GetParam();
  const Bytes b = read_sound(e.id);
  ASSERT_EQ(b.size(), e.bytes);
  EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
  EXPECT_EQ(get_u32(b, kRiffSize), e.bytes - 8);
  EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
  EXPECT_EQ(get_u32(b, kFmtSize), 16u);
  EXPECT_EQ(get_u16(b, kFormatTag), 1);
  EXPECT_EQ(get_u16(b, kChannels), 1);
  EXPECT_EQ(get_u32(b, kRate), 22050u);
  EXPECT_EQ(get_u32(b, kByteRate), 22050u * e.bits / 8);
  EXPECT_EQ(get_u16(b, kBlockAlign), e.bits / 8);
  EXPECT_EQ(get_u16(b, kBits), e.bits);
  EXPECT_EQ(std::string(b.begin() + 36, b.begin() + 40), "data");
  EXPECT_EQ(get_u32(b, kDataSize), e.bytes - 44);
}

TEST_P(GeneratedSounds, PlaysForItsLengthInTheLibrary) {
  const Expected e = GetParam();
  FSSoundReset();
  FakeResources::install();
  FakeResources::put(1, e.id, read_sound(e.id));
  uint32_t handle = 0;
  ASSERT_EQ(SoundLoadResource(&handle, e.id, 1), 1u) << FSSoundLastError();
  const uint32_t length = (e.bytes - 44) / (e.bits / 8);
  SoundPlay(handle, 0);
  FSSoundAdvance(length - 1);
  EXPECT_EQ(SoundIsPlaying(handle), 1u);
  FSSoundAdvance(1);
  EXPECT_EQ(SoundIsPlaying(handle), 0u);
}

TEST_P(GeneratedSounds, IsAudibleWithoutClipping) {
  const Expected e = GetParam();
  const auto s = samples(read_sound(e.id), e.bits);
  ASSERT_FALSE(s.empty());
  double peak = 0;
  size_t at_full_scale = 0;
  for (double x : s) {
    peak = std::max(peak, std::abs(x));
    at_full_scale += std::abs(x) >= 0.99;
  }
  EXPECT_GT(peak, 0.3);
  EXPECT_EQ(at_full_scale, 0u);
}

// Coefficients of the order-`p` linear predictor of the loop played round and round
// (autocorrelation taken circularly, solved by Levinson-Durbin).
std::vector<double> circular_predictor(const std::vector<double>& s, size_t p) {
  const size_t n = s.size();
  std::vector<double> r(p + 1, 0.0), a(p + 1, 0.0);
  for (size_t k = 0; k <= p; ++k)
    for (size_t i = 0; i < n; ++i) r[k] += s[i] * s[(i + k) % n];
  double error = r[0];
  for (size_t i = 1; i <= p; ++i) {
    double acc = r[i];
    for (size_t j = 1; j < i; ++j) acc -= a[j] * r[i - j];
    const double k = acc / error;
    std::vector<double> next = a;
    next[i] = k;
    for (size_t j = 1; j < i; ++j) next[j] = a[j] - k * a[i - j];
    a = next;
    error *= 1 - k * k;
  }
  return a;
}

// How far each sample of the loop, played round and round, is from what its past predicts.
// A click where the end runs into the start is a jump no predictor foresees.
std::vector<double> prediction_errors(const std::vector<double>& s, size_t p) {
  const auto a = circular_predictor(s, p);
  const size_t n = s.size();
  std::vector<double> e(n);
  for (size_t i = 0; i < n; ++i) {
    double predicted = 0;
    for (size_t k = 1; k <= p; ++k) predicted += a[k] * s[(i + n - k) % n];
    e[i] = std::abs(s[i] - predicted);
  }
  return e;
}

// A sound played once starts and ends near silence. A loop runs from its end into its start
// with no more surprise than almost anywhere inside it (its attacks are surprises too).
TEST_P(GeneratedSounds, EndsJoinWithoutAClick) {
  const Expected e = GetParam();
  const auto s = samples(read_sound(e.id), e.bits);
  constexpr size_t kOrder = 16;
  ASSERT_GT(s.size(), 8 * kOrder);
  if (e.loop) {
    const auto errors = prediction_errors(s, kOrder);
    const double at_join = *std::max_element(errors.begin(), errors.begin() + kOrder);
    std::vector<double> inside(errors.begin() + 2 * kOrder, errors.end() - 2 * kOrder);
    std::sort(inside.begin(), inside.end());
    EXPECT_LT(at_join, inside[inside.size() * 99 / 100]) << "the join is rougher than 99% of the loop";
  } else {
    EXPECT_LE(std::abs(s.front()), 0.02);
    EXPECT_LE(std::abs(s.back()), 0.02);
  }
}

INSTANTIATE_TEST_SUITE_P(Sounds, GeneratedSounds, ::testing::ValuesIn(kSounds),
                         [](const auto& info) { return std::to_string(info.param.id); });

}  // namespace
}  // namespace q58::test
