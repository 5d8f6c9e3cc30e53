/*
 * Turns a temperament, given as ratios, as cents or as the equal division, into pitch and
 * frequency tables and the twelve panel rows. The equal, ratio and historical calculations
 * overwrite entries of the caller's Tables in place, set the label text, then build rows that read
 * those labels back through RatioLabel. The typed cent column takes a shorter path: it writes p
 * alone and returns texts. Cents become pitches in CentPitches, while ratios go through
 * logarithms.
 */
#include "tuning/Temperaments.h"

#include <cmath>

#include "framework/Text.h"

namespace tuning {
namespace {

const QString kComma = QStringLiteral(",");

// 2^(1/12), with 1/12 as the double 0.08333333333333333.
double Semitone() { return std::pow(2.0, 1.0 / 12.0); }

// The frequency to the nearest thousandth, as text ("440", "371.25").
QString Thousandths(double hz) { return fw::Str(fw::Round(hz * 1000.0) / 1000.0); }

// p(12 o + c) = cents(c) x 2.56 + 3072 o for octaves 0..11.
template <typename Cents>
void CentPitches(const Cents& cents, std::vector<int32_t>& p) {
  // Fills notes 0..143, so entry 144 keeps its value. With 702 cents in octave 5: 1797.12 + 15360
  // = 17157.12, stored as 17157.
  for (int32_t o = 0; o <= 11; ++o)
    for (int32_t c = 0; c < kPitchClassCount; ++c)
      p.at(size_t(12 * o + c)) = fw::ToInt32(double(cents[c]) * 2.56 + 3072.0 * o);
}

}  // namespace

QString RatioLabel(const QString& labels, int32_t pitchClass, int32_t reference) {
  // With both arguments in 0..11 the field stays within 1..23: C against a tonic of A reads field
  // 0 - 9 + 12 = 3.
  return fw::NthField(labels, kComma, pitchClass - reference + 12);
}

double CentFrequency(double cents, double centsOfA) {
  return kReferenceHz * std::pow(2.0, (cents - centsOfA) / 1200.0);
}

QString CentFrequencyText(double cents, double centsOfA) { return fw::Str(CentFrequency(cents, centsOfA)); }

Rows EqualTemperament(Tables& t) {
  t.sentStr = EqualLabels();
  const double semitone = Semitone();
  for (int32_t n = 0; n <= 127; ++n) {
    t.p.at(size_t(n)) = 256 * n;
    t.h.at(size_t(n)) = float(kReferenceHz * std::pow(semitone, double(n - kReferenceNote)));
  }
  Rows rows;
  for (int32_t i = 0; i < kPitchClassCount; ++i) {
    t.sent.at(size_t(i)) = EqualCents(i);
    // Reads h back, so the note loop must have run first.
    rows[size_t(i)] = {RatioLabel(t.sentStr, i, 0), EqualCents(i), 0, Thousandths(t.h.at(size_t(60 + i)))};
  }
  return rows;
}

Rows RatioTemperament(const RatioData& data, int32_t keyN, Tables& t) {
  const int32_t key = KeyIndex(keyN);
  const int32_t a = TonicPitchClass(key);
  const Fraction tonic = data.tonics[key];
  // Multiplying the double first keeps num / den from being an integer division.
  const float b = float(kReferenceHz * tonic.num / tonic.den);

  t.scale.at(0) = b;
  for (int32_t k = 1; k < kPitchClassCount; ++k) {
    const Fraction r = data.ratios[k];
    t.scale.at(size_t(k)) = float(double(b) * r.num / r.den);
  }
  t.sentStr = QString::fromUtf16(data.labels);

  const double lnSemitone = std::log(Semitone());
  // j = 5 is the tonic's own octave. The highest index, 108 + 11 + 11 = 130, fits the tables;
  // notes below a keep their old entries.
  for (int32_t j = 0; j <= 9; ++j) {
    for (int32_t k = 0; k < kPitchClassCount; ++k)
      t.h.at(size_t(12 * j + a + k)) = float(std::ldexp(double(t.scale.at(size_t(k))), j - 5));
    for (int32_t k = 0; k < kPitchClassCount; ++k) {
      const double hz = std::ldexp(double(t.scale.at(size_t(k))), j - 5);
      t.p.at(size_t(12 * j + a + k)) = fw::ToInt32((std::log(hz / kReferenceHz) / lnSemitone + kReferenceNote) * 256.0);
    }
  }

  Rows rows;
  // Rows run from C, so pitch classes before the tonic lie below it and get negative cents. On G
  // (a = 7), a C at 4/3 in the octave below gives 498 - 1200 = -702, deviation -702 + 700 = -2.
  const double tonicHz = double(t.h.at(size_t(a + 60)));
  for (int32_t i = 0; i < kPitchClassCount; ++i) {
    const float hz = t.h.at(size_t(i + 60));
    const int32_t cents = int32_t(fw::Round(1200.0 * std::log(double(hz) / tonicHz) / std::log(2.0)));
    t.sent.at(size_t(i)) = cents;
    rows[size_t(i)] = {RatioLabel(t.sentStr, i, a), cents, cents - EqualCents(i - a),
                       data.thousandths ? Thousandths(hz) : fw::Str(double(hz))};
  }
  return rows;
}

Rows HistoricalTemperament(int32_t n, Tables& t) {
  const HistoricalData* data = Historical(n);
  static const int32_t kNoCents[kPitchClassCount] = {};
  const int32_t* cents = data ? data->cents : kNoCents;
  t.sentStr = data ? QString::fromUtf16(data->labels) : QString::fromUtf16(u"\u30FB\u30FB\u30FB,").repeated(24);

  Rows rows;
  for (int32_t i = 0; i < kPitchClassCount; ++i) {
    t.sent.at(size_t(i)) = cents[i];
    // Every row's frequency from the set's own cents, A at 440 Hz, to the
    // thousandth as the other temperaments show theirs.
    rows[size_t(i)] = {RatioLabel(t.sentStr, i, 0), cents[i], cents[i] - EqualCents(i),
                       data ? Thousandths(CentFrequency(cents[i], cents[kPitchClassA])) : QString()};
  }
  // h and scale are not written here. With no data, all twelve notes of an octave get the same
  // pitch, 3072 o.
  CentPitches(cents, t.p);
  return rows;
}

CentColumnTexts CentColumnTemperament(const std::array<double, kPitchClassCount>& cents, int32_t keyN,
                                      std::vector<int32_t>& p) {
  CentPitches(cents, p);
  const int32_t a = TonicPitchClass(keyN);
  CentColumnTexts out;
  for (int32_t i = 0; i < kPitchClassCount; ++i)
    out.frequencies[size_t(i)] = CentFrequencyText(cents[size_t(i)], cents[kPitchClassA]);
  // The ratios come from the frequency texts as shown.
  const double tonicHz = fw::Val(out.frequencies[size_t(a)]);
  // Rows below the tonic give ratios under 1: equal-tempered C against A is 261.6256 / 440, shown
  // as 0.5946.
  for (int32_t i = 0; i < kPitchClassCount; ++i)
    out.ratios[size_t(i)] = fw::Str(fw::Round(fw::Val(out.frequencies[size_t(i)]) / tonicHz * 10000.0) / 10000.0);
  return out;
}

}  // namespace tuning
