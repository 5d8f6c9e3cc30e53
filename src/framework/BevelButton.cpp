/*
 * Paints a bevelled button and turns mouse, keyboard and menu input into action events. The inner
 * view widget keeps just the state of the current press and reads the rest from the button's
 * properties at each paint. A click or the space bar ends in Clicked, or in OpenMenu when the
 * button has a drop-down, and both raise the same action event. Event handlers and the open menu
 * run foreign code that may destroy the button, so code that goes on after the menu first checks a
 * guarded pointer.
 */
#include "framework/BevelButton.h"

#include <QKeyEvent>
#include <algorithm>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QWidget>

#include "framework/Graphics.h"
#include "framework/Guard.h"
#include "framework/Menu.h"

namespace fw {

namespace {

// Width of the strip at the right that the content gives up to the drop-down arrow; the triangle
// inside it is 5 pixels wide.
constexpr int kArrowWidth = 9;

// The rounded bevel and unknown codes give 1. A rounded face draws no bevel lines, but its content
// is still inset by this width.
int BevelWidth(int bevel) {
  switch (bevel) {
    case 0: return 1;
    case 1: return 2;
    case 2: return 3;
    case 4: return 0;
    default: return 1;
  }
}

}  // namespace

class BevelButton::View : public QWidget {
 public:
  explicit View(BevelButton* b) : b_(b) {
    setAttribute(Qt::WA_NoSystemBackground, true);
    setFocusPolicy(Qt::NoFocus);
  }

  // Turns false while the pointer is dragged off the face with the button still down, so the face
  // comes up again until the pointer returns.
  bool held() const { return held_ && underMouse_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const bool pressed = b_->ShowsPressed();
    const QRect r = rect();
    const int bevel = BevelWidth(b_->Bevel);
    const bool rounded = b_->Bevel.get() == 3;

    // The face.
    QColor face = b_->HasBackColor ? b_->BackColor.get().ToQColor() : QColor(236, 236, 236);
    // The factor divides the brightness in hundredths: the default grey of 236 becomes about 184
    // when pressed.
    if (pressed) face = face.darker(b_->HasBackColor ? 135 : 128);
    QLinearGradient grad(r.topLeft(), r.bottomLeft());
    // The gradient turns round when pressed, from light above to dark above, which makes the face
    // look sunken.
    grad.setColorAt(0, pressed ? face.darker(108) : face.lighter(104));
    grad.setColorAt(1, pressed ? face.lighter(104) : face.darker(108));
    if (rounded) {
      p.setRenderHint(QPainter::Antialiasing, true);
      p.setPen(QColor(90, 90, 90));
      p.setBrush(grad);
      p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
      p.setRenderHint(QPainter::Antialiasing, false);
    } else {
      p.fillRect(r, grad);
    }
    // The bevel: light above and left, dark below and right; the other way
    // round while pressed. Drawn last, over the icon.
    auto drawBevel = [&] {
      if (rounded) return;
      const QColor light = pressed ? QColor(0, 0, 0, 90) : QColor(255, 255, 255, 200);
      const QColor dark = pressed ? QColor(255, 255, 255, 120) : QColor(0, 0, 0, 110);
      // Each pass draws a frame one pixel further in than the last; with no bevel the loop draws
      // nothing and the outline below stands alone.
      for (int i = 0; i < bevel; ++i) {
        p.fillRect(QRect(r.left() + i, r.top() + i, r.width() - 2 * i, 1), light);
        p.fillRect(QRect(r.left() + i, r.top() + i, 1, r.height() - 2 * i), light);
        p.fillRect(QRect(r.left() + i, r.bottom() - i, r.width() - 2 * i, 1), dark);
        p.fillRect(QRect(r.right() - i, r.top() + i, 1, r.height() - 2 * i), dark);
      }
      p.setPen(QColor(110, 110, 110));
      p.setBrush(Qt::NoBrush);
      // A one-pixel pen paints one pixel beyond the rectangle's width and height, so the rectangle
      // is made smaller by one to keep the outline inside the widget.
      p.drawRect(r.adjusted(0, 0, -1, -1));
    };

    // One pixel more than the bevel on each side: with a bevel of 2, a face 100 wide leaves 94 for
    // the content.
    QRect content = r.adjusted(bevel + 1, bevel + 1, -bevel - 1, -bevel - 1);
    if (b_->HasMenu.get() != 0) {
      // The drop-down arrow at the right.
      const int ax = r.right() - bevel - kArrowWidth + 1;
      const int cy = r.center().y();
      QPainterPath arrow;
      arrow.moveTo(ax + 1, cy - 2);
      arrow.lineTo(ax + kArrowWidth - 3, cy - 2);
      arrow.lineTo(ax + (kArrowWidth - 2) / 2.0, cy + 2);
      arrow.closeSubpath();
      p.setRenderHint(QPainter::Antialiasing, true);
      p.fillPath(arrow, isEnabled() ? QColor(40, 40, 40) : QColor(40, 40, 40, 100));
      p.setRenderHint(QPainter::Antialiasing, false);
      // Ends the content before the arrow, so that right-aligned icons and captions do not run
      // under it.
      content.setRight(ax - 1);
    }
    const QPoint shift = pressed ? QPoint(0, 1) : QPoint(0, 0);

    const QString caption = b_->Caption;
    const PictureRef& icon = b_->Icon.get();
    QRect captionArea = content;
    if (icon && icon->Width() > 0) {
      const QSize is(icon->Width(), icon->Height());
      QRect ir(QPoint(0, 0), is);
      // Centred on the whole face, not on the content, so a drop-down arrow does not push a
      // centred icon aside.
      ir.moveCenter(r.center());
      if (!caption.isEmpty()) {
        switch (b_->IconAlign.get()) {
          case 2: ir.moveLeft(content.left()); break;
          case 3: ir.moveRight(content.right()); break;
          case 4: ir.moveTop(content.top()); break;
          case 5: ir.moveBottom(content.bottom()); break;
          case 6: ir.moveTopLeft(content.topLeft()); break;
          case 7: ir.moveBottomLeft(content.bottomLeft()); break;
          case 8: ir.moveTopRight(content.topRight()); break;
          case 9: ir.moveBottomRight(content.bottomRight()); break;
          default: break;
        }
        // The caption gets what the icon leaves free. An icon 16 wide whose left edge is at 3 ends
        // at 18, so a caption to its right starts at 21.
        switch (b_->CaptionPlacement.get()) {
          case 2: captionArea.setLeft(ir.right() + 3); break;
          case 3: captionArea.setRight(ir.left() - 3); break;
          case 4: captionArea.setTop(ir.bottom() + 1); break;
          case 5: captionArea.setBottom(ir.top() - 1); break;
          default: break;
        }
      }
      // Moved only after the caption area is fixed, so IconDX and IconDY shift the icon without
      // taking the caption along.
      ir.translate(b_->IconDX, b_->IconDY);
      ir.translate(shift);
      if (!isEnabled()) p.setOpacity(0.45);
      p.drawImage(ir.topLeft(), icon->Shown());
      p.setOpacity(1.0);
      // A pressed button darkens its icon too, so that a face covered by
      // its icon still reads as pressed.
      if (pressed) p.fillRect(ir.intersected(r), QColor(0, 0, 0, 60));
    }

    if (!caption.isEmpty()) {
      const QFont font = b_->TextStyleFont();
      QColor color = b_->TextColor.get().ToQColor();
      if (!isEnabled()) color.setAlphaF(color.alphaF() * 0.45);
      p.setPen(color);
      int align = Qt::AlignVCenter | Qt::TextSingleLine;
      QRect area = captionArea.translated(shift);
      switch (b_->CaptionAlign.get()) {
        case 0:
        case 2:
          align |= Qt::AlignLeft;
          // Measured from the edge of the face, which replaces the left bound set for an icon:
          // with a bevel of 2 and a CaptionDelta of 20 the text starts at 22.
          area.setLeft(r.left() + b_->CaptionDelta + bevel);
          break;
        case 1:
          align |= Qt::AlignRight;
          // Measured from the content, so the text also ends before a drop-down arrow.
          area.setRight(content.right() - b_->CaptionDelta);
          break;
        default: align |= Qt::AlignHCenter; break;
      }
      // A caption wider than the face is narrowed to fit it; beyond that it
      // stays centred on the face and is cut at both edges.
      const QRect face = r.adjusted(bevel, bevel, -bevel, -bevel);
      p.setFont(NarrowedToFit(font, caption, std::min(area.width(), face.width())));
      p.setClipRect(face);
      const int needed = p.fontMetrics().horizontalAdvance(caption);
      // Widens the area on both sides so that the text stays centred. For a caption of 110 in an
      // area of 99, the extra 11 is split into 5 and 6, with one spare pixel at each end, giving
      // 112.
      if (needed > area.width() && (align & Qt::AlignHCenter)) {
        const int extra = needed - area.width();
        area.adjust(-extra / 2 - 1, 0, extra - extra / 2 + 1, 0);
      }
      p.drawText(area, align, caption);
      p.setClipping(false);
    }

    drawBevel();
    if (hasFocus()) {
      p.setPen(QPen(palette().color(QPalette::Highlight), 1));
      p.setBrush(Qt::NoBrush);
      p.drawRect(r.adjusted(1, 1, -2, -2));
    }
  }

  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() != Qt::LeftButton) {
      e->ignore();
      return;
    }
    e->accept();
    if (b_->AcceptFocus) setFocus(Qt::MouseFocusReason);
    if (b_->HasMenu.get() != 0) {
      // Set before the menu opens, so that the face shows pressed for as long as the menu is up.
      held_ = true;
      underMouse_ = true;
      update();
      QPointer<View> self(this);
      b_->OpenMenu();
      // The choice made in the menu may have destroyed this widget, so its members must not be
      // touched before this check.
      if (!self) return;
      // With the hold ended here, a release that arrives later is not taken for a click.
      held_ = false;
      update();
      return;
    }
    held_ = true;
    underMouse_ = true;
    update();
  }

  void mouseMoveEvent(QMouseEvent* e) override {
    const QPoint pt = e->position().toPoint();
    if (held_) {
      const bool inside = rect().contains(pt);
      // Repaints only when the pointer crosses the edge, not at every move.
      if (inside != underMouse_) {
        underMouse_ = inside;
        update();
      }
    } else if (!(e->buttons() & Qt::LeftButton)) {
      b_->DispatchMove(pt.x(), pt.y());
    }
  }

  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() != Qt::LeftButton || !held_) return;
    const bool inside = rect().contains(e->position().toPoint());
    // The press is ended before Clicked runs, so the handler sees the button as no longer held,
    // and nothing here touches the widget after a handler that may have destroyed it.
    held_ = false;
    underMouse_ = false;
    update();
    if (inside) b_->Clicked();
  }

  void keyPressEvent(QKeyEvent* e) override {
    // Auto-repeat is left out, so holding the space bar down gives one click and not a stream of
    // them.
    if (e->key() == Qt::Key_Space && !e->isAutoRepeat()) {
      e->accept();
      if (b_->HasMenu.get() != 0) b_->OpenMenu();
      else b_->Clicked();
      return;
    }
    e->ignore();
  }

  void focusInEvent(QFocusEvent* e) override {
    QWidget::focusInEvent(e);
    update();
  }
  void focusOutEvent(QFocusEvent* e) override {
    QWidget::focusOutEvent(e);
    update();
  }

 private:
  BevelButton* b_;
  bool held_ = false;
  bool underMouse_ = false;
};

BevelButton::BevelButton() {
  view_ = new View(this);
  SetWidget(view_);
}

BevelButton::~BevelButton() = default;

QString BevelButton::ShownText() const { return Caption; }

void BevelButton::ApplyFocusPolicy() {
  if (view_) view_->setFocusPolicy(AcceptFocus ? Qt::StrongFocus : Qt::NoFocus);
}

bool BevelButton::ShowsPressed() const { return Value.get() || (view_ && view_->held()); }

void BevelButton::AddRow(const QString& text) { rows_.push_back(Row{text, false}); }

void BevelButton::AddSeparator() { rows_.push_back(Row{QString(), true}); }

void BevelButton::DeleteAllRows() { rows_.clear(); }

QString BevelButton::List(int i) const {
  if (i < 0 || i >= ListCount()) throw OutOfBoundsException();
  return rows_[size_t(i)].text;
}

bool BevelButton::RowIsSeparator(int i) const {
  if (i < 0 || i >= ListCount()) throw OutOfBoundsException();
  return rows_[size_t(i)].separator;
}

void BevelButton::Clicked() {
  QPointer<BevelButton> keep(this);
  Dispatch(HandlerNameFor(OnAction.HandlerName(), "Action"), [&] {
    switch (ButtonType.get()) {
      case 1: Value = !Value.get(); break;
      // A further click leaves a sticky button on.
      case 2: Value = true; break;
      default: break;
    }
    Event_Action();
  });
}

void BevelButton::OpenMenu() {
  // Without rows there is nothing to show, and a press on such a button raises no event.
  if (rows_.empty() || !view_) return;
  auto base = MakeShared<MenuItem>();
  // The entries are plain pointers, one for each row in the same order; base holds the items, so
  // they stay valid until this function ends.
  std::vector<MenuItem*> entries;
  for (const Row& row : rows_) {
    auto item = MakeShared<MenuItem>(row.separator ? QStringLiteral("-") : row.text);
    // A row can only be chosen as a command: a separator never.
    item->Enabled = !row.separator;
    item->AutoEnable = !row.separator;
    item->Checked = false;
    entries.push_back(item.get());
    base->Append(item);
  }
  // The menu opens at the lower left corner of the button.
  const QPoint global = view_->mapToGlobal(QPoint(0, view_->height()));
  QPointer<BevelButton> keep(this);
  Shared<MenuItem> hit = Dispatch(HandlerNameFor(OnAction.HandlerName(), "Menu"),
                                  [&] { return PopupMenu(base, global); }, Shared<MenuItem>());
  if (!keep || !hit) return;
  for (size_t i = 0; i < entries.size(); ++i) {
    // The choice is found by the item itself and not by its text, so two rows with the same text
    // stay distinct.
    if (entries[i] != hit.get()) continue;
    // The rows may have been changed while the menu was open, so the number is checked against the
    // present list.
    if (i >= rows_.size() || rows_[i].separator) return;
    Dispatch(HandlerNameFor(OnAction.HandlerName(), "Action"), [&] {
      // Set before the event, so the handler can read it. Separators count: with the rows Open, a
      // separator and Close, choosing Close gives 2.
      MenuValue = int32_t(i);
      Event_Action();
    });
    return;
  }
}

}  // namespace fw
