// Generated from the layout tables; do not edit by hand.
// Creation step 0 of the main window: 30 controls, each created, added,
// given its pictures and design record, and bound, in this order.
#include "app/MW.h"
#include "app/Pictures.h"
#include "window/ControlSets.h"
#include "window/Design.h"

void MW_MW::CreateControls0() {
  {  // DCanvas(0)
    auto* c = New<MW_DCanvas>();
    c->Constructor(0);
    AddControl(QStringLiteral("DCanvas"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("DCanvas"), 0).As<fw::Canvas>();
    ctl->Backdrop = PictureDisplay();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("DCanvas"), 0));
  }
  {  // ST(17)
    auto* c = New<MW_ST>();
    c->Constructor(17);
    AddControl(QStringLiteral("ST"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("ST"), 17).As<fw::Label>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("ST"), 17));
  }
  {  // ST(7)
    auto* c = New<MW_ST>();
    c->Constructor(7);
    AddControl(QStringLiteral("ST"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("ST"), 7).As<fw::Label>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("ST"), 7));
  }
  {  // ST(13)
    auto* c = New<MW_ST>();
    c->Constructor(13);
    AddControl(QStringLiteral("ST"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("ST"), 13).As<fw::Label>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("ST"), 13));
  }
  {  // GB(2)
    auto* c = New<MW_GB>();
    c->Constructor(2);
    AddControl(QStringLiteral("GB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("GB"), 2).As<fw::GroupBox>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("GB"), 2));
  }
  {  // ST(8)
    auto* c = New<MW_ST>();
    c->Constructor(8);
    AddControl(QStringLiteral("ST"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("ST"), 8).As<fw::Label>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("ST"), 8));
  }
  {  // RBT(0)
    auto* c = New<MW_RBT>();
    c->Constructor(0);
    AddControl(QStringLiteral("RBT"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("RBT"), 0).As<fw::RadioButton>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("RBT"), 0));
    fw::Bind(ctl->OnAction, QStringLiteral("RBT_Action"), this, &MW_MW::RBT_Action);
    fw::Bind(ctl->OnMouseEnter, QStringLiteral("RBT_MouseEnter"), this, &MW_MW::RBT_MouseEnter);
    fw::Bind(ctl->OnMouseExit, QStringLiteral("RBT_MouseExit"), this, &MW_MW::RBT_MouseExit);
    fw::Bind(ctl->OnMouseDown, QStringLiteral("RBT_MouseDown"), this, &MW_MW::RBT_MouseDown);
  }
  {  // RBT(1)
    auto* c = New<MW_RBT>();
    c->Constructor(1);
    AddControl(QStringLiteral("RBT"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("RBT"), 1).As<fw::RadioButton>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("RBT"), 1));
    fw::Bind(ctl->OnAction, QStringLiteral("RBT_Action"), this, &MW_MW::RBT_Action);
    fw::Bind(ctl->OnMouseEnter, QStringLiteral("RBT_MouseEnter"), this, &MW_MW::RBT_MouseEnter);
    fw::Bind(ctl->OnMouseExit, QStringLiteral("RBT_MouseExit"), this, &MW_MW::RBT_MouseExit);
    fw::Bind(ctl->OnMouseDown, QStringLiteral("RBT_MouseDown"), this, &MW_MW::RBT_MouseDown);
  }
  {  // ST(9)
    auto* c = New<MW_ST>();
    c->Constructor(9);
    AddControl(QStringLiteral("ST"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("ST"), 9).As<fw::Label>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("ST"), 9));
  }
  {  // ChangeBB(0)
    auto* c = New<MW_ChangeBB>();
    c->Constructor(0);
    AddControl(QStringLiteral("ChangeBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("ChangeBB"), 0).As<fw::BevelButton>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("ChangeBB"), 0));
    fw::Bind(ctl->OnAction, QStringLiteral("ChangeBB_Action"), this, &MW_MW::ChangeBB_Action);
  }
  {  // ChangeBB(1)
    auto* c = New<MW_ChangeBB>();
    c->Constructor(1);
    AddControl(QStringLiteral("ChangeBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("ChangeBB"), 1).As<fw::BevelButton>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("ChangeBB"), 1));
    fw::Bind(ctl->OnAction, QStringLiteral("ChangeBB_Action"), this, &MW_MW::ChangeBB_Action);
  }
  {  // NPP
    auto* c = New<fw::PagePanel>();
    AddControl(QStringLiteral("NPP"), c);
    auto ctl = ControlByName(QStringLiteral("NPP")).As<fw::PagePanel>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("NPP"), fw::kNoIndex));
  }
  {  // GB(0)
    auto* c = New<MW_GB>();
    c->Constructor(0);
    AddControl(QStringLiteral("GB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("GB"), 0).As<fw::GroupBox>();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("GB"), 0));
  }
  {  // NBB(0)
    auto* c = New<MW_NBB>();
    c->Constructor(0);
    AddControl(QStringLiteral("NBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("NBB"), 0).As<fw::BevelButton>();
    ctl->Icon = Picturen0();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("NBB"), 0));
    fw::Bind(ctl->OnOpen, QStringLiteral("NBB_Open"), this, &MW_MW::NBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("NBB_Action"), this, &MW_MW::NBB_Action);
  }
  {  // NBB(1)
    auto* c = New<MW_NBB>();
    c->Constructor(1);
    AddControl(QStringLiteral("NBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("NBB"), 1).As<fw::BevelButton>();
    ctl->Icon = Picturen1();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("NBB"), 1));
    fw::Bind(ctl->OnOpen, QStringLiteral("NBB_Open"), this, &MW_MW::NBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("NBB_Action"), this, &MW_MW::NBB_Action);
  }
  {  // NBB(2)
    auto* c = New<MW_NBB>();
    c->Constructor(2);
    AddControl(QStringLiteral("NBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("NBB"), 2).As<fw::BevelButton>();
    ctl->Icon = Picturen2();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("NBB"), 2));
    fw::Bind(ctl->OnOpen, QStringLiteral("NBB_Open"), this, &MW_MW::NBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("NBB_Action"), this, &MW_MW::NBB_Action);
  }
  {  // NBB(3)
    auto* c = New<MW_NBB>();
    c->Constructor(3);
    AddControl(QStringLiteral("NBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("NBB"), 3).As<fw::BevelButton>();
    ctl->Icon = Picturen3();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("NBB"), 3));
    fw::Bind(ctl->OnOpen, QStringLiteral("NBB_Open"), this, &MW_MW::NBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("NBB_Action"), this, &MW_MW::NBB_Action);
  }
  {  // NBB(4)
    auto* c = New<MW_NBB>();
    c->Constructor(4);
    AddControl(QStringLiteral("NBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("NBB"), 4).As<fw::BevelButton>();
    ctl->Icon = Picturen4();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("NBB"), 4));
    fw::Bind(ctl->OnOpen, QStringLiteral("NBB_Open"), this, &MW_MW::NBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("NBB_Action"), this, &MW_MW::NBB_Action);
  }
  {  // NBB(5)
    auto* c = New<MW_NBB>();
    c->Constructor(5);
    AddControl(QStringLiteral("NBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("NBB"), 5).As<fw::BevelButton>();
    ctl->Icon = Picturen5();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("NBB"), 5));
    fw::Bind(ctl->OnOpen, QStringLiteral("NBB_Open"), this, &MW_MW::NBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("NBB_Action"), this, &MW_MW::NBB_Action);
  }
  {  // NBB(6)
    auto* c = New<MW_NBB>();
    c->Constructor(6);
    AddControl(QStringLiteral("NBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("NBB"), 6).As<fw::BevelButton>();
    ctl->Icon = Picturen6();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("NBB"), 6));
    fw::Bind(ctl->OnOpen, QStringLiteral("NBB_Open"), this, &MW_MW::NBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("NBB_Action"), this, &MW_MW::NBB_Action);
  }
  {  // NBB(7)
    auto* c = New<MW_NBB>();
    c->Constructor(7);
    AddControl(QStringLiteral("NBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("NBB"), 7).As<fw::BevelButton>();
    ctl->Icon = Picturen7();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("NBB"), 7));
    fw::Bind(ctl->OnOpen, QStringLiteral("NBB_Open"), this, &MW_MW::NBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("NBB_Action"), this, &MW_MW::NBB_Action);
  }
  {  // NBB(8)
    auto* c = New<MW_NBB>();
    c->Constructor(8);
    AddControl(QStringLiteral("NBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("NBB"), 8).As<fw::BevelButton>();
    ctl->Icon = Picturen8();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("NBB"), 8));
    fw::Bind(ctl->OnOpen, QStringLiteral("NBB_Open"), this, &MW_MW::NBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("NBB_Action"), this, &MW_MW::NBB_Action);
  }
  {  // NBB(9)
    auto* c = New<MW_NBB>();
    c->Constructor(9);
    AddControl(QStringLiteral("NBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("NBB"), 9).As<fw::BevelButton>();
    ctl->Icon = Picturen9();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("NBB"), 9));
    fw::Bind(ctl->OnOpen, QStringLiteral("NBB_Open"), this, &MW_MW::NBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("NBB_Action"), this, &MW_MW::NBB_Action);
  }
  {  // NBB(10)
    auto* c = New<MW_NBB>();
    c->Constructor(10);
    AddControl(QStringLiteral("NBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("NBB"), 10).As<fw::BevelButton>();
    ctl->Icon = PicturenA();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("NBB"), 10));
    fw::Bind(ctl->OnOpen, QStringLiteral("NBB_Open"), this, &MW_MW::NBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("NBB_Action"), this, &MW_MW::NBB_Action);
  }
  {  // NBB(11)
    auto* c = New<MW_NBB>();
    c->Constructor(11);
    AddControl(QStringLiteral("NBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("NBB"), 11).As<fw::BevelButton>();
    ctl->Icon = PicturenB();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("NBB"), 11));
    fw::Bind(ctl->OnOpen, QStringLiteral("NBB_Open"), this, &MW_MW::NBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("NBB_Action"), this, &MW_MW::NBB_Action);
  }
  {  // NBB(12)
    auto* c = New<MW_NBB>();
    c->Constructor(12);
    AddControl(QStringLiteral("NBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("NBB"), 12).As<fw::BevelButton>();
    ctl->Icon = PicturenC();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("NBB"), 12));
    fw::Bind(ctl->OnOpen, QStringLiteral("NBB_Open"), this, &MW_MW::NBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("NBB_Action"), this, &MW_MW::NBB_Action);
  }
  {  // NBB(13)
    auto* c = New<MW_NBB>();
    c->Constructor(13);
    AddControl(QStringLiteral("NBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("NBB"), 13).As<fw::BevelButton>();
    ctl->Icon = PicturenD();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("NBB"), 13));
    fw::Bind(ctl->OnOpen, QStringLiteral("NBB_Open"), this, &MW_MW::NBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("NBB_Action"), this, &MW_MW::NBB_Action);
  }
  {  // NBB(14)
    auto* c = New<MW_NBB>();
    c->Constructor(14);
    AddControl(QStringLiteral("NBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("NBB"), 14).As<fw::BevelButton>();
    ctl->Icon = PicturenE();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("NBB"), 14));
    fw::Bind(ctl->OnOpen, QStringLiteral("NBB_Open"), this, &MW_MW::NBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("NBB_Action"), this, &MW_MW::NBB_Action);
  }
  {  // NBB(15)
    auto* c = New<MW_NBB>();
    c->Constructor(15);
    AddControl(QStringLiteral("NBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("NBB"), 15).As<fw::BevelButton>();
    ctl->Icon = PicturenF();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("NBB"), 15));
    fw::Bind(ctl->OnOpen, QStringLiteral("NBB_Open"), this, &MW_MW::NBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("NBB_Action"), this, &MW_MW::NBB_Action);
  }
  {  // NBB(16)
    auto* c = New<MW_NBB>();
    c->Constructor(16);
    AddControl(QStringLiteral("NBB"), c);
    auto ctl = ControlByNameIndex(QStringLiteral("NBB"), 16).As<fw::BevelButton>();
    ctl->Icon = Picturer0();
    fw::RuntimeMassPropertySetter(ctl, DesignRecordFor(*ctl, QStringLiteral("NBB"), 16));
    fw::Bind(ctl->OnOpen, QStringLiteral("NBB_Open"), this, &MW_MW::NBB_Open);
    fw::Bind(ctl->OnAction, QStringLiteral("NBB_Action"), this, &MW_MW::NBB_Action);
  }
}
