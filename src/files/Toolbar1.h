// The toolbar of the preferences window: three tool buttons, "キーボード",
// "ボディーカラー" and a separator. The toolbar owns them; nothing handles a
// click on them.
#pragma once

#include "framework/Toolbar.h"

class Toolbar1 : public fw::Toolbar {
 public:
  Toolbar1();
  ~Toolbar1() override;

  // Each store keeps the new tool button and lets the one it replaces go.
  fw::Shared<fw::ToolButton> ToolItem1;
  fw::Shared<fw::ToolButton> ToolItem2;
  fw::Shared<fw::ToolButton> ToolItem3;

  // Runs the constructor: the three tool buttons, in order.
  void Constructor();
};
