#include "framework/TextField.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <algorithm>

#include "framework/Graphics.h"
#include "framework/Guard.h"
#include "framework/KeyText.h"

namespace fw {

namespace {

// A key the field does not use stays with it: the window's KeyDown is for
// keys typed while no control has the focus. Tab (focus) and keys with Ctrl,
// Meta or Alt (shortcuts) go on as usual.
bool KeepsKey(const QKeyEvent* e) {
  if (e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier)) return false;
  return e->key() != Qt::Key_Tab && e->key() != Qt::Key_Backtab;
}

class FieldEdit : public QLineEdit {
 protected:
  void keyPressEvent(QKeyEvent* e) override {
    QLineEdit::keyPressEvent(e);
    if (KeepsKey(e)) e->accept();
  }
};

}  // namespace

// Keys and focus of the field's widget.
class TextField::Filter : public QObject {
 public:
  explicit Filter(TextField* f) : QObject(f), f_(f) {}

  bool eventFilter(QObject* o, QEvent* e) override {
    switch (e->type()) {
      case QEvent::KeyPress: {
        auto* ke = static_cast<QKeyEvent*>(e);
        if (ke->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return false;
        const QString key = KeyText(ke);
        if (key.isEmpty()) return false;
        if (key == QString(QChar(9)) && !f_->AcceptTabs.get()) return false;  // focus moves on
        const bool rejected = Dispatch(f_->HandlerNameFor(f_->OnKeyDown.HandlerName(), "KeyDown"),
                                       [&] { return f_->Event_KeyDown(key); }, false);
        if (rejected) ke->accept();
        return rejected;
      }
      case QEvent::FocusIn:
        Dispatch(f_->HandlerNameFor(f_->OnGotFocus.HandlerName(), "GotFocus"), [&] { f_->Event_GotFocus(); });
        break;
      case QEvent::FocusOut:
        Dispatch(f_->HandlerNameFor(f_->OnLostFocus.HandlerName(), "LostFocus"), [&] { f_->Event_LostFocus(); });
        break;
      default:
        break;
    }
    return QObject::eventFilter(o, e);
  }

 private:
  TextField* f_;
};

TextField::TextField() {
  edit_ = new FieldEdit;
  filter_ = new Filter(this);
  edit_->installEventFilter(filter_);
  QObject::connect(edit_, &QLineEdit::textChanged, this, [this](const QString& t) { WidgetTextChanged(t); });
  QObject::connect(edit_, &QLineEdit::selectionChanged, this, [this] { SyncSelection(); });
  QObject::connect(edit_, &QLineEdit::cursorPositionChanged, this, [this](int, int) { SyncSelection(); });
  SetWidget(edit_);
  ApplyLook();
}

// The widget goes first, while the field is whole, and without reporting
// its focus or its text to the program.
TextField::~TextField() {
  edit_->removeEventFilter(filter_);
  QObject::disconnect(edit_, nullptr, this, nullptr);
  delete edit_;
}

void TextField::ApplyLook() {
  if (!edit_) return;
  edit_->setFrame(Border.get());
  edit_->setEchoMode(Password.get() ? QLineEdit::Password : QLineEdit::Normal);
  edit_->setReadOnly(ReadOnly.get());
  edit_->setPlaceholderText(CueText.get());
  edit_->setMaxLength(LimitText.get() > 0 ? LimitText.get() : 32767);
  edit_->setFont(MakeFont(TextFont.get(), TextSize.get(), Bold.get(), Italic.get(), Underline.get()));
  Qt::Alignment a = Qt::AlignLeft;
  if (Alignment.get() == 2) a = Qt::AlignHCenter;
  else if (Alignment.get() == 3) a = Qt::AlignRight;
  edit_->setAlignment(a | Qt::AlignVCenter);
  QPalette p = edit_->palette();
  p.setColor(QPalette::Text, TextColor.get().ToQColor());
  p.setColor(QPalette::Base, BackColor.get().ToQColor());
  edit_->setPalette(p);
  RefreshAccessibleName();
}

void TextField::TextAssigned(const QString& previous) {
  if (edit_ && edit_->text() != Text.get()) {
    pushing_ = true;
    edit_->setText(Text.get());
    pushing_ = false;
    SyncSelection();
  }
  RefreshAccessibleName();
  if (Text.get() != previous) Event_TextChange();
}

void TextField::WidgetTextChanged(const QString& text) {
  if (pushing_ || closed_) return;
  if (text == Text.get()) return;
  Text.setQuietly(text);
  SyncSelection();
  RefreshAccessibleName();
  QPointer<TextField> keep(this);
  Dispatch(HandlerNameFor(OnTextChange.HandlerName(), "TextChange"), [&] { if (keep) Event_TextChange(); });
}

void TextField::SyncSelection() {
  if (!edit_) return;
  if (edit_->hasSelectedText()) {
    SelStart.setQuietly(edit_->selectionStart());
    SelLength.setQuietly(int32_t(edit_->selectedText().size()));
    SelText.setQuietly(edit_->selectedText());
  } else {
    SelStart.setQuietly(edit_->cursorPosition());
    SelLength.setQuietly(0);
    SelText.setQuietly(QString());
  }
}

void TextField::SelStartAssigned() {
  const int pos = std::clamp<int>(SelStart.get(), 0, int(edit_->text().size()));
  edit_->setCursorPosition(pos);
  edit_->deselect();
  SyncSelection();
}

void TextField::SelLengthAssigned() {
  const int start = std::clamp<int>(SelStart.get(), 0, int(edit_->text().size()));
  const int len = std::clamp<int>(SelLength.get(), 0, int(edit_->text().size()) - start);
  if (len > 0) edit_->setSelection(start, len);
  else {
    edit_->setCursorPosition(start);
    edit_->deselect();
  }
  SyncSelection();
}

void TextField::SelTextAssigned() {
  const QString replacement = SelText.get();
  QString t = edit_->text();
  int start = edit_->hasSelectedText() ? edit_->selectionStart() : edit_->cursorPosition();
  int len = edit_->hasSelectedText() ? int(edit_->selectedText().size()) : 0;
  t.replace(start, len, replacement);
  Text = t;  // raises TextChange on a real change
  edit_->setCursorPosition(start + int(replacement.size()));
  SyncSelection();
}

void TextField::SelectAll() {
  edit_->selectAll();
  SyncSelection();
}

}  // namespace fw
