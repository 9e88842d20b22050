#include "resources/sounds/recipes.h"

#include <array>
#include <cmath>

namespace q58::synth {
namespace {

// A mechanical click: a contact transient, the ring of the part's body and a low knock
// carried by the panel.
struct Click {
  double at;  // seconds from the start
  double strength;
  std::array<double, 3> body;  // body resonances, Hz
  double ring;                 // their decay, s
  double knock_hz;
  double knock_decay;
};

void add_transient(Signal& s, Noise& noise, double start, double strength) {
  Biquad highpass = Biquad::highpass(1500, 0.7);
  const size_t first = at(start);
  for (size_t i = 0; i < at(0.003) && first + i < s.size(); ++i)
    s[first + i] += 0.6 * strength * highpass.run(noise.next()) * std::exp(-double(i) / kRate / 0.0004);
}

void add_click(Signal& s, Noise& noise, const Click& c) {
  add_transient(s, noise, c.at, c.strength);
  constexpr std::array<double, 3> kBodyAmp = {0.5, 0.3, 0.2};
  constexpr std::array<double, 3> kBodyDecay = {1.0, 0.7, 0.5};
  for (size_t k = 0; k < 3; ++k) add_mode(s, c.at, {c.body[k], c.strength * kBodyAmp[k], c.ring * kBodyDecay[k]});
  add_mode(s, c.at, {c.knock_hz, 0.5 * c.strength, c.knock_decay});
}

// The same click again, weaker and a little brighter: the lever or rotor hitting its stop.
Click bounce(Click c, double after, double strength) {
  c.at += after;
  c.strength *= strength;
  for (double& hz : c.body) hz *= 1.08;
  return c;
}

void finish_once(Signal& s, double peak) {
  fade_out(s, 0.004);
  scale_to_peak(s, peak);
}

void toggle(Signal& s, Noise& noise, const Click& snap, double bounce_after) {
  add_click(s, noise, snap);
  add_click(s, noise, bounce(snap, bounce_after, 0.3));
  finish_once(s, 0.9);
}

// Short liquid blips with rising pitch, scattered over [from, to).
void add_bubbles(Signal& s, Noise& noise, int count, double from, double to, double low_hz, double high_hz) {
  for (int k = 0; k < count; ++k) {
    const double t = from + (to - from) * (0.5 + 0.5 * noise.next());
    add_mode(s, t, {low_hz + (high_hz - low_hz) * (t - from) / (to - from), 0.25, 0.006});
  }
}

// Bandpassed noise whose centre follows `centre(t)` in Hz, shaped by `envelope(t)`.
template <typename Centre, typename Envelope>
void add_gliding_hiss(Signal& s, Noise& noise, double q, Centre&& centre, Envelope&& envelope) {
  Biquad band = Biquad::bandpass(centre(0.0), q);
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = double(i) / kRate;
    band.retune_bandpass(centre(t), q);
    s[i] += band.run(noise.next()) * envelope(t);
  }
}

// --- The inverter: a rotary converter whose 400 Hz whine and rotor note spin up, run and
// spin down. The running loop is 1980 samples; its partials make whole cycles over it.
constexpr double kInverterLoopSamples = 1980;
constexpr double kInverterGain = 0.28;
constexpr Partial kInverterPartials[] = {{36, 1.0}, {72, 0.45}, {108, 0.22}, {144, 0.1}, {180, 0.32}, {360, 0.08}};
constexpr int kInverterWobbleCycles = 3;  // slow amplitude wobble of the rotor
constexpr double kInverterWobble = 0.12;
constexpr double kInverterHiss = 0.05;  // brush noise

double cycles_to_hz(double cycles, double samples) { return cycles * kRate / samples; }

// The inverter at speed `speed(t)` (1 = running) and loudness `level(t)`.
template <typename Speed, typename Level>
void inverter_spin(Signal& s, Noise& noise, Speed&& speed, Level&& level) {
  std::array<double, std::size(kInverterPartials)> phase{};
  double wobble = 0;
  Biquad brush = Biquad::bandpass(4500, 0.8);
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = double(i) / kRate, r = speed(t);
    double v = 0;
    for (size_t k = 0; k < phase.size(); ++k) {
      v += kInverterPartials[k].amp * std::sin(phase[k]);
      phase[k] += 2 * kPi * cycles_to_hz(kInverterPartials[k].cycles, kInverterLoopSamples) * r / kRate;
    }
    const double am = 1 + kInverterWobble * std::sin(wobble);
    wobble += 2 * kPi * cycles_to_hz(kInverterWobbleCycles, kInverterLoopSamples) * r / kRate;
    s[i] += level(t) * (kInverterGain * v * am + kInverterHiss * r * brush.run(noise.next()));
  }
}

const Click kRelayOn{0.004, 0.5, {900, 1800, 3100}, 0.006, 110, 0.012};
const Click kRelayOff{0.002, 0.4, {950, 1900, 3300}, 0.005, 120, 0.010};

// --- The starter: a geared motor that slows on each of the two compression strokes of the
// loop. Its fundamental is tuned so the motor makes whole turns over the loop.
constexpr int kStarterStrokes = 2;
constexpr double kStarterNominalHz = 95;
constexpr double kStarterSlowdown = 0.2;
constexpr Partial kStarterHarmonics[] = {{1, 1.0}, {2, 0.6}, {3, 0.35}, {4, 0.2}, {6, 0.12}, {9, 0.18}};

double starter_load(double phase) { return std::pow(0.5 - 0.5 * std::cos(2 * kPi * kStarterStrokes * phase), 3); }

// The motor fundamental that makes a whole number of cycles over `n` samples.
double starter_fundamental(size_t n) {
  double mean_speed = 0;
  for (size_t i = 0; i < n; ++i) mean_speed += 1 - kStarterSlowdown * starter_load(double(i) / double(n));
  mean_speed /= double(n);
  const double seconds = double(n) / kRate;
  return std::round(kStarterNominalHz * seconds * mean_speed) / (seconds * mean_speed);
}

void add_starter_motor(Signal& s) {
  const size_t n = s.size();
  const double f0 = starter_fundamental(n);
  double phase = 0;
  for (size_t i = 0; i < n; ++i) {
    const double load = starter_load(double(i) / double(n));
    double v = 0;
    for (const Partial& h : kStarterHarmonics) v += h.amp * std::sin(h.cycles * phase);
    s[i] += (0.55 + 0.45 * load) * v;
    phase += 2 * kPi * f0 * (1 - kStarterSlowdown * load) / kRate;
  }
}

// The chug after each compression: a low knock and a puff of low noise, wrapped round the loop.
void add_starter_chugs(Signal& s, Noise& noise) {
  const size_t n = s.size();
  const Signal puff = periodic_noise(n, noise, Biquad::lowpass(350, 0.7));
  const Signal clatter = periodic_noise(n, noise, Biquad::highpass(3000, 0.7));
  for (int k = 0; k < kStarterStrokes; ++k) {
    const double start = (k + 0.55) * double(n) / kStarterStrokes / kRate;
    add_mode(s, start, {70, 1.2, 0.05}, true);
    add_mode(s, start, {140, 0.5, 0.03}, true);
    for (size_t i = 0; i < n; ++i) {
      const size_t since = (i + n - at(start) % n) % n;
      s[i] += 3.0 * puff[i] * std::exp(-double(since) / kRate / 0.04);
    }
  }
  for (size_t i = 0; i < n; ++i) s[i] += 0.08 * clatter[i] * (0.5 + starter_load(double(i) / double(n)));
}

// --- The pitot test: a buzzer, 40 cycles over its 4540-sample loop (about 194 Hz), with
// harmonics lifted around the resonance of its case.
constexpr int kBuzzCycles = 40;
constexpr int kBuzzHarmonics = 24;
constexpr double kBuzzCaseHz = 2600;

double case_resonance(double hz) { return 1 + 1.2 / (1 + std::pow((hz - kBuzzCaseHz) / 700, 2)); }

}  // namespace

void magneto_click(Signal& s, Noise& noise) {
  const Click detent{0.001, 1.0, {1900, 3400, 5200}, 0.004, 240, 0.005};
  add_click(s, noise, detent);
  add_click(s, noise, bounce(detent, 0.008, 0.25));
  finish_once(s, 0.9);
}

void battery_switch(Signal& s, Noise& noise) {
  add_click(s, noise, {0.002, 0.3, {2600, 4400, 6900}, 0.004, 200, 0.005});  // lever leaves its detent
  toggle(s, noise, {0.014, 1.0, {2300, 3900, 6100}, 0.012, 150, 0.018}, 0.010);
}

void radio_knob_click(Signal& s, Noise& noise) {
  add_click(s, noise, {0.001, 1.0, {3800, 5600, 7900}, 0.0025, 400, 0.003});
  add_click(s, noise, {0.007, 0.2, {4100, 6000, 8300}, 0.002, 420, 0.003});
  finish_once(s, 0.8);
}

void master_switch(Signal& s, Noise& noise) {
  add_click(s, noise, {0.002, 0.25, {2800, 4700, 7200}, 0.004, 210, 0.005});
  toggle(s, noise, {0.010, 1.0, {2500, 4300, 6600}, 0.010, 170, 0.014}, 0.009);
}

void compressor_off(Signal& s, Noise& noise) {
  add_click(s, noise, {0.004, 0.8, {1400, 2600, 4300}, 0.007, 130, 0.014});  // knob pushed home
  add_gliding_hiss(
      s, noise, 0.7, [](double t) { return 1800 + 3200 * std::exp(-t / 0.15); },
      [](double t) { return smoothstep((t - 0.015) / 0.015) * std::exp(-(t - 0.03) / 0.17); });
  add_filtered_noise(s, noise, Biquad::lowpass(200, 0.7), [](double t) { return 0.6 * std::exp(-t / 0.12); });
  add_click(s, noise, {0.52, 0.3, {700, 1300, 2500}, 0.008, 100, 0.02});  // valve seats
  fade_out(s, 0.015);
  scale_to_peak(s, 0.85);
}

void compressor_on(Signal& s, Noise& noise) {
  add_click(s, noise, {0.005, 0.7, {1600, 2900, 4700}, 0.006, 150, 0.012});  // knob pulled out
  const auto rush = [](double t) {
    return smoothstep((t - 0.035) / 0.04) * (0.35 + 0.65 * std::exp(-std::max(0.0, t - 0.075) / 0.06)) *
           (1 - smoothstep((t - 0.3) / 0.2));
  };
  add_filtered_noise(s, noise, Biquad::bandpass(3800, 0.6), rush);
  add_filtered_noise(s, noise, Biquad::lowpass(220, 0.7), [&](double t) { return 0.8 * rush(t); });
  for (size_t i = 0; i < s.size(); ++i)  // the valve whistles faintly while it opens
    s[i] += 0.02 * rush(double(i) / kRate) * std::sin(2 * kPi * 3150 * double(i) / kRate);
  fade_out(s, 0.01);
  scale_to_peak(s, 0.85);
}

void inverter_running(Signal& s, Noise& noise) {
  Signal tone(s.size());
  add_periodic(tone, kInverterPartials, kInverterGain);
  const Signal brush = periodic_noise(s.size(), noise, Biquad::bandpass(4500, 0.8));
  const double n = double(s.size());
  for (size_t i = 0; i < s.size(); ++i)
    s[i] += tone[i] * (1 + kInverterWobble * std::sin(2 * kPi * kInverterWobbleCycles * double(i) / n)) +
            kInverterHiss * brush[i];
}

void inverter_spin_down(Signal& s, Noise& noise) {
  const double length = double(s.size()) / kRate;
  inverter_spin(
      s, noise, [](double t) { return 0.35 + 0.65 * std::exp(-t / 0.09); },
      [&](double t) { return std::exp(-t / 0.08) * (1 - smoothstep(t / length)); });
  add_click(s, noise, kRelayOff);
  fade_out(s, 0.004);
}

void inverter_spin_up(Signal& s, Noise& noise) {
  const double length = double(s.size()) / kRate;
  const auto speed = [&](double t) { return 0.04 + 0.96 * smoothstep(t / (length - 0.16)); };
  inverter_spin(s, noise, speed, [&](double t) { return 0.25 + 0.75 * speed(t); });
  add_click(s, noise, kRelayOn);
  fade_out(s, 0.008);
}

void primer_stroke(Signal& s, Noise& noise) {
  add_click(s, noise, {0.004, 0.5, {1800, 3000, 4600}, 0.004, 200, 0.006});  // knob unlocks
  add_filtered_noise(s, noise, Biquad::bandpass(900, 1.2), [](double t) { return 0.25 * hump(t, 0.02, 0.09, 0.17); });
  add_gliding_hiss(
      s, noise, 1.5, [](double t) { return 1200 + 1200 * smoothstep((t - 0.19) / 0.14); },
      [](double t) { return 0.9 * hump(t, 0.19, 0.23, 0.34); });  // fuel squirts
  add_bubbles(s, noise, 14, 0.2, 0.33, 350, 800);
  add_click(s, noise, {0.355, 0.8, {1500, 2600, 4100}, 0.006, 140, 0.012});  // plunger seats
  fade_out(s, 0.01);
  scale_to_peak(s, 0.85);
}

void tank_selector_click(Signal& s, Noise& noise) {
  const Click detent{0.003, 1.0, {1200, 2100, 3300}, 0.006, 120, 0.010};
  add_click(s, noise, detent);
  add_click(s, noise, bounce(detent, 0.012, 0.3));
  finish_once(s, 0.9);
}

void hand_pump_stroke(Signal& s, Noise& noise) {
  for (double t = 0.01; t < 0.19; t += 1 / (70 - 30 * (t - 0.01) / 0.18)) {  // the lever creaks
    const double a = 0.3 * hump(t, 0.0, 0.1, 0.2);
    add_mode(s, t, {950, a, 0.005});
    add_mode(s, t, {1750, 0.6 * a, 0.004});
  }
  add_filtered_noise(s, noise, Biquad::lowpass(500, 0.8), [](double t) { return 2.0 * hump(t, 0.04, 0.16, 0.32); });
  add_bubbles(s, noise, 8, 0.12, 0.3, 250, 500);
  add_click(s, noise, {0.215, 1.0, {620, 1150, 2300}, 0.012, 90, 0.03});  // the stroke bottoms out
  fade_out(s, 0.01);
  scale_to_peak(s, 0.85);
}

void switch_off_click(Signal& s, Noise& noise) {
  toggle(s, noise, {0.002, 1.0, {2000, 3500, 5600}, 0.007, 160, 0.010}, 0.011);
}

void switch_click(Signal& s, Noise& noise) {
  toggle(s, noise, {0.002, 1.0, {2700, 4500, 7000}, 0.006, 190, 0.008}, 0.009);
}

void starter_cranking(Signal& s, Noise& noise) {
  add_starter_motor(s);
  add_starter_chugs(s, noise);
  scale_to_peak(s, 0.8);
}

void clock_knob_click(Signal& s, Noise& noise) {
  constexpr double kTicks[] = {0.002, 0.012, 0.022};
  double strength = 1.0;
  for (double t : kTicks) {
    add_click(s, noise, {t, strength, {5200, 7400, 9100}, 0.0015, 600, 0.002});
    strength *= 0.6;
  }
  finish_once(s, 0.7);
}

void pitot_test_buzz(Signal& s, Noise& noise) {
  std::array<Partial, kBuzzHarmonics> harmonics;
  for (int k = 1; k <= kBuzzHarmonics; ++k) {
    const double hz = cycles_to_hz(kBuzzCycles * k, double(s.size()));
    harmonics[k - 1] = {kBuzzCycles * k, case_resonance(hz) / std::pow(k, 0.9), kPi * (0.5 + 0.5 * noise.next())};
  }
  add_periodic(s, harmonics);
  scale_to_peak(s, 0.75);
}

}  // namespace q58::synth
