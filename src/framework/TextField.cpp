#include "framework/TextField.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

#include "framework/Graphics.h"
#include "framework/Guard.h"
#include "framework/TextControls.h"

namespace fw {

namespace {

class FieldEdit : public QLineEdit {
 public:
  FieldEdit() {
    QObject::connect(this, &QLineEdit::textChanged, this, [this](const QString&) { Fit(); });
  }

  // The design's font. A read-only field shows its text whole: where it
  // would run past the field it is narrowed and, where that is not enough,
  // set smaller (ShrunkToFit), so that nothing scrolls out of sight.
  // A field the user types into keeps its font and scrolls as usual.
  void SetDesignFont(const QFont& font, bool fitsText) {
    design_ = font;
    fits_ = fitsText;
    Fit();
  }

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    QLineEdit::keyPressEvent(e);
    if (textcontrols::KeepsKey(e)) e->accept();
  }
  void resizeEvent(QResizeEvent* e) override {
    QLineEdit::resizeEvent(e);
    Fit();
  }

 private:
  // The width the line edit sets its text in: its contents less its text
  // margins, less the line edit's own margin of 2 at each side and a
  // pixel for the cursor.
  double TextWidth() const {
    QStyleOptionFrame opt;
    initStyleOption(&opt);
    const QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &opt, this).marginsRemoved(textMargins());
    return r.width() - 2 * 2 - 1;
  }

  void Fit() {
    QFont f = design_;
    if (fits_) f = ShrunkToFit(f, text(), TextWidth());
    if (!(font() == f) || font().stretch() != f.stretch()) setFont(f);
  }

  QFont design_;
  bool fits_ = false;
};

}  // namespace

// Keys and focus of the field's widget.
class TextField::Filter : public QObject {
 public:
  explicit Filter(TextField* f) : QObject(f), f_(f) {}

  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::KeyPress) {
      auto* ke = static_cast<QKeyEvent*>(e);
      // No value from KeyPressed counts as not rejected, so the key goes on to the line edit.
      const bool rejected = f_->KeyPressed(ke, f_->AcceptTabs.get()).value_or(false);
      if (rejected) ke->accept();
      return rejected;
    }
    f_->FocusEvent(e);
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
  // Covers cursor moves with nothing selected, for which Qt emits no selectionChanged.
  QObject::connect(edit_, &QLineEdit::cursorPositionChanged, this, [this](int, int) { SyncSelection(); });
  SetWidget(edit_);
  ApplyLook();
}

// The widget goes first, while the field is whole, and without reporting
// its focus or its text to the program.
TextField::~TextField() {
  // The widget is gone where the window went first.
  if (!Widget()) return;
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
  static_cast<FieldEdit*>(edit_)->SetDesignFont(TextStyleFont(), ReadOnly.get());
  edit_->setAlignment(textcontrols::HorizontalAlignment(Alignment.get()) | Qt::AlignVCenter);
  textcontrols::SetTextColours(edit_, TextColor.get(), BackColor.get());
  RefreshAccessibleName();
}

void TextField::TextAssigned(const QString& previous) {
  if (edit_ && edit_->text() != Text.get()) {
    // setText emits textChanged before it returns, and the flag keeps WidgetTextChanged from
    // treating it as typing.
    pushing_ = true;
    edit_->setText(Text.get());
    pushing_ = false;
    SyncSelection();
  }
  RefreshAccessibleName();
  // Raised after the widget and selection are in step, so a handler may read or assign them.
  if (Text.get() != previous) Event_TextChange();
}

void TextField::WidgetTextChanged(const QString& text) {
  if (pushing_ || closed_) return;
  if (text == Text.get()) return;
  Text.setQuietly(text);
  SyncSelection();
  RefreshAccessibleName();
  // The dispatched call may run after the field is destroyed; the null pointer then stops it.
  QPointer<TextField> keep(this);
  Dispatch(HandlerNameFor(OnTextChange.HandlerName(), "TextChange"), [&] { if (keep) Event_TextChange(); });
}

void TextField::SyncSelection() {
  if (!edit_) return;
  // Without a selection Qt's selectionStart is -1, so the cursor position serves as SelStart.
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
  // Setting SelStart leaves a bare cursor and SelLength 0, so a range is selected by setting
  // SelLength after it.
  edit_->deselect();
  SyncSelection();
}

void TextField::SelLengthAssigned() {
  const int start = std::clamp<int>(SelStart.get(), 0, int(edit_->text().size()));
  // In "hello" with SelStart 3, a SelLength of 10 becomes 2; a length of 0 or less only places the
  // cursor.
  const int len = std::clamp<int>(SelLength.get(), 0, int(edit_->text().size()) - start);
  if (len > 0) edit_->setSelection(start, len);
  else {
    edit_->setCursorPosition(start);
    edit_->deselect();
  }
  SyncSelection();
}

void TextField::SelTextAssigned() {
  // Taken before Text is assigned, since that can sync the selection and overwrite SelText.
  const QString replacement = SelText.get();
  QString t = edit_->text();
  // With nothing selected the replacement is inserted at the cursor: "ab" with the cursor at 1 and
  // "X" gives "aXb", cursor 2.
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
