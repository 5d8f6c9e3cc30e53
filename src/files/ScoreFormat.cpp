#include "files/ScoreFormat.h"

#include <QStringList>
#include <algorithm>

#include "framework/Text.h"
#include "notes/NoteToken.h"
#include "notes/PitchClass.h"

namespace scorefile {

namespace {

const QChar kFieldSeparator = u';';
const QChar kFullWidthSemicolon = QChar(0xFF1B);
// The longest real token is a name of three characters and two codes.
constexpr qsizetype kLongestToken = 8;

QString Number(int32_t v) { return QString::number(v); }

// A record holds no blank or semicolon of its own as long as the code and token texts have none;
// those characters end the record and the notes part.
QString RecordText(const Note& n) {
  QString r;
  r.reserve(40);
  r += Number(n.Left) + u',' + Number(n.Top) + u',' + (n.position ? u'1' : u'0') + u',';
  r += Number(n.noteNo) + u',' + Number(n.nline) + u',' + Number(n.sf) + u',' + Number(n.sib) + u',';
  r += Number(n.ks) + u',' + n.ve + u',' + n.dr + u',' + n.note;
  return r;
}

// The field of a split text, counted from 1; empty beyond the last.
QString FieldOf(const QStringList& fields, qsizetype n) {
  return n >= 1 && n <= fields.size() ? fields.at(n - 1) : QString();
}

int32_t InRangeOr0(int32_t v, int32_t lowest, int32_t highest) { return v >= lowest && v <= highest ? v : 0; }

// With a count of 16, 15 stays 15, while 16 and -1 become 0.
int32_t IndexOr0(int32_t v, int32_t count) { return InRangeOr0(v, 0, count - 1); }

QString CodeOr(const QString& code, const char16_t* fallback) {
  return notes::CodeValue(code) >= 0 ? code : QString::fromUtf16(fallback);
}

// Whether n is the natural note of a staff row (a white key A0 to C8).
bool IsRowNatural(int32_t n) {
  return n >= notes::kLowestStaffNote && n <= notes::kHighestStaffNote && notes::IsWhiteKey(n);
}

// The natural note of the staff row a Top stands on: the rows are the Tops
// 60 + 3 k, one per white key from C8 down to A0 (a Top between two rows
// is on the upper one); 0 off the rows.
int32_t NaturalOfRow(int32_t top) {
  if (top < kTopMin || top > kLowestRowTop) return 0;
  int32_t k = (top - kTopMin) / 3;
  int32_t n = kHighestNatural;
  while (k > 0) {
    --n;
    if (notes::IsWhiteKey(n)) --k;
  }
  return n;
}

enum class Derived { Kept, Repaired, Dropped };

// What a record's fields give once it is on the staff: the note number is
// nline + sf + ks and the token's name comes from it. Each field read alone
// may be within its range and their sum not. A note whose nline is no staff
// row's natural takes the natural of the row its Top stands on, and is
// dropped when it stands on none. A rest keeps the row of the note it was
// made from (a note turned into a rest keeps its nline and ks) or none at
// all: a rest on no row with an offset, or on something that is no row, has
// the three cleared, so that its token is the rest's "00".
Derived CheckDerived(Note& n) {
  if (notes::IsRestCode(n.ve)) {
    if (IsRowNatural(n.nline) || (n.nline == 0 && n.sf == 0 && n.ks == 0)) return Derived::Kept;
    n.nline = n.sf = n.ks = 0;
  } else {
    if (IsRowNatural(n.nline)) return Derived::Kept;
    const int32_t row = NaturalOfRow(n.Top);
    if (!IsRowNatural(row)) return Derived::Dropped;
    n.nline = row;
  }
  n.noteNo = n.nline + n.sf + n.ks;
  const QString name = notes::IsRestCode(n.ve) ? QStringLiteral("00") : notes::NoteNameForSf(n.noteNo, n.sf);
  n.note = notes::BuildToken(name, n.ve, n.dr);
  return Derived::Repaired;
}

// A short record still gives a note: "300" alone yields Top 60, position true, zeros, the codes
// "9" and "4" and an empty token.
Note ReadRecord(const QString& text) {
  const QStringList f = text.split(u',');
  Note n;
  n.Left = std::clamp(ReadNumber(FieldOf(f, 1)), kLeftMin, kLeftMax);
  n.Top = std::clamp(ReadNumber(FieldOf(f, 2)), kTopMin, kTopMax);
  // Anything but exactly "0" counts as true, a missing field included.
  n.position = FieldOf(f, 3) != u"0";
  n.noteNo = InRangeOr0(ReadNumber(FieldOf(f, 4)), 0, kHighestNoteNumber);
  n.nline = InRangeOr0(ReadNumber(FieldOf(f, 5)), 0, kHighestNatural);
  n.sf = InRangeOr0(ReadNumber(FieldOf(f, 6)), -2, 2);
  n.sib = InRangeOr0(ReadNumber(FieldOf(f, 7)), 0, 3);
  n.ks = InRangeOr0(ReadNumber(FieldOf(f, 8)), -1, 1);
  n.ve = CodeOr(FieldOf(f, 9), u"9");
  n.dr = CodeOr(FieldOf(f, 10), u"4");
  n.note = FieldOf(f, 11);
  // Comes last because the rebuilt token draws on the note number, sf and codes already brought
  // into range above. Tokens of up to eight characters are kept as read.
  if (n.note.size() > kLongestToken) {
    const QString name = notes::IsRestCode(n.ve) ? QStringLiteral("00") : notes::NoteNameForSf(n.noteNo, n.sf);
    n.note = notes::BuildToken(name, n.ve, n.dr);
  }
  return n;
}

}  // namespace

// The semicolon is not turned back on reading: "a;b" is saved and reopened as "a；b".
QString HeaderText(const QString& text) {
  if (!text.contains(kFieldSeparator) && !text.contains(u'\r')) return text;
  QString t = text;
  t.replace(kFieldSeparator, kFullWidthSemicolon);
  // The pair goes first; replacing single carriage returns before it would make two line feeds out
  // of one break.
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(u'\r', u'\n');
  return t;
}

QString ScoreLine(const Score& score) {
  QString line;
  for (const Note& n : score.notes) line += RecordText(n) + u' ';
  const Header& h = score.header;
  // Each field brings its separator in front, so a score without notes starts with ";" and its
  // title is still field 2.
  for (const QString& field :
       {HeaderText(h.title), HeaderText(h.comment), Number(h.family), Number(h.instrument), Number(h.tempo),
        Number(h.key), Number(h.time), HeaderText(h.progression), Number(h.temperament)})
    line += kFieldSeparator + field;
  return line;
}

QByteArray ScoreFileBytes(const Score& score) { return (ScoreLine(score) + u'\r').toUtf8(); }

int32_t ReadNumber(const QString& field) { return fw::ToInt32(fw::Val(field)); }

namespace {

bool IsDecimal(QStringView t) {
  if (t.startsWith(u'-')) t = t.mid(1);
  if (t.isEmpty()) return false;
  for (const QChar c : t)
    if (c < u'0' || c > u'9') return false;
  return true;
}

// Whether the fields and records have the form the writer gives them (see
// ReadResult::scoreForm).
bool HasScoreForm(const QStringList& fields, const QStringList& records) {
  if (fields.size() < 9) return false;  // the temperament may be missing
  for (qsizetype f = 4; f <= 8; ++f)
    if (!IsDecimal(FieldOf(fields, f))) return false;
  const QString temperament = FieldOf(fields, 10);
  if (!temperament.isEmpty() && !IsDecimal(temperament)) return false;
  for (const QString& record : records)
    if (record.count(u',') != 10) return false;
  return true;
}

}  // namespace

ReadResult ReadScore(const QString& input) {
  ReadResult result;
  if (input.size() > kMaxChars) {
    result.refusal = Refusal::TooLarge;
    return result;
  }
  if (input.contains(QChar(0))) {
    result.refusal = Refusal::NotText;
    return result;
  }
  QString text = input;
  if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
  text.remove(u'\r');
  const QStringList fields = text.split(kFieldSeparator);

  QString notesPart = FieldOf(fields, 1);
  qsizetype end = notesPart.size();
  while (end > 0 && notesPart.at(end - 1) == u' ') --end;
  notesPart.truncate(end);
  const QStringList pieces = notesPart.split(u' ', Qt::SkipEmptyParts);
  result.scoreForm = HasScoreForm(fields, pieces);
  if (pieces.size() > kMaxRecords) {
    result.refusal = Refusal::TooManyNotes;
    return result;
  }

  Score& s = result.score;
  s.notes.reserve(size_t(pieces.size()));
  for (const QString& piece : pieces) {
    Note n = ReadRecord(piece);
    switch (CheckDerived(n)) {
      case Derived::Kept: break;
      case Derived::Repaired: ++result.repaired; break;
      case Derived::Dropped: ++result.dropped; continue;
    }
    s.notes.push_back(std::move(n));
  }

  Header& h = s.header;
  h.title = FieldOf(fields, 2);
  h.comment = FieldOf(fields, 3);
  h.family = ReadNumber(FieldOf(fields, 4));
  h.instrument = ReadNumber(FieldOf(fields, 5));
  h.tempo = IndexOr0(ReadNumber(FieldOf(fields, 6)), kTempoSteps);
  h.key = IndexOr0(ReadNumber(FieldOf(fields, 7)), kKeyCount);
  h.time = IndexOr0(ReadNumber(FieldOf(fields, 8)), kTimeCount);
  h.progression = FieldOf(fields, 9);
  h.temperament = IndexOr0(ReadNumber(FieldOf(fields, 10)), kTemperamentCount);
  return result;
}

bool ReadsAsScore(const QString& text) { return ReadScore(text).scoreForm; }

QString RefusalText(Refusal refusal) {
  switch (refusal) {
    case Refusal::TooLarge:
      return QStringLiteral("ファイルが大きすぎます。開ける楽譜ファイルは 1 MB までです。");
    case Refusal::TooManyNotes:
      return QStringLiteral("音符が多すぎます。開ける楽譜は音符 %1 個までです。").arg(kMaxRecords);
    case Refusal::NotText:
      return QStringLiteral("文字のほかにデータを含むため、楽譜ファイルとして読めません。");
    case Refusal::NotAFile:
      return QStringLiteral("通常のファイルではないため、楽譜ファイルとして読めません。");
    case Refusal::None: break;
  }
  return QString();
}

}  // namespace scorefile
