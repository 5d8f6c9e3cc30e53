// The note's context menu: velocity, duration (with the note/rest toggle)
// and accidental, built afresh on every contextual click; the chosen item is
// recognised by its text.
//
// The menu leaves nothing sounding: the pitch that the pointer sounded ends
// when the menu opens (the pointer is on the menu now, whatever the window
// system reports of it) and again after a choice, before which the pitch may
// have changed. A choice that changes the note marks the score changed.
#include "app/MW.h"
#include "framework/Menu.h"
#include "framework/Text.h"
#include "notes/NoteCV.h"
#include "notes/NoteToken.h"
#include "notes/StaffCoords.h"

namespace {

#include "notes/NoteMenuCaptions.inc"

QString Caption(const char16_t* s) { return QString::fromUtf16(s); }

bool SameText(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

fw::Shared<fw::MenuItem> Item(const QString& text) { return fw::MakeShared<fw::MenuItem>(text); }

// Checks the first item whose text passes the test.
template <class Test>
void CheckFirst(const fw::Shared<fw::MenuItem>& menu, Test test) {
  for (const auto& item : menu->Children()) {
    if (test(item->Text.get())) {
      item->Checked = true;
      return;
    }
  }
}

// The index of the first caption equal to text, or -1.
template <size_t N>
int MatchCaption(const char16_t* const (&captions)[N], const QString& text) {
  for (size_t i = 0; i < N; ++i)
    if (SameText(text, Caption(captions[i]))) return int(i);
  return -1;
}

// The menu's own stem bands for a rest turned into a note.
bool MenuUsesUGlyphs(int32_t top) { return top <= 75 || (top >= 118 && top <= 159); }

}  // namespace

bool NoteCV::Event_ConstructContextualMenu(const fw::Shared<fw::MenuItem>& base, int, int) {
  EndHoverSound();
  ScoreWindow().selectNNum = Index;
  const QString velocity = ve;
  const QString duration = dr;
  const int32_t sign = sib;

  auto velocityMenu = Item(Caption(kVelocityMenu));
  for (const char16_t* c : kVelocityCaptions) velocityMenu->Append(Item(Caption(c)));
  CheckFirst(velocityMenu, [&](const QString& t) { return SameText(t.left(1), velocity); });
  base->Append(velocityMenu);
  base->Append(Item(QStringLiteral("-")));

  auto durationMenu = Item(Caption(kDurationMenu));
  for (const char16_t* c : kDurationCaptions) durationMenu->Append(Item(Caption(c)));
  durationMenu->Append(Item(QStringLiteral("-")));
  durationMenu->Append(Item(Caption(kNoteRestToggle)));
  CheckFirst(durationMenu, [&](const QString& t) { return SameText(t.left(1), duration); });
  base->Append(durationMenu);
  base->Append(Item(QStringLiteral("-")));

  auto accidentalMenu = Item(Caption(kAccidentalMenu));
  for (const char16_t* c : kAccidentalCaptions) accidentalMenu->Append(Item(Caption(c)));
  CheckFirst(accidentalMenu, [&](const QString& t) { return fw::Val(t.left(1)) == double(sign); });
  base->Append(accidentalMenu);
  base->Append(Item(QStringLiteral("-")));
  return true;
}

namespace {

void MakeRest(NoteCV& n) {
  n.ve = QStringLiteral("0");
  n.sib = 0;
  n.sf = 0;
  n.ShowGlyph();
  n.Top = n.Top < 147 ? notes::kRestUpper : notes::kRestLower;
}

void MakeNote(NoteCV& n) {
  n.ve = QStringLiteral("9");
  n.position = MenuUsesUGlyphs(n.Top);
  n.ShowGlyph();
}

}  // namespace

bool NoteCV::Event_ContextualMenuAction(const fw::Shared<fw::MenuItem>& hit) {
  const QString text = hit ? hit->Text.get() : QString();
  const Written before = Now();

  const int v = MatchCaption(kVelocityCaptions, text);
  if (v == 0) MakeRest(*this);
  else if (v > 0) ve = text.left(1);

  const int a = MatchCaption(kAccidentalCaptions, text);
  if (a >= 0) {
    sib = a;
    switch (a) {
      case 1: sf = 1; break;
      case 2: sf = -1; break;
      case 3: sf = ks == 1 ? -1 : ks == -1 ? 1 : 0; break;
      default: sf = 0; break;
    }
  }

  const int d = MatchCaption(kDurationCaptions, text);
  const bool toggle = SameText(text, Caption(kNoteRestToggle));
  if (d >= 0) {
    dr = text.left(1);
    ShowGlyph();
  } else if (toggle) {
    if (notes::IsRestCode(ve))
      MakeNote(*this);
    else
      MakeRest(*this);
  }

  Refresh();
  MarkChangedSince(before);
  EndHoverSound();
  return false;
}
