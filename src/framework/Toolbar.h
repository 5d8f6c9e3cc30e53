// The window toolbar: a row of tool buttons along the top of a window,
// above its body, so it adds its height to the window and the body's
// coordinates stay as they are.
//
// A ToolButton has a name, a caption, a style (0 a push button, 1 a
// separator, 2 a toggle button that keeps its Pushed state; other styles
// are shown as push buttons), an enabled state and a help tag. A click on
// an enabled push or toggle button raises the toolbar's Action with the
// item, through the dispatch guard; a separator raises nothing. Items may be
// changed after they were appended: the bar shows the change at once.
#pragma once

#include <QAction>
#include <QPointer>
#include <QToolBar>
#include <QString>
#include <vector>

#include "framework/Control.h"
#include "framework/Ref.h"


namespace fw {

class Toolbar;

class ToolButton {
 public:
  enum Styles : int32_t { kPushButton = 0, kSeparator = 1, kToggleButton = 2 };

  Attribute<QString> Name{QString(), [this](const QString&) { Changed(); }};
  Attribute<QString> Caption{QString(), [this](const QString&) { Changed(); }};
  Attribute<int32_t> Style{kPushButton, [this](const int32_t&) { Changed(); }};
  Attribute<bool> Enabled{true, [this](const bool&) { Changed(); }};
  Attribute<bool> Pushed{false, [this](const bool&) { Changed(); }};
  Attribute<QString> HelpTag{QString(), [this](const QString&) { Changed(); }};

  // The toolbar that shows the item (nil before it is appended).
  Toolbar* Owner() const { return owner_; }

 private:
  friend class Toolbar;
  void Changed();
  Toolbar* owner_ = nullptr;
};

class Toolbar : public Control {
 public:
  Toolbar();
  ~Toolbar() override;

  Property<bool> Visible{this, "Visible", true, [this](const bool&) { Rebuild(); }};
  Property<bool> Enabled{this, "Enabled", true, [this](const bool&) { Rebuild(); }};
  Property<QString> InitialParent{this, "InitialParent"};
  Property<int32_t> TabPanelIndex{this, "TabPanelIndex", 0};

  Event<void(Control*, Shared<ToolButton>)> OnAction;
  virtual void Event_Action(const Shared<ToolButton>& item) { OnAction(this, item); }

  void AddButton(const Shared<ToolButton>& item);
  int Count() const { return int(items_.size()); }
  // The item at a position from 0; nil outside.
  Shared<ToolButton> Item(int i) const;

  // Clicks an item as the user does.
  void Press(int i);

  QToolBar* Widget() const { return bar_; }
  // The item's action on the bar (tests read it).
  QAction* ActionOf(int i) const;

  void AttachToWindow(Window* w) override;

 private:
  friend class ToolButton;
  void Rebuild();
  QPointer<QToolBar> bar_;
  std::vector<Shared<ToolButton>> items_;
  std::vector<QPointer<QAction>> actions_;
};

}  // namespace fw
