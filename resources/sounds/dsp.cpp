/*
 * Synthesises sample buffers of doubles and turns them into PCM bytes. The add_ functions mix into
 * what the signal already holds, so layers stack; fades and peak scaling then rework the sum in
 * place, and quantise comes last because it clips at 1. Noise and Biquad carry state from sample
 * to sample, so the order of calls decides the output.
 */
#include "resources/sounds/dsp.h"

#include <algorithm>
#include <cmath>

namespace q58::synth {

// Xorshift: a nonzero state never becomes zero, but zero would stay zero, hence the constructor's
// substitute seed. A state of 2147483648 gives 0.
double Noise::next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return state_ / 2147483648.0 - 1.0;
}

namespace {

struct Rbj {
  double cos_w, alpha;
};

Rbj rbj(double hz, double q) {
  // The clamp keeps hz within 10 to 9922.5, below half the sample rate; q must not be zero, as it
  // divides.
  const double w = 2 * kPi * std::clamp(hz, 10.0, kRate * 0.45) / kRate;
  return {std::cos(w), std::sin(w) / (2 * q)};
}

}  // namespace

Biquad Biquad::lowpass(double hz, double q) {
  const Rbj r = rbj(hz, q);
  const double a0 = 1 + r.alpha;
  Biquad f;
  f.b0_ = f.b2_ = (1 - r.cos_w) / 2 / a0;
  f.b1_ = (1 - r.cos_w) / a0;
  f.a1_ = -2 * r.cos_w / a0;
  f.a2_ = (1 - r.alpha) / a0;
  return f;
}

Biquad Biquad::highpass(double hz, double q) {
  const Rbj r = rbj(hz, q);
  const double a0 = 1 + r.alpha;
  Biquad f;
  f.b0_ = f.b2_ = (1 + r.cos_w) / 2 / a0;
  f.b1_ = -(1 + r.cos_w) / a0;
  f.a1_ = -2 * r.cos_w / a0;
  f.a2_ = (1 - r.alpha) / a0;
  return f;
}

Biquad Biquad::bandpass(double hz, double q) {
  Biquad f;
  f.retune_bandpass(hz, q);
  return f;
}

// Replaces only the coefficients and keeps the past inputs and outputs, so a sweep continues
// without restarting the filter.
void Biquad::retune_bandpass(double hz, double q) {
  const Rbj r = rbj(hz, q);
  const double a0 = 1 + r.alpha;
  b0_ = r.alpha / a0;
  b1_ = 0;
  b2_ = -r.alpha / a0;
  a1_ = -2 * r.cos_w / a0;
  a2_ = (1 - r.alpha) / a0;
}

double Biquad::run(double x) {
  const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return y;
}

void add_mode(Signal& s, double start, const Mode& mode, bool wrap) {
  const size_t first = at(start);
  // A wrapped mode visits each sample once, dropping its tail beyond one loop length: with 100
  // samples and first at 90, i = 10 lands on sample 0.
  const size_t count = wrap ? s.size() : (first < s.size() ? s.size() - first : 0);
  for (size_t i = 0; i < count; ++i) {
    const double t = double(i) / kRate;
    s[(first + i) % s.size()] += mode.amp * std::exp(-t / mode.decay) * std::sin(2 * kPi * mode.hz * t);
  }
}

void add_periodic(Signal& s, std::span<const Partial> partials, double gain) {
  const double n = double(s.size());
  for (const Partial& p : partials)
    for (size_t i = 0; i < s.size(); ++i) s[i] += gain * p.amp * std::sin(2 * kPi * p.cycles * double(i) / n + p.phase);
}

Signal periodic_noise(size_t length, Noise& noise, Biquad filter) {
  Signal white(length);
  for (double& x : white) x = noise.next();
  for (double x : white) filter.run(x);  // first pass: settle the filter on the loop itself
  Signal out(length);
  for (size_t i = 0; i < length; ++i) out[i] = filter.run(white[i]);
  return out;
}

double smoothstep(double x) {
  x = std::clamp(x, 0.0, 1.0);
  return x * x * (3 - 2 * x);
}

double hump(double t, double from, double peak, double to) {
  // With this range settled, a peak equal to from or to never reaches the branch that would divide
  // by zero.
  if (t <= from || t >= to) return 0.0;
  return t < peak ? smoothstep((t - from) / (peak - from)) : smoothstep((to - t) / (to - peak));
}

void fade_in(Signal& s, double seconds) {
  const size_t n = std::min(at(seconds), s.size());
  for (size_t i = 0; i < n; ++i) s[i] *= double(i) / double(n);
}

void fade_out(Signal& s, double seconds) {
  const size_t n = std::min(at(seconds), s.size());
  for (size_t i = 0; i < n; ++i) s[s.size() - 1 - i] *= double(i) / double(n);
}

void scale_to_peak(Signal& s, double peak) {
  double max = 0;
  for (double x : s) max = std::max(max, std::abs(x));
  if (max > 0)
    for (double& x : s) x *= peak / max;
}

std::vector<uint8_t> quantise(const Signal& s, uint16_t bits) {
  std::vector<uint8_t> out;
  out.reserve(s.size() * (bits / 8));
  for (double x : s) {
    x = std::clamp(x, -1.0, 1.0);
    if (bits == 8) {
      // Silence is 128 and the range runs from 1 to 255.
      out.push_back(static_cast<uint8_t>(std::lround(128 + x * 127)));
    } else {
      // Goes out low byte first: -1 becomes -32767, or 0x8001, written as 01 then 80.
      const auto v = static_cast<uint16_t>(static_cast<int16_t>(std::lround(x * 32767)));
      out.push_back(static_cast<uint8_t>(v));
      out.push_back(static_cast<uint8_t>(v >> 8));
    }
  }
  return out;
}

}  // namespace q58::synth
