// Measures that tell one instrument's sound from another's in a mono
// recording at 48 kHz: its envelope, its third-octave band levels, and how much of it
// is noise-like high-frequency energy.
#pragma once

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

namespace soundfeatures {

constexpr int kRate = 48000;

// RMS of consecutive blocks of blockMs, scaled so that the loudest block is 1.
inline std::vector<double> Envelope(const std::vector<float>& s, double blockMs = 20) {
  const size_t n = size_t(blockMs * kRate / 1000);
  std::vector<double> env;
  for (size_t at = 0; at + n <= s.size(); at += n) {
    double sum = 0;
    for (size_t i = at; i < at + n; ++i) sum += double(s[i]) * s[i];
    env.push_back(std::sqrt(sum / n));
  }
  const double top = env.empty() ? 0 : *std::max_element(env.begin(), env.end());
  if (top > 0)
    for (double& e : env) e /= top;
  return env;
}

// Mean absolute difference of two measures of the same kind (envelopes:
// 0 the same shape, 1 at most; band levels: in dB).
inline double MeanDifference(const std::vector<double>& a, const std::vector<double>& b) {
  const size_t n = std::min(a.size(), b.size());
  double d = 0;
  for (size_t i = 0; i < n; ++i) d += std::fabs(a[i] - b[i]);
  return n ? d / n : 0;
}

inline void Fft(std::vector<std::complex<double>>& x) {
  const size_t n = x.size();
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(x[i], x[j]);
  }
  for (size_t len = 2; len <= n; len <<= 1) {
    const std::complex<double> w = std::polar(1.0, -2 * M_PI / double(len));
    for (size_t i = 0; i < n; i += len) {
      std::complex<double> u = 1;
      for (size_t k = 0; k < len / 2; ++k, u *= w) {
        const std::complex<double> a = x[i + k], b = x[i + k + len / 2] * u;
        x[i + k] = a + b;
        x[i + k + len / 2] = a - b;
      }
    }
  }
}

// Energy in third-octave bands from 50 Hz to 16 kHz of the first 2^15
// samples (0.68 s, Hann window), in dB relative to the total, floored at
// -60 dB.
inline std::vector<double> BandLevels(const std::vector<float>& s) {
  const size_t n = 1 << 15;
  std::vector<std::complex<double>> x(n);
  for (size_t i = 0; i < n && i < s.size(); ++i) x[i] = s[i] * (0.5 - 0.5 * std::cos(2 * M_PI * double(i) / n));
  Fft(x);
  std::vector<double> bands;
  double total = 0;
  for (double lo = 50; lo < 16000; lo *= std::pow(2.0, 1.0 / 3)) {
    const double hi = lo * std::pow(2.0, 1.0 / 3);
    double e = 0;
    for (size_t k = size_t(lo * n / kRate); k < size_t(hi * n / kRate) && k < n / 2; ++k) e += std::norm(x[k]);
    bands.push_back(e);
    total += e;
  }
  for (double& b : bands) b = std::max(-60.0, 10 * std::log10(total > 0 ? std::max(b, 1e-30) / total : 1e-30));
  return bands;
}

// The RMS frequency of a stretch, in Hz: sqrt(E[x'^2] / E[x^2]) scaled by
// the sample rate. A pitched low note stays in the hundreds of hertz; the
// noise of cymbals and hi-hats lies in the kilohertz.
inline double RmsFrequency(const std::vector<float>& s, size_t from, size_t to) {
  double e = 0, d = 0;
  for (size_t i = std::max<size_t>(from, 1); i < to && i < s.size(); ++i) {
    e += double(s[i]) * s[i];
    const double diff = double(s[i]) - s[i - 1];
    d += diff * diff;
  }
  if (e <= 0) return 0;
  // For a sine of frequency f the ratio is (2 sin(pi f / rate))^2.
  const double r = std::min(4.0, d / e);
  return std::asin(std::sqrt(r) / 2) * kRate / M_PI;
}

}  // namespace soundfeatures
