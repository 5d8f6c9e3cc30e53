// The preferences window: the keyboard layout of the computer-keyboard
// piano and the piano body style, each chosen in a popup, a close button and
// a toolbar. It exists at most once and is reached through PrefWindow(),
// which builds it when none is open.
//
// Names: the window class registered as "PrefWindow.PrefWindow" is spelled
// PrefWindow_PrefWindow (as the main window's class is MW_MW); the accessor
// keeps the name PrefWindow().
#pragma once

#include <QByteArray>

#include "framework/Framework.h"

class MW_MW;
class Toolbar1;

class PrefWindow_PrefWindow : public fw::Window {
 public:
  PrefWindow_PrefWindow();
  ~PrefWindow_PrefWindow() override;

  void Layout() override;
  void CreateControls() override;
  void CreateControls0();

  // ---- Control accessors: a fresh lookup by name; nil when nothing is found
  fw::Ref<fw::PushButton> CloseButton();
  fw::Ref<Toolbar1> Toolbar11();
  fw::Ref<fw::PopupMenu> keybordPM();
  fw::Ref<fw::PopupMenu> backPM();
  fw::Ref<fw::Label> Label2();
  fw::Ref<fw::Label> Label3();

  // ---- Handlers
  void CloseButton_Action(fw::PushButton* c);
  void keybordPM_Change(fw::PopupMenu* c);
  void backPM_Change(fw::PopupMenu* c);
  void Event_Open() override;

  QString HandlerPrefix() const override { return QStringLiteral("PrefWindow"); }

  // The design records of the window and of its controls.
  QByteArray WindowDesignRecord() const;
  static QByteArray ControlDesignRecord(const fw::Control& target, const QString& name);
};

// The preferences window, built (design, controls, Open event) when none is
// open; it returns only after the Open event has run.
PrefWindow_PrefWindow& PrefWindow();
// The open preferences window, or nil.
PrefWindow_PrefWindow* PrefWindowIfOpen();

// Puts a keyboard layout in force on the main window: its keyboardFlag and
// the layout key table (keyboard::KeyTableFor) in its key entries 0 to 4.
void UseKeyboardLayout(MW_MW& w, int32_t layout);
