// Generated from the window's design tables; do not edit by hand.
// The window's creation step 8: controls 241 to 255, each created, added,
// given its picture and design values and bound, before the next one.
#include "app/MW.h"
#include "app/Pictures.h"
#include "window/ControlSets.h"
#include "window/Creation.h"
#include "window/Design.h"

using creation::ApplyDesign;
using creation::Find;

void MW_MW::CreateControls8() {
  // 241 EFR(10)
  {
    auto* c = New<MW_EFR>();
    c->Constructor(10);
    AddControl("EFR", c);
  }
  ApplyDesign(this, "EFR", 10);
  // 242 EFR(11)
  {
    auto* c = New<MW_EFR>();
    c->Constructor(11);
    AddControl("EFR", c);
  }
  ApplyDesign(this, "EFR", 11);
  // 243 EFR(6)
  {
    auto* c = New<MW_EFR>();
    c->Constructor(6);
    AddControl("EFR", c);
  }
  ApplyDesign(this, "EFR", 6);
  // 244 EFR(5)
  {
    auto* c = New<MW_EFR>();
    c->Constructor(5);
    AddControl("EFR", c);
  }
  ApplyDesign(this, "EFR", 5);
  // 245 EFR(4)
  {
    auto* c = New<MW_EFR>();
    c->Constructor(4);
    AddControl("EFR", c);
  }
  ApplyDesign(this, "EFR", 4);
  // 246 EFR(3)
  {
    auto* c = New<MW_EFR>();
    c->Constructor(3);
    AddControl("EFR", c);
  }
  ApplyDesign(this, "EFR", 3);
  // 247 EFR(2)
  {
    auto* c = New<MW_EFR>();
    c->Constructor(2);
    AddControl("EFR", c);
  }
  ApplyDesign(this, "EFR", 2);
  // 248 EFR(1)
  {
    auto* c = New<MW_EFR>();
    c->Constructor(1);
    AddControl("EFR", c);
  }
  ApplyDesign(this, "EFR", 1);
  // 249 Ti4
  {
    auto* c = New<fw::Timer>();
    AddControl("Ti4", c);
  }
  ApplyDesign(this, "Ti4", fw::kNoIndex);
  fw::Bind(Find<fw::Timer>(this, "Ti4", fw::kNoIndex)->OnAction, "Ti4_Action", this, &MW_MW::Ti4_Action);
  // 250 ST(4)
  {
    auto* c = New<MW_ST>();
    c->Constructor(4);
    AddControl("ST", c);
  }
  ApplyDesign(this, "ST", 4);
  // 251 ST(35)
  {
    auto* c = New<MW_ST>();
    c->Constructor(35);
    AddControl("ST", c);
  }
  ApplyDesign(this, "ST", 35);
  // 252 BCV
  {
    auto* c = New<fw::Canvas>();
    AddControl("BCV", c);
  }
  Find<fw::Canvas>(this, "BCV", fw::kNoIndex)->Backdrop = PicturePianoIcon0();
  ApplyDesign(this, "BCV", fw::kNoIndex);
  fw::Bind(Find<fw::Canvas>(this, "BCV", fw::kNoIndex)->OnMouseDown, "BCV_MouseDown", this, &MW_MW::BCV_MouseDown);
  fw::Bind(Find<fw::Canvas>(this, "BCV", fw::kNoIndex)->OnMouseUp, "BCV_MouseUp", this, &MW_MW::BCV_MouseUp);
  fw::Bind(Find<fw::Canvas>(this, "BCV", fw::kNoIndex)->OnMouseEnter, "BCV_MouseEnter", this, &MW_MW::BCV_MouseEnter);
  fw::Bind(Find<fw::Canvas>(this, "BCV", fw::kNoIndex)->OnMouseExit, "BCV_MouseExit", this, &MW_MW::BCV_MouseExit);
  // 253 ST(36)
  {
    auto* c = New<MW_ST>();
    c->Constructor(36);
    AddControl("ST", c);
  }
  ApplyDesign(this, "ST", 36);
  // 254 DCanvas(2)
  {
    auto* c = New<MW_DCanvas>();
    c->Constructor(2);
    AddControl("DCanvas", c);
  }
  Find<fw::Canvas>(this, "DCanvas", 2)->Backdrop = PictureDisplay3();
  ApplyDesign(this, "DCanvas", 2);
  // 255 ST(26)
  {
    auto* c = New<MW_ST>();
    c->Constructor(26);
    AddControl("ST", c);
  }
  ApplyDesign(this, "ST", 26);
}
