// Sliders and scroll bars: clamping, ValueChanged on real changes only (by
// code and by the user), design records in any order, claimed clicks and
// the dispatch guard.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QSlider>
#include <stdexcept>

#include "framework/DesignRecord.h"
#include "framework/ScrollBar.h"
#include "framework/Slider.h"
#include "control_window.h"

using namespace fw;
using ctltest::TestWindow;

namespace {

struct Counter {
  std::vector<int32_t> seen;  // Value as the handler saw it
  void Bind(RangeControl* c) {
    c->OnValueChanged.Bind("X_ValueChanged", [this](Control* ctl) {
      seen.push_back(static_cast<RangeControl*>(ctl)->Value.get());
    });
  }
};

template <class C>
C* MakeBuilt(TestWindow& w, int32_t min, int32_t max, int32_t value) {
  C* c = nullptr;
  w.make = [&](TestWindow* tw) {
    c = tw->Add("R", new C);
    c->Left = 10;
    c->Top = 10;
    c->Width = 140;
    c->Height = 16;
    c->Minimum = min;
    c->Maximum = max;
    c->Value = value;
  };
  ctltest::BuildAndShow(w);
  return c;
}

}  // namespace

// The same table of assignments for both kinds.
template <class C>
void CheckAssignments() {
  TestWindow w;
  C* c = MakeBuilt<C>(w, 0, 15, 7);
  Counter n;
  n.Bind(c);
  struct Step {
    int32_t assign;
    int32_t expect;
    bool raises;
  } steps[] = {
      {7, 7, false},    // the same value raises nothing
      {8, 8, true},
      {99, 15, true},   // clamped to Maximum
      {16, 15, false},  // clamps to where it already is: no change
      {-3, 0, true},    // clamped to Minimum
      {0, 0, false},
  };
  size_t expected = 0;
  for (const Step& s : steps) {
    c->Value = s.assign;
    EXPECT_EQ(c->Value.get(), s.expect) << "assigning " << s.assign;
    EXPECT_EQ(c->SliderWidget()->value(), s.expect);
    if (s.raises) ++expected;
    ASSERT_EQ(n.seen.size(), expected) << "assigning " << s.assign;
    if (s.raises) {
      EXPECT_EQ(n.seen.back(), s.expect);  // the handler sees the clamped value
    }
  }
  // Narrowing the range moves the value into it and reports the change.
  c->Value = 10;
  n.seen.clear();
  c->Maximum = 9;
  EXPECT_EQ(c->Value.get(), 9);
  ASSERT_EQ(n.seen.size(), 1u);
  c->Minimum = 2;  // 9 lies inside 2..9: nothing to report
  EXPECT_EQ(n.seen.size(), 1u);
  // A hidden control reports a value set by code all the same.
  c->Visible = false;
  c->Value = 3;
  EXPECT_EQ(n.seen.size(), 2u);
}

TEST(RangeControls, SliderAssignmentsClampAndReportRealChanges) { CheckAssignments<Slider>(); }
TEST(RangeControls, ScrollBarAssignmentsClampAndReportRealChanges) { CheckAssignments<ScrollBar>(); }

TEST(RangeControls, UserChangesUseTheStepsAndReportOnce) {
  TestWindow w;
  Slider* s = nullptr;
  ScrollBar* sb = nullptr;
  w.make = [&](TestWindow* tw) {
    s = tw->Add("SLN", new Slider, 11);
    s->Left = 10; s->Top = 10; s->Width = 100; s->Height = 16;
    s->Minimum = -50; s->Maximum = 50; s->Value = 0; s->LineStep = 1; s->PageStep = 10;
    sb = tw->Add("MSB", new ScrollBar);
    sb->Left = 10; sb->Top = 40; sb->Width = 400; sb->Height = 10;
    sb->Minimum = 0; sb->Maximum = 9504; sb->LineStep = 144; sb->PageStep = 288; sb->LiveScroll = true;
  };
  ctltest::BuildAndShow(w);
  Counter ns, nb;
  ns.Bind(s);
  nb.Bind(sb);

  // An arrow key moves by LineStep, the track by PageStep.
  ctltest::SendKey(s->Widget(), Qt::Key_Right);
  EXPECT_EQ(s->Value.get(), 1);
  s->SliderWidget()->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(s->Value.get(), 11);
  EXPECT_EQ(ns.seen, (std::vector<int32_t>{1, 11}));
  for (int i = 0; i < 8; ++i) s->SliderWidget()->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(s->Value.get(), 50);  // never past Maximum
  const size_t atTop = ns.seen.size();
  s->SliderWidget()->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(ns.seen.size(), atTop);  // no change at the end of the range

  // A real click in the track, right of the thumb, pages the slider up.
  s->Value = 0;
  ns.seen.clear();
  ctltest::Mouse m;
  m.Click(s->Widget(), QPoint(95, 8));
  EXPECT_EQ(s->Value.get(), 10);
  EXPECT_EQ(ns.seen.size(), 1u);

  sb->SliderWidget()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  sb->SliderWidget()->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(sb->Value.get(), 144 + 288);
  EXPECT_EQ(nb.seen, (std::vector<int32_t>{144, 432}));
}

TEST(RangeControls, LiveScrollDecidesWhenADragReports) {
  TestWindow w;
  Slider* s = MakeBuilt<Slider>(w, 0, 100, 0);
  Counter n;
  n.Bind(s);
  for (bool live : {true, false}) {
    n.seen.clear();
    s->LiveScroll = live;
    QAbstractSlider* q = s->SliderWidget();
    q->setSliderDown(true);
    q->setSliderPosition(q->value() + 30);
    q->setSliderPosition(q->value() + 5);
    EXPECT_EQ(n.seen.size(), live ? 2u : 0u) << "live " << live;
    q->setSliderDown(false);
    EXPECT_EQ(n.seen.size(), live ? 2u : 1u) << "live " << live;
  }
}

TEST(RangeControls, HandlerMaySnapTheValueInsideItsOwnEvent) {
  // The score bar's handler rounds the value down to whole bars of 144.
  TestWindow w;
  ScrollBar* sb = MakeBuilt<ScrollBar>(w, 0, 9504, 0);
  std::vector<int32_t> seen;
  sb->OnValueChanged.Bind("MSB_ValueChanged", [&](Control*) {
    seen.push_back(sb->Value.get());
    sb->Value = sb->Value.get() / 144 * 144;
  });
  sb->SliderWidget()->setValue(1000);  // the user drags the thumb
  EXPECT_EQ(sb->Value.get(), 864);
  EXPECT_EQ(sb->SliderWidget()->value(), 864);
  EXPECT_EQ(seen, (std::vector<int32_t>{1000, 864}));  // the nested run sees the snapped value
  seen.clear();
  sb->Value = 864 + 840;  // by code
  EXPECT_EQ(sb->Value.get(), 1584);
  EXPECT_EQ(seen, (std::vector<int32_t>{1704, 1584}));
}

TEST(RangeControls, DesignRecordsApplyInAnyOrder) {
  // The value comes before its range in these records; it is kept as given
  // until the window is built, and brought into range then, quietly.
  TestWindow w;
  Slider* below = nullptr;
  Slider* above = nullptr;
  Counter n;
  w.make = [&](TestWindow* tw) {
    below = tw->Add("SLN", new Slider, 0);
    RuntimeMassPropertySetter(below, EncodeDesignRecord(*below, {{"Value", int32_t(-20)},
                                                                 {"Minimum", int32_t(-50)},
                                                                 {"Maximum", int32_t(50)}}));
    above = tw->Add("SL", new Slider, 1);
    RuntimeMassPropertySetter(above, EncodeDesignRecord(*above, {{"Value", int32_t(30)},
                                                                 {"Minimum", int32_t(0)},
                                                                 {"Maximum", int32_t(15)}}));
    n.Bind(above);
  };
  ctltest::BuildAndShow(w);
  EXPECT_EQ(below->Value.get(), -20);
  EXPECT_EQ(below->SliderWidget()->value(), -20);
  EXPECT_EQ(above->Value.get(), 15);
  EXPECT_TRUE(n.seen.empty());
}

TEST(RangeControls, ClaimedClickKeepsTheControlFromActing) {
  TestWindow w;
  Slider* s = MakeBuilt<Slider>(w, 0, 100, 0);
  Counter n;
  n.Bind(s);
  bool claim = true;
  std::vector<QString> log;
  s->OnMouseDown.Bind("SL_MouseDown", [&](Control*, int x, int y) {
    log.push_back(QStringLiteral("down %1,%2").arg(x).arg(y));
    return claim;
  });
  s->OnMouseDrag.Bind("SL_MouseDrag", [&](Control*, int x, int) { log.push_back(QStringLiteral("drag %1").arg(x)); });
  s->OnMouseUp.Bind("SL_MouseUp", [&](Control*, int x, int) { log.push_back(QStringLiteral("up %1").arg(x)); });
  ctltest::Mouse m;
  m.Press(s->Widget(), QPoint(120, 8));
  m.Move(s->Widget(), QPoint(125, 8));
  m.Release(s->Widget(), QPoint(130, 8));
  EXPECT_EQ(s->Value.get(), 0);
  EXPECT_TRUE(n.seen.empty());
  EXPECT_EQ(log, (std::vector<QString>{"down 120,8", "drag 125", "drag 130", "up 130"}));

  claim = false;  // now the slider takes the press itself, and no MouseUp follows
  log.clear();
  m.Click(s->Widget(), QPoint(120, 8));
  EXPECT_GT(s->Value.get(), 0);
  EXPECT_EQ(n.seen.size(), 1u);
  EXPECT_EQ(log, (std::vector<QString>{"down 120,8"}));
}

TEST(RangeControls, ExceptionsFromHandlers) {
  TestWindow w;
  Slider* s = MakeBuilt<Slider>(w, 0, 10, 0);
  s->OnValueChanged.Bind("SL_ValueChanged", [](Control*) -> void { throw std::runtime_error("boom"); });
  // From the user: reported by the guard; the value stays and the slider goes on.
  const int before = ReportedExceptionCount();
  s->SliderWidget()->setValue(4);
  EXPECT_EQ(ReportedExceptionCount(), before + 1);
  EXPECT_EQ(s->Value.get(), 4);
  s->SliderWidget()->setValue(5);
  EXPECT_EQ(ReportedExceptionCount(), before + 2);
  // From the program's own assignment: it reaches the assigning code.
  EXPECT_THROW(s->Value = 6, std::runtime_error);
  EXPECT_EQ(s->Value.get(), 6);
  EXPECT_EQ(s->SliderWidget()->value(), 6);
}

TEST(RangeControls, OrientationFollowsTheShape) {
  ScrollBar sb;
  sb.Width = 10;
  sb.Height = 200;
  EXPECT_EQ(sb.SliderWidget()->orientation(), Qt::Vertical);
  sb.Width = 870;
  EXPECT_EQ(sb.SliderWidget()->orientation(), Qt::Horizontal);
  // Without a window the value is clamped at once.
  sb.Maximum = 50;
  sb.Value = 70;
  EXPECT_EQ(sb.Value.get(), 50);
}
