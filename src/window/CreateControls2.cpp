// Generated from the layout tables; do not edit by hand.
// Creation step 2 of the main window: 30 controls, each created, added,
// given its pictures and design record, and bound, in this order.
#include "app/MW.h"
#include "app/Pictures.h"
#include "window/ControlSets.h"
#include "window/Design.h"

void MW_MW::CreateControls2() {
  {  // CKBB(6)
    auto* c = New<MW_CKBB>();
    c->Constructor(6);
    AddControl(QStringLiteral("CKBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("CKBB"), 6).As<fw::BevelButton>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("CKBB"), 6));
    fw::Bind(ctl->OnOpen, QStringLiteral("CKBB_Open"), this, &MW_MW::CKBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("CKBB_Action"), this, &MW_MW::CKBB_Action);
    fw::Bind(ctl->OnMouseExit, QStringLiteral("CKBB_MouseExit"), this, &MW_MW::CKBB_MouseExit);
  }
  {  // CKBB(7)
    auto* c = New<MW_CKBB>();
    c->Constructor(7);
    AddControl(QStringLiteral("CKBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("CKBB"), 7).As<fw::BevelButton>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("CKBB"), 7));
    fw::Bind(ctl->OnOpen, QStringLiteral("CKBB_Open"), this, &MW_MW::CKBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("CKBB_Action"), this, &MW_MW::CKBB_Action);
    fw::Bind(ctl->OnMouseExit, QStringLiteral("CKBB_MouseExit"), this, &MW_MW::CKBB_MouseExit);
  }
  {  // CKBB(8)
    auto* c = New<MW_CKBB>();
    c->Constructor(8);
    AddControl(QStringLiteral("CKBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("CKBB"), 8).As<fw::BevelButton>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("CKBB"), 8));
    fw::Bind(ctl->OnOpen, QStringLiteral("CKBB_Open"), this, &MW_MW::CKBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("CKBB_Action"), this, &MW_MW::CKBB_Action);
    fw::Bind(ctl->OnMouseExit, QStringLiteral("CKBB_MouseExit"), this, &MW_MW::CKBB_MouseExit);
  }
  {  // CKBB(9)
    auto* c = New<MW_CKBB>();
    c->Constructor(9);
    AddControl(QStringLiteral("CKBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("CKBB"), 9).As<fw::BevelButton>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("CKBB"), 9));
    fw::Bind(ctl->OnOpen, QStringLiteral("CKBB_Open"), this, &MW_MW::CKBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("CKBB_Action"), this, &MW_MW::CKBB_Action);
    fw::Bind(ctl->OnMouseExit, QStringLiteral("CKBB_MouseExit"), this, &MW_MW::CKBB_MouseExit);
  }
  {  // CKBB(10)
    auto* c = New<MW_CKBB>();
    c->Constructor(10);
    AddControl(QStringLiteral("CKBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("CKBB"), 10).As<fw::BevelButton>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("CKBB"), 10));
    fw::Bind(ctl->OnOpen, QStringLiteral("CKBB_Open"), this, &MW_MW::CKBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("CKBB_Action"), this, &MW_MW::CKBB_Action);
    fw::Bind(ctl->OnMouseExit, QStringLiteral("CKBB_MouseExit"), this, &MW_MW::CKBB_MouseExit);
  }
  {  // CKBB(11)
    auto* c = New<MW_CKBB>();
    c->Constructor(11);
    AddControl(QStringLiteral("CKBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("CKBB"), 11).As<fw::BevelButton>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("CKBB"), 11));
    fw::Bind(ctl->OnOpen, QStringLiteral("CKBB_Open"), this, &MW_MW::CKBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("CKBB_Action"), this, &MW_MW::CKBB_Action);
    fw::Bind(ctl->OnMouseExit, QStringLiteral("CKBB_MouseExit"), this, &MW_MW::CKBB_MouseExit);
  }
  {  // CKBB(12)
    auto* c = New<MW_CKBB>();
    c->Constructor(12);
    AddControl(QStringLiteral("CKBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("CKBB"), 12).As<fw::BevelButton>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("CKBB"), 12));
    fw::Bind(ctl->OnOpen, QStringLiteral("CKBB_Open"), this, &MW_MW::CKBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("CKBB_Action"), this, &MW_MW::CKBB_Action);
    fw::Bind(ctl->OnMouseExit, QStringLiteral("CKBB_MouseExit"), this, &MW_MW::CKBB_MouseExit);
  }
  {  // CKBB(13)
    auto* c = New<MW_CKBB>();
    c->Constructor(13);
    AddControl(QStringLiteral("CKBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("CKBB"), 13).As<fw::BevelButton>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("CKBB"), 13));
    fw::Bind(ctl->OnOpen, QStringLiteral("CKBB_Open"), this, &MW_MW::CKBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("CKBB_Action"), this, &MW_MW::CKBB_Action);
    fw::Bind(ctl->OnMouseExit, QStringLiteral("CKBB_MouseExit"), this, &MW_MW::CKBB_MouseExit);
  }
  {  // CKBB(14)
    auto* c = New<MW_CKBB>();
    c->Constructor(14);
    AddControl(QStringLiteral("CKBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("CKBB"), 14).As<fw::BevelButton>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("CKBB"), 14));
    fw::Bind(ctl->OnOpen, QStringLiteral("CKBB_Open"), this, &MW_MW::CKBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("CKBB_Action"), this, &MW_MW::CKBB_Action);
    fw::Bind(ctl->OnMouseExit, QStringLiteral("CKBB_MouseExit"), this, &MW_MW::CKBB_MouseExit);
  }
  {  // CKBB(15)
    auto* c = New<MW_CKBB>();
    c->Constructor(15);
    AddControl(QStringLiteral("CKBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("CKBB"), 15).As<fw::BevelButton>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("CKBB"), 15));
    fw::Bind(ctl->OnOpen, QStringLiteral("CKBB_Open"), this, &MW_MW::CKBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("CKBB_Action"), this, &MW_MW::CKBB_Action);
    fw::Bind(ctl->OnMouseExit, QStringLiteral("CKBB_MouseExit"), this, &MW_MW::CKBB_MouseExit);
  }
  {  // CKBB(16)
    auto* c = New<MW_CKBB>();
    c->Constructor(16);
    AddControl(QStringLiteral("CKBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("CKBB"), 16).As<fw::BevelButton>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("CKBB"), 16));
    fw::Bind(ctl->OnOpen, QStringLiteral("CKBB_Open"), this, &MW_MW::CKBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("CKBB_Action"), this, &MW_MW::CKBB_Action);
    fw::Bind(ctl->OnMouseExit, QStringLiteral("CKBB_MouseExit"), this, &MW_MW::CKBB_MouseExit);
  }
  {  // CTBB(1)
    auto* c = New<MW_CTBB>();
    c->Constructor(1);
    AddControl(QStringLiteral("CTBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("CTBB"), 1).As<fw::BevelButton>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("CTBB"), 1));
    fw::Bind(ctl->OnOpen, QStringLiteral("CTBB_Open"), this, &MW_MW::CTBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("CTBB_Action"), this, &MW_MW::CTBB_Action);
    fw::Bind(ctl->OnMouseExit, QStringLiteral("CTBB_MouseExit"), this, &MW_MW::CTBB_MouseExit);
  }
  {  // CTBB(2)
    auto* c = New<MW_CTBB>();
    c->Constructor(2);
    AddControl(QStringLiteral("CTBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("CTBB"), 2).As<fw::BevelButton>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("CTBB"), 2));
    fw::Bind(ctl->OnOpen, QStringLiteral("CTBB_Open"), this, &MW_MW::CTBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("CTBB_Action"), this, &MW_MW::CTBB_Action);
    fw::Bind(ctl->OnMouseExit, QStringLiteral("CTBB_MouseExit"), this, &MW_MW::CTBB_MouseExit);
  }
  {  // CTBB(3)
    auto* c = New<MW_CTBB>();
    c->Constructor(3);
    AddControl(QStringLiteral("CTBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("CTBB"), 3).As<fw::BevelButton>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("CTBB"), 3));
    fw::Bind(ctl->OnOpen, QStringLiteral("CTBB_Open"), this, &MW_MW::CTBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("CTBB_Action"), this, &MW_MW::CTBB_Action);
    fw::Bind(ctl->OnMouseExit, QStringLiteral("CTBB_MouseExit"), this, &MW_MW::CTBB_MouseExit);
  }
  {  // CTBB(4)
    auto* c = New<MW_CTBB>();
    c->Constructor(4);
    AddControl(QStringLiteral("CTBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("CTBB"), 4).As<fw::BevelButton>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("CTBB"), 4));
    fw::Bind(ctl->OnOpen, QStringLiteral("CTBB_Open"), this, &MW_MW::CTBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("CTBB_Action"), this, &MW_MW::CTBB_Action);
    fw::Bind(ctl->OnMouseExit, QStringLiteral("CTBB_MouseExit"), this, &MW_MW::CTBB_MouseExit);
  }
  {  // CTBB(5)
    auto* c = New<MW_CTBB>();
    c->Constructor(5);
    AddControl(QStringLiteral("CTBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("CTBB"), 5).As<fw::BevelButton>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("CTBB"), 5));
    fw::Bind(ctl->OnOpen, QStringLiteral("CTBB_Open"), this, &MW_MW::CTBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("CTBB_Action"), this, &MW_MW::CTBB_Action);
    fw::Bind(ctl->OnMouseExit, QStringLiteral("CTBB_MouseExit"), this, &MW_MW::CTBB_MouseExit);
  }
  {  // CTBB(6)
    auto* c = New<MW_CTBB>();
    c->Constructor(6);
    AddControl(QStringLiteral("CTBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("CTBB"), 6).As<fw::BevelButton>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("CTBB"), 6));
    fw::Bind(ctl->OnOpen, QStringLiteral("CTBB_Open"), this, &MW_MW::CTBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("CTBB_Action"), this, &MW_MW::CTBB_Action);
    fw::Bind(ctl->OnMouseExit, QStringLiteral("CTBB_MouseExit"), this, &MW_MW::CTBB_MouseExit);
  }
  {  // CTBB(7)
    auto* c = New<MW_CTBB>();
    c->Constructor(7);
    AddControl(QStringLiteral("CTBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("CTBB"), 7).As<fw::BevelButton>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("CTBB"), 7));
    fw::Bind(ctl->OnOpen, QStringLiteral("CTBB_Open"), this, &MW_MW::CTBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("CTBB_Action"), this, &MW_MW::CTBB_Action);
    fw::Bind(ctl->OnMouseExit, QStringLiteral("CTBB_MouseExit"), this, &MW_MW::CTBB_MouseExit);
  }
  {  // CTBB(8)
    auto* c = New<MW_CTBB>();
    c->Constructor(8);
    AddControl(QStringLiteral("CTBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("CTBB"), 8).As<fw::BevelButton>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("CTBB"), 8));
    fw::Bind(ctl->OnOpen, QStringLiteral("CTBB_Open"), this, &MW_MW::CTBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("CTBB_Action"), this, &MW_MW::CTBB_Action);
    fw::Bind(ctl->OnMouseExit, QStringLiteral("CTBB_MouseExit"), this, &MW_MW::CTBB_MouseExit);
  }
  {  // CTBB(9)
    auto* c = New<MW_CTBB>();
    c->Constructor(9);
    AddControl(QStringLiteral("CTBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("CTBB"), 9).As<fw::BevelButton>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("CTBB"), 9));
    fw::Bind(ctl->OnOpen, QStringLiteral("CTBB_Open"), this, &MW_MW::CTBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("CTBB_Action"), this, &MW_MW::CTBB_Action);
    fw::Bind(ctl->OnMouseExit, QStringLiteral("CTBB_MouseExit"), this, &MW_MW::CTBB_MouseExit);
  }
  {  // CTBB(10)
    auto* c = New<MW_CTBB>();
    c->Constructor(10);
    AddControl(QStringLiteral("CTBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("CTBB"), 10).As<fw::BevelButton>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("CTBB"), 10));
    fw::Bind(ctl->OnOpen, QStringLiteral("CTBB_Open"), this, &MW_MW::CTBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("CTBB_Action"), this, &MW_MW::CTBB_Action);
    fw::Bind(ctl->OnMouseExit, QStringLiteral("CTBB_MouseExit"), this, &MW_MW::CTBB_MouseExit);
  }
  {  // CTBB(11)
    auto* c = New<MW_CTBB>();
    c->Constructor(11);
    AddControl(QStringLiteral("CTBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("CTBB"), 11).As<fw::BevelButton>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("CTBB"), 11));
    fw::Bind(ctl->OnOpen, QStringLiteral("CTBB_Open"), this, &MW_MW::CTBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("CTBB_Action"), this, &MW_MW::CTBB_Action);
    fw::Bind(ctl->OnMouseExit, QStringLiteral("CTBB_MouseExit"), this, &MW_MW::CTBB_MouseExit);
  }
  {  // CTBB(12)
    auto* c = New<MW_CTBB>();
    c->Constructor(12);
    AddControl(QStringLiteral("CTBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("CTBB"), 12).As<fw::BevelButton>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("CTBB"), 12));
    fw::Bind(ctl->OnOpen, QStringLiteral("CTBB_Open"), this, &MW_MW::CTBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("CTBB_Action"), this, &MW_MW::CTBB_Action);
    fw::Bind(ctl->OnMouseExit, QStringLiteral("CTBB_MouseExit"), this, &MW_MW::CTBB_MouseExit);
  }
  {  // CTBB(13)
    auto* c = New<MW_CTBB>();
    c->Constructor(13);
    AddControl(QStringLiteral("CTBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("CTBB"), 13).As<fw::BevelButton>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("CTBB"), 13));
    fw::Bind(ctl->OnOpen, QStringLiteral("CTBB_Open"), this, &MW_MW::CTBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("CTBB_Action"), this, &MW_MW::CTBB_Action);
    fw::Bind(ctl->OnMouseExit, QStringLiteral("CTBB_MouseExit"), this, &MW_MW::CTBB_MouseExit);
  }
  {  // CTBB(14)
    auto* c = New<MW_CTBB>();
    c->Constructor(14);
    AddControl(QStringLiteral("CTBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("CTBB"), 14).As<fw::BevelButton>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("CTBB"), 14));
    fw::Bind(ctl->OnOpen, QStringLiteral("CTBB_Open"), this, &MW_MW::CTBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("CTBB_Action"), this, &MW_MW::CTBB_Action);
    fw::Bind(ctl->OnMouseExit, QStringLiteral("CTBB_MouseExit"), this, &MW_MW::CTBB_MouseExit);
  }
  {  // CTBB(15)
    auto* c = New<MW_CTBB>();
    c->Constructor(15);
    AddControl(QStringLiteral("CTBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("CTBB"), 15).As<fw::BevelButton>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("CTBB"), 15));
    fw::Bind(ctl->OnOpen, QStringLiteral("CTBB_Open"), this, &MW_MW::CTBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("CTBB_Action"), this, &MW_MW::CTBB_Action);
    fw::Bind(ctl->OnMouseExit, QStringLiteral("CTBB_MouseExit"), this, &MW_MW::CTBB_MouseExit);
  }
  {  // CTBB(16)
    auto* c = New<MW_CTBB>();
    c->Constructor(16);
    AddControl(QStringLiteral("CTBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("CTBB"), 16).As<fw::BevelButton>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("CTBB"), 16));
    fw::Bind(ctl->OnOpen, QStringLiteral("CTBB_Open"), this, &MW_MW::CTBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("CTBB_Action"), this, &MW_MW::CTBB_Action);
    fw::Bind(ctl->OnMouseExit, QStringLiteral("CTBB_MouseExit"), this, &MW_MW::CTBB_MouseExit);
  }
  {  // CTBB(17)
    auto* c = New<MW_CTBB>();
    c->Constructor(17);
    AddControl(QStringLiteral("CTBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("CTBB"), 17).As<fw::BevelButton>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("CTBB"), 17));
    fw::Bind(ctl->OnOpen, QStringLiteral("CTBB_Open"), this, &MW_MW::CTBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("CTBB_Action"), this, &MW_MW::CTBB_Action);
    fw::Bind(ctl->OnMouseExit, QStringLiteral("CTBB_MouseExit"), this, &MW_MW::CTBB_MouseExit);
  }
  {  // CTBB(18)
    auto* c = New<MW_CTBB>();
    c->Constructor(18);
    AddControl(QStringLiteral("CTBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("CTBB"), 18).As<fw::BevelButton>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("CTBB"), 18));
    fw::Bind(ctl->OnOpen, QStringLiteral("CTBB_Open"), this, &MW_MW::CTBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("CTBB_Action"), this, &MW_MW::CTBB_Action);
    fw::Bind(ctl->OnMouseExit, QStringLiteral("CTBB_MouseExit"), this, &MW_MW::CTBB_MouseExit);
  }
  {  // CTBB(19)
    auto* c = New<MW_CTBB>();
    c->Constructor(19);
    AddControl(QStringLiteral("CTBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("CTBB"), 19).As<fw::BevelButton>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("CTBB"), 19));
    fw::Bind(ctl->OnOpen, QStringLiteral("CTBB_Open"), this, &MW_MW::CTBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("CTBB_Action"), this, &MW_MW::CTBB_Action);
    fw::Bind(ctl->OnMouseExit, QStringLiteral("CTBB_MouseExit"), this, &MW_MW::CTBB_MouseExit);
  }
}
