// Generated from the layout tables; do not edit by hand.
// Creation step 3 of the main window: 30 controls, each created, added,
// given its pictures and design record, and bound, in this order.
#include "app/MW.h"
#include "app/Pictures.h"
#include "window/ControlSets.h"
#include "window/Design.h"

void MW_MW::CreateControls3() {
  {  // CTBB(20)
    auto* c = New<MW_CTBB>();
    c->Constructor(20);
    AddControl(QStringLiteral("CTBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("CTBB"), 20).As<fw::BevelButton>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("CTBB"), 20));
    fw::Bind(ctl->OnOpen, QStringLiteral("CTBB_Open"), this, &MW_MW::CTBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("CTBB_Action"), this, &MW_MW::CTBB_Action);
    fw::Bind(ctl->OnMouseExit, QStringLiteral("CTBB_MouseExit"), this, &MW_MW::CTBB_MouseExit);
  }
  {  // CTBB(21)
    auto* c = New<MW_CTBB>();
    c->Constructor(21);
    AddControl(QStringLiteral("CTBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("CTBB"), 21).As<fw::BevelButton>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("CTBB"), 21));
    fw::Bind(ctl->OnOpen, QStringLiteral("CTBB_Open"), this, &MW_MW::CTBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("CTBB_Action"), this, &MW_MW::CTBB_Action);
    fw::Bind(ctl->OnMouseExit, QStringLiteral("CTBB_MouseExit"), this, &MW_MW::CTBB_MouseExit);
  }
  {  // CTBB(22)
    auto* c = New<MW_CTBB>();
    c->Constructor(22);
    AddControl(QStringLiteral("CTBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("CTBB"), 22).As<fw::BevelButton>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("CTBB"), 22));
    fw::Bind(ctl->OnOpen, QStringLiteral("CTBB_Open"), this, &MW_MW::CTBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("CTBB_Action"), this, &MW_MW::CTBB_Action);
    fw::Bind(ctl->OnMouseExit, QStringLiteral("CTBB_MouseExit"), this, &MW_MW::CTBB_MouseExit);
  }
  {  // CTBB(23)
    auto* c = New<MW_CTBB>();
    c->Constructor(23);
    AddControl(QStringLiteral("CTBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("CTBB"), 23).As<fw::BevelButton>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("CTBB"), 23));
    fw::Bind(ctl->OnOpen, QStringLiteral("CTBB_Open"), this, &MW_MW::CTBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("CTBB_Action"), this, &MW_MW::CTBB_Action);
    fw::Bind(ctl->OnMouseExit, QStringLiteral("CTBB_MouseExit"), this, &MW_MW::CTBB_MouseExit);
  }
  {  // CTBB(24)
    auto* c = New<MW_CTBB>();
    c->Constructor(24);
    AddControl(QStringLiteral("CTBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("CTBB"), 24).As<fw::BevelButton>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("CTBB"), 24));
    fw::Bind(ctl->OnOpen, QStringLiteral("CTBB_Open"), this, &MW_MW::CTBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("CTBB_Action"), this, &MW_MW::CTBB_Action);
    fw::Bind(ctl->OnMouseExit, QStringLiteral("CTBB_MouseExit"), this, &MW_MW::CTBB_MouseExit);
  }
  {  // CTBB(25)
    auto* c = New<MW_CTBB>();
    c->Constructor(25);
    AddControl(QStringLiteral("CTBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("CTBB"), 25).As<fw::BevelButton>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("CTBB"), 25));
    fw::Bind(ctl->OnOpen, QStringLiteral("CTBB_Open"), this, &MW_MW::CTBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("CTBB_Action"), this, &MW_MW::CTBB_Action);
    fw::Bind(ctl->OnMouseExit, QStringLiteral("CTBB_MouseExit"), this, &MW_MW::CTBB_MouseExit);
  }
  {  // CTBB(26)
    auto* c = New<MW_CTBB>();
    c->Constructor(26);
    AddControl(QStringLiteral("CTBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("CTBB"), 26).As<fw::BevelButton>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("CTBB"), 26));
    fw::Bind(ctl->OnOpen, QStringLiteral("CTBB_Open"), this, &MW_MW::CTBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("CTBB_Action"), this, &MW_MW::CTBB_Action);
    fw::Bind(ctl->OnMouseExit, QStringLiteral("CTBB_MouseExit"), this, &MW_MW::CTBB_MouseExit);
  }
  {  // CTBB(27)
    auto* c = New<MW_CTBB>();
    c->Constructor(27);
    AddControl(QStringLiteral("CTBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("CTBB"), 27).As<fw::BevelButton>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("CTBB"), 27));
    fw::Bind(ctl->OnOpen, QStringLiteral("CTBB_Open"), this, &MW_MW::CTBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("CTBB_Action"), this, &MW_MW::CTBB_Action);
    fw::Bind(ctl->OnMouseExit, QStringLiteral("CTBB_MouseExit"), this, &MW_MW::CTBB_MouseExit);
  }
  {  // CTBB(28)
    auto* c = New<MW_CTBB>();
    c->Constructor(28);
    AddControl(QStringLiteral("CTBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("CTBB"), 28).As<fw::BevelButton>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("CTBB"), 28));
    fw::Bind(ctl->OnOpen, QStringLiteral("CTBB_Open"), this, &MW_MW::CTBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("CTBB_Action"), this, &MW_MW::CTBB_Action);
    fw::Bind(ctl->OnMouseExit, QStringLiteral("CTBB_MouseExit"), this, &MW_MW::CTBB_MouseExit);
  }
  {  // PatCV
    auto* c = New<fw::Canvas>();
    AddControl(QStringLiteral("PatCV"), c);
    auto ctl = ControlByName(QStringLiteral("PatCV")).As<fw::Canvas>();
    ctl->Backdrop = PicturePT09();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("PatCV"), fw::kNoIndex));
    fw::Bind(ctl->OnMouseDown, QStringLiteral("PatCV_MouseDown"), this, &MW_MW::PatCV_MouseDown);
    fw::Bind(ctl->OnConstructContextualMenu, QStringLiteral("PatCV_ConstructContextualMenu"), this, &MW_MW::PatCV_ConstructContextualMenu);
    fw::Bind(ctl->OnContextualMenuAction, QStringLiteral("PatCV_ContextualMenuAction"), this, &MW_MW::PatCV_ContextualMenuAction);
  }
  {  // CIBB
    auto* c = New<fw::BevelButton>();
    AddControl(QStringLiteral("CIBB"), c);
    auto ctl = ControlByName(QStringLiteral("CIBB")).As<fw::BevelButton>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("CIBB"), fw::kNoIndex));
    fw::Bind(ctl->OnAction, QStringLiteral("CIBB_Action"), this, &MW_MW::CIBB_Action);
  }
  {  // CST(0)
    auto* c = New<MW_CST>();
    c->Constructor(0);
    AddControl(QStringLiteral("CST"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("CST"), 0).As<fw::Label>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("CST"), 0));
  }
  {  // CST(1)
    auto* c = New<MW_CST>();
    c->Constructor(1);
    AddControl(QStringLiteral("CST"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("CST"), 1).As<fw::Label>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("CST"), 1));
  }
  {  // CST(2)
    auto* c = New<MW_CST>();
    c->Constructor(2);
    AddControl(QStringLiteral("CST"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("CST"), 2).As<fw::Label>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("CST"), 2));
  }
  {  // CST(3)
    auto* c = New<MW_CST>();
    c->Constructor(3);
    AddControl(QStringLiteral("CST"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("CST"), 3).As<fw::Label>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("CST"), 3));
  }
  {  // MCBB
    auto* c = New<fw::BevelButton>();
    AddControl(QStringLiteral("MCBB"), c);
    auto ctl = ControlByName(QStringLiteral("MCBB")).As<fw::BevelButton>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("MCBB"), fw::kNoIndex));
    fw::Bind(ctl->OnAction, QStringLiteral("MCBB_Action"), this, &MW_MW::MCBB_Action);
  }
  {  // RBN(1)
    auto* c = New<MW_RBN>();
    c->Constructor(1);
    AddControl(QStringLiteral("RBN"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("RBN"), 1).As<fw::RadioButton>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("RBN"), 1));
    fw::Bind(ctl->OnOpen, QStringLiteral("RBN_Open"), this, &MW_MW::RBN_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("RBN_Action"), this, &MW_MW::RBN_Action);
    fw::Bind(ctl->OnMouseEnter, QStringLiteral("RBN_MouseEnter"), this, &MW_MW::RBN_MouseEnter);
    fw::Bind(ctl->OnMouseExit, QStringLiteral("RBN_MouseExit"), this, &MW_MW::RBN_MouseExit);
    fw::Bind(ctl->OnMouseDown, QStringLiteral("RBN_MouseDown"), this, &MW_MW::RBN_MouseDown);
    fw::Bind(ctl->OnMouseUp, QStringLiteral("RBN_MouseUp"), this, &MW_MW::RBN_MouseUp);
  }
  {  // RBN(2)
    auto* c = New<MW_RBN>();
    c->Constructor(2);
    AddControl(QStringLiteral("RBN"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("RBN"), 2).As<fw::RadioButton>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("RBN"), 2));
    fw::Bind(ctl->OnOpen, QStringLiteral("RBN_Open"), this, &MW_MW::RBN_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("RBN_Action"), this, &MW_MW::RBN_Action);
    fw::Bind(ctl->OnMouseEnter, QStringLiteral("RBN_MouseEnter"), this, &MW_MW::RBN_MouseEnter);
    fw::Bind(ctl->OnMouseExit, QStringLiteral("RBN_MouseExit"), this, &MW_MW::RBN_MouseExit);
    fw::Bind(ctl->OnMouseDown, QStringLiteral("RBN_MouseDown"), this, &MW_MW::RBN_MouseDown);
    fw::Bind(ctl->OnMouseUp, QStringLiteral("RBN_MouseUp"), this, &MW_MW::RBN_MouseUp);
  }
  {  // RBN(0)
    auto* c = New<MW_RBN>();
    c->Constructor(0);
    AddControl(QStringLiteral("RBN"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("RBN"), 0).As<fw::RadioButton>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("RBN"), 0));
    fw::Bind(ctl->OnOpen, QStringLiteral("RBN_Open"), this, &MW_MW::RBN_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("RBN_Action"), this, &MW_MW::RBN_Action);
    fw::Bind(ctl->OnMouseEnter, QStringLiteral("RBN_MouseEnter"), this, &MW_MW::RBN_MouseEnter);
    fw::Bind(ctl->OnMouseExit, QStringLiteral("RBN_MouseExit"), this, &MW_MW::RBN_MouseExit);
    fw::Bind(ctl->OnMouseDown, QStringLiteral("RBN_MouseDown"), this, &MW_MW::RBN_MouseDown);
    fw::Bind(ctl->OnMouseUp, QStringLiteral("RBN_MouseUp"), this, &MW_MW::RBN_MouseUp);
  }
  {  // CTBB(0)
    auto* c = New<MW_CTBB>();
    c->Constructor(0);
    AddControl(QStringLiteral("CTBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("CTBB"), 0).As<fw::BevelButton>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("CTBB"), 0));
    fw::Bind(ctl->OnOpen, QStringLiteral("CTBB_Open"), this, &MW_MW::CTBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("CTBB_Action"), this, &MW_MW::CTBB_Action);
    fw::Bind(ctl->OnMouseExit, QStringLiteral("CTBB_MouseExit"), this, &MW_MW::CTBB_MouseExit);
  }
  {  // ST(12)
    auto* c = New<MW_ST>();
    c->Constructor(12);
    AddControl(QStringLiteral("ST"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("ST"), 12).As<fw::Label>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("ST"), 12));
  }
  {  // EFC
    auto* c = New<fw::TextField>();
    AddControl(QStringLiteral("EFC"), c);
    auto ctl = ControlByName(QStringLiteral("EFC")).As<fw::TextField>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("EFC"), fw::kNoIndex));
    fw::Bind(ctl->OnGotFocus, QStringLiteral("EFC_GotFocus"), this, &MW_MW::EFC_GotFocus);
    fw::Bind(ctl->OnKeyDown, QStringLiteral("EFC_KeyDown"), this, &MW_MW::EFC_KeyDown);
    fw::Bind(ctl->OnTextChange, QStringLiteral("EFC_TextChange"), this, &MW_MW::EFC_TextChange);
    fw::Bind(ctl->OnOpen, QStringLiteral("EFC_Open"), this, &MW_MW::EFC_Open);
  }
  {  // ST(16)
    auto* c = New<MW_ST>();
    c->Constructor(16);
    AddControl(QStringLiteral("ST"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("ST"), 16).As<fw::Label>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("ST"), 16));
  }
  {  // RBC(0)
    auto* c = New<MW_RBC>();
    c->Constructor(0);
    AddControl(QStringLiteral("RBC"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("RBC"), 0).As<fw::RadioButton>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("RBC"), 0));
    fw::Bind(ctl->OnOpen, QStringLiteral("RBC_Open"), this, &MW_MW::RBC_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("RBC_Action"), this, &MW_MW::RBC_Action);
    fw::Bind(ctl->OnMouseEnter, QStringLiteral("RBC_MouseEnter"), this, &MW_MW::RBC_MouseEnter);
    fw::Bind(ctl->OnMouseExit, QStringLiteral("RBC_MouseExit"), this, &MW_MW::RBC_MouseExit);
    fw::Bind(ctl->OnMouseDown, QStringLiteral("RBC_MouseDown"), this, &MW_MW::RBC_MouseDown);
  }
  {  // RBC(1)
    auto* c = New<MW_RBC>();
    c->Constructor(1);
    AddControl(QStringLiteral("RBC"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("RBC"), 1).As<fw::RadioButton>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("RBC"), 1));
    fw::Bind(ctl->OnOpen, QStringLiteral("RBC_Open"), this, &MW_MW::RBC_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("RBC_Action"), this, &MW_MW::RBC_Action);
    fw::Bind(ctl->OnMouseEnter, QStringLiteral("RBC_MouseEnter"), this, &MW_MW::RBC_MouseEnter);
    fw::Bind(ctl->OnMouseExit, QStringLiteral("RBC_MouseExit"), this, &MW_MW::RBC_MouseExit);
    fw::Bind(ctl->OnMouseDown, QStringLiteral("RBC_MouseDown"), this, &MW_MW::RBC_MouseDown);
  }
  {  // RBC(2)
    auto* c = New<MW_RBC>();
    c->Constructor(2);
    AddControl(QStringLiteral("RBC"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("RBC"), 2).As<fw::RadioButton>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("RBC"), 2));
    fw::Bind(ctl->OnOpen, QStringLiteral("RBC_Open"), this, &MW_MW::RBC_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("RBC_Action"), this, &MW_MW::RBC_Action);
    fw::Bind(ctl->OnMouseEnter, QStringLiteral("RBC_MouseEnter"), this, &MW_MW::RBC_MouseEnter);
    fw::Bind(ctl->OnMouseExit, QStringLiteral("RBC_MouseExit"), this, &MW_MW::RBC_MouseExit);
    fw::Bind(ctl->OnMouseDown, QStringLiteral("RBC_MouseDown"), this, &MW_MW::RBC_MouseDown);
  }
  {  // CKBB(0)
    auto* c = New<MW_CKBB>();
    c->Constructor(0);
    AddControl(QStringLiteral("CKBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("CKBB"), 0).As<fw::BevelButton>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("CKBB"), 0));
    fw::Bind(ctl->OnOpen, QStringLiteral("CKBB_Open"), this, &MW_MW::CKBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("CKBB_Action"), this, &MW_MW::CKBB_Action);
    fw::Bind(ctl->OnMouseExit, QStringLiteral("CKBB_MouseExit"), this, &MW_MW::CKBB_MouseExit);
  }
  {  // ST(21)
    auto* c = New<MW_ST>();
    c->Constructor(21);
    AddControl(QStringLiteral("ST"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("ST"), 21).As<fw::Label>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("ST"), 21));
  }
  {  // ST(22)
    auto* c = New<MW_ST>();
    c->Constructor(22);
    AddControl(QStringLiteral("ST"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("ST"), 22).As<fw::Label>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("ST"), 22));
  }
  {  // ST(23)
    auto* c = New<MW_ST>();
    c->Constructor(23);
    AddControl(QStringLiteral("ST"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("ST"), 23).As<fw::Label>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("ST"), 23));
  }
}
