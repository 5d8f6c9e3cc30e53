// The signature tables and menus.
#include "staff/Signatures.h"

#include "framework/Text.h"

namespace staff {
namespace {

// One key of the menu. The item text is also what ChooseKeyItem finds the key by, so it must
// differ from row to row.
struct KeyRow {
  const char16_t* item;
  const char* picture;
};
struct TimeRow {
  const char16_t* item;
  const char* picture;
  bool secondSheet;
};

// The key and metre tables.
const char16_t kTonicOffsetList[] = u"0,4,1,5,2,6,3,7,-4,-1,-5,-2,-6,-3,-7";
// The names are cut at commas, so a name must not contain one; the slash parts the major key from
// its relative minor. The order is that of kTonicOffsetList and kKeyRows.
const char16_t kKeyNameList[] = u"\u30CF\u9577\u8ABF/\u30A4\u77ED\u8ABF,\u30C8\u9577\u8ABF/\u30DB\u77ED\u8ABF,\u30CB\u9577\u8ABF/\u30ED\u77ED\u8ABF,\u30A4\u9577\u8ABF/\u5B30\u30D8\u77ED\u8ABF,\u30DB\u9577\u8ABF/\u5B30\u30CF\u77ED\u8ABF,\u30ED\u9577\u8ABF/\u5B30\u30C8\u77ED\u8ABF,\u5B30\u30D8\u9577\u8ABF/\u5B30\u30CB\u77ED\u8ABF,\u5B30\u30CF\u9577\u8ABF/\u5B30\u30A4\u77ED\u8ABF,\u30D8\u9577\u8ABF/\u30CB\u77ED\u8ABF,\u5909\u30ED\u9577\u8ABF/\u30C8\u77ED\u8ABF,\u5909\u30DB\u9577\u8ABF/\u30CF\u77ED\u8ABF,\u5909\u30A4\u9577\u8ABF/\u30D8\u77ED\u8ABF,\u5909\u30CB\u9577\u8ABF/\u5909\u30ED\u77ED\u8ABF,\u5909\u30C8\u9577\u8ABF/\u5909\u30DB\u77ED\u8ABF,\u5909\u30CF\u9577\u8ABF/\u5909\u30A4\u77ED\u8ABF";
const char16_t kKeyMenuTitle[] = u"(\u8ABF\u53F7\u306E\u9078\u629E)";
const char16_t kOctaveUpItem[] = u"15:\u30AA\u30AF\u30BF\u30FC\u30D6\u4E0A";
const char16_t kOctaveDownItem[] = u"16:\u30AA\u30AF\u30BF\u30FC\u30D6\u4E0B";
const char16_t kTimeMenuTitle[] = u"(\u62CD\u5B50\u306E\u9078\u629E)";
// The position is keyN: 0 has no accidentals, 1 to 7 count sharps, 8 to 14 count flats from one to
// seven.
const KeyRow kKeyRows[kKeyCount] = {
    {u"0:\u30CF\u9577\u8ABF", "S0.png"},
    {u"1:#", "S1.png"},
    {u"2:##", "S2.png"},
    {u"3:###", "S3.png"},
    {u"4:####", "S4.png"},
    {u"5:#####", "S5.png"},
    {u"6:######", "S6.png"},
    {u"7:#######", "S7.png"},
    {u"8:b", "F1.png"},
    {u"9:bb", "F2.png"},
    {u"10:bbb", "F3.png"},
    {u"11:bbbb", "F4.png"},
    {u"12:bbbbb", "F5.png"},
    {u"13:bbbbbb", "F6.png"},
    {u"14:bbbbbbb", "F7.png"},
};
// The position is timeN, and the picture numbers follow another order: 6/8 is metre 1 but shows
// T7.png.
const TimeRow kTimeRows[kTimeCount] = {
    {u"0:4/4", "T4.png", false},
    {u"1:6/8", "T7.png", true},
    {u"2:3/4", "T3.png", true},
    {u"3:2/4", "T2.png", false},
    {u"4:2/2", "T1.png", false},
    {u"5:12/8", "T9.png", true},
    {u"6:5/4", "T5.png", false},
    {u"7:3/8", "T6.png", true},
    {u"8:9/8", "T8.png", true},
};

QString U(const char16_t* s) { return QString::fromUtf16(s); }

}  // namespace

// Staff steps of the tonic from C, negative below it. Fields count from 1, hence keyN + 1: key 3,
// A major, reads the fourth field, 5.
int32_t TonicOffset(int32_t keyN) {
  // A field that does not exist reads as the empty text, which is 0.
  return fw::ToInt32(fw::Val(fw::NthField(U(kTonicOffsetList), QStringLiteral(","), keyN + 1)));
}

QString KeyName(int32_t keyN) { return fw::NthField(U(kKeyNameList), QStringLiteral(","), keyN + 1); }

QString KeyPictureName(int32_t keyN) {
  if (keyN < 0 || keyN >= kKeyCount) return {};
  return QString::fromLatin1(kKeyRows[keyN].picture);
}

QString TimePictureName(int32_t timeN) {
  if (timeN < 0 || timeN >= kTimeCount) return {};
  return QString::fromLatin1(kTimeRows[timeN].picture);
}

// The range tests come first and guard the table access; an unknown metre gets the first sheet.
bool UsesSecondSheet(int32_t timeN) { return timeN >= 0 && timeN < kTimeCount && kTimeRows[timeN].secondSheet; }

// The title and the separator belong to no row, so ChooseKeyItem matches neither of them with a
// key.
QStringList KeyMenuTexts() {
  QStringList texts{U(kKeyMenuTitle), QStringLiteral("-")};
  for (const KeyRow& r : kKeyRows) texts << U(r.item);
  texts << U(kOctaveUpItem) << U(kOctaveDownItem);
  return texts;
}

QStringList TimeMenuTexts() {
  QStringList texts{U(kTimeMenuTitle), QStringLiteral("-")};
  for (const TimeRow& r : kTimeRows) texts << U(r.item);
  return texts;
}

KeyChoice ChooseKeyItem(int32_t currentKeyN, const QString& text) {
  KeyChoice c;
  // The octave items and a text that matches nothing hand back the current key.
  c.keyN = currentKeyN;
  const int32_t old = TonicOffset(currentKeyN);
  for (int32_t k = 0; k < kKeyCount; ++k) {
    if (fw::TextEquals(text, U(kKeyRows[k].item))) {
      c.keyN = k;
      c.keyChosen = true;
      // A negative amount moves the notes up, as the octave items below show. From C to G it is 0
      // - 4 = -4, four steps up; from G to F it is 4 - (-4) = 8, eight steps down.
      c.amount = old - TonicOffset(k);
      return c;
    }
  }
  if (fw::TextEquals(text, U(kOctaveUpItem))) {
    c.amount = -7;
  } else if (fw::TextEquals(text, U(kOctaveDownItem))) {
    c.amount = 7;
  }
  return c;
}

int32_t ChooseTimeItem(const QString& text) {
  for (int32_t t = 0; t < kTimeCount; ++t)
    if (fw::TextEquals(text, U(kTimeRows[t].item))) return t;
  // The title and the separator end here; the caller takes a negative result as no choice and
  // keeps the metre.
  return -1;
}

}  // namespace staff
