// The framework's text functions on QString.
//
// Conventions kept by every function here:
// - Characters are counted as QString code units. Every character the
//   program handles (ASCII, kana, kanji, full-width letters) is one unit;
//   only characters outside the Basic Multilingual Plane would count twice.
// - Positions are 1-based; 0 means "not found".
// - Matching ignores case as the framework's "=" does (InStr, Replace,
//   ReplaceAll, NthField, CountFields); the ...B variants match exactly.
// - Left and Right are control properties in the program's classes, so the
//   substring functions are named LeftText and RightText here (a member
//   named Left would hide a free function of that name inside a method).
#pragma once

#include <QByteArray>
#include <QString>
#include <concepts>
#include <cstdint>
#include <type_traits>

namespace fw {

// --- Comparison ---------------------------------------------------------

// The framework's "=" on texts: equal ignoring case.
bool TextEquals(const QString& a, const QString& b);
// Ordering ignoring case: negative, 0 or positive.
int TextCompare(const QString& a, const QString& b);
// mode 0 compares exactly (by code units), any other mode ignores case;
// the result is -1, 0 or 1.
int StrComp(const QString& a, const QString& b, int mode);

// --- Fields -------------------------------------------------------------

// Field n (from 1) of text split at sep; the empty text for n < 1, for n
// beyond the last field, and for an empty text. An empty separator leaves
// the whole text as field 1.
QString NthField(const QString& text, const QString& sep, int n);
// The number of fields: 0 for the empty text, else the number of
// separators plus one ("a,,b" has 3, "a," has 2, "," has 2).
int CountFields(const QString& text, const QString& sep);

// --- Searching and substrings -------------------------------------------

// Position (from 1) of the first find in text at or after start; 0 when
// absent or when find is empty. Ignores case.
int InStr(const QString& text, const QString& find);
int InStr(int start, const QString& text, const QString& find);
// Byte-exact search in the UTF-8 bytes: the result is a byte position
// (from 1), 0 when absent or when find is empty.
int InStrB(const QString& text, const QString& find);
int InStrB(int start, const QString& text, const QString& find);

// Characters from start (from 1) on, at most length of them (length < 0:
// to the end). A start below 1 or beyond the end gives the empty text.
QString Mid(const QString& text, int start, int length = -1);
// The first / last n characters (all of them when n is larger, none for
// n <= 0).
QString LeftText(const QString& text, int n);
QString RightText(const QString& text, int n);

int Len(const QString& text);
// The length of the text's UTF-8 form in bytes.
int LenB(const QString& text);

// The code point of the first character (a surrogate pair as one code
// point); 0 for the empty text.
int Asc(const QString& text);
// The text of one code point; empty for an invalid code point.
QString Chr(int codePoint);

QString Uppercase(const QString& text);
QString Lowercase(const QString& text);
// Each word's first letter upper case, the rest unchanged.
QString Titlecase(const QString& text);

// Whitespace (spaces, tabs, line ends and the other Unicode white space,
// the ideographic space included) removed at both ends / the start / the
// end.
QString Trim(const QString& text);
QString LTrim(const QString& text);
QString RTrim(const QString& text);

// The first / every occurrence of find replaced, matching ignoring case.
// An empty find changes nothing.
QString Replace(const QString& text, const QString& find, const QString& with);
QString ReplaceAll(const QString& text, const QString& find, const QString& with);
// The same, matching exactly.
QString ReplaceB(const QString& text, const QString& find, const QString& with);
QString ReplaceAllB(const QString& text, const QString& find, const QString& with);

// --- Numbers ------------------------------------------------------------

// The number at the start of text, after leading blanks and tabs:
//   - a decimal number: optional sign, digits with an optional fraction
//     ("12", "-3.5", "+.5", "1."), an optional exponent ("1e3", "2.5E-2");
//   - "&h" / "&H" and hexadecimal digits, "&o" and octal digits, "&b" and
//     binary digits, read as an unsigned number ("&hFF" is 255).
// Reading stops at the first character that does not belong to the number
// ("12abc" is 12, "1,000" is 1). A text with no number, "&h" alone
// included, gives 0. A decimal number too large for a double gives
// plus or minus infinity.
double Val(const QString& text);

// Numbers as the framework prints them.
// Integers: plain decimal, "-" before negative values.
template <std::integral T>
QString Str(T v) {
  if constexpr (std::is_same_v<T, bool>) return v ? QStringLiteral("1") : QStringLiteral("0");
  else return QString::number(v);
}
// Floating values: at most 7 significant digits, no trailing zeros and no
// trailing point ("440", "371.25", "263.1411", "0.3333333"); magnitudes
// from 1e7 on, and below 1e-4, in exponent form without padding
// ("1.234568e+7", "1e-5"). -0 prints as "0"; NaN as "NaN", infinities as
// "INF" and "-INF". A float is widened to double first.
QString Str(double v);
template <std::integral T>
QString CStr(T v) { return Str(v); }
inline QString CStr(double v) { return Str(v); }

// Upper-case hexadecimal / octal / binary digits of an integer; a negative
// value is written as its two's complement at the width of its type
// (Hex(int32_t(-1)) is "FFFFFFFF").
QString HexU64(uint64_t v);
QString OctU64(uint64_t v);
QString BinU64(uint64_t v);
template <std::integral T>
QString Hex(T v) { return HexU64(uint64_t(std::make_unsigned_t<T>(v))); }
template <std::integral T>
QString Oct(T v) { return OctU64(uint64_t(std::make_unsigned_t<T>(v))); }
template <std::integral T>
QString Bin(T v) { return BinU64(uint64_t(std::make_unsigned_t<T>(v))); }

// The framework's rounding: to the nearest integer, halves away from zero
// (Round(2.5) is 3, Round(-2.5) is -3).
double Round(double v);

// The framework's conversion of a Double to a 32-bit integer: the fraction
// is dropped (toward zero). Values beyond the Int32 range saturate at its
// ends and NaN gives 0, so no conversion is undefined.
int32_t ToInt32(double v);

// Formats a number by a mask:
//   "0"  a digit, written also when it is a leading or trailing zero;
//   "#"  a digit, left out when it is a leading or trailing zero;
//   "."  the decimal point; ","  thousands separators in the integer part;
//   "%"  multiplies by 100 and writes "%"; "-" / "+" write the sign ("+"
//        also for positive values); "\x" writes x; any other character is
//        written as it is.
// Up to three sections separated by ";": positive, negative (written
// without a sign of its own unless the section has "-"), zero. Without a
// "-" or "+" a negative value gets "-" in front. Values are rounded to the
// mask's decimals, halves away from zero.
QString Format(double v, const QString& mask);

}  // namespace fw
