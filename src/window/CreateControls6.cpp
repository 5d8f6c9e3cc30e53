// Generated from the window's design tables; do not edit by hand.
// The window's creation step 6: controls 181 to 210, each created, added,
// given its picture and design values and bound, before the next one.
#include "app/MW.h"
#include "app/Pictures.h"
#include "window/ControlSets.h"
#include "window/Creation.h"
#include "window/Design.h"

using creation::ApplyDesign;
using creation::Find;

void MW_MW::CreateControls6() {
  // 181 ST(34)
  {
    auto* c = New<MW_ST>();
    c->Constructor(34);
    AddControl("ST", c);
  }
  ApplyDesign(this, "ST", 34);
  // 182 ST(28)
  {
    auto* c = New<MW_ST>();
    c->Constructor(28);
    AddControl("ST", c);
  }
  ApplyDesign(this, "ST", 28);
  // 183 CordData(0)
  {
    auto* c = New<MW_CordData>();
    c->Constructor(0);
    AddControl("CordData", c);
  }
  ApplyDesign(this, "CordData", 0);
  // 184 ST(30)
  {
    auto* c = New<MW_ST>();
    c->Constructor(30);
    AddControl("ST", c);
  }
  ApplyDesign(this, "ST", 30);
  // 185 PMS
  {
    auto* c = New<fw::PopupMenu>();
    AddControl("PMS", c);
  }
  ApplyDesign(this, "PMS", fw::kNoIndex);
  fw::Bind(Find<fw::PopupMenu>(this, "PMS", fw::kNoIndex)->OnChange, "PMS_Change", this, &MW_MW::PMS_Change);
  fw::Bind(Find<fw::PopupMenu>(this, "PMS", fw::kNoIndex)->OnOpen, "PMS_Open", this, &MW_MW::PMS_Open);
  // 186 ST(32)
  {
    auto* c = New<MW_ST>();
    c->Constructor(32);
    AddControl("ST", c);
  }
  ApplyDesign(this, "ST", 32);
  // 187 ST(33)
  {
    auto* c = New<MW_ST>();
    c->Constructor(33);
    AddControl("ST", c);
  }
  ApplyDesign(this, "ST", 33);
  // 188 PBS
  {
    auto* c = New<fw::PushButton>();
    AddControl("PBS", c);
  }
  ApplyDesign(this, "PBS", fw::kNoIndex);
  fw::Bind(Find<fw::PushButton>(this, "PBS", fw::kNoIndex)->OnAction, "PBS_Action", this, &MW_MW::PBS_Action);
  // 189 SLN(0)
  {
    auto* c = New<MW_SLN>();
    c->Constructor(0);
    AddControl("SLN", c);
  }
  ApplyDesign(this, "SLN", 0);
  fw::Bind(Find<fw::Slider>(this, "SLN", 0)->OnValueChanged, "SLN_ValueChanged", this, &MW_MW::SLN_ValueChanged);
  // 190 SLN(1)
  {
    auto* c = New<MW_SLN>();
    c->Constructor(1);
    AddControl("SLN", c);
  }
  ApplyDesign(this, "SLN", 1);
  fw::Bind(Find<fw::Slider>(this, "SLN", 1)->OnValueChanged, "SLN_ValueChanged", this, &MW_MW::SLN_ValueChanged);
  // 191 SLN(2)
  {
    auto* c = New<MW_SLN>();
    c->Constructor(2);
    AddControl("SLN", c);
  }
  ApplyDesign(this, "SLN", 2);
  fw::Bind(Find<fw::Slider>(this, "SLN", 2)->OnValueChanged, "SLN_ValueChanged", this, &MW_MW::SLN_ValueChanged);
  // 192 SLN(3)
  {
    auto* c = New<MW_SLN>();
    c->Constructor(3);
    AddControl("SLN", c);
  }
  ApplyDesign(this, "SLN", 3);
  fw::Bind(Find<fw::Slider>(this, "SLN", 3)->OnValueChanged, "SLN_ValueChanged", this, &MW_MW::SLN_ValueChanged);
  // 193 SLN(4)
  {
    auto* c = New<MW_SLN>();
    c->Constructor(4);
    AddControl("SLN", c);
  }
  ApplyDesign(this, "SLN", 4);
  fw::Bind(Find<fw::Slider>(this, "SLN", 4)->OnValueChanged, "SLN_ValueChanged", this, &MW_MW::SLN_ValueChanged);
  // 194 SLN(5)
  {
    auto* c = New<MW_SLN>();
    c->Constructor(5);
    AddControl("SLN", c);
  }
  ApplyDesign(this, "SLN", 5);
  fw::Bind(Find<fw::Slider>(this, "SLN", 5)->OnValueChanged, "SLN_ValueChanged", this, &MW_MW::SLN_ValueChanged);
  // 195 SLN(6)
  {
    auto* c = New<MW_SLN>();
    c->Constructor(6);
    AddControl("SLN", c);
  }
  ApplyDesign(this, "SLN", 6);
  fw::Bind(Find<fw::Slider>(this, "SLN", 6)->OnValueChanged, "SLN_ValueChanged", this, &MW_MW::SLN_ValueChanged);
  // 196 SLN(7)
  {
    auto* c = New<MW_SLN>();
    c->Constructor(7);
    AddControl("SLN", c);
  }
  ApplyDesign(this, "SLN", 7);
  fw::Bind(Find<fw::Slider>(this, "SLN", 7)->OnValueChanged, "SLN_ValueChanged", this, &MW_MW::SLN_ValueChanged);
  // 197 SLN(8)
  {
    auto* c = New<MW_SLN>();
    c->Constructor(8);
    AddControl("SLN", c);
  }
  ApplyDesign(this, "SLN", 8);
  fw::Bind(Find<fw::Slider>(this, "SLN", 8)->OnValueChanged, "SLN_ValueChanged", this, &MW_MW::SLN_ValueChanged);
  // 198 SLN(9)
  {
    auto* c = New<MW_SLN>();
    c->Constructor(9);
    AddControl("SLN", c);
  }
  ApplyDesign(this, "SLN", 9);
  fw::Bind(Find<fw::Slider>(this, "SLN", 9)->OnValueChanged, "SLN_ValueChanged", this, &MW_MW::SLN_ValueChanged);
  // 199 SLN(10)
  {
    auto* c = New<MW_SLN>();
    c->Constructor(10);
    AddControl("SLN", c);
  }
  ApplyDesign(this, "SLN", 10);
  fw::Bind(Find<fw::Slider>(this, "SLN", 10)->OnValueChanged, "SLN_ValueChanged", this, &MW_MW::SLN_ValueChanged);
  // 200 SLN(11)
  {
    auto* c = New<MW_SLN>();
    c->Constructor(11);
    AddControl("SLN", c);
  }
  ApplyDesign(this, "SLN", 11);
  fw::Bind(Find<fw::Slider>(this, "SLN", 11)->OnValueChanged, "SLN_ValueChanged", this, &MW_MW::SLN_ValueChanged);
  // 201 EFN(0)
  {
    auto* c = New<MW_EFN>();
    c->Constructor(0);
    AddControl("EFN", c);
  }
  ApplyDesign(this, "EFN", 0);
  // 202 EFN(1)
  {
    auto* c = New<MW_EFN>();
    c->Constructor(1);
    AddControl("EFN", c);
  }
  ApplyDesign(this, "EFN", 1);
  // 203 EFN(2)
  {
    auto* c = New<MW_EFN>();
    c->Constructor(2);
    AddControl("EFN", c);
  }
  ApplyDesign(this, "EFN", 2);
  // 204 EFN(3)
  {
    auto* c = New<MW_EFN>();
    c->Constructor(3);
    AddControl("EFN", c);
  }
  ApplyDesign(this, "EFN", 3);
  // 205 EFN(4)
  {
    auto* c = New<MW_EFN>();
    c->Constructor(4);
    AddControl("EFN", c);
  }
  ApplyDesign(this, "EFN", 4);
  // 206 EFN(5)
  {
    auto* c = New<MW_EFN>();
    c->Constructor(5);
    AddControl("EFN", c);
  }
  ApplyDesign(this, "EFN", 5);
  // 207 EFN(6)
  {
    auto* c = New<MW_EFN>();
    c->Constructor(6);
    AddControl("EFN", c);
  }
  ApplyDesign(this, "EFN", 6);
  // 208 EFN(7)
  {
    auto* c = New<MW_EFN>();
    c->Constructor(7);
    AddControl("EFN", c);
  }
  ApplyDesign(this, "EFN", 7);
  // 209 EFN(8)
  {
    auto* c = New<MW_EFN>();
    c->Constructor(8);
    AddControl("EFN", c);
  }
  ApplyDesign(this, "EFN", 8);
  // 210 EFN(9)
  {
    auto* c = New<MW_EFN>();
    c->Constructor(9);
    AddControl("EFN", c);
  }
  ApplyDesign(this, "EFN", 9);
}
