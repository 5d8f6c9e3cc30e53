/*
 * Keeps menus as a tree of shared entries and shows that tree as Qt menus, in a window's menu bar
 * or as a contextual menu. A change to an entry climbs through Changed to the listeners of the
 * entries above it; the bar view listens at the root, updates one action for a plain change and
 * queues a rebuild for a structural one. A chosen action or a matching key press leads to Trigger,
 * which offers the entry to the hosts in order until one handles it. Before a menu opens or a
 * shortcut runs, an enabling pass resets the leaf entries and lets the hosts adjust them. Lookups
 * such as ActionFor call EnsureBuilt first, since a queued rebuild may still be waiting.
 */
#include "framework/Menu.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <algorithm>

#include "framework/Application.h"
#include "framework/Window.h"

namespace fw {

// ---------------------------------------------------------------------------
// The model

MenuItem::~MenuItem() {
  // Children outliving their parent have no parent any more.
  for (auto& c : children_)
    if (c) c->parent_.reset();
}

// Null when no shared pointer owns this entry. The const_cast is needed because a const object
// hands out only a weak pointer to const.
Shared<MenuItem> MenuItem::Self() const {
  auto p = const_cast<MenuItem*>(this)->weak_from_this().lock();
  return Shared<MenuItem>(p);
}

Shared<MenuItem> MenuItem::Parent() const { return Shared<MenuItem>(parent_.lock()); }

QKeySequence MenuItem::Shortcut() const { return ParseKeyboardShortcut(KeyboardShortcut.get()); }

void MenuItem::Append(const Shared<MenuItem>& item) { Insert(Count(), item); }

// Moves an entry that already has a parent instead of copying it. The index counts positions as
// they were before the move: with children A, B, C, Insert(3, A) takes A out, lowers the index to
// 2 and gives B, C, A.
void MenuItem::Insert(int index, const Shared<MenuItem>& item) {
  if (!item) throw NilObjectException("MenuItem.Insert");
  if (item.get() == this) throw RuntimeException("a menu entry cannot hold itself");
  // Walks up from this entry, so that the tree cannot become a ring, which would make the
  // recursive walks endless.
  for (auto p = parent_.lock(); p; p = p->parent_.lock())
    if (p.get() == item.get()) throw RuntimeException("a menu entry cannot hold its own parent");
  // The argument may be a reference into the old parent's own list; this copy keeps the entry
  // alive and reachable once the erase below shifts or drops that element.
  Shared<MenuItem> keep = item;
  if (auto old = item->parent_.lock()) {
    auto& v = old->children_;
    auto it = std::find_if(v.begin(), v.end(), [&](const Shared<MenuItem>& c) { return c.get() == item.get(); });
    if (it != v.end()) {
      const int at = int(it - v.begin());
      v.erase(it);
      // Taking the entry out from before the target place moved that place one to the left.
      if (old.get() == this && at < index) --index;
      // A different old parent needs its own notice; when the parent stays the same, the Changed
      // call at the end covers both steps.
      if (old.get() != this) old->Changed(true);
    }
  }
  if (index < 0 || index > Count()) throw OutOfBoundsException();
  children_.insert(children_.begin() + index, keep);
  keep->parent_ = weak_from_this();
  Changed(true);
}

void MenuItem::Remove(int index) {
  if (index < 0 || index >= Count()) throw OutOfBoundsException();
  // The copy keeps the child alive after the erase, so its parent link can still be cleared.
  Shared<MenuItem> c = children_[size_t(index)];
  children_.erase(children_.begin() + index);
  if (c) c->parent_.reset();
  Changed(true);
}

// Compares by identity and looks at direct children only; an entry deeper in the tree gives false
// and changes nothing.
bool MenuItem::Remove(const Shared<MenuItem>& item) {
  for (int i = 0; i < Count(); ++i) {
    if (children_[size_t(i)].get() == item.get()) {
      Remove(i);
      return true;
    }
  }
  return false;
}

// An empty list raises no notice, so clearing it twice does not cause a second rebuild.
void MenuItem::RemoveAll() {
  if (children_.empty()) return;
  for (auto& c : children_)
    if (c) c->parent_.reset();
  children_.clear();
  Changed(true);
}

Shared<MenuItem> MenuItem::Item(int index) const {
  if (index < 0 || index >= Count()) throw OutOfBoundsException();
  return children_[size_t(index)];
}

// Looks at direct children only; FindByName searches all levels.
Shared<MenuItem> MenuItem::Child(const QString& name) const {
  for (const auto& c : children_)
    if (c->Name.get() == name) return c;
  return Shared<MenuItem>();
}

// Visits an entry before its children, in menu order. The loops run over the live child lists, so
// fn must not add or remove entries in the tree being walked; changing their properties is fine.
void MenuItem::ForEachDescendant(const std::function<void(const Shared<MenuItem>&)>& fn) const {
  for (const auto& c : children_) {
    fn(c);
    c->ForEachDescendant(fn);
  }
}

namespace {
// Depth first in menu order; stops at the first entry that pred accepts.
Shared<MenuItem> FindFirst(const MenuItem& root, const std::function<bool(const MenuItem&)>& pred) {
  for (const auto& c : root.Children()) {
    if (pred(*c)) return c;
    if (auto f = FindFirst(*c, pred)) return f;
  }
  return Shared<MenuItem>();
}
}  // namespace

Shared<MenuItem> MenuItem::FindByName(const QString& name) const {
  return FindFirst(*this, [&](const MenuItem& m) { return m.Name.get() == name; });
}

Shared<MenuItem> MenuItem::FindByNameIndex(const QString& name, int32_t index) const {
  return FindFirst(*this, [&](const MenuItem& m) { return m.Name.get() == name && m.Index.get() == index; });
}

std::vector<Shared<MenuItem>> MenuItem::FindAllByName(const QString& name) const {
  std::vector<Shared<MenuItem>> out;
  ForEachDescendant([&](const Shared<MenuItem>& m) {
    if (m->Name.get() == name) out.push_back(m);
  });
  return out;
}

std::vector<Shared<MenuItem>> MenuItem::ArrayMembers(const QString& name) const {
  std::vector<Shared<MenuItem>> out;
  for (auto& m : FindAllByName(name))
    if (m->IsArrayMember()) out.push_back(m);
  // Stable, so that members sharing an index stay in menu order.
  std::stable_sort(out.begin(), out.end(),
                   [](const Shared<MenuItem>& a, const Shared<MenuItem>& b) { return a->Index.get() < b->Index.get(); });
  return out;
}

// True when the sorted indexes are exactly 0, 1, 2 and so on. A gap (0, 2) fails at position 1, a
// duplicate (0, 1, 1) at position 2; a name without members counts as contiguous.
bool MenuItem::ArrayIsContiguous(const QString& name) const {
  const auto members = ArrayMembers(name);
  for (size_t i = 0; i < members.size(); ++i)
    if (members[i]->Index.get() != int32_t(i)) return false;
  return true;
}

// The token is the handle for RemoveObserver; whoever captures itself in fn must remove it before
// going away.
int MenuItem::AddObserver(Observer fn) {
  const int token = nextObserver_++;
  observers_.emplace_back(token, std::move(fn));
  return token;
}

void MenuItem::RemoveObserver(int token) {
  observers_.erase(std::remove_if(observers_.begin(), observers_.end(),
                                  [&](const auto& o) { return o.first == token; }),
                   observers_.end());
}

void MenuItem::Changed(bool structural) {
  // Tell this entry's listeners and those of every entry above it.
  std::shared_ptr<MenuItem> hold;  // keeps each ancestor alive while it is told
  for (MenuItem* m = this; m;) {
    // A copy, so that a listener may add or remove listeners while being told. One removed during
    // the round is still called in it.
    auto obs = m->observers_;
    // Listeners get the entry that changed, not the ancestor they are registered on.
    for (auto& o : obs) o.second(this, structural);
    hold = m->parent_.lock();
    m = hold.get();
  }
}

// ---------------------------------------------------------------------------
// Shortcut notation

namespace {

// Cmd and Ctrl words give the same modifier, because Qt reports the Command key on macOS as
// ControlModifier. NoModifier tells the parser that the word is no modifier.
Qt::KeyboardModifiers ModifierNamed(const QString& name) {
  const QString n = name.toLower();
  if (n == QLatin1String("cmd") || n == QLatin1String("command") || n == QLatin1String("ctrl") ||
      n == QLatin1String("control"))
    return Qt::ControlModifier;
  if (n == QLatin1String("option") || n == QLatin1String("opt") || n == QLatin1String("alt")) return Qt::AltModifier;
  if (n == QLatin1String("shift")) return Qt::ShiftModifier;
  return Qt::NoModifier;
}

bool IsLetterKey(int key) { return key >= Qt::Key_A && key <= Qt::Key_Z; }

}  // namespace

// Strips leading modifier words one by one and reads what is left as a single key: "Cmd+Shift+n"
// collects Ctrl and Shift and leaves "n", which becomes Key_N. Text that cannot be read gives an
// empty sequence, which matches no key.
QKeySequence ParseKeyboardShortcut(const QString& text) {
  QString rest = text;
  Qt::KeyboardModifiers mods;
  for (;;) {
    // The search starts at 1 so that a plus sign can itself be the key: "Cmd++" leaves "+", where
    // no further separator is found.
    const int plus = rest.indexOf(QLatin1Char('+'), 1);
    if (plus < 1) break;
    const Qt::KeyboardModifiers m = ModifierNamed(rest.left(plus));
    if (m == Qt::NoModifier) break;
    mods |= m;
    rest = rest.mid(plus + 1);
  }
  // Reached for empty text and for modifiers without a key, such as "Cmd+".
  if (rest.isEmpty()) return QKeySequence();
  int key = 0;
  if (rest.size() == 1) {
    // Qt's codes for Latin letters are those of the capitals, so "n" and "N" mean the same key.
    const QChar c = rest.at(0);
    if (c.isSpace()) key = Qt::Key_Space;
    else key = int(c.toUpper().unicode());
  } else {
    const QKeySequence named = QKeySequence::fromString(rest, QKeySequence::PortableText);
    // A modifier still present here was not one of the accepted words: "Meta+A" is refused rather
    // than read as A.
    if (named.count() != 1 || named[0].keyboardModifiers() != Qt::NoModifier) return QKeySequence();
    key = int(named[0].key());
    if (key == Qt::Key_unknown || key == 0) return QKeySequence();
  }
  return QKeySequence(QKeyCombination(mods, Qt::Key(key)));
}

// Compares the first combination only. Letters need exactly the wanted modifiers, so Cmd+Shift+S
// does not run a Cmd+S command; for other keys an extra Shift is tolerated.
bool ShortcutMatches(const QKeySequence& shortcut, const QKeyEvent* e) {
  if (shortcut.isEmpty() || !e) return false;
  const QKeyCombination want = shortcut[0];
  // Other modifier bits, such as the keypad one, are dropped so that they cannot spoil the
  // comparison.
  const Qt::KeyboardModifiers relevant = Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier | Qt::MetaModifier;
  const Qt::KeyboardModifiers got = e->modifiers() & relevant;
  int key = e->key();
  // Qt reports Shift+Tab as Backtab, while the notation names the key Tab.
  if (key == Qt::Key_Backtab) key = Qt::Key_Tab;
  if (key != int(want.key())) return false;
  if (got == want.keyboardModifiers()) return true;
  // A symbol typed with Shift: "Cmd+?" is Ctrl+Shift+/ on most layouts.
  return !IsLetterKey(key) && !(want.keyboardModifiers() & Qt::ShiftModifier) &&
         (got & ~Qt::KeyboardModifiers(Qt::ShiftModifier)) == want.keyboardModifiers();
}

// ---------------------------------------------------------------------------
// Handler tables

void MenuHandlerTable::Add(const QString& name, Handler fn) { singles_[name] = std::move(fn); }

void MenuHandlerTable::AddArray(const QString& name, ArrayHandler fn) { arrays_[name] = std::move(fn); }

// An array member without an array handler of its name falls back to the single handler, as in
// Run.
bool MenuHandlerTable::Has(const MenuItem& item) const {
  const QString& name = item.Name.get();
  if (item.IsArrayMember() && arrays_.count(name)) return true;
  return singles_.count(name) > 0;
}

bool MenuHandlerTable::Run(const Shared<MenuItem>& item) const {
  if (!item) return false;
  const QString& name = item->Name.get();
  if (item->IsArrayMember()) {
    auto a = arrays_.find(name);
    // The array handler's answer is final: when it returns false, the single handler of the same
    // name is not tried.
    if (a != arrays_.end() && a->second) return a->second(item->Index.get());
  }
  auto s = singles_.find(name);
  if (s != singles_.end() && s->second) return s->second();
  return false;
}

void MenuHandlerTable::Clear() {
  singles_.clear();
  arrays_.clear();
  enablers_.clear();
}

// These add up and run in the order added, whereas a second Add for a name replaces the first.
void MenuHandlerTable::AddEnableMenuItems(std::function<void()> fn) { enablers_.push_back(std::move(fn)); }

void MenuHandlerTable::RunEnableMenuItems() const {
  for (const auto& fn : enablers_)
    if (fn) fn();
}

// ---------------------------------------------------------------------------
// Qt menus from the model

namespace {

// Qt reads a single ampersand as the mark of a mnemonic; doubled, it is shown as a character.
QString EscapedCaption(const QString& text) {
  QString t = text;
  t.replace(QLatin1Char('&'), QLatin1String("&&"));
  return t;
}

// Qt menus show the text after a tab in the shortcut column. The action itself gets no shortcut,
// so key presses are left to the view's event filter.
QString ActionText(const MenuItem& item) {
  QString t = EscapedCaption(item.Text.get());
  const QKeySequence k = item.Shortcut();
  if (!k.isEmpty()) t += QLatin1Char('\t') + k.toString(QKeySequence::NativeText);
  return t;
}

void ShowOnAction(QAction* a, const MenuItem& item, bool alwaysEnabled) {
  if (!item.IsSeparator()) a->setText(ActionText(item));
  a->setVisible(item.Visible.get());
  a->setEnabled(alwaysEnabled || (item.Enabled.get() && !item.IsSeparator()));
  // Only a checked entry is checkable, so an unchecked one shows no box.
  const bool checked = item.Checked.get() && !item.IsSeparator();
  a->setCheckable(checked);
  a->setChecked(checked);
}

// Builds submenus depth first and, when a map is given, records which entry each action stands
// for. Nothing is connected here; the caller looks up the chosen action.
void FillQMenu(QMenu* menu, const Shared<MenuItem>& base, std::map<QAction*, Shared<MenuItem>>* actions) {
  for (const auto& c : base->Children()) {
    QAction* a = nullptr;
    if (c->IsSeparator()) {
      a = menu->addSeparator();
    } else if (c->Count() > 0) {
      QMenu* sub = menu->addMenu(EscapedCaption(c->Text.get()));
      FillQMenu(sub, c, actions);
      a = sub->menuAction();
    } else {
      a = menu->addAction(QString());
    }
    ShowOnAction(a, *c, false);
    // ShowOnAction may have added a shortcut text, which a submenu title does not carry.
    if (c->Count() > 0) a->setText(EscapedCaption(c->Text.get()));
    if (actions) (*actions)[a] = c;
  }
}

}  // namespace

// A null base gives an empty menu. Without a parent the caller owns the result.
QMenu* BuildQMenu(const Shared<MenuItem>& base, std::map<QAction*, Shared<MenuItem>>* actions, QWidget* parent) {
  auto* menu = new QMenu(parent);
  if (base) {
    menu->setTitle(EscapedCaption(base->Text.get()));
    FillQMenu(menu, base, actions);
  }
  return menu;
}

// ---------------------------------------------------------------------------
// The menu bar view

MenuBarView::MenuBarView(QMenuBar* bar, const Shared<MenuItem>& root, std::vector<MenuHost*> hosts)
    // Owned by the bar's window, so that it goes with the window; deleted
    // after the bar (a child made earlier), it then finds the bar gone. A
    // bar without a window leaves the view to its creator.
    : QObject(bar && bar->window() != bar ? bar->window() : nullptr), bar_(bar), root_(root) {
  for (MenuHost* h : hosts) {
    if (!h) continue;
    // Hosts that are QObjects are watched and skipped once destroyed. Any other host cannot be
    // watched and must outlive the view.
    QObject* o = dynamic_cast<QObject*>(h);
    hosts_.push_back(Host{h, QPointer<QObject>(o), o != nullptr});
  }
  // Changed climbs to the root, so this one listener hears the whole tree.
  if (root_) observer_ = root_->AddObserver([this](MenuItem* m, bool structural) { OnModelChanged(m, structural); });
  // Installed on the application, the filter sees a key press before the focused widget does.
  if (qApp) qApp->installEventFilter(this);
  Rebuild();
}

MenuBarView::~MenuBarView() {
  if (qApp) qApp->removeEventFilter(this);
  // The listener captured this view, so it must not stay behind on a root that lives longer.
  if (root_ && observer_) root_->RemoveObserver(observer_);
  ClearQt();
}

void MenuBarView::ClearQt() {
  if (bar_) bar_->clear();
  // Both maps are keyed by plain entry pointers, which do not keep entries alive; they are emptied
  // before anything is built anew.
  actions_.clear();
  submenus_.clear();
  for (auto& m : menus_)
    if (m) m->deleteLater();  // a menu may be emitting the signal that led here
  menus_.clear();
  appMenu_ = nullptr;
  quitAction_ = nullptr;
}

void MenuBarView::Rebuild() {
  ClearQt();
  dirty_ = false;
  if (!bar_) return;

  // The application menu: the program's name, the application entries in
  // build order, then quit.
  appMenu_ = new QMenu(EscapedCaption(QCoreApplication::applicationName()), bar_);
  menus_.push_back(appMenu_);
  connect(appMenu_, &QMenu::aboutToShow, this, [this] { OnMenuAboutToShow(); });
  if (root_) {
    root_->ForEachDescendant([&](const Shared<MenuItem>& m) {
      if (dynamic_cast<ApplicationMenuItem*>(m.get()) && !m->IsSeparator()) MakeAction(appMenu_, m);
    });
  }
  // No separator above quit when the program has no application entries.
  if (!appMenu_->actions().isEmpty()) appMenu_->addSeparator();
  quitAction_ = appMenu_->addAction(QCoreApplication::applicationName() + QStringLiteral("を終了"));
  quitAction_->setText(quitAction_->text() + QLatin1Char('\t') +
                       ParseKeyboardShortcut(QStringLiteral("Cmd+Q")).toString(QKeySequence::NativeText));
  connect(quitAction_, &QAction::triggered, this, [this] { RunQuit(); });
  bar_->addMenu(appMenu_);

  if (!root_) return;
  for (const auto& top : root_->Children()) {
    // A separator has no meaning between the titles of the bar.
    if (top->IsSeparator()) continue;
    auto* menu = new QMenu(EscapedCaption(top->Text.get()), bar_);
    menus_.push_back(menu);
    // Must be recorded before SyncAction, which recognises a menu by this map and then leaves the
    // shortcut text off its title.
    submenus_[top.get()] = menu;
    connect(menu, &QMenu::aboutToShow, this, [this] { OnMenuAboutToShow(); });
    BuildInto(menu, top);
    bar_->addMenu(menu);
    actions_[top.get()] = menu->menuAction();
    SyncAction(top.get());
  }
}

// Submenus get no aboutToShow connection: they open from a top menu, whose opening has already run
// the enabling pass for the whole tree.
void MenuBarView::BuildInto(QMenu* menu, const Shared<MenuItem>& parent) {
  for (const auto& c : parent->Children()) {
    if (dynamic_cast<ApplicationMenuItem*>(c.get())) continue;  // shown in the application menu
    if (c->Count() > 0 && !c->IsSeparator()) {
      auto* sub = new QMenu(EscapedCaption(c->Text.get()), menu);
      menus_.push_back(sub);
      submenus_[c.get()] = sub;
      BuildInto(sub, c);
      menu->addMenu(sub);
      actions_[c.get()] = sub->menuAction();
      SyncAction(c.get());
    } else {
      MakeAction(menu, c);
    }
  }
}

// The triggered connection holds a shared pointer, so the entry outlives its removal from the
// model until the action is gone. The action must be in the map before SyncAction looks it up.
QAction* MenuBarView::MakeAction(QMenu* menu, const Shared<MenuItem>& item) {
  QAction* a = item->IsSeparator() ? menu->addSeparator() : menu->addAction(QString());
  actions_[item.get()] = a;
  if (!item->IsSeparator())
    connect(a, &QAction::triggered, this, [this, item] { OnTriggered(item); });
  SyncAction(item.get());
  return a;
}

// Entries without an action, such as the root or one added since the last build, are passed over.
void MenuBarView::SyncAction(MenuItem* item) {
  auto it = actions_.find(item);
  if (it == actions_.end() || !it->second) return;
  QAction* a = it->second;
  const bool isMenu = submenus_.count(item) > 0;
  // Titles in the bar stay enabled whatever the entry says, so the menu can still be opened and
  // its entries are brought up to date.
  const bool topLevel = isMenu && item->Parent().get() == root_.get();
  ShowOnAction(a, *item, topLevel);
  if (isMenu) a->setText(EscapedCaption(item->Text.get()));
}

void MenuBarView::Sync() {
  // Must come first: the rebuild replaces the whole map, which would break the loop below and
  // could leave keys of entries that are gone.
  EnsureBuilt();
  for (auto& [item, action] : actions_) SyncAction(const_cast<MenuItem*>(item));
}

void MenuBarView::EnsureBuilt() {
  if (dirty_) Rebuild();
}

// Structural changes are gathered: ten inserts in a row set the flag and queue a single rebuild
// for the next turn of the event loop. If a lookup rebuilds earlier, the queued call finds nothing
// to do.
void MenuBarView::OnModelChanged(MenuItem* item, bool structural) {
  if (structural) {
    dirty_ = true;
    if (!rebuildQueued_) {
      rebuildQueued_ = true;
      QMetaObject::invokeMethod(this, [this] {
        rebuildQueued_ = false;
        EnsureBuilt();
      }, Qt::QueuedConnection);
    }
    return;
  }
  // While a rebuild is pending the action may be stale, and the rebuild syncs each action it makes
  // anyway.
  if (!dirty_) SyncAction(item);
}

// The order matters: leaf entries go back to their AutoEnable value, then the hosts' handlers
// override it, then the result is shown. A handler that starts another pass is ignored.
void MenuBarView::RunEnablingPass() {
  if (inPass_) return;
  inPass_ = true;
  EnsureBuilt();
  if (root_) {
    root_->ForEachDescendant([](const Shared<MenuItem>& m) {
      // Only leaves are reset; an entry with children keeps the Enabled value the program gave it.
      if (m->Count() == 0) m->Enabled = m->AutoEnable.get();
    });
  }
  for (const Host& h : hosts_) {
    if (h.isObject && !h.object) continue;
    Dispatch(QStringLiteral("EnableMenuItems"), [&] { h.host->RunEnableMenuItems(); });
  }
  inPass_ = false;
  // Also rebuilds when a handler added or removed entries.
  Sync();
}

void MenuBarView::OnMenuAboutToShow() {
  Dispatch(QStringLiteral("MenuBar.EnableMenuItems"), [&] { RunEnablingPass(); });
}

// Runs the command without looking at Enabled or Visible; Choose does that check. False means that
// no host handled it or that a handler threw.
bool MenuBarView::Trigger(const Shared<MenuItem>& item) {
  if (!item) return false;
  QString handler = item->Name.get() + QStringLiteral("_Action");
  // The name passed to Dispatch, for example "FileRecent_Action(2)" for member 2 of FileRecent.
  if (item->IsArrayMember()) handler += QStringLiteral("(%1)").arg(item->Index.get());
  // Hosts may go away while a handler runs: walk a copy.
  const std::vector<Host> hosts = hosts_;
  for (const Host& h : hosts) {
    if (h.isObject && !h.object) continue;
    // Stays true when the handler is left by an exception, which tells that case from a plain
    // false.
    bool threw = true;
    const bool handled = Dispatch(handler, [&] {
      const bool r = h.host->RunMenuCommand(item);
      threw = false;
      return r;
    }, false);
    // After an exception the remaining hosts are not asked; after a plain false the next one is.
    if (threw) return false;
    if (handled) return true;
  }
  return false;
}

// The pass runs first so that Enabled is current. True means the entry could be chosen, even if no
// host handled it.
bool MenuBarView::Choose(const Shared<MenuItem>& item) {
  if (!item) return false;
  RunEnablingPass();
  if (!item->Enabled.get() || item->IsSeparator() || !IsShown(item.get())) return false;
  Trigger(item);
  return true;
}

// No enabling pass here, unlike Choose: the opening of the menu already ran it.
void MenuBarView::OnTriggered(const Shared<MenuItem>& item) {
  Dispatch(QStringLiteral("MenuBar.Action"), [&] {
    Trigger(item);
    Sync();  // Qt toggles a checkable action by itself; the model decides
  });
}

void MenuBarView::RunQuit() {
  Dispatch(QStringLiteral("App.Quit"), [&] {
    if (quit_) quit_();
    else if (Application* app = CurrentApplication()) app->Quit();
    else QCoreApplication::quit();
  });
}

// Every entry on the way up must be visible. The root's own Visible is not looked at, and an entry
// that is not below the root counts as not shown.
bool MenuBarView::IsShown(const MenuItem* item) const {
  for (Shared<MenuItem> m = item->Self(); m; m = m->Parent()) {
    if (m.get() == root_.get()) return true;
    if (!m->Visible.get()) return false;
  }
  return false;
}

// The first match in menu order wins. Enabled is not looked at, so a disabled entry still claims
// its key.
Shared<MenuItem> MenuBarView::FindShortcut(const QKeyEvent* e) const {
  if (!root_) return Shared<MenuItem>();
  Shared<MenuItem> found;
  root_->ForEachDescendant([&](const Shared<MenuItem>& m) {
    // The walk cannot be stopped, so later entries are skipped once one is found.
    if (found || m->Count() > 0 || m->IsSeparator()) return;
    if (ShortcutMatches(m->Shortcut(), e) && IsShown(m.get())) found = m;
  });
  return found;
}

// True means the key is used up, also when Choose then refuses a disabled entry; the key does not
// fall through to the widget.
bool MenuBarView::HandleShortcut(const QKeyEvent* e) {
  if (!e) return false;
  EnsureBuilt();
  Shared<MenuItem> item = FindShortcut(e);
  if (!item) {
    // Quit answers to this key only when no shown entry claims it.
    if (ShortcutMatches(ParseKeyboardShortcut(QStringLiteral("Cmd+Q")), e)) {
      RunQuit();
      return true;
    }
    return false;
  }
  Dispatch(QStringLiteral("MenuBar.Shortcut"), [&] { Choose(item); });
  return true;
}

// True swallows the key press, false lets it go on to its widget.
bool MenuBarView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !bar_) return false;
  auto* w = qobject_cast<QWidget*>(watched);
  // The filter sees the keys of all windows; those of other windows are not this bar's.
  if (!w || w->window() != bar_->window()) return false;
  auto* ke = static_cast<QKeyEvent*>(event);
  // Plain typing is never a menu command here.
  const Qt::KeyboardModifiers mods = ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  // Shift alone counts as plain typing, so Shift+A passes on, while F5 without modifiers may be a
  // command.
  if (mods == Qt::NoModifier && !(ke->key() >= Qt::Key_F1 && ke->key() <= Qt::Key_F35)) return false;
  // A key that the window plays by itself is no command.
  if (auto* win = dynamic_cast<Window*>(bar_->window()); win && win->KeepsKey(*ke)) return false;
  // A key that the focused widget wants for itself stays with it (a text
  // field copies and pastes its own text). The select-all key alone also
  // reaches the menu: the field selects its own text and a Select All
  // command bound to the key runs as well, on whatever the program names.
  QWidget* focus = QApplication::focusWidget();
  // The focused widget is asked when it is in the same window, otherwise the receiver of the
  // event.
  QWidget* asked = (focus && focus->window() == w->window()) ? focus : w;
  if (asked != w->window()) {
    QKeyEvent over(QEvent::ShortcutOverride, ke->key(), ke->modifiers(), ke->text(), ke->isAutoRepeat(),
                   ushort(ke->count()));
    // Qt events start out accepted; without this each key would look as if the widget wanted it.
    over.ignore();
    QCoreApplication::sendEvent(asked, &over);
    if (over.isAccepted()) {
      if (ke->matches(QKeySequence::SelectAll))
        Dispatch(QStringLiteral("MenuBar.Shortcut"), [&] { return HandleShortcut(ke); }, false);
      // Also after a Select All command has run: its result is dropped so that the field still
      // gets the key.
      return false;
    }
  }
  return Dispatch(QStringLiteral("MenuBar.Shortcut"), [&] { return HandleShortcut(ke); }, false);
}

// The action is good until the next rebuild, so ask again rather than keep it. Null for an entry
// that has none.
QAction* MenuBarView::ActionFor(const Shared<MenuItem>& item) {
  EnsureBuilt();
  auto it = actions_.find(item.get());
  return it == actions_.end() ? nullptr : it->second.data();
}

QMenu* MenuBarView::MenuFor(const Shared<MenuItem>& item) {
  EnsureBuilt();
  auto it = submenus_.find(item.get());
  return it == submenus_.end() ? nullptr : it->second.data();
}

QMenu* MenuBarView::ApplicationMenu() {
  EnsureBuilt();
  return appMenu_;
}

QAction* MenuBarView::QuitAction() {
  EnsureBuilt();
  return quitAction_;
}

// ---------------------------------------------------------------------------
// Contextual menus

namespace {
std::function<Shared<MenuItem>(const Shared<MenuItem>&)>& PopupResponder() {
  static std::function<Shared<MenuItem>(const Shared<MenuItem>&)> r;
  return r;
}

// An answer from the responder must be one a user could have clicked: an enabled leaf whose
// parents up to base are visible and enabled. The state of base itself does not count.
bool IsChoosableBelow(const Shared<MenuItem>& base, const Shared<MenuItem>& item) {
  if (!item || item->IsSeparator() || item->Count() > 0 || !item->Enabled.get()) return false;
  for (Shared<MenuItem> m = item; m; m = m->Parent()) {
    if (m.get() == base.get()) return true;
    if (!m->Visible.get()) return false;
    if (m.get() != item.get() && !m->Enabled.get()) return false;
  }
  return false;
}

}  // namespace

// An empty function takes the responder away again.
void SetPopupMenuResponder(std::function<Shared<MenuItem>(const Shared<MenuItem>& base)> responder) {
  PopupResponder() = std::move(responder);
}

// Returns the chosen entry without running its handler; null when nothing was chosen. A responder,
// when set, answers in place of the menu on screen.
Shared<MenuItem> ShowContextualMenu(const Shared<MenuItem>& base, QPoint globalPos) {
  if (!base || base->Count() == 0) return Shared<MenuItem>();
  if (auto& r = PopupResponder()) {
    Shared<MenuItem> chosen = r(base);
    return IsChoosableBelow(base, chosen) ? chosen : Shared<MenuItem>();
  }
  // Without a display nobody could close the menu, and exec would wait for that.
  if (HeadlessPlatform()) return Shared<MenuItem>();
  std::map<QAction*, Shared<MenuItem>> actions;
  // Built without a parent, so this pointer is the owner and deletes the menu on return.
  std::unique_ptr<QMenu> menu(BuildQMenu(base, &actions));
  QAction* a = menu->exec(globalPos);
  // The menu was dismissed without a choice.
  if (!a) return Shared<MenuItem>();
  auto it = actions.find(a);
  return it == actions.end() ? Shared<MenuItem>() : it->second;
}

}  // namespace fw
