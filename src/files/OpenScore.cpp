// Opening a score: from the open dialog (OpenFile), from a file handed in
// (OpenScoreFile: dropped files; OpenHandedDocument: the documents the
// desktop opens with the program and those named on the command line) and
// from a text read by the caller (OpenFile1: the score library and list
// play).
//
// A score replaces the one on the staff completely: the notes, the title
// and comment, the score instrument, the tempo step, the key and time
// signatures with their pictures, the chord progression and the
// temperament. What the file does not hold (the performance instrument, the
// volume, the chord panel, the palette, the mode) stays. A score just
// opened is the file's score: it has no unsaved changes, whatever the
// fields' change handlers marked while it was applied.
#include "app/MW.h"
#include "app/Pictures.h"
#include "files/ScoreFileIO.h"
#include "files/ScoreOpening.h"
#include "framework/Framework.h"
#include "instruments/Catalogue.h"
#include "playback/PlaybackSession.h"
#include "staff/Signatures.h"

namespace scorefile {

namespace {

// A family row that names a family of the score picker, else the first.
int32_t FamilyRow(int32_t row) { return instruments::IsFamily(row) ? row : 0; }

// An instrument row of the family just restored, else its first.
int32_t InstrumentRow(MW_MW& w, int32_t row) {
  return row >= 0 && row < w.BBI1()->ListCount() ? row : 0;
}

}  // namespace

void ReportUnopenable(MW_MW& w, const QString& name, const QString& reason) {
  const QString what = name.isEmpty() ? reason : QStringLiteral("「%1」：%2").arg(name, reason);
  if (w.repeatflag) {
    fw::ReportProblem(QStringLiteral("the score %1 is not opened: %2").arg(name, reason));
    return;
  }
  fw::ShowMessage(&w, fw::MessageDialog::kIconCaution, QStringLiteral("楽譜を開けません。"), what);
}

void ReportMendedRecords(const ReadResult& read, const QString& name) {
  if (read.repaired == 0 && read.dropped == 0) return;
  fw::ReportProblem(QStringLiteral("the score %1 holds %2 note records whose fields give no pitch of the staff: "
                                   "%3 mended, %4 left out")
                        .arg(name.isEmpty() ? QStringLiteral("opened") : name)
                        .arg(read.repaired + read.dropped)
                        .arg(read.repaired)
                        .arg(read.dropped));
}

std::optional<Score> LoadScoreFile(MW_MW& w, const fw::FolderItemRef& file) {
  if (!file) return std::nullopt;
  FileScore read = ReadAndCheckScoreFile(file);
  if (!read.readable) {
    fw::ReportProblem(QStringLiteral("the score file %1 cannot be read; it is ignored").arg(file->NativePath()));
    return std::nullopt;
  }
  if (!read.result.ok()) {
    ReportUnopenable(w, file->Name(), RefusalText(read.result.refusal));
    return std::nullopt;
  }
  ReportMendedRecords(read.result, file->NativePath());
  return std::move(read.result.score);
}

bool OpenHandedDocument(MW_MW& w, const fw::FolderItemRef& file) {
  if (!file) return false;
  const FileScore read = ReadAndCheckScoreFile(file);
  if (!read.readable) {
    ReportUnopenable(w, file->Name(), read.reason);
    return false;
  }
  const ReadResult& r = read.result;
  if (!r.ok()) {
    ReportUnopenable(w, file->Name(), RefusalText(r.refusal));
    return false;
  }
  if (!fw::TextEquals(file->MacType(), QStringLiteral("TEXT")) && !r.scoreForm) {
    ReportUnopenable(w, file->Name(),
                     QStringLiteral("楽譜ファイルの種類ではなく、内容も楽譜ファイルの形式ではありません。"));
    return false;
  }
  ReportMendedRecords(r, file->NativePath());
  if (!w.MayReplaceScore()) return false;
  ApplyScore(w, r.score);
  return true;
}

std::optional<Score> CheckScoreText(MW_MW& w, const QString& text, const QString& name) {
  ReadResult r = ReadScore(text);
  if (!r.ok()) {
    ReportUnopenable(w, name, RefusalText(r.refusal));
    return std::nullopt;
  }
  ReportMendedRecords(r, name);
  return std::move(r.score);
}

void ApplyScore(MW_MW& w, const Score& score, bool listPlay) {
  playback::StopBeforeScoreIsReplaced(w, listPlay);
  w.ClearNotes();
  w.MSB()->Value = 0;

  const Header& h = score.header;
  w.EF(0)->Text = h.title;
  w.EF(1)->Text = h.comment;
  w.BBI0Action(FamilyRow(h.family));
  w.BBI1Action(InstrumentRow(w, h.instrument));
  w.SL(1)->Value = h.tempo;
  w.keyN = h.key;
  w.timeN = h.time;
  w.EFC()->Text = h.progression;
  // The popup computes the temperament for the key just set.
  w.tuningflag = h.temperament;
  w.PMS()->ListIndex = w.tuningflag;

  w.KCV()->Backdrop = PictureByFile(staff::KeyPictureName(w.keyN));
  w.ST(34)->Text = staff::KeyName(w.keyN);
  w.TCV()->Backdrop = PictureByFile(staff::TimePictureName(w.timeN));
  w.MCV()->Backdrop = staff::UsesSecondSheet(w.timeN) ? PictureSheet2() : PictureSheet1();

  // The notes are written in bulk: they paint once, as the opening returns
  // to the event loop.
  const fw::BulkChange bulk(&w);
  for (const Note& n : score.notes)
    w.CopyNote(n.Left, n.Top, n.position, n.noteNo, n.nline, n.sf, n.sib, n.ks, n.ve, n.dr, n.note);
  w.NoteChanged = false;
}

}  // namespace scorefile

void MW_MW::OpenFile() {
  const fw::FolderItemRef file = fw::GetOpenFolderItem(QStringLiteral("text/note"));
  if (!file) return;
  OpenScoreFile(file);
}

bool MW_MW::OpenScoreFile(const fw::FolderItemRef& file) {
  const auto score = scorefile::LoadScoreFile(*this, file);
  if (!score || !MayReplaceScore()) return false;
  scorefile::ApplyScore(*this, *score);
  return true;
}

void MW_MW::OpenFile1(const QString& text) {
  // While the list plays, the text is its next score.
  if (const auto score = scorefile::CheckScoreText(*this, text, QString()))
    scorefile::ApplyScore(*this, *score, repeatflag);
}
