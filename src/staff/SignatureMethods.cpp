// The key and time signatures of the staff head: their contextual menus and
// the key reset that loading a note token string makes. Every road that
// sets keyN also shows the key's name on ST(34).
#include <array>

#include "app/MW.h"
#include "app/Pictures.h"
#include "staff/Signatures.h"

namespace {

using Getter = fw::PictureRef (*)();

fw::PictureRef KeyPicture(int32_t keyN) {
  static const std::array<Getter, staff::kKeyCount> getters{
      PictureS0, PictureS1, PictureS2, PictureS3, PictureS4, PictureS5, PictureS6, PictureS7,
      PictureF1, PictureF2, PictureF3, PictureF4, PictureF5, PictureF6, PictureF7};
  return keyN >= 0 && keyN < staff::kKeyCount ? getters[keyN]() : fw::PictureRef();
}

fw::PictureRef TimePicture(int32_t timeN) {
  // In metre order: 4/4, 6/8, 3/4, 2/4, 2/2, 12/8, 5/4, 3/8, 9/8.
  static const std::array<Getter, staff::kTimeCount> getters{
      PictureT4, PictureT7, PictureT3, PictureT2, PictureT1, PictureT9, PictureT5, PictureT6, PictureT8};
  return timeN >= 0 && timeN < staff::kTimeCount ? getters[timeN]() : fw::PictureRef();
}

void AppendItems(const fw::Shared<fw::MenuItem>& base, const QStringList& texts) {
  for (const QString& t : texts) base->Append(fw::MakeShared<fw::MenuItem>(t));
}

}  // namespace

bool MW_MW::KCV_MouseDown(fw::Canvas*, int32_t, int32_t) { return false; }
void MW_MW::KCV_MouseDrag(fw::Canvas*, int32_t, int32_t) {}
bool MW_MW::TCV_MouseDown(fw::Canvas*, int32_t, int32_t) { return false; }
void MW_MW::TCV_MouseDrag(fw::Canvas*, int32_t, int32_t) {}

bool MW_MW::KCV_ConstructContextualMenu(fw::Canvas*, fw::Shared<fw::MenuItem> base, int32_t, int32_t) {
  AppendItems(base, staff::KeyMenuTexts());
  return true;
}

// A key keeps the written music where it stands against the tonic: the notes
// move by the difference of the two tonics' staff steps, under the new key.
// The two octave items move the notes without changing the key. Every item
// then writes the key name again and recomputes a key-dependent temperament.
bool MW_MW::KCV_ContextualMenuAction(fw::Canvas*, fw::Shared<fw::MenuItem> hitItem) {
  const staff::KeyChoice choice = staff::ChooseKeyItem(keyN, hitItem->Text);
  if (choice.keyChosen) {
    if (choice.keyN != keyN) NoteChanged = true;
    keyN = choice.keyN;
    KCV()->Backdrop = KeyPicture(keyN);
  }
  MoveNotes(choice.amount);
  ST(34)->Text = staff::KeyName(keyN);
  switch (tuningflag) {
    case 1: PythagoScale(); break;
    case 2: PureScale(); break;
    case 7: HarmonicScale(); break;
    default: break;
  }
  return true;
}

bool MW_MW::TCV_ConstructContextualMenu(fw::Canvas*, fw::Shared<fw::MenuItem> base, int32_t, int32_t) {
  AppendItems(base, staff::TimeMenuTexts());
  return true;
}

// A metre changes the pictures only: the time picture, the staff sheet and
// the value stored with the score.
bool MW_MW::TCV_ContextualMenuAction(fw::Canvas*, fw::Shared<fw::MenuItem> hitItem) {
  const int32_t t = staff::ChooseTimeItem(hitItem->Text);
  if (t >= 0) {
    TCV()->Backdrop = TimePicture(t);
    MCV()->Backdrop = staff::UsesSecondSheet(t) ? PictureSheet2() : PictureSheet1();
    if (t != timeN) NoteChanged = true;
    timeN = t;
  }
  MCV()->Refresh(true);
  return true;
}

// Back to C major, its picture and its name; the notes and the tuning stay
// as they are.
void MW_MW::ChangeKeyC() {
  keyN = 0;
  KCV()->Backdrop = PictureS0();
  ST(34)->Text = staff::KeyName(keyN);
}
