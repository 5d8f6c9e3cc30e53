// The main window's design and the controls of its first four creation
// steps: the status display, the mode switch, the palette page switch and the
// two pages of the palette panel.
#include <gtest/gtest.h>

#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <span>

#include "app/MW.h"
#include "app/Menus.h"
#include "app/Pictures.h"
#include "input_panel_controls.h"
#include "main_window_fixture.h"
#include "test_support.h"
#include "window/ControlSets.h"
#include "window/Design.h"

namespace {

using inputpanel::Expected;
using inputpanel::kExpected;

// Taken from the table itself so that the loops follow its length; the cast to int lets it compare
// with the window's int counts. The creation test pins it to 120.
constexpr int kControls = int(sizeof(kExpected) / sizeof(kExpected[0]));

// The expected table holds its texts as UTF-8 bytes, some of them Japanese, so they must be
// decoded this way before they can equal a property's QString.
QString U(const char* s) { return QString::fromUtf8(s); }

// These three readers go through the property table by name instead of the typed member. std::get
// throws std::bad_variant_access when the property holds another type, so a wrong type fails the
// test just as a wrong value does.
QString Str(const fw::PropertyOwner& o, const char* name) { return std::get<QString>(o.GetProperty(name)); }
int32_t Int(const fw::PropertyOwner& o, const char* name) { return std::get<int32_t>(o.GetProperty(name)); }
bool Bool(const fw::PropertyOwner& o, const char* name) { return std::get<bool>(o.GetProperty(name)); }

// A dynamic_cast that succeeds turns into true, so subclasses such as the MW_ set classes count as
// their base kind. A kind that is not listed gives false, so a misspelt entry in the table fails
// instead of passing unnoticed. A new kind in the table needs a line here.
bool IsKind(fw::Control* c, const std::string& kind) {
  if (kind == "Label") return dynamic_cast<fw::Label*>(c);
  if (kind == "Canvas") return dynamic_cast<fw::Canvas*>(c);
  if (kind == "GroupBox") return dynamic_cast<fw::GroupBox*>(c);
  if (kind == "RadioButton") return dynamic_cast<fw::RadioButton*>(c);
  if (kind == "BevelButton") return dynamic_cast<fw::BevelButton*>(c);
  if (kind == "PagePanel") return dynamic_cast<fw::PagePanel*>(c);
  if (kind == "TextField") return dynamic_cast<fw::TextField*>(c);
  return false;
}

// Members are instances of their set's class.
bool IsSetClass(fw::Control* c, const std::string& set) {
  // Built once, on the first call, since the test asks for it once per set member. The keys are
  // the set names exactly as the expected table spells them.
  static const std::map<std::string, std::function<bool(fw::Control*)>> classes = {
      {"DCanvas", [](fw::Control* c) { return dynamic_cast<MW_DCanvas*>(c) != nullptr; }},
      {"ST", [](fw::Control* c) { return dynamic_cast<MW_ST*>(c) != nullptr; }},
      {"GB", [](fw::Control* c) { return dynamic_cast<MW_GB*>(c) != nullptr; }},
      {"RBT", [](fw::Control* c) { return dynamic_cast<MW_RBT*>(c) != nullptr; }},
      {"ChangeBB", [](fw::Control* c) { return dynamic_cast<MW_ChangeBB*>(c) != nullptr; }},
      {"NBB", [](fw::Control* c) { return dynamic_cast<MW_NBB*>(c) != nullptr; }},
      {"VBB", [](fw::Control* c) { return dynamic_cast<MW_VBB*>(c) != nullptr; }},
      {"CKBB", [](fw::Control* c) { return dynamic_cast<MW_CKBB*>(c) != nullptr; }},
      {"CTBB", [](fw::Control* c) { return dynamic_cast<MW_CTBB*>(c) != nullptr; }},
      {"CST", [](fw::Control* c) { return dynamic_cast<MW_CST*>(c) != nullptr; }},
      {"RBN", [](fw::Control* c) { return dynamic_cast<MW_RBN*>(c) != nullptr; }},
      {"RBC", [](fw::Control* c) { return dynamic_cast<MW_RBC*>(c) != nullptr; }},
  };
  auto it = classes.find(set);
  // An unlisted set counts as a failure, so a new control set in the table must also be entered
  // above.
  return it != classes.end() && it->second(c);
}

// The names of the handlers bound to a control, "Event=Handler" in the
// order of the fixture's list.
QString BoundHandlers(fw::Control* c, const QString& expected) {
  // The expected string drives the search: its event names pick which bindings are read, and the
  // answer is built in the same form so that one string comparison checks them together. For
  // "Open=A Action=B" the two events are looked up and the names really bound replace A and B. An
  // event missing from the list is not looked at.
  QStringList out;
  for (const QString& pair : expected.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    const QString ev = pair.section(QLatin1Char('='), 0, 0);
    // Stays empty when the control's type has no such event here, which yields "Event=" and makes
    // the comparison fail against a named handler.
    QString bound;
    // Null for a control without a rectangle. The mouse and focus branches dereference it
    // unchecked, so the caller has to establish first that the control is a RectControl, as the
    // creation test does with its ASSERT.
    auto* rc = dynamic_cast<fw::RectControl*>(c);
    if (ev == "Open") bound = c->OnOpen.HandlerName();
    else if (ev == "MouseEnter") bound = rc->OnMouseEnter.HandlerName();
    else if (ev == "MouseExit") bound = rc->OnMouseExit.HandlerName();
    else if (ev == "GotFocus") bound = rc->OnGotFocus.HandlerName();
    else if (auto* b = dynamic_cast<fw::BevelButton*>(c); b && ev == "Action") bound = b->OnAction.HandlerName();
    else if (auto* r = dynamic_cast<fw::RadioButton*>(c)) {
      if (ev == "Action") bound = r->OnAction.HandlerName();
      if (ev == "MouseDown") bound = r->OnMouseDown.HandlerName();
      if (ev == "MouseUp") bound = r->OnMouseUp.HandlerName();
    } else if (auto* v = dynamic_cast<fw::Canvas*>(c)) {
      if (ev == "MouseDown") bound = v->OnMouseDown.HandlerName();
      if (ev == "ConstructContextualMenu") bound = v->OnConstructContextualMenu.HandlerName();
      if (ev == "ContextualMenuAction") bound = v->OnContextualMenuAction.HandlerName();
    } else if (auto* t = dynamic_cast<fw::TextField*>(c)) {
      if (ev == "KeyDown") bound = t->OnKeyDown.HandlerName();
      if (ev == "TextChange") bound = t->OnTextChange.HandlerName();
    }
    // The pairs are joined again by single spaces, so the table must separate its pairs by exactly
    // one space, with none at the ends.
    out << ev + "=" + bound;
  }
  return out.join(QLatin1Char(' '));
}

// ------------------------------------------------------------------ window

TEST(WindowDesign, RecordBeginsWithWidthAndHeightAndLayoutAppliesIt) {
  auto w = std::make_unique<MW_MW>();
  const QByteArray rec = w->WindowDesignRecord();
  // Each entry is the property name, a space, then the raw value with nothing after it. Integers
  // are four bytes, low byte first: 2C 06 is 0x062C = 1580 and 9E 02 is 0x029E = 670. The explicit
  // length 4 is required because the zero bytes would otherwise end the literal early.
  const QByteArray head = QByteArray("Width ") + QByteArray("\x2C\x06\x00\x00", 4) + QByteArray("Height ") +
                          QByteArray("\x9E\x02\x00\x00", 4);
  EXPECT_TRUE(rec.startsWith(head));
  EXPECT_TRUE(rec.contains(QByteArray("MacProcID ") + QByteArray(4, '\0') + QByteArray("Placement ")));
  const auto entries = fw::DecodeDesignRecord(*w, rec);
  // ASSERT, not EXPECT, because back() on an empty list would be undefined.
  ASSERT_EQ(entries.size(), 22u);
  EXPECT_EQ(entries.back().first, "MenuBarVisible");

  // From here the checks read the window's properties instead of the record; 1580 and 670 are the
  // same numbers as the bytes tested above.
  w->Layout();
  EXPECT_EQ(w->Width.get(), 1580);
  EXPECT_EQ(w->Height.get(), 670);
  EXPECT_EQ(w->MinWidth.get(), 64);
  EXPECT_EQ(w->MaxHeight.get(), 32000);
  EXPECT_EQ(w->Frame.get(), 5);
  EXPECT_EQ(w->Title.get(), "Chordwell");
  EXPECT_FALSE(w->CloseButton.get());
  EXPECT_FALSE(w->MinimizeButton.get());
  EXPECT_FALSE(w->Resizeable.get());
  EXPECT_EQ(w->Placement.get(), 1);
  EXPECT_TRUE(w->HasBackColor.get());
  EXPECT_EQ(w->BackColor.get(), fw::RGB(0, 0, 0));
  EXPECT_TRUE(w->MenuBarVisible.get());
  EXPECT_EQ(w->Backdrop.get(), PicturePianoBack0());
  // Two nil pictures might compare equal, so this makes sure that the comparison before it was
  // between real pictures.
  ASSERT_FALSE(w->Backdrop.get().IsNil());
  EXPECT_EQ(w->MenuBar.get(), MenuBarInstance());
}

// ------------------------------------------------------------------ creation

class CreatedWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Read before the window is created, so an exception reported during creation shows up as a
    // difference from this count. The count is global and need not start at zero.
    before_ = fw::ReportedExceptionCount();
    w = testsupport::CreatedMainWindow();
  }
  std::unique_ptr<MW_MW> w;
  int before_ = 0;
};

TEST_F(CreatedWindowTest, EachControlMatchesItsDesignInCreationOrder) {
  // Pins the table's length, so that dropping a row cannot quietly shorten the loop below.
  ASSERT_EQ(kControls, 120);
  // The window may hold more controls than the table describes; it must hold at least these, or
  // ControlAt would be asked for positions that do not exist.
  ASSERT_GE(w->ControlCount(), 120);
  EXPECT_EQ(fw::ReportedExceptionCount(), before_);
  for (int i = 0; i < kControls; ++i) {
    const Expected& e = kExpected[i];
    const QString where = QStringLiteral("#%1 %2(%3)").arg(e.creation).arg(e.name).arg(e.index);
    SCOPED_TRACE(where.toStdString());
    // Position in the window equals position in the table, so a control created too early or too
    // late fails here and shifts those after it. ControlAt counts from 0, the creation number from
    // 1.
    fw::Control* c = w->ControlAt(i);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Name.get(), QLatin1String(e.name));
    EXPECT_EQ(c->Index.get(), e.index);
    EXPECT_TRUE(IsKind(c, e.kind)) << e.kind;
    // Single controls carry kNoIndex and belong to no set, so the set class is tested for indexed
    // members alone.
    if (e.index != fw::kNoIndex) {
      EXPECT_TRUE(IsSetClass(c, e.name)) << "member class of " << e.name;
    }
    // Found again under its own name and index.
    if (e.index == fw::kNoIndex) EXPECT_EQ(w->ControlByName(e.name).get(), c);
    else EXPECT_EQ(w->ControlByNameIndex(e.name, e.index).get(), c);

    auto* rc = dynamic_cast<fw::RectControl*>(c);
    // Ends the test if the cast fails, since the geometry checks and BoundHandlers go on to use
    // the pointer.
    ASSERT_NE(rc, nullptr);
    EXPECT_EQ(rc->Left.get(), e.left);
    EXPECT_EQ(rc->Top.get(), e.top);
    EXPECT_EQ(rc->Width.get(), e.width);
    EXPECT_EQ(rc->Height.get(), e.height);
    // InitialParent is the name stored in the design, while Container() is the control it was
    // resolved to. Both are tested, because a correct name could still be attached to the wrong
    // control.
    EXPECT_EQ(rc->InitialParent.get(), U(e.container));
    EXPECT_EQ(rc->TabPanelIndex.get(), e.page);
    // An empty container name means that the control lies directly on the window, and then
    // Container() has to be null. The string itself must not be null, since it is dereferenced
    // here.
    if (*e.container) {
      ASSERT_NE(rc->Container(), nullptr);
      EXPECT_EQ(rc->Container(), w->ContainerByReference(U(e.container)));
    } else {
      EXPECT_EQ(rc->Container(), nullptr);
    }
    EXPECT_EQ(rc->Visible.get(), e.visible);
    EXPECT_EQ(rc->Enabled.get(), e.enabled);
    // A null text, font or picture in the table means that the row makes no statement about it,
    // and the check is skipped. An empty text is still compared.
    if (e.text) {
      // Controls name their visible text differently, so the property that exists on this one
      // decides which is read.
      const char* prop = c->FindProperty("Text") ? "Text" : "Caption";
      EXPECT_EQ(Str(*c, prop), U(e.text));
    }
    if (e.font) {
      EXPECT_EQ(Str(*c, "TextFont"), U(e.font));
      EXPECT_EQ(std::get<float>(c->GetProperty("TextSize")), e.size);
      EXPECT_EQ(Bool(*c, "Bold"), e.bold);
    }
    // A negative number marks a row without a value. The page panel's Value is a page number and
    // is compared as an integer; on the other kinds it is a Boolean, so 0 stands for False and
    // another number for True.
    if (e.value >= 0) {
      if (dynamic_cast<fw::PagePanel*>(c)) EXPECT_EQ(Int(*c, "Value"), e.value);
      else EXPECT_EQ(Bool(*c, "Value"), e.value != 0);
    }
    if (e.picture) {
      const fw::PictureRef want = PictureByFile(e.picture);
      // A mistyped file name would otherwise give a nil picture, which might match a control that
      // has none.
      ASSERT_FALSE(want.IsNil()) << e.picture;
      if (auto* cv = dynamic_cast<fw::Canvas*>(c)) {
        EXPECT_EQ(cv->Backdrop.get(), want);
      }
      if (auto* bb = dynamic_cast<fw::BevelButton*>(c)) {
        EXPECT_EQ(bb->Icon.get(), want);
      }
    }
    EXPECT_EQ(BoundHandlers(c, U(e.events)), U(e.events));
  }
}

TEST_F(CreatedWindowTest, RecordsHaveTheEntriesOfTheirKindInWidthsOfTheDeclaredTypes) {
  const std::map<std::string, int> perKind = {
      {"Label", inputpanel::kLabelEntries},         {"Canvas", inputpanel::kCanvasEntries},
      {"GroupBox", inputpanel::kGroupBoxEntries},   {"RadioButton", inputpanel::kRadioButtonEntries},
      {"BevelButton", inputpanel::kBevelButtonEntries}, {"PagePanel", inputpanel::kPagePanelEntries},
      {"TextField", inputpanel::kTextFieldEntries}};
  // Only the first 120 designs belong to this table's steps. first() requires that many entries to
  // exist; the span does not check it for us.
  const std::span<const ControlDesign* const> table = std::span(AllDesigns()).first(120);
  ASSERT_EQ(table.size(), 120u);
  std::map<std::string, int> kinds;
  for (size_t i = 0; i < table.size(); ++i) {
    const ControlDesign& d = *table[i];
    SCOPED_TRACE(std::string(d.name) + "(" + std::to_string(d.index) + ")");
    EXPECT_EQ(d.creation, int(i) + 1);
    // Ties the production table to the expected one row by row, so the two must be kept in the
    // same order.
    EXPECT_EQ(std::string(d.kind), kExpected[i].kind);
    ++kinds[d.kind];
    fw::Control* c = w->ControlAt(int(i));
    // The record is decoded against the live control, whose declared property types give the width
    // of each value. A wrong width would throw off the reading of the entries behind it, which the
    // entry count then reveals.
    const auto entries = fw::DecodeDesignRecord(*c, DesignRecordFor(*c, d.name, d.index));
    EXPECT_EQ(int(entries.size()), perKind.at(d.kind));
    ASSERT_GE(entries.size(), 2u);
    EXPECT_EQ(entries[0].first, "Name");
    EXPECT_EQ(entries[1].first, "Index");
  }
  // The counts add up to the table: 91 + 2 + 2 + 15 + 1 + 8 + 1 = 120.
  EXPECT_EQ(kinds, (std::map<std::string, int>{{"BevelButton", 91}, {"Canvas", 2}, {"GroupBox", 2},
                                               {"Label", 15}, {"PagePanel", 1}, {"RadioButton", 8},
                                               {"TextField", 1}}));
}

// The width is proved by what follows the value: the next property name starts straight after it,
// so a pattern with one byte between the two names cannot match a four-byte value.
TEST_F(CreatedWindowTest, ValueIsOneByteOnButtonsAndFourOnThePagePanel) {
  const QByteArray nbb = DesignRecordFor(*w->NBB(4), "NBB", 4);
  EXPECT_TRUE(nbb.contains(QByteArray("Value ") + '\x01' + "MenuValue "));
  const QByteArray rbn = DesignRecordFor(*w->RBN(2), "RBN", 2);
  EXPECT_TRUE(rbn.contains(QByteArray("Value ") + '\x01' + "InitialParent "));
  const QByteArray npp = DesignRecordFor(*w->NPP(), "NPP", fw::kNoIndex);
  // Here Value is the integer 0 in four bytes, directly after a PanelCount of 2. Page numbers
  // therefore run from 0 to 1.
  EXPECT_TRUE(npp.contains(QByteArray("PanelCount ") + QByteArray("\x02\x00\x00\x00", 4) + "Value " +
                           QByteArray(4, '\0') + "Visible "));
  // A single control's index is the smallest Int32, not a member index.
  EXPECT_TRUE(npp.contains(QByteArray("Index ") + QByteArray("\x00\x00\x00\x80", 4) + "Left "));
  // The bytes 00 00 00 80, low byte first, are 0x80000000, which as a signed number is INT32_MIN.
  EXPECT_EQ(w->NPP()->Index.get(), INT32_MIN);
}

TEST_F(CreatedWindowTest, MonospacedFontNameHoldsTheMinusSign) {
  const QByteArray utf8 = QByteArray("Osaka") + "\xE2\x88\x92" + "\xE7\xAD\x89\xE5\xB9\x85";
  // Five letters, three bytes for the minus sign and three for each of the two last characters: 5
  // + 3 + 6 = 14, the 0x0E that stands as the length in the record. The length counts UTF-8 bytes,
  // not characters.
  ASSERT_EQ(utf8.size(), 14);
  for (const auto& [name, index] : std::vector<std::pair<const char*, int>>{{"NBB", 0}, {"NBB", 31}, {"RBN", 0}}) {
    fw::Control* c = w->ControlByNameIndex(name, index).get();
    ASSERT_NE(c, nullptr);
    const QByteArray rec = DesignRecordFor(*c, name, index);
    EXPECT_TRUE(rec.contains(QByteArray("TextFont ") + QByteArray("\x0E\x00\x00\x00", 4) + utf8)) << name << index;
    EXPECT_EQ(Str(*c, "TextFont"), QString::fromUtf8(utf8));
    // Position 5 follows the five letters of "Osaka". U+2212 is a different character from the
    // ASCII hyphen, and a font name written with the hyphen would be a different name.
    EXPECT_EQ(Str(*c, "TextFont").at(5), QChar(0x2212));
  }
}

TEST_F(CreatedWindowTest, PaletteGeometryAndCaptionsMatchTheLayoutsEdges) {
  // The last pixel column that the control covers. With Left 261 and Width 24 that is 284, so
  // column 285 is free and the neighbour starts at 286.
  auto right = [](fw::RectControl* c) { return c->Left.get() + c->Width.get() - 1; };
  // Note values: one free pixel column between neighbours, 261 to 587.
  EXPECT_EQ(w->NBB(0)->Left.get(), 261);
  EXPECT_EQ(right(w->NBB(0)), 284);
  EXPECT_EQ(w->NBB(1)->Left.get(), 286);
  EXPECT_EQ(right(w->NBB(15)), 587);
  EXPECT_EQ(right(w->NBB(31)), 587);
  // Checked button against button because the widths differ: 261 to 587 is 327 columns, less 15
  // gaps leaves 312 for 16 buttons, far short of 16 times 24. The second row repeats the left
  // edges of the first, with the index raised by 16.
  for (int k = 0; k < 16; ++k) {
    EXPECT_EQ(w->NBB(16 + k)->Left.get(), w->NBB(k)->Left.get()) << k;
    EXPECT_EQ(w->NBB(16 + k)->Top.get(), 329);
    if (k > 0) {
      EXPECT_EQ(w->NBB(k)->Left.get(), right(w->NBB(k - 1)) + 2) << k;
    }
  }
  EXPECT_EQ(w->NBB(10)->Icon.get(), PicturenA());
  EXPECT_EQ(w->NBB(31)->Icon.get(), PicturerF());
  EXPECT_TRUE(w->NBB(5)->Underline.get());
  // Dynamics: only "ppp/3" is 9 pixels.
  EXPECT_EQ(w->VBB(0)->TextSize.get(), 9.0f);
  for (int i = 1; i < 9; ++i) EXPECT_EQ(w->VBB(i)->TextSize.get(), 10.0f) << i;
  EXPECT_EQ(w->VBB(5)->Caption.get(), "mf/A");
  // Roots: only C# has caption placement 0, only C takes the focus; the row
  // runs from 168 to 497 (left plus width) and Db ends 2 pixels before D.
  auto end = [](fw::RectControl* c) { return c->Left.get() + c->Width.get(); };
  for (int i = 0; i < 17; ++i) {
    EXPECT_EQ(w->CKBB(i)->CaptionPlacement.get(), i == 1 ? 0 : 1) << i;
    EXPECT_EQ(w->CKBB(i)->AcceptFocus.get(), i == 0) << i;
  }
  EXPECT_EQ(w->CKBB(0)->Left.get(), 168);
  EXPECT_EQ(end(w->CKBB(16)), 497);
  // Here the edge is the column just past the control, one more than in the first lambda, so the
  // difference to the next Left is itself the number of free columns.
  EXPECT_EQ(w->CKBB(3)->Left.get() - end(w->CKBB(2)), 2);
  EXPECT_EQ(w->CKBB(2)->Left.get() - end(w->CKBB(1)), 1);
  EXPECT_FALSE(w->CKBB(0)->Bold.get());
  EXPECT_TRUE(w->CKBB(3)->Bold.get());
  // Types: the second row ends at 614; "Sus4" keeps its capital.
  EXPECT_EQ(end(w->CTBB(28)), 614);
  EXPECT_EQ(end(w->CTBB(16)), 613);
  // Button 17 opens the second row and stands under the fourth button of the first.
  EXPECT_EQ(w->CTBB(17)->Left.get(), w->CTBB(3)->Left.get());
  EXPECT_EQ(w->CTBB(13)->Caption.get(), "Sus4");
  // Status texts, character for character.
  EXPECT_EQ(w->ST(7)->Text.get().size(), 14);
  // size() counts UTF-16 units, so a lost or doubled blank changes it. U+3000 below is the
  // full-width space, which looks like ordinary spacing but does not compare equal to it.
  EXPECT_EQ(w->ST(13)->Text.get().size(), 12);
  EXPECT_EQ(w->ST(13)->Text.get().at(2), QChar(0x3000));
  // The two labels share one rectangle exactly; moving one of them means moving the other as well.
  EXPECT_EQ(w->ST(7)->Left.get(), w->ST(13)->Left.get());
  EXPECT_EQ(w->ST(7)->Top.get(), w->ST(13)->Top.get());
  EXPECT_EQ(w->ST(7)->Width.get(), w->ST(13)->Width.get());
  EXPECT_EQ(w->ST(7)->Height.get(), w->ST(13)->Height.get());
  // Register buttons stand where the articulation buttons stand, 1 pixel
  // further right for the lower two.
  EXPECT_EQ(w->RBC(0)->Left.get(), w->RBN(0)->Left.get());
  EXPECT_EQ(w->RBC(1)->Left.get(), w->RBN(1)->Left.get() + 1);
  EXPECT_EQ(w->RBC(2)->Top.get(), w->RBN(2)->Top.get());
  EXPECT_EQ(w->EFC()->TextFont.get(), "System");
  EXPECT_FALSE(w->EFC()->Border.get());
  EXPECT_EQ(w->EFC()->BackColor.get(), fw::RGB(230, 230, 230));
  EXPECT_EQ(w->PatCV()->Backdrop.get(), PicturePT09());
  EXPECT_TRUE(w->ST(12)->Multiline.get());
}

TEST_F(CreatedWindowTest, MembersCreatedOutOfOrderAreFoundUnderTheirOwnIndex) {
  // Gives the creation number, counted from 1, or 0 for a control that the window does not hold.
  auto creationOf = [&](fw::Control* c) {
    for (int i = 0; i < w->ControlCount(); ++i)
      if (w->ControlAt(i) == c) return i + 1;
    return 0;
  };
  // The three were created in the order 1, 2, 0, so code that took the creation order for the
  // index would mix them up.
  EXPECT_GT(creationOf(w->RBN(0)), creationOf(w->RBN(2)));
  EXPECT_GT(creationOf(w->RBN(2)), creationOf(w->RBN(1)));
  EXPECT_EQ(w->RBN(0)->Top.get(), 298);  // top of the column
  EXPECT_EQ(w->RBN(0)->Caption.get(), "Sta");
  EXPECT_GT(creationOf(w->CKBB(0)), creationOf(w->CKBB(16)));
  EXPECT_EQ(w->CKBB(0)->Caption.get(), "C");
  EXPECT_GT(creationOf(w->CTBB(0)), creationOf(w->CTBB(28)));
  EXPECT_EQ(w->CTBB(0)->Caption.get(), "M");
  const auto roots = w->SetMembers("CKBB");
  ASSERT_EQ(roots.size(), 17u);
  // Members come back sorted by index, even though CKBB(0) was created after CKBB(16).
  for (int i = 0; i < 17; ++i) EXPECT_EQ(roots[i]->Index.get(), i);
  EXPECT_EQ(w->SetMembers("CTBB").size(), 29u);
  EXPECT_EQ(w->SetMembers("NBB").size(), 32u);
  EXPECT_EQ(w->SetMembers("VBB").size(), 9u);
}

TEST_F(CreatedWindowTest, DesignSelectionsRunNoHandler) {
  // These are the buttons that the design stores as pressed. The zeros below hold only as long as
  // applying the design raises no events; the built window shows other values for the same fields
  // once its Open handlers have run.
  EXPECT_TRUE(w->RBT(0)->Value.get());
  EXPECT_FALSE(w->RBT(1)->Value.get());
  EXPECT_TRUE(w->NBB(4)->Value.get());
  EXPECT_TRUE(w->VBB(4)->Value.get());
  EXPECT_TRUE(w->RBN(2)->Value.get());
  EXPECT_TRUE(w->RBC(1)->Value.get());
  EXPECT_TRUE(w->ChangeBB(0)->Value.get());
  EXPECT_TRUE(w->CKBB(0)->Value.get());
  EXPECT_TRUE(w->CTBB(0)->Value.get());
  // Neither the Action handlers (radio buttons raise Action on Value = True)
  // nor the Open handlers have touched the state they set.
  EXPECT_EQ(w->tGT, 0.0f);
  EXPECT_EQ(w->preNBB, 0);
  EXPECT_EQ(w->noteSpace, 0);
  EXPECT_EQ(w->preVBB, 0);
  EXPECT_EQ(w->preNNBB, 0);
  EXPECT_EQ(w->keySF, 0);
  EXPECT_TRUE(w->CordString.isEmpty());
  EXPECT_FALSE(w->NoteChanged);
  EXPECT_EQ(fw::ReportedExceptionCount(), before_);
  // The bindings are in place all the same.
  EXPECT_EQ(w->RBN(2)->OnAction.HandlerName(), "RBN_Action");
  EXPECT_EQ(w->NBB(4)->OnAction.HandlerName(), "NBB_Action");
}

TEST_F(CreatedWindowTest, HiddenContainersHideTheirVisibleContents) {
  w->UpdateShown();
  EXPECT_FALSE(w->NPP()->Visible.get());
  EXPECT_FALSE(w->GB(2)->Visible.get());
  // The casts to the common base are needed because the braced list must have one element type.
  // The controls sampled lie in different containers and on both pages.
  for (auto* c : {static_cast<fw::RectControl*>(w->RBT(0).get()), static_cast<fw::RectControl*>(w->ST(8).get()),
                  static_cast<fw::RectControl*>(w->NBB(0).get()), static_cast<fw::RectControl*>(w->EFC().get()),
                  static_cast<fw::RectControl*>(w->CKBB(3).get())}) {
    // Visible is the control's own setting and stays True; IsShown also takes its containers into
    // account. Code that needs to know what is on screen has to ask the latter.
    EXPECT_TRUE(c->Visible.get()) << c->DisplayName().toStdString();
    EXPECT_FALSE(c->IsShown()) << c->DisplayName().toStdString();
  }
  // Shown as the start-up timer shows them: page 1 only, GB(0) stays hidden.
  w->GB(2)->Visible = true;
  w->NPP()->Visible = true;
  w->UpdateShown();
  EXPECT_TRUE(w->RBT(0)->IsShown());
  EXPECT_TRUE(w->ST(9)->IsShown());
  EXPECT_TRUE(w->NBB(31)->IsShown());
  EXPECT_TRUE(w->RBN(0)->IsShown());
  EXPECT_FALSE(w->CKBB(0)->IsShown());
  EXPECT_FALSE(w->PatCV()->IsShown());
  EXPECT_FALSE(w->GB(0)->IsShown());
  // Value counts pages from 0, so 1 is the second page. No UpdateShown call follows, yet the shown
  // states below have changed with the page.
  w->NPP()->Value = 1;
  EXPECT_FALSE(w->NBB(31)->IsShown());
  EXPECT_FALSE(w->ST(23)->IsShown());
  EXPECT_TRUE(w->CKBB(0)->IsShown());
  EXPECT_TRUE(w->RBC(2)->IsShown());
  EXPECT_TRUE(w->PatCV()->IsShown());
  EXPECT_TRUE(w->RBT(1)->IsShown());  // the mode switch is on no page
  // The status labels lie in the display panel.
  EXPECT_EQ(w->ST(17)->Container(), w->DCanvas(0).get());
  EXPECT_EQ(w->ST(13)->Container(), w->DCanvas(0).get());
  EXPECT_FALSE(w->ST(7)->IsShown());
}

// ------------------------------------------------------------------ built window

using BuiltWindowTest = testsupport::BuiltWindowTest;

TEST_F(BuiltWindowTest, OpenHandlersSetThePalettesStartState) {
  // The start state agrees with the design's pressed buttons: 4 is the index of the pressed NBB
  // and VBB. A changed selection in the design has to be matched here.
  EXPECT_EQ(w->preNBB, 4);
  EXPECT_EQ(w->noteSpace, 32);
  EXPECT_EQ(w->preVBB, 4);
  // 0.95 goes with RBN(2), the button pressed in the design; the next test gets 0.75 from RBN(0)
  // and 0.85 from RBN(1).
  EXPECT_FLOAT_EQ(w->tGT, 0.95f);
  // 60 is the MIDI number of middle C and belongs to the pressed root C.
  EXPECT_EQ(w->preNNBB, 60);
  EXPECT_EQ(w->keySF, 1);
  EXPECT_EQ(fw::NthField(w->CordString, ",", 1), "C E G");
  // As many fields as there are root buttons in CKBB.
  EXPECT_EQ(fw::CountFields(w->CordString, ","), 17);
  EXPECT_EQ(w->fP, 0);
}

TEST_F(BuiltWindowTest, RadioGroupsFollowContainerAndPage) {
  // Articulation (page 1) and register (page 2) are separate groups.
  w->RBC(0)->Value = true;
  EXPECT_FALSE(w->RBC(1)->Value.get());
  EXPECT_FALSE(w->RBC(2)->Value.get());
  EXPECT_TRUE(w->RBN(2)->Value.get());
  // Assigning Value is enough to run the Action handler, with no separate event call. The register
  // buttons 0, 1 and 2 go with 1, 0 and -1.
  EXPECT_EQ(w->fP, 1);
  w->RBN(0)->Value = true;
  EXPECT_FALSE(w->RBN(2)->Value.get());
  // The choice on the second page survives a choice on the first. If the groups were formed by
  // container alone, this button would have been released.
  EXPECT_TRUE(w->RBC(0)->Value.get());
  EXPECT_FLOAT_EQ(w->tGT, 0.75f);
  w->RBN(1)->Value = true;
  EXPECT_FLOAT_EQ(w->tGT, 0.85f);
  w->RBC(2)->Value = true;
  EXPECT_EQ(w->fP, -1);
}

TEST_F(BuiltWindowTest, ModeSwitchLocksTheTextFieldsInPerformMode) {
  // The design starts with RBT(0) pressed, so the test first moves away from it; pressing it again
  // further down is then a real change.
  w->RBT(1)->Value = true;  // input mode
  EXPECT_FALSE(w->RBT(0)->Value.get());
  EXPECT_EQ(w->Ti0()->Mode.get(), 0);
  EXPECT_TRUE(w->EFC()->Enabled.get());
  EXPECT_TRUE(w->EF(0)->Enabled.get());
  EXPECT_TRUE(w->EF(1)->Enabled.get());
  w->RBT(0)->Value = true;  // perform mode
  EXPECT_EQ(w->Ti0()->Mode.get(), 2);
  EXPECT_FALSE(w->EFC()->Enabled.get());
  EXPECT_FALSE(w->EF(0)->Enabled.get());
  EXPECT_FALSE(w->EF(1)->Enabled.get());
  // Perform mode has left the timer's Mode at 2; this returns it to the value that input mode
  // gave.
  w->Ti0()->Mode = 0;
}

TEST_F(BuiltWindowTest, BusyFlagsRefuseClicksOnTheRadioButtons) {
  for (fw::RadioButton* r : {w->RBT(1).get(), w->RBN(0).get(), w->RBC(0).get()}) {
    // A True result means that the click is refused. Each flag is tried alone and must be cleared
    // again, because the next button in the loop starts by expecting False.
    EXPECT_FALSE(r->Event_MouseDown(5, 5));
    w->playflag = true;
    EXPECT_TRUE(r->Event_MouseDown(5, 5));
    w->playflag = false;
    w->noteReading = true;
    EXPECT_TRUE(r->Event_MouseDown(5, 5));
    w->noteReading = false;
  }
  EXPECT_FALSE(w->RBN(0)->Event_MouseUp(5, 5));
}

TEST_F(BuiltWindowTest, PageButtonsSwitchThePanelAndMoveThePressedState) {
  // The button's index is the page value it selects: ChangeBB(1) gives 1 and ChangeBB(0) gives 0.
  w->ChangeBB(1)->Event_Action();
  EXPECT_EQ(w->NPP()->Value.get(), 1);
  EXPECT_FALSE(w->ChangeBB(0)->Value.get());
  EXPECT_TRUE(w->ChangeBB(1)->Value.get());
  w->playflag = true;  // no busy test
  w->ChangeBB(0)->Event_Action();
  EXPECT_EQ(w->NPP()->Value.get(), 0);
  EXPECT_TRUE(w->ChangeBB(0)->Value.get());
  EXPECT_FALSE(w->ChangeBB(1)->Value.get());
  w->playflag = false;
}

TEST_F(BuiltWindowTest, NoteValueAndDynamicsButtonsKeepOneChoicePressed) {
  // 20 is 16 + 4, the button in the second row straight below the start choice NBB(4). Both rows
  // form one choice, so picking it releases the other.
  w->NBB(20)->Event_Action();  // the quarter rest
  EXPECT_EQ(w->preNBB, 20);
  EXPECT_FALSE(w->NBB(4)->Value.get());
  EXPECT_TRUE(w->NBB(20)->Value.get());
  w->NBB(20)->Event_Action();  // again: stays chosen and pressed
  EXPECT_TRUE(w->NBB(20)->Value.get());
  // While this flag is set the handler refuses the choice, and the refused button must not be left
  // looking pressed either.
  w->repeatflag = true;
  w->NBB(2)->Event_Action();
  EXPECT_EQ(w->preNBB, 20);
  EXPECT_FALSE(w->NBB(2)->Value.get());
  w->repeatflag = false;

  w->playflag = true;  // dynamics have no busy test
  w->VBB(8)->Event_Action();
  w->playflag = false;
  EXPECT_EQ(w->preVBB, 8);
  EXPECT_FALSE(w->VBB(4)->Value.get());
  EXPECT_TRUE(w->VBB(8)->Value.get());
  // Choosing the current button again must not release it, or no dynamics button would be pressed
  // while preVBB still says 8.
  w->VBB(8)->Event_Action();
  EXPECT_TRUE(w->VBB(8)->Value.get());
}

TEST_F(BuiltWindowTest, ChordButtonsShowTheChosenChord) {
  w->CKBB(9)->Event_Action();  // Gb
  EXPECT_EQ(w->preKNBB, 9);
  // Gb lies six semitones above middle C: 60 + 6 = 66.
  EXPECT_EQ(w->preNNBB, 66);
  EXPECT_FALSE(w->CKBB(0)->Value.get());
  EXPECT_TRUE(w->CKBB(9)->Value.get());
  EXPECT_EQ(w->CST(0)->Text.get(), "Gb");
  EXPECT_EQ(w->CST(3)->Text.get(), "Gb Bb Db");
  w->CKBB(13)->Event_Action();  // A, below middle C
  // 57 is 60 - 3: A is taken below middle C, not at 69 above it.
  EXPECT_EQ(w->preNNBB, 57);

  w->CTBB(6)->Event_Action();  // m7(-5)
  EXPECT_EQ(w->preCNBB, 6);
  EXPECT_FALSE(w->CTBB(0)->Value.get());
  EXPECT_TRUE(w->CTBB(6)->Value.get());
  // The type is split over two labels, the part in brackets going to CST(2). "m7(-5)" gives "m7"
  // and "(-5)"; the plain major type leaves both empty.
  EXPECT_EQ(w->CST(1)->Text.get(), "m7");
  EXPECT_EQ(w->CST(2)->Text.get(), "(-5)");
  // The root is still A here, so the change of sign between this type and the later CTBB(28) comes
  // from the chord type.
  EXPECT_EQ(w->keySF, -1);
  w->CTBB(28)->Event_Action();
  EXPECT_EQ(w->CST(1)->Text.get(), "7");
  EXPECT_EQ(w->CST(2)->Text.get(), "(-13)");
  EXPECT_EQ(w->keySF, 1);
  w->CTBB(0)->Event_Action();
  EXPECT_EQ(w->CST(1)->Text.get(), "");
  EXPECT_EQ(w->CST(2)->Text.get(), "");

  w->noteReading = true;
  w->CKBB(3)->Event_Action();
  w->CTBB(3)->Event_Action();
  w->noteReading = false;
  // Both clicks were ignored: 13 and 0 are the choices made before the flag was set.
  EXPECT_EQ(w->preKNBB, 13);
  EXPECT_EQ(w->preCNBB, 0);
  EXPECT_FALSE(w->CKBB(3)->Value.get());
}

TEST_F(BuiltWindowTest, ProgressionFieldLetsOnlyChordSymbolKeysThrough) {
  fw::TextField* f = w->EFC().get();
  // False lets the key through to the field and True swallows it. Case counts: "m" and "b" pass,
  // while "c" and "e" are refused although capital "A" and "G" pass.
  for (const char* k : {"A", "G", "M", "m", "b", "#", "+", "-", "(", ")", " ", "1", "9", "s", "u"})
    EXPECT_FALSE(f->Event_KeyDown(QString::fromLatin1(k))) << k;
  for (const char* k : {"H", "c", "e", "2", "8", "0", "x", "/", ",", "z"})
    EXPECT_TRUE(f->Event_KeyDown(QString::fromLatin1(k))) << k;
  // Control codes need their own exemption, or the filter would block editing; 8 is backspace. The
  // carriage return, 13, is still refused.
  for (int code : {8, 28, 29}) EXPECT_FALSE(f->Event_KeyDown(QString(QChar(code)))) << code;
  EXPECT_TRUE(f->Event_KeyDown(QString(QChar(13))));
  EXPECT_TRUE(f->Event_KeyDown(QStringLiteral("あ")));

  // Cleared first, so that the True below can come from the text change alone. Text set by code
  // raises TextChange without passing through the key filter.
  w->NoteChanged = false;
  f->Text = QStringLiteral("C Am F G7");
  EXPECT_TRUE(w->NoteChanged);
}

TEST_F(BuiltWindowTest, PatternCanvasMenuOffersTheFortyOnePatterns) {
  fw::Canvas* cv = w->PatCV().get();
  EXPECT_FALSE(cv->Event_MouseDown(3, 3));
  w->cordPat = 8;
  auto base = fw::MakeShared<fw::MenuItem>();
  ASSERT_TRUE(cv->Event_ConstructContextualMenu(base, 10, 10));
  // 1 + 1 + 41 + 5 = 48. An item's position is 2 plus the pattern number plus the separators
  // before it: pattern 4 is at 6, and pattern 40, behind all five, at 2 + 40 + 5 = 47.
  ASSERT_EQ(base->Count(), 48);  // heading, separator, 41 patterns, 5 separators
  EXPECT_EQ(base->Item(0)->Text.get(), "伴奏パターン");
  EXPECT_TRUE(base->Item(1)->IsSeparator());
  EXPECT_EQ(base->Item(2)->Text.get(), w->patt(0)->Text.get());
  EXPECT_EQ(base->Item(6)->Text.get(), "04：上を向いて歩こう ");
  EXPECT_TRUE(base->Item(7)->IsSeparator());
  EXPECT_EQ(base->Item(47)->Text.get(), w->patt(40)->Text.get());
  int checked = 0;
  for (const auto& item : base->Children())
    if (item->Checked.get()) {
      ++checked;
      EXPECT_TRUE(item->Text.get().startsWith("08"));
    }
  // Counting catches a second mark, which the text test inside the loop would miss on its own if
  // two items began with "08".
  EXPECT_EQ(checked, 1);

  // With pattern 0 the pattern's item carries the mark, never the heading.
  w->cordPat = 0;
  // A fresh menu, because the first one is needed again below to pick an item from.
  auto base0 = fw::MakeShared<fw::MenuItem>();
  cv->Event_ConstructContextualMenu(base0, 0, 0);
  EXPECT_FALSE(base0->Item(0)->Checked.get());
  EXPECT_TRUE(base0->Item(2)->Checked.get());

  // Choosing pattern 12.
  fw::Shared<fw::MenuItem> twelve;
  for (const auto& item : base->Children())
    if (item->Text.get().startsWith("12")) twelve = item;
  ASSERT_FALSE(twelve.IsNil());
  // Must be read before the action, which overwrites this entry with 12.
  const int before = w->mIndex[3];
  ASSERT_TRUE(cv->Event_ContextualMenuAction(twelve));
  EXPECT_EQ(w->cordPat, 12);
  EXPECT_EQ(w->mIndex[3], 12);
  EXPECT_TRUE(w->patt(12)->Checked.get());
  // If pattern 12 was already chosen, the old and the new item are the same one and it has to stay
  // checked.
  if (before != 12) {
    EXPECT_FALSE(w->patt(before)->Checked.get());
  }
  EXPECT_EQ(cv->Backdrop.get(), PicturePT12());
  EXPECT_EQ(w->ST(27)->Text.get(), "コードパターン12");
}

}  // namespace
