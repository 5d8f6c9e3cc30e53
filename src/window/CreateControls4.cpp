// Generated from the window's design tables; do not edit by hand.
// The window's creation step 4: controls 121 to 150, each created, added,
// given its picture and design values and bound, before the next one.
#include "app/MW.h"
#include "app/Pictures.h"
#include "window/ControlSets.h"
#include "window/Creation.h"
#include "window/Design.h"

using creation::ApplyDesign;
using creation::Find;

void MW_MW::CreateControls4() {
  // 121 ST(24)
  {
    auto* c = New<MW_ST>();
    c->Constructor(24);
    AddControl("ST", c);
  }
  ApplyDesign(this, "ST", 24);
  // 122 ST(27)
  {
    auto* c = New<MW_ST>();
    c->Constructor(27);
    AddControl("ST", c);
  }
  ApplyDesign(this, "ST", 27);
  // 123 GB(1)
  {
    auto* c = New<MW_GB>();
    c->Constructor(1);
    AddControl("GB", c);
  }
  ApplyDesign(this, "GB", 1);
  // 124 HMCV
  {
    auto* c = New<fw::Canvas>();
    AddControl("HMCV", c);
  }
  Find<fw::Canvas>(this, "HMCV", fw::kNoIndex)->Backdrop = PictureSheet();
  ApplyDesign(this, "HMCV", fw::kNoIndex);
  // 125 ST(5)
  {
    auto* c = New<MW_ST>();
    c->Constructor(5);
    AddControl("ST", c);
  }
  ApplyDesign(this, "ST", 5);
  // 126 KCV
  {
    auto* c = New<fw::Canvas>();
    AddControl("KCV", c);
  }
  Find<fw::Canvas>(this, "KCV", fw::kNoIndex)->Backdrop = PictureS0();
  ApplyDesign(this, "KCV", fw::kNoIndex);
  fw::Bind(Find<fw::Canvas>(this, "KCV", fw::kNoIndex)->OnMouseDrag, "KCV_MouseDrag", this, &MW_MW::KCV_MouseDrag);
  fw::Bind(Find<fw::Canvas>(this, "KCV", fw::kNoIndex)->OnMouseDown, "KCV_MouseDown", this, &MW_MW::KCV_MouseDown);
  fw::Bind(Find<fw::Canvas>(this, "KCV", fw::kNoIndex)->OnConstructContextualMenu, "KCV_ConstructContextualMenu", this, &MW_MW::KCV_ConstructContextualMenu);
  fw::Bind(Find<fw::Canvas>(this, "KCV", fw::kNoIndex)->OnContextualMenuAction, "KCV_ContextualMenuAction", this, &MW_MW::KCV_ContextualMenuAction);
  // 127 TCV
  {
    auto* c = New<fw::Canvas>();
    AddControl("TCV", c);
  }
  Find<fw::Canvas>(this, "TCV", fw::kNoIndex)->Backdrop = PictureT4();
  ApplyDesign(this, "TCV", fw::kNoIndex);
  fw::Bind(Find<fw::Canvas>(this, "TCV", fw::kNoIndex)->OnMouseDrag, "TCV_MouseDrag", this, &MW_MW::TCV_MouseDrag);
  fw::Bind(Find<fw::Canvas>(this, "TCV", fw::kNoIndex)->OnMouseDown, "TCV_MouseDown", this, &MW_MW::TCV_MouseDown);
  fw::Bind(Find<fw::Canvas>(this, "TCV", fw::kNoIndex)->OnConstructContextualMenu, "TCV_ConstructContextualMenu", this, &MW_MW::TCV_ConstructContextualMenu);
  fw::Bind(Find<fw::Canvas>(this, "TCV", fw::kNoIndex)->OnContextualMenuAction, "TCV_ContextualMenuAction", this, &MW_MW::TCV_ContextualMenuAction);
  // 128 ST(11)
  {
    auto* c = New<MW_ST>();
    c->Constructor(11);
    AddControl("ST", c);
  }
  ApplyDesign(this, "ST", 11);
  // 129 PCV
  {
    auto* c = New<fw::Canvas>();
    AddControl("PCV", c);
  }
  Find<fw::Canvas>(this, "PCV", fw::kNoIndex)->Backdrop = PictureTe();
  ApplyDesign(this, "PCV", fw::kNoIndex);
  // 130 MCV
  {
    auto* c = New<fw::Canvas>();
    AddControl("MCV", c);
  }
  Find<fw::Canvas>(this, "MCV", fw::kNoIndex)->Backdrop = PictureSheet1();
  ApplyDesign(this, "MCV", fw::kNoIndex);
  fw::Bind(Find<fw::Canvas>(this, "MCV", fw::kNoIndex)->OnMouseDrag, "MCV_MouseDrag", this, &MW_MW::MCV_MouseDrag);
  fw::Bind(Find<fw::Canvas>(this, "MCV", fw::kNoIndex)->OnMouseDown, "MCV_MouseDown", this, &MW_MW::MCV_MouseDown);
  fw::Bind(Find<fw::Canvas>(this, "MCV", fw::kNoIndex)->OnPaint, "MCV_Paint", this, &MW_MW::MCV_Paint);
  fw::Bind(Find<fw::Canvas>(this, "MCV", fw::kNoIndex)->OnMouseEnter, "MCV_MouseEnter", this, &MW_MW::MCV_MouseEnter);
  fw::Bind(Find<fw::Canvas>(this, "MCV", fw::kNoIndex)->OnConstructContextualMenu, "MCV_ConstructContextualMenu", this, &MW_MW::MCV_ConstructContextualMenu);
  fw::Bind(Find<fw::Canvas>(this, "MCV", fw::kNoIndex)->OnContextualMenuAction, "MCV_ContextualMenuAction", this, &MW_MW::MCV_ContextualMenuAction);
  fw::Bind(Find<fw::Canvas>(this, "MCV", fw::kNoIndex)->OnMouseUp, "MCV_MouseUp", this, &MW_MW::MCV_MouseUp);
  // 131 ICV(0)
  {
    auto* c = New<MW_ICV>();
    c->Constructor(0);
    AddControl("ICV", c);
  }
  ApplyDesign(this, "ICV", 0);
  fw::Bind(Find<fw::Canvas>(this, "ICV", 0)->OnMouseExit, "ICV_MouseExit", this, &MW_MW::ICV_MouseExit);
  fw::Bind(Find<fw::Canvas>(this, "ICV", 0)->OnMouseEnter, "ICV_MouseEnter", this, &MW_MW::ICV_MouseEnter);
  // 132 SL(1)
  {
    auto* c = New<MW_SL>();
    c->Constructor(1);
    AddControl("SL", c);
  }
  ApplyDesign(this, "SL", 1);
  fw::Bind(Find<fw::Slider>(this, "SL", 1)->OnOpen, "SL_Open", this, &MW_MW::SL_Open);
  fw::Bind(Find<fw::Slider>(this, "SL", 1)->OnValueChanged, "SL_ValueChanged", this, &MW_MW::SL_ValueChanged);
  fw::Bind(Find<fw::Slider>(this, "SL", 1)->OnMouseDown, "SL_MouseDown", this, &MW_MW::SL_MouseDown);
  fw::Bind(Find<fw::Slider>(this, "SL", 1)->OnMouseMove, "SL_MouseMove", this, &MW_MW::SL_MouseMove);
  fw::Bind(Find<fw::Slider>(this, "SL", 1)->OnMouseUp, "SL_MouseUp", this, &MW_MW::SL_MouseUp);
  // 133 SL(0)
  {
    auto* c = New<MW_SL>();
    c->Constructor(0);
    AddControl("SL", c);
  }
  ApplyDesign(this, "SL", 0);
  fw::Bind(Find<fw::Slider>(this, "SL", 0)->OnOpen, "SL_Open", this, &MW_MW::SL_Open);
  fw::Bind(Find<fw::Slider>(this, "SL", 0)->OnValueChanged, "SL_ValueChanged", this, &MW_MW::SL_ValueChanged);
  fw::Bind(Find<fw::Slider>(this, "SL", 0)->OnMouseDown, "SL_MouseDown", this, &MW_MW::SL_MouseDown);
  fw::Bind(Find<fw::Slider>(this, "SL", 0)->OnMouseMove, "SL_MouseMove", this, &MW_MW::SL_MouseMove);
  fw::Bind(Find<fw::Slider>(this, "SL", 0)->OnMouseUp, "SL_MouseUp", this, &MW_MW::SL_MouseUp);
  // 134 ST(3)
  {
    auto* c = New<MW_ST>();
    c->Constructor(3);
    AddControl("ST", c);
  }
  ApplyDesign(this, "ST", 3);
  // 135 MSB
  {
    auto* c = New<fw::ScrollBar>();
    AddControl("MSB", c);
  }
  ApplyDesign(this, "MSB", fw::kNoIndex);
  fw::Bind(Find<fw::ScrollBar>(this, "MSB", fw::kNoIndex)->OnMouseDown, "MSB_MouseDown", this, &MW_MW::MSB_MouseDown);
  fw::Bind(Find<fw::ScrollBar>(this, "MSB", fw::kNoIndex)->OnValueChanged, "MSB_ValueChanged", this, &MW_MW::MSB_ValueChanged);
  fw::Bind(Find<fw::ScrollBar>(this, "MSB", fw::kNoIndex)->OnMouseEnter, "MSB_MouseEnter", this, &MW_MW::MSB_MouseEnter);
  fw::Bind(Find<fw::ScrollBar>(this, "MSB", fw::kNoIndex)->OnMouseExit, "MSB_MouseExit", this, &MW_MW::MSB_MouseExit);
  fw::Bind(Find<fw::ScrollBar>(this, "MSB", fw::kNoIndex)->OnOpen, "MSB_Open", this, &MW_MW::MSB_Open);
  // 136 PianoCV
  {
    auto* c = New<fw::Canvas>();
    AddControl("PianoCV", c);
  }
  Find<fw::Canvas>(this, "PianoCV", fw::kNoIndex)->Backdrop = PicturepianoB();
  ApplyDesign(this, "PianoCV", fw::kNoIndex);
  fw::Bind(Find<fw::Canvas>(this, "PianoCV", fw::kNoIndex)->OnMouseUp, "PianoCV_MouseUp", this, &MW_MW::PianoCV_MouseUp);
  fw::Bind(Find<fw::Canvas>(this, "PianoCV", fw::kNoIndex)->OnMouseExit, "PianoCV_MouseExit", this, &MW_MW::PianoCV_MouseExit);
  fw::Bind(Find<fw::Canvas>(this, "PianoCV", fw::kNoIndex)->OnMouseEnter, "PianoCV_MouseEnter", this, &MW_MW::PianoCV_MouseEnter);
  fw::Bind(Find<fw::Canvas>(this, "PianoCV", fw::kNoIndex)->OnMouseDown, "PianoCV_MouseDown", this, &MW_MW::PianoCV_MouseDown);
  fw::Bind(Find<fw::Canvas>(this, "PianoCV", fw::kNoIndex)->OnOpen, "PianoCV_Open", this, &MW_MW::PianoCV_Open);
  // 137 PlayCV(0)
  {
    auto* c = New<MW_PlayCV>();
    c->Constructor(0);
    AddControl("PlayCV", c);
  }
  Find<fw::Canvas>(this, "PlayCV", 0)->Backdrop = PicturePlayButton();
  ApplyDesign(this, "PlayCV", 0);
  fw::Bind(Find<fw::Canvas>(this, "PlayCV", 0)->OnMouseExit, "PlayCV_MouseExit", this, &MW_MW::PlayCV_MouseExit);
  fw::Bind(Find<fw::Canvas>(this, "PlayCV", 0)->OnMouseEnter, "PlayCV_MouseEnter", this, &MW_MW::PlayCV_MouseEnter);
  fw::Bind(Find<fw::Canvas>(this, "PlayCV", 0)->OnMouseUp, "PlayCV_MouseUp", this, &MW_MW::PlayCV_MouseUp);
  fw::Bind(Find<fw::Canvas>(this, "PlayCV", 0)->OnMouseDown, "PlayCV_MouseDown", this, &MW_MW::PlayCV_MouseDown);
  // 138 BBI0
  {
    auto* c = New<fw::BevelButton>();
    AddControl("BBI0", c);
  }
  ApplyDesign(this, "BBI0", fw::kNoIndex);
  fw::Bind(Find<fw::BevelButton>(this, "BBI0", fw::kNoIndex)->OnOpen, "BBI0_Open", this, &MW_MW::BBI0_Open);
  fw::Bind(Find<fw::BevelButton>(this, "BBI0", fw::kNoIndex)->OnAction, "BBI0_Action", this, &MW_MW::BBI0_Action);
  // 139 BBI1
  {
    auto* c = New<fw::BevelButton>();
    AddControl("BBI1", c);
  }
  ApplyDesign(this, "BBI1", fw::kNoIndex);
  fw::Bind(Find<fw::BevelButton>(this, "BBI1", fw::kNoIndex)->OnOpen, "BBI1_Open", this, &MW_MW::BBI1_Open);
  fw::Bind(Find<fw::BevelButton>(this, "BBI1", fw::kNoIndex)->OnAction, "BBI1_Action", this, &MW_MW::BBI1_Action);
  // 140 RMCV
  {
    auto* c = New<fw::Canvas>();
    AddControl("RMCV", c);
  }
  Find<fw::Canvas>(this, "RMCV", fw::kNoIndex)->Backdrop = PictureRepeat();
  ApplyDesign(this, "RMCV", fw::kNoIndex);
  fw::Bind(Find<fw::Canvas>(this, "RMCV", fw::kNoIndex)->OnMouseDrag, "RMCV_MouseDrag", this, &MW_MW::RMCV_MouseDrag);
  fw::Bind(Find<fw::Canvas>(this, "RMCV", fw::kNoIndex)->OnMouseDown, "RMCV_MouseDown", this, &MW_MW::RMCV_MouseDown);
  fw::Bind(Find<fw::Canvas>(this, "RMCV", fw::kNoIndex)->OnConstructContextualMenu, "RMCV_ConstructContextualMenu", this, &MW_MW::RMCV_ConstructContextualMenu);
  fw::Bind(Find<fw::Canvas>(this, "RMCV", fw::kNoIndex)->OnContextualMenuAction, "RMCV_ContextualMenuAction", this, &MW_MW::RMCV_ContextualMenuAction);
  // 141 ST(0)
  {
    auto* c = New<MW_ST>();
    c->Constructor(0);
    AddControl("ST", c);
  }
  ApplyDesign(this, "ST", 0);
  // 142 ST(1)
  {
    auto* c = New<MW_ST>();
    c->Constructor(1);
    AddControl("ST", c);
  }
  ApplyDesign(this, "ST", 1);
  // 143 ST(2)
  {
    auto* c = New<MW_ST>();
    c->Constructor(2);
    AddControl("ST", c);
  }
  ApplyDesign(this, "ST", 2);
  // 144 BBI2
  {
    auto* c = New<fw::BevelButton>();
    AddControl("BBI2", c);
  }
  ApplyDesign(this, "BBI2", fw::kNoIndex);
  fw::Bind(Find<fw::BevelButton>(this, "BBI2", fw::kNoIndex)->OnOpen, "BBI2_Open", this, &MW_MW::BBI2_Open);
  fw::Bind(Find<fw::BevelButton>(this, "BBI2", fw::kNoIndex)->OnAction, "BBI2_Action", this, &MW_MW::BBI2_Action);
  // 145 BBI3
  {
    auto* c = New<fw::BevelButton>();
    AddControl("BBI3", c);
  }
  ApplyDesign(this, "BBI3", fw::kNoIndex);
  fw::Bind(Find<fw::BevelButton>(this, "BBI3", fw::kNoIndex)->OnOpen, "BBI3_Open", this, &MW_MW::BBI3_Open);
  fw::Bind(Find<fw::BevelButton>(this, "BBI3", fw::kNoIndex)->OnAction, "BBI3_Action", this, &MW_MW::BBI3_Action);
  // 146 Ti2
  {
    auto* c = New<fw::Timer>();
    AddControl("Ti2", c);
  }
  ApplyDesign(this, "Ti2", fw::kNoIndex);
  fw::Bind(Find<fw::Timer>(this, "Ti2", fw::kNoIndex)->OnAction, "Ti2_Action", this, &MW_MW::Ti2_Action);
  // 147 NP(0)
  {
    auto* c = New<MW_NP>();
    c->Constructor(0);
    AddControl("NP", c);
  }
  ApplyDesign(this, "NP", 0);
  fw::Bind(Find<fw::NotePlayer>(this, "NP", 0)->OnOpen, "NP_Open", this, &MW_MW::NP_Open);
  // 148 NP(1)
  {
    auto* c = New<MW_NP>();
    c->Constructor(1);
    AddControl("NP", c);
  }
  ApplyDesign(this, "NP", 1);
  fw::Bind(Find<fw::NotePlayer>(this, "NP", 1)->OnOpen, "NP_Open", this, &MW_MW::NP_Open);
  // 149 Data0
  {
    auto* c = New<fw::Label>();
    AddControl("Data0", c);
  }
  ApplyDesign(this, "Data0", fw::kNoIndex);
  // 150 LB0
  {
    auto* c = New<fw::ListBox>();
    AddControl("LB0", c);
  }
  ApplyDesign(this, "LB0", fw::kNoIndex);
  fw::Bind(Find<fw::ListBox>(this, "LB0", fw::kNoIndex)->OnDoubleClick, "LB0_DoubleClick", this, &MW_MW::LB0_DoubleClick);
  fw::Bind(Find<fw::ListBox>(this, "LB0", fw::kNoIndex)->OnDragRow, "LB0_DragRow", this, &MW_MW::LB0_DragRow);
  fw::Bind(Find<fw::ListBox>(this, "LB0", fw::kNoIndex)->OnOpen, "LB0_Open", this, &MW_MW::LB0_Open);
  fw::Bind(Find<fw::ListBox>(this, "LB0", fw::kNoIndex)->OnCellBackgroundPaint, "LB0_CellBackgroundPaint", this, &MW_MW::LB0_CellBackgroundPaint);
  fw::Bind(Find<fw::ListBox>(this, "LB0", fw::kNoIndex)->OnMouseDown, "LB0_MouseDown", this, &MW_MW::LB0_MouseDown);
  fw::Bind(Find<fw::ListBox>(this, "LB0", fw::kNoIndex)->OnMouseDrag, "LB0_MouseDrag", this, &MW_MW::LB0_MouseDrag);
  fw::Bind(Find<fw::ListBox>(this, "LB0", fw::kNoIndex)->OnMouseUp, "LB0_MouseUp", this, &MW_MW::LB0_MouseUp);
  fw::Bind(Find<fw::ListBox>(this, "LB0", fw::kNoIndex)->OnDropObject, "LB0_DropObject", this, &MW_MW::LB0_DropObject);
}
