// Note token strings: a short score written as text, note tokens separated
// by one blank ("C592 0008 C598"). Loading a string replaces the score; the
// main window's ChangeTavro and MakeTavro (TokenStringMethods.cpp) are the
// glue, these functions the format.
//
// Fields are those of the framework's field function with the separator
// " "; a doubled, leading or trailing blank makes an empty field, which is
// no token: loading skips it, so the trailing blank that writing leaves
// after the last token loads nothing. At most 192 tokens are loaded, four
// to a bar, 32 px apart, the first 8 px after the bar's start, counted over
// the tokens alone; the spacing does not depend on the durations. The notes
// stand on the rows of their natural notes in C major (no key-signature
// offset), the accidental carried in sf and sib.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "staff/Bars.h"

namespace staff {

constexpr int32_t kMaxTokens = 192;
constexpr int32_t kTokenRestTop = 136;  // loaded rests stand at the upper rest height

// The tokens that loading reads from text, in order: its fields that are
// not empty, at most 192.
std::vector<QString> TokensOf(const QString& text);

// Left of token i, counted from 1.
constexpr int32_t TokenLeft(int32_t i) { return 32 * i + 96 + 16 * ((i - 1) / 4); }

// One note control as the loader writes it from a token: the eleven values
// of a note (note is the token as read; position, the u glyph set, is set
// for notes only), and whether it is a rest.
struct LoadedToken : bars::NoteRecord {
  bool rest = false;
};

// Reads token i (counted from 1). The pitch name is the token less its last
// two characters; its first two characters give the natural note ("00"
// gives 60), its last character the accidental.
LoadedToken ReadToken(const QString& token, int32_t i);

// The indices (into lefts) in the order MakeTavro writes them: by Left,
// ascending; equal Lefts keep their order.
std::vector<int32_t> TokenOrder(const std::vector<int32_t>& lefts);

// Each token followed by one blank, the last included; "" for none.
QString JoinTokens(const std::vector<QString>& tokens);

}  // namespace staff
