#include "files/ScoreFormat.h"

#include <QStringList>
#include <algorithm>

#include "framework/Text.h"
#include "notes/NoteToken.h"

namespace scorefile {

namespace {

const QChar kFieldSeparator = u';';
const QChar kFullWidthSemicolon = QChar(0xFF1B);
// The longest real token is a name of three characters and two codes.
constexpr qsizetype kLongestToken = 8;

QString Number(int32_t v) { return QString::number(v); }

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

int32_t IndexOr0(int32_t v, int32_t count) { return InRangeOr0(v, 0, count - 1); }

QString CodeOr(const QString& code, const char16_t* fallback) {
  return notes::CodeValue(code) >= 0 ? code : QString::fromUtf16(fallback);
}

Note ReadRecord(const QString& text) {
  const QStringList f = text.split(u',');
  Note n;
  n.Left = std::clamp(ReadNumber(FieldOf(f, 1)), kLeftMin, kLeftMax);
  n.Top = std::clamp(ReadNumber(FieldOf(f, 2)), kTopMin, kTopMax);
  n.position = FieldOf(f, 3) != u"0";
  n.noteNo = InRangeOr0(ReadNumber(FieldOf(f, 4)), 0, kHighestNoteNumber);
  n.nline = InRangeOr0(ReadNumber(FieldOf(f, 5)), 0, kHighestNatural);
  n.sf = InRangeOr0(ReadNumber(FieldOf(f, 6)), -2, 2);
  n.sib = InRangeOr0(ReadNumber(FieldOf(f, 7)), 0, 3);
  n.ks = InRangeOr0(ReadNumber(FieldOf(f, 8)), -1, 1);
  n.ve = CodeOr(FieldOf(f, 9), u"9");
  n.dr = CodeOr(FieldOf(f, 10), u"4");
  n.note = FieldOf(f, 11);
  if (n.note.size() > kLongestToken) {
    const QString name = notes::IsRestCode(n.ve) ? QStringLiteral("00") : notes::NoteNameForSf(n.noteNo, n.sf);
    n.note = notes::BuildToken(name, n.ve, n.dr);
  }
  return n;
}

}  // namespace

QString HeaderText(const QString& text) {
  if (!text.contains(kFieldSeparator) && !text.contains(u'\r')) return text;
  QString t = text;
  t.replace(kFieldSeparator, kFullWidthSemicolon);
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(u'\r', u'\n');
  return t;
}

QString ScoreLine(const Score& score) {
  QString line;
  for (const Note& n : score.notes) line += RecordText(n) + u' ';
  const Header& h = score.header;
  for (const QString& field :
       {HeaderText(h.title), HeaderText(h.comment), Number(h.family), Number(h.instrument), Number(h.tempo),
        Number(h.key), Number(h.time), HeaderText(h.progression), Number(h.temperament)})
    line += kFieldSeparator + field;
  return line;
}

QByteArray ScoreFileBytes(const Score& score) { return (ScoreLine(score) + u'\r').toUtf8(); }

int32_t ReadNumber(const QString& field) { return fw::ToInt32(fw::Val(field)); }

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
  if (pieces.size() > kMaxRecords) {
    result.refusal = Refusal::TooManyNotes;
    return result;
  }

  Score& s = result.score;
  s.notes.reserve(size_t(pieces.size()));
  for (const QString& piece : pieces) s.notes.push_back(ReadRecord(piece));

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
