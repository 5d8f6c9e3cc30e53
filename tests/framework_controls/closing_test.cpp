// A control closed while its window is still up goes at the next turn of
// the event loop; its window may go first (a window closed in the same
// handler), taking the control's widget with it. The control must then go
// without touching the widget it no longer has.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <functional>
#include <vector>

#include "control_window.h"
#include "framework/Canvas.h"
#include "framework/Label.h"
#include "framework/ListBox.h"
#include "framework/PopupMenu.h"
#include "framework/PushButton.h"
#include "framework/ScrollBar.h"
#include "framework/Slider.h"
#include "framework/TextArea.h"
#include "framework/TextField.h"

using namespace fw;
using ctltest::Place;
using ctltest::TestWindow;

namespace {

struct Kind {
  const char* name;
  std::function<RectControl*()> make;
};

TEST(ClosedControls, GoAfterTheirWindowWithoutTouchingItsWidgets) {
  const std::vector<Kind> kinds = {
      {"PopupMenu", [] { return new PopupMenu; }}, {"Slider", [] { return new Slider; }},
      {"ScrollBar", [] { return new ScrollBar; }}, {"TextArea", [] { return new TextArea; }},
      {"TextField", [] { return new TextField; }}, {"ListBox", [] { return new ListBox; }},
      {"Label", [] { return new Label; }},         {"Canvas", [] { return new Canvas; }},
      {"PushButton", [] { return new PushButton; }},
  };
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.name);
    auto* w = new TestWindow;
    RectControl* c = nullptr;
    w->make = [&](TestWindow* win) {
      c = win->Add(QString::fromLatin1(k.name), k.make());
      Place(c, 10, 10, 120, 60);
    };
    ctltest::BuildAndShow(*w);
    ASSERT_NE(c, nullptr);
    QPointer<QWidget> widget = c->Widget();
    QPointer<QObject> control = c;
    ASSERT_TRUE(widget);
    c->Close();
    delete w;
    EXPECT_FALSE(widget) << "the window took its widgets with it";
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(control) << "the closed control went";
  }
}

}  // namespace
