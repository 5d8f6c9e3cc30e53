// Text fields and text areas: KeyDown filters, TextChange by typing and by
// code, the selection, line endings and the dispatch guard.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <utility>
#include <stdexcept>

#include "framework/TextArea.h"
#include "framework/TextField.h"
#include "control_window.h"

using namespace fw;
using ctltest::TestWindow;

namespace {

// The chord field's filter: these characters, Backspace and the left and
// right arrows pass; every other key is discarded.
bool ChordFilter(const QString& key) {
  static const QString allowed = QStringLiteral("ABCDEFGMabdgimsu1345679#+-( )");
  if (allowed.contains(key)) return false;
  const ushort c = key.isEmpty() ? 0 : key.at(0).unicode();
  return !(c == 8 || c == 28 || c == 29);
}

template <class C>
C* MakeText(TestWindow& w, int* changes) {
  C* t = nullptr;
  w.make = [&](TestWindow* tw) {
    t = tw->Add("EF", new C, 0);
    t->Left = 10;
    t->Top = 10;
    t->Width = 200;
    t->Height = 20;
    t->OnTextChange.Bind("EF_TextChange", [changes](Control*) { ++*changes; });
  };
  ctltest::BuildAndShow(w);
  return t;
}

}  // namespace

TEST(TextField, KeyDownTrueDiscardsTheKey) {
  TestWindow w;
  int changes = 0;
  TextField* f = MakeText<TextField>(w, &changes);
  std::vector<QString> keys;
  f->OnKeyDown.Bind("EFC_KeyDown", [&](Control*, QString key) {
    keys.push_back(key);
    return ChordFilter(key);
  });
  ctltest::Type(f->Widget(), "Cmc7");  // "c" is refused
  EXPECT_EQ(f->Text.get(), "Cm7");
  EXPECT_EQ(changes, 3);  // one per key taken
  ctltest::SendKey(f->Widget(), Qt::Key_Backspace);
  EXPECT_EQ(f->Text.get(), "Cm");
  ctltest::SendKey(f->Widget(), Qt::Key_Left);
  ctltest::SendKey(f->Widget(), Qt::Key_Up);  // code 30: refused, harmless
  ctltest::Type(f->Widget(), "#");
  EXPECT_EQ(f->Text.get(), "C#m");
  EXPECT_EQ(keys, (std::vector<QString>{"C", "m", "c", "7", QString(QChar(8)), QString(QChar(28)),
                                        QString(QChar(30)), "#"}));
  ctltest::SendKey(f->Widget(), Qt::Key_Escape);
  // Keys typed into the focused field never reach the window's KeyDown.
  EXPECT_TRUE(w.keys.empty());
  // Edit shortcuts go to the field without a KeyDown.
  keys.clear();
  ctltest::SendKey(f->Widget(), Qt::Key_A, "\x01", Qt::ControlModifier);
  EXPECT_TRUE(keys.empty());
  EXPECT_EQ(f->SelLength.get(), 3);
  // Text set by the program is taken unchanged.
  f->Text = "ccc|";
  EXPECT_EQ(f->LineEdit()->text(), "ccc|");
}

TEST(TextField, TextChangeOnRealChangesByCodeAndOnTyping) {
  TestWindow w;
  int changes = 0;
  TextField* f = MakeText<TextField>(w, &changes);
  f->Text = "曲名";
  EXPECT_EQ(changes, 1);
  f->Text = "曲名";  // the same text: no change
  EXPECT_EQ(changes, 1);
  f->Text = "";
  EXPECT_EQ(changes, 2);
  f->LineEdit()->insert("ab");  // the user pastes
  EXPECT_EQ(f->Text.get(), "ab");
  EXPECT_EQ(changes, 3);
  // Keys the field does not use stay with it: the window's KeyDown is for
  // keys typed while no control has the focus.
  ctltest::SendKey(f->Widget(), Qt::Key_Escape);
  ctltest::SendKey(f->Widget(), Qt::Key_Up);
  ctltest::SendKey(f->Widget(), Qt::Key_Return, "\r");
  EXPECT_TRUE(w.keys.empty());
  f->Visible = false;
  f->Text = "x";
  EXPECT_EQ(changes, 4);
}

TEST(TextField, SelectionFollowsTheFieldAndCanBeSet) {
  TextField f;
  f.Text = "Am Dm G7";
  f.SelStart = 0;
  f.SelLength = int32_t(f.Text.get().size());  // select all, as the Select All command does
  EXPECT_EQ(f.LineEdit()->selectedText(), "Am Dm G7");
  EXPECT_EQ(f.SelText.get(), "Am Dm G7");
  f.SelStart = 3;
  EXPECT_EQ(f.SelLength.get(), 0);
  f.SelLength = 2;
  EXPECT_EQ(f.SelText.get(), "Dm");
  int changes = 0;
  f.OnTextChange.Bind("EF_TextChange", [&](Control*) { ++changes; });
  f.SelText = "F";
  EXPECT_EQ(f.Text.get(), "Am F G7");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(f.SelStart.get(), 4);
  // The user's selection reads back.
  f.LineEdit()->setSelection(0, 2);
  EXPECT_EQ(f.SelStart.get(), 0);
  EXPECT_EQ(f.SelLength.get(), 2);
  EXPECT_EQ(f.SelText.get(), "Am");
}

TEST(TextField, ExceptionsFromHandlers) {
  TestWindow w;
  int changes = 0;
  TextField* f = MakeText<TextField>(w, &changes);
  f->OnKeyDown.Bind("EFC_KeyDown", [](Control*, QString) -> bool { throw std::runtime_error("boom"); });
  f->OnTextChange.Bind("EFC_TextChange", [](Control*) -> void { throw std::runtime_error("boom"); });
  const int before = ReportedExceptionCount();
  ctltest::Type(f->Widget(), "A");
  // KeyDown failed (the key is let through), then TextChange failed.
  EXPECT_EQ(ReportedExceptionCount(), before + 2);
  EXPECT_EQ(f->Text.get(), "A");
  EXPECT_THROW(f->Text = "B", std::runtime_error);
  EXPECT_EQ(f->Text.get(), "B");
}

// Which characters of a field's text lie inside it, as drawn: from the
// one at its left edge to the one at its right edge.
std::pair<int, int> ShownSpan(QLineEdit* e) {
  (void)e->grab();
  const QRect r = e->contentsRect();
  return {e->cursorPositionAt(QPoint(r.left() + 1, r.center().y())),
          e->cursorPositionAt(QPoint(r.right() - 1, r.center().y()))};
}

// A read-only field shows its whole text in its rectangle, narrowed or
// smaller where it would not fit, at every width and after a resize; a
// field the user types into keeps its font and scrolls.
TEST(TextField, AReadOnlyFieldShowsItsWholeText) {
  TestWindow w;
  int changes = 0;
  TextField* f = MakeText<TextField>(w, &changes);
  f->ReadOnly = true;
  f->Alignment = 2;
  const QString text = QStringLiteral("2187/2048");
  for (int width : {200, 65, 50, 40}) {
    f->Width = width;
    f->Text = text;
    QLineEdit* e = f->LineEdit();
    EXPECT_EQ(e->width(), width);
    EXPECT_EQ(ShownSpan(e), std::make_pair(0, int(text.size()))) << width;
  }
  // The text that fits at 200 pixels keeps the design's font.
  f->Width = 200;
  EXPECT_EQ(f->LineEdit()->font().stretch(), f->TextStyleFont().stretch());
  EXPECT_EQ(f->LineEdit()->font().pixelSize(), f->TextStyleFont().pixelSize());
  // A longer text in a narrow field, then a resize of it.
  f->Width = 35;
  f->Text = QStringLiteral("-1100");
  EXPECT_EQ(ShownSpan(f->LineEdit()), std::make_pair(0, 5));
  f->Width = 28;
  EXPECT_EQ(ShownSpan(f->LineEdit()), std::make_pair(0, 5));

  f->ReadOnly = false;
  f->Width = 40;
  f->Text = text;
  EXPECT_EQ(f->LineEdit()->font().pixelSize(), f->TextStyleFont().pixelSize());
  EXPECT_NE(ShownSpan(f->LineEdit()), std::make_pair(0, int(text.size())));
}

TEST(TextArea, OneLineAreaTakesNoLineBreaks) {
  TestWindow w;
  int changes = 0;
  TextArea* a = MakeText<TextArea>(w, &changes);
  a->Multiline = false;
  std::vector<QString> keys;
  a->OnKeyDown.Bind("EF_KeyDown", [&](Control*, QString key) {
    keys.push_back(key);
    return false;
  });
  ctltest::Type(a->Widget(), "Op 1");
  ctltest::SendKey(a->Widget(), Qt::Key_Return, "\r");
  EXPECT_EQ(a->Text.get(), "Op 1");
  EXPECT_EQ(changes, 4);
  EXPECT_EQ(keys.back(), QString(QChar(13)));  // KeyDown still saw it
  EXPECT_TRUE(w.keys.empty());
  QApplication::clipboard()->setText("x\ny");
  a->Editor()->paste();
  EXPECT_EQ(a->Text.get(), "Op 1x y");
}

TEST(TextArea, LinesReadBackWithCarriageReturns) {
  TestWindow w;
  int changes = 0;
  TextArea* a = MakeText<TextArea>(w, &changes);
  a->Text = "作曲家\r解説";
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(a->Editor()->document()->blockCount(), 2);
  a->Text = "作曲家\r解説";
  EXPECT_EQ(changes, 1);
  QTextCursor c = a->Editor()->textCursor();
  c.movePosition(QTextCursor::End);
  a->Editor()->setTextCursor(c);
  ctltest::SendKey(a->Widget(), Qt::Key_Return, "\r");
  ctltest::Type(a->Widget(), "z");
  EXPECT_EQ(a->Text.get(), "作曲家\r解説\rz");
  EXPECT_EQ(changes, 3);
  a->SelStart = 0;
  a->SelLength = int32_t(a->Text.get().size());
  EXPECT_EQ(a->SelText.get(), "作曲家\r解説\rz");
  a->SelectAll();
  a->SelText = "";
  EXPECT_EQ(a->Text.get(), "");
  EXPECT_EQ(changes, 4);
}

TEST(TextArea, FocusEventsOfTwoAreas) {
  TestWindow w;
  TextArea* a[2] = {};
  std::vector<QString> log;
  w.make = [&](TestWindow* tw) {
    for (int i = 0; i < 2; ++i) {
      a[i] = tw->Add("EF", new TextArea, i);
      a[i]->Left = 10;
      a[i]->Top = 10 + 30 * i;
      a[i]->Width = 200;
      a[i]->Height = 18;
      a[i]->OnGotFocus.Bind("EF_GotFocus", [&](Control* c) { log.push_back("got " + c->DisplayName()); });
      a[i]->OnLostFocus.Bind("EF_LostFocus", [&](Control* c) { log.push_back("lost " + c->DisplayName()); });
    }
  };
  ctltest::BuildAndShow(w);
  QApplication::setActiveWindow(&w);
  a[0]->SetFocus();
  a[1]->SetFocus();
  EXPECT_EQ(log, (std::vector<QString>{"got EF(0)", "lost EF(0)", "got EF(1)"}));
}

TEST(TextField, AccessibilityToolsReadTheTextButNeverAPassword) {
  TestWindow w;
  int changes = 0;
  TextField* f = MakeText<TextField>(w, &changes);
  EXPECT_EQ(f->Widget()->objectName(), "EF(0)");
  ctltest::Type(f->Widget(), "Cm7");
  EXPECT_EQ(f->Widget()->accessibleName(), "Cm7");
  f->Text = QString("secret");
  EXPECT_EQ(f->Widget()->accessibleName(), "secret");
  f->Password = true;
  EXPECT_EQ(f->Widget()->accessibleName(), "EF(0)");
  ctltest::Type(f->Widget(), "x");
  EXPECT_FALSE(f->Widget()->accessibleName().contains("secret"));
  EXPECT_FALSE(f->Widget()->accessibleName().contains("x"));
}
