// Controls 121 to 255 of the main window, on the real window: each one as
// its creation step leaves it, and the behaviour that the design gives them.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QSlider>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>

#include "app/MW.h"
#include "app/Pictures.h"
#include "framework/Text.h"
#include "notes/NoteCV.h"
#include "main_window_fixture.h"
#include "test_support.h"
#include "window/ControlSets.h"
#include "window/Design.h"
#include "window/LongTexts.h"

namespace {

// Compares a table of expected rows with the live main window, then drives some of the same
// controls by hand. Each Row goes through ExpectRow, which finds the control by creation number,
// checks identity, geometry and parent, and leaves font, text, range and picture to
// ExpectKindValues and handler names to HandlerOf. The tests after the table check set values
// directly and watch clamping, page visibility, timers and drawn labels. They share the window
// held by the Window fixture, which must be made with Create or BuildWindow before use.
struct Row {
  int creation;
  const char* name;
  int32_t index;
  const char* kind;
  int left, top, width, height;
  const char* parent;
  int page;
  int tab;
  const char* text;
  bool visible;
  bool enabled;
  const char* font;
  double size;
  bool bold;
  int minimum, maximum, value, lineStep, pageStep;
  const char* picture;
  const char* events;
};

// The rows must stay in creation order without gaps, from 121 on. The first test checks this, and
// ExpectRow turns the number straight into a slot.
const Row kRows[] = {
#include "score_and_panels_controls.inc"
};

QString U(const char* s) { return QString::fromUtf8(s); }

// Names a row in failure traces: "HMCV" for a single control, "ST(24)" for a member of a set.
QString Label(const Row& r) {
  return r.index == fw::kNoIndex ? U(r.name) : U(r.name) + "(" + QString::number(r.index) + ")";
}

// Long texts are kept out of the table by two-character markers. "L0" stands for Data0Text(), and
// "L1" to "L8" stand for CordDataText(0) to CordDataText(7), so the digit is one more than the
// index. A real text made of a capital L and one digit could not be written in the table, because
// it would be read as a marker.
QString ExpectedText(const Row& r) {
  const QString t = U(r.text);
  if (t == QLatin1String("L0")) return Data0Text();
  if (t.size() == 2 && t[0] == QLatin1Char('L') && t[1].isDigit()) return CordDataText(t[1].digitValue() - 1);
  return t;
}

// Whether a control is an instance of its set's member class.
bool OfMemberClass(fw::Control* c, const QString& set) {
  // Built once, on the first call. A new control set needs an entry here, because a set that is
  // not found gives false and fails each of its indexed rows.
  static const std::map<QString, std::function<bool(fw::Control*)>> classes = {
      {"ST", [](fw::Control* c) { return dynamic_cast<MW_ST*>(c) != nullptr; }},
      {"GB", [](fw::Control* c) { return dynamic_cast<MW_GB*>(c) != nullptr; }},
      {"ICV", [](fw::Control* c) { return dynamic_cast<MW_ICV*>(c) != nullptr; }},
      {"SL", [](fw::Control* c) { return dynamic_cast<MW_SL*>(c) != nullptr; }},
      {"PlayCV", [](fw::Control* c) { return dynamic_cast<MW_PlayCV*>(c) != nullptr; }},
      {"NP", [](fw::Control* c) { return dynamic_cast<MW_NP*>(c) != nullptr; }},
      {"MBB", [](fw::Control* c) { return dynamic_cast<MW_MBB*>(c) != nullptr; }},
      {"EF", [](fw::Control* c) { return dynamic_cast<MW_EF*>(c) != nullptr; }},
      {"CordData", [](fw::Control* c) { return dynamic_cast<MW_CordData*>(c) != nullptr; }},
      {"SystemCV", [](fw::Control* c) { return dynamic_cast<MW_SystemCV*>(c) != nullptr; }},
      {"DCanvas", [](fw::Control* c) { return dynamic_cast<MW_DCanvas*>(c) != nullptr; }},
      {"SLN", [](fw::Control* c) { return dynamic_cast<MW_SLN*>(c) != nullptr; }},
      {"EFN", [](fw::Control* c) { return dynamic_cast<MW_EFN*>(c) != nullptr; }},
      {"EFS", [](fw::Control* c) { return dynamic_cast<MW_EFS*>(c) != nullptr; }},
      {"EFF", [](fw::Control* c) { return dynamic_cast<MW_EFF*>(c) != nullptr; }},
      {"EFR", [](fw::Control* c) { return dynamic_cast<MW_EFR*>(c) != nullptr; }},
  };
  auto it = classes.find(set);
  return it != classes.end() && it->second(c);
}

// A NoteCV is ruled out for "Canvas", so a note view created where a plain canvas is expected
// fails instead of passing through its base class. An unknown kind gives false and also fails the
// row.
bool OfKind(fw::Control* c, const QString& kind) {
  if (kind == "Label") return dynamic_cast<fw::Label*>(c);
  if (kind == "Canvas") return dynamic_cast<fw::Canvas*>(c) && !dynamic_cast<NoteCV*>(c);
  if (kind == "NoteCV") return dynamic_cast<NoteCV*>(c);
  if (kind == "GroupBox") return dynamic_cast<fw::GroupBox*>(c);
  if (kind == "BevelButton") return dynamic_cast<fw::BevelButton*>(c);
  if (kind == "Slider") return dynamic_cast<fw::Slider*>(c);
  if (kind == "ScrollBar") return dynamic_cast<fw::ScrollBar*>(c);
  if (kind == "ListBox") return dynamic_cast<fw::ListBox*>(c);
  if (kind == "PopupMenu") return dynamic_cast<fw::PopupMenu*>(c);
  if (kind == "PushButton") return dynamic_cast<fw::PushButton*>(c);
  if (kind == "TextField") return dynamic_cast<fw::TextField*>(c);
  if (kind == "TextArea") return dynamic_cast<fw::TextArea*>(c);
  if (kind == "Timer") return dynamic_cast<fw::Timer*>(c);
  if (kind == "NotePlayer") return dynamic_cast<fw::NotePlayer*>(c);
  return false;
}

// The handler bound to an event of a control, by the event's name.
QString HandlerOf(fw::Control* c, const QString& ev) {
  // Event names repeat between classes: MouseDown exists on canvases, range controls and list
  // boxes. Each block therefore casts first and answers only for its own class, and a name that a
  // block doesn't know falls through to the next one.
  if (ev == "Open") return c->OnOpen.HandlerName();
  auto* rc = dynamic_cast<fw::RectControl*>(c);
  if (rc && ev == "MouseEnter") return rc->OnMouseEnter.HandlerName();
  if (rc && ev == "MouseExit") return rc->OnMouseExit.HandlerName();
  if (rc && ev == "MouseMove") return rc->OnMouseMove.HandlerName();
  if (rc && ev == "GotFocus") return rc->OnGotFocus.HandlerName();
  if (rc && ev == "LostFocus") return rc->OnLostFocus.HandlerName();
  if (auto* cv = dynamic_cast<fw::Canvas*>(c)) {
    if (ev == "Paint") return cv->OnPaint.HandlerName();
    if (ev == "MouseDown") return cv->OnMouseDown.HandlerName();
    if (ev == "MouseDrag") return cv->OnMouseDrag.HandlerName();
    if (ev == "MouseUp") return cv->OnMouseUp.HandlerName();
    if (ev == "ConstructContextualMenu") return cv->OnConstructContextualMenu.HandlerName();
    if (ev == "ContextualMenuAction") return cv->OnContextualMenuAction.HandlerName();
  }
  if (auto* s = dynamic_cast<fw::RangeControl*>(c)) {
    if (ev == "ValueChanged") return s->OnValueChanged.HandlerName();
    if (ev == "MouseDown") return s->OnMouseDown.HandlerName();
    if (ev == "MouseUp") return s->OnMouseUp.HandlerName();
  }
  if (auto* l = dynamic_cast<fw::ListBox*>(c)) {
    if (ev == "DoubleClick") return l->OnDoubleClick.HandlerName();
    if (ev == "DragRow") return l->OnDragRow.HandlerName();
    if (ev == "CellBackgroundPaint") return l->OnCellBackgroundPaint.HandlerName();
    if (ev == "MouseDown") return l->OnMouseDown.HandlerName();
    if (ev == "MouseDrag") return l->OnMouseDrag.HandlerName();
    if (ev == "MouseUp") return l->OnMouseUp.HandlerName();
    if (ev == "DropObject") return l->OnDropObject.HandlerName();
  }
  if (auto* t = dynamic_cast<fw::TextArea*>(c); t && ev == "TextChange") return t->OnTextChange.HandlerName();
  if (auto* b = dynamic_cast<fw::BevelButton*>(c); b && ev == "Action") return b->OnAction.HandlerName();
  if (auto* p = dynamic_cast<fw::PushButton*>(c); p && ev == "Action") return p->OnAction.HandlerName();
  if (auto* t = dynamic_cast<fw::Timer*>(c); t && ev == "Action") return t->OnAction.HandlerName();
  if (auto* p = dynamic_cast<fw::PopupMenu*>(c); p && ev == "Change") return p->OnChange.HandlerName();
  // This text is no handler's name, so a misspelt event in the table, or one that the control's
  // class lacks, shows up as a mismatch in ExpectRow rather than being skipped.
  return QStringLiteral("<no such event>");
}

// The design values of the font, text and range, by kind.
void ExpectKindValues(fw::Control* c, const Row& r) {
  const QString kind = U(r.kind);
  const QString font = U(r.font);
  // Generic over the control type, since the font properties are read from several classes under
  // the same three names. The size is compared as a float, so the table's double is narrowed
  // first.
  auto expectFont = [&](const auto* x) {
    EXPECT_EQ(x->TextFont.get(), font);
    EXPECT_FLOAT_EQ(x->TextSize.get(), float(r.size));
    EXPECT_EQ(x->Bold.get(), r.bold);
  };
  if (auto* l = dynamic_cast<fw::Label*>(c)) {
    EXPECT_EQ(l->Text.get(), ExpectedText(r));
    expectFont(l);
  } else if (auto* b = dynamic_cast<fw::BevelButton*>(c)) {
    EXPECT_EQ(b->Caption.get(), ExpectedText(r));
    EXPECT_EQ(b->Value.get(), r.value != 0);
    expectFont(b);
  } else if (auto* g = dynamic_cast<fw::GroupBox*>(c)) {
    EXPECT_EQ(g->Caption.get(), ExpectedText(r));
    expectFont(g);
  } else if (auto* t = dynamic_cast<fw::TextField*>(c)) {
    EXPECT_EQ(t->Text.get(), ExpectedText(r));
    expectFont(t);
  } else if (auto* a = dynamic_cast<fw::TextArea*>(c)) {
    EXPECT_EQ(a->Text.get(), ExpectedText(r));
    expectFont(a);
  } else if (auto* s = dynamic_cast<fw::RangeControl*>(c)) {
    EXPECT_EQ(s->Minimum.get(), r.minimum);
    EXPECT_EQ(s->Maximum.get(), r.maximum);
    EXPECT_EQ(s->Value.get(), r.value);
    EXPECT_EQ(s->LineStep.get(), r.lineStep);
    EXPECT_EQ(s->PageStep.get(), r.pageStep);
  } else if (auto* p = dynamic_cast<fw::PopupMenu*>(c)) {
    // The table keeps a pop-up's entries as one text with a carriage return between them, so the
    // live entries are joined the same way. This checks their number, order and wording at once.
    QStringList rows;
    for (int i = 0; i < p->ListCount(); ++i) rows << p->List(i);
    EXPECT_EQ(rows.join(QLatin1Char('\r')), ExpectedText(r));
    EXPECT_EQ(p->ListIndex.get(), r.value);
    expectFont(p);
  } else if (auto* lb = dynamic_cast<fw::ListBox*>(c)) {
    EXPECT_EQ(lb->InitialValue.get(), ExpectedText(r));
    // The initial value is one row of two cells split by a tab. A fatal check here ends only this
    // helper, so the row count must hold before the cells are read, while ExpectRow still goes on
    // to the events.
    ASSERT_EQ(lb->ListCount(), 1);
    EXPECT_EQ(lb->Cell(0, 0) + "\t" + lb->Cell(0, 1), ExpectedText(r));
    expectFont(lb);
  } else if (auto* pb = dynamic_cast<fw::PushButton*>(c)) {
    EXPECT_EQ(pb->Caption.get(), ExpectedText(r));
    expectFont(pb);
  } else if (auto* tm = dynamic_cast<fw::Timer*>(c)) {
    // Kinds without a range reuse its columns. For a timer, value holds the mode and pageStep the
    // period; for a note player, value holds the instrument; for a pop-up, value holds the
    // selected index.
    EXPECT_EQ(tm->Mode.get(), r.value);
    EXPECT_EQ(tm->Period.get(), r.pageStep);
  } else if (auto* np = dynamic_cast<fw::NotePlayer*>(c)) {
    EXPECT_EQ(np->Instrument.get(), r.value);
  }
  if (auto* cv = dynamic_cast<fw::Canvas*>(c)) {
    const QString pic = U(r.picture);
    if (pic.isEmpty()) {
      EXPECT_TRUE(cv->Backdrop.get().IsNil());
    } else {
      const fw::PictureRef expected = PictureByFile(pic);
      ASSERT_FALSE(expected.IsNil()) << pic.toStdString();
      // Compares the picture objects themselves, not their pixels. A separately loaded copy of the
      // same image would fail.
      EXPECT_EQ(cv->Backdrop.get().get(), expected.get()) << pic.toStdString();
    }
  }
}

// Writes the parent in the form the table uses: the bare name for a single control, name and index
// joined by "$" for a set member, and an empty text when there is no parent. A child of DCanvas(2)
// gives "DCanvas$2".
QString ContainerReference(const fw::RectControl* rc) {
  const fw::RectControl* p = rc->Container();
  if (!p) return QString();
  return p->Index.get() == fw::kNoIndex ? p->Name.get() : p->Name.get() + "$" + QString::number(p->Index.get());
}

// Checks one row completely. It returns void, so a failed ASSERT leaves only this row and the
// caller's loop carries on with the next one.
void ExpectRow(MW_MW& w, const Row& r) {
  SCOPED_TRACE(QString("%1 %2").arg(r.creation).arg(Label(r)).toStdString());
  // Creation numbers count from 1 and slots from 0, so control 121 sits in slot 120.
  fw::Control* c = w.ControlAt(r.creation - 1);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->Name.get(), U(r.name));
  EXPECT_EQ(c->Index.get(), r.index);
  // Found again by the registry under its name (and index).
  fw::Control* found =
      r.index == fw::kNoIndex ? w.ControlByName(U(r.name)).get() : w.ControlByNameIndex(U(r.name), r.index).get();
  EXPECT_EQ(found, c);
  EXPECT_TRUE(OfKind(c, U(r.kind))) << r.kind;
  if (r.index != fw::kNoIndex) EXPECT_TRUE(OfMemberClass(c, U(r.name)));
  // Timers and other controls that are not RectControls have no rectangle, parent or tab position
  // to compare, so their rows skip this block.
  if (auto* rc = dynamic_cast<fw::RectControl*>(c)) {
    EXPECT_EQ(rc->Left.get(), r.left);
    EXPECT_EQ(rc->Top.get(), r.top);
    EXPECT_EQ(rc->Width.get(), r.width);
    EXPECT_EQ(rc->Height.get(), r.height);
    // The parent is checked twice: once as the container the control really has, and once as the
    // reference stored in its InitialParent property. The two could drift apart.
    EXPECT_EQ(ContainerReference(rc), U(r.parent));
    EXPECT_EQ(rc->InitialParent.get(), U(r.parent));
    EXPECT_EQ(rc->TabPanelIndex.get(), r.page);
    EXPECT_EQ(rc->TabIndex.get(), r.tab);
    EXPECT_EQ(rc->Visible.get(), r.visible);
    EXPECT_EQ(rc->Enabled.get(), r.enabled);
  }
  ExpectKindValues(c, r);
  // The column reads "Event>Handler;Event>Handler". Empty parts are skipped so that a row without
  // events checks nothing; otherwise the empty text would yield one nameless event and fail.
  // Events left out of the column are not checked.
  const QStringList events = U(r.events).split(QLatin1Char(';'), Qt::SkipEmptyParts);
  for (const QString& e : events) {
    const QString ev = e.section(QLatin1Char('>'), 0, 0);
    const QString handler = e.section(QLatin1Char('>'), 1, 1);
    EXPECT_EQ(HandlerOf(c, ev), handler) << ev.toStdString();
  }
}

class Window : public ::testing::Test {
 protected:
  // The window goes first, then the deletions that Qt has only queued are carried out. No event
  // loop runs between tests, so widgets released with deleteLater would otherwise live on into the
  // next test.
  void TearDown() override {
    w.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Create stops at the state the creation steps leave, where ST(35) is still empty. BuildWindow
  // also goes through opening, after which ST(35) names a temperament and Ti0 runs. A test must
  // pick the one whose state it describes.
  void Create() { w = testsupport::CreatedMainWindow(); }
  void BuildWindow() { w = testsupport::BuiltMainWindow(); }
  std::unique_ptr<MW_MW> w;
};

TEST_F(Window, FixtureCoversControls121To255) {
  ASSERT_EQ(std::size(kRows), 135u);
  for (size_t i = 0; i < std::size(kRows); ++i) EXPECT_EQ(kRows[i].creation, int(121 + i));
}

TEST_F(Window, EveryControlAsItsCreationStepLeavesIt) {
  Create();
  ASSERT_EQ(w->ControlCount(), 255);
  for (const Row& r : kRows) ExpectRow(*w, r);
}

TEST_F(Window, ScoreHeaderAndNoteTemplate) {
  Create();
  // Children report window coordinates and lie inside their parent.
  auto kcv = w->KCV();
  EXPECT_EQ(kcv->Left.get(), 86);
  EXPECT_EQ(kcv->Top.get(), 122);
  for (const char* name : {"KCV", "TCV", "PCV"}) {
    auto* c = dynamic_cast<fw::RectControl*>(w->ControlByName(name).get());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Container(), w->HMCV().get()) << name;
    EXPECT_GE(c->Left.get(), 44);
    EXPECT_LE(c->Left.get() + c->Width.get(), 120);
  }
  // Created after the header, so drawn above it.
  const int header = 124;
  // The five controls created straight after the header, 125 to 129, must all be its children.
  for (int n = 125; n <= 129; ++n) {
    auto* c = dynamic_cast<fw::RectControl*>(w->ControlAt(n - 1));
    EXPECT_EQ(c->Container(), w->ControlAt(header - 1)) << n;
  }
  auto icv = w->ICV(0);
  ASSERT_TRUE(icv);
  EXPECT_FALSE(icv->Visible.get());
  // Positions are window coordinates, so equal Left and Top mean that the template sits at the
  // very corner of its parent.
  EXPECT_EQ(icv->Container(), w->MCV().get());
  EXPECT_EQ(icv->Left.get(), w->MCV()->Left.get());
  EXPECT_EQ(icv->Top.get(), w->MCV()->Top.get());
  // The note fields of the template are empty.
  EXPECT_EQ(icv->note.get(), QString());
  EXPECT_EQ(icv->noteNo.get(), 0);
  EXPECT_FALSE(icv->position.get());
  EXPECT_FALSE(w->ICV(1));
}

TEST_F(Window, NoteTemplateStaysHiddenAfterOpening) {
  BuildWindow();
  auto icv = w->ICV(0);
  ASSERT_TRUE(icv);
  EXPECT_FALSE(icv->Visible.get());
  EXPECT_FALSE(icv->IsShown());
  // Opening moves the template and gives it a note, but must leave it hidden. The position and
  // note are checked so that the test cannot pass on a window that was never opened.
  EXPECT_EQ(icv->Left.get(), 120);
  EXPECT_EQ(icv->Top.get(), 117);
  EXPECT_EQ(icv->note.get(), QStringLiteral("C494"));
}

TEST_F(Window, RangesAndSteps) {
  BuildWindow();
  auto msb = w->MSB();
  // Values outside the range are pulled to the nearest end, not refused. The upper end, 9504, is
  // 66 line steps of 144, so stepping from 0 lands on it exactly.
  msb->Value = -10;
  EXPECT_EQ(msb->Value.get(), 0);
  msb->Value = 100000;
  EXPECT_EQ(msb->Value.get(), 9504);
  EXPECT_EQ(msb->SliderWidget()->singleStep(), 144);
  EXPECT_EQ(msb->SliderWidget()->pageStep(), 288);
  EXPECT_EQ(msb->SliderWidget()->orientation(), Qt::Horizontal);
  msb->Value = 0;

  struct Case {
    fw::Slider* s;
    int lo, hi, page;
  };
  std::vector<Case> cases = {{w->SL(0), 0, 9, 1}, {w->SL(1), 0, 15, 1}};
  // The last cent slider differs from the other eleven: its page step is 10 instead of 1.
  for (int i = 0; i < 12; ++i) cases.push_back({w->SLN(i), -50, 50, i == 11 ? 10 : 1});
  for (const Case& c : cases) {
    ASSERT_NE(c.s, nullptr);
    SCOPED_TRACE(c.s->DisplayName().toStdString());
    // Five beyond either end must land on the end itself: a cent slider set to -55 reads -50, and
    // one set to 55 reads 50.
    c.s->Value = c.lo - 5;
    EXPECT_EQ(c.s->Value.get(), c.lo);
    c.s->Value = c.hi + 5;
    EXPECT_EQ(c.s->Value.get(), c.hi);
    EXPECT_EQ(c.s->SliderWidget()->pageStep(), c.page);
    EXPECT_EQ(c.s->SliderWidget()->singleStep(), 1);
    EXPECT_EQ(c.s->SliderWidget()->orientation(), Qt::Horizontal);
  }
}

TEST_F(Window, PagesOfTheNotePalettePanel) {
  Create();
  auto npp = w->NPP();
  auto st24 = w->ST(24), st27 = w->ST(27);
  auto gb1 = w->GB(1);
  // A child shows only when the panel is visible, its Value matches the child's page and the
  // child's own Visible is set. The steps below vary one of these at a time, calling UpdateShown
  // after each change before IsShown is read.
  npp->Visible = true;
  npp->Value = 0;
  w->UpdateShown();
  EXPECT_TRUE(st24->IsShown());
  EXPECT_FALSE(st27->IsShown());
  EXPECT_FALSE(gb1->IsShown());
  npp->Value = 1;
  w->UpdateShown();
  EXPECT_FALSE(st24->IsShown());
  EXPECT_TRUE(st27->IsShown());
  EXPECT_FALSE(gb1->IsShown());  // hidden by its design until the start-up delay
  gb1->Visible = true;
  w->UpdateShown();
  EXPECT_TRUE(gb1->IsShown());
  npp->Visible = false;
  w->UpdateShown();
  EXPECT_FALSE(st27->IsShown());
}

TEST_F(Window, TimersAndNotePlayersAtCreation) {
  Create();
  EXPECT_EQ(w->Ti0()->Mode.get(), 2);
  for (auto t : {w->Ti2(), w->Ti21(), w->Ti41(), w->Ti4(), w->DelayTimer()}) {
    ASSERT_TRUE(t);
    EXPECT_EQ(t->Mode.get(), 0);
    EXPECT_FALSE(t->IsRunning());
  }
  EXPECT_EQ(w->DelayTimer()->Period.get(), 1500);
  for (const char* name : {"Ti2", "Ti0", "Ti21", "Ti41", "DelayTimer", "Ti4"})
    EXPECT_TRUE(w->ControlByName(name)) << name;
  // Both note players exist before any open handler and play the piano.
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(w->NP(i));
    EXPECT_EQ(w->NP(i)->Instrument.get(), 1);
  }
  // The two players must be on different channels, so that what one of them plays or stops can be
  // told from the other.
  EXPECT_NE(w->NP(0)->Channel(), w->NP(1)->Channel());
}

TEST_F(Window, StoppedTimersDoNotFire) {
  BuildWindow();
  for (auto t : {w->Ti2(), w->Ti21(), w->Ti41(), w->Ti4()}) EXPECT_FALSE(t->IsRunning());
  EXPECT_TRUE(w->Ti0()->IsRunning());
}

TEST_F(Window, LibraryTitleAndDisplays) {
  Create();
  EXPECT_TRUE(w->MBB(0)->Value.get());
  for (int i = 1; i <= 6; ++i) EXPECT_FALSE(w->MBB(i)->Value.get()) << i;
  EXPECT_EQ(w->MBB(0)->Caption.get().at(2), QChar(0xFF1A));
  // EF(1) comes first, in creation and in the tab order.
  int at0 = -1, at1 = -1;
  // Looks for the slots by identity, because the index in the set does not give the creation
  // order: EF(1) is control 160 and EF(0) is control 179.
  for (int i = 0; i < w->ControlCount(); ++i) {
    if (w->ControlAt(i) == w->EF(0).get()) at0 = i;
    if (w->ControlAt(i) == w->EF(1).get()) at1 = i;
  }
  EXPECT_EQ(at1 + 1, 160);
  EXPECT_EQ(at0 + 1, 179);
  EXPECT_LT(w->EF(1)->TabIndex.get(), w->EF(0)->TabIndex.get());
  for (int i = 0; i < 2; ++i) {
    auto ef = w->EF(i);
    EXPECT_FALSE(ef->Multiline.get());
    EXPECT_EQ(ef->Editor()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(ef->Editor()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(ef->TextColor.get(), fw::RGB(25, 25, 25));
  }
  // ST(26) covers its parent DCanvas(2) and shows only with it.
  auto st26 = w->ST(26);
  EXPECT_EQ(st26->Container(), w->DCanvas(2).get());
  EXPECT_EQ(st26->TabIndex.get(), 0);
  EXPECT_TRUE(st26->IsShown());
  // Only the parent is hidden here; the label's own Visible is left alone, so the change in
  // IsShown comes from the parent.
  w->DCanvas(2)->Visible = false;
  w->UpdateShown();
  EXPECT_FALSE(st26->IsShown());
  // ST(35) lies inside DCanvas(1) without being its child; ST(34) is its child.
  EXPECT_EQ(w->ST(35)->Container(), nullptr);
  EXPECT_EQ(w->ST(34)->Container(), w->DCanvas(1).get());
  EXPECT_EQ(w->ControlAt(180 - 1), w->DCanvas(1).get());
  EXPECT_EQ(w->ControlAt(181 - 1), w->ST(34).get());
  // The child label starts one pixel above its parent's top edge, so it is not fully inside it.
  EXPECT_EQ(w->ST(34)->Top.get() + 1, w->DCanvas(1)->Top.get());
  EXPECT_EQ(w->ST(36)->Text.get().size(), 14);
  EXPECT_TRUE(w->ST(25)->Text.get().isEmpty());
  EXPECT_TRUE(w->ST(35)->Text.get().isEmpty());
  EXPECT_EQ(w->ST(20)->Text.get(), QStringLiteral("Chordwell"));
  EXPECT_EQ(w->ST(26)->Text.get(), QString::fromUtf8("ステージ"));
}

TEST_F(Window, HiddenDataLabels) {
  Create();
  auto data0 = w->Data0();
  // The exact length guards against a long text being cut short or altered on its way into the
  // label.
  EXPECT_EQ(data0->Text.get().size(), 65537);
  EXPECT_TRUE(data0->Text.get().startsWith(QLatin1String("243f6a88")));
  EXPECT_GT(data0->Top.get(), 670);
  for (int k = 0; k < 8; ++k) {
    auto cd = w->CordData(k);
    ASSERT_TRUE(cd) << k;
    EXPECT_FALSE(cd->Visible.get());
    EXPECT_FALSE(cd->Enabled.get());
    EXPECT_GE(cd->Top.get(), 670);
    EXPECT_EQ(cd->Text.get(), CordDataText(k));
  }
  EXPECT_FALSE(w->CordData(8));
  // Fields count from 1 and are split at the comma alone, so the space after the comma stays at
  // the front of the field.
  EXPECT_EQ(fw::NthField(w->CordData(1)->Text.get(), QStringLiteral(","), 12), QStringLiteral(" Am C Gm Em7"));
}

TEST_F(Window, TemperamentPanel) {
  Create();
  // Only EFF(9) is drawn in magenta and bold.
  for (const char* set : {"EFR", "EFF", "EFS", "EFN"})
    for (int i = 0; i < 12; ++i) {
      auto* f = dynamic_cast<fw::TextField*>(w->ControlByNameIndex(set, i).get());
      ASSERT_NE(f, nullptr);
      const bool a = QLatin1String(set) == QLatin1String("EFF") && i == 9;
      EXPECT_EQ(f->TextColor.get(), a ? fw::RGB(255, 0, 255) : fw::RGB(0, 0, 0)) << set << i;
      EXPECT_EQ(f->Bold.get(), a) << set << i;
      EXPECT_TRUE(f->ReadOnly.get());
      EXPECT_TRUE(f->LineEdit()->isReadOnly());
      // Row 0 is at the bottom and each next row is 21 pixels higher: row 0 stands at 387, row 9
      // at 198 and row 11 at 156.
      EXPECT_EQ(f->Top.get(), 387 - 21 * i);
      // The fields come after the twelve sliders in the tab order.
      EXPECT_GT(f->TabIndex.get(), w->SLN(11)->TabIndex.get());
    }
  // Row labels: line 12 - i labels row i.
  const QString rows = w->ST(33)->Text.get();
  // One character per semitone from C up, with a blank for each row that has no letter. Index 9 is
  // A, the row whose frequency field is the magenta one.
  const QString natural = QStringLiteral("C D EF G A B");
  for (int i = 0; i < 12; ++i) {
    const QString line = fw::NthField(rows, QStringLiteral("\r"), 12 - i);
    const QChar letter = natural[i];
    EXPECT_EQ(line, (letter == QLatin1Char(' ') ? QStringLiteral("  ") : QString(letter)) + QChar(0xFF1A)) << i;
  }
  EXPECT_TRUE(rows.endsWith(QLatin1Char('\r')));
  // Drawn, each row label stands beside its own row's fields, 21 pixels
  // apart from B at the top to C at the bottom: the ink of the pale yellow
  // text in each row's band, natural rows wider (a letter and the colon)
  // than the others (the colon alone), and nothing below C's row.
  auto* st = w->ST(33).get();
  const QImage img = st->Widget()->grab().toImage();
  // Twelve bands for the rows and a thirteenth for ink below them. -1 marks a band without ink,
  // and left starts at the full width so that any ink lowers it.
  std::vector<int> top(13, -1), bottom(13, -1), left(13, img.width());
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const QColor c = img.pixelColor(x, y);
      // Keeps only pixels that are opaque enough, strong in red and green and weaker in blue,
      // which is the text's yellow. Background and faint edge pixels are passed over.
      if (c.alpha() < 100 || c.red() < 180 || c.green() < 180 || c.blue() > 170) continue;
      // A pixel at y 45 falls in band 2. From y 252 on everything is gathered in band 12, which
      // must stay empty. This takes one image pixel per widget pixel.
      const int band = std::min(y / 21, 12);
      if (top[size_t(band)] < 0) top[size_t(band)] = y;
      bottom[size_t(band)] = y;
      left[size_t(band)] = std::min(left[size_t(band)], x);
    }
  EXPECT_EQ(top[12], -1) << "ink below the C row, at " << bottom[12];
  int widestColon = 0, narrowestName = img.width();
  for (int i = 0; i < 12; ++i) {
    const size_t band = size_t(11 - i);  // row i's fields stand at 387 - 21 i
    ASSERT_EQ(st->Top.get() + 21 * int(band), w->EFR(i)->Top.get());
    ASSERT_GE(top[band], 0) << "row " << i << " shows no label";
    const double centre = (top[band] + bottom[band]) / 2.0;
    // Band 11, the C row, should have its ink centred near 241. The margin of 3 pixels allows for
    // differences between fonts but is far less than a row, so a label that slipped by one line
    // fails.
    EXPECT_NEAR(centre, 21.0 * double(band) + 10.0, 3.0) << "row " << i;
    // Measured from the leftmost ink to the right edge of the picture, so a label that begins with
    // a letter counts as wider than a colon alone.
    const int width = img.width() - left[band];
    if (natural[i] == QLatin1Char(' ')) widestColon = std::max(widestColon, width);
    else narrowestName = std::min(narrowestName, width);
  }
  EXPECT_GT(narrowestName, widestColon + 3);
  // The text ends with a carriage return, so splitting it leaves an empty last part. Only the
  // first twelve lines are compared.
  EXPECT_EQ(st->ShownLines().mid(0, 12), rows.split(QLatin1Char('\r')).mid(0, 12));
  // The run-time templates repeat the first member created.
  EXPECT_EQ(w->ControlAt(225 - 1), w->EFF(2).get());
  // EFF(2), not EFF(0), is the first of its set to be created, and it still stands in its own row:
  // 387 - 42 = 345.
  EXPECT_EQ(w->EFF(2)->Top.get(), 345);
  EXPECT_EQ(w->ControlAt(237 - 1), w->EFR(0).get());
  EXPECT_FALSE(w->PMS()->TabStop.get());
  EXPECT_FALSE(w->PBS()->TabStop.get());
}

TEST_F(Window, TemperamentPanelAfterOpening) {
  BuildWindow();
  EXPECT_EQ(w->PMS()->ListIndex.get(), 0);
  EXPECT_EQ(w->PMS()->Text(), QString::fromUtf8("平均律音律"));
  EXPECT_EQ(w->ST(35)->Text.get(), QString::fromUtf8("平均律音律"));
  EXPECT_EQ(w->tuningflag, 0);
  EXPECT_EQ(w->ST(34)->Text.get(), QString::fromUtf8("ハ長調/イ短調"));
  // A cent slider shows its difference and the row's cents, also while hidden.
  EXPECT_FALSE(w->SLN(3)->IsShown());
  // The slider adds to the row's cents in the chosen temperament. Row 3 has 300 in equal
  // temperament, so 7 gives 307; row 0 has 0, so -50 gives -50.
  w->SLN(3)->Value = 7;
  EXPECT_EQ(w->EFN(3)->Text.get(), QStringLiteral("7"));
  EXPECT_EQ(w->EFS(3)->Text.get(), QStringLiteral("307"));
  w->SLN(0)->Value = -50;
  EXPECT_EQ(w->EFN(0)->Text.get(), QStringLiteral("-50"));
  EXPECT_EQ(w->EFS(0)->Text.get(), QStringLiteral("-50"));
  w->PMS()->ListIndex = 5;
  EXPECT_EQ(w->ST(35)->Text.get(), QString::fromUtf8("キルンベルガー音律"));
  EXPECT_EQ(w->tuningflag, 5);
}

TEST_F(Window, CategoryButtonsPressOneAtATime) {
  BuildWindow();
  EXPECT_EQ(w->selectDB, QStringLiteral("Score00"));
  // Calls the handler directly with the button as its argument, so the pressed states of all seven
  // buttons come from the handler and not from a click on the widget.
  w->MBB_Action(w->MBB(3));
  for (int i = 0; i <= 6; ++i) EXPECT_EQ(w->MBB(i)->Value.get(), i == 3) << i;
  EXPECT_EQ(w->selectDB, QStringLiteral("Score03"));
}

TEST_F(Window, StopButtonShowsAtRestAfterRelease) {
  BuildWindow();
  // Another picture is put in first, so the check after the release cannot pass merely because the
  // button never changed.
  w->PlayCV(1)->Backdrop = PictureStopButtonB();
  w->PlayCV(1)->Event_MouseUp(3, 3);
  EXPECT_EQ(w->PlayCV(1)->Backdrop.get().get(), PictureStopButton().get());
}

TEST_F(Window, HiddenLabelsStayHiddenAfterStartUp) {
  BuildWindow();
  // Runs the start-up delay's action at once instead of waiting 1500 milliseconds. That action
  // brings hidden controls into view, and these must not be among them.
  w->DelayTimer()->Fire();
  for (int k = 0; k < 8; ++k) {
    EXPECT_FALSE(w->CordData(k)->Visible.get());
    EXPECT_FALSE(w->CordData(k)->Enabled.get());
  }
  EXPECT_FALSE(w->Data0()->Visible.get());
  EXPECT_FALSE(w->ICV(0)->Visible.get());
}

}  // namespace
