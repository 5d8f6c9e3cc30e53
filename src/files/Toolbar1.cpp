/*
 * Builds the preferences toolbar: Constructor makes each item with MakeItem, keeps it in its
 * member and adds it to the bar, so the order of the calls is the order of the items.
 */
#include "files/Toolbar1.h"

namespace {

fw::Shared<fw::ToolButton> MakeItem(const char* name, int32_t style, const QString& caption) {
  auto item = fw::MakeShared<fw::ToolButton>();
  item->Name = QString::fromLatin1(name);
  item->Style = style;
  item->Enabled = true;
  item->Caption = caption;
  item->HelpTag = QString();
  return item;
}

}  // namespace

// The members hold no items until Constructor is called.
Toolbar1::Toolbar1() = default;

Toolbar1::~Toolbar1() {
  ToolItem1 = nullptr;
  ToolItem2 = nullptr;
  ToolItem3 = nullptr;
}

void Toolbar1::Constructor() {
  ToolItem1 = MakeItem("ToolItem1", fw::ToolButton::kPushButton, QStringLiteral("キーボード"));
  AddButton(ToolItem1);
  ToolItem2 = MakeItem("ToolItem2", fw::ToolButton::kPushButton, QStringLiteral("ボディーカラー"));
  AddButton(ToolItem2);
  ToolItem3 = MakeItem("ToolItem3", fw::ToolButton::kSeparator, QStringLiteral("名称未設定"));
  AddButton(ToolItem3);
}
