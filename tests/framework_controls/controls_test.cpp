// Behaviour of the control kinds on real widgets: radio groups, bevel
// buttons and their drop-down rows, pages and containers, the canvas's
// mouse claiming, contextual menus, drawing outside Paint and scrolling,
// labels, push buttons and the guard around handlers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <algorithm>

#include "control_window.h"
#include "framework/BevelButton.h"
#include "framework/Canvas.h"
#include "framework/GroupBox.h"
#include "framework/Label.h"
#include "framework/Menu.h"
#include "framework/PagePanel.h"
#include "framework/PushButton.h"
#include "framework/RadioButton.h"

using namespace fw;
using ctltest::Mouse;
using ctltest::Place;
using ctltest::TestWindow;

namespace {

// Clears the popup responder at the end of a test.
struct ResponderScope {
  // Installs a function that answers in place of a person choosing from a popup list: it gets the
  // list's base item and returns the chosen entry, or a nil one for a dismissed list. The function
  // usually refers to locals or members of the test, so the scope has to be declared after them;
  // it is then destroyed first and the responder is gone before they are.
  explicit ResponderScope(std::function<Shared<MenuItem>(const Shared<MenuItem>&)> fn) {
    SetPopupMenuResponder(std::move(fn));
  }
  // Sets no responder at all rather than the one that was set before, so two scopes must not
  // overlap: the end of the inner one would leave the outer one without its function.
  ~ResponderScope() { SetPopupMenuResponder(nullptr); }
};

// Renders the widget into an image and reads one pixel, with x and y counted from the widget's own
// corner. The grab paints the widget itself, so a test need not wait for a pending repaint first.
QColor PixelOf(QWidget* w, int x, int y) { return w->grab().toImage().pixelColor(x, y); }

}  // namespace

// ---------------------------------------------------------------- radio

namespace {

// Two radio buttons in a group box, two on each page of a page panel, one
// on the window.
struct RadioFixture {
  TestWindow w;
  GroupBox* gb = nullptr;
  PagePanel* npp = nullptr;
  // These pointers have no initial value. They are set by the make function, which runs while the
  // constructor builds the window, and so can be used once the fixture exists.
  RadioButton *rbt0, *rbt1, *rbn0, *rbn1, *rbc0, *rbc1, *loose;
  std::vector<QString> actions;

  // Makes one radio button and places it in its group. The parent is named by text: "NPP" is a
  // single control, "GB$2" is the member of the set GB with index 2, and an empty text means the
  // window itself. The page counts from 1; 0 stands for no page.
  RadioButton* Radio(const QString& name, int index, const QString& parent, int page, int top) {
    auto* r = w.Add(name, new RadioButton, index);
    // Positions are the window's, also for a control in a container. The panel starts at 100, so
    // 110 lies inside it, while 10 lies inside the group box that covers 0 to 100.
    Place(r, parent == "NPP" ? 110 : 10, top, 20, 20);  // inside its container
    r->TabPanelIndex = page;
    r->InitialParent = parent;
    return r;
  }

  RadioFixture() {
    w.make = [this](TestWindow*) {
      gb = w.Add("GB", new GroupBox, 2);
      Place(gb, 0, 0, 100, 100);
      npp = w.Add("NPP", new PagePanel);
      Place(npp, 100, 0, 200, 200);
      npp->PanelCount = 2;
      rbt0 = Radio("RBT", 0, "GB$2", 0, 10);
      rbt1 = Radio("RBT", 1, "GB$2", 0, 40);
      rbn0 = Radio("RBN", 0, "NPP", 1, 10);
      rbn1 = Radio("RBN", 1, "NPP", 1, 40);
      rbc0 = Radio("RBC", 0, "NPP", 2, 10);
      rbc1 = Radio("RBC", 1, "NPP", 2, 40);
      loose = Radio("Loose", kNoIndex, "", 0, 300);
      // One handler serves all seven buttons, so the order of the entries in actions is the order
      // in which the events came, across groups. DisplayName carries the index, as in "RBT(1)",
      // which tells the members of a set apart.
      for (RadioButton* r : {rbt0, rbt1, rbn0, rbn1, rbc0, rbc1, loose})
        r->OnAction.Bind("Radio_Action", [this](Control* c) { actions.push_back(c->DisplayName()); });
    };
    ctltest::BuildAndShow(w);
  }
};

}  // namespace

// Turns on one button in each of the four groups (group box, page 1, page 2, window), then
// switches within two of them and looks at the others. A button that was cleared wrongly in a
// neighbouring group would show up in one of the EXPECT_TRUE lines.
TEST(RadioButtonGroups, TurningOneOnClearsOnlyItsContainerAndPage) {
  RadioFixture f;
  for (RadioButton* r : {f.rbt0, f.rbn1, f.rbc1, f.loose}) r->Value = true;
  // Setting Value to true from code raises Action, so the four assignments above have filled the
  // list. It is emptied here so that the comparison at the end sees just the two later switches.
  f.actions.clear();

  f.rbt1->Value = true;
  EXPECT_FALSE(f.rbt0->Value.get());
  EXPECT_TRUE(f.rbn1->Value.get());
  EXPECT_TRUE(f.rbc1->Value.get());
  EXPECT_TRUE(f.loose->Value.get());

  // Same container, other page: separate groups.
  f.rbn0->Value = true;
  EXPECT_FALSE(f.rbn1->Value.get());
  EXPECT_TRUE(f.rbc1->Value.get());
  EXPECT_TRUE(f.rbt1->Value.get());
  // The widget holds the state as a Qt property of its own. Looking there as well shows that the
  // clearing reached what is drawn and not just the control's Value.
  EXPECT_FALSE(f.rbt0->Widget()->property("checked").toBool());
  EXPECT_FALSE(f.rbn1->Widget()->property("checked").toBool());

  const std::vector<QString> expected{"RBT(1)", "RBN(0)"};
  EXPECT_EQ(f.actions, expected);  // the cleared ones raise nothing
}

// Two assignments of true give two Actions although the second changes nothing, and the assignment
// of false gives none. Code that sets Value therefore runs the handler each time it sets true, in
// contrast to a bevel button, whose Value can be set silently.
TEST(RadioButtonGroups, ValueTrueRaisesActionAlsoWhenOnAndFalseRaisesNothing) {
  RadioFixture f;
  f.rbt0->Value = true;
  f.rbt0->Value = true;
  f.rbt0->Value = false;
  const std::vector<QString> expected{"RBT(0)", "RBT(0)"};
  EXPECT_EQ(f.actions, expected);
}

TEST(RadioButtonGroups, ClickTurnsOnAndAMouseDownOfTrueRefusesIt) {
  RadioFixture f;
  f.npp->Visible = true;
  f.rbn0->Value = true;
  f.actions.clear();
  bool busy = true;
  std::vector<QString> log;
  f.rbn1->OnMouseDown.Bind("RBN_MouseDown", [&](Control*, int x, int y) {
    log.push_back(QString("down %1,%2").arg(x).arg(y));
    // The result decides who gets the press. With true the handler keeps it: the button does not
    // turn on, no Action comes, and the handler is told of the release through MouseUp. With false
    // the button handles the press and its release itself. busy is captured by reference, so the
    // test can change the answer between clicks.
    return busy;
  });
  f.rbn1->OnMouseUp.Bind("RBN_MouseUp", [&](Control*, int x, int y) {
    log.push_back(QString("up %1,%2").arg(x).arg(y));
    return false;
  });
  ASSERT_TRUE(f.rbn1->Widget()->isVisible());

  Mouse m;
  m.Click(f.rbn1->Widget(), QPoint(5, 6));
  // The refused click must leave both buttons as they were: rbn1 stays off, and rbn0, the one that
  // was on, is not cleared either.
  EXPECT_FALSE(f.rbn1->Value.get());
  EXPECT_TRUE(f.rbn0->Value.get());
  EXPECT_TRUE(f.actions.empty());
  const std::vector<QString> refused{"down 5,6", "up 5,6"};
  EXPECT_EQ(log, refused);

  busy = false;
  log.clear();
  m.Click(f.rbn1->Widget(), QPoint(8, 8));
  EXPECT_TRUE(f.rbn1->Value.get());
  EXPECT_FALSE(f.rbn0->Value.get());
  EXPECT_EQ(f.actions, std::vector<QString>{"RBN(1)"});
  // A press left to the button brings no MouseUp.
  EXPECT_EQ(log, std::vector<QString>{"down 8,8"});

  // A click on the button that is on already raises Action again.
  m.Click(f.rbn1->Widget(), QPoint(8, 8));
  EXPECT_TRUE(f.rbn1->Value.get());
  EXPECT_EQ(f.actions.size(), 2u);
}

// ---------------------------------------------------------------- pages

TEST(PagePanelPages, ValueSwitchesThePagesAndContainersHideTheirContents) {
  // The pointers below are filled by the make function, which captures them by reference and runs
  // inside BuildAndShow; until then they are null.
  TestWindow w;
  PagePanel* npp = nullptr;
  GroupBox* gb0 = nullptr;
  Label *onPage1 = nullptr, *onPage2 = nullptr, *inGroup = nullptr, *onEvery = nullptr;
  int changes = 0;
  w.make = [&](TestWindow*) {
    npp = w.Add("NPP", new PagePanel);
    Place(npp, 40, 270, 690, 90);
    npp->PanelCount = 2;
    npp->OnChange.Bind("NPP_Change", [&](Control*) { ++changes; });
    gb0 = w.Add("GB", new GroupBox, 0);
    Place(gb0, 46, 295, 65, 65);
    // The group box is on page 1 of the panel and the label inGroup names the group box as its
    // parent without a page of its own. Whether that label is seen thus follows from a chain of
    // two containers, label to box and box to page.
    gb0->TabPanelIndex = 1;
    gb0->InitialParent = QString("NPP");
    onPage1 = w.Add("ST", new Label, 1);
    onPage1->TabPanelIndex = 1;
    onPage1->InitialParent = QString("NPP");
    onPage2 = w.Add("ST", new Label, 2);
    onPage2->TabPanelIndex = 2;
    onPage2->InitialParent = QString("NPP");
    inGroup = w.Add("ST", new Label, 3);
    inGroup->InitialParent = QString("GB$0");
    onEvery = w.Add("ST", new Label, 4);
    // No TabPanelIndex is set here, which puts the label on no page in particular: it stays in
    // view whichever page the panel shows, as long as the panel itself is visible.
    onEvery->InitialParent = QString("NPP");
  };
  ctltest::BuildAndShow(w);
  // Asks the real widget, for which Qt answers true only when it and its ancestors are shown;
  // hence the window has to be shown first. This is a different question from the control's
  // Visible, which is the control's own setting and ignores its containers.
  auto shown = [](RectControl* c) { return c->Widget()->isVisible(); };

  EXPECT_TRUE(shown(onPage1));
  EXPECT_FALSE(shown(onPage2));
  EXPECT_TRUE(shown(inGroup));
  EXPECT_TRUE(shown(onEvery));

  // Value counts the pages from 0 and TabPanelIndex from 1, so Value 1 brings up the controls
  // whose TabPanelIndex is 2.
  npp->Value = 1;
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(shown(onPage1));
  EXPECT_FALSE(shown(gb0));
  EXPECT_FALSE(shown(inGroup));  // its group box is on the hidden page
  EXPECT_TRUE(shown(onPage2));
  EXPECT_TRUE(shown(onEvery));
  npp->Value = 1;  // no change, no event
  EXPECT_EQ(changes, 1);

  npp->Value = 0;
  EXPECT_EQ(changes, 2);
  EXPECT_TRUE(shown(onPage1));
  EXPECT_TRUE(shown(inGroup));

  // Hiding the panel hides everything inside; its contents keep Visible.
  npp->Visible = false;
  // The list mixes labels and a group box, and a braced list in a for loop needs one element type,
  // which is why each pointer is cast to the common base.
  for (RectControl* c : {static_cast<RectControl*>(onPage1), static_cast<RectControl*>(gb0), static_cast<RectControl*>(inGroup), static_cast<RectControl*>(onEvery)}) {
    EXPECT_FALSE(shown(c));
    EXPECT_TRUE(c->Visible.get());
  }
  npp->Visible = true;
  EXPECT_TRUE(shown(inGroup));
  // Hides just the inner container. Its label goes with it, while onPage1, a sibling in the same
  // panel and on the same page, must stay.
  gb0->Visible = false;
  EXPECT_FALSE(shown(inGroup));
  EXPECT_TRUE(shown(onPage1));
}

// ---------------------------------------------------------------- bevel

namespace {

// A window with one bevel button whose Action writes down Value and MenuValue as they are inside
// the handler. The tests can so tell that both were already updated when Action was raised, not
// merely some time after the click.
struct BevelFixture {
  TestWindow w;
  BevelButton* bb = nullptr;
  std::vector<QString> log;
  BevelFixture() {
    w.make = [this](TestWindow*) {
      bb = w.Add("BBI0", new BevelButton);
      Place(bb, 50, 50, 120, 20);
      bb->OnAction.Bind("BBI0_Action", [this](Control* c) {
        auto* b = static_cast<BevelButton*>(c);
        log.push_back(QString("action value=%1 menu=%2").arg(b->Value.get()).arg(b->MenuValue.get()));
      });
    };
    ctltest::BuildAndShow(w);
  }
};

}  // namespace

// Assigning Value, Caption or MenuValue from code stays silent; Action is kept for clicks. The
// MenuValue of 3 set here is still in the log line of the click further down, so a click on a
// button without a list leaves it alone.
TEST(BevelButtonClicks, CodeRaisesNothingAndAClickRaisesAction) {
  BevelFixture f;
  f.bb->Value = true;
  f.bb->Value = false;
  f.bb->Caption = QString("ピアノ系");
  f.bb->MenuValue = 3;
  EXPECT_TRUE(f.log.empty());

  Mouse m;
  m.Press(f.bb->Widget(), QPoint(10, 10));
  EXPECT_TRUE(f.bb->ShowsPressed());  // held down
  m.Release(f.bb->Widget(), QPoint(10, 10));
  EXPECT_FALSE(f.bb->ShowsPressed());
  EXPECT_EQ(f.log, std::vector<QString>{"action value=0 menu=3"});  // a push button keeps Value

  // A press that leaves the button before the release is no click.
  m.Press(f.bb->Widget(), QPoint(10, 10));
  // The button is 120 wide, so x = 300 is well outside. Qt keeps sending the moves and the release
  // to the widget that took the press, and the button has to notice by position that the release
  // no longer counts.
  m.Move(f.bb->Widget(), QPoint(300, 10));
  m.Release(f.bb->Widget(), QPoint(300, 10));
  EXPECT_EQ(f.log.size(), 1u);
}

// Type 1 toggles: two clicks take Value from 0 to 1 and back to 0. Type 2 sticks: starting from
// that 0, the first click gives 1 and the second leaves it at 1. Each of the four clicks raises
// Action, also the last one, which changes nothing.
TEST(BevelButtonClicks, ButtonTypesToggleAndStick) {
  BevelFixture f;
  Mouse m;
  f.bb->ButtonType = 1;
  m.Click(f.bb->Widget(), QPoint(5, 5));
  m.Click(f.bb->Widget(), QPoint(5, 5));
  f.bb->ButtonType = 2;
  m.Click(f.bb->Widget(), QPoint(5, 5));
  m.Click(f.bb->Widget(), QPoint(5, 5));
  const std::vector<QString> expected{"action value=1 menu=0", "action value=0 menu=0", "action value=1 menu=0",
                                      "action value=1 menu=0"};
  EXPECT_EQ(f.log, expected);
}

// Rows are numbered from 0 with separators counted in: the separator is row 2 and the entry after
// it is row 3. The same numbers serve List, RowIsSeparator, the items of the popup list and
// MenuValue, so inserting a separator shifts the MenuValue of the entries behind it.
TEST(BevelButtonRows, AChoiceSetsMenuValueBeforeActionAndSeparatorsCannotBeChosen) {
  BevelFixture f;
  f.bb->HasMenu = 1;
  f.bb->AddRow("ピアノ系");
  f.bb->AddRow("オルガン系");
  f.bb->AddSeparator();
  f.bb->AddRow("ドラムセット");
  ASSERT_EQ(f.bb->ListCount(), 4);
  EXPECT_EQ(f.bb->List(3), "ドラムセット");
  EXPECT_TRUE(f.bb->RowIsSeparator(2));
  EXPECT_THROW(f.bb->List(4), OutOfBoundsException);
  EXPECT_THROW(f.bb->List(-1), OutOfBoundsException);

  int pick = 3;
  int shown = 0;
  // Keeps a shared reference to the list that was shown, so its entries can be looked at after the
  // click has ended and the popup is done.
  Shared<MenuItem> lastBase;
  ResponderScope responder([&](const Shared<MenuItem>& base) {
    ++shown;
    lastBase = base;
    return base->Item(pick);
  });
  Mouse m;
  m.Click(f.bb->Widget(), QPoint(10, 10));
  EXPECT_EQ(shown, 1);
  ASSERT_EQ(lastBase->Count(), 4);
  EXPECT_TRUE(lastBase->Item(2)->IsSeparator());
  EXPECT_EQ(lastBase->Item(3)->Text.get(), "ドラムセット");
  EXPECT_EQ(f.log, std::vector<QString>{"action value=0 menu=3"});

  pick = 2;  // the separator
  // The list does open, as shown goes to 2, but the choice of a separator is dropped: no Action,
  // and MenuValue keeps the 3 from the choice before.
  m.Click(f.bb->Widget(), QPoint(10, 10));
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(f.log.size(), 1u);
  EXPECT_EQ(f.bb->MenuValue.get(), 3);

  f.bb->DeleteAllRows();
  EXPECT_EQ(f.bb->ListCount(), 0);
  f.bb->AddRow("グランドピアノ(普通の)");
  // Just one row is left after DeleteAllRows and AddRow, so the responder has to answer with item
  // 0. MenuValue goes from 3 to 0, which shows that numbering starts afresh with the new rows.
  pick = 0;
  m.Click(f.bb->Widget(), QPoint(10, 10));
  EXPECT_EQ(f.log.back(), "action value=0 menu=0");
}

TEST(BevelButtonRows, ADismissedListRaisesNothing) {
  BevelFixture f;
  f.bb->HasMenu = 1;
  f.bb->AddRow("a");
  // A nil item is the answer for a list closed without a choice. The click then raises no Action,
  // though the same click on a button without a list would.
  ResponderScope responder([](const Shared<MenuItem>&) { return Shared<MenuItem>(); });
  Mouse m;
  m.Click(f.bb->Widget(), QPoint(10, 10));
  EXPECT_TRUE(f.log.empty());
}

TEST(BevelButtonLook, PressedValueAndIconShowOnTheFace) {
  BevelFixture f;
  QImage icon(8, 8, QImage::Format_RGB32);
  icon.fill(QColor(255, 0, 0));
  f.bb->Width = 24;
  f.bb->Height = 24;
  f.bb->Icon = MakeShared<Picture>(icon);
  QWidget* w = f.bb->Widget();
  // An 8 by 8 icon centred in a 24 by 24 button starts at (24 - 8) / 2 = 8 and covers 8 to 15. The
  // point (12, 12) is inside it, (2, 12) is left of it, and (4, 4), read below, shows the bare
  // face.
  EXPECT_EQ(PixelOf(w, 12, 12), QColor(255, 0, 0));  // centred icon
  EXPECT_NE(PixelOf(w, 2, 12), QColor(255, 0, 0));
  const QColor up = PixelOf(w, 4, 4);
  f.bb->Value = true;
  const QColor down = PixelOf(w, 4, 4);
  // Compares lightness instead of exact colours, so the shades of the face may be changed as long
  // as the pressed state stays darker than the raised one.
  EXPECT_LT(down.lightness(), up.lightness());
}

// ---------------------------------------------------------------- canvas

namespace {

// A window with one canvas of 200 by 100 at (100, 60) that logs its mouse events. claim is what
// its MouseDown returns, read anew at each press, so a test can switch between taking a press and
// leaving it.
struct CanvasFixture {
  TestWindow w;
  Canvas* cv = nullptr;
  std::vector<QString> log;
  bool claim = false;
  CanvasFixture() {
    w.make = [this](TestWindow*) {
      cv = w.Add("MCV", new Canvas);
      Place(cv, 100, 60, 200, 100);
      cv->OnMouseDown.Bind("MCV_MouseDown", [this](Control*, int x, int y) {
        // IsContextualClick is asked inside the handler because it describes the click being
        // handled; once the click is over it answers false again.
        log.push_back(QString("down %1,%2%3").arg(x).arg(y).arg(IsContextualClick() ? " ctx" : ""));
        return claim;
      });
      cv->OnMouseDrag.Bind("MCV_MouseDrag", [this](Control*, int x, int y) {
        log.push_back(QString("drag %1,%2").arg(x).arg(y));
      });
      cv->OnMouseUp.Bind("MCV_MouseUp", [this](Control*, int x, int y) {
        log.push_back(QString("up %1,%2").arg(x).arg(y));
      });
    };
    ctltest::BuildAndShow(w);
  }
};

}  // namespace

// Without a claim the log ends at the press, although the button is held and moved. With a claim
// the drag and the release follow, in the canvas's coordinates and without limits: 250 is beyond
// its width of 200 and -5 lies above its top edge. Handlers must be ready for such values.
TEST(CanvasMouse, ATakenPressGetsDragAndUpAlsoOutsideAndAnUntakenOneNothing) {
  CanvasFixture f;
  QWidget* v = f.cv->Widget();
  Mouse m;
  f.claim = false;
  m.Press(v, QPoint(10, 20));
  m.Move(v, QPoint(15, 25));
  m.Release(v, QPoint(15, 25));
  EXPECT_EQ(f.log, std::vector<QString>{"down 10,20"});

  f.log.clear();
  f.claim = true;
  m.Press(v, QPoint(10, 20));
  m.Move(v, QPoint(30, 40));
  m.Move(v, QPoint(250, 150));  // outside the canvas
  m.Move(v, QPoint(260, -5));
  m.Release(v, QPoint(260, -5));
  const std::vector<QString> expected{"down 10,20", "drag 30,40", "drag 250,150", "drag 260,-5", "up 260,-5"};
  EXPECT_EQ(f.log, expected);
}

TEST(CanvasMouse, ControlThatMovesWhileDraggedKeepsGettingTheDrag) {
  // A note dragged by its grab point: the control moves under the pointer.
  CanvasFixture f;
  f.claim = true;
  f.cv->OnMouseDrag.Bind("MCV_MouseDrag", [&](Control*, int x, int y) {
    f.log.push_back(QString("drag %1,%2").arg(x).arg(y));
    // Keeps the grab point, x = 10, under the pointer. The first move arrives as 30, so Left goes
    // from 100 to 100 + 20 = 120. The next position, 15, is counted from the moved canvas and
    // gives 120 + 5 = 125. Mouse turns a position into a global one at each call, which is why the
    // test's numbers follow the canvas.
    f.cv->Left = f.cv->Left + (x - 10);
  });
  Mouse m;
  QWidget* v = f.cv->Widget();
  m.Press(v, QPoint(10, 10));
  m.Move(v, QPoint(30, 10));  // 20 to the right: the canvas follows
  EXPECT_EQ(f.cv->Left.get(), 120);
  m.Move(v, QPoint(15, 10));  // in the moved canvas's coordinates
  EXPECT_EQ(f.cv->Left.get(), 125);
  m.Release(v, QPoint(10, 10));
  EXPECT_EQ(f.log.back(), "up 10,10");
}

namespace {

// The canvas fixture with a bar menu of three entries (the middle one a
// separator) and a responder that picks the last entry.
struct MenuCanvasFixture : CanvasFixture {
  std::vector<QString> menuLog;
  bool show = true;
  int shown = 0;
  // Declared after shown, which its function changes, so on destruction the responder is removed
  // while the counter still exists. Item 2 is the third entry appended by the construct handler
  // below.
  ResponderScope responder{[this](const Shared<MenuItem>& base) {
    ++shown;
    return base->Item(2);
  }};
  MenuCanvasFixture() {
    // The handler is given a base item to fill, and its result says whether the list is shown. The
    // count is logged before anything is appended: it has to be 0 at each click, since a base
    // reused from the click before would already hold three entries.
    cv->OnConstructContextualMenu.Bind("MCV_ConstructContextualMenu", [this](Control*, Shared<MenuItem> base, int x, int y) {
      menuLog.push_back(QString("construct %1,%2 count=%3%4")
                            .arg(x)
                            .arg(y)
                            .arg(base->Count())
                            .arg(IsContextualClick() ? " ctx" : ""));
      base->Append(MakeShared<MenuItem>(QString("1:小節コピー")));
      base->Append(MakeShared<MenuItem>(QString("-")));
      base->Append(MakeShared<MenuItem>(QString("2:小節ペースト")));
      return show;
    });
    cv->OnContextualMenuAction.Bind("MCV_ContextualMenuAction", [this](Control*, Shared<MenuItem> hit) {
      menuLog.push_back("action " + hit->Text.get());
      return true;
    });
    cv->OnDoubleClick.Bind("MCV_DoubleClick", [this](Control*, int x, int y) {
      log.push_back(QString("double %1,%2").arg(x).arg(y));
    });
  }
};

}  // namespace

TEST(CanvasContextualMenu, RightClickAndControlClickOpenTheMenuAndRaiseNoMouseDown) {
  MenuCanvasFixture f;
  testsupport::SystemMouse m;
  QWidget* v = f.cv->Widget();
  // The three ways to ask for a contextual menu: the right button, the left button with Control,
  // and both together. Each must give exactly one construct and one action, with no trace among
  // the plain mouse events.
  const struct {
    Qt::MouseButton button;
    Qt::KeyboardModifiers mods;
  } clicks[] = {{Qt::RightButton, Qt::NoModifier}, {Qt::LeftButton, Qt::ControlModifier},
                {Qt::RightButton, Qt::ControlModifier}};
  for (const auto& c : clicks) {
    SCOPED_TRACE(int(c.button));
    f.menuLog.clear();
    f.log.clear();
    m.Click(v, QPoint(40, 30), c.button, c.mods);
    EXPECT_TRUE(f.log.empty());  // no MouseDown, no drag, no MouseUp
    const std::vector<QString> expected{"construct 40,30 count=0 ctx", "action 2:小節ペースト"};
    EXPECT_EQ(f.menuLog, expected);
    EXPECT_FALSE(IsContextualClick());
  }
  EXPECT_EQ(f.shown, 3);

  // A plain press is not contextual and opens no menu, also when a claimed
  // press would take it.
  f.menuLog.clear();
  f.claim = true;
  m.Click(v, QPoint(5, 5));
  EXPECT_EQ(f.log, (std::vector<QString>{"down 5,5", "up 5,5"}));
  EXPECT_TRUE(f.menuLog.empty());
  f.claim = false;

  // Construct returning false shows nothing.
  f.show = false;
  // The handler still runs and still fills the base, but since it returns false the responder is
  // not asked: shown stays at 3 and no action line follows.
  m.Click(v, QPoint(7, 7), Qt::RightButton);
  EXPECT_EQ(f.shown, 3);
  EXPECT_EQ(f.menuLog, std::vector<QString>{"construct 7,7 count=0 ctx"});
}

TEST(CanvasContextualMenu, AContextualClickIsNoPartOfADoubleClickNorOfAHeldPress) {
  MenuCanvasFixture f;
  testsupport::SystemMouse m;
  QWidget* v = f.cv->Widget();
  // Two plain clicks in quick succession are a double click...
  m.Click(v, QPoint(10, 10));
  // Puts the next press close enough in time to the last one to pair with it. Clicks without this
  // call in between stand apart, so each round of the loop below starts with a press that is a
  // first one.
  m.Soon();
  m.Click(v, QPoint(10, 10));
  EXPECT_EQ(f.log, (std::vector<QString>{"down 10,10", "down 10,10", "double 10,10"}));

  // ...a plain click and a contextual one are not, in either order.
  for (Qt::KeyboardModifiers ctx : {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ControlModifier)}) {
    // Without a modifier the contextual click is made with the right button, with Control it is
    // made with the left one. The second case is the harder one, as the button is then the same as
    // that of the plain click it must not pair with.
    const Qt::MouseButton b = ctx ? Qt::LeftButton : Qt::RightButton;
    f.log.clear();
    f.menuLog.clear();
    m.Click(v, QPoint(10, 10));
    m.Soon();
    m.Click(v, QPoint(10, 10), b, ctx);
    EXPECT_EQ(f.log, std::vector<QString>{"down 10,10"});
    // One construct and one action: the contextual click opened its menu once, even right after a
    // plain click.
    EXPECT_EQ(f.menuLog.size(), 2u);
    f.log.clear();
    m.Soon();
    m.Click(v, QPoint(10, 10));  // soon after the contextual click: a first press
    EXPECT_EQ(f.log, std::vector<QString>{"down 10,10"});
  }

  // While a taken press is held, a contextual click does nothing: the drag
  // goes on and ends with its own release.
  f.claim = true;
  f.log.clear();
  f.menuLog.clear();
  m.Press(v, QPoint(20, 20));
  m.Press(v, QPoint(25, 20), Qt::RightButton);
  m.Release(v, QPoint(25, 20), Qt::RightButton);
  m.Move(v, QPoint(30, 20));
  m.Release(v, QPoint(30, 20));
  EXPECT_TRUE(f.menuLog.empty());
  // Looks at the two ends of the log instead of all of it, so the number of drag entries in
  // between is left open.
  EXPECT_EQ(f.log.front(), "down 20,20");
  EXPECT_EQ(f.log.back(), "up 30,20");
  EXPECT_EQ(std::count(f.log.begin(), f.log.end(), QString("down 20,20")), 1);
}

TEST(WindowBody, AContextualClickNeitherPressesNorDragsTheBody) {
  // This window sets no make function and so has no controls: every point of it, (300, 300)
  // included, belongs to the body. Its MouseDown claims each press it gets, so a contextual one
  // that came through would be both logged and taken.
  struct BodyWindow : TestWindow {
    std::vector<QString> downs;
    bool Event_MouseDown(int x, int y) override {
      downs.push_back(QString("%1,%2").arg(x).arg(y));
      return true;
    }
  } w;
  ctltest::BuildAndShow(w);
  testsupport::SystemMouse m;
  const QPoint before = w.pos();
  m.Press(w.Body(), QPoint(300, 300), Qt::LeftButton, Qt::ControlModifier);
  m.Move(w.Body(), QPoint(340, 320), Qt::ControlModifier);
  m.Release(w.Body(), QPoint(340, 320), Qt::LeftButton, Qt::ControlModifier);
  m.Click(w.Body(), QPoint(300, 300), Qt::RightButton);
  EXPECT_TRUE(w.downs.empty());
  EXPECT_EQ(w.pos(), before);
  // The counter-check: a plain click at the same point does reach the hook, so the empty list
  // above is due to the click being contextual and not to a point that misses the body.
  m.Click(w.Body(), QPoint(300, 300));
  EXPECT_EQ(w.downs, std::vector<QString>{"300,300"});
}

// A canvas shows three layers: the backdrop, what the Paint handler draws over it, and an overlay
// with what was drawn outside Paint. The test reads pixels of each, then checks that the overlay
// outlives a repaint and goes with Refresh, with a new backdrop and with Invalidate.
TEST(CanvasDrawing, BackdropPaintAndTheOverlayThatLastsUntilRefresh) {
  CanvasFixture f;
  QImage back(200, 100, QImage::Format_RGB32);
  back.fill(QColor(0, 0, 255));
  f.cv->Backdrop = MakeShared<Picture>(back);
  f.cv->OnPaint.Bind("MCV_Paint", [](Control*, fw::Graphics& g) {
    g.SetForeColor(RGB(0, 255, 0));
    g.FillRect(100, 0, 10, 10);
  });
  QWidget* v = f.cv->Widget();
  EXPECT_EQ(PixelOf(v, 50, 50), QColor(0, 0, 255));
  EXPECT_EQ(PixelOf(v, 105, 5), QColor(0, 255, 0));

  // Graphics asked for outside a Paint event draws into the overlay. The same object is used again
  // after the overlay was cleared, so clearing does not make it unusable.
  fw::Graphics g = f.cv->Graphics();
  g.SetForeColor(RGB(255, 0, 0));
  g.FillRect(0, 0, 10, 10);
  EXPECT_TRUE(f.cv->HasOverlay());
  EXPECT_EQ(PixelOf(v, 5, 5), QColor(255, 0, 0));
  // An ordinary repaint (exposure, a sibling moving) keeps it.
  v->repaint();
  QApplication::processEvents();
  EXPECT_EQ(PixelOf(v, 5, 5), QColor(255, 0, 0));

  f.cv->Refresh(true);
  EXPECT_FALSE(f.cv->HasOverlay());
  EXPECT_EQ(PixelOf(v, 5, 5), QColor(0, 0, 255));

  // A new backdrop clears it as well; so does Invalidate.
  g.FillRect(0, 0, 10, 10);
  EXPECT_EQ(PixelOf(v, 5, 5), QColor(255, 0, 0));
  back.fill(QColor(255, 255, 0));
  f.cv->Backdrop = MakeShared<Picture>(back);
  EXPECT_EQ(PixelOf(v, 5, 5), QColor(255, 255, 0));
  g.FillRect(0, 0, 10, 10);
  f.cv->Invalidate();
  EXPECT_EQ(PixelOf(v, 5, 5), QColor(255, 255, 0));
}

TEST(CanvasScroll, MovesEveryControlInsideAndNothingElse) {
  TestWindow w;
  Canvas *mcv = nullptr, *note = nullptr, *other = nullptr;
  Label* inNote = nullptr;
  w.make = [&](TestWindow*) {
    mcv = w.Add("MCV", new Canvas);
    Place(mcv, 119, 60, 868, 188);
    note = w.Add("ICV", new Canvas, 0);
    Place(note, 400, 100, 15, 35);
    note->InitialParent = QString("MCV");
    inNote = w.Add("Mark", new Label);
    Place(inNote, 402, 110, 5, 5);
    inNote->InitialParent = QString("ICV$0");
    other = w.Add("RMCV", new Canvas);
    Place(other, 987, 60, 10, 198);
  };
  ctltest::BuildAndShow(w);
  fw::Graphics g = mcv->Graphics();
  g.SetForeColor(RGB(255, 0, 0));
  g.FillRect(200, 0, 5, 5);

  // Controls hold window coordinates, so scrolling the canvas has to rewrite the Left of all that
  // lies inside it, at any depth: the note goes from 400 to 256, and the label in the note from
  // 402 to 258. The canvas itself and its neighbour stay.
  mcv->Scroll(-144, 0);
  EXPECT_EQ(note->Left.get(), 256);
  EXPECT_EQ(note->Top.get(), 100);
  EXPECT_EQ(note->Widget()->x(), 256);
  EXPECT_EQ(inNote->Left.get(), 258);
  EXPECT_EQ(other->Left.get(), 987);
  EXPECT_EQ(mcv->Left.get(), 119);
  // What was drawn outside Paint moves along.
  EXPECT_EQ(mcv->Overlay().pixelColor(57, 2), QColor(255, 0, 0));
  // The red square covered 200 to 204 and now covers 56 to 60, so 57 is red. The place it left
  // must be transparent again; a plain copy without clearing would leave a second square there.
  EXPECT_EQ(mcv->Overlay().pixelColor(201, 2).alpha(), 0);
}

namespace {

// A staff head left of a score canvas that holds a note, the note holding a
// mark: each a plain colour, each logging its presses and entries.
struct ClipFixture {
  TestWindow w;
  Canvas *head = nullptr, *mcv = nullptr, *note = nullptr, *mark = nullptr;
  std::vector<QString> log;
  // Makes a canvas whose backdrop has its own size and so fills it with one colour, which lets a
  // test tell by a single pixel which control is on top. MouseDown returns true, so that the
  // release is logged as well.
  Canvas* Make(const QString& name, QColor colour, int l, int t, int wd, int ht, const QString& parent) {
    auto* c = w.Add(name, new Canvas);
    Place(c, l, t, wd, ht);
    QImage back(wd, ht, QImage::Format_RGB32);
    back.fill(colour);
    c->Backdrop = MakeShared<Picture>(back);
    c->InitialParent = parent;
    // The handlers take a copy of name: they are called long after Make has returned, when the
    // string its parameter refers to may be gone.
    c->OnMouseDown.Bind(name + "_MouseDown", [this, name](Control*, int x, int y) {
      log.push_back(QString("%1 down %2,%3").arg(name).arg(x).arg(y));
      return true;
    });
    c->OnMouseDrag.Bind(name + "_MouseDrag", [this, name](Control*, int x, int y) {
      log.push_back(QString("%1 drag %2,%3").arg(name).arg(x).arg(y));
    });
    c->OnMouseUp.Bind(name + "_MouseUp", [this, name](Control*, int x, int y) {
      log.push_back(QString("%1 up %2,%3").arg(name).arg(x).arg(y));
    });
    c->OnMouseEnter.Bind(name + "_MouseEnter", [this, name](Control*) { log.push_back(name + " enter"); });
    return c;
  }
  ClipFixture() {
    w.make = [this](TestWindow*) {
      // The head covers x from 44 to 119 and the canvas begins at 119, so whatever slides out of
      // the canvas to the left comes to lie over the head. The mark is inside the note, the note
      // inside the canvas. None has an index, hence the parent "ICV" without a number.
      head = Make("HMCV", QColor(0, 200, 0), 44, 60, 76, 198, "");
      mcv = Make("MCV", QColor(0, 0, 255), 119, 60, 400, 188, "");
      note = Make("ICV", QColor(255, 0, 0), 130, 100, 15, 35, "MCV");
      mark = Make("Mark", QColor(255, 255, 0), 131, 110, 5, 5, "ICV");
    };
    ctltest::BuildAndShow(w);
  }
  // Grabs the whole body, so the pixel is the result of all controls drawn over each other, at
  // window coordinates. PixelOf on a single control would not show which of two overlapping ones
  // wins.
  QColor BodyPixel(int x, int y) { return w.Body()->grab().toImage().pixelColor(x, y); }
};

}  // namespace

TEST(ContainerClipping, AControlIsSeenAndHitOnlyInsideItsContainers) {
  ClipFixture f;
  testsupport::SystemMouse m;
  QWidget* body = f.w.Body();
  EXPECT_EQ(f.BodyPixel(140, 120), QColor(255, 0, 0));
  EXPECT_EQ(f.BodyPixel(133, 111), QColor(255, 255, 0));

  // Scrolled 18 pixels to the left, the note straddles the canvas's left
  // edge at 119: its left part and the whole mark lie over the staff head.
  f.mcv->Scroll(-18, 0);
  ASSERT_EQ(f.note->Left.get(), 112);
  // The note now starts at 130 - 18 = 112, so its first 119 - 112 = 7 columns are cut off and 15 -
  // 7 = 8 remain. The rectangle is in the note's own coordinates. The mark, at 113 to 117, lies
  // wholly left of the edge and has nothing left to show.
  EXPECT_EQ(f.note->VisibleRect(), QRect(7, 0, 8, 35));
  EXPECT_TRUE(f.mark->VisibleRect().isEmpty());
  EXPECT_EQ(f.BodyPixel(115, 120), QColor(0, 200, 0));  // the head, not the note
  EXPECT_EQ(f.BodyPixel(115, 111), QColor(0, 200, 0));  // nor the mark
  EXPECT_EQ(f.BodyPixel(125, 120), QColor(255, 0, 0));
  EXPECT_TRUE(f.note->IsShown());

  f.log.clear();
  m.Move(body, QPoint(115, 120));  // hover over the hidden part
  m.Click(body, QPoint(116, 111));
  // The press goes to the control that is seen at that point, in that control's coordinates: 116 -
  // 44 = 72 and 111 - 60 = 51. Neither the note nor the mark may log an entry or a press there,
  // though their rectangles contain the point.
  EXPECT_EQ(f.log, (std::vector<QString>{"HMCV enter", "HMCV down 72,51", "HMCV up 72,51"}));
  f.log.clear();
  m.Click(body, QPoint(125, 120));
  EXPECT_EQ(f.log, (std::vector<QString>{"ICV enter", "ICV down 13,20", "ICV up 13,20"}));

  // Scrolled back, all of it is there again.
  f.mcv->Scroll(18, 0);
  EXPECT_EQ(f.note->VisibleRect(), QRect(0, 0, 15, 35));
  EXPECT_EQ(f.BodyPixel(133, 111), QColor(255, 255, 0));
  f.log.clear();
  m.Click(body, QPoint(133, 111));
  EXPECT_EQ(f.log, (std::vector<QString>{"Mark enter", "Mark down 2,1", "Mark up 2,1"}));
}

TEST(ContainerClipping, ANoteDraggedWhollyOutOfItsCanvasKeepsItsDragUnseen) {
  ClipFixture f;
  f.note->OnMouseDrag.Bind("ICV_MouseDrag", [&](Control*, int x, int y) {
    f.log.push_back(QString("ICV drag %1,%2").arg(x).arg(y));
    // The note was grabbed at x = 5. With the pointer at 80 the handler gets 80 - 130 = -50 and
    // sets Left to 130 - 50 - 5 = 75, so the note ends at 89, wholly outside the canvas. Back at
    // 140 it gets 65 and Left becomes 75 + 65 - 5 = 135.
    f.note->Left = f.note->Left + (x - 5);
  });
  testsupport::SystemMouse m;
  QWidget* body = f.w.Body();
  m.Press(body, QPoint(135, 120));
  m.Move(body, QPoint(80, 120));  // over the staff head
  ASSERT_EQ(f.note->Left.get(), 130 + (80 - 130) - 5);
  EXPECT_TRUE(f.note->VisibleRect().isEmpty());
  EXPECT_EQ(f.BodyPixel(80, 120), QColor(0, 200, 0));
  m.Move(body, QPoint(140, 120));  // back onto the canvas
  m.Release(body, QPoint(140, 120));
  EXPECT_EQ(f.log.back(), QString("ICV up %1,20").arg(140 - f.note->Left.get()));
  // The head must log nothing at all, not even an entry, while the pointer passes over it: the
  // held drag belongs to the note, also while nothing of the note can be seen.
  EXPECT_EQ(std::count_if(f.log.begin(), f.log.end(), [](const QString& e) { return e.startsWith("HMCV"); }), 0);
}

TEST(CanvasKeys, KeyDownGetsTheKeyTextAndUnclaimedKeysGoOnToTheWindow) {
  CanvasFixture f;
  f.cv->AcceptFocus = true;
  std::vector<QString> keys;
  f.cv->OnKeyDown.Bind("ICV_KeyDown", [&](Control*, QString key) {
    keys.push_back(key);
    // Returning true claims the key. Backspace is sent without a text, yet the handler gets the
    // character 8, so handlers can compare against control characters and need no key codes.
    return key == QString(QChar(8));
  });
  ctltest::SendKey(f.cv->Widget(), Qt::Key_Backspace);
  ctltest::SendKey(f.cv->Widget(), Qt::Key_A, "a");
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[0], QString(QChar(8)));
  EXPECT_EQ(keys[1], "a");
  // A press gives the focus to a canvas that accepts it.
  Mouse m;
  m.Click(f.cv->Widget(), QPoint(3, 3));
  EXPECT_TRUE(f.cv->Widget()->hasFocus());
}

TEST(CanvasMouse, ACanvasThatClosesItselfInMouseDownIsSafe) {
  // A note deleted by its second press: it closes inside its own MouseDown.
  CanvasFixture f;
  // Both pointers turn null by themselves when their object is deleted, so the test can watch the
  // deletion without touching freed memory. The plain f.cv must not be used after the press.
  QPointer<Canvas> cv(f.cv);
  QPointer<QWidget> view(f.cv->Widget());
  QWidget* body = f.w.Body();
  f.cv->OnMouseDown.Bind("ICV_MouseDown", [&](Control* c, int, int) {
    c->Close();
    return true;
  });
  Mouse m;
  m.Press(view, QPoint(5, 5));
  EXPECT_TRUE(f.w.ControlByName("MCV").IsNil());  // left the window at once
  // Either outcome will do at this point: the widget may be gone already or merely hidden until
  // the deferred deletion, which the next line carries out.
  EXPECT_TRUE(view.isNull() || !view->isVisible());
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(cv.isNull());
  EXPECT_TRUE(view.isNull());
  // The rest of the gesture is sent to the body, as the canvas has no widget any more. The point
  // is where the canvas used to be. Although its MouseDown returned true, neither a drag nor a
  // MouseUp may be raised for the closed control; the fixture's handlers would log them.
  m.Move(body, QPoint(110, 70));
  m.Release(body, QPoint(110, 70));
  EXPECT_TRUE(f.log.empty());
}

TEST(CanvasMouse, ASecondQuickPressRaisesMouseDownAndDoubleClick) {
  CanvasFixture f;
  std::vector<QString> log;
  f.cv->OnDoubleClick.Bind("LB_DoubleClick", [&](Control*, int x, int y) {
    f.log.push_back(QString("double %1,%2").arg(x).arg(y));
  });
  Mouse m;
  m.DoubleClick(f.cv->Widget(), QPoint(4, 9));
  // The second press counts as a press first: MouseDown comes before DoubleClick, and a handler
  // that acts on MouseDown has acted twice by then. No release is logged because claim is false.
  const std::vector<QString> expected{"down 4,9", "down 4,9", "double 4,9"};

  EXPECT_EQ(f.log, expected);
}

// A subclass handles its own events by overriding the hooks.
namespace {
class OwnCanvas : public Canvas {
 public:
  int downs = 0;
  bool Event_MouseDown(int, int) override {
    ++downs;
    return false;
  }
};
}  // namespace

TEST(CanvasMouse, SubclassHooksReplaceTheBoundEvents) {
  TestWindow w;
  OwnCanvas* c = nullptr;
  w.make = [&](TestWindow*) {
    c = w.Add("ICV", new OwnCanvas, 0);
    Place(c, 10, 10, 15, 35);
  };
  ctltest::BuildAndShow(w);
  Mouse m;
  m.Click(c->Widget(), QPoint(2, 2));
  EXPECT_EQ(c->downs, 1);
}

// ---------------------------------------------------------------- guard

TEST(ControlGuard, AnExceptionFromAHandlerIsReportedAndTheControlGoesOn) {
  CanvasFixture f;
  // The return type has to be written out: a lambda that does nothing but throw would be taken to
  // return void and would not fit a handler that must return bool.
  f.cv->OnMouseDown.Bind("MCV_MouseDown", [](Control*, int, int) -> bool { throw NilObjectException(); });
  const int before = ReportedExceptionCount();
  Mouse m;
  m.Press(f.cv->Widget(), QPoint(1, 1));
  m.Move(f.cv->Widget(), QPoint(2, 2));
  m.Release(f.cv->Widget(), QPoint(2, 2));
  // The count goes on through the whole process, so it is compared with its value at the start.
  // Only the press is reported: an exception in MouseDown counts as an answer of false, and the
  // move and the release raise nothing that could throw again.
  EXPECT_EQ(ReportedExceptionCount(), before + 1);
  EXPECT_TRUE(f.log.empty());  // the failed MouseDown took nothing

  BevelFixture b;
  b.bb->OnAction.Bind("BBI0_Action", [](Control*) { throw OutOfBoundsException(); });
  m.Click(b.bb->Widget(), QPoint(5, 5));
  EXPECT_EQ(ReportedExceptionCount(), before + 2);

  f.cv->OnPaint.Bind("MCV_Paint", [](Control*, fw::Graphics&) { throw std::runtime_error("paint"); });
  // Paints within the call, so the exception is already counted on the next line without a turn of
  // the event loop.
  f.cv->Refresh(true);
  EXPECT_EQ(ReportedExceptionCount(), before + 3);
}

// ---------------------------------------------------------------- label

TEST(LabelText, MultilineWrapsInsideAWordAndSingleLineNeverWraps) {
  // A label can be measured without any window. At 14 pixels wide there is room for one bold
  // letter, so "HML" breaks into three lines; at 100 the text breaks just at the carriage return.
  // With Multiline off the same 14 pixels break nothing, and the blanks at the end are kept in the
  // line.
  Label st;
  st.Width = 14;
  st.Height = 55;
  st.TextSize = 14.0f;
  st.Bold = true;
  st.Text = QString("HML");
  st.Multiline = true;
  EXPECT_EQ(st.ShownLines(), (QStringList{"H", "M", "L"}));
  st.Text = QString("a\rb");
  st.Width = 100;
  EXPECT_EQ(st.ShownLines(), (QStringList{"a", "b"}));
  st.Multiline = false;
  st.Width = 14;
  st.Text = QString("Midi 再生中  ! ! ");
  EXPECT_EQ(st.ShownLines(), QStringList{"Midi 再生中  ! ! "});
}

TEST(LabelText, ASingleLineTooWideForTheLabelIsNarrowedToFitIt) {
  struct Case {
    const char* text;
    int width;
    bool narrowed;
  } cases[] = {
      {"テンポ", 30, true},                       // 32 pixels wide in the stand-in font
      {"繰り返し　　終了    再生", 120, true},  // 128
      {"テンポ", 100, false},
      {"Midi 再生中  ! ! ", 80, true},          // the trailing blanks do not count
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Label st;
    st.TextFont = QString("Osaka");
    st.TextSize = 12.0f;
    st.Bold = true;
    st.Width = c.width;
    st.Height = 16;
    st.Text = QString::fromUtf8(c.text);
    // The font as it would be without narrowing. The ASSERT below uses it to confirm what the
    // table says about each text, so that a different font on the machine shows up as a wrong
    // table and not as a fault of the label.
    const QFont natural = MakeFont(st.TextFont, 12.0, true);
    const QString ink = st.Text.get().trimmed();
    ASSERT_EQ(QFontMetricsF(natural).horizontalAdvance(ink) > c.width, c.narrowed);
    EXPECT_EQ(st.ShownLines(), QStringList{st.Text.get()});
    EXPECT_LE(QFontMetricsF(st.ShownFont()).horizontalAdvance(ink), double(c.width));
    // Qt uses a stretch of 0 for a font with none set and 100 for the normal width, so a narrowed
    // font is one strictly between the two.
    EXPECT_EQ(st.ShownFont().stretch() > 0 && st.ShownFont().stretch() < 100, c.narrowed);
  }
  // A text far too wide is narrowed only so far, then cut at the edge.
  Label st;
  st.Width = 14;
  st.Text = QString("Midi 再生中");
  EXPECT_EQ(st.ShownFont().stretch(), kNarrowestStretch);
  EXPECT_EQ(st.ShownLines(), QStringList{"Midi 再生中"});
}

TEST(LabelText, AlignmentAndColourShowInTheWidget) {
  Label st;
  st.Width = 100;
  st.Height = 20;
  st.TextSize = 16.0f;
  st.TextColor = RGB(255, 0, 0);
  st.Text = QString("I");
  // Finds the leftmost column with ink by going through the image column by column. The limits are
  // loose because the edges of letters are blended with the background. No ink at all gives -1,
  // which the ASSERT on left rules out, since -1 would also pass as less than 10.
  auto columnOfRed = [&]() {
    const QImage img = st.Widget()->grab().toImage();
    for (int x = 0; x < img.width(); ++x)
      for (int y = 0; y < img.height(); ++y) {
        const QColor c = img.pixelColor(x, y);
        if (c.red() > 150 && c.green() < 100 && c.blue() < 100) return x;
      }
    return -1;
  };
  st.TextAlign = 0;
  const int left = columnOfRed();
  st.TextAlign = 1;
  const int centre = columnOfRed();
  st.TextAlign = 2;
  const int right = columnOfRed();
  ASSERT_GE(left, 0);
  EXPECT_LT(left, 10);
  EXPECT_GT(centre, 40);
  EXPECT_LT(centre, 60);
  EXPECT_GT(right, 85);
}

// The rows of a label's drawing that hold ink of its text colour (red).
std::vector<int> RedRows(Label& st) {
  // Each row is entered once, at its first red pixel, and from top to bottom, so front and back of
  // the result are the upper and lower edge of the ink. An empty result means that nothing was
  // drawn in red.
  const QImage img = st.Widget()->grab().toImage();
  std::vector<int> rows;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const QColor c = img.pixelColor(x, y);
      if (c.alpha() > 100 && c.red() > 150 && c.green() < 100 && c.blue() < 100) {
        rows.push_back(y);
        break;
      }
    }
  return rows;
}

// A column of rows puts line k in row k, whatever the font and its size:
// one line alone shows its ink within its own row and nowhere else, and no
// line wraps, however narrow the label.
TEST(LabelText, AColumnOfRowsKeepsEachLineInItsRow) {
  for (const char* font : {"Osaka", "Osaka−等幅", "System"})
    for (float size : {10.0f, 12.0f, 16.0f, 18.0f}) {
      SCOPED_TRACE(std::string(font) + " " + std::to_string(size));
      Label st;
      st.TextFont = QString::fromUtf8(font);
      st.TextSize = size;
      st.Bold = true;
      st.TextAlign = 2;
      st.TextColor = RGB(255, 0, 0);
      st.Multiline = true;
      st.LineHeight = 21;
      st.Width = 24;
      st.Height = 270;
      QStringList lines;
      for (int k = 0; k < 12; ++k) lines << QString();
      st.Text = lines.join(QLatin1Char('\r'));
      EXPECT_TRUE(RedRows(st).empty());
      for (int k : {0, 1, 5, 11}) {
        QStringList one = lines;
        one[k] = QString::fromUtf8("B：");
        // Twelve lines joined by carriage returns plus one more at the end make thirteen, the last
        // one empty. The size is asserted first because the line below reads entry k directly.
        st.Text = one.join(QLatin1Char('\r')) + QLatin1Char('\r');
        ASSERT_EQ(st.ShownLines().size(), 13) << k;
        EXPECT_EQ(st.ShownLines()[k], QString::fromUtf8("B：")) << k;
        const std::vector<int> ink = RedRows(st);
        ASSERT_FALSE(ink.empty()) << k;
        EXPECT_GE(ink.front(), 21 * k) << k;
        EXPECT_LT(ink.back(), 21 * k + 21) << k;
        // Centred in its row.
        EXPECT_NEAR((ink.front() + ink.back()) / 2.0, 21 * k + 10, 3.0) << k;
        EXPECT_LE(QFontMetricsF(st.ShownLineFont(k)).horizontalAdvance(st.ShownLines()[k]), 24.0) << k;
      }
    }
  // LineHeight 0 keeps the font's own spacing and wraps as before.
  Label st;
  st.Multiline = true;
  st.Width = 14;
  st.Height = 55;
  st.TextSize = 14.0f;
  st.Bold = true;
  st.Text = QString("HML");
  EXPECT_EQ(st.ShownLines(), (QStringList{"H", "M", "L"}));
  // Setting a line height alone turns wrapping off: the same text in the same 14 pixels is now one
  // line.
  st.LineHeight = 21;
  EXPECT_EQ(st.ShownLines(), (QStringList{"HML"}));
}

// ---------------------------------------------------------------- push button

TEST(PushButtonAction, ClickAndTheDefaultKeysRaiseAction) {
  TestWindow w;
  PushButton *def = nullptr, *plain = nullptr;
  std::vector<QString> log;
  w.make = [&](TestWindow*) {
    def = w.Add("CloseButton", new PushButton);
    Place(def, 250, 180, 80, 20);
    def->Caption = QString("閉じる");
    def->Default = true;
    def->OnAction.Bind("CloseButton_Action", [&](Control* c) { log.push_back(c->Name.get()); });
    plain = w.Add("PBS", new PushButton);
    Place(plain, 50, 180, 80, 20);
    plain->Cancel = true;
    plain->OnAction.Bind("PBS_Action", [&](Control* c) { log.push_back(c->Name.get()); });
  };
  ctltest::BuildAndShow(w);
  Mouse m;
  m.Click(plain->Widget(), QPoint(10, 10));
  // The keys are sent to the window and not to a button: Return goes to the button marked Default
  // and Escape to the one marked Cancel, wherever the focus is.
  ctltest::SendKey(&w, Qt::Key_Return, "\r");
  ctltest::SendKey(&w, Qt::Key_Escape);
  // A disabled default button does not answer Return, so the second Return adds nothing. The three
  // entries expected below come from the click, the first Return and Escape, in that order.
  def->Enabled = false;
  ctltest::SendKey(&w, Qt::Key_Return, "\r");
  const std::vector<QString> expected{"PBS", "CloseButton", "PBS"};
  EXPECT_EQ(log, expected);
}
