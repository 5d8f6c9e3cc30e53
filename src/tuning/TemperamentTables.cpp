// The temperaments' data (TemperamentTables.inc) and its lookups.
#include <iterator>

#include "framework/Text.h"
#include "tuning/Temperaments.h"

namespace tuning {
namespace {

#include "tuning/TemperamentTables.inc"

// The lookups index these arrays without a check at run time, so a table of the wrong length has
// to stop the build here.
static_assert(std::size(kTonicPitchClasses) == kKeyCount);
static_assert(std::size(kHistorical) == kHistoricalCount);
static_assert(std::size(kPythagoreanTonics) == kKeyCount && std::size(kPythagoreanRatios) == kPitchClassCount);
static_assert(std::size(kJustTonics) == kKeyCount && std::size(kJustRatios) == kPitchClassCount);
static_assert(std::size(kHarmonicTonics) == kKeyCount && std::size(kHarmonicRatios) == kPitchClassCount);
static_assert(std::size(kMinorJustTonics) == kKeyCount && std::size(kMinorJustRatios) == kPitchClassCount);

}  // namespace

// 14 stays 14, while -1 and 15 both become 0; the lookups by key below rely on this for their
// range.
int32_t KeyIndex(int32_t keyN) { return keyN >= 0 && keyN < kKeyCount ? keyN : 0; }

int32_t TonicPitchClass(int32_t keyN) { return kTonicPitchClasses[KeyIndex(keyN)]; }

const RatioData& Pythagorean() {
  // Built on the first call and kept until the program ends, so callers may hold the reference.
  // The last value asks for frequencies rounded to thousandths.
  static const RatioData d{kPythagoreanTonics, kPythagoreanRatios, kPythagoreanLabels, true};
  return d;
}

const RatioData& Just() {
  static const RatioData d{kJustTonics, kJustRatios, kJustLabels, true};
  return d;
}

const RatioData& Harmonic() {
  static const RatioData d{kHarmonicTonics, kHarmonicRatios, kHarmonicLabels, true};
  return d;
}

const RatioData& MinorJust() {
  // False here: the frequency column prints the stored single-precision value unrounded.
  static const RatioData d{kMinorJustTonics, kMinorJustRatios, kMinorJustLabels, false};
  return d;
}

QString MinorJustKeyName(int32_t keyN) {
  // NthField counts from 1, so key index 0 takes field 1.
  return fw::NthField(QString::fromUtf16(kMinorJustKeyNames), QStringLiteral(","), KeyIndex(keyN) + 1);
}

const HistoricalData* Historical(int32_t n) {
  // n counts from 1 and the array from 0.
  return n >= 1 && n <= kHistoricalCount ? &kHistorical[n - 1] : nullptr;
}

QString EqualLabels() { return QString::fromUtf16(kEqualLabels); }

}  // namespace tuning
