// The framework's text functions.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "framework/Text.h"

using namespace fw;

namespace {

// Pins down the text functions, mostly by tables of input and expected result: fields, searching,
// substrings, case, replacing, and turning numbers into text and back. Positions and field numbers
// count from 1, and a search that finds nothing gives 0. The plain search and replace functions
// ignore case, while their variants ending in B match exactly; LenB and InStrB also count UTF-8
// bytes instead of characters.
struct FieldCase {
  const char* text;
  const char* sep;
  int n;
  const char* field;
};

// Field numbers below 1 or past the last field give an empty text. An empty separator leaves the
// whole text as field 1. Separators match without regard to case, so "aXbxc" split at "x" has "c"
// as field 3.
TEST(TextFields, NthFieldTable) {
  const FieldCase cases[] = {
      {"a,b,c", ",", 1, "a"},      {"a,b,c", ",", 3, "c"},     {"a,b,c", ",", 4, ""},
      {"a,b,c", ",", 0, ""},       {"a,b,c", ",", -1, ""},     {"a,,b", ",", 2, ""},
      {"a,,b", ",", 3, "b"},       {" x, y", ",", 2, " y"},    {"a<>b<>c", "<>", 2, "b"},
      {"aXbxc", "x", 3, "c"},      {"", ",", 1, ""},           {"abc", "", 1, "abc"},
      {"abc", "", 2, ""},          {"a,", ",", 2, ""},         {"C592 0008 C598", " ", 2, "0008"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(NthField(QString::fromUtf8(c.text), QString::fromUtf8(c.sep), c.n), QString::fromUtf8(c.field))
        << c.text << " / " << c.sep << " / " << c.n;
}

// A text has one field more than it has separators, so "a," has two, the second empty. The empty
// text is the exception, with no fields at all.
TEST(TextFields, CountFieldsTable) {
  const std::pair<const char*, int> cases[] = {
      {"", 0}, {"a", 1}, {"a,", 2}, {",", 2}, {"a,,b", 3}, {"a,b,c", 3},
  };
  for (const auto& [text, n] : cases) EXPECT_EQ(CountFields(QString::fromUtf8(text), ","), n) << text;
  // Blank-separated tokens: doubled, leading and trailing blanks make
  // empty tokens.
  EXPECT_EQ(CountFields("C592 0008 C598", " "), 3);
  // One leading, two middle and one trailing blank are four separators, hence five fields.
  EXPECT_EQ(CountFields(" C592  C598 ", " "), 5);
  EXPECT_EQ(CountFields(RTrim("C G7 C C "), " "), 4);
  EXPECT_EQ(CountFields(RTrim("   "), " "), 0);
}

TEST(TextFields, LookupTablesReadByFieldNumber) {
  const QString velocity = "3,5,7,8,9,A,B,D,F";
  // The tables are indexed from 0 but fields count from 1, so callers add 1.
  EXPECT_EQ(NthField(velocity, ",", 0 + 1), "3");
  EXPECT_EQ(NthField(velocity, ",", 4 + 1), "9");
  EXPECT_EQ(NthField(velocity, ",", 8 + 1), "F");
  const QString rows =
      "108,107,105,103,101,100,98,96,95,93,91,89,88,86,84,83,81,79,77,76,74,72,71,69,67,65,64,62,60,59,57,55,53,"
      "52,50,48,47,45,43,41,40,38,36,35,33,31,29,28,26,24,23,21";
  EXPECT_EQ(CountFields(rows, ","), 52);
  // The integer division gives (60 - 57) / 3 = 1, which is already a field number, so nothing is
  // added here.
  EXPECT_EQ(Val(NthField(rows, ",", (60 - 57) / 3)), 108);
  // Fields count characters: a full-width letter is one character.
  const QString chords = QString::fromUtf8("Cｍ7, Dｍ,E");
  EXPECT_EQ(NthField(chords, ",", 2), QString::fromUtf8(" Dｍ"));
  EXPECT_EQ(Len(NthField(chords, ",", 1)), 3);
  // The full-width letter takes three bytes in UTF-8, so the text has 1 + 3 + 1 = 5 bytes but 3
  // characters.
  EXPECT_EQ(LenB(NthField(chords, ",", 1)), 5);
}

TEST(TextSearch, InStrIgnoresCaseInStrBDoesNot) {
  EXPECT_EQ(InStr("Hello", "L"), 3);
  EXPECT_EQ(InStr("Hello", "x"), 0);
  // The search includes the start position itself, and the answer counts from the beginning of the
  // text, not from the start position.
  EXPECT_EQ(InStr(4, "Hello", "l"), 4);
  EXPECT_EQ(InStr(5, "Hello", "l"), 0);
  // An empty search text counts as not found.
  EXPECT_EQ(InStr("Hello", ""), 0);
  EXPECT_EQ(InStr(10, "abc", "a"), 0);
  // A start of 0 is taken as 1.
  EXPECT_EQ(InStr(0, "abc", "a"), 1);

  const QString allowed = "ABCDEFGMabdgimsu1345679#+-( )";
  EXPECT_EQ(Len(allowed), 29);
  // The list holds "C" but no "c". Only the exact search can reject a lowercase "c"; the one that
  // ignores case finds the capital.
  EXPECT_EQ(InStrB(allowed, "c"), 0);
  EXPECT_GT(InStr(allowed, "c"), 0);
  EXPECT_EQ(InStrB(allowed, "C"), 3);
  EXPECT_GT(InStrB(allowed, " "), 0);
  EXPECT_EQ(InStrB(allowed, QString::fromUtf8("ｍ")), 0);
  // Byte positions.
  EXPECT_EQ(InStrB(QString::fromUtf8("ｍa"), "a"), 4);
}

TEST(TextSubstrings, MidLeftRight) {
  EXPECT_EQ(Mid("Hello", 2), "ello");
  EXPECT_EQ(Mid("Hello", 2, 3), "ell");
  // A length reaching past the end is cut to what is there.
  EXPECT_EQ(Mid("Hello", 4, 10), "lo");
  // Position 0 gives nothing here, unlike InStr, which treats a start of 0 as 1.
  EXPECT_EQ(Mid("Hello", 0), "");
  EXPECT_EQ(Mid("Hello", 6), "");
  EXPECT_EQ(Mid("", 2), "");
  EXPECT_EQ(Mid("ab", 1, 0), "");
  EXPECT_EQ(Mid(QString::fromUtf8("曲名です"), 2, 2), QString::fromUtf8("名で"));

  EXPECT_EQ(LeftText("C494", 2), "C4");
  EXPECT_EQ(LeftText("ab", 5), "ab");
  EXPECT_EQ(LeftText("ab", -1), "");
  EXPECT_EQ(RightText("C494", 2), "94");
  EXPECT_EQ(RightText("ab", 0), "");
  // Running numbers: the last two characters of a blank and the number.
  EXPECT_EQ(RightText(" " + Str(1), 2), " 1");
  // Numbers of three digits lose their first: " 100" ends in "00".
  EXPECT_EQ(RightText(" " + Str(100), 2), "00");
  EXPECT_EQ(RightText(" " + Str(101), 2), "01");
  // Eight hexadecimal digits.
  EXPECT_EQ(RightText("00000000" + Hex(int32_t(0x1F4)), 8), "000001F4");
}

TEST(TextCharacters, LenAscChr) {
  EXPECT_EQ(Len(QString::fromUtf8("楽譜　演奏中")), 6);
  EXPECT_EQ(Asc("A"), 65);
  EXPECT_EQ(Asc(""), 0);
  EXPECT_EQ(Asc(QString::fromUtf8("あ")), 0x3042);
  // This character lies above U+FFFF, so QString stores it as two units. Asc must join them into
  // one code point, and Chr must split it again.
  EXPECT_EQ(Asc(QString::fromUtf8("\xF0\x9F\x98\x80")), 0x1F600);
  EXPECT_EQ(Chr(13), "\r");
  EXPECT_EQ(Chr(0x3042), QString::fromUtf8("あ"));
  EXPECT_EQ(Asc(Chr(0x1F600)), 0x1F600);
  EXPECT_EQ(Chr(-1), "");
  // A lone surrogate is no character, so like a negative code it gives an empty text.
  EXPECT_EQ(Chr(0xD800), "");
}

TEST(TextCase, CaseTrimAndComparison) {
  EXPECT_EQ(Uppercase("c4#b"), "C4#B");
  EXPECT_EQ(Lowercase("SUS4"), "sus4");
  EXPECT_EQ(Titlecase("hello big world"), "Hello Big World");
  // The ideographic space U+3000 is trimmed as well as tabs and blanks.
  EXPECT_EQ(Trim(QString::fromUtf8("\t a b \u3000")), "a b");
  EXPECT_EQ(LTrim("  a "), "a ");
  EXPECT_EQ(RTrim("C G7 C C "), "C G7 C C");
  EXPECT_EQ(RTrim("   "), "");

  EXPECT_TRUE(TextEquals("M7", "m7"));
  EXPECT_TRUE(TextEquals("eb", "EB"));
  EXPECT_FALSE(TextEquals("M7", "M7(9)"));
  // The third argument chooses the comparison: 0 is exact, 1 ignores case.
  EXPECT_NE(StrComp("M7", "m7", 0), 0);
  EXPECT_EQ(StrComp("M7", "m7", 1), 0);
  // By character code "B" (66) would come before "a" (97); ignoring case puts "a" first.
  EXPECT_LT(TextCompare("a", "B"), 0);
  EXPECT_GT(TextCompare("b", "A"), 0);
}

TEST(TextReplace, FirstAllAndExact) {
  // Replace changes only the first match, and the capital X counts as one.
  EXPECT_EQ(Replace("aXbx", "x", "-"), "a-bx");
  EXPECT_EQ(ReplaceAll("aXbx", "x", "-"), "a-b-");
  // The exact variant passes over the capital X and changes the x after it.
  EXPECT_EQ(ReplaceB("aXbx", "x", "-"), "aXb-");
  EXPECT_EQ(ReplaceAllB("xXx", "x", ""), "X");
  // Inserted text is not searched again; otherwise this replacement would never end.
  EXPECT_EQ(ReplaceAll("aaa", "a", "aa"), "aaaaaa");
  EXPECT_EQ(ReplaceAll("abc", "", "z"), "abc");
  EXPECT_EQ(ReplaceAll("a\rb\r", "\r", ""), "ab");
}

// Val skips leading blanks and reads the longest start of the text that forms a number: "1e+"
// gives 1 because the exponent has no digits, and "1,000" stops at the comma. The prefixes &h, &b
// and &o choose base 16, 2 and 8. Hexadecimal values are unsigned, so "&hFFFFFFFF" is 4294967295,
// not -1. Text with no number at its start gives 0.
TEST(TextNumbers, ValTable) {
  const std::pair<const char*, double> cases[] = {
      {"12", 12},       {"  12", 12},     {"\t-3.5", -3.5}, {"+.5", 0.5},        {"1.", 1},
      {"1e3", 1000},    {"2.5E-2", 0.025}, {"1e", 1},       {"1e+", 1},          {"12abc", 12},
      {"1,000", 1},     {"", 0},          {"abc", 0},       {"-", 0},            {".", 0},
      {"&h", 0},        {"&hF", 15},      {"&hff", 255},    {"&HFF", 255},       {"&h1G", 1},
      {"&hG", 0},       {"&b101", 5},     {"&o17", 15},     {"&hFFFFFFFF", 4294967295.0},
      {"  &h7F", 127},  {"0008", 8},      {"-0", 0},        {"440.00003", 440.00003},
  };
  for (const auto& [text, v] : cases) EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(text)), v) << text;
  // Full-width digits are not a number.
  EXPECT_EQ(Val(QString::fromUtf8("１２")), 0);
  // Too large an exponent gives infinity with the sign kept, and too small a one gives 0.
  EXPECT_EQ(Val("1e999"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(Val("-1e999"), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(Val("1e-999"), 0);
  // A code read as "&h" followed by the code.
  EXPECT_EQ(ToInt32(Val("&h" + QString("A")) + 1), 11);
}

TEST(TextNumbers, StrOfFloatingValues) {
  const std::pair<double, const char*> cases[] = {
      {440.0, "440"},
      {371.25, "371.25"},
      {260.741, "260.741"},
      {440.0 * std::pow(2.0, 10.0 / 1200.0) / std::pow(2.0, 900.0 / 1200.0) * 1.0, "263.1411"},
      {1.0 / 3.0, "0.3333333"},
      {-0.5, "-0.5"},
      {-0.0, "0"},
      {1234567.0, "1234567"},
      {12345678.0, "1.234568e+7"},
      {0.0001, "0.0001"},
      {0.00001, "1e-5"},
      {1e20, "1e+20"},
      {-2.5e-10, "-2.5e-10"},
      {std::numeric_limits<double>::infinity(), "INF"},
      {-std::numeric_limits<double>::infinity(), "-INF"},
      {std::nan(""), "NaN"},
  };
  for (const auto& [v, text] : cases) EXPECT_EQ(Str(v), QString(text)) << v;
  // Rounded frequencies and ratios show without trailing zeros.
  EXPECT_EQ(Str(Round(double(260.74075f) * 1000) / 1000), "260.741");
  EXPECT_EQ(Str(Round(1.11600049 * 10000) / 10000), "1.116");
  EXPECT_EQ(Str(Round(1.0 * 10000) / 10000), "1");
  // What Str writes, Val reads back (to 7 digits).
  EXPECT_DOUBLE_EQ(Val(Str(12345678.0)), 12345680.0);
}

TEST(TextNumbers, StrOfIntegersAndHex) {
  EXPECT_EQ(Str(-5), "-5");
  EXPECT_EQ(Str(0), "0");
  // This is 2^53 + 1, which a double cannot hold, so integers must not be written by way of
  // floating point.
  EXPECT_EQ(Str(int64_t(9007199254740993)), "9007199254740993");
  EXPECT_EQ(Str(uint8_t(200)), "200");
  EXPECT_EQ(CStr(1100), "1100");
  EXPECT_EQ(Hex(255), "FF");
  EXPECT_EQ(Hex(0), "0");
  // Negative numbers show their two's complement at the width of the argument's type, 8 digits for
  // 32 bits and 16 for 64.
  EXPECT_EQ(Hex(int32_t(-1)), "FFFFFFFF");
  EXPECT_EQ(Hex(int64_t(-1)), "FFFFFFFFFFFFFFFF");
  EXPECT_EQ(Hex(75), "4B");
  EXPECT_EQ(Bin(5), "101");
  EXPECT_EQ(Bin(uint8_t(0x81)), "10000001");
  EXPECT_EQ(Oct(8), "10");
}

TEST(TextNumbers, RoundingAndIntegerConversion) {
  // Halves round away from zero, on both sides of it.
  EXPECT_EQ(Round(2.5), 3);
  EXPECT_EQ(Round(-2.5), -3);
  EXPECT_EQ(Round(2.4999), 2);
  EXPECT_EQ(Round(-0.5), -1);
  EXPECT_EQ(Round((300 + 116) / 8.0) * 8, 416);
  // ToInt32 cuts the fraction off towards zero instead of rounding. Values outside the range stop
  // at its nearest end, and NaN gives 0.
  EXPECT_EQ(ToInt32(1823.99997), 1823);
  EXPECT_EQ(ToInt32(-1.5), -1);
  EXPECT_EQ(ToInt32(15385.6), 15385);
  EXPECT_EQ(ToInt32(3e9), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(ToInt32(-3e9), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(ToInt32(std::nan("")), 0);
}

// In a mask, 0 always shows a digit and # only a needed one, so 0.5 is ".5" under "#.##" but
// "0.50" under "0.00". A percent sign multiplies by 100 before rounding: 0.256 becomes 25.6 and
// then "26%". Semicolons separate the forms for positive, negative and zero values, and a
// backslash makes the next character literal. A negative value that rounds to zero loses its minus
// sign.
TEST(TextNumbers, FormatMasks) {
  struct Case {
    double v;
    const char* mask;
    const char* text;
  };
  const Case cases[] = {
      {1234.5, "#,##0.00", "1,234.50"}, {0.5, "#.##", ".5"},       {0.5, "0.00", "0.50"},
      {-3, "0", "-3"},                  {3, "+0", "+3"},           {-3, "+0", "-3"},
      {0.256, "0%", "26%"},             {-5, "#;(#)", "(5)"},      {0, "#;(#);zero", "zero"},
      {12, "\\#0", "#12"},              {1234567, "#,##0", "1,234,567"}, {2.5, "0", "3"},
      {-2.5, "0", "-3"},                {-0.001, "0.00", "0.00"},  {7, "000", "007"},
      {3.14159, "0.###", "3.142"},      {3.1, "0.0##", "3.1"},     {42, "0 Hz", "42 Hz"},
  };
  for (const auto& c : cases) EXPECT_EQ(Format(c.v, c.mask), QString(c.text)) << c.v << " " << c.mask;
}

}  // namespace
