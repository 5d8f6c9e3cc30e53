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
  for (int32_t i = 1; i <= int32_t(tokens.size()); ++i) {
    const staff::LoadedToken t = staff::ReadToken(tokens[size_t(i - 1)], i);
    CopyNote(t.Left, t.Top, t.position, t.noteNo, t.nline, t.sf, t.sib, t.ks, t.ve, t.dr, t.note);
  }
  // With no token the insertion point stays where clearing put it.
  if (!tokens.empty()) {
    preNote[0] = staff::TokenLeft(int32_t(tokens.size())) + staff::kInsertionNoteStep;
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
