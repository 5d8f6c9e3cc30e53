// The long texts of the hidden data labels: the digits of pi and the chord
// progression presets.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <cmath>

#include "framework/Text.h"
#include "test_support.h"
#include "window/LongTexts.h"

namespace {

// Checks the stored long texts against expectations kept apart from them: included tables of
// checksums and lengths, digits of pi computed on the spot, and chord entries written out as
// literals. TextNamed turns a table name into its text and Sha1 digests that text's UTF-8 bytes.
// SeriesFraction feeds PiHexDigits, which yields a few digits from deep inside pi without working
// out those before them. The tests share no changing state, so they can run in any order.
struct Check {
  const char* name;
  const char* sha1;
  int characters;
  int bytes;
};
const Check kChecks[] = {
#include "long_text_checksums.inc"
};

// Expected shape of one chord list: entries counts its comma-separated fields, characters its
// UTF-16 units.
struct CordMeta {
  int index;
  const char* category;
  int entries;
  int characters;
};
const CordMeta kCordMeta[] = {
#include "progression_presets.inc"
};

QString Sha1(const QString& s) {
  return QString::fromLatin1(QCryptographicHash::hash(s.toUtf8(), QCryptographicHash::Sha1).toHex());
}

// Names other than data0 carry the list index after four leading characters. toInt yields 0 when
// that rest is not a number, so the table's names must keep this shape.
const QString& TextNamed(const QString& name) {
  if (name == QLatin1String("data0")) return Data0Text();
  return CordDataText(name.mid(4).toInt());
}

TEST(LongTexts, ChecksumsLengthsAndBytes) {
  ASSERT_EQ(std::size(kChecks), 9u);
  for (const Check& c : kChecks) {
    const QString& t = TextNamed(QLatin1String(c.name));
    EXPECT_EQ(Sha1(t), QLatin1String(c.sha1)) << c.name;
    // size() counts UTF-16 units, so it differs from the byte count below wherever a text leaves
    // ASCII.
    EXPECT_EQ(t.size(), c.characters) << c.name;
    EXPECT_EQ(t.toUtf8().size(), c.bytes) << c.name;
  }
}

// The hexadecimal digit of pi at a place after the point (0 is the first),
// by the Bailey-Borwein-Plouffe digit extraction; independent of the stored
// text.
double SeriesFraction(int j, int n) {
  // Holds the fractional part of the sum of 16^(n-k)/(8k+j); whole parts don't affect the digits
  // wanted.
  double s = 0;
  for (int k = 0; k <= n; ++k) {
    const int r = 8 * k + j;
    // 16^(n-k) mod r
    long long p = 1, b = 16 % r;
    // Square and multiply: for n-k = 5, binary 101, p takes 16 and then 16^4. Reducing mod r at
    // each step keeps the products well within long long.
    for (int e = n - k; e > 0; e >>= 1) {
      if (e & 1) p = p * b % r;
      b = b * b % r;
    }
    s += double(p) / r;
    // Dropping the whole part at each step keeps s below 1, which saves the double's precision for
    // the fraction.
    s -= std::floor(s);
  }
  // Past n the powers of 16 are negative, so the terms shrink fast and the break comes long before
  // the hundredth.
  for (int k = n + 1; k <= n + 100; ++k) {
    const double t = std::pow(16.0, n - k) / (8 * k + j);
    if (t < 1e-17) break;
    s += t;
  }
  return s - std::floor(s);
}

// Rounding errors of the n+1 terms add up, so just the first few digits come out right; the test
// asks for six at most.
QString PiHexDigits(int n, int count) {
  double x = 4 * SeriesFraction(1, n) - 2 * SeriesFraction(4, n) - SeriesFraction(5, n) - SeriesFraction(6, n);
  // The subtractions can leave x negative; floor moves it into 0 to 1, -0.75 becoming 0.25, so
  // that d below stays within 0 to 15.
  x -= std::floor(x);
  QString out;
  for (int i = 0; i < count; ++i) {
    x *= 16;
    // With n = 0, x is 0.14159: times 16 gives 2.265, digit 2, and the remaining 0.265 gives 4.
    const int d = int(x);
    out += QLatin1Char("0123456789abcdef"[d]);
    x -= d;
  }
  return out;
}

TEST(LongTexts, Data0HoldsTheHexDigitsOfPi) {
  const QString& t = Data0Text();
  // 65536 digits and one closing carriage return.
  ASSERT_EQ(t.size(), 65537);
  EXPECT_TRUE(t.startsWith(QLatin1String("243f6a8885a308d3")));
  EXPECT_EQ(t.back(), QLatin1Char('\r'));
  for (int i = 0; i < 65536; ++i) {
    const QChar c = t[i];
    ASSERT_TRUE((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f')))
        << "at " << i;
  }
  for (int place : {0, 1000, 9999, 32768, 50001, 65530}) {
    // Keeps the sample clear of the closing return; at 65530 exactly six digits are left.
    const int n = std::min(6, 65536 - place);
    EXPECT_EQ(t.mid(place, n), PiHexDigits(place, n)) << "at " << place;
  }
}

TEST(LongTexts, ProgressionCountsAndEntries) {
  int entries = 0, characters = 0;
  for (const CordMeta& m : kCordMeta) {
    const QString& t = CordDataText(m.index);
    EXPECT_EQ(fw::CountFields(t, QStringLiteral(",")), m.entries) << m.index;
    EXPECT_EQ(t.size(), m.characters) << m.index;
    EXPECT_FALSE(t.contains(QLatin1Char('\r')) || t.contains(QLatin1Char('\n')));
    EXPECT_FALSE(t.endsWith(QLatin1Char(',')));
    EXPECT_FALSE(t.contains(QLatin1String(",,")));
    entries += m.entries;
    characters += m.characters;
  }
  EXPECT_EQ(entries, 280);
  EXPECT_EQ(characters, 3645);
  // Written out apart from the included table, and adding up to the same 280.
  const int expected[8] = {35, 27, 32, 23, 35, 10, 80, 38};
  for (int k = 0; k < 8; ++k) EXPECT_EQ(fw::CountFields(CordDataText(k), QStringLiteral(",")), expected[k]);

  // NthField counts from 1, while CordDataText counts from 0.
  EXPECT_EQ(fw::NthField(CordDataText(0), QStringLiteral(","), 1), QStringLiteral("C F C G"));
  EXPECT_EQ(fw::NthField(CordDataText(0), QStringLiteral(","), 17), QStringLiteral("C F C G7 C"));
  EXPECT_EQ(fw::NthField(CordDataText(1), QStringLiteral(","), 1), QStringLiteral("Am Dm Am E"));
  EXPECT_EQ(fw::NthField(CordDataText(1), QStringLiteral(","), 12), QStringLiteral(" Am C Gm Em7"));
  EXPECT_EQ(fw::NthField(CordDataText(1), QStringLiteral(","), 14), QString::fromUtf8("Aｍ E7 Aｍ Am"));
  EXPECT_EQ(fw::NthField(CordDataText(1), QStringLiteral(","), 26), QStringLiteral("Bb E Am"));
  EXPECT_EQ(fw::NthField(CordDataText(2), QStringLiteral(","), 23), QStringLiteral("FM7 E7(+9) Amadd9"));
  EXPECT_EQ(fw::NthField(CordDataText(6), QStringLiteral(","), 73), QStringLiteral("C Eb D Eb C"));
  // Entries 6 and 7 are equal on purpose of the data: a duplicate counts as an entry of its own.
  EXPECT_EQ(fw::NthField(CordDataText(3), QStringLiteral(","), 6), fw::NthField(CordDataText(3), QStringLiteral(","), 7));
  // The full-width letter stands in 24 symbols, all in entries 18 to 21 of
  // the first list and 13 to 19 of the second.
  int fullWidth = 0;
  for (int k = 0; k < 8; ++k) {
    const QString& t = CordDataText(k);
    for (int e = 1; e <= fw::CountFields(t, QStringLiteral(",")); ++e) {
      const int n = int(fw::NthField(t, QStringLiteral(","), e).count(QChar(0xFF4D)));
      const bool expected = (k == 0 && e >= 18 && e <= 21) || (k == 1 && e >= 13 && e <= 19);
      EXPECT_EQ(n > 0, expected) << k << " " << e;
      fullWidth += n;
    }
  }
  EXPECT_EQ(fullWidth, 24);
  // The full-width letter is one character but three UTF-8 bytes, so these two lists take more
  // bytes than characters; the other six must match exactly.
  EXPECT_EQ(CordDataText(0).toUtf8().size(), 370);
  EXPECT_EQ(CordDataText(1).toUtf8().size(), 367);
  for (int k = 2; k < 8; ++k) EXPECT_EQ(CordDataText(k).toUtf8().size(), CordDataText(k).size()) << k;
  // An index outside 0 to 7 gives an empty text.
  EXPECT_TRUE(CordDataText(8).isEmpty());
  EXPECT_TRUE(CordDataText(-1).isEmpty());
}

}  // namespace
