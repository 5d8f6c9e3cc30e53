// The key and time signatures of the staff head: their tables, their
// contextual menus and what choosing an item of them means.
//
// keyN: 0 no accidentals (C major / A minor), 1..7 that many sharps, 8..14
// keyN - 7 flats. timeN: 0..8 for 4/4, 6/8, 3/4, 2/4, 2/2, 12/8, 5/4, 3/8,
// 9/8; the metre changes only pictures (every bar is 144 px wide).
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

namespace staff {

constexpr int32_t kKeyCount = 15;
constexpr int32_t kTimeCount = 9;

// The staff step of the major key's tonic counted from C (field keyN + 1 of
// the tonic-offset list); 0 for a key index that has no field.
int32_t TonicOffset(int32_t keyN);
// The key name shown on the temperament panel ("ハ長調/イ短調" …); empty for
// a key index that has no field.
QString KeyName(int32_t keyN);
// File names of the key picture ("S0.png" … "S7.png", "F1.png" … "F7.png")
// and of the time picture ("T4.png" for 4/4 …); empty outside the tables.
QString KeyPictureName(int32_t keyN);
QString TimePictureName(int32_t timeN);
// Whether the metre is drawn on the second staff sheet ("Sheet2.png": 6/8,
// 3/4, 12/8, 3/8, 9/8); every other value, also outside 0..8, uses
// "Sheet1.png".
bool UsesSecondSheet(int32_t timeN);

// The texts of the two menus, in order; "-" is a separator.
QStringList KeyMenuTexts();   // 19: title, "-", 15 keys, octave up, octave down
QStringList TimeMenuTexts();  // 11: title, "-", 9 metres

// What a chosen key-menu item does. The item is recognised by its text
// (compared ignoring case).
struct KeyChoice {
  int32_t keyN = 0;          // the key index afterwards
  bool keyChosen = false;    // a key item: the key picture is set anew
  int32_t amount = 0;        // staff steps to move the notes (positive: down)
};
KeyChoice ChooseKeyItem(int32_t currentKeyN, const QString& text);

// The metre row of a chosen metre-menu item, or -1 for any other text.
int32_t ChooseTimeItem(const QString& text);

}  // namespace staff
