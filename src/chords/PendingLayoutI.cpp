// The chord panel: root and type buttons, the accompaniment-pattern canvas,
// the chord entry buttons, the progression field and the register switch.
//
// Until the chord tables are built, every chord type shows the note names
// of the major chords.
#include "app/MW.h"
#include "app/Pictures.h"

namespace {

// Root names and note numbers in the order of the root buttons.
const char* const kRootNames = "C,C#,Db,D,D#,Eb,E,F,F#,Gb,G,G#,Ab,A,A#,Bb,B";
const int32_t kRootNotes[17] = {60, 61, 61, 62, 63, 63, 64, 65, 66, 66, 67, 68, 68, 57, 58, 58, 59};

// Display texts of the chord types, in the order of the type buttons.
const char* const kTypeQuality = ",m,7,M7,m7,mM7,m7,7,7,6,m6,add9,madd9,sus4,7sus4,aug,dim,dim7,7,7,7,M7,m7,6,m6,m7,7,7,7";
const char* const kTypeTension =
    ",,,,,,(-5),(-5),(+5),,,,,,,,,,(9),(-9),(+9),(9),(9),(9),(9),(11),(+11),(13),(-13)";
// Types spelled with flats.
bool FlatType(int32_t t) {
  switch (t) {
    case 1: case 4: case 5: case 6: case 10: case 12: case 16: case 17: case 22: case 24: case 25: return true;
    default: return false;
  }
}

const char* const kMajorNames =
    "C E G,C# F G#,Db F Ab,D F# A,D# G A#,Eb G Bb,E G# B,F A C,F# A# C#,Gb Bb Db,G B D,G# C D#,Ab C Eb,A C# E,"
    "A# D F,Bb D F,B D# F#";

// The accompaniment-pattern menu: groups of pattern numbers, parted by
// separators.
const int kPatternGroups[][2] = {{0, 4}, {5, 11}, {12, 26}, {27, 29}, {30, 34}, {35, 40}};

fw::PictureRef PatternPicture(const QString& file) {
  for (const auto& e : PictureCatalogue())
    if (file == QLatin1String(e.file)) return e.getter();
  return fw::PictureRef();
}

}  // namespace

void MW_MW::CKBB_Open(fw::BevelButton* c) {
  (void)c->Index.get();
  preNNBB = 60;  // C4
}

void MW_MW::CKBB_Action(fw::BevelButton* c) {
  const int32_t index = c->Index.get();
  if (Busy()) return;
  CKBB(preKNBB)->Value = false;
  CKBB(index)->Value = true;
  preKNBB = index;
  if (index >= 0 && index < 17) preNNBB = kRootNotes[index];
  CordChange(preCNBB, preNNBB);
  CST(0)->Text = fw::NthField(QString::fromLatin1(kRootNames), QStringLiteral(","), index + 1);
  CST(3)->Text = fw::NthField(CordString, QStringLiteral(","), index + 1);
  CordOn();
}

void MW_MW::CKBB_MouseExit(fw::BevelButton* c) { CordOff(); }

void MW_MW::CTBB_Open(fw::BevelButton* c) {
  keySF = 1;
  CordString = QString::fromLatin1(kMajorNames);
}

void MW_MW::CTBB_Action(fw::BevelButton* c) {
  const int32_t index = c->Index.get();
  if (Busy()) return;
  CTBB(preCNBB)->Value = false;
  CTBB(index)->Value = true;
  preCNBB = index;
  CordChange(index, preNNBB);
  keySF = FlatType(index) ? -1 : 1;
  CST(1)->Text = fw::NthField(QString::fromLatin1(kTypeQuality), QStringLiteral(","), index + 1);
  CST(2)->Text = fw::NthField(QString::fromLatin1(kTypeTension), QStringLiteral(","), index + 1);
  CST(3)->Text = fw::NthField(CordString, QStringLiteral(","), preKNBB + 1);
  CordOn();
}

void MW_MW::CTBB_MouseExit(fw::BevelButton* c) { CordOff(); }

bool MW_MW::PatCV_MouseDown(fw::Canvas* c, int32_t x, int32_t y) { return false; }

bool MW_MW::PatCV_ConstructContextualMenu(fw::Canvas* c, fw::Shared<fw::MenuItem> base, int32_t x, int32_t y) {
  auto add = [&](const QString& text) { base->Append(fw::MakeShared<fw::MenuItem>(text)); };
  add(QStringLiteral("伴奏パターン"));
  add(QStringLiteral("-"));
  bool first = true;
  for (const auto& g : kPatternGroups) {
    if (!first) add(QStringLiteral("-"));
    first = false;
    for (int i = g[0]; i <= g[1]; ++i)
      add(i == 4 ? QStringLiteral("04：上を向いて歩こう ") : patt(i)->Text.get());
  }
  // The check mark goes on the first entry that reads as the pattern in
  // force; with pattern 0 that is the heading.
  for (const auto& item : base->Children()) {
    if (int(fw::Val(fw::LeftText(item->Text.get(), 2))) == cordPat) {
      item->Checked = true;
      break;
    }
  }
  return true;
}

bool MW_MW::PatCV_ContextualMenuAction(fw::Canvas* c, fw::Shared<fw::MenuItem> hitItem) {
  const QString digits = fw::LeftText(hitItem->Text.get(), 2);
  const int32_t number = int32_t(fw::Val(digits));
  patt(mIndex[3])->Checked = false;
  patt(number)->Checked = true;
  mIndex[3] = number;
  cordPat = number;
  c->Backdrop = PatternPicture(QStringLiteral("PT") + digits + QStringLiteral(".png"));
  ST(27)->Text = QStringLiteral("コードパターン") + digits;
  return true;
}

void MW_MW::CIBB_Action(fw::BevelButton* c) {
  if (Busy()) return;
  InCord(cordPat);
  noteChangedCheck();
}

void MW_MW::MCBB_Action(fw::BevelButton* c) {
  if (Busy()) return;
  ClearNotes();
  ChangeCordToNote(EFC()->Text.get());
  noteChangedCheck();
}

void MW_MW::EFC_GotFocus(fw::TextField* c) {}

bool MW_MW::EFC_KeyDown(fw::TextField* c, const QString& key) {
  // Only the characters of chord symbols, the blank, Backspace and the left
  // and right arrows go through; case matters.
  static const QString allowed = QStringLiteral("ABCDEFGMabdgimsu1345679#+-( )");
  if (!key.isEmpty() && fw::InStrB(allowed, key) > 0) return false;
  const int code = fw::Asc(key);
  if (code == 8 || code == 28 || code == 29) return false;
  return true;
}

void MW_MW::EFC_TextChange(fw::TextField* c) { NoteChanged = true; }

void MW_MW::EFC_Open(fw::TextField* c) {}

void MW_MW::RBC_Open(fw::RadioButton* c) {
  fP = 0;
  CordChange(0, 60);
}

void MW_MW::RBC_Action(fw::RadioButton* c) {
  switch (c->Index.get()) {
    case 0: fP = 1; break;   // high
    case 1: fP = 0; break;   // middle
    case 2: fP = -1; break;  // low
    default: break;
  }
  CordChange(preCNBB, preNNBB);
}

void MW_MW::RBC_MouseEnter(fw::RadioButton* c) { (void)c->Index.get(); }

void MW_MW::RBC_MouseExit(fw::RadioButton* c) { (void)c->Index.get(); }

bool MW_MW::RBC_MouseDown(fw::RadioButton* c, int32_t x, int32_t y) { return Busy(); }
