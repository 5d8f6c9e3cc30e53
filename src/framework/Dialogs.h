// Message dialogs and the open, save and folder dialogs.
//
// A MessageDialog has a message, an explanation, an icon and three buttons:
// the action button (shown, caption "OK", the default button), the
// alternate action button (hidden, caption "保存しない") and the cancel button
// (hidden, caption "キャンセル", answers Escape). Each button has a caption,
// visibility, a default flag and a cancel flag. The default button of the
// shown dialog is the action button unless another shown button is marked
// default. ShowModal and ShowModalWithin wait for the answer and return the
// pressed button of this dialog (compare with &d.ActionButton ...), or nil
// when no button was pressed.
//
// The file dialogs take a filter of registered file-type names separated by
// ";" ("text/note"); an empty filter offers every file. They return the
// chosen item, or nil when the user cancelled. Qt's own (non-native) dialogs
// are used, so they look the same on every desktop; InstallDialogTranslations
// gives their own texts (titles, labels, the buttons Qt names) in Japanese, as
// the rest of the program speaks.
//
// Responders. Tests, and the offscreen platform, cannot press buttons: a
// responder set with SetMessageDialogResponder or SetFileDialogResponder
// answers in place of the dialog. On the offscreen platform without a
// responder no dialog is shown, the answer is nil and one line goes to
// stderr.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

#include "framework/Ref.h"

class QWidget;

namespace fw {

class FolderItem;
class FileType;

// Loads Qt's Japanese translation of its own dialogs (the file, page-setup and
// print dialogs) into the running application. Returns false, with one line on
// stderr, where the translation is not installed: the dialogs then speak
// English.
bool InstallDialogTranslations();

class MessageDialogButton {
 public:
  MessageDialogButton(QString caption, bool visible, bool isDefault, bool isCancel)
      : Caption(std::move(caption)), Visible(visible), Default(isDefault), Cancel(isCancel) {}
  QString Caption;
  bool Visible;
  bool Default;
  bool Cancel;
};

class MessageDialog {
 public:
  // Icons: -1 none, 0 note, 1 caution, 2 stop, 3 question.
  enum IconKind : int32_t { kIconNone = -1, kIconNote = 0, kIconCaution = 1, kIconStop = 2, kIconQuestion = 3 };

  QString Title;  // the window title; empty for none
  QString Message;
  QString Explanation;
  int32_t Icon = kIconNote;
  MessageDialogButton ActionButton{QStringLiteral("OK"), true, true, false};
  MessageDialogButton AlternateActionButton{QStringLiteral("保存しない"), false, false, false};
  MessageDialogButton CancelButton{QStringLiteral("キャンセル"), false, false, true};

  // Shows the dialog application-modal.
  MessageDialogButton* ShowModal();
  // Shows the dialog modal to one window (a sheet where the platform has
  // them).
  MessageDialogButton* ShowModalWithin(QWidget* window);

  // 0 action, 1 alternate, 2 cancel, -1 for nil or a button of another
  // dialog.
  int ButtonNumber(const MessageDialogButton* b) const;
  // The button of that number, nil outside 0 to 2.
  MessageDialogButton* Button(int number);
  // The button that the shown dialog makes its default one, nil when no
  // button is shown.
  const MessageDialogButton* DefaultButton() const;

 private:
  MessageDialogButton* Show(QWidget* parent);
};

// A message and its explanation with the one button "OK", modal within a
// window; it returns once the message is answered.
void ShowMessage(QWidget* within, MessageDialog::IconKind icon, const QString& message, const QString& explanation);
// A question with a caution icon, an action button of that caption and the
// cancel button, modal within a window; true only for the action button.
// The cancel button is the default one where cancelIsDefault.
bool AskToConfirm(QWidget* within, const QString& message, const QString& explanation, const QString& action,
                  bool cancelIsDefault);

// Answers message dialogs in place of the user: the number of the pressed
// button (0 action, 1 alternate, 2 cancel; anything else, or a hidden
// button, is no answer). nullptr restores the real dialog.
void SetMessageDialogResponder(std::function<int(const MessageDialog&)> responder);

// Shows the real dialogs also on the offscreen platform (for tests that
// drive the Qt dialog itself).
void SetShowDialogsHeadless(bool show);

// What a file dialog asks.
struct FileDialogRequest {
  enum Kind { Open, Save, Folder };
  Kind kind = Open;
  QString filter;       // file-type names separated by ";" ("" for any file)
  QString qtFilter;     // the same as a QFileDialog name filter
  // The proposed name of a save dialog: one name (a "/" becomes "／"), cut
  // between characters to the 255 bytes of UTF-8 that a file system takes,
  // with room for the filter's extension that the save adds.
  QString defaultName;
  QString title;        // the dialog's prompt, may be empty
};

// Answers file dialogs in place of the user: the chosen path, or "" for a
// cancelled dialog. nullptr restores the real dialogs.
void SetFileDialogResponder(std::function<QString(const FileDialogRequest&)> responder);

// The path-level dialogs: the chosen path, "" when cancelled.
QString ChooseOpenPath(const QString& filter, const QString& title = QString());
QString ChooseSavePath(const QString& filter, const QString& defaultName, const QString& title = QString());
QString ChooseFolderPath(const QString& title = QString());

// The framework's dialog functions.
Shared<FolderItem> GetOpenFolderItem(const QString& filter);
Shared<FolderItem> GetSaveFolderItem(const QString& filter, const QString& defaultName);
Shared<FolderItem> SelectFolder();

// The dialog classes, for callers that set a prompt or a starting folder.
class OpenDialog {
 public:
  QString Title;
  QString Filter;          // file-type names separated by ";"
  QString InitialDirectory;  // "" for the last folder used
  Shared<FolderItem> ShowModal();
  Shared<FolderItem> ShowModalWithin(QWidget* window);
};

class SaveDialog {
 public:
  QString Title;
  QString Filter;
  QString SuggestedFileName;
  QString InitialDirectory;
  Shared<FolderItem> ShowModal();
  Shared<FolderItem> ShowModalWithin(QWidget* window);
};

class SelectFolderDialog {
 public:
  QString Title;
  QString InitialDirectory;
  Shared<FolderItem> ShowModal();
  Shared<FolderItem> ShowModalWithin(QWidget* window);
};

}  // namespace fw
