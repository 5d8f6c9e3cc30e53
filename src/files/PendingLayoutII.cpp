// The score library list and its category buttons. Until the score library
// is built, the list loads no scores and a category button only records the
// category it stands for.
#include "app/MW.h"
#include "app/Pictures.h"

void MW_MW::LB0_DoubleClick(fw::ListBox* c) {
  if (Busy()) return;
}
// No row is dragged out of the list while a score plays.
bool MW_MW::LB0_DragRow(fw::ListBox* c, fw::DragItem& drag, int32_t row) { return !playflag; }
void MW_MW::LB0_Open(fw::ListBox* c) {
  c->AcceptFileDrop(QStringLiteral("text/plain"));
  selectDB = QStringLiteral("Score00");
}
// The list's background picture, one picture over all rows.
bool MW_MW::LB0_CellBackgroundPaint(fw::ListBox* c, fw::Graphics& g, int32_t row, int32_t column) {
  g.DrawPicture(PictureListBack(), 0, -row * c->RowHeight());
  return false;
}
bool MW_MW::LB0_MouseDown(fw::ListBox* c, int32_t x, int32_t y) { return false; }
void MW_MW::LB0_MouseDrag(fw::ListBox* c, int32_t x, int32_t y) {}
void MW_MW::LB0_MouseUp(fw::ListBox* c, int32_t x, int32_t y) {}
void MW_MW::LB0_DropObject(fw::ListBox* c, fw::DragItem& obj, int32_t action) {}

// The clicked category button is pressed, the six others released.
void MW_MW::MBB_Action(fw::BevelButton* c) {
  const int32_t index = c->Index.get();
  for (int32_t i = 0; i <= 6; ++i)
    if (auto b = MBB(i)) b->Value = i == index;
  selectDB = QStringLiteral("Score0") + QString::number(index);
}
