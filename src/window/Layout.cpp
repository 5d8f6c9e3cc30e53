// The main window's design and the order of its creation steps.
#include "app/MW.h"
#include "app/Menus.h"
#include "app/Pictures.h"
#include "framework/DesignRecord.h"

QByteArray MW_MW::WindowDesignRecord() const {
  // Frame 5: no system title bar or window buttons; the window draws its own
  // and is moved by dragging its body.
  return fw::EncodeDesignRecord(
      *this, {
                 {"Width", int32_t(1580)},
                 {"Height", int32_t(670)},
                 {"MinWidth", int32_t(64)},
                 {"MinHeight", int32_t(64)},
                 {"MaxWidth", int32_t(32000)},
                 {"MaxHeight", int32_t(32000)},
                 {"Frame", int32_t(5)},
                 {"Title", QStringLiteral("Chordwell")},
                 {"CloseButton", false},
                 {"Resizeable", false},
                 {"MaximizeButton", false},
                 {"MinimizeButton", false},
                 {"FullScreenButton", false},
                 {"Composite", false},
                 {"MacProcID", uint32_t(0)},
                 {"Placement", int32_t(1)},
                 {"Visible", true},
                 {"LiveResize", false},
                 {"FullScreen", false},
                 {"HasBackColor", true},
                 {"BackColor", fw::RGB(0, 0, 0)},
                 {"MenuBarVisible", true},
             });
}

void MW_MW::Layout() {
  Backdrop = PicturePianoBack0();
  MenuBar = MenuBarInstance();
  fw::RuntimeMassPropertySetter(this, WindowDesignRecord());
}

void MW_MW::CreateControls() {
  CreateControls0();
  CreateControls1();
  CreateControls2();
  CreateControls3();
  CreateControls4();
  CreateControls5();
  CreateControls6();
  CreateControls7();
  CreateControls8();
}
