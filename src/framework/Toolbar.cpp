/*
 * Mirrors a list of shared ToolButtons onto a QToolBar. A change to an item or to the toolbar's
 * own state goes through Rebuild, which copies it to the actions, where actions_[i] belongs to
 * items_[i]. A click comes back through Press, which flips a toggle item and raises Action. The
 * bar stays hidden until AttachToWindow gives it a parent.
 */
#include "framework/Toolbar.h"

#include <QAction>
#include <QBoxLayout>
#include <QToolBar>

#include "framework/Graphics.h"
#include "framework/Guard.h"
#include "framework/Window.h"

namespace fw {

void ToolButton::Changed() {
  if (owner_) owner_->Rebuild();
}

Toolbar::Toolbar() {
  bar_ = new QToolBar;
  bar_->setMovable(false);
  bar_->setFloatable(false);
  bar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
  bar_->setFont(MakeFont(QStringLiteral("System"), 13));
  bar_->hide();
}

Toolbar::~Toolbar() {
  // Items are shared and can outlive the toolbar; with the owner cleared, a later change to one
  // stops in ToolButton::Changed instead of reaching a deleted toolbar.
  for (auto& item : items_) item->owner_ = nullptr;
  if (bar_) delete bar_.data();
}

void Toolbar::AttachToWindow(Window* w) {
  Control::AttachToWindow(w);
  if (!w || !bar_) return;
  // Above the body, below the menu bar.
  if (auto* box = qobject_cast<QBoxLayout*>(w->layout())) {
    // insertWidget also makes the window the bar's parent, which Rebuild requires before it shows
    // the bar.
    box->insertWidget(0, bar_);
  } else {
    bar_->setParent(w);
  }
  Rebuild();
}

void Toolbar::AddButton(const Shared<ToolButton>& item) {
  if (!item) throw NilObjectException("Toolbar.AddButton");
  item->owner_ = this;
  items_.push_back(item);
  Rebuild();
}

Shared<ToolButton> Toolbar::Item(int i) const {
  if (i < 0 || i >= int(items_.size())) return Shared<ToolButton>();
  return items_[size_t(i)];
}

QAction* Toolbar::ActionOf(int i) const {
  if (i < 0 || i >= int(actions_.size())) return nullptr;
  return actions_[size_t(i)].data();
}

void Toolbar::Press(int i) {
  Shared<ToolButton> item = Item(i);
  if (!item || item->Style.get() == ToolButton::kSeparator || !item->Enabled.get() || !Enabled.get()) return;
  // Setting Pushed runs Rebuild, so the action's check mark is up to date before the handler runs;
  // setChecked does not emit triggered, so Press is not entered again.
  if (item->Style.get() == ToolButton::kToggleButton) item->Pushed = !item->Pushed.get();
  Dispatch(OnAction.IsBound() ? OnAction.HandlerName() : DisplayName() + QStringLiteral(".Action"),
           [&] { Event_Action(item); });
}

void Toolbar::Rebuild() {
  if (!bar_) return;
  // The actions stay while the items keep their kinds; otherwise the bar is
  // laid out again (old actions go once the event at hand has returned).
  bool same = actions_.size() == items_.size();
  // Only separator or not counts as a kind here: an item switched between push and toggle keeps
  // its action and just has setCheckable updated below.
  for (size_t i = 0; same && i < items_.size(); ++i)
    same = actions_[i] && actions_[i]->isSeparator() == (items_[i]->Style.get() == ToolButton::kSeparator);
  if (!same) {
    for (auto& a : actions_) {
      if (!a) continue;
      bar_->removeAction(a);
      a->deleteLater();
    }
    actions_.clear();
    for (size_t i = 0; i < items_.size(); ++i) {
      QAction* a = new QAction(bar_);
      if (items_[i]->Style.get() == ToolButton::kSeparator) {
        a->setSeparator(true);
      } else {
        const int index = int(i);
        QObject::connect(a, &QAction::triggered, this, [this, index] { Press(index); });
      }
      bar_->addAction(a);
      actions_.push_back(a);
    }
  }
  for (size_t i = 0; i < items_.size(); ++i) {
    const ToolButton& item = *items_[i];
    QAction* a = actions_[i];
    a->setObjectName(item.Name.get());
    if (a->isSeparator()) continue;
    a->setText(item.Caption.get());
    a->setToolTip(item.HelpTag.get().isEmpty() ? item.Caption.get() : item.HelpTag.get());
    a->setEnabled(item.Enabled.get());
    a->setCheckable(item.Style.get() == ToolButton::kToggleButton);
    a->setChecked(item.Style.get() == ToolButton::kToggleButton && item.Pushed.get());
  }
  bar_->setObjectName(Name.get());
  bar_->setEnabled(Enabled.get());
  bar_->setVisible(Visible.get() && bar_->parentWidget() != nullptr);
}

}  // namespace fw
