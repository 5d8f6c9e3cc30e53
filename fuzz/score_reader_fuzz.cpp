// libFuzzer target: the score reader takes any bytes a file can hold. Every
// read either refuses the text whole or gives notes held to the staff and
// header indexes inside their tables, and what it read writes and reads
// back to the same score.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "files/ScoreFormat.h"

namespace {

void Fail(int line) {
  std::fprintf(stderr, "score_reader_fuzz: check at line %d failed\n", line);
  std::abort();
}

#define Check(ok) ((ok) ? void() : Fail(__LINE__))

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
  const scorefile::ReadResult r = scorefile::ReadScore(text);
  if (!r.ok()) return 0;
  const scorefile::Score& s = r.score;
  Check(s.notes.size() <= size_t(scorefile::kMaxRecords));
  for (const scorefile::Note& n : s.notes) {
    Check(n.Left >= scorefile::kLeftMin && n.Left <= scorefile::kLeftMax);
    Check(n.Top >= scorefile::kTopMin && n.Top <= scorefile::kTopMax);
    Check(n.noteNo >= 0 && n.noteNo <= scorefile::kHighestNoteNumber);
    Check(n.nline >= 0 && n.nline <= scorefile::kHighestNatural);
    Check(n.sf >= -2 && n.sf <= 2 && n.ks >= -1 && n.ks <= 1 && n.sib >= 0 && n.sib <= 3);
    Check(n.ve.size() == 1 && n.dr.size() == 1);
  }
  const scorefile::Header& h = s.header;
  Check(h.tempo >= 0 && h.tempo < scorefile::kTempoSteps);
  Check(h.key >= 0 && h.key < scorefile::kKeyCount);
  Check(h.time >= 0 && h.time < scorefile::kTimeCount);
  Check(h.temperament >= 0 && h.temperament < scorefile::kTemperamentCount);
  // Written and read again, the score is the same (texts as the file holds
  // them: one more pass changes nothing).
  const QByteArray again = scorefile::ScoreFileBytes(s);
  const scorefile::ReadResult back = scorefile::ReadScore(QString::fromUtf8(again));
  Check(back.ok());
  Check(scorefile::ScoreFileBytes(back.score) == again);
  return 0;
}
