/*
 * Turns a score text into the values of notes and back: TokensOf cuts the text, ReadToken decodes
 * one token by its place, TokenOrder and JoinTokens write the notes out again from left to right.
 */
#include "staff/TokenStrings.h"

#include <algorithm>

#include "framework/Text.h"
#include "notes/NoteToken.h"
#include "notes/StaffCoords.h"

namespace staff {

std::vector<QString> TokensOf(const QString& text) {
  std::vector<QString> out;
  const int32_t fields = fw::CountFields(text, QStringLiteral(" "));
  // Fields count from 1. The limit counts kept tokens, so empty fields use up none of the 192.
  for (int32_t i = 1; i <= fields && int32_t(out.size()) < kMaxTokens; ++i) {
    QString field = fw::NthField(text, QStringLiteral(" "), i);
    if (!field.isEmpty()) out.push_back(std::move(field));
  }
  return out;
}

LoadedToken ReadToken(const QString& token, int32_t i) {
  LoadedToken t;
  t.note = token;
  const notes::TokenParts parts = notes::SplitToken(token);
  t.nline = notes::NaturalNoteOfName(parts.name.left(2));
  t.sf = notes::AccidentalOffset(parts.name);
  t.sib = notes::AccidentalKind(parts.name);
  t.ks = 0;
  t.noteNo = t.nline + t.sf + t.ks;
  t.ve = parts.ve;
  t.dr = parts.dr;
  // Token 4 stands at 224 and token 5 at 272: a new bar adds 16 to the step of 32.
  t.Left = TokenLeft(i);
  t.Top = notes::NoteLine(t.nline);
  t.rest = notes::IsRestCode(t.ve);
  // A rest overrides the Top just computed and keeps the default position.
  if (t.rest)
    t.Top = kTokenRestTop;
  else
    t.position = notes::UsesUGlyphs(t.Top, notes::GlyphBands::Entry);
  return t;
}

std::vector<int32_t> TokenOrder(const std::vector<int32_t>& lefts) {
  std::vector<int32_t> order;
  order.reserve(lefts.size());
  for (int32_t i = 0; i < int32_t(lefts.size()); ++i) {
    // Insert after every earlier index whose Left is not greater.
    auto at = order.end();
    while (at != order.begin() && lefts[*(at - 1)] > lefts[i]) --at;
    // Lefts 128, 160, 128 give the order 0, 2, 1.
    order.insert(at, i);
  }
  return order;
}

QString JoinTokens(const std::vector<QString>& tokens) {
  QString out;
  for (const QString& t : tokens) {
    out += t;
    out += QLatin1Char(' ');
  }
  return out;
}

}  // namespace staff
