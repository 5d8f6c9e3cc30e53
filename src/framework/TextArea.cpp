/*
 * Binds the framework's text area to a QPlainTextEdit and keeps text and selection alike on both
 * sides. User edits arrive through Qt signals, are stored in the properties and then reported
 * through Dispatch; assignments by the program go the other way, into the widget, after which the
 * selection is read back. While pushing_ is set, the widget's text signal comes from such a push
 * and is not taken for typing. The widget separates lines with LF and the text read from it with
 * CR, one character each, so cursor positions fit both forms.
 */
#include "framework/TextArea.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <optional>

#include "framework/Graphics.h"
#include "framework/Guard.h"
#include "framework/TextControls.h"

namespace fw {

using textcontrols::WithLineFeeds;

// The editor: a single-line area turns pasted line breaks into blanks.
class TextArea::Editor_ : public QPlainTextEdit {
 public:
  explicit Editor_(TextArea* a) : a_(a) {}

 protected:
  void insertFromMimeData(const QMimeData* source) override {
    if (a_->Multiline.get() || !source->hasText()) {
      QPlainTextEdit::insertFromMimeData(source);
      return;
    }
    // CR LF shrinks to a single LF first, so a pasted "a\r\nb" becomes "a b" with one blank, not
    // two.
    QString t = WithLineFeeds(source->text());
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    textCursor().insertText(t);
  }
  // A key the area does not use stays with it (see TextField.cpp).
  void keyPressEvent(QKeyEvent* e) override {
    // The base class may leave the event ignored, and Qt would then offer it to the parent widget;
    // accepting has to come afterwards to override that.
    QPlainTextEdit::keyPressEvent(e);
    if (textcontrols::KeepsKey(e)) e->accept();
  }

 private:
  TextArea* a_;
};

class TextArea::Filter : public QObject {
 public:
  explicit Filter(TextArea* a) : QObject(a), a_(a) {}

  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::KeyPress) {
      auto* ke = static_cast<QKeyEvent*>(e);
      const std::optional<bool> rejected = a_->KeyPressed(ke, a_->AcceptTabs.get());
      // No value means the key goes straight on to the editor, past the line-break rule below; a
      // value says whether the key was rejected.
      if (!rejected) return false;
      const bool lineBreak = ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter;
      if (*rejected || (lineBreak && !a_->Multiline.get())) {
        ke->accept();
        return true;
      }
      return false;
    }
    // Events other than key presses are only shown to FocusEvent; the widget still receives them.
    a_->FocusEvent(e);
    return QObject::eventFilter(o, e);
  }

 private:
  TextArea* a_;
};

TextArea::TextArea() {
  edit_ = new Editor_(this);
  // The filter is a QObject child of the area, so it is deleted with it.
  filter_ = new Filter(this);
  edit_->installEventFilter(filter_);
  edit_->document()->setDocumentMargin(1);
  QObject::connect(edit_, &QPlainTextEdit::textChanged, this, [this] { WidgetTextChanged(); });
  QObject::connect(edit_, &QPlainTextEdit::selectionChanged, this, [this] { SyncSelection(); });
  // Moving the cursor with nothing selected emits no selectionChanged, so SelStart needs this
  // signal as well.
  QObject::connect(edit_, &QPlainTextEdit::cursorPositionChanged, this, [this] { SyncSelection(); });
  SetWidget(edit_);
  ApplyLook();
}

// The widget goes first, while the area is whole, and without reporting
// its focus or its text to the program.
TextArea::~TextArea() {
  // The widget is gone where the window went first.
  if (!Widget()) return;
  edit_->removeEventFilter(filter_);
  QObject::disconnect(edit_, nullptr, this, nullptr);
  delete edit_;
}

QString TextArea::WidgetText() const {
  QString t = edit_->toPlainText();
  t.replace(QLatin1Char('\n'), QLatin1Char('\r'));
  return t;
}

// Sets the whole look anew whichever property changed, so calls may repeat in any order; it does
// nothing until the widget exists.
void TextArea::ApplyLook() {
  if (!edit_) return;
  edit_->setFrameShape(Border.get() ? QFrame::StyledPanel : QFrame::NoFrame);
  edit_->setReadOnly(ReadOnly.get());
  edit_->setTabChangesFocus(!AcceptTabs.get());
  edit_->setLineWrapMode(Multiline.get() ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
  edit_->setHorizontalScrollBarPolicy(ScrollbarHorizontal.get() ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  edit_->setVerticalScrollBarPolicy(ScrollbarVertical.get() && Multiline.get() ? Qt::ScrollBarAsNeeded
                                                                                : Qt::ScrollBarAlwaysOff);
  edit_->setFont(TextStyleFont());
  // The option is a copy; changing and setting it back keeps its other settings.
  QTextOption option = edit_->document()->defaultTextOption();
  option.setAlignment(textcontrols::HorizontalAlignment(Alignment.get()));
  edit_->document()->setDefaultTextOption(option);
  textcontrols::SetTextColours(edit_, TextColor.get(), BackColor.get());
}

void TextArea::TextAssigned(const QString& previous) {
  // Both sides are compared with CR line ends: assigning "a\r\nb" while the widget shows those two
  // lines leaves it alone, and the cursor and selection survive.
  if (edit_ && WidgetText() != WithLineFeeds(Text.get()).replace(QLatin1Char('\n'), QLatin1Char('\r'))) {
    // setPlainText emits textChanged before it returns; the flag makes WidgetTextChanged skip it.
    pushing_ = true;
    edit_->setPlainText(WithLineFeeds(Text.get()));
    pushing_ = false;
    SyncSelection();
  }
  RefreshAccessibleName();
  // The event comes last, so a handler finds widget, selection and accessible name already in step
  // with Text.
  if (Text.get() != previous) Event_TextChange();
}

void TextArea::WidgetTextChanged() {
  if (pushing_ || closed_) return;
  QString now = WidgetText();
  // With LimitText 5, typing X after "ab" in "abcde" gives "abXcde" and cursor 3; the text is cut
  // to "abXcd" and the cursor stays at 3.
  if (LimitText.get() > 0 && now.size() > LimitText.get()) {
    // Keep what fits; the cursor stays where the user was typing.
    const int pos = std::min<int>(edit_->textCursor().position(), LimitText.get());
    now.truncate(LimitText.get());
    pushing_ = true;
    edit_->setPlainText(WithLineFeeds(now));
    QTextCursor c = edit_->textCursor();
    c.setPosition(pos);
    edit_->setTextCursor(c);
    pushing_ = false;
  }
  // Typing at the end of a full area is cut back to the old text and ends here, without a
  // TextChange.
  if (now == Text.get()) return;
  Text.setQuietly(now);
  SyncSelection();
  RefreshAccessibleName();
  // The area may be destroyed before the dispatched call runs; the pointer is then null and the
  // event is dropped.
  QPointer<TextArea> keep(this);
  Dispatch(HandlerNameFor(OnTextChange.HandlerName(), "TextChange"), [&] { if (keep) Event_TextChange(); });
}

void TextArea::SyncSelection() {
  if (!edit_) return;
  const QTextCursor c = edit_->textCursor();
  SelStart.setQuietly(c.selectionStart());
  SelLength.setQuietly(c.selectionEnd() - c.selectionStart());
  QString sel = c.selectedText();
  // Qt's selectedText marks line breaks with U+2029, which becomes CR here to match Text.
  sel.replace(QChar::ParagraphSeparator, QLatin1Char('\r'));
  SelText.setQuietly(sel);
}

void TextArea::SelStartAssigned() {
  // characterCount includes the closing paragraph mark: "abc" counts 4 and its last cursor
  // position is 3, an empty document gives 0.
  const int n = int(edit_->document()->characterCount()) - 1;
  QTextCursor c = edit_->textCursor();
  // Moving without KeepAnchor drops the selection, so SelLength reads 0 afterwards; a program
  // selecting a range sets SelStart first, then SelLength.
  c.setPosition(std::clamp<int>(SelStart.get(), 0, n));
  edit_->setTextCursor(c);
  SyncSelection();
}

void TextArea::SelLengthAssigned() {
  const int n = int(edit_->document()->characterCount()) - 1;
  const int start = std::clamp<int>(SelStart.get(), 0, n);
  // In "hello" with SelStart 3, a SelLength of 10 is cut to 2.
  const int len = std::clamp<int>(SelLength.get(), 0, n - start);
  QTextCursor c = edit_->textCursor();
  c.setPosition(start);
  c.setPosition(start + len, QTextCursor::KeepAnchor);
  edit_->setTextCursor(c);
  SyncSelection();
}

void TextArea::SelTextAssigned() {
  // Copied first, because assigning Text below can sync the selection and overwrite SelText.
  const QString replacement = SelText.get();
  QString t = WidgetText();
  const QTextCursor c = edit_->textCursor();
  const int start = c.selectionStart();
  t.replace(start, c.selectionEnd() - start, replacement);
  Text = t;  // raises TextChange on a real change
  QTextCursor after = edit_->textCursor();
  // The length is taken afresh, since a TextChange handler may have shortened the text during the
  // assignment. Replacing "ell" in "hello" by "a" gives "hao" with the cursor at 2.
  after.setPosition(std::min<int>(start + int(replacement.size()), int(edit_->document()->characterCount()) - 1));
  edit_->setTextCursor(after);
  SyncSelection();
}

void TextArea::SelectAll() {
  edit_->selectAll();
  SyncSelection();
}

}  // namespace fw
