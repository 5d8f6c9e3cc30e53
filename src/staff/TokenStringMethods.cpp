// Loading and writing note token strings on the staff; the format is
// staff/TokenStrings.h.
#include <vector>

#include "app/MW.h"
#include "notes/NoteCV.h"
#include "staff/Placement.h"
#include "staff/TokenStrings.h"

void MW_MW::ChangeTavro(const QString& text) {
  const std::vector<QString> tokens = staff::TokensOf(text);
  ClearNotes();
  ChangeKeyC();
  NoteCV* last = nullptr;
  for (int32_t i = 1; i <= int32_t(tokens.size()); ++i) {
    NoteCV* m = NewNote(*this);
    const staff::LoadedToken t = staff::ReadToken(tokens[size_t(i - 1)], i);
    m->note = t.note;
    m->nline = t.nline;
    m->sf = t.sf;
    m->sib = t.sib;
    m->ks = t.ks;
    m->noteNo = t.noteNo;
    m->ve = t.ve;
    m->dr = t.dr;
    m->Left = t.Left;
    m->Top = t.Top;
    if (!t.rest) m->position = t.position;
    m->ShowGlyph();
    m->Visible = true;
    last = m;
  }
  // With no token the insertion point stays where clearing put it.
  if (last) {
    preNote[0] = last->Left + staff::kInsertionNoteStep;
    NoteChanged = true;
  }
}

QString MW_MW::MakeTavro() {
  std::vector<int32_t> lefts;
  std::vector<QString> tokens;
  for (int32_t i = 1; auto n = ICV(i); ++i) {
    lefts.push_back(n->Left);
    tokens.push_back(n->note);
  }
  std::vector<QString> ordered;
  for (int32_t k : staff::TokenOrder(lefts)) ordered.push_back(tokens[k]);
  return staff::JoinTokens(ordered);
}
