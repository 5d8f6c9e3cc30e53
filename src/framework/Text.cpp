/*
 * Text and number functions on QString in which character positions count from 1 and 0 means not
 * found. Searching, splitting and comparing ignore case, except in the B variants and in StrComp
 * with mode 0. Val reads the longest number at the start of a text and Str writes one back in
 * short form. Format picks a section of its mask by the sign of the value, and FormatSection reads
 * that section twice, first to count placeholders and then to write. The functions share no state,
 * so they may be called in any order.
 */
#include "framework/Text.h"

#include <QChar>
#include <QStringList>
#include <QStringView>
#include <cmath>
#include <cstdio>
#include <limits>

namespace fw {

bool TextEquals(const QString& a, const QString& b) {
  return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

int TextCompare(const QString& a, const QString& b) {
  return QString::compare(a, b, Qt::CaseInsensitive);
}

int StrComp(const QString& a, const QString& b, int mode) {
  const int c = QString::compare(a, b, mode == 0 ? Qt::CaseSensitive : Qt::CaseInsensitive);
  // Reduced to -1, 0 or 1, whereas TextCompare passes on whatever magnitude Qt returns.
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// In "a,b,,c" field 3 is empty, and so is the answer for field 5, which does not exist;
// CountFields, 4 here, tells the two apart.
QString NthField(const QString& text, const QString& sep, int n) {
  if (n < 1 || text.isEmpty()) return QString();
  // An empty separator would match without moving from forward, so the whole text counts as one
  // field, in CountFields as well.
  if (sep.isEmpty()) return n == 1 ? text : QString();
  qsizetype from = 0;
  for (int field = 1;; ++field) {
    const qsizetype at = text.indexOf(sep, from, Qt::CaseInsensitive);
    if (field == n) return at < 0 ? text.mid(from) : text.mid(from, at - from);
    if (at < 0) return QString();
    from = at + sep.size();
  }
}

int CountFields(const QString& text, const QString& sep) {
  if (text.isEmpty()) return 0;
  if (sep.isEmpty()) return 1;
  int count = 1;
  qsizetype from = 0;
  for (;;) {
    const qsizetype at = text.indexOf(sep, from, Qt::CaseInsensitive);
    if (at < 0) return count;
    ++count;
    from = at + sep.size();
  }
}

int InStr(const QString& text, const QString& find) { return InStr(1, text, find); }

// The result counts from the start of the text, not from start: InStr(3, "abcabc", "A") is 4. An
// empty find gives 0, where Qt would report a match.
int InStr(int start, const QString& text, const QString& find) {
  if (find.isEmpty() || start > text.size()) return 0;
  if (start < 1) start = 1;
  const qsizetype at = text.indexOf(find, start - 1, Qt::CaseInsensitive);
  return at < 0 ? 0 : int(at) + 1;
}

int InStrB(const QString& text, const QString& find) { return InStrB(1, text, find); }

// Both start and the result count UTF-8 bytes and case matters. An "a" behind one two-byte letter
// is found at 3, where InStr says 2.
int InStrB(int start, const QString& text, const QString& find) {
  const QByteArray t = text.toUtf8(), f = find.toUtf8();
  if (f.isEmpty() || start > t.size()) return 0;
  if (start < 1) start = 1;
  const qsizetype at = t.indexOf(f, start - 1);
  return at < 0 ? 0 : int(at) + 1;
}

QString Mid(const QString& text, int start, int length) {
  if (start < 1 || start > text.size()) return QString();
  // A negative length stands for the rest of the text.
  if (length < 0) return text.mid(start - 1);
  return text.mid(start - 1, length);
}

QString LeftText(const QString& text, int n) { return n <= 0 ? QString() : text.left(n); }

QString RightText(const QString& text, int n) { return n <= 0 ? QString() : text.right(n); }

int Len(const QString& text) { return int(text.size()); }

int LenB(const QString& text) { return int(text.toUtf8().size()); }

int Asc(const QString& text) {
  if (text.isEmpty()) return 0;
  const QChar c = text.at(0);
  // A character above U+FFFF takes two QChars, which are joined into one code point; an unpaired
  // surrogate yields its own code.
  if (c.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate())
    return int(QChar::surrogateToUcs4(c, text.at(1)));
  return c.unicode();
}

QString Chr(int codePoint) {
  // Surrogate codes are no characters by themselves and would make malformed text.
  if (codePoint < 0 || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) return QString();
  const char32_t cp = char32_t(codePoint);
  return QString::fromUcs4(&cp, 1);
}

QString Uppercase(const QString& text) { return text.toUpper(); }

QString Lowercase(const QString& text) { return text.toLower(); }

QString Titlecase(const QString& text) {
  QString out = text;
  bool atWordStart = true;
  for (qsizetype i = 0; i < out.size(); ++i) {
    const QChar c = out.at(i);
    if (c.isLetterOrNumber()) {
      if (atWordStart) out[i] = c.toTitleCase();
      atWordStart = false;
    } else {
      // Punctuation starts a new word but other symbols do not: "don't" becomes "Don'T", while
      // "a+b" becomes "A+b". The remaining letters keep their case.
      atWordStart = c.isSpace() || c.isPunct();
    }
  }
  return out;
}

QString Trim(const QString& text) { return text.trimmed(); }

QString LTrim(const QString& text) {
  qsizetype i = 0;
  while (i < text.size() && text.at(i).isSpace()) ++i;
  return text.mid(i);
}

QString RTrim(const QString& text) {
  qsizetype n = text.size();
  while (n > 0 && text.at(n - 1).isSpace()) --n;
  return text.left(n);
}

namespace {

QString ReplaceImpl(const QString& text, const QString& find, const QString& with, bool all,
                    Qt::CaseSensitivity cs) {
  // An empty find would match at every position without advancing, and the loop would not end.
  if (find.isEmpty()) return text;
  QString out;
  qsizetype from = 0;
  for (;;) {
    const qsizetype at = text.indexOf(find, from, cs);
    if (at < 0) break;
    out += QStringView(text).mid(from, at - from);
    out += with;
    // The search goes on in the original text behind the match, so inserted text is not searched
    // again: replacing all "a" by "aa" in "aa" gives "aaaa" and ends.
    from = at + find.size();
    if (!all) break;
  }
  out += QStringView(text).mid(from);
  return out;
}

bool IsBlank(QChar c) { return c == u' ' || c == u'\t'; }

int DigitValue(QChar c, int base) {
  const char16_t u = c.unicode();
  int d = -1;
  if (u >= u'0' && u <= u'9') d = u - u'0';
  else if (u >= u'a' && u <= u'z') d = u - u'a' + 10;
  else if (u >= u'A' && u <= u'Z') d = u - u'A' + 10;
  return d >= 0 && d < base ? d : -1;
}

bool IsDecimalDigit(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

}  // namespace

QString Replace(const QString& text, const QString& find, const QString& with) {
  return ReplaceImpl(text, find, with, false, Qt::CaseInsensitive);
}
QString ReplaceAll(const QString& text, const QString& find, const QString& with) {
  return ReplaceImpl(text, find, with, true, Qt::CaseInsensitive);
}
QString ReplaceB(const QString& text, const QString& find, const QString& with) {
  return ReplaceImpl(text, find, with, false, Qt::CaseSensitive);
}
QString ReplaceAllB(const QString& text, const QString& find, const QString& with) {
  return ReplaceImpl(text, find, with, true, Qt::CaseSensitive);
}

// Whatever follows the number is ignored: "12abc" gives 12, and text without a leading number
// gives 0.
double Val(const QString& text) {
  const qsizetype n = text.size();
  qsizetype i = 0;
  while (i < n && IsBlank(text.at(i))) ++i;
  if (i + 1 < n && text.at(i) == u'&') {
    const char16_t k = text.at(i + 1).toLower().unicode();
    const int base = k == u'h' ? 16 : k == u'o' ? 8 : k == u'b' ? 2 : 0;
    if (base) {
      // Summed as a double, so long inputs lose low digits beyond 2^53 instead of wrapping. "&h1F"
      // runs 1, then 1 * 16 + 15 = 31; a prefix without digits gives 0.
      double v = 0;
      for (i += 2; i < n; ++i) {
        const int d = DigitValue(text.at(i), base);
        if (d < 0) break;
        v = v * base + d;
      }
      return v;
    }
    return 0;
  }
  const qsizetype begin = i;
  if (i < n && (text.at(i) == u'+' || text.at(i) == u'-')) ++i;
  qsizetype digits = 0;
  while (i < n && IsDecimalDigit(text.at(i))) { ++i; ++digits; }
  if (i < n && text.at(i) == u'.') {
    ++i;
    while (i < n && IsDecimalDigit(text.at(i))) { ++i; ++digits; }
  }
  // Digits on either side of the point are enough, so "5." and ".5" are numbers, while "-" and "."
  // are not.
  if (digits == 0) return 0;
  if (i < n && (text.at(i) == u'e' || text.at(i) == u'E')) {
    qsizetype j = i + 1;
    if (j < n && (text.at(j) == u'+' || text.at(j) == u'-')) ++j;
    if (j < n && IsDecimalDigit(text.at(j))) {
      while (j < n && IsDecimalDigit(text.at(j))) ++j;
      i = j;
    }
  }
  const QString number = text.mid(begin, i - begin);
  bool ok = false;
  const double v = number.toDouble(&ok);
  if (ok) return v;
  // Qt reports failure only for a magnitude out of the double's range: a
  // negative exponent means too small, anything else too large.
  const bool negative = number.startsWith(u'-');
  const qsizetype e = number.indexOf(u'e', 0, Qt::CaseInsensitive);
  if (e >= 0 && e + 1 < number.size() && number.at(e + 1) == u'-') return negative ? -0.0 : 0.0;
  return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
}

QString Str(double v) {
  if (std::isnan(v)) return QStringLiteral("NaN");
  if (std::isinf(v)) return v < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
  // Catches negative zero too, which printf would write as "-0".
  if (v == 0) return QStringLiteral("0");
  char buf[64];
  // Seven significant digits: 1234567.8 gives "1234568", and 12345678 gives "1.234568e+07",
  // shortened below to "1.234568e+7".
  std::snprintf(buf, sizeof buf, "%.7g", v);
  QString s = QString::fromLatin1(buf);
  // "%g" already drops trailing zeros; shorten the exponent ("e+07" to
  // "e+7").
  const qsizetype e = s.indexOf(u'e');
  if (e >= 0) {
    QString mant = s.left(e);
    const QChar sign = s.at(e + 1);
    QString exp = s.mid(e + 2);
    while (exp.size() > 1 && exp.startsWith(u'0')) exp.remove(0, 1);
    s = mant + u'e' + sign + exp;
  }
  return s;
}

namespace {

QString DigitsOf(uint64_t v, int base) {
  if (v == 0) return QStringLiteral("0");
  QString s;
  while (v) {
    const int d = int(v % uint64_t(base));
    // Remainders come lowest digit first, hence the prepend: 26 in base 16 yields "A", then "1A".
    s.prepend(QChar(d < 10 ? u'0' + d : u'A' + d - 10));
    v /= uint64_t(base);
  }
  return s;
}

}  // namespace

QString HexU64(uint64_t v) { return DigitsOf(v, 16); }
QString OctU64(uint64_t v) { return DigitsOf(v, 8); }
QString BinU64(uint64_t v) { return DigitsOf(v, 2); }

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
double Round(double v) { return std::round(v); }

int32_t ToInt32(double v) {
  if (std::isnan(v)) return 0;
  // Converting a double outside the int32 range is undefined in C++, so both ends saturate before
  // the cast. The cast itself cuts towards zero: -2.7 gives -2.
  if (v >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (v <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return int32_t(v);
}

namespace {

// Splits the mask into sections at unescaped ";".
QStringList MaskSections(const QString& mask) {
  QStringList out;
  QString cur;
  for (qsizetype i = 0; i < mask.size(); ++i) {
    const QChar c = mask.at(i);
    if (c == u'\\' && i + 1 < mask.size()) {
      // The backslash stays with its character, because FormatSection must still see that it is
      // escaped.
      cur += c;
      cur += mask.at(++i);
    } else if (c == u';') {
      out << cur;
      cur.clear();
    } else {
      cur += c;
    }
  }
  // Added even when empty, so the list has at least one section and Format can take the first
  // without a test.
  out << cur;
  return out;
}

// writeMinus asks for a leading minus where the mask has no sign of its own; Format passes false
// for a section already chosen by sign.
QString FormatSection(double v, const QString& mask, bool writeMinus) {
  // Analyse the mask.
  bool hasPoint = false, percent = false, thousands = false, hasSign = false;
  int intZeros = 0, intDigits = 0, fracZeros = 0, fracDigits = 0;
  for (qsizetype i = 0; i < mask.size(); ++i) {
    const QChar c = mask.at(i);
    if (c == u'\\') { ++i; continue; }
    if (c == u'.') { if (!hasPoint) hasPoint = true; continue; }
    if (c == u'%') percent = true;
    if (c == u',' && !hasPoint) thousands = true;
    if (c == u'-' || c == u'+') hasSign = true;
    if (c == u'0' || c == u'#') {
      if (hasPoint) {
        ++fracDigits;
        // The mask "0.0#" allows two decimals and demands one, so 2.5 is printed as "2.50" and
        // trimmed to "2.5".
        if (c == u'0') fracZeros = fracDigits;  // zeros up to the last '0'
      } else {
        ++intDigits;
        if (c == u'0' || intZeros) ++intZeros;  // zeros from the first '0'
      }
    }
  }
  double a = std::fabs(v) * (percent ? 100.0 : 1.0);
  const double scale = std::pow(10.0, fracDigits);
  // Rounded before printing so that halves go up in magnitude: 0.125 under "0.00" becomes 12.5,
  // then 13, then 0.13, where printf alone would give 0.12.
  a = std::round(a * scale) / scale;
  char buf[400];
  std::snprintf(buf, sizeof buf, "%.*f", fracDigits, a);
  QString num = QString::fromLatin1(buf);
  QString ip = num, fp;
  if (const qsizetype dot = num.indexOf(u'.'); dot >= 0) {
    ip = num.left(dot);
    fp = num.mid(dot + 1);
  }
  // Without a "0" before the point a lone zero is dropped: 0.5 under "#.##" gives ".5".
  if (ip == u"0" && intZeros == 0) ip.clear();
  while (ip.size() < intZeros) ip.prepend(u'0');
  while (fp.size() > fracZeros && fp.endsWith(u'0')) fp.chop(1);
  if (thousands) {
    // Works from the right so earlier insertions do not shift later ones: "1234567" becomes
    // "1234,567", then "1,234,567".
    for (qsizetype k = ip.size() - 3; k > 0; k -= 3) ip.insert(k, u',');
  }
  // Judged on the rounded value, so -0.001 under "0.00" shows "0.00" without a minus.
  const bool negative = v < 0 && (a != 0);
  // Write: literals around the digits in the order of the mask; the
  // integer digits go where the first digit placeholder stands, the
  // fraction where the point stands.
  QString out;
  bool digitsWritten = false, pointSeen = false;
  for (qsizetype i = 0; i < mask.size(); ++i) {
    const QChar c = mask.at(i);
    if (c == u'\\') {
      if (i + 1 < mask.size()) out += mask.at(++i);
      continue;
    }
    if (c == u'0' || c == u'#' || (c == u',' && !pointSeen)) {
      // The first placeholder writes the whole integer part and later ones write nothing: 1234
      // under "00:00" gives "1234:".
      if (!pointSeen && !digitsWritten) {
        out += ip;
        digitsWritten = true;
      }
      continue;
    }
    if (c == u'.' && !pointSeen) {
      pointSeen = true;
      if (!digitsWritten) {
        out += ip;
        digitsWritten = true;
      }
      // The point disappears with an empty fraction: 3 under "0.##" gives "3".
      if (!fp.isEmpty()) out += u'.' + fp;
      continue;
    }
    if (c == u'-') {
      if (negative) out += u'-';
      continue;
    }
    if (c == u'+') {
      out += negative ? u'-' : u'+';
      continue;
    }
    out += c;
  }
  if (!digitsWritten && (intDigits || fracDigits)) out += ip;
  // Goes before leading literals as well: -5 under "$0" gives "-$5".
  if (negative && writeMinus && !hasSign) out.prepend(u'-');
  return out;
}

}  // namespace

QString Format(double v, const QString& mask) {
  const QStringList sections = MaskSections(mask);
  if (v == 0 && sections.size() >= 3) return FormatSection(0, sections.at(2), false);
  // The section's own literals show the sign: -5 under "0;(0)" gives "(5)". An empty second
  // section gives empty text for a negative value. The choice uses the value before rounding, so
  // -0.001 lands here and not in the zero section.
  if (v < 0 && sections.size() >= 2) return FormatSection(v, sections.at(1), false);
  return FormatSection(v, sections.at(0), true);
}

}  // namespace fw
