/*
 * Puts questions to the user through Qt's message and file dialogs, or takes the answers from a
 * responder function when one is set. Both kinds of dialog decide in the same order: the responder
 * first, then the refusal on a platform without a window system, and only then a real Qt dialog
 * run to its end. Message dialogs map the pressed Qt button back to a member of the MessageDialog,
 * so callers compare addresses. File dialogs turn their arguments into a FileDialogRequest, run
 * it, and wrap the resulting path as an item. The responders, the headless switch and the last
 * folder used are shared by the whole process, and no lock guards them.
 */
#include "framework/Dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTextBoundaryFinder>
#include <QTranslator>

#include "framework/Application.h"
#include "framework/Files.h"
#include "framework/Guard.h"

namespace fw {

// Needs the application object to exist already, since the translator is parented to it and
// installed on it.
bool InstallDialogTranslations() {
  // One translator for the whole run, owned by the application object.
  auto* translator = new QTranslator(QCoreApplication::instance());
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (!translator->load(QStringLiteral("qtbase_ja"), folder)) {
    delete translator;
    ReportProblem(QStringLiteral("Qt's Japanese translation is not in %1; its dialogs speak English").arg(folder));
    return false;
  }
  QCoreApplication::installTranslator(translator);
  return true;
}

namespace {

// The reference lets the setter replace the function in place. An empty function tests false,
// which is how Show recognises that no responder is set.
std::function<int(const MessageDialog&)>& MessageResponder() {
  static std::function<int(const MessageDialog&)> r;
  return r;
}

std::function<QString(const FileDialogRequest&)>& FileResponder() {
  static std::function<QString(const FileDialogRequest&)> r;
  return r;
}

bool g_showHeadless = false;

// Dialogs are answered without being shown where there is no window system
// to show them on, unless a test asks for the real ones.
bool AnsweredUnshown() { return !g_showHeadless && HeadlessPlatform(); }

void ReportUnanswered(const char* what) {
  ReportProblem(QStringLiteral("%1 not shown on the %2 platform (no responder set)")
                    .arg(QString::fromUtf8(what), QGuiApplication::platformName()));
}

// Icon is a plain integer, so kIconNone and any number outside the enum end in the default case
// and show no icon.
QMessageBox::Icon QtIcon(int32_t icon) {
  switch (icon) {
    case MessageDialog::kIconNote: return QMessageBox::Information;
    case MessageDialog::kIconCaution: return QMessageBox::Warning;
    case MessageDialog::kIconStop: return QMessageBox::Critical;
    case MessageDialog::kIconQuestion: return QMessageBox::Question;
    default: return QMessageBox::NoIcon;
  }
}

}  // namespace

void SetShowDialogsHeadless(bool show) { g_showHeadless = show; }

void SetMessageDialogResponder(std::function<int(const MessageDialog&)> responder) {
  MessageResponder() = std::move(responder);
}

// Compares addresses, not contents: a button of a copied MessageDialog gives -1 even when its
// caption and flags are equal.
int MessageDialog::ButtonNumber(const MessageDialogButton* b) const {
  if (b == &ActionButton) return 0;
  if (b == &AlternateActionButton) return 1;
  if (b == &CancelButton) return 2;
  return -1;
}

// The inverse of ButtonNumber. The pointer leads into this dialog object and is valid only as long
// as the object lives.
MessageDialogButton* MessageDialog::Button(int number) {
  switch (number) {
    case 0: return &ActionButton;
    case 1: return &AlternateActionButton;
    case 2: return &CancelButton;
    default: return nullptr;
  }
}

const MessageDialogButton* MessageDialog::DefaultButton() const {
  // A shown button other than the action button that is marked default
  // wins; otherwise the action button, when shown.
  if (AlternateActionButton.Visible && AlternateActionButton.Default) return &AlternateActionButton;
  // ActionButton.Default is not consulted here. When AskToConfirm is called with cancelIsDefault,
  // both the action and the cancel button are marked default, and this line lets the cancel button
  // win. Were the alternate button shown and marked too, it would come before both.
  if (CancelButton.Visible && CancelButton.Default) return &CancelButton;
  if (ActionButton.Visible) return &ActionButton;
  if (AlternateActionButton.Visible) return &AlternateActionButton;
  if (CancelButton.Visible) return &CancelButton;
  return nullptr;
}

MessageDialogButton* MessageDialog::ShowModal() { return Show(nullptr); }

MessageDialogButton* MessageDialog::ShowModalWithin(QWidget* window) { return Show(window); }

void ShowMessage(QWidget* within, MessageDialog::IconKind icon, const QString& message, const QString& explanation) {
  MessageDialog d;
  d.Icon = icon;
  d.Message = message;
  d.Explanation = explanation;
  d.ShowModalWithin(within);
}

bool AskToConfirm(QWidget* within, const QString& message, const QString& explanation, const QString& action,
                  bool cancelIsDefault) {
  MessageDialog d;
  d.Icon = MessageDialog::kIconCaution;
  d.Message = message;
  d.Explanation = explanation;
  d.ActionButton.Caption = action;
  d.CancelButton.Visible = true;
  d.CancelButton.Default = cancelIsDefault;
  const MessageDialogButton* b = d.ShowModalWithin(within);
  // No answer counts as a refusal: a nil button has the number -1, so a closed dialog, or one not
  // shown for want of a window system, gives false.
  return d.ButtonNumber(b) == 0;
}

MessageDialogButton* MessageDialog::Show(QWidget* parent) {
  if (auto& r = MessageResponder()) {
    // The responder sees the dialog as the caller filled it in. If it answers 1 while the
    // alternate button is hidden, Button(1) exists but is not visible, so the result is nil.
    MessageDialogButton* b = Button(r(*this));
    return (b && b->Visible) ? b : nullptr;
  }
  if (AnsweredUnshown()) {
    ReportUnanswered("message dialog");
    return nullptr;
  }

  QMessageBox box(parent ? parent->window() : nullptr);
  // Messages may contain file names or other text with "<" in it; under Qt's automatic format such
  // a message could be taken for markup.
  box.setTextFormat(Qt::PlainText);
  box.setIcon(QtIcon(Icon));
  box.setWindowTitle(Title);
  box.setText(Message);
  box.setInformativeText(Explanation);
  // exec() makes a dialog application-modal only if no modality was chosen before, so this has to
  // be set ahead of it.
  if (parent) box.setWindowModality(Qt::WindowModal);

  // Indexed by button number, like roles below. Entries of hidden buttons stay null, which the
  // later steps rely on to skip them.
  QPointer<QAbstractButton> qt[3];
  const QMessageBox::ButtonRole roles[3] = {QMessageBox::AcceptRole, QMessageBox::DestructiveRole,
                                            QMessageBox::RejectRole};
  for (int i = 0; i < 3; ++i) {
    MessageDialogButton* b = Button(i);
    if (!b->Visible) continue;
    qt[i] = box.addButton(b->Caption, roles[i]);
  }
  if (const MessageDialogButton* d = DefaultButton()) {
    if (auto* pb = qobject_cast<QPushButton*>(qt[ButtonNumber(d)].data())) box.setDefaultButton(pb);
  }
  // Escape answers the shown button marked Cancel (the cancel button as
  // built), and nothing else.
  for (int i = 2; i >= 0; --i) {
    // The search runs from 2 down to 0, so if several shown buttons are marked Cancel, the cancel
    // button takes precedence over the alternate one, and that over the action button.
    if (qt[i] && Button(i)->Cancel) {
      box.setEscapeButton(qt[i]);
      break;
    }
  }
  box.exec();
  QAbstractButton* clicked = box.clickedButton();
  for (int i = 0; i < 3; ++i)
    if (clicked && qt[i] == clicked) return Button(i);
  // Reached when no button was clicked, or when the clicked one is not in qt: with all three
  // buttons hidden, Qt supplies an OK button of its own, which matches no member.
  return nullptr;
}

// ---------------------------------------------------------------------------
// File dialogs

namespace {

// The folder of the last successful file dialog of any kind, kept for the run only; empty until
// then.
QString& LastFolder() {
  static QString f;
  return f;
}

QString StartFolder(const QString& initial) {
  // Each candidate is checked to be an existing folder, because the remembered one may have been
  // removed since; the home folder is the last resort.
  if (!initial.isEmpty() && QFileInfo(initial).isDir()) return initial;
  if (!LastFolder().isEmpty() && QFileInfo(LastFolder()).isDir()) return LastFolder();
  const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!docs.isEmpty() && QFileInfo(docs).isDir()) return docs;
  return QDir::homePath();
}

// The first extension of the first registered type named in filter.
QString DefaultSuffix(const QString& filter) {
  for (const QString& name : filter.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    // Names that are not registered, and types without extensions, are passed over, so a later
    // name in the filter can still supply the suffix. The suffix carries no dot; callers add it.
    if (const FileType* t = FindFileType(name.trimmed())) {
      const QStringList ext = t->Extensions();
      if (!ext.isEmpty()) return ext.first();
    }
  }
  return QString();
}

// The longest name of a file that the file systems here take, in bytes of
// its UTF-8 encoding.
constexpr qsizetype kMaxNameBytes = 255;

// The longest start of text, cut between characters as the reader sees them
// (a letter keeps its accents, a pair of UTF-16 units stays whole), whose
// UTF-8 takes at most room bytes.
QString FittingStart(const QString& text, qsizetype room) {
  if (text.toUtf8().size() <= room) return text;
  QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
  qsizetype cut = 0, bytes = 0;
  // toNextBoundary gives -1 past the end, which stops the loop. Only the piece since the last cut
  // is encoded each time, and cut advances only while the sum fits; if even the first character is
  // too big, the result is empty.
  for (qsizetype at = graphemes.toNextBoundary(); at > 0; at = graphemes.toNextBoundary()) {
    bytes += QStringView(text).mid(cut, at - cut).toUtf8().size();
    if (bytes > room) break;
    cut = at;
  }
  return text.left(cut);
}

// A proposed name is one name: a "/" in it would name another folder. It is
// cut to what the file system takes, with room for the type's extension
// that the save adds to it.
QString SafeFileName(const QString& name, const QString& suffix) {
  QString n = name;
  // Done before the cut because it changes the length: "/" is one byte in UTF-8, its replacement
  // three.
  n.replace(QLatin1Char('/'), QChar(0xFF0F));
  n.replace(QChar(0), QLatin1Char(' '));
  const QString ending = suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix;
  const bool hasEnding = !ending.isEmpty() && n.endsWith(ending, Qt::CaseInsensitive);
  // Only the stem is shortened, so a long name keeps its extension in the spelling it came with:
  // "SONG.NOTE" with the suffix "note" splits into "SONG" and ".NOTE".
  const QString stem = hasEnding ? n.chopped(ending.size()) : n;
  // With the suffix "note" the ending takes 5 bytes and leaves 250 for the stem. A stem of 100
  // kana at 3 bytes each is cut to 83 of them, 249 bytes. A name without the ending gets the same
  // room but is returned without it.
  return FittingStart(stem, kMaxNameBytes - ending.toUtf8().size()) + (hasEnding ? n.right(ending.size()) : QString());
}

QString RunFileDialog(const FileDialogRequest& req, QWidget* parent, const QString& initialDir) {
  QString path;
  if (auto& r = FileResponder()) {
    path = r(req);
  } else if (AnsweredUnshown()) {
    ReportUnanswered(req.kind == FileDialogRequest::Open   ? "open dialog"
                     : req.kind == FileDialogRequest::Save ? "save dialog"
                                                           : "folder dialog");
    return QString();
  } else {
    QFileDialog dlg(parent ? parent->window() : nullptr, req.title, StartFolder(initialDir));
    dlg.setOption(QFileDialog::DontUseNativeDialog, true);
    if (parent) dlg.setWindowModality(Qt::WindowModal);
    switch (req.kind) {
      case FileDialogRequest::Open:
        dlg.setAcceptMode(QFileDialog::AcceptOpen);
        dlg.setFileMode(QFileDialog::ExistingFile);
        break;
      case FileDialogRequest::Save:
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        dlg.setFileMode(QFileDialog::AnyFile);
        dlg.setDefaultSuffix(DefaultSuffix(req.filter));
        // The name holds no "/" after SafeFileName, so selecting it does not leave the start
        // folder.
        if (!req.defaultName.isEmpty()) dlg.selectFile(req.defaultName);
        break;
      case FileDialogRequest::Folder:
        dlg.setAcceptMode(QFileDialog::AcceptOpen);
        dlg.setFileMode(QFileDialog::Directory);
        dlg.setOption(QFileDialog::ShowDirsOnly, true);
        break;
    }
    if (req.kind != FileDialogRequest::Folder && !req.qtFilter.isEmpty()) dlg.setNameFilter(req.qtFilter);
    if (dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty()) path = dlg.selectedFiles().first();
  }
  // A cancelled dialog returns here, before the remembered folder is touched.
  if (path.isEmpty()) return QString();
  // A responder may give a relative path; it is resolved against the current directory.
  path = QFileInfo(path).absoluteFilePath();
  if (req.kind == FileDialogRequest::Save) {
    const QString suffix = DefaultSuffix(req.filter);
    // Covers responder answers, which have not passed through the dialog's default suffix.
    // "/a/song" becomes "/a/song.note" for the suffix "note", while "/a/song.txt" keeps the
    // extension it has.
    if (!suffix.isEmpty() && QFileInfo(path).suffix().isEmpty()) path += QLatin1Char('.') + suffix;
  }
  // For "/a/song.note" this remembers "/a"; a chosen folder is remembered itself, not its parent.
  LastFolder() = req.kind == FileDialogRequest::Folder ? path : QFileInfo(path).absolutePath();
  return path;
}

FileDialogRequest MakeRequest(FileDialogRequest::Kind kind, const QString& filter, const QString& defaultName,
                              const QString& title) {
  FileDialogRequest req;
  req.kind = kind;
  req.filter = filter;
  req.qtFilter = filter.isEmpty() ? QString() : FileTypeDialogFilter(filter);
  // Open and folder requests pass an empty name, which comes back empty.
  req.defaultName = SafeFileName(defaultName, DefaultSuffix(filter));
  req.title = title;
  return req;
}

// Turns the empty path of a cancelled dialog into nil instead of an item for "".
Shared<FolderItem> ItemAt(const QString& path) {
  return path.isEmpty() ? Shared<FolderItem>() : FolderItem::FromPath(path);
}

}  // namespace

void SetFileDialogResponder(std::function<QString(const FileDialogRequest&)> responder) {
  FileResponder() = std::move(responder);
}

QString ChooseOpenPath(const QString& filter, const QString& title) {
  // Without a parent the dialog is application-modal, and the empty start folder makes StartFolder
  // fall back to the last one used.
  return RunFileDialog(MakeRequest(FileDialogRequest::Open, filter, QString(), title), nullptr, QString());
}

QString ChooseSavePath(const QString& filter, const QString& defaultName, const QString& title) {
  return RunFileDialog(MakeRequest(FileDialogRequest::Save, filter, defaultName, title), nullptr, QString());
}

QString ChooseFolderPath(const QString& title) {
  return RunFileDialog(MakeRequest(FileDialogRequest::Folder, QString(), QString(), title), nullptr, QString());
}

Shared<FolderItem> GetOpenFolderItem(const QString& filter) { return ItemAt(ChooseOpenPath(filter)); }

Shared<FolderItem> GetSaveFolderItem(const QString& filter, const QString& defaultName) {
  return ItemAt(ChooseSavePath(filter, defaultName));
}

Shared<FolderItem> SelectFolder() { return ItemAt(ChooseFolderPath()); }

Shared<FolderItem> OpenDialog::ShowModal() { return ShowModalWithin(nullptr); }

Shared<FolderItem> OpenDialog::ShowModalWithin(QWidget* window) {
  // The request carries no starting folder, so a responder does not see InitialDirectory; it only
  // affects the real dialog.
  return ItemAt(RunFileDialog(MakeRequest(FileDialogRequest::Open, Filter, QString(), Title), window, InitialDirectory));
}

Shared<FolderItem> SaveDialog::ShowModal() { return ShowModalWithin(nullptr); }

Shared<FolderItem> SaveDialog::ShowModalWithin(QWidget* window) {
  return ItemAt(RunFileDialog(MakeRequest(FileDialogRequest::Save, Filter, SuggestedFileName, Title), window,
                              InitialDirectory));
}

Shared<FolderItem> SelectFolderDialog::ShowModal() { return ShowModalWithin(nullptr); }

Shared<FolderItem> SelectFolderDialog::ShowModalWithin(QWidget* window) {
  return ItemAt(RunFileDialog(MakeRequest(FileDialogRequest::Folder, QString(), QString(), Title), window,
                              InitialDirectory));
}

}  // namespace fw
