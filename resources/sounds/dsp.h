// Small building blocks for synthesising cockpit sounds at 22050 Hz: struck modes, filtered
// noise, periodic tones for loops that join without a seam, and 8/16-bit quantisation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace q58::synth {

constexpr double kRate = 22050.0;
constexpr double kPi = 3.14159265358979323846;

using Signal = std::vector<double>;

// Deterministic white noise in [-1, 1), the same on every machine.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
  double next();

 private:
  uint32_t state_;
};

// RBJ biquad sections; coefficients may be changed between samples for sweeps.
class Biquad {
 public:
  static Biquad lowpass(double hz, double q);
  static Biquad highpass(double hz, double q);
  static Biquad bandpass(double hz, double q);
  void retune_bandpass(double hz, double q);
  double run(double x);

 private:
  double b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Seconds to a sample index.
inline size_t at(double seconds) { return static_cast<size_t>(seconds * kRate + 0.5); }

// One exponentially decaying sinusoid from `start`; with `wrap` it continues from the
// beginning when it runs off the end (for loops).
struct Mode {
  double hz;
  double amp;
  double decay;  // seconds to fall by 1/e
};
void add_mode(Signal& s, double start, const Mode& mode, bool wrap = false);

// One partial of a periodic tone: `cycles` whole cycles over the length of the signal.
struct Partial {
  int cycles;
  double amp;
  double phase = 0;
};
void add_periodic(Signal& s, std::span<const Partial> partials, double gain = 1.0);

// White noise through `filter`, shaped by `envelope(t)`, added from sample 0.
template <typename Envelope>
void add_filtered_noise(Signal& s, Noise& noise, Biquad filter, Envelope&& envelope) {
  for (size_t i = 0; i < s.size(); ++i) s[i] += filter.run(noise.next()) * envelope(double(i) / kRate);
}

// Noise through `filter` that repeats seamlessly over the signal's length: the filter runs
// round the loop twice and the second pass is kept.
Signal periodic_noise(size_t length, Noise& noise, Biquad filter);

// Smooth bump rising from 0 at `from` to 1 at `peak` and back to 0 at `to`.
double hump(double t, double from, double peak, double to);
double smoothstep(double x);

void fade_in(Signal& s, double seconds);
void fade_out(Signal& s, double seconds);
void scale_to_peak(Signal& s, double peak);

// PCM bytes of the signal (clamped to [-1, 1]): unsigned 8-bit or signed 16-bit little endian.
std::vector<uint8_t> quantise(const Signal& s, uint16_t bits);

}  // namespace q58::synth
