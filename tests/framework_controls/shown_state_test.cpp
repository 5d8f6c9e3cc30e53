// What a change of one control costs the window: its shown state is
// recomputed for it and the controls inside it only, a set member that
// closes moves only the members after it, and a canvas that its containers
// clip away wholly is not painted until it comes into view again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include "control_window.h"
#include "framework/Canvas.h"
#include "framework/Label.h"
#include "framework/Picture.h"

using namespace fw;
using ctltest::Place;
using ctltest::TestWindow;

namespace {

PictureRef Plain(QColor colour, int w, int h) {
  QImage back(w, h, QImage::Format_RGB32);
  back.fill(colour);
  return MakeShared<Picture>(back);
}

// A box holding a canvas that holds another, beside forty labels of a set.
struct NestedFixture {
  TestWindow w;
  Canvas *box = nullptr, *inner = nullptr, *deep = nullptr;
  NestedFixture() {
    w.make = [this](TestWindow* t) {
      box = t->Add("Box", new Canvas);
      Place(box, 10, 10, 300, 200);
      inner = t->Add("Inner", new Canvas);
      Place(inner, 20, 20, 100, 100);
      inner->InitialParent = QStringLiteral("Box");
      deep = t->Add("Deep", new Canvas);
      Place(deep, 30, 30, 20, 20);
      deep->InitialParent = QStringLiteral("Inner");
      for (int i = 0; i < 40; ++i) Place(t->Add("ST", new Label, i), 400, 10 + 10 * i, 50, 10);
    };
    ctltest::BuildAndShow(w);
  }
  Label* ST(int i) { return static_cast<Label*>(w.ControlByNameIndex("ST", i).get()); }
};

}  // namespace

TEST(ShownState, AChangeRecomputesOnlyTheControlAndWhatLiesInsideIt) {
  NestedFixture f;
  uint64_t before = f.w.ShownUpdates();
  f.ST(3)->Visible = false;
  EXPECT_EQ(f.w.ShownUpdates() - before, 1u);
  EXPECT_FALSE(f.ST(3)->Widget()->isVisible());
  EXPECT_TRUE(f.ST(4)->Widget()->isVisible());

  // The box takes the canvases inside it, at any depth, and nothing else.
  before = f.w.ShownUpdates();
  f.box->Visible = false;
  EXPECT_EQ(f.w.ShownUpdates() - before, 3u);
  EXPECT_FALSE(f.inner->Widget()->isVisible());
  EXPECT_FALSE(f.deep->Widget()->isVisible());
  EXPECT_TRUE(f.deep->Visible.get());
  f.box->Visible = true;
  EXPECT_TRUE(f.deep->Widget()->isVisible());
  f.inner->Visible = false;
  EXPECT_TRUE(f.box->Widget()->isVisible());
  EXPECT_FALSE(f.deep->Widget()->isVisible());

  // A member added at run time is shown on its own account.
  before = f.w.ShownUpdates();
  auto* late = f.w.New<Label>();
  late->Index.setQuietly(0);  // a member; the window gives it its index
  late->Visible = false;  // before it joins: not the window's to show yet
  late->Visible = true;
  EXPECT_FALSE(late->Widget()->isVisible());
  EXPECT_EQ(f.w.ShownUpdates(), before);
  f.w.AddControl("ST", late);
  EXPECT_EQ(late->Index.get(), 40);
  EXPECT_TRUE(late->Widget()->isVisible());
  EXPECT_LE(f.w.ShownUpdates() - before, 2u);

  // Closing a container: what lay inside it is no longer inside anything.
  f.inner->Visible = true;
  f.box->Visible = false;
  f.box->Close();
  EXPECT_EQ(f.inner->Container(), nullptr);
  EXPECT_TRUE(f.inner->Widget()->isVisible());
  EXPECT_TRUE(f.deep->Widget()->isVisible());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(ShownState, AClosingMemberMovesOnlyTheMembersAfterIt) {
  NestedFixture f;
  const uint64_t before = f.w.MemberMoves();
  Label* last = f.ST(39);
  Label* second = f.ST(1);
  last->Close();
  EXPECT_EQ(f.w.MemberMoves(), before);
  f.ST(0)->Close();
  EXPECT_EQ(f.w.MemberMoves() - before, 38u);
  EXPECT_EQ(second->Index.get(), 0);
  EXPECT_EQ(second->Widget()->objectName(), QStringLiteral("ST(0)"));
  EXPECT_EQ(f.ST(37)->Widget()->objectName(), QStringLiteral("ST(37)"));
  EXPECT_FALSE(f.ST(38));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(CanvasClippedAway, IsPaintedWhenItComesIntoViewAgain) {
  TestWindow w;
  Canvas *mcv = nullptr, *note = nullptr;
  int paints = 0;
  w.make = [&](TestWindow* t) {
    mcv = t->Add("MCV", new Canvas);
    Place(mcv, 119, 60, 400, 188);
    mcv->Backdrop = Plain(QColor(0, 0, 255), 400, 188);
    note = t->Add("ICV", new Canvas, 1);
    Place(note, 130, 100, 15, 35);
    note->InitialParent = QStringLiteral("MCV");
    note->Backdrop = Plain(QColor(255, 0, 0), 15, 35);
    note->OnPaint.Bind("ICV_Paint", [&](Control*, fw::Graphics&) { ++paints; });
  };
  ctltest::BuildAndShow(w);
  auto pixel = [&](int x, int y) { return w.Body()->grab().toImage().pixelColor(x, y); };
  ASSERT_EQ(pixel(137, 117), QColor(255, 0, 0));

  // In view, Refresh paints at once.
  paints = 0;
  note->Refresh(true);
  EXPECT_EQ(paints, 1);

  // Scrolled wholly out of the canvas, the note changes its glyph and is
  // refreshed: nothing of it can be seen, so nothing is painted.
  mcv->Scroll(-500, 0);
  ASSERT_TRUE(note->VisibleRect().isEmpty());
  QApplication::processEvents();
  paints = 0;
  note->Backdrop = Plain(QColor(0, 255, 0), 15, 35);
  note->Refresh(true);
  note->Invalidate();
  QApplication::processEvents();
  EXPECT_EQ(paints, 0);
  EXPECT_EQ(pixel(137, 117), QColor(0, 0, 255));

  // Back in view it shows its new glyph.
  mcv->Scroll(500, 0);
  QApplication::processEvents();
  EXPECT_GE(paints, 1);
  EXPECT_EQ(pixel(137, 117), QColor(0, 255, 0));
}
