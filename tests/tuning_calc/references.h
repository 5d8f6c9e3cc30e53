// Reference tunings built from their definitions (ratios, chains of fifths
// tempered by fractions of a comma), independent of the program's data.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cmath>
#include <vector>

namespace ref {

inline double Cents(double ratio) { return 1200.0 * std::log2(ratio); }
inline double Ratio(double cents) { return std::pow(2.0, cents / 1200.0); }

inline const double kFifth = Cents(1.5);
inline const double kPythagoreanComma = Cents(531441.0 / 524288.0);
inline const double kSyntonicComma = Cents(81.0 / 80.0);

// Cents above C of C..B, from a chain of eleven fifths rising from the
// pitch class `start` (the twelfth fifth closes the circle).
inline std::array<double, 12> FromFifths(int start, const std::array<double, 11>& fifths) {
  std::array<double, 12> pos{};
  int pc = start;
  double at = 0;
  pos[size_t(pc)] = 0;
  for (double f : fifths) {
    pc = (pc + 7) % 12;
    at += f;
    pos[size_t(pc)] = at;
  }
  const double c = pos[0];
  for (double& x : pos) x = std::fmod(std::fmod(x - c, 1200.0) + 1200.0, 1200.0);
  return pos;
}

inline std::array<double, 11> Fifths(std::initializer_list<double> first, double rest) {
  std::array<double, 11> f;
  f.fill(rest);
  size_t i = 0;
  for (double x : first) f[i++] = x;
  return f;
}

// Quarter-comma meantone: eleven fifths narrowed by 1/4 syntonic comma,
// from E flat to G sharp.
inline std::array<double, 12> Meantone() { return FromFifths(3, Fifths({}, kFifth - kSyntonicComma / 4)); }

// Werckmeister III: C-G, G-D, D-A and B-F sharp narrowed by 1/4
// Pythagorean comma, the other fifths pure.
inline std::array<double, 12> WerckmeisterIII() {
  const double t = kFifth - kPythagoreanComma / 4;
  return FromFifths(0, Fifths({t, t, t, kFifth, kFifth, t}, kFifth));
}

// Kirnberger III: C-G-D-A-E narrowed by 1/4 syntonic comma (E a pure
// third), E-B-F sharp pure, and pure fifths from D flat up to C.
inline std::array<double, 12> KirnbergerIII() {
  const double t = kFifth - kSyntonicComma / 4;
  return FromFifths(1, Fifths({kFifth, kFifth, kFifth, kFifth, kFifth, t, t, t, t, kFifth, kFifth}, kFifth));
}

// Young's second temperament: the six fifths from C to F sharp narrowed by
// 1/6 Pythagorean comma, the other five pure.
inline std::array<double, 12> YoungII() {
  const double t = kFifth - kPythagoreanComma / 6;
  return FromFifths(0, Fifths({t, t, t, t, t, t}, kFifth));
}

inline std::array<double, 12> Equal() {
  std::array<double, 12> c{};
  for (int i = 0; i < 12; ++i) c[size_t(i)] = 100.0 * i;
  return c;
}

// Brings a ratio into the octave [1, 2).
inline double InOctave(double r) {
  while (r >= 2) r /= 2;
  while (r < 1) r *= 2;
  return r;
}

// Ratios of degrees 0..11 above the tonic.
using Ratios = std::array<double, 12>;

// Pythagorean: the fifths from -4 (A flat) to +7 (C sharp) above the tonic.
inline Ratios Pythagorean() {
  Ratios r{};
  for (int n = -4; n <= 7; ++n) r[size_t(((7 * n) % 12 + 12) % 12)] = InOctave(std::pow(1.5, n));
  return r;
}

// Just: the 5-limit lattice, 3^x 5^y for each degree.
inline Ratios Just() {
  const int xy[12][2] = {{0, 0}, {-1, -1}, {2, 0}, {1, -1}, {0, 1}, {-1, 0},
                         {2, 1}, {1, 0},   {0, -1}, {-1, 1}, {2, -1}, {1, 1}};
  Ratios r{};
  for (int k = 0; k < 12; ++k) r[size_t(k)] = InOctave(std::pow(3.0, xy[k][0]) * std::pow(5.0, xy[k][1]));
  return r;
}

// Harmonic: the just scale with 10/9, 25/18 and the seventh harmonic 7/4.
inline Ratios Harmonic() {
  return {1.0, 10.0 / 9, 9.0 / 8, 6.0 / 5, 5.0 / 4, 4.0 / 3, 25.0 / 18, 3.0 / 2, 8.0 / 5, 5.0 / 3, 7.0 / 4, 15.0 / 8};
}

// Minor-key just, degrees in their listed order.
inline Ratios MinorJust() {
  return {1.0, 81.0 / 80, 9.0 / 8, 5.0 / 4, 6.0 / 5, 45.0 / 32, 27.0 / 20, 3.0 / 2, 5.0 / 3, 27.0 / 16, 15.0 / 8, 9.0 / 5};
}

// Pitch class of the major tonic of a key signature: 0..7 sharps climb by
// fifths from C, 1..7 flats (keyN 8..14) fall by fifths.
inline int Tonic(int keyN) { return keyN <= 7 ? (7 * keyN) % 12 : ((-7 * (keyN - 7)) % 12 + 12) % 12; }

// The tonic frequency that puts A (note 69) at 440 Hz.
inline double TonicHz(const Ratios& r, int tonic) {
  return 440.0 / r[size_t((9 - tonic + 12) % 12)] * (tonic > 9 ? 2.0 : 1.0);
}

// The value of a ratio label: "n/d" or a decimal.
inline double LabelValue(const QString& label) {
  const QStringList parts = label.split(QLatin1Char('/'));
  if (parts.size() == 2) return parts[0].toDouble() / parts[1].toDouble();
  return label.toDouble();
}

}  // namespace ref
