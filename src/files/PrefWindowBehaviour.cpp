// What the preferences window does: the menu command that shows it, its
// Open event and the handlers of its popups and its close button. Every
// choice acts on the main window at once; closing the window undoes
// nothing.
#include <QPalette>
#include <QWidget>

#include "app/MW.h"
#include "app/NativeWindow.h"
#include "files/BodyStyles.h"
#include "files/PrefWindow.h"
#include "keyboard/KeyMap.h"

namespace {

// The utility-panel style of the window, given as the style bits of its
// kind of window: titled 1, closable 2, minimisable 4, resizable 8, utility
// window 16, dark translucent panel 8192. On this platform the bits become
// the window's flags (a tool window with a title and the buttons asked for;
// without the resizable bit the window keeps its size) and the dark panel a
// dark palette with a slight translucency.
void SetPanelStyle(NativeWindowHandle window, uint32_t mask) {
  if (!window) return;
  Qt::WindowFlags f = (mask & 16u) ? Qt::Tool : Qt::Window;
  f |= Qt::CustomizeWindowHint;
  if (mask & 1u) f |= Qt::WindowTitleHint;
  if (mask & 2u) f |= Qt::WindowCloseButtonHint;
  if (mask & 4u) f |= Qt::WindowMinimizeButtonHint;
  if (mask & 8u) f |= Qt::WindowMaximizeButtonHint;
  const bool shown = window->isVisible();
  window->setWindowFlags(f);
  if (mask & 8192u) {
    QPalette p = window->palette();
    const QColor panel(38, 38, 42), field(58, 58, 64), text(232, 232, 236);
    p.setColor(QPalette::Window, panel);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, field);
    p.setColor(QPalette::AlternateBase, panel);
    p.setColor(QPalette::Button, field);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::ToolTipBase, panel);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::Highlight, QColor(70, 110, 190));
    p.setColor(QPalette::HighlightedText, Qt::white);
    window->setPalette(p);
    window->setAutoFillBackground(true);
    window->setWindowOpacity(0.96);
  }
  if (shown) window->show();
}

}  // namespace

bool MW_MW::prefarance_Action() {
  PrefWindow().ShowModal();
  return true;
}

void PrefWindow_PrefWindow::Event_Open() {
  SetPanelStyle(NativeHandleOf(this), 8211u);
  SetMovableByWindowBackground(NativeHandleOf(this));
  // Every layout other than 0 is the US layout; a body style without a row
  // (only a hand-edited preferences file holds one) selects none.
  const MW_MW& main = MW();
  keybordPM()->ListIndex = main.keyboardFlag == 0 ? 0 : 1;
  backPM()->ListIndex = IsBodyStyle(main.backFlag) ? main.backFlag : -1;
}

void UseKeyboardLayout(MW_MW& w, int32_t layout) {
  const auto codes = keyboard::KeyTableFor(layout);
  for (size_t i = 0; i < codes.size(); ++i) w.key[i] = codes[i];
  w.keyboardFlag = layout;
}

void PrefWindow_PrefWindow::keybordPM_Change(fw::PopupMenu* c) {
  UseKeyboardLayout(MW(), c->ListIndex.get() == 0 ? 0 : 1);
}

void PrefWindow_PrefWindow::backPM_Change(fw::PopupMenu* c) {
  const int32_t style = c->ListIndex.get();
  if (!IsBodyStyle(style)) return;
  MW_MW& main = MW();
  main.backFlag = style;
  main.Backdrop = BodyStylePicture(style);
}

void PrefWindow_PrefWindow::CloseButton_Action(fw::PushButton*) { RequestClose(); }
