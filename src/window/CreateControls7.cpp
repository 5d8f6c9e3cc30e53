// Generated from the window's design tables; do not edit by hand.
// The window's creation step 7: controls 211 to 240, each created, added,
// given its picture and design values and bound, before the next one.
#include "app/MW.h"
#include "app/Pictures.h"
#include "window/ControlSets.h"
#include "window/Creation.h"
#include "window/Design.h"

using creation::ApplyDesign;
using creation::Find;

void MW_MW::CreateControls7() {
  // 211 EFN(10)
  {
    auto* c = New<MW_EFN>();
    c->Constructor(10);
    AddControl("EFN", c);
  }
  ApplyDesign(this, "EFN", 10);
  // 212 EFN(11)
  {
    auto* c = New<MW_EFN>();
    c->Constructor(11);
    AddControl("EFN", c);
  }
  ApplyDesign(this, "EFN", 11);
  // 213 EFS(0)
  {
    auto* c = New<MW_EFS>();
    c->Constructor(0);
    AddControl("EFS", c);
  }
  ApplyDesign(this, "EFS", 0);
  fw::Bind(Find<fw::TextField>(this, "EFS", 0)->OnOpen, "EFS_Open", this, &MW_MW::EFS_Open);
  // 214 EFS(1)
  {
    auto* c = New<MW_EFS>();
    c->Constructor(1);
    AddControl("EFS", c);
  }
  ApplyDesign(this, "EFS", 1);
  fw::Bind(Find<fw::TextField>(this, "EFS", 1)->OnOpen, "EFS_Open", this, &MW_MW::EFS_Open);
  // 215 EFS(2)
  {
    auto* c = New<MW_EFS>();
    c->Constructor(2);
    AddControl("EFS", c);
  }
  ApplyDesign(this, "EFS", 2);
  fw::Bind(Find<fw::TextField>(this, "EFS", 2)->OnOpen, "EFS_Open", this, &MW_MW::EFS_Open);
  // 216 EFS(3)
  {
    auto* c = New<MW_EFS>();
    c->Constructor(3);
    AddControl("EFS", c);
  }
  ApplyDesign(this, "EFS", 3);
  fw::Bind(Find<fw::TextField>(this, "EFS", 3)->OnOpen, "EFS_Open", this, &MW_MW::EFS_Open);
  // 217 EFS(4)
  {
    auto* c = New<MW_EFS>();
    c->Constructor(4);
    AddControl("EFS", c);
  }
  ApplyDesign(this, "EFS", 4);
  fw::Bind(Find<fw::TextField>(this, "EFS", 4)->OnOpen, "EFS_Open", this, &MW_MW::EFS_Open);
  // 218 EFS(5)
  {
    auto* c = New<MW_EFS>();
    c->Constructor(5);
    AddControl("EFS", c);
  }
  ApplyDesign(this, "EFS", 5);
  fw::Bind(Find<fw::TextField>(this, "EFS", 5)->OnOpen, "EFS_Open", this, &MW_MW::EFS_Open);
  // 219 EFS(6)
  {
    auto* c = New<MW_EFS>();
    c->Constructor(6);
    AddControl("EFS", c);
  }
  ApplyDesign(this, "EFS", 6);
  fw::Bind(Find<fw::TextField>(this, "EFS", 6)->OnOpen, "EFS_Open", this, &MW_MW::EFS_Open);
  // 220 EFS(7)
  {
    auto* c = New<MW_EFS>();
    c->Constructor(7);
    AddControl("EFS", c);
  }
  ApplyDesign(this, "EFS", 7);
  fw::Bind(Find<fw::TextField>(this, "EFS", 7)->OnOpen, "EFS_Open", this, &MW_MW::EFS_Open);
  // 221 EFS(8)
  {
    auto* c = New<MW_EFS>();
    c->Constructor(8);
    AddControl("EFS", c);
  }
  ApplyDesign(this, "EFS", 8);
  fw::Bind(Find<fw::TextField>(this, "EFS", 8)->OnOpen, "EFS_Open", this, &MW_MW::EFS_Open);
  // 222 EFS(9)
  {
    auto* c = New<MW_EFS>();
    c->Constructor(9);
    AddControl("EFS", c);
  }
  ApplyDesign(this, "EFS", 9);
  fw::Bind(Find<fw::TextField>(this, "EFS", 9)->OnOpen, "EFS_Open", this, &MW_MW::EFS_Open);
  // 223 EFS(10)
  {
    auto* c = New<MW_EFS>();
    c->Constructor(10);
    AddControl("EFS", c);
  }
  ApplyDesign(this, "EFS", 10);
  fw::Bind(Find<fw::TextField>(this, "EFS", 10)->OnOpen, "EFS_Open", this, &MW_MW::EFS_Open);
  // 224 EFS(11)
  {
    auto* c = New<MW_EFS>();
    c->Constructor(11);
    AddControl("EFS", c);
  }
  ApplyDesign(this, "EFS", 11);
  fw::Bind(Find<fw::TextField>(this, "EFS", 11)->OnOpen, "EFS_Open", this, &MW_MW::EFS_Open);
  // 225 EFF(2)
  {
    auto* c = New<MW_EFF>();
    c->Constructor(2);
    AddControl("EFF", c);
  }
  ApplyDesign(this, "EFF", 2);
  // 226 EFF(3)
  {
    auto* c = New<MW_EFF>();
    c->Constructor(3);
    AddControl("EFF", c);
  }
  ApplyDesign(this, "EFF", 3);
  // 227 EFF(4)
  {
    auto* c = New<MW_EFF>();
    c->Constructor(4);
    AddControl("EFF", c);
  }
  ApplyDesign(this, "EFF", 4);
  // 228 EFF(5)
  {
    auto* c = New<MW_EFF>();
    c->Constructor(5);
    AddControl("EFF", c);
  }
  ApplyDesign(this, "EFF", 5);
  // 229 EFF(6)
  {
    auto* c = New<MW_EFF>();
    c->Constructor(6);
    AddControl("EFF", c);
  }
  ApplyDesign(this, "EFF", 6);
  // 230 EFF(7)
  {
    auto* c = New<MW_EFF>();
    c->Constructor(7);
    AddControl("EFF", c);
  }
  ApplyDesign(this, "EFF", 7);
  // 231 EFF(8)
  {
    auto* c = New<MW_EFF>();
    c->Constructor(8);
    AddControl("EFF", c);
  }
  ApplyDesign(this, "EFF", 8);
  // 232 EFF(9)
  {
    auto* c = New<MW_EFF>();
    c->Constructor(9);
    AddControl("EFF", c);
  }
  ApplyDesign(this, "EFF", 9);
  // 233 EFF(10)
  {
    auto* c = New<MW_EFF>();
    c->Constructor(10);
    AddControl("EFF", c);
  }
  ApplyDesign(this, "EFF", 10);
  // 234 EFF(11)
  {
    auto* c = New<MW_EFF>();
    c->Constructor(11);
    AddControl("EFF", c);
  }
  ApplyDesign(this, "EFF", 11);
  // 235 EFF(1)
  {
    auto* c = New<MW_EFF>();
    c->Constructor(1);
    AddControl("EFF", c);
  }
  ApplyDesign(this, "EFF", 1);
  // 236 EFF(0)
  {
    auto* c = New<MW_EFF>();
    c->Constructor(0);
    AddControl("EFF", c);
  }
  ApplyDesign(this, "EFF", 0);
  // 237 EFR(0)
  {
    auto* c = New<MW_EFR>();
    c->Constructor(0);
    AddControl("EFR", c);
  }
  ApplyDesign(this, "EFR", 0);
  // 238 EFR(7)
  {
    auto* c = New<MW_EFR>();
    c->Constructor(7);
    AddControl("EFR", c);
  }
  ApplyDesign(this, "EFR", 7);
  // 239 EFR(8)
  {
    auto* c = New<MW_EFR>();
    c->Constructor(8);
    AddControl("EFR", c);
  }
  ApplyDesign(this, "EFR", 8);
  // 240 EFR(9)
  {
    auto* c = New<MW_EFR>();
    c->Constructor(9);
    AddControl("EFR", c);
  }
  ApplyDesign(this, "EFR", 9);
}
