// Message dialogs and file dialogs: the responders, and the Qt dialogs
// themselves driven from a timer.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "framework/Dialogs.h"
#include "framework/Files.h"

using fw::MessageDialog;

namespace {

// The close prompt as the program builds it.
void MakeClosePrompt(MessageDialog& d) {
  d.Icon = MessageDialog::kIconCaution;
  d.ActionButton.Caption = "保存";
  d.CancelButton.Visible = true;
  d.AlternateActionButton.Visible = true;
  d.AlternateActionButton.Caption = "保存しない";
  d.AlternateActionButton.Default = true;
  d.Message = "アプリを閉じる前に、変更した楽譜を保存しますか？";
  // The trailing space belongs to the text: ResponderAnswersEachButton compares it with a literal
  // that ends in the same space, so trimming one of the two breaks that test.
  d.Explanation = "保存しない場合は、変更した部分は破棄されます。 ";
}

// The responders and the headless switch outlive a single test, and the responders set here
// capture that test's locals by reference. Clearing them in a destructor also covers a test that
// an ASSERT leaves early, and gives the tests without a responder the state they count on.
struct DialogReset {
  ~DialogReset() {
    fw::SetMessageDialogResponder(nullptr);
    fw::SetFileDialogResponder(nullptr);
    fw::SetShowDialogsHeadless(false);
  }
};

// Runs fn on the dialog of type T once it is the active modal widget.
template <class T>
void WhenShown(std::function<void(T*)> fn) {
  // ShowModal does not return while its dialog is open, so WhenShown has to be called before it.
  // The timer then fires inside the dialog's own event loop and looks again every 5 ms.
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, fn] {
    // No modal widget yet, or one of another type, gives null here and leaves the timer running
    // for the next look.
    if (auto* d = qobject_cast<T*>(QApplication::activeModalWidget())) {
      // Stopped before fn runs, because fn may process events and a further tick would call it a
      // second time. The timer is inside its own signal here, so it is deleted later and not at
      // once.
      timer->stop();
      timer->deleteLater();
      fn(d);
    }
  });
  timer->start();
}

}  // namespace

TEST(MessageDialogs, DefaultsOfTheFramework) {
  MessageDialog d;
  EXPECT_EQ(d.Icon, MessageDialog::kIconNote);
  EXPECT_TRUE(d.ActionButton.Visible);
  EXPECT_TRUE(d.ActionButton.Default);
  EXPECT_EQ(d.ActionButton.Caption, "OK");
  EXPECT_FALSE(d.CancelButton.Visible);
  EXPECT_TRUE(d.CancelButton.Cancel);
  EXPECT_EQ(d.CancelButton.Caption, "キャンセル");
  EXPECT_FALSE(d.AlternateActionButton.Visible);
  EXPECT_EQ(d.DefaultButton(), &d.ActionButton);
  // The close prompt marks the alternate default beside the action's own flag.
  MakeClosePrompt(d);
  EXPECT_EQ(d.DefaultButton(), &d.AlternateActionButton);
  // Both hidden buttons still carry their Default flags, so this shows that only visible buttons
  // count: cancel is the one left.
  d.ActionButton.Visible = false;
  d.AlternateActionButton.Visible = false;
  EXPECT_EQ(d.DefaultButton(), &d.CancelButton);
}

TEST(MessageDialogs, ResponderAnswersEachButton) {
  DialogReset reset;
  MessageDialog d;
  MakeClosePrompt(d);
  QString seenMessage, seenExplanation, seenAlt;
  // A start value that the check below does not accept, so a responder that was never called
  // cannot pass.
  int seenIcon = -9;
  int answer = 0;
  // answer is captured by reference: setting it before a call changes the reply without installing
  // a new responder. 0 stands for the action button, 1 for the alternate and 2 for cancel.
  fw::SetMessageDialogResponder([&](const MessageDialog& m) {
    seenMessage = m.Message;
    seenExplanation = m.Explanation;
    seenAlt = m.AlternateActionButton.Caption;
    seenIcon = m.Icon;
    return answer;
  });
  EXPECT_EQ(d.ShowModal(), &d.ActionButton);
  EXPECT_EQ(seenMessage, d.Message);
  EXPECT_EQ(seenExplanation, "保存しない場合は、変更した部分は破棄されます。 ");
  EXPECT_EQ(seenAlt, "保存しない");
  // Compared as a bare number, so this pins the value of kIconCaution as well as its way to the
  // responder.
  EXPECT_EQ(seenIcon, 1);
  answer = 1;
  EXPECT_EQ(d.ShowModalWithin(nullptr), &d.AlternateActionButton);
  answer = 2;
  EXPECT_EQ(d.ShowModal(), &d.CancelButton);
  // ButtonNumber is the way back from button to answer: the reply 2 gives the cancel button, and
  // that gives 2 again.
  EXPECT_EQ(d.ButtonNumber(d.ShowModal()), 2);
  // No answer, and answers of hidden buttons, are nil.
  answer = -1;
  EXPECT_EQ(d.ShowModal(), nullptr);
  answer = 7;
  EXPECT_EQ(d.ShowModal(), nullptr);
  MessageDialog plain;
  answer = 2;  // the cancel button is hidden by default
  EXPECT_EQ(plain.ShowModal(), nullptr);
}

TEST(MessageDialogs, OffscreenWithoutResponderShowsNothing) {
  MessageDialog d;
  // Holds only with no responder set and headless dialogs off; nothing is shown, so the call
  // returns without waiting for a user.
  EXPECT_EQ(d.ShowModal(), nullptr);
}

TEST(MessageDialogs, TheQtDialogShowsTheButtonsAndReportsThePressedOne) {
  DialogReset reset;
  // Without this the offscreen run would return nil at once, as in the test above, and the
  // function given to WhenShown would find no dialog.
  fw::SetShowDialogsHeadless(true);
  QWidget parent;
  MessageDialog d;
  MakeClosePrompt(d);
  QStringList captions;
  QString text, info, defaultCaption;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  WhenShown<QMessageBox>([&](QMessageBox* box) {
    text = box->text();
    info = box->informativeText();
    icon = box->icon();
    for (QAbstractButton* b : box->buttons()) captions << b->text();
    if (box->defaultButton()) defaultCaption = box->defaultButton()->text();
    // The click ends the dialog, so it comes after everything has been read from the box.
    for (QAbstractButton* b : box->buttons())
      if (b->text() == "保存しない") b->click();
  });
  EXPECT_EQ(d.ShowModalWithin(&parent), &d.AlternateActionButton);
  EXPECT_EQ(text, d.Message);
  EXPECT_EQ(info, d.Explanation);
  EXPECT_EQ(icon, QMessageBox::Warning);
  // The check is which buttons there are, not their order, so both lists are sorted.
  captions.sort();
  QStringList want{"保存", "保存しない", "キャンセル"};
  want.sort();
  EXPECT_EQ(captions, want);
  EXPECT_EQ(defaultCaption, "保存しない");

  // Escape is the cancel button.
  WhenShown<QMessageBox>([](QMessageBox* box) {
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(box, &esc);
  });
  EXPECT_EQ(d.ShowModal(), &d.CancelButton);

  // The confirmation with one action button and cancel: the action is default.
  MessageDialog confirm;
  confirm.ActionButton.Caption = "削除";
  confirm.CancelButton.Visible = true;
  WhenShown<QMessageBox>([&](QMessageBox* box) {
    defaultCaption = box->defaultButton() ? box->defaultButton()->text() : QString();
    box->defaultButton()->click();
  });
  EXPECT_EQ(confirm.ShowModal(), &confirm.ActionButton);
  EXPECT_EQ(defaultCaption, "削除");
}

// ---------------------------------------------------------------------------
// File dialogs

namespace {
struct NoteType {
  NoteType() {
    type.SetName("text/note");
    type.SetExtensions("note");
    type.SetMacType("TEXT");
    // Called for its effect: ToString registers the type under its name. The registration ends
    // with the object, so a test keeps its NoteType alive for as long as it uses "text/note".
    type.ToString();
  }
  fw::FileType type;
};
}  // namespace

TEST(FileDialogs, ResponderAnswersOpenSaveAndFolder) {
  DialogReset reset;
  NoteType note;
  QTemporaryDir dir;
  // Requests are kept in call order, and the checks below use fixed positions: 0 open, 1 and 2
  // save, 3 folder. A dialog call added in between shifts the later ones.
  std::vector<fw::FileDialogRequest> asked;
  QString answer = dir.filePath("song.note");
  fw::SetFileDialogResponder([&](const fw::FileDialogRequest& r) {
    asked.push_back(r);
    return answer;
  });

  auto opened = fw::GetOpenFolderItem("text/note");
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->NativePath(), dir.filePath("song.note"));
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].kind, fw::FileDialogRequest::Open);
  EXPECT_EQ(asked[0].filter, "text/note");
  EXPECT_TRUE(asked[0].qtFilter.contains("*.note")) << asked[0].qtFilter.toStdString();

  // The save dialog proposes the name and adds the type's extension.
  answer = dir.filePath("曲名");
  auto saved = fw::GetSaveFolderItem("text/note", "曲名");
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->NativePath(), dir.filePath("曲名.note"));
  EXPECT_EQ(asked[1].kind, fw::FileDialogRequest::Save);
  // The proposal stays without the extension; ".note" appears only on the path that is returned.
  EXPECT_EQ(asked[1].defaultName, "曲名");
  // A "/" in a proposed name would name another folder.
  fw::GetSaveFolderItem("text/note", "作曲家/解説");
  EXPECT_FALSE(asked[2].defaultName.contains('/'));

  answer = dir.path();
  auto folder = fw::SelectFolder();
  ASSERT_TRUE(folder);
  EXPECT_EQ(asked[3].kind, fw::FileDialogRequest::Folder);
  EXPECT_TRUE(folder->Directory());

  // Cancelling gives nil.
  answer.clear();
  EXPECT_TRUE(fw::GetOpenFolderItem("text/note").IsNil());
  EXPECT_TRUE(fw::GetSaveFolderItem("text/note", "x").IsNil());
  fw::SaveDialog sd;
  sd.Filter = "text/note";
  sd.SuggestedFileName = "a";
  EXPECT_TRUE(sd.ShowModal().IsNil());
}

TEST(FileDialogs, AProposedNameFitsTheFileSystemWithTheTypesExtension) {
  // 255 bytes of UTF-8 in all, ".note" (5) included: the name is cut
  // between characters, never inside one.
  DialogReset reset;
  NoteType note;
  QString proposed;
  // The empty answer cancels each dialog, so only the proposed name is under test.
  fw::SetFileDialogResponder([&](const fw::FileDialogRequest& r) {
    proposed = r.defaultName;
    return QString();
  });
  // The name has 255 - 5 = 250 bytes. After 248 letters the emoji would end at 252 and is dropped
  // whole; after 246 it ends at exactly 250 and stays, and the b behind it goes.
  const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");  // 4 bytes, two UTF-16 units
  // After 248 letters the pair would end at 251. The e alone would fit at 249, yet it goes too, so
  // a letter is never parted from its accent. After 247 the pair ends at 250 and stays.
  const QString accented = QStringLiteral("e\u0301");              // e and a combining accent, 3 bytes
  // The row of slashes shows that each "/" becomes U+FF0F before the length is measured: at 3
  // bytes each, 83 of them make 249. In the ".NOTE" row the extension is recognised in capitals
  // and kept, and the cut is made in front of it: 250 + 5 = 255.
  struct Case {
    QString name;
    QString proposed;
  } cases[] = {
      {QString(275, u'a'), QString(250, u'a')},
      {QString(250, u'a'), QString(250, u'a')},
      {QString(275, u'曲'), QString(83, u'曲')},  // 249 bytes: a 251st byte would split a character
      {QString(248, u'a') + emoji, QString(248, u'a')},
      {QString(246, u'a') + emoji + u'b', QString(246, u'a') + emoji},
      {QString(248, u'a') + accented, QString(248, u'a')},
      {QString(247, u'a') + accented, QString(247, u'a') + accented},
      {QString(100, u'/') + QString(100, u'a'), QString(83, QChar(0xFF0F))},
      {QString(300, u'a') + QStringLiteral(".NOTE"), QString(250, u'a') + QStringLiteral(".NOTE")},
      {QStringLiteral("曲名"), QStringLiteral("曲名")},
  };
  for (const Case& c : cases) {
    fw::GetSaveFolderItem("text/note", c.name);
    EXPECT_EQ(proposed, c.proposed) << c.name.size() << " characters";
    // Measures the name as it would stand on disk, adding ".note" only where the proposal does not
    // already end in the extension.
    EXPECT_LE((proposed.endsWith(".NOTE") ? proposed : proposed + ".note").toUtf8().size(), 255);
  }
  // A type without an extension leaves the whole 255 bytes to the name.
  fw::GetSaveFolderItem("", QString(275, u'a'));
  EXPECT_EQ(proposed, QString(255, u'a'));
}

TEST(FileDialogs, OffscreenWithoutResponderIsCancelled) {
  EXPECT_TRUE(fw::GetOpenFolderItem("").IsNil());
  EXPECT_TRUE(fw::SelectFolder().IsNil());
}

TEST(FileDialogs, TheQtSaveDialogFiltersByTypeAndProposesTheName) {
  DialogReset reset;
  NoteType note;
  fw::SetShowDialogsHeadless(true);
  QTemporaryDir dir;
  QStringList filters;
  QString proposed;
  // Starts as true, so the check below fails unless the dialog was really reached.
  bool native = true;
  WhenShown<QFileDialog>([&](QFileDialog* d) {
    filters = d->nameFilters();
    native = !d->testOption(QFileDialog::DontUseNativeDialog);
    // Has to be read before selectFile replaces the proposed name.
    proposed = d->selectedFiles().value(0);
    d->selectFile(dir.filePath("take"));
    // accept is protected in QFileDialog, so it is called by name through the meta-object.
    QMetaObject::invokeMethod(d, "accept");
  });
  fw::SaveDialog sd;
  sd.Filter = "text/note";
  sd.SuggestedFileName = "曲名";
  sd.InitialDirectory = dir.path();
  auto item = sd.ShowModal();
  ASSERT_TRUE(item);
  EXPECT_EQ(item->NativePath(), dir.filePath("take.note"));
  EXPECT_FALSE(native);
  ASSERT_FALSE(filters.isEmpty());
  EXPECT_TRUE(filters[0].contains("*.note"));
  // The base name is compared, so the check holds whether or not the dialog shows the extension.
  EXPECT_EQ(QFileInfo(proposed).completeBaseName(), "曲名") << proposed.toStdString();
  EXPECT_EQ(QFileInfo(proposed).absolutePath(), QFileInfo(dir.path()).absoluteFilePath());

  // The open dialog, cancelled.
  WhenShown<QFileDialog>([](QFileDialog* d) { d->reject(); });
  fw::OpenDialog od;
  od.Filter = "text/note";
  EXPECT_TRUE(od.ShowModal().IsNil());
}

// Qt's own dialogs speak Japanese with the rest of the program: the save
// dialog's title and buttons come from Qt's Japanese translation.
TEST(FileDialogs, TheQtDialogsSpeakJapanese) {
  DialogReset reset;
  // Comes before the dialog is made; without the translations the checks below would meet Qt's
  // English texts.
  ASSERT_TRUE(fw::InstallDialogTranslations());
  fw::SetShowDialogsHeadless(true);
  QTemporaryDir dir;
  QString title;
  QStringList buttons;
  WhenShown<QFileDialog>([&](QFileDialog* d) {
    title = d->windowTitle();
    // The search also finds hidden buttons and tool buttons that have only an icon; the test keeps
    // those whose text a user can read.
    for (QAbstractButton* b : d->findChildren<QAbstractButton*>())
      if (b->isVisible() && !b->text().isEmpty()) buttons << b->text();
    d->reject();
  });
  fw::SaveDialog sd;
  sd.InitialDirectory = dir.path();
  EXPECT_TRUE(sd.ShowModal().IsNil());
  EXPECT_EQ(title, QString::fromUtf8("名前を付けて保存"));
  // text() returns the label with its "&" shortcut mark, so the mark is part of the expected
  // string.
  EXPECT_TRUE(buttons.contains(QString::fromUtf8("保存(&S)"))) << buttons.join('|').toStdString();
  EXPECT_TRUE(buttons.contains(QString::fromUtf8("キャンセル"))) << buttons.join('|').toStdString();
}
