/*
 * Puts a Qt radio button behind the control while the control itself, not Qt, decides what is on.
 * A click assigns Value, and ValueSet then brings the widget in line, turns the group mates off
 * and raises Action, the same path an assignment from code takes. Left presses go to MouseDown
 * first; refused_ carries a refusal over to the moves and the release that follow.
 */
#include "framework/RadioButton.h"

#include <QMouseEvent>
#include <QPointer>
#include <QRadioButton>

#include "framework/Graphics.h"
#include "framework/Guard.h"
#include "framework/Window.h"

namespace fw {

class RadioButton::View : public QRadioButton {
 public:
  explicit View(RadioButton* r) : r_(r) {
    // Qt's own exclusivity works on widgets with the same parent and knows nothing of
    // TabPanelIndex, so it would switch off buttons of another page.
    setAutoExclusive(false);
    setFocusPolicy(Qt::TabFocus);
  }

 protected:
  // A click (or the space key) turns the button on through the control, so
  // that the group and Action follow the same path as code.
  void nextCheckState() override {
    QPointer<RadioButton> keep(r_);
    Dispatch(r_->HandlerNameFor(r_->OnAction.HandlerName(), "Action"), [&] { r_->Value = true; });
    // This override does not toggle the widget as Qt's version would, so the check mark is set
    // from whatever Value the handlers left, provided the control outlived them.
    if (keep) r_->Sync();
  }

  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() != Qt::LeftButton) {
      QRadioButton::mousePressEvent(e);
      return;
    }
    const QPoint pt = e->position().toPoint();
    QPointer<View> self(this);
    const bool refused = Dispatch(r_->HandlerNameFor(r_->OnMouseDown.HandlerName(), "MouseDown"),
                                  [&] { return r_->Event_MouseDown(pt.x(), pt.y()); }, false);
    // The handler may have destroyed this view, so no member is touched before this test.
    if (!self) return;
    refused_ = refused;
    if (refused) {
      e->accept();
      return;
    }
    QRadioButton::mousePressEvent(e);
  }

  void mouseMoveEvent(QMouseEvent* e) override {
    if (!(e->buttons() & Qt::LeftButton)) r_->DispatchMove(e->position().toPoint().x(), e->position().toPoint().y());
    if (refused_) {
      e->accept();
      return;
    }
    QRadioButton::mouseMoveEvent(e);
  }

  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton && refused_) {
      // Cleared before the handler runs, so the refusal ends with this press.
      refused_ = false;
      e->accept();
      const QPoint pt = e->position().toPoint();
      Dispatch(r_->HandlerNameFor(r_->OnMouseUp.HandlerName(), "MouseUp"),
               [&] { return r_->Event_MouseUp(pt.x(), pt.y()); }, false);
      return;
    }
    QRadioButton::mouseReleaseEvent(e);
  }

 private:
  RadioButton* r_;
  bool refused_ = false;
};

RadioButton::RadioButton() {
  view_ = new View(this);
  SetWidget(view_);
  ApplyLook();
}

RadioButton::~RadioButton() = default;

void RadioButton::ApplyLook() {
  if (!view_) return;
  view_->setText(Caption);
  view_->setFont(TextStyleFont());
  RefreshAccessibleName();
}

void RadioButton::Sync() {
  if (view_ && view_->isChecked() != Value.get()) view_->setChecked(Value.get());
}

std::vector<RadioButton*> RadioButton::GroupMates() const {
  std::vector<RadioButton*> out;
  if (!window_) return out;
  for (int i = 0; i < window_->ControlCount(); ++i) {
    auto* r = dynamic_cast<RadioButton*>(window_->ControlAt(i));
    if (!r || r == this || r->IsClosed()) continue;
    if (r->Container() == Container() && r->TabPanelIndex.get() == TabPanelIndex.get()) out.push_back(r);
  }
  return out;
}

void RadioButton::ValueSet() {
  Sync();
  if (!Value.get()) return;
  for (RadioButton* r : GroupMates()) {
    if (r->Value.get()) {
      // Quiet, so the mate does not run its own ValueSet; its widget therefore needs the explicit
      // Sync.
      r->Value.setQuietly(false);
      r->Sync();
    }
  }
  // Last, so a handler already finds the rest of the group off.
  Event_Action();
}

}  // namespace fw
