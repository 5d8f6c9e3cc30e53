// Windows: a fixed body that shows a backdrop picture and the window's
// controls, with the menu bar above it, and the registry of the controls.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <vector>

#include "framework/Application.h"
#include "framework/Control.h"
#include "framework/Event.h"
#include "framework/Graphics.h"
#include "framework/Menu.h"
#include "framework/Picture.h"
#include "framework/Property.h"
#include "framework/Ref.h"

class QMenuBar;

namespace fw {

class FolderItem;
class FileType;

// A file dropped on a window: the first item and the items after it.
class DragItem {
 public:
  explicit DragItem(std::vector<QString> paths) : paths_(std::move(paths)) {}
  bool FolderItemAvailable() const { return pos_ < paths_.size(); }
  // The native path of the current item.
  QString Path() const { return FolderItemAvailable() ? paths_[pos_] : QString(); }
  Shared<FolderItem> Item() const;
  bool NextItem() { ++pos_; return FolderItemAvailable(); }

 private:
  std::vector<QString> paths_;
  size_t pos_ = 0;
};

class Window : public QWidget, public PropertyOwner, public MenuHost {
 public:
  Window();
  ~Window() override;

  // Design properties.
  Property<int32_t> Width{this, "Width", 600, [this](const int32_t&) { ApplySize(); }};
  Property<int32_t> Height{this, "Height", 400, [this](const int32_t&) { ApplySize(); }};
  Property<int32_t> MinWidth{this, "MinWidth", 64};
  Property<int32_t> MinHeight{this, "MinHeight", 64};
  Property<int32_t> MaxWidth{this, "MaxWidth", 32000};
  Property<int32_t> MaxHeight{this, "MaxHeight", 32000};
  // 0 document window; 3 floating utility window, created hidden (it shows
  // on the next pass of the event loop); 5 no system title bar or window
  // buttons.
  Property<int32_t> Frame{this, "Frame", 0, [this](const int32_t&) { ApplyFrame(); }};
  Property<QString> Title{this, "Title", QString(), [this](const QString&) { setWindowTitle(Title); }};
  Property<bool> CloseButton{this, "CloseButton", true};
  Property<bool> Resizeable{this, "Resizeable", false};
  Property<bool> MaximizeButton{this, "MaximizeButton", false};
  Property<bool> MinimizeButton{this, "MinimizeButton", true};
  Property<bool> FullScreenButton{this, "FullScreenButton", false};
  Property<bool> Composite{this, "Composite", false};
  Property<uint32_t> MacProcID{this, "MacProcID", 0};
  Property<int32_t> Placement{this, "Placement", 0};
  Property<bool> Visible{this, "Visible", true, [this](const bool&) { ApplyVisible(); }};
  Property<bool> LiveResize{this, "LiveResize", false};
  Property<bool> FullScreen{this, "FullScreen", false};
  Property<bool> HasBackColor{this, "HasBackColor", false, [this](const bool&) { BodyChanged(); }};
  Property<Color> BackColor{this, "BackColor", Color(255, 255, 255), [this](const Color&) { BodyChanged(); }};
  Property<bool> MenuBarVisible{this, "MenuBarVisible", true, [this](const bool&) { ApplyMenuBar(); }};
  // Position of the body's top-left corner on the screen.
  Property<int32_t> Left{this, "Left", 0, [this](const int32_t&) { ApplyPosition(); }};
  Property<int32_t> Top{this, "Top", 0, [this](const int32_t&) { ApplyPosition(); }};

  Attribute<PictureRef> Backdrop{PictureRef(), [this](const PictureRef&) { BodyChanged(); }};
  Attribute<Shared<MenuItem>> MenuBar{Shared<MenuItem>(), [this](const Shared<MenuItem>&) { ApplyMenuBar(); }};
  // The pointer's look over the window.
  Attribute<MouseCursorKind> MouseCursor{MouseCursorKind::Arrow, [this](const MouseCursorKind&) { ApplyCursor(); }};

  // Builds the window: Layout, CreateControls and AddMenuHandlers, then the
  // Open event of every control in creation order, then the window's own
  // Open event; shows the window when Visible.
  void Build();
  bool IsBuilt() const { return built_; }
  bool IsBuilding() const { return building_; }

  // Creates a control object that belongs to this window from the start, so
  // that its Constructor can read its window; the caller then runs the
  // control's Constructor and adds it with AddControl.
  template <class C>
  C* New() {
    C* c = new C();
    c->window_ = this;
    return c;
  }

  // The control registry.
  void AddControl(const QString& name, Control* c);
  Ref<Control> ControlByName(const QString& name) const;
  Ref<Control> ControlByNameIndex(const QString& name, int32_t index) const;
  // Members of a set, in index order.
  std::vector<Control*> SetMembers(const QString& name) const;
  // The highest index that a member of the set holds; kNoIndex when the
  // set has no member.
  int32_t HighestIndex(const QString& name) const;
  int ControlCount() const { return int(order_.size()); }
  Control* ControlAt(int i) const;
  // Resolves a container reference of a design record: "NPP" or "GB$2".
  RectControl* ContainerByReference(const QString& ref) const;

  // The body of the window (Width × Height), parent of every control's widget.
  QWidget* Body() const;
  QMenuBar* QtMenuBar() const { return qtMenuBar_; }
  MenuBarView* MenuView() const { return menuView_; }

  // Recomputes which controls are seen: every control of the window, or
  // one control and the controls inside it (what a change of that
  // control's Visible, page or container can affect).
  void UpdateShown();
  void UpdateShownOf(RectControl* c);

  // Work counters, for checks that an operation's cost grows with what it
  // touches: how often a control's shown state was recomputed, and how
  // often a member of a set moved down because an earlier one closed.
  uint64_t ShownUpdates() const { return shownUpdates_; }
  uint64_t MemberMoves() const { return memberMoves_; }

  // The close request: CancelClose may keep the window; then Close. True
  // when the window closed.
  bool RequestClose(bool appQuitting = false);
  bool IsClosing() const { return closing_; }
  bool IsClosed() const { return closed_; }

  // Runs a local event loop until the window is hidden or closed.
  void ShowModal();

  // Drops: files of the accepted types raise Event_DropObject.
  void AcceptFileDrop(const QString& fileTypeName);
  void AcceptFileDrop(const FileType& type);
  const std::vector<QString>& AcceptedDropTypes() const { return dropTypes_; }

  // When set, a press on the body that Event_MouseDown does not claim
  // drags the window until the release.
  void SetMovableByBackground(bool on) { movableByBackground_ = on; }
  bool MovableByBackground() const { return movableByBackground_; }

  // The pointer's position in body coordinates.
  int MouseX() const;
  int MouseY() const;

  // Repaints the body.
  void Refresh(bool eraseBackground = true);

  // Keys that the program plays by itself (a keyboard polled by key code):
  // while the test returns true for a key press, that key neither moves
  // the focus (Tab, Backtab) nor runs a menu shortcut; it still reaches
  // the focused control and the window's KeyDown. No test: every key is
  // ordinary.
  void SetKeptKeys(std::function<bool(const QKeyEvent&)> test) { keptKeys_ = std::move(test); }
  bool KeepsKey(const QKeyEvent& e) const;

  // Menu handling: the window's handlers of menu commands.
  MenuHandlerTable& MenuHandlers() { return menuHandlers_; }
  bool RunMenuCommand(const Shared<MenuItem>& item) override;
  void RunEnableMenuItems() override;

  // Window events; subclasses override.
  virtual void Layout() {}
  virtual void CreateControls() {}
  virtual void AddMenuHandlers() {}
  virtual void Event_Open() {}
  virtual bool Event_CancelClose(bool appQuitting) { return false; }
  virtual void Event_Close() {}
  virtual bool Event_MouseDown(int x, int y) { return false; }
  virtual void Event_MouseDrag(int x, int y) {}
  virtual void Event_MouseUp(int x, int y) {}
  virtual void Event_MouseMove(int x, int y) {}
  virtual void Event_MouseEnter() {}
  virtual void Event_MouseExit() {}
  virtual bool Event_KeyDown(const QString& key) { return false; }
  virtual bool Event_KeyUp(const QString& key) { return false; }
  virtual void Event_DropObject(DragItem& obj, int action) {}
  virtual void Event_EnableMenuItems() {}
  virtual void Event_Paint(Graphics& g) {}
  virtual void Event_Activate() {}
  virtual void Event_Deactivate() {}
  virtual void Event_Moved() {}
  virtual void Event_Minimize() {}
  virtual void Event_Restore() {}

  // The name used in reports of exceptions from this window's handlers.
  virtual QString HandlerPrefix() const;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  void changeEvent(QEvent* e) override;
  bool event(QEvent* e) override;
  bool focusNextPrevChild(bool next) override;

 private:
  class BodyWidget;
  friend class BodyWidget;
  friend class Control;
  void RemoveControl(Control* c);
  void ApplySize();
  void ApplyFrame();
  void ApplyVisible();
  void ApplyMenuBar();
  void ApplyPosition();
  void BodyChanged();
  void ApplyCursor();

  BodyWidget* body_ = nullptr;
  QMenuBar* qtMenuBar_ = nullptr;
  MenuBarView* menuView_ = nullptr;
  MenuHandlerTable menuHandlers_;
  std::vector<Control*> order_;                        // creation order
  // The members of each set, by rising index: looking a member up is a
  // binary search in one array.
  using MemberList = std::vector<std::pair<int32_t, Control*>>;
  std::map<QString, MemberList> sets_;
  std::map<QString, Control*> singles_;
  std::vector<QString> dropTypes_;
  bool built_ = false;
  bool building_ = false;
  bool closing_ = false;
  bool closed_ = false;
  bool positioning_ = false;
  bool movableByBackground_ = false;
  std::function<bool(const QKeyEvent&)> keptKeys_;
  uint64_t shownUpdates_ = 0;
  uint64_t memberMoves_ = 0;
};

}  // namespace fw
