// The bar menu of the score canvas: a contextual click opens the bar
// commands on the bar under the bar cursor, deleting all notes, and opening
// and saving a score. The menu is built afresh on every click, and the
// chosen entry is recognised by its text (ignoring case). It works also
// while a score plays or loads.
#include <array>

#include "app/MW.h"

namespace {

enum class BarMenuAction { None, Cut, MarkSource, Paste, Clear, Insert, Repeat, DeleteAll, Open, Save };

struct BarMenuEntry {
  const char* text;  // UTF-8
  BarMenuAction action;
};

constexpr std::array<BarMenuEntry, 13> kBarMenu{{
    {"(編集)", BarMenuAction::None},
    {"-", BarMenuAction::None},
    {"0:小節カット", BarMenuAction::Cut},
    {"1:小節コピー", BarMenuAction::MarkSource},
    {"2:小節ペースト", BarMenuAction::Paste},
    {"3:小節クリア", BarMenuAction::Clear},
    {"4:小節挿入", BarMenuAction::Insert},
    {"-", BarMenuAction::None},
    {"5:全音符を2倍にする", BarMenuAction::Repeat},
    {"6:全音符を削除", BarMenuAction::DeleteAll},
    {"-", BarMenuAction::None},
    {"7:楽譜を開く", BarMenuAction::Open},
    {"8:楽譜を保存", BarMenuAction::Save},
}};

BarMenuAction ActionOf(const QString& text) {
  for (const BarMenuEntry& e : kBarMenu) {
    if (QString::compare(text, QString::fromUtf8(e.text), Qt::CaseInsensitive) == 0) return e.action;
  }
  return BarMenuAction::None;
}

}  // namespace

bool MW_MW::MCV_ConstructContextualMenu(fw::Canvas* c, fw::Shared<fw::MenuItem> base, int32_t x, int32_t y) {
  for (const BarMenuEntry& e : kBarMenu) {
    base->Append(fw::MakeShared<fw::MenuItem>(QString::fromUtf8(e.text)));
  }
  return true;
}

bool MW_MW::MCV_ContextualMenuAction(fw::Canvas* c, fw::Shared<fw::MenuItem> hitItem) {
  if (!hitItem) return true;
  switch (ActionOf(hitItem->Text)) {
    case BarMenuAction::Cut: BarDelete(); break;
    case BarMenuAction::MarkSource: preCord[1] = preCord[0]; break;
    case BarMenuAction::Paste: BarCopy(); break;
    case BarMenuAction::Clear: BarClear(); break;
    case BarMenuAction::Insert: BarAdd(); break;
    case BarMenuAction::Repeat: BarDouble(); break;
    case BarMenuAction::DeleteAll:
      // Unsaved changes are never thrown away without asking.
      NoteDeleteDialog();
      break;
    case BarMenuAction::Open: OpenFile(); break;
    case BarMenuAction::Save: SaveFile(); break;
    case BarMenuAction::None: break;
  }
  return true;
}
