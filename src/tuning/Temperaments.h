// The temperament calculations: values in, tuning tables and panel rows out.
//
// Tables (all kept by the window):
//  - p: tuned pitch per note number 0..144 in 1/256 semitone, 256 n being
//    the equal-tempered pitch of note n (A4 = note 69 = 17664 at 440 Hz);
//  - h: frequency in hertz per note number 0..144 (single precision);
//  - scale: the twelve degrees above the tonic in the tonic's own octave;
//  - sent: cents of each pitch class above the reference pitch class;
//  - sentStr: 23 ratio labels, comma-separated; field f labels the pitch
//    f - 12 semitones from the reference pitch class (field 12 is "1").
// A calculation writes only the entries it reaches; the others keep what an
// earlier one left in them.
//
// Numbers follow the program's conventions: a floating value stored into an
// Int32 table goes through fw::ToInt32 (the fraction dropped), "nearest"
// is fw::Round (halves away from zero), and texts are fw::Str.
//
// A key index outside 0..14 never reaches a table: it reads as C major.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace tuning {

constexpr int32_t kPitchClassCount = 12;
constexpr int32_t kKeyCount = 15;
constexpr int32_t kNoteTableSize = 145;
constexpr int32_t kLabelCount = 23;
constexpr int32_t kHistoricalCount = 4;
// Pitch class of the row that is always 440 Hz.
constexpr int32_t kPitchClassA = 9;
// The pitch every temperament is tuned to: A4, note 69, at 440 Hz.
constexpr int32_t kReferenceNote = 69;
constexpr double kReferenceHz = 440.0;

// Cents of a pitch class above C in equal temperament (also of a negative
// distance between pitch classes).
constexpr int32_t EqualCents(int32_t pitchClass) { return 100 * pitchClass; }

// keyN as the tables read it: itself within 0..14, else 0 (C major).
int32_t KeyIndex(int32_t keyN);
// Pitch class (0 = C .. 11 = B) of the major tonic of a key signature.
int32_t TonicPitchClass(int32_t keyN);

struct Fraction {
  int32_t num;
  int32_t den;
};

// A temperament given by ratios above the tonic of the key.
struct RatioData {
  const Fraction* tonics;   // kKeyCount tonic frequencies, as fractions of 440 Hz
  const Fraction* ratios;   // kPitchClassCount ratios, degree 0 (1/1) to 11
  const char16_t* labels;   // kLabelCount ratio labels
  bool thousandths;         // the frequency column rounded to thousandths
                            // (else the single-precision value as it prints)
};
const RatioData& Pythagorean();
const RatioData& Just();
const RatioData& Harmonic();
// The just temperament of the relative minor; its ratios start on the
// relative major's tonic and are used in their order, unsorted.
const RatioData& MinorJust();
// The name of the relative minor of a key signature ("イ短調" for keyN 0).
QString MinorJustKeyName(int32_t keyN);

// A historical temperament: cents of C..B above C and its ratio labels.
struct HistoricalData {
  const char16_t* labels;
  int32_t cents[kPitchClassCount];
};
// n = 1 meantone, 2 Werckmeister, 3 Kirnberger, 4 Vallotti and Young;
// nullptr for any other n.
const HistoricalData* Historical(int32_t n);

// The ratio labels of equal temperament.
QString EqualLabels();

// The window's tuning tables, written in place. p and h hold
// kNoteTableSize entries, scale and sent kPitchClassCount.
struct Tables {
  std::vector<int32_t>& p;
  std::vector<float>& h;
  std::vector<float>& scale;
  std::vector<int32_t>& sent;
  QString& sentStr;
};

// What one row of the tuning panel shows for its pitch class.
struct Row {
  QString ratio;       // ratio label against the reference pitch class
  int32_t cents = 0;   // cents above the reference pitch class (= sent(i))
  int32_t deviation = 0;  // cents - 100 (i - reference): the deviation from
                          // equal temperament
  QString frequency;   // frequency text of the pitch class from middle C
};
using Rows = std::array<Row, kPitchClassCount>;

// Field i - reference + 12 of a label text.
QString RatioLabel(const QString& labels, int32_t pitchClass, int32_t reference);

// A frequency given in cents above C, A (row 9) at 440 Hz:
// 440 x 2^((cents - centsOfA) / 1200); its text unrounded.
double CentFrequency(double cents, double centsOfA);
QString CentFrequencyText(double cents, double centsOfA);

// Equal temperament: p and h for notes 0..127, sent = 100 i, the equal
// labels; reference pitch class C.
Rows EqualTemperament(Tables& t);

// A ratio temperament on the tonic a of keyN: scale, h and p for notes
// a..a + 119, sent against the tonic, the temperament's labels; reference
// pitch class a.
Rows RatioTemperament(const RatioData& data, int32_t keyN, Tables& t);

// Historical temperament n (1..4): sent, sentStr and p for notes 0..143;
// reference pitch class C; the frequencies from the cents, to thousandths.
// Any other n fills from empty data: cents 0, labels "・・・", no
// frequencies.
Rows HistoricalTemperament(int32_t n, Tables& t);

// The temperament typed into the cent column (cents above C of C..B):
// p for notes 0..143, the frequency texts (A at 440 Hz) and the ratios of
// each row's frequency text to the tonic row's, to four decimals.
struct CentColumnTexts {
  std::array<QString, kPitchClassCount> frequencies;
  std::array<QString, kPitchClassCount> ratios;
};
CentColumnTexts CentColumnTemperament(const std::array<double, kPitchClassCount>& cents, int32_t keyN,
                                      std::vector<int32_t>& p);

}  // namespace tuning
