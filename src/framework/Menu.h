// Menus: our own model of menu entries, the handler tables that windows and
// the application bind to entry names, the menu bar's presentation through
// Qt menus, and contextual menus.
//
// The model. A MenuItem has a caption (Text; "-" makes it a separator), a
// Name by which it is found, an Index (kNoIndex for a single entry; 0, 1, 2
// ... for the members of an item array, which share one Name), a keyboard
// shortcut written as modifier names, plus signs and the key ("Cmd+S",
// "Shift+Cmd+S", "Option+X", "Cmd+?", "Cmd+,"; Cmd is the Control key, Option
// the Alt key), a check mark, an enabled state, an AutoEnable flag and a
// visibility. Children are kept in order; a MenuBar is the root whose
// children are the menus.
//
// Enabling. Before a menu of the bar opens, and before a shortcut runs its
// command, the view makes one enabling pass: every entry without children
// takes Enabled = AutoEnable (an entry with AutoEnable False is disabled, one
// with AutoEnable True enabled), then each host's EnableMenuItems runs in
// host order (the window, then the application), and then the Qt actions
// show the model. The menus themselves always open, whatever their own
// AutoEnable and Enabled.
//
// Commands. A chosen entry runs the handler tables of the hosts in order
// until one returns True (the window first, then the application); each
// call goes through the dispatch guard, so an exception is reported and the
// event loop goes on (routing stops at a handler that threw).
//
// The application menu. The view puts a first menu, titled with the
// program's name, before the bar's own menus: it shows every
// ApplicationMenuItem of the bar in build order (they are not shown in the
// menu they were appended to), then a separator and the quit command.
//
// Shortcuts. The view listens to key presses of its window: a key that
// matches the shortcut of a shown command runs the enabling pass and, when
// the entry is enabled, its command; the key is then consumed. A key that
// the focused widget claims for itself (a text field's copy, paste, select
// all, ...) is left to the widget. Captions show their shortcut, but Qt's
// own shortcut machinery is not used, so a command never runs without the
// enabling pass.
#pragma once

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <climits>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "framework/Guard.h"
#include "framework/Property.h"
#include "framework/Ref.h"

class QKeyEvent;

namespace fw {

class MenuItem;

// Shows the children of base as a contextual menu at a screen position and
// returns the chosen entry, or nil when the menu was dismissed. While a
// responder is set, it answers in place of the menu; on the offscreen
// platform without a responder the menu is not shown and nil is returned.
// A responder's answer counts only when it is a shown, enabled command
// below base. Also reachable as PopupMenu(base, globalPos) (see MenuItem).
Shared<MenuItem> ShowContextualMenu(const Shared<MenuItem>& base, QPoint globalPos);

class MenuItem : public PropertyOwner, public std::enable_shared_from_this<MenuItem> {
 public:
  // The Index of an entry that is not a member of an item array.
  static constexpr int32_t kNoIndex = INT32_MIN;

  MenuItem() = default;
  explicit MenuItem(const QString& text) { Text.setQuietly(text); }
  ~MenuItem() override;
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;

  Property<QString> Name{this, "Name", QString(), [this](const QString&) { Changed(false); }};
  Property<int32_t> Index{this, "Index", kNoIndex, [this](const int32_t&) { Changed(false); }};
  Property<QString> Text{this, "Text", QString(), [this](const QString&) { Changed(false); }};
  Property<QString> KeyboardShortcut{this, "KeyboardShortcut", QString(), [this](const QString&) { Changed(false); }};
  Property<bool> Checked{this, "Checked", false, [this](const bool&) { Changed(false); }};
  Property<bool> Enabled{this, "Enabled", true, [this](const bool&) { Changed(false); }};
  Property<bool> AutoEnable{this, "AutoEnable", true, [this](const bool&) { Changed(false); }};
  Property<bool> Visible{this, "Visible", true, [this](const bool&) { Changed(false); }};
  Attribute<QVariant> Tag;

  bool IsSeparator() const { return Text.get() == QLatin1String("-"); }
  bool IsArrayMember() const { return Index.get() != kNoIndex; }
  // The parsed KeyboardShortcut (empty when there is none or it cannot be read).
  QKeySequence Shortcut() const;

  // Children. Append and Insert take the entry out of its former parent.
  void Append(const Shared<MenuItem>& item);
  void Insert(int index, const Shared<MenuItem>& item);
  // Removes the child at index (OutOfBoundsException outside 0 to Count-1).
  void Remove(int index);
  // Removes the child; false when it is not a child of this entry.
  bool Remove(const Shared<MenuItem>& item);
  void RemoveAll();
  int Count() const { return int(children_.size()); }
  // The child at index, from 0 (OutOfBoundsException outside 0 to Count-1).
  Shared<MenuItem> Item(int index) const;
  // The first child with that Name, or nil.
  Shared<MenuItem> Child(const QString& name) const;
  const std::vector<Shared<MenuItem>>& Children() const { return children_; }
  Shared<MenuItem> Parent() const;
  // This entry as a shared reference (nil when it is not held by one).
  Shared<MenuItem> Self() const;

  // Lookups through all entries below this one, depth first in menu order.
  // The first entry with that Name (whatever its Index), or nil.
  Shared<MenuItem> FindByName(const QString& name) const;
  // The entry with that Name and Index, or nil.
  Shared<MenuItem> FindByNameIndex(const QString& name, int32_t index) const;
  // Every entry with that Name, in menu order.
  std::vector<Shared<MenuItem>> FindAllByName(const QString& name) const;
  // The members of an item array (entries with that Name and an Index), in
  // index order. Whether the indices run 0, 1, 2 ... without gaps is
  // ArrayIsContiguous().
  std::vector<Shared<MenuItem>> ArrayMembers(const QString& name) const;
  bool ArrayIsContiguous(const QString& name) const;
  // Visits every entry below this one, depth first in menu order.
  void ForEachDescendant(const std::function<void(const Shared<MenuItem>&)>& fn) const;

  // The class-testing conversion of an entry: nil stays nil, an entry of
  // another class raises IllegalCastException.
  template <class U>
  static Shared<U> Cast(const Shared<MenuItem>& item) {
    if (!item) return Shared<U>();
    auto p = std::dynamic_pointer_cast<U>(item.ptr());
    if (!p) throw IllegalCastException();
    return Shared<U>(p);
  }

  // Listeners of changes of this entry and every entry below it: structural
  // is true when children were added or removed. Returns a token for
  // RemoveObserver.
  using Observer = std::function<void(MenuItem* changed, bool structural)>;
  int AddObserver(Observer fn);
  void RemoveObserver(int token);

  // PopupMenu(base, globalPos) is ShowContextualMenu. It is a hidden friend,
  // found through its MenuItem argument only, so that it does not hide the
  // PopupMenu control class of the same namespace.
  friend Shared<MenuItem> PopupMenu(const Shared<MenuItem>& base, QPoint globalPos) {
    return ShowContextualMenu(base, globalPos);
  }

 protected:
  void Changed(bool structural);

 private:
  std::vector<Shared<MenuItem>> children_;
  std::weak_ptr<MenuItem> parent_;
  std::vector<std::pair<int, Observer>> observers_;
  int nextObserver_ = 1;
};

// An entry that the platform shows in the application menu (about,
// preferences), whichever menu it was appended to.
class ApplicationMenuItem : public MenuItem {
 public:
  using MenuItem::MenuItem;
};

// The root of a menu bar: its children are the menus.
class MenuBar : public MenuItem {
 public:
  using MenuItem::MenuItem;
};

// Reads the shortcut notation. Modifier names (any case): "Cmd", "Command",
// "Ctrl" and "Control" are the Control key; "Option", "Opt" and "Alt" the Alt
// key; "Shift". The key is one character ("S", "?", ",", "+") or a key name
// ("F1", "Delete", "Return", "Up"). Empty for "" or a text it cannot read.
QKeySequence ParseKeyboardShortcut(const QString& text);

// Whether a key press is the (single-key) shortcut. For a key that is not a
// letter, an extra Shift is allowed ("Cmd+?" is typed with Shift on most
// layouts).
bool ShortcutMatches(const QKeySequence& shortcut, const QKeyEvent* e);

// The handlers that a window or the application binds to entry names.
class MenuHandlerTable {
 public:
  using Handler = std::function<bool()>;
  using ArrayHandler = std::function<bool(int32_t index)>;

  // A later binding of the same name replaces the earlier one.
  void Add(const QString& name, Handler fn);
  void AddArray(const QString& name, ArrayHandler fn);
  // Whether a handler is bound for the entry.
  bool Has(const MenuItem& item) const;
  // Runs the entry's handler: an array member's array handler with its
  // Index (or, without one, a single handler of that name), a single entry's
  // single handler. The handler's result; false when there is none.
  bool Run(const Shared<MenuItem>& item) const;
  void Clear();

  // Hooks of the enabling pass, run in the order added.
  void AddEnableMenuItems(std::function<void()> fn);
  void RunEnableMenuItems() const;

 private:
  std::map<QString, Handler> singles_;
  std::map<QString, ArrayHandler> arrays_;
  std::vector<std::function<void()>> enablers_;
};

// What a window or the application offers the menu layer.
class MenuHost {
 public:
  virtual ~MenuHost() = default;
  virtual void RunEnableMenuItems() {}
  virtual bool RunMenuCommand(const Shared<MenuItem>& item) = 0;
};

// Shows a menu bar model in a QMenuBar (see the top of this file).
class MenuBarView : public QObject {
 public:
  MenuBarView(QMenuBar* bar, const Shared<MenuItem>& root, std::vector<MenuHost*> hosts);
  ~MenuBarView() override;

  const Shared<MenuItem>& Root() const { return root_; }
  QMenuBar* Bar() const { return bar_; }

  // Rebuilds the Qt menus from the model. Structural changes of the model
  // rebuild by themselves (at the next turn of the event loop, or before
  // the next enabling pass or shortcut).
  void Rebuild();
  // Shows the model's captions, check marks, enabled states, visibility and
  // shortcuts on the Qt actions.
  void Sync();
  // The enabling pass, then Sync.
  void RunEnablingPass();

  // Runs the entry's command through the hosts (window first): true when a
  // handler returned True. Nothing of the enabling applies: this is the
  // program's own call.
  bool Trigger(const Shared<MenuItem>& item);
  // As the user chooses an entry: the enabling pass, then the command when
  // the entry is enabled. True when the command ran.
  bool Choose(const Shared<MenuItem>& item);
  // Handles a key press as a menu shortcut; true when the key belonged to a
  // shown command (the key is then consumed, whether the command was
  // enabled or not).
  bool HandleShortcut(const QKeyEvent* e);

  // The Qt side, for tests and for the window.
  QAction* ActionFor(const Shared<MenuItem>& item);
  QMenu* MenuFor(const Shared<MenuItem>& item);
  QMenu* ApplicationMenu();
  QAction* QuitAction();

  // The quit command of the application menu; by default the current
  // application's Quit (or the event loop's end without one).
  void SetQuitHandler(std::function<void()> fn) { quit_ = std::move(fn); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Host {
    MenuHost* host;
    QPointer<QObject> object;  // set when the host is a QObject
    bool isObject;
  };
  void EnsureBuilt();
  void ClearQt();
  void BuildInto(QMenu* menu, const Shared<MenuItem>& parent);
  QAction* MakeAction(QMenu* menu, const Shared<MenuItem>& item);
  void SyncAction(MenuItem* item);
  void OnModelChanged(MenuItem* item, bool structural);
  void OnTriggered(const Shared<MenuItem>& item);
  void OnMenuAboutToShow();
  void RunQuit();
  bool IsShown(const MenuItem* item) const;
  Shared<MenuItem> FindShortcut(const QKeyEvent* e) const;

  QPointer<QMenuBar> bar_;
  Shared<MenuItem> root_;
  std::vector<Host> hosts_;
  int observer_ = 0;
  bool dirty_ = true;
  bool rebuildQueued_ = false;
  bool inPass_ = false;
  std::vector<QPointer<QMenu>> menus_;  // every QMenu made, for deletion
  QPointer<QMenu> appMenu_;
  QPointer<QAction> quitAction_;
  std::map<const MenuItem*, QPointer<QAction>> actions_;
  std::map<const MenuItem*, QPointer<QMenu>> submenus_;
  std::function<void()> quit_;
};

// Replaces the real contextual menu (ShowContextualMenu, PopupMenu) while
// set; nullptr restores it.
void SetPopupMenuResponder(std::function<Shared<MenuItem>(const Shared<MenuItem>& base)> responder);

// Builds a QMenu from base's children: separators, submenus, check marks,
// disabled and hidden entries, shortcut captions. The map tells which entry
// each action stands for. (Used by the contextual menus and by controls
// that show a drop-down menu.)
QMenu* BuildQMenu(const Shared<MenuItem>& base, std::map<QAction*, Shared<MenuItem>>* actions,
                  QWidget* parent = nullptr);

}  // namespace fw
