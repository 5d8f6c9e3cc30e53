// Generated from the layout tables; do not edit by hand.
// Creation step 1 of the main window: 30 controls, each created, added,
// given its pictures and design record, and bound, in this order.
#include "app/MW.h"
#include "app/Pictures.h"
#include "window/ControlSets.h"
#include "window/Design.h"

void MW_MW::CreateControls1() {
  {  // NBB(17)
    auto* c = New<MW_NBB>();
    c->Constructor(17);
    AddControl(QStringLiteral("NBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("NBB"), 17).As<fw::BevelButton>();
    ctl->Icon = Picturer1();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("NBB"), 17));
    fw::Bind(ctl->OnOpen, QStringLiteral("NBB_Open"), this, &MW_MW::NBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("NBB_Action"), this, &MW_MW::NBB_Action);
  }
  {  // NBB(18)
    auto* c = New<MW_NBB>();
    c->Constructor(18);
    AddControl(QStringLiteral("NBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("NBB"), 18).As<fw::BevelButton>();
    ctl->Icon = Picturer2();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("NBB"), 18));
    fw::Bind(ctl->OnOpen, QStringLiteral("NBB_Open"), this, &MW_MW::NBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("NBB_Action"), this, &MW_MW::NBB_Action);
  }
  {  // NBB(19)
    auto* c = New<MW_NBB>();
    c->Constructor(19);
    AddControl(QStringLiteral("NBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("NBB"), 19).As<fw::BevelButton>();
    ctl->Icon = Picturer3();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("NBB"), 19));
    fw::Bind(ctl->OnOpen, QStringLiteral("NBB_Open"), this, &MW_MW::NBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("NBB_Action"), this, &MW_MW::NBB_Action);
  }
  {  // NBB(20)
    auto* c = New<MW_NBB>();
    c->Constructor(20);
    AddControl(QStringLiteral("NBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("NBB"), 20).As<fw::BevelButton>();
    ctl->Icon = Picturer4();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("NBB"), 20));
    fw::Bind(ctl->OnOpen, QStringLiteral("NBB_Open"), this, &MW_MW::NBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("NBB_Action"), this, &MW_MW::NBB_Action);
  }
  {  // NBB(21)
    auto* c = New<MW_NBB>();
    c->Constructor(21);
    AddControl(QStringLiteral("NBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("NBB"), 21).As<fw::BevelButton>();
    ctl->Icon = Picturer5();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("NBB"), 21));
    fw::Bind(ctl->OnOpen, QStringLiteral("NBB_Open"), this, &MW_MW::NBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("NBB_Action"), this, &MW_MW::NBB_Action);
  }
  {  // NBB(22)
    auto* c = New<MW_NBB>();
    c->Constructor(22);
    AddControl(QStringLiteral("NBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("NBB"), 22).As<fw::BevelButton>();
    ctl->Icon = Picturer6();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("NBB"), 22));
    fw::Bind(ctl->OnOpen, QStringLiteral("NBB_Open"), this, &MW_MW::NBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("NBB_Action"), this, &MW_MW::NBB_Action);
  }
  {  // NBB(23)
    auto* c = New<MW_NBB>();
    c->Constructor(23);
    AddControl(QStringLiteral("NBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("NBB"), 23).As<fw::BevelButton>();
    ctl->Icon = Picturer7();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("NBB"), 23));
    fw::Bind(ctl->OnOpen, QStringLiteral("NBB_Open"), this, &MW_MW::NBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("NBB_Action"), this, &MW_MW::NBB_Action);
  }
  {  // NBB(24)
    auto* c = New<MW_NBB>();
    c->Constructor(24);
    AddControl(QStringLiteral("NBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("NBB"), 24).As<fw::BevelButton>();
    ctl->Icon = Picturer8();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("NBB"), 24));
    fw::Bind(ctl->OnOpen, QStringLiteral("NBB_Open"), this, &MW_MW::NBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("NBB_Action"), this, &MW_MW::NBB_Action);
  }
  {  // NBB(25)
    auto* c = New<MW_NBB>();
    c->Constructor(25);
    AddControl(QStringLiteral("NBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("NBB"), 25).As<fw::BevelButton>();
    ctl->Icon = Picturer9();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("NBB"), 25));
    fw::Bind(ctl->OnOpen, QStringLiteral("NBB_Open"), this, &MW_MW::NBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("NBB_Action"), this, &MW_MW::NBB_Action);
  }
  {  // NBB(26)
    auto* c = New<MW_NBB>();
    c->Constructor(26);
    AddControl(QStringLiteral("NBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("NBB"), 26).As<fw::BevelButton>();
    ctl->Icon = PicturerA();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("NBB"), 26));
    fw::Bind(ctl->OnOpen, QStringLiteral("NBB_Open"), this, &MW_MW::NBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("NBB_Action"), this, &MW_MW::NBB_Action);
  }
  {  // NBB(27)
    auto* c = New<MW_NBB>();
    c->Constructor(27);
    AddControl(QStringLiteral("NBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("NBB"), 27).As<fw::BevelButton>();
    ctl->Icon = PicturerB();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("NBB"), 27));
    fw::Bind(ctl->OnOpen, QStringLiteral("NBB_Open"), this, &MW_MW::NBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("NBB_Action"), this, &MW_MW::NBB_Action);
  }
  {  // NBB(28)
    auto* c = New<MW_NBB>();
    c->Constructor(28);
    AddControl(QStringLiteral("NBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("NBB"), 28).As<fw::BevelButton>();
    ctl->Icon = PicturerC();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("NBB"), 28));
    fw::Bind(ctl->OnOpen, QStringLiteral("NBB_Open"), this, &MW_MW::NBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("NBB_Action"), this, &MW_MW::NBB_Action);
  }
  {  // NBB(29)
    auto* c = New<MW_NBB>();
    c->Constructor(29);
    AddControl(QStringLiteral("NBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("NBB"), 29).As<fw::BevelButton>();
    ctl->Icon = PicturerD();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("NBB"), 29));
    fw::Bind(ctl->OnOpen, QStringLiteral("NBB_Open"), this, &MW_MW::NBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("NBB_Action"), this, &MW_MW::NBB_Action);
  }
  {  // NBB(30)
    auto* c = New<MW_NBB>();
    c->Constructor(30);
    AddControl(QStringLiteral("NBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("NBB"), 30).As<fw::BevelButton>();
    ctl->Icon = PicturerE();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("NBB"), 30));
    fw::Bind(ctl->OnOpen, QStringLiteral("NBB_Open"), this, &MW_MW::NBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("NBB_Action"), this, &MW_MW::NBB_Action);
  }
  {  // NBB(31)
    auto* c = New<MW_NBB>();
    c->Constructor(31);
    AddControl(QStringLiteral("NBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("NBB"), 31).As<fw::BevelButton>();
    ctl->Icon = PicturerF();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("NBB"), 31));
    fw::Bind(ctl->OnOpen, QStringLiteral("NBB_Open"), this, &MW_MW::NBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("NBB_Action"), this, &MW_MW::NBB_Action);
  }
  {  // VBB(0)
    auto* c = New<MW_VBB>();
    c->Constructor(0);
    AddControl(QStringLiteral("VBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("VBB"), 0).As<fw::BevelButton>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("VBB"), 0));
    fw::Bind(ctl->OnOpen, QStringLiteral("VBB_Open"), this, &MW_MW::VBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("VBB_Action"), this, &MW_MW::VBB_Action);
  }
  {  // VBB(1)
    auto* c = New<MW_VBB>();
    c->Constructor(1);
    AddControl(QStringLiteral("VBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("VBB"), 1).As<fw::BevelButton>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("VBB"), 1));
    fw::Bind(ctl->OnOpen, QStringLiteral("VBB_Open"), this, &MW_MW::VBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("VBB_Action"), this, &MW_MW::VBB_Action);
  }
  {  // VBB(2)
    auto* c = New<MW_VBB>();
    c->Constructor(2);
    AddControl(QStringLiteral("VBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("VBB"), 2).As<fw::BevelButton>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("VBB"), 2));
    fw::Bind(ctl->OnOpen, QStringLiteral("VBB_Open"), this, &MW_MW::VBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("VBB_Action"), this, &MW_MW::VBB_Action);
  }
  {  // VBB(3)
    auto* c = New<MW_VBB>();
    c->Constructor(3);
    AddControl(QStringLiteral("VBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("VBB"), 3).As<fw::BevelButton>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("VBB"), 3));
    fw::Bind(ctl->OnOpen, QStringLiteral("VBB_Open"), this, &MW_MW::VBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("VBB_Action"), this, &MW_MW::VBB_Action);
  }
  {  // VBB(4)
    auto* c = New<MW_VBB>();
    c->Constructor(4);
    AddControl(QStringLiteral("VBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("VBB"), 4).As<fw::BevelButton>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("VBB"), 4));
    fw::Bind(ctl->OnOpen, QStringLiteral("VBB_Open"), this, &MW_MW::VBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("VBB_Action"), this, &MW_MW::VBB_Action);
  }
  {  // VBB(5)
    auto* c = New<MW_VBB>();
    c->Constructor(5);
    AddControl(QStringLiteral("VBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("VBB"), 5).As<fw::BevelButton>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("VBB"), 5));
    fw::Bind(ctl->OnOpen, QStringLiteral("VBB_Open"), this, &MW_MW::VBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("VBB_Action"), this, &MW_MW::VBB_Action);
  }
  {  // VBB(6)
    auto* c = New<MW_VBB>();
    c->Constructor(6);
    AddControl(QStringLiteral("VBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("VBB"), 6).As<fw::BevelButton>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("VBB"), 6));
    fw::Bind(ctl->OnOpen, QStringLiteral("VBB_Open"), this, &MW_MW::VBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("VBB_Action"), this, &MW_MW::VBB_Action);
  }
  {  // VBB(7)
    auto* c = New<MW_VBB>();
    c->Constructor(7);
    AddControl(QStringLiteral("VBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("VBB"), 7).As<fw::BevelButton>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("VBB"), 7));
    fw::Bind(ctl->OnOpen, QStringLiteral("VBB_Open"), this, &MW_MW::VBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("VBB_Action"), this, &MW_MW::VBB_Action);
  }
  {  // VBB(8)
    auto* c = New<MW_VBB>();
    c->Constructor(8);
    AddControl(QStringLiteral("VBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("VBB"), 8).As<fw::BevelButton>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("VBB"), 8));
    fw::Bind(ctl->OnOpen, QStringLiteral("VBB_Open"), this, &MW_MW::VBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("VBB_Action"), this, &MW_MW::VBB_Action);
  }
  {  // ST(10)
    auto* c = New<MW_ST>();
    c->Constructor(10);
    AddControl(QStringLiteral("ST"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("ST"), 10).As<fw::Label>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("ST"), 10));
  }
  {  // CKBB(1)
    auto* c = New<MW_CKBB>();
    c->Constructor(1);
    AddControl(QStringLiteral("CKBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("CKBB"), 1).As<fw::BevelButton>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("CKBB"), 1));
    fw::Bind(ctl->OnOpen, QStringLiteral("CKBB_Open"), this, &MW_MW::CKBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("CKBB_Action"), this, &MW_MW::CKBB_Action);
    fw::Bind(ctl->OnMouseExit, QStringLiteral("CKBB_MouseExit"), this, &MW_MW::CKBB_MouseExit);
  }
  {  // CKBB(2)
    auto* c = New<MW_CKBB>();
    c->Constructor(2);
    AddControl(QStringLiteral("CKBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("CKBB"), 2).As<fw::BevelButton>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("CKBB"), 2));
    fw::Bind(ctl->OnOpen, QStringLiteral("CKBB_Open"), this, &MW_MW::CKBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("CKBB_Action"), this, &MW_MW::CKBB_Action);
    fw::Bind(ctl->OnMouseExit, QStringLiteral("CKBB_MouseExit"), this, &MW_MW::CKBB_MouseExit);
  }
  {  // CKBB(3)
    auto* c = New<MW_CKBB>();
    c->Constructor(3);
    AddControl(QStringLiteral("CKBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("CKBB"), 3).As<fw::BevelButton>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("CKBB"), 3));
    fw::Bind(ctl->OnOpen, QStringLiteral("CKBB_Open"), this, &MW_MW::CKBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("CKBB_Action"), this, &MW_MW::CKBB_Action);
    fw::Bind(ctl->OnMouseExit, QStringLiteral("CKBB_MouseExit"), this, &MW_MW::CKBB_MouseExit);
  }
  {  // CKBB(4)
    auto* c = New<MW_CKBB>();
    c->Constructor(4);
    AddControl(QStringLiteral("CKBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("CKBB"), 4).As<fw::BevelButton>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("CKBB"), 4));
    fw::Bind(ctl->OnOpen, QStringLiteral("CKBB_Open"), this, &MW_MW::CKBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("CKBB_Action"), this, &MW_MW::CKBB_Action);
    fw::Bind(ctl->OnMouseExit, QStringLiteral("CKBB_MouseExit"), this, &MW_MW::CKBB_MouseExit);
  }
  {  // CKBB(5)
    auto* c = New<MW_CKBB>();
    c->Constructor(5);
    AddControl(QStringLiteral("CKBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("CKBB"), 5).As<fw::BevelButton>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("CKBB"), 5));
    fw::Bind(ctl->OnOpen, QStringLiteral("CKBB_Open"), this, &MW_MW::CKBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("CKBB_Action"), this, &MW_MW::CKBB_Action);
    fw::Bind(ctl->OnMouseExit, QStringLiteral("CKBB_MouseExit"), this, &MW_MW::CKBB_MouseExit);
  }
}
