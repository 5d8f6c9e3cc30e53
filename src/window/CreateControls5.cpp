// Generated from the window's design tables; do not edit by hand.
// The window's creation step 5: controls 151 to 180, each created, added,
// given its picture and design values and bound, before the next one.
#include "app/MW.h"
#include "app/Pictures.h"
#include "window/ControlSets.h"
#include "window/Creation.h"
#include "window/Design.h"

using creation::ApplyDesign;
using creation::Find;

void MW_MW::CreateControls5() {
  // 151 MBB(0)
  {
    auto* c = New<MW_MBB>();
    c->Constructor(0);
    AddControl("MBB", c);
  }
  ApplyDesign(this, "MBB", 0);
  fw::Bind(Find<fw::BevelButton>(this, "MBB", 0)->OnAction, "MBB_Action", this, &MW_MW::MBB_Action);
  // 152 MBB(1)
  {
    auto* c = New<MW_MBB>();
    c->Constructor(1);
    AddControl("MBB", c);
  }
  ApplyDesign(this, "MBB", 1);
  fw::Bind(Find<fw::BevelButton>(this, "MBB", 1)->OnAction, "MBB_Action", this, &MW_MW::MBB_Action);
  // 153 MBB(2)
  {
    auto* c = New<MW_MBB>();
    c->Constructor(2);
    AddControl("MBB", c);
  }
  ApplyDesign(this, "MBB", 2);
  fw::Bind(Find<fw::BevelButton>(this, "MBB", 2)->OnAction, "MBB_Action", this, &MW_MW::MBB_Action);
  // 154 MBB(3)
  {
    auto* c = New<MW_MBB>();
    c->Constructor(3);
    AddControl("MBB", c);
  }
  ApplyDesign(this, "MBB", 3);
  fw::Bind(Find<fw::BevelButton>(this, "MBB", 3)->OnAction, "MBB_Action", this, &MW_MW::MBB_Action);
  // 155 MBB(4)
  {
    auto* c = New<MW_MBB>();
    c->Constructor(4);
    AddControl("MBB", c);
  }
  ApplyDesign(this, "MBB", 4);
  fw::Bind(Find<fw::BevelButton>(this, "MBB", 4)->OnAction, "MBB_Action", this, &MW_MW::MBB_Action);
  // 156 MBB(5)
  {
    auto* c = New<MW_MBB>();
    c->Constructor(5);
    AddControl("MBB", c);
  }
  ApplyDesign(this, "MBB", 5);
  fw::Bind(Find<fw::BevelButton>(this, "MBB", 5)->OnAction, "MBB_Action", this, &MW_MW::MBB_Action);
  // 157 MBB(6)
  {
    auto* c = New<MW_MBB>();
    c->Constructor(6);
    AddControl("MBB", c);
  }
  ApplyDesign(this, "MBB", 6);
  fw::Bind(Find<fw::BevelButton>(this, "MBB", 6)->OnAction, "MBB_Action", this, &MW_MW::MBB_Action);
  // 158 PlayCV(1)
  {
    auto* c = New<MW_PlayCV>();
    c->Constructor(1);
    AddControl("PlayCV", c);
  }
  Find<fw::Canvas>(this, "PlayCV", 1)->Backdrop = PictureStopButton();
  ApplyDesign(this, "PlayCV", 1);
  fw::Bind(Find<fw::Canvas>(this, "PlayCV", 1)->OnMouseExit, "PlayCV_MouseExit", this, &MW_MW::PlayCV_MouseExit);
  fw::Bind(Find<fw::Canvas>(this, "PlayCV", 1)->OnMouseEnter, "PlayCV_MouseEnter", this, &MW_MW::PlayCV_MouseEnter);
  fw::Bind(Find<fw::Canvas>(this, "PlayCV", 1)->OnMouseUp, "PlayCV_MouseUp", this, &MW_MW::PlayCV_MouseUp);
  fw::Bind(Find<fw::Canvas>(this, "PlayCV", 1)->OnMouseDown, "PlayCV_MouseDown", this, &MW_MW::PlayCV_MouseDown);
  // 159 ST(6)
  {
    auto* c = New<MW_ST>();
    c->Constructor(6);
    AddControl("ST", c);
  }
  ApplyDesign(this, "ST", 6);
  // 160 EF(1)
  {
    auto* c = New<MW_EF>();
    c->Constructor(1);
    AddControl("EF", c);
  }
  ApplyDesign(this, "EF", 1);
  fw::Bind(Find<fw::TextArea>(this, "EF", 1)->OnLostFocus, "EF_LostFocus", this, &MW_MW::EF_LostFocus);
  fw::Bind(Find<fw::TextArea>(this, "EF", 1)->OnOpen, "EF_Open", this, &MW_MW::EF_Open);
  fw::Bind(Find<fw::TextArea>(this, "EF", 1)->OnGotFocus, "EF_GotFocus", this, &MW_MW::EF_GotFocus);
  fw::Bind(Find<fw::TextArea>(this, "EF", 1)->OnTextChange, "EF_TextChange", this, &MW_MW::EF_TextChange);
  // 161 CordData(1)
  {
    auto* c = New<MW_CordData>();
    c->Constructor(1);
    AddControl("CordData", c);
  }
  ApplyDesign(this, "CordData", 1);
  // 162 CordData(2)
  {
    auto* c = New<MW_CordData>();
    c->Constructor(2);
    AddControl("CordData", c);
  }
  ApplyDesign(this, "CordData", 2);
  // 163 CordData(3)
  {
    auto* c = New<MW_CordData>();
    c->Constructor(3);
    AddControl("CordData", c);
  }
  ApplyDesign(this, "CordData", 3);
  // 164 CordData(4)
  {
    auto* c = New<MW_CordData>();
    c->Constructor(4);
    AddControl("CordData", c);
  }
  ApplyDesign(this, "CordData", 4);
  // 165 CordData(5)
  {
    auto* c = New<MW_CordData>();
    c->Constructor(5);
    AddControl("CordData", c);
  }
  ApplyDesign(this, "CordData", 5);
  // 166 CordData(6)
  {
    auto* c = New<MW_CordData>();
    c->Constructor(6);
    AddControl("CordData", c);
  }
  ApplyDesign(this, "CordData", 6);
  // 167 CordData(7)
  {
    auto* c = New<MW_CordData>();
    c->Constructor(7);
    AddControl("CordData", c);
  }
  ApplyDesign(this, "CordData", 7);
  // 168 PlayCV(2)
  {
    auto* c = New<MW_PlayCV>();
    c->Constructor(2);
    AddControl("PlayCV", c);
  }
  Find<fw::Canvas>(this, "PlayCV", 2)->Backdrop = PictureRepeatButton();
  ApplyDesign(this, "PlayCV", 2);
  fw::Bind(Find<fw::Canvas>(this, "PlayCV", 2)->OnMouseExit, "PlayCV_MouseExit", this, &MW_MW::PlayCV_MouseExit);
  fw::Bind(Find<fw::Canvas>(this, "PlayCV", 2)->OnMouseEnter, "PlayCV_MouseEnter", this, &MW_MW::PlayCV_MouseEnter);
  fw::Bind(Find<fw::Canvas>(this, "PlayCV", 2)->OnMouseUp, "PlayCV_MouseUp", this, &MW_MW::PlayCV_MouseUp);
  fw::Bind(Find<fw::Canvas>(this, "PlayCV", 2)->OnMouseDown, "PlayCV_MouseDown", this, &MW_MW::PlayCV_MouseDown);
  // 169 Ti0
  {
    auto* c = New<fw::Timer>();
    AddControl("Ti0", c);
  }
  ApplyDesign(this, "Ti0", fw::kNoIndex);
  fw::Bind(Find<fw::Timer>(this, "Ti0", fw::kNoIndex)->OnAction, "Ti0_Action", this, &MW_MW::Ti0_Action);
  // 170 Ti21
  {
    auto* c = New<fw::Timer>();
    AddControl("Ti21", c);
  }
  ApplyDesign(this, "Ti21", fw::kNoIndex);
  fw::Bind(Find<fw::Timer>(this, "Ti21", fw::kNoIndex)->OnAction, "Ti21_Action", this, &MW_MW::Ti21_Action);
  // 171 Ti41
  {
    auto* c = New<fw::Timer>();
    AddControl("Ti41", c);
  }
  ApplyDesign(this, "Ti41", fw::kNoIndex);
  fw::Bind(Find<fw::Timer>(this, "Ti41", fw::kNoIndex)->OnAction, "Ti41_Action", this, &MW_MW::Ti41_Action);
  // 172 SystemCV(0)
  {
    auto* c = New<MW_SystemCV>();
    c->Constructor(0);
    AddControl("SystemCV", c);
  }
  Find<fw::Canvas>(this, "SystemCV", 0)->Backdrop = PicturerButton();
  ApplyDesign(this, "SystemCV", 0);
  fw::Bind(Find<fw::Canvas>(this, "SystemCV", 0)->OnMouseExit, "SystemCV_MouseExit", this, &MW_MW::SystemCV_MouseExit);
  fw::Bind(Find<fw::Canvas>(this, "SystemCV", 0)->OnMouseEnter, "SystemCV_MouseEnter", this, &MW_MW::SystemCV_MouseEnter);
  fw::Bind(Find<fw::Canvas>(this, "SystemCV", 0)->OnMouseUp, "SystemCV_MouseUp", this, &MW_MW::SystemCV_MouseUp);
  fw::Bind(Find<fw::Canvas>(this, "SystemCV", 0)->OnMouseDown, "SystemCV_MouseDown", this, &MW_MW::SystemCV_MouseDown);
  fw::Bind(Find<fw::Canvas>(this, "SystemCV", 0)->OnMouseDrag, "SystemCV_MouseDrag", this, &MW_MW::SystemCV_MouseDrag);
  // 173 SystemCV(1)
  {
    auto* c = New<MW_SystemCV>();
    c->Constructor(1);
    AddControl("SystemCV", c);
  }
  Find<fw::Canvas>(this, "SystemCV", 1)->Backdrop = PictureyButton();
  ApplyDesign(this, "SystemCV", 1);
  fw::Bind(Find<fw::Canvas>(this, "SystemCV", 1)->OnMouseExit, "SystemCV_MouseExit", this, &MW_MW::SystemCV_MouseExit);
  fw::Bind(Find<fw::Canvas>(this, "SystemCV", 1)->OnMouseEnter, "SystemCV_MouseEnter", this, &MW_MW::SystemCV_MouseEnter);
  fw::Bind(Find<fw::Canvas>(this, "SystemCV", 1)->OnMouseUp, "SystemCV_MouseUp", this, &MW_MW::SystemCV_MouseUp);
  fw::Bind(Find<fw::Canvas>(this, "SystemCV", 1)->OnMouseDown, "SystemCV_MouseDown", this, &MW_MW::SystemCV_MouseDown);
  fw::Bind(Find<fw::Canvas>(this, "SystemCV", 1)->OnMouseDrag, "SystemCV_MouseDrag", this, &MW_MW::SystemCV_MouseDrag);
  // 174 SystemCV(2)
  {
    auto* c = New<MW_SystemCV>();
    c->Constructor(2);
    AddControl("SystemCV", c);
  }
  Find<fw::Canvas>(this, "SystemCV", 2)->Backdrop = PicturegButton();
  ApplyDesign(this, "SystemCV", 2);
  fw::Bind(Find<fw::Canvas>(this, "SystemCV", 2)->OnMouseExit, "SystemCV_MouseExit", this, &MW_MW::SystemCV_MouseExit);
  fw::Bind(Find<fw::Canvas>(this, "SystemCV", 2)->OnMouseEnter, "SystemCV_MouseEnter", this, &MW_MW::SystemCV_MouseEnter);
  fw::Bind(Find<fw::Canvas>(this, "SystemCV", 2)->OnMouseUp, "SystemCV_MouseUp", this, &MW_MW::SystemCV_MouseUp);
  fw::Bind(Find<fw::Canvas>(this, "SystemCV", 2)->OnMouseDown, "SystemCV_MouseDown", this, &MW_MW::SystemCV_MouseDown);
  fw::Bind(Find<fw::Canvas>(this, "SystemCV", 2)->OnMouseDrag, "SystemCV_MouseDrag", this, &MW_MW::SystemCV_MouseDrag);
  // 175 ST(20)
  {
    auto* c = New<MW_ST>();
    c->Constructor(20);
    AddControl("ST", c);
  }
  ApplyDesign(this, "ST", 20);
  // 176 DelayTimer
  {
    auto* c = New<fw::Timer>();
    AddControl("DelayTimer", c);
  }
  ApplyDesign(this, "DelayTimer", fw::kNoIndex);
  fw::Bind(Find<fw::Timer>(this, "DelayTimer", fw::kNoIndex)->OnAction, "DelayTimer_Action", this, &MW_MW::DelayTimer_Action);
  // 177 ST(25)
  {
    auto* c = New<MW_ST>();
    c->Constructor(25);
    AddControl("ST", c);
  }
  ApplyDesign(this, "ST", 25);
  // 178 SpeakerCV
  {
    auto* c = New<fw::Canvas>();
    AddControl("SpeakerCV", c);
  }
  Find<fw::Canvas>(this, "SpeakerCV", fw::kNoIndex)->Backdrop = PictureSpeaker0();
  ApplyDesign(this, "SpeakerCV", fw::kNoIndex);
  // 179 EF(0)
  {
    auto* c = New<MW_EF>();
    c->Constructor(0);
    AddControl("EF", c);
  }
  ApplyDesign(this, "EF", 0);
  fw::Bind(Find<fw::TextArea>(this, "EF", 0)->OnLostFocus, "EF_LostFocus", this, &MW_MW::EF_LostFocus);
  fw::Bind(Find<fw::TextArea>(this, "EF", 0)->OnOpen, "EF_Open", this, &MW_MW::EF_Open);
  fw::Bind(Find<fw::TextArea>(this, "EF", 0)->OnGotFocus, "EF_GotFocus", this, &MW_MW::EF_GotFocus);
  fw::Bind(Find<fw::TextArea>(this, "EF", 0)->OnTextChange, "EF_TextChange", this, &MW_MW::EF_TextChange);
  // 180 DCanvas(1)
  {
    auto* c = New<MW_DCanvas>();
    c->Constructor(1);
    AddControl("DCanvas", c);
  }
  Find<fw::Canvas>(this, "DCanvas", 1)->Backdrop = PictureDisplay2();
  ApplyDesign(this, "DCanvas", 1);
}
