// PrefFile: the preferences read while the main window opens and written
// while it closes.
//
// Reading applies what the file holds and keeps the start values for the
// rest: a missing or unreadable file, a text that is not a JSON object, a
// missing member or one of another type changes nothing of what it stands
// for. Values outside what the program writes (a layout other than 0 and 1,
// a slider step outside the slider, a family row that the family button
// does not have, a body style outside 0..10) are not applied either; a
// family applied with an instrument row that it lacks gives its first
// instrument. A window
// position that meets no screen of the display puts the window in the
// middle of the primary screen. Problems are one line on stderr each.
//
// Writing replaces the file in one step (a temporary file renamed over
// it); a folder or file that cannot be written is one line on stderr and
// the program goes on.
#include <QGuiApplication>
#include <QScreen>

#include "app/MW.h"
#include "app/NativeWindow.h"
#include "files/BodyStyles.h"
#include "files/PreferencesFile.h"
#include "framework/FileRead.h"
#include "instruments/Catalogue.h"

namespace {

const QString kFolderName = QStringLiteral("Chordwell");
const QString kFileName = QStringLiteral("Chordwell.json");

fw::FolderItemRef PreferencesFolder() {
  fw::FolderItemRef data = fw::SpecialFolder::ApplicationData();
  return data ? data->Child(kFolderName) : fw::FolderItemRef();
}

bool InRange(const fw::Slider& s, int32_t v) { return v >= s.Minimum.get() && v <= s.Maximum.get(); }

// Keeps a window whose position meets no screen reachable.
void KeepOnScreen(MW_MW& w) {
  const QScreen* primary = QGuiApplication::primaryScreen();
  if (!primary) return;
  QVector<QRect> screens;
  for (const QScreen* s : QGuiApplication::screens()) screens.push_back(s->geometry());
  const QRect at(w.Left.get(), w.Top.get(), std::max(1, w.Width.get()), std::max(1, w.Height.get()));
  const QPoint to = prefs::PlaceOnScreens(at, screens, primary->availableGeometry());
  if (to == at.topLeft()) return;
  fw::ReportProblem(QStringLiteral("the stored window position (%1, %2) lies off every screen; the window is centred")
                        .arg(at.left())
                        .arg(at.top()));
  w.Left = to.x();
  w.Top = to.y();
}

}  // namespace

void MW_MW::PrefFile(const QString& mode) {
  if (fw::TextEquals(mode, QStringLiteral("open"))) {
    fw::FolderItemRef folder = PreferencesFolder();
    if (!folder || !folder->Exists()) return;
    fw::FolderItemRef file = folder->Child(kFileName);
    if (!file || !file->Exists()) return;
    // Only a regular file is read, and only up to a bound: a FIFO or a
    // device in its place would hold the window up for good.
    fw::RegularFileRead read = fw::ReadRegularFile(file->NativePath(), prefs::kMaxFileBytes);
    if (read.status != fw::RegularFileRead::Read) {
      fw::ReportProblem(QStringLiteral("the preferences %1 cannot be read (%2); the program starts with its defaults")
                            .arg(file->NativePath(), prefs::WhyNotRead(read)));
      return;
    }
    const QString text = fw::TextInputStream(std::move(read.bytes)).ReadAll();
    prefs::Stored stored;
    QString error;
    if (!prefs::ReadFileText(text, &stored, &error)) {
      fw::ReportProblem(QStringLiteral("the preferences %1 are not readable (%2); the program starts with its defaults")
                            .arg(file->NativePath(), error));
      return;
    }

    if (stored.left) Left = *stored.left;
    if (stored.top) Top = *stored.top;
    if (stored.left || stored.top) KeepOnScreen(*this);
    if (stored.keyboardFlag && (*stored.keyboardFlag == 0 || *stored.keyboardFlag == 1))
      keyboardFlag = *stored.keyboardFlag;
    if (stored.volumeStep && InRange(*SL(0), *stored.volumeStep)) SL(0)->Value = *stored.volumeStep;
    if (stored.tempoStep && InRange(*SL(1), *stored.tempoStep)) SL(1)->Value = *stored.tempoStep;
    // The performance instrument: the family row, then at once the
    // instrument row within that family; a row the family lacks (or none)
    // gives its first instrument, so that the picker and its player agree.
    if (stored.familyRow && instruments::IsFamily(*stored.familyRow)) {
      BBI2Action(*stored.familyRow);
      const bool rowOfFamily =
          stored.instrumentRow && *stored.instrumentRow >= 0 && *stored.instrumentRow < BBI3()->ListCount();
      BBI3Action(rowOfFamily ? *stored.instrumentRow : 0);
    }
    if (stored.backFlag && IsBodyStyle(*stored.backFlag)) backFlag = *stored.backFlag;
    if (stored.pageSetup) PageSetupString() = *stored.pageSetup;
    return;
  }

  if (fw::TextEquals(mode, QStringLiteral("save"))) {
    prefs::Values v;
    v.left = Left;
    v.top = Top;
    v.keyboardFlag = keyboardFlag;
    v.volumeStep = SL(0)->Value;
    v.tempoStep = SL(1)->Value;
    v.familyRow = BBI2()->MenuValue;
    v.instrumentRow = BBI3()->MenuValue;
    v.backFlag = backFlag;
    v.pageSetup = PageSetupString();
    const QString text = prefs::FileText(v);

    fw::FolderItemRef folder = PreferencesFolder();
    if (!folder) {
      fw::ReportProblem(QStringLiteral("no folder for the preferences; they are not saved"));
      return;
    }
    if (!folder->Exists() && !folder->CreateAsFolder()) {
      fw::ReportProblem(QStringLiteral("the preferences folder %1 cannot be created; the preferences are not saved")
                            .arg(folder->NativePath()));
      return;
    }
    QString error;
    fw::FolderItemRef file = folder->Child(kFileName);
    if (!fw::WriteTextFileAtomically(file, text, &error))
      fw::ReportProblem(QStringLiteral("the preferences %1 cannot be written (%2); they are not saved")
                            .arg(file->NativePath(), error));
  }
}
