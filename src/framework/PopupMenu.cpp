/*
 * Wraps a Qt combo box whose chosen row follows ListIndex, the one record of the choice. Code that
 * changes the rows adjusts ListIndex quietly and then calls PushIndex, which copies it into the
 * widget. A choice made by the user travels the other way, from the combo box through UserChose
 * into ListIndex, and then raises Change.
 */
#include "framework/PopupMenu.h"

#include <QRegularExpression>
#include <algorithm>

#include "framework/Graphics.h"
#include "framework/Guard.h"
#include "framework/Window.h"

namespace fw {

PopupMenu::PopupMenu() {
  combo_ = new QComboBox;
  combo_->setEditable(false);
  combo_->setFocusPolicy(Qt::TabFocus);  // a click leaves the focus where it was
  QObject::connect(combo_, &QComboBox::activated, this, [this](int row) { UserChose(row); });
  SetWidget(combo_);
  ApplyFont();
  // The chosen row's text is the name accessibility tools read.
  QObject::connect(combo_, &QComboBox::currentTextChanged, this, [this] { RefreshAccessibleName(); });
}

PopupMenu::~PopupMenu() {
  // The widget is gone where the window went first.
  if (!Widget()) return;
  QObject::disconnect(combo_, nullptr, this, nullptr);
  delete combo_;
}

bool PopupMenu::InDesign() const { return window_ && !window_->IsBuilt(); }

void PopupMenu::CheckRow(int row) const {
  if (row < 0 || row >= combo_->count()) throw OutOfBoundsException();
}

void PopupMenu::ApplyFont() {
  if (combo_) combo_->setFont(TextStyleFont());
}

// An index with no row shows as no choice, but ListIndex keeps it. In design, ListIndex 2 may come
// before its rows: the combo box shows nothing until the third AddRow.
void PopupMenu::PushIndex() {
  pushing_ = true;
  const int i = ListIndex.get();
  combo_->setCurrentIndex(i >= 0 && i < combo_->count() ? i : -1);
  pushing_ = false;
}

// The new index is already stored when this runs, so a refused one is put back quietly before the
// throw.
void PopupMenu::ListIndexAssigned(int32_t previous) {
  const int32_t i = ListIndex.get();
  if (!InDesign() && (i < -1 || i >= combo_->count())) {
    ListIndex.setQuietly(previous);
    throw OutOfBoundsException();
  }
  PushIndex();
  Event_Change();
}

void PopupMenu::UserChose(int row) {
  if (pushing_ || closed_) return;
  ListIndex.setQuietly(row);
  // Guards the handler call against the control being destroyed before Dispatch runs it.
  QPointer<PopupMenu> keep(this);
  Dispatch(HandlerNameFor(OnChange.HandlerName(), "Change"), [&] { if (keep) Event_Change(); });
}

void PopupMenu::WindowBuilt() {
  const int32_t i = ListIndex.get();
  if (i < -1 || i >= combo_->count()) ListIndex.setQuietly(-1);
  PushIndex();
}

void PopupMenu::InitialValueAssigned() {
  // CR LF stands first in the pattern so that the pair splits once: "a\r\nb\r" gives a, b and an
  // empty last part, which is dropped.
  QStringList rows = InitialValue.get().split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
  if (!rows.isEmpty() && rows.last().isEmpty()) rows.removeLast();
  pushing_ = true;
  combo_->clear();
  combo_->addItems(rows);
  pushing_ = false;
  lastIndex_ = int(rows.size()) - 1;
  ListIndex.setQuietly(-1);
  PushIndex();
}

void PopupMenu::AddRow(const QString& text) {
  pushing_ = true;
  combo_->addItem(text);
  pushing_ = false;
  lastIndex_ = combo_->count() - 1;
  // Qt selects the first row added to an empty combo box by itself; this restores the choice
  // ListIndex holds.
  PushIndex();
}

// A row out of range goes to the nearest end. With row 1 chosen, inserting at 1 makes the choice
// 2, the same text as before.
void PopupMenu::InsertRow(int row, const QString& text) {
  row = std::clamp(row, 0, combo_->count());
  pushing_ = true;
  combo_->insertItem(row, text);
  pushing_ = false;
  lastIndex_ = row;
  if (ListIndex.get() >= row) ListIndex.setQuietly(ListIndex.get() + 1);
  PushIndex();
}

void PopupMenu::RemoveRow(int row) {
  CheckRow(row);
  pushing_ = true;
  combo_->removeItem(row);
  pushing_ = false;
  if (ListIndex.get() == row) ListIndex.setQuietly(-1);
  else if (ListIndex.get() > row) ListIndex.setQuietly(ListIndex.get() - 1);
  PushIndex();
}

void PopupMenu::DeleteAllRows() {
  pushing_ = true;
  combo_->clear();
  pushing_ = false;
  lastIndex_ = -1;
  ListIndex.setQuietly(-1);
  PushIndex();
}

int PopupMenu::ListCount() const { return combo_->count(); }

QString PopupMenu::List(int row) const {
  CheckRow(row);
  return combo_->itemText(row);
}

QString PopupMenu::Text() const {
  const int i = ListIndex.get();
  return i >= 0 && i < combo_->count() ? combo_->itemText(i) : QString();
}

QVariant PopupMenu::RowTag(int row) const {
  CheckRow(row);
  return combo_->itemData(row);
}

void PopupMenu::SetRowTag(int row, const QVariant& tag) {
  CheckRow(row);
  combo_->setItemData(row, tag);
}

}  // namespace fw
