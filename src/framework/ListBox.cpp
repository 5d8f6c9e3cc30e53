/*
 * Implements a scrolling list of rows with several columns, an optional heading and single or
 * multiple selection. Each row carries its own cells, tag and selected flag; ListIndex is derived
 * from those flags as the first selected row. Mouse and key input reaches the program's handlers
 * first, and only what they leave unclaimed changes the selection, through UserSelect and
 * AfterUserSelection. Changes to the set of rows end in Relayout, which fits the scroll range to
 * the new count before repainting. Handlers may destroy the list, so several paths hold a QPointer
 * to it and test that after a call.
 */
#include "framework/ListBox.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QUrl>
#include <algorithm>

#include "framework/FileDrop.h"
#include "framework/Files.h"
#include "framework/Graphics.h"
#include "framework/Guard.h"
#include "framework/KeyText.h"
#include "framework/TextControls.h"
#include "framework/Window.h"

namespace fw {

// The widget: paints the rows and turns the mouse, the keys and drops into
// the list's events.
class ListBox::ViewWidget : public FileDropWidget<QAbstractScrollArea> {
 public:
  explicit ViewWidget(ListBox* lb) : lb_(lb) {
    // Without tracking, Qt reports moves only while a button is held, and the plain move event
    // would not arrive.
    viewport()->setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    QObject::connect(verticalScrollBar(), &QScrollBar::valueChanged, lb, [lb](int v) {
      // The bar's value is the index of the top row. While UpdateScrollRange drives the bar,
      // pushing_ is set and the value is not written back; only scrolling from elsewhere, such as
      // by the user, is stored.
      if (!lb->pushing_) lb->ScrollPosition.setQuietly(v);
      lb->view_->viewport()->update();
    });
  }

  // A point of the viewport in the control's own coordinates.
  QPoint ToControl(const QPoint& p) const { return p + viewport()->geometry().topLeft(); }

  // The row at a y of the viewport: -1 on the heading or past the last row.
  int RowAt(int y) const {
    const int top = lb_->HeadingHeight();
    if (y < top) return -1;
    // With a heading of 22, rows of 20 and scroll position 5, y 63 gives 5 + 41 / 20 = row 7.
    const int r = lb_->ScrollPosition.get() + (y - top) / std::max(1, lb_->RowHeight());
    return r < lb_->ListCount() ? r : -1;
  }

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent* e) override {
    QAbstractScrollArea::resizeEvent(e);
    // The number of rows that fit depends on the height, so the largest scroll position changes
    // with it.
    lb_->UpdateScrollRange();
  }

  void mousePressEvent(QMouseEvent* e) override { Press(e, false); }
  void mouseDoubleClickEvent(QMouseEvent* e) override { Press(e, true); }

  void mouseMoveEvent(QMouseEvent* e) override {
    const QPoint c = ToControl(e->position().toPoint());
    if (!(e->buttons() & Qt::LeftButton)) {
      lb_->DispatchMove(c.x(), c.y());
      return;
    }
    // A press that the MouseDown handler claimed sends its moves to MouseDrag and can't start a
    // row drag.
    if (claimed_) {
      Dispatch(lb_->HandlerNameFor(lb_->OnMouseDrag.HandlerName(), "MouseDrag"),
               [&] { lb_->Event_MouseDrag(c.x(), c.y()); });
      return;
    }
    if (pressRow_ < 0 || dragTried_ || !lb_->EnableDrag.get()) return;
    if ((e->position().toPoint() - pressPos_).manhattanLength() < QApplication::startDragDistance()) return;
    // Set before the handler is asked, so one press asks for a drag at most once, even when the
    // handler refuses.
    dragTried_ = true;
    const int row = pressRow_;
    DragItem item({});
    QPointer<ListBox> keep(lb_);
    const bool go = Dispatch(lb_->HandlerNameFor(lb_->OnDragRow.HandlerName(), "DragRow"),
                             [&] { return keep ? lb_->Event_DragRow(item, row) : false; }, false);
    // The handler may have destroyed the list or removed rows, so both are tested again before the
    // row is read.
    if (go && keep && row < lb_->ListCount()) lb_->StartRowDrag(row);
  }

  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() != Qt::LeftButton) return;
    // Forgetting the pressed row ends the chance of a drag. MouseUp below is sent only for a
    // claimed press.
    pressRow_ = -1;
    if (!claimed_) return;
    claimed_ = false;
    const QPoint c = ToControl(e->position().toPoint());
    Dispatch(lb_->HandlerNameFor(lb_->OnMouseUp.HandlerName(), "MouseUp"),
             [&] { lb_->Event_MouseUp(c.x(), c.y()); });
  }

  void keyPressEvent(QKeyEvent* e) override {
    const QString key = KeyText(e);
    // Combinations with Control or Meta skip the KeyDown handler. A handler that returns true
    // consumes the key, so the arrow keys then don't move the selection.
    if (!key.isEmpty() && !(e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) {
      const bool taken = Dispatch(lb_->HandlerNameFor(lb_->OnKeyDown.HandlerName(), "KeyDown"),
                                  [&] { return lb_->Event_KeyDown(key); }, false);
      if (taken) {
        e->accept();
        return;
      }
    }
    const int n = lb_->ListCount();
    if ((e->key() == Qt::Key_Up || e->key() == Qt::Key_Down) && n > 0) {
      const int cur = lb_->ListIndex.get();
      // With nothing selected, Up starts at the last row and Down at the first. Otherwise the move
      // stops at either end instead of wrapping round.
      int next = e->key() == Qt::Key_Up ? (cur < 0 ? n - 1 : std::max(0, cur - 1))
                                        : (cur < 0 ? 0 : std::min(n - 1, cur + 1));
      // Only Shift is passed on: an arrow pressed with Control selects the row instead of toggling
      // it.
      lb_->UserSelect(next, e->modifiers() & Qt::ShiftModifier);
      return;
    }
    // Other keys stay with the focused list too, as with the text controls;
    // shortcuts and Tab go on.
    QAbstractScrollArea::keyPressEvent(e);
    if (textcontrols::KeepsKey(e)) e->accept();
  }

  void focusInEvent(QFocusEvent* e) override {
    QAbstractScrollArea::focusInEvent(e);
    Dispatch(lb_->HandlerNameFor(lb_->OnGotFocus.HandlerName(), "GotFocus"), [&] { lb_->Event_GotFocus(); });
  }
  void focusOutEvent(QFocusEvent* e) override {
    QAbstractScrollArea::focusOutEvent(e);
    Dispatch(lb_->HandlerNameFor(lb_->OnLostFocus.HandlerName(), "LostFocus"), [&] { lb_->Event_LostFocus(); });
  }

  bool Takes(const QString& path) const override { return lb_->Accepts(path); }
  void Dropped(DragItem& item) override {
    Dispatch(lb_->HandlerNameFor(lb_->OnDropObject.HandlerName(), "DropObject"),
             [&] { lb_->Event_DropObject(item, 0); });
  }

 private:
  // Handles single and double presses. The MouseDown handler goes first; if it returns true, the
  // list neither takes the focus nor changes the selection, and the rest of the gesture goes to
  // MouseDrag and MouseUp.
  void Press(QMouseEvent* e, bool doubleClick) {
    if (e->button() != Qt::LeftButton) return;
    const QPoint vp = e->position().toPoint();
    const QPoint c = ToControl(vp);
    QPointer<ListBox> keep(lb_);
    claimed_ = Dispatch(lb_->HandlerNameFor(lb_->OnMouseDown.HandlerName(), "MouseDown"),
                        [&] { return keep ? lb_->Event_MouseDown(c.x(), c.y()) : true; }, false);
    if (claimed_ || !keep) return;
    setFocus(Qt::MouseFocusReason);
    // Looked up only now, because the MouseDown handler or the focus change may have altered the
    // rows or the scroll position.
    const int row = RowAt(vp.y());
    pressRow_ = row;
    pressPos_ = vp;
    dragTried_ = false;
    if (row < 0) {
      // RowAt gives -1 for the heading as well as for the space under the last row; only a press
      // in that space clears the selection.
      if (vp.y() >= lb_->HeadingHeight() && !lb_->RequiresSelection.get()) lb_->UserClearSelection();
      return;
    }
    // The first press of a double-click has already applied its modifiers. Applying them again
    // would, with Control, toggle the row a second time.
    if (!doubleClick) {
      lb_->UserSelect(row, e->modifiers());
      return;
    }
    // A Control press may have just deselected the row; it is then selected alone, so that
    // DoubleClick finds it selected.
    if (keep && !lb_->Selected(row)) lb_->UserSelect(row, Qt::NoModifier);
    // UserSelect may have run the Change handler, which can destroy the list.
    if (keep)
      Dispatch(lb_->HandlerNameFor(lb_->OnDoubleClick.HandlerName(), "DoubleClick"),
               [&] { if (keep) lb_->Event_DoubleClick(); });
  }

  ListBox* lb_;
  // True from a press that the MouseDown handler took until the left button is released.
  bool claimed_ = false;
  // The row under the last unclaimed press, -1 when there is none; a row drag can start only from
  // here.
  int pressRow_ = -1;
  QPoint pressPos_;
  bool dragTried_ = false;
};

namespace {

// Draws one grid line from a to b: nothing for styles up to 1, dotted for 2, two pixels wide for
// 4, double for 5, and a plain solid line for other values.
void DrawGridLine(QPainter& p, int style, QPoint a, QPoint b, const QColor& color) {
  if (style <= 1) return;
  QPen pen(color);
  pen.setWidth(style == 4 ? 2 : 1);
  if (style == 2) pen.setStyle(Qt::DotLine);
  p.setPen(pen);
  p.drawLine(a, b);
  if (style == 5) {
    // The second line of a double one lies two pixels up, or to the left for a vertical line: with
    // the first at y 39 it is at 37, leaving 38 as the gap.
    const QPoint d = a.y() == b.y() ? QPoint(0, -2) : QPoint(-2, 0);
    p.drawLine(a + d, b + d);
  }
}

}  // namespace

// Paints in two stages: the cells go into an image, calling the program's background handler for
// each, and then the base, the image and the heading go to the viewport. No painter is open on the
// viewport while handlers run.
void ListBox::ViewWidget::paintEvent(QPaintEvent*) {
  QWidget* vp = viewport();
  const int w = vp->width();
  const int h = vp->height();
  if (w <= 0 || h <= 0) return;
  const int rowH = std::max(1, lb_->RowHeight());
  const int headH = lb_->HeadingHeight();
  const int cols = std::max(1, lb_->ColumnCount.get());
  const std::vector<int> lefts = lb_->ColumnLefts();
  const QFont font = lb_->TextStyleFont();
  const QColor highlight = palette().color(QPalette::Active, QPalette::Highlight);
  const QColor highlightText = palette().color(QPalette::Active, QPalette::HighlightedText);
  const QColor gridColor(200, 200, 200);

  // The rows are drawn into a clear layer that lies over the white base, so
  // that a handler that clears a cell shows the base.
  QImage layer(w, h, QImage::Format_ARGB32_Premultiplied);
  layer.fill(Qt::transparent);
  QPointer<ListBox> keep(lb_);
  {
    QPainter p(&layer);
    const int top = lb_->ScrollPosition.get();
    // Rounded up so that a partly visible last row is painted too: 105 pixels without a heading
    // and rows of 20 give 124 / 20 = 6 places, where VisibleRowPlaces counts 5.
    const int places = (h - headH + rowH - 1) / rowH;
    for (int i = 0; i < places && keep; ++i) {
      const int row = top + i;
      const int y = headH + i * rowH;
      // Places under the last row have no data, yet the background handler is called for them as
      // well, with a row number of ListCount() or more.
      const bool exists = row < lb_->ListCount();
      const bool selected = exists && lb_->rows_[row].selected;
      for (int c = 0; c < cols && keep; ++c) {
        const QRect cell(lefts[c], y, lefts[c + 1] - lefts[c], rowH);
        if (cell.width() <= 0) continue;
        p.save();
        p.setClipRect(cell);
        // The handler paints with the cell's top left corner as its origin; restore() undoes this
        // and the clip before the list draws its own part.
        p.translate(cell.topLeft());
        bool handled = false;
        {
          // The inner block ends the life of g before the painter's state is restored.
          Graphics g(&p, cell.width(), cell.height());
          handled = Dispatch(lb_->HandlerNameFor(lb_->OnCellBackgroundPaint.HandlerName(), "CellBackgroundPaint"),
                             [&] { return keep ? lb_->Event_CellBackgroundPaint(g, row, c) : false; }, false);
        }
        p.restore();
        if (!keep) break;
        // A handler that returns true has painted the background itself, so the selection colour
        // is left out and the text keeps its normal colour.
        if (selected && !handled) p.fillRect(cell, highlight);
        if (exists && c < lb_->rows_[row].cells.size()) {
          const QString text = lb_->rows_[row].cells[c];
          if (!text.isEmpty()) {
            p.setFont(font);
            p.setPen(selected && !handled ? highlightText : palette().color(QPalette::Text));
            const QRect tr = cell.adjusted(3, 0, -2, 0);
            p.drawText(tr, Qt::AlignLeft | Qt::AlignVCenter,
                       QFontMetrics(font).elidedText(text, Qt::ElideRight, tr.width()));
          }
        }
      }
      if (!keep) break;
      DrawGridLine(p, lb_->GridLinesHorizontal.get(), QPoint(0, y + rowH - 1), QPoint(w - 1, y + rowH - 1),
                   gridColor);
    }
    // Each line takes the last pixel of the column to its left, and runs down the whole view, past
    // the last row.
    if (keep)
      for (int c = 1; c < cols; ++c)
        DrawGridLine(p, lb_->GridLinesVertical.get(), QPoint(lefts[c] - 1, headH), QPoint(lefts[c] - 1, h - 1),
                     gridColor);
  }
  // Destroying the list deletes this widget with it, so none of its members may be touched from
  // here on.
  if (!keep) return;

  QPainter out(vp);
  out.fillRect(QRect(0, 0, w, h), Qt::white);
  out.drawImage(0, 0, layer);
  // The heading is drawn last and straight onto the viewport, so nothing in the layer can cover
  // it.
  if (headH > 0) {
    const QRect head(0, 0, w, headH);
    out.fillRect(head, palette().color(QPalette::Button));
    out.setFont(font);
    out.setPen(palette().color(QPalette::ButtonText));
    for (int c = 0; c < cols; ++c) {
      const QRect r(lefts[c], 0, lefts[c + 1] - lefts[c], headH);
      out.drawText(r.adjusted(3, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, lb_->Heading(c));
      if (c > 0) out.drawLine(r.left() - 1, 2, r.left() - 1, headH - 3);
    }
    out.setPen(palette().color(QPalette::Mid));
    out.drawLine(0, headH - 1, w - 1, headH - 1);
  }
}

ListBox::ListBox() {
  view_ = new ViewWidget(this);
  SetWidget(view_);
  ApplyLook();
  Relayout();
}

ListBox::~ListBox() {
  // The widget is gone where the window went first.
  if (!Widget()) return;
  // Removes the scroll bar's connection, which was made with the list as its context, so that
  // taking the view down can't call back into a list being destroyed.
  QObject::disconnect(view_->verticalScrollBar(), nullptr, this, nullptr);
  delete view_;
}

QAbstractScrollArea* ListBox::View() const { return view_; }

void ListBox::CheckRow(int row) const {
  if (row < 0 || row >= ListCount()) throw OutOfBoundsException();
}

// A ColumnCount below 1 counts as one column, here as in the layout, so column 0 is valid in every
// list.
void ListBox::CheckColumn(int column) const {
  if (column < 0 || column >= std::max(1, ColumnCount.get())) throw OutOfBoundsException();
}

void ListBox::ApplyLook() {
  if (!view_) return;
  view_->setFrameShape(Border.get() ? QFrame::StyledPanel : QFrame::NoFrame);
  view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Qt::ScrollBarPolicy v = Qt::ScrollBarAlwaysOff;
  if (ScrollBarVertical.get()) v = AutoHideScrollbars.get() ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOn;
  view_->setVerticalScrollBarPolicy(v);
  // The scroll range follows the viewport's height, which a changed frame can alter.
  UpdateScrollRange();
}

void ListBox::Relayout() {
  if (!view_) return;
  UpdateScrollRange();
  view_->viewport()->update();
  RefreshAccessibleName();
}

// Rows and headings are filled up with empty texts but never cut, so cells hidden by a smaller
// count show again when it grows.
void ListBox::ColumnCountAssigned() {
  const int n = std::max(1, ColumnCount.get());
  for (Row& r : rows_)
    while (r.cells.size() < n) r.cells.push_back(QString());
  while (headings_.size() < n) headings_.push_back(QString());
  Relayout();
}

void ListBox::InitialValueAssigned() {
  // The pair \r\n comes first in the pattern, so it counts as one line end and not two.
  QStringList lines = InitialValue.get().split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
  // A closing line end makes no extra row: "a\r\nb\r\n" splits into three parts, and the empty
  // last one is dropped. An empty value leaves no rows at all.
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  rows_.clear();
  ListIndex.setQuietly(-1);
  lastIndex_ = -1;
  bool first = true;
  for (const QString& line : lines) {
    const QStringList cells = line.split(QLatin1Char('\t'));
    if (first && HasHeading.get()) {
      // With a heading, the first line supplies the column titles and does not become a row.
      for (int c = 0; c < cells.size(); ++c) SetHeading(c, cells[c]);
    } else {
      AddRow(cells);
    }
    first = false;
  }
  ScrollPosition.set(0);
  Relayout();
}

int ListBox::RowHeight() const {
  if (DefaultRowHeight.get() > 0) return DefaultRowHeight.get();
  const QFont f = TextStyleFont();
  // Without a set height, a row is the font's height plus 4 pixels.
  return QFontMetrics(f).height() + 4;
}

int ListBox::HeadingHeight() const { return HasHeading.get() ? RowHeight() + 2 : 0; }

int ListBox::VisibleRowPlaces() const {
  if (!view_) return 0;
  // Counts whole rows only: a viewport of 105 with a heading of 22 and rows of 20 gives 83 / 20 =
  // 4.
  return std::max(0, (view_->viewport()->height() - HeadingHeight()) / std::max(1, RowHeight()));
}

// Returns one entry more than there are columns: the left edge of each and, last, the right edge
// of the final one. For four columns, "50,25%,*,2*" in 400 pixels takes 50 and 100 first; the
// remaining 250 is shared 1 to 2, which gives the edges 0, 50, 150, 233, 400.
std::vector<int> ListBox::ColumnLefts() const {
  const int cols = std::max(1, ColumnCount.get());
  const int total = view_ ? view_->viewport()->width() : std::max(0, Width.get());
  // Each column: fixed pixels, or a weight in the share of what remains.
  std::vector<double> fixed(cols, -1.0), weight(cols, 0.0);
  const QStringList specs = ColumnWidths.get().split(QLatin1Char(','));
  for (int c = 0; c < cols; ++c) {
    QString s = c < specs.size() ? specs[c].trimmed() : QString();
    if (s.endsWith(QLatin1Char('%'))) {
      // A percentage is taken of the full width, not of what other columns leave.
      fixed[c] = total * s.chopped(1).trimmed().toDouble() / 100.0;
    } else if (s.endsWith(QLatin1Char('*'))) {
      const QString n = s.chopped(1).trimmed();
      // A bare star weighs 1. A negative weight becomes 0, which gives a column of no width that
      // painting skips.
      weight[c] = n.isEmpty() ? 1.0 : std::max(0.0, n.toDouble());
    } else if (!s.isEmpty()) {
      bool ok = false;
      const double px = s.toDouble(&ok);
      if (ok) fixed[c] = px;
      else weight[c] = 1.0;
    } else {
      // A column without a width takes a share of the rest, as one star would.
      weight[c] = 1.0;
    }
  }
  double used = 0, weights = 0;
  for (int c = 0; c < cols; ++c) {
    if (fixed[c] >= 0) used += fixed[c];
    else weights += weight[c];
  }
  // When the fixed columns already fill the width, the weighted ones get nothing instead of a
  // negative width.
  const double rest = std::max(0.0, total - used);
  std::vector<int> lefts(cols + 1, 0);
  double x = 0;
  for (int c = 0; c < cols; ++c) {
    // The running position is rounded, not each width, so rounding errors don't add up across the
    // columns.
    lefts[c] = int(std::lround(x));
    x += fixed[c] >= 0 ? fixed[c] : (weights > 0 ? rest * weight[c] / weights : 0);
  }
  lefts[cols] = int(std::lround(x));
  return lefts;
}

int ListBox::ColumnWidth(int column) const {
  CheckColumn(column);
  const auto lefts = ColumnLefts();
  return lefts[column + 1] - lefts[column];
}

void ListBox::UpdateScrollRange() {
  if (!view_) return;
  QScrollBar* sb = view_->verticalScrollBar();
  const int places = VisibleRowPlaces();
  // The last page stays full: 50 rows with 8 places allow top rows 0 to 42, and a position of 60
  // is pulled back to 42.
  const int maxTop = std::max(0, ListCount() - places);
  // setRange can move the bar's value and emit valueChanged; the flag keeps that from overwriting
  // ScrollPosition before it is applied below.
  pushing_ = true;
  sb->setRange(0, maxTop);
  sb->setPageStep(std::max(1, places));
  sb->setSingleStep(1);
  if (ScrollPosition.get() > maxTop) ScrollPosition.setQuietly(maxTop);
  if (ScrollPosition.get() < 0) ScrollPosition.setQuietly(0);
  sb->setValue(ScrollPosition.get());
  pushing_ = false;
}

void ListBox::ScrollPositionAssigned() {
  UpdateScrollRange();
  if (view_) view_->viewport()->update();
}

// Scrolls by the least that shows the row. With top row 5 and 4 places, row 10 moves the top to 10
// - 4 + 1 = 7, and row 3 moves it to 3.
void ListBox::EnsureVisible(int row) {
  if (row < 0) return;
  const int places = std::max(1, VisibleRowPlaces());
  const int top = ScrollPosition.get();
  if (row < top) ScrollPosition = row;
  else if (row >= top + places) ScrollPosition = row - places + 1;
}

int ListBox::FirstSelected() const {
  for (int i = 0; i < ListCount(); ++i)
    if (rows_[i].selected) return i;
  return -1;
}

void ListBox::SyncListIndex() { ListIndex.setQuietly(FirstSelected()); }

// Makes the assigned index the only selected row. An index out of range doesn't throw but clears
// the selection and becomes -1. Change is raised last, when flags, anchor and scroll position
// agree, and only if the index differs from the previous one.
void ListBox::ListIndexAssigned(int32_t previous) {
  int i = ListIndex.get();
  if (i < 0 || i >= ListCount()) i = -1;
  for (Row& r : rows_) r.selected = false;
  if (i >= 0) rows_[i].selected = true;
  anchor_ = i;
  ListIndex.setQuietly(i);
  EnsureVisible(i);
  if (view_) view_->viewport()->update();
  if (i != previous) Event_Change();
}

// Raises Change only when the first selected row differs from the one before. Extending a
// selection from row 2 down to row 5 leaves ListIndex at 2 and raises nothing.
void ListBox::AfterUserSelection(int before) {
  SyncListIndex();
  if (view_) view_->viewport()->update();
  if (ListIndex.get() == before) return;
  QPointer<ListBox> keep(this);
  Dispatch(HandlerNameFor(OnChange.HandlerName(), "Change"), [&] { if (keep) Event_Change(); });
}

void ListBox::UserSelect(int row, Qt::KeyboardModifiers mods) {
  if (row < 0 || row >= ListCount()) return;
  const int before = ListIndex.get();
  const bool multiple = SelectionType.get() == 1;
  // The anchor stays put during Shift selection, so the range can be drawn again from it: with
  // anchor 5, Shift on row 8 selects 5 to 8, and then on row 3 selects 3 to 5. Without a valid
  // anchor the cases below apply.
  if (multiple && (mods & Qt::ShiftModifier) && anchor_ >= 0 && anchor_ < ListCount()) {
    for (Row& r : rows_) r.selected = false;
    for (int i = std::min(anchor_, row); i <= std::max(anchor_, row); ++i) rows_[i].selected = true;
  } else if (multiple && (mods & Qt::ControlModifier)) {
    rows_[row].selected = !rows_[row].selected;
    anchor_ = row;
  } else {
    for (Row& r : rows_) r.selected = false;
    rows_[row].selected = true;
    anchor_ = row;
  }
  // Done before AfterUserSelection, whose Change handler may destroy the list.
  EnsureVisible(row);
  AfterUserSelection(before);
}

void ListBox::UserClearSelection() {
  const int before = ListIndex.get();
  for (Row& r : rows_) r.selected = false;
  // Without an anchor, the next Shift press can't extend from a row that is no longer selected.
  anchor_ = -1;
  AfterUserSelection(before);
}

void ListBox::AddRow(const QString& text) { AddRow(QStringList{text}); }

// Fills the row up to the column count; surplus cells are stored but not shown.
void ListBox::AddRow(const QStringList& cells) {
  Row r;
  r.cells = cells;
  while (r.cells.size() < std::max(1, ColumnCount.get())) r.cells.push_back(QString());
  rows_.push_back(std::move(r));
  lastIndex_ = ListCount() - 1;
  Relayout();
}

void ListBox::InsertRow(int row, const QString& text) {
  // A position out of range is clamped, not refused: -3 inserts at the front, and one past the end
  // appends.
  row = std::clamp(row, 0, ListCount());
  Row r;
  r.cells = QStringList{text};
  while (r.cells.size() < std::max(1, ColumnCount.get())) r.cells.push_back(QString());
  rows_.insert(rows_.begin() + row, std::move(r));
  lastIndex_ = row;
  // Rows from the insertion point on move down by one, and the anchor must follow its row.
  if (anchor_ >= row) ++anchor_;
  // The selected flags move with their rows, so only the derived index needs refreshing. This
  // raises no Change event.
  SyncListIndex();
  Relayout();
}

void ListBox::RemoveRow(int row) {
  CheckRow(row);
  rows_.erase(rows_.begin() + row);
  // An anchor on the removed row is dropped; one further down moves up with its row.
  if (anchor_ == row) anchor_ = -1;
  else if (anchor_ > row) --anchor_;
  // Keeps the last used index inside the list; it becomes -1 once the list is empty.
  if (lastIndex_ >= ListCount()) lastIndex_ = ListCount() - 1;
  SyncListIndex();
  Relayout();
}

void ListBox::DeleteAllRows() {
  rows_.clear();
  lastIndex_ = -1;
  anchor_ = -1;
  ListIndex.setQuietly(-1);
  ScrollPosition.setQuietly(0);
  Relayout();
}

QString ListBox::Cell(int row, int column) const {
  CheckRow(row);
  CheckColumn(column);
  const QStringList& cells = rows_[row].cells;
  // A row may hold fewer cells than there are columns; a missing cell reads as empty.
  return column < cells.size() ? cells[column] : QString();
}

void ListBox::SetCell(int row, int column, const QString& text) {
  CheckRow(row);
  CheckColumn(column);
  QStringList& cells = rows_[row].cells;
  while (cells.size() <= column) cells.push_back(QString());
  cells[column] = text;
  // The number of rows is unchanged, so a repaint is enough and the scroll range stays.
  if (view_) view_->viewport()->update();
}

QVariant ListBox::RowTag(int row) const {
  CheckRow(row);
  return rows_[row].tag;
}

void ListBox::SetRowTag(int row, const QVariant& tag) {
  CheckRow(row);
  rows_[row].tag = tag;
}

bool ListBox::Selected(int row) const {
  CheckRow(row);
  return rows_[row].selected;
}

void ListBox::SetSelected(int row, bool selected) {
  CheckRow(row);
  const int before = ListIndex.get();
  // Outside multiple selection (type 1), selecting a row deselects the others; deselecting touches
  // only the given row.
  if (selected && SelectionType.get() != 1)
    for (Row& r : rows_) r.selected = false;
  rows_[row].selected = selected;
  SyncListIndex();
  if (view_) view_->viewport()->update();
  if (ListIndex.get() != before) Event_Change();
}

int ListBox::SelCount() const {
  return int(std::count_if(rows_.begin(), rows_.end(), [](const Row& r) { return r.selected; }));
}

QString ListBox::Heading(int column) const {
  CheckColumn(column);
  return column < headings_.size() ? headings_[column] : QString();
}

void ListBox::SetHeading(int column, const QString& text) {
  CheckColumn(column);
  while (headings_.size() <= column) headings_.push_back(QString());
  headings_[column] = text;
  if (view_) view_->viewport()->update();
  RefreshAccessibleName();
}

// The text shown is the non-empty headings joined by blanks: "Name", "" and "Size" give "Name
// Size". Cell texts are not part of it.
QString ListBox::ShownText() const {
  if (!HasHeading.get()) return QString();
  QStringList shown;
  for (const QString& h : headings_)
    if (!h.isEmpty()) shown << h;
  return shown.join(QLatin1Char(' '));
}

// Each call adds one more accepted type.
void ListBox::AcceptFileDrop(const QString& fileTypeName) {
  dropTypes_.push_back(fileTypeName);
  view_->viewport()->setAcceptDrops(true);
  view_->setAcceptDrops(true);
}

// An empty type name or "*" takes any path; a list without registered types takes none.
bool ListBox::Accepts(const QString& path) const {
  for (const QString& t : dropTypes_)
    if (t.isEmpty() || t == QLatin1String("*") || FileTypeAccepts(t, path)) return true;
  return false;
}

// The row travels as plain text with its cells joined by tabs. The result of exec is not used, so
// the row stays in the list even after a move. The caller must pass a valid row.
void ListBox::StartRowDrag(int row) {
  auto* mime = new QMimeData;
  mime->setText(rows_[row].cells.join(QLatin1Char('\t')));
  auto* drag = new QDrag(view_);
  drag->setMimeData(mime);
  drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
}

void ListBox::Refresh(bool) {
  // repaint() paints before it returns, while Invalidate only schedules a paint, which Qt can
  // merge with others.
  if (view_) view_->viewport()->repaint();
}

void ListBox::Invalidate(bool) {
  if (view_) view_->viewport()->update();
}

}  // namespace fw
