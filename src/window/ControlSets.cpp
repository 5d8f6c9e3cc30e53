// The run-time constructors of the control sets: a new member takes the
// template of its set (the first-created member's picture, design record
// and event bindings), then joins the window under the next free index.
// Generated from the table of the sets; keep the order of the steps.
#include "window/ControlSets.h"

#include "app/MW.h"
#include "app/Pictures.h"
#include "window/Design.h"

namespace {

// The control's window as the main window class; a control without a
// window, or in a window of another class, cannot be a set member.
MW_MW* MainWindowOf(const fw::Control* c) {
  fw::Window* w = c->TrueWindow();
  if (!w) throw fw::NilObjectException("control set member without a window");
  auto* mw = dynamic_cast<MW_MW*>(w);
  if (!mw) throw fw::NilObjectException("control set member in a window that is not the main window");
  return mw;
}

// Adds the member to its window's set; the window gives it the next free
// index.
void JoinSet(fw::Control* c, const char* set) {
  fw::Window* w = c->TrueWindow();
  if (!w) throw fw::NilObjectException("control set member without a window");
  w->AddControl(QString::fromLatin1(set), c);
}

}  // namespace

void MW_DCanvas::Constructor(int32_t index) { Index = index; }

void MW_DCanvas::Constructor() {
  Backdrop = PictureDisplay();
  fw::RuntimeMassPropertySetter(this, DesignRecordFor(*this, "DCanvas", 0));
  Index = 0;
  JoinSet(this, "DCanvas");
}

void MW_ST::Constructor(int32_t index) { Index = index; }

void MW_ST::Constructor() {
  fw::RuntimeMassPropertySetter(this, DesignRecordFor(*this, "ST", 17));
  Index = 0;
  JoinSet(this, "ST");
}

void MW_GB::Constructor(int32_t index) { Index = index; }

void MW_GB::Constructor() {
  fw::RuntimeMassPropertySetter(this, DesignRecordFor(*this, "GB", 2));
  Index = 0;
  JoinSet(this, "GB");
}

void MW_RBT::Constructor(int32_t index) { Index = index; }

void MW_RBT::Constructor() {
  fw::RuntimeMassPropertySetter(this, DesignRecordFor(*this, "RBT", 0));
  fw::Bind(OnAction, "RBT_Action", MainWindowOf(this), &MW_MW::RBT_Action);
  fw::Bind(OnMouseEnter, "RBT_MouseEnter", MainWindowOf(this), &MW_MW::RBT_MouseEnter);
  fw::Bind(OnMouseExit, "RBT_MouseExit", MainWindowOf(this), &MW_MW::RBT_MouseExit);
  fw::Bind(OnMouseDown, "RBT_MouseDown", MainWindowOf(this), &MW_MW::RBT_MouseDown);
  Index = 0;
  JoinSet(this, "RBT");
}

void MW_ChangeBB::Constructor(int32_t index) { Index = index; }

void MW_ChangeBB::Constructor() {
  fw::RuntimeMassPropertySetter(this, DesignRecordFor(*this, "ChangeBB", 0));
  fw::Bind(OnAction, "ChangeBB_Action", MainWindowOf(this), &MW_MW::ChangeBB_Action);
  Index = 0;
  JoinSet(this, "ChangeBB");
}

void MW_NBB::Constructor(int32_t index) { Index = index; }

void MW_NBB::Constructor() {
  Icon = Picturen0();
  fw::RuntimeMassPropertySetter(this, DesignRecordFor(*this, "NBB", 0));
  fw::Bind(OnOpen, "NBB_Open", MainWindowOf(this), &MW_MW::NBB_Open);
  fw::Bind(OnAction, "NBB_Action", MainWindowOf(this), &MW_MW::NBB_Action);
  Index = 0;
  JoinSet(this, "NBB");
}

void MW_VBB::Constructor(int32_t index) { Index = index; }

void MW_VBB::Constructor() {
  fw::RuntimeMassPropertySetter(this, DesignRecordFor(*this, "VBB", 0));
  fw::Bind(OnOpen, "VBB_Open", MainWindowOf(this), &MW_MW::VBB_Open);
  fw::Bind(OnAction, "VBB_Action", MainWindowOf(this), &MW_MW::VBB_Action);
  Index = 0;
  JoinSet(this, "VBB");
}

void MW_CKBB::Constructor(int32_t index) { Index = index; }

void MW_CKBB::Constructor() {
  fw::RuntimeMassPropertySetter(this, DesignRecordFor(*this, "CKBB", 1));
  fw::Bind(OnOpen, "CKBB_Open", MainWindowOf(this), &MW_MW::CKBB_Open);
  fw::Bind(OnAction, "CKBB_Action", MainWindowOf(this), &MW_MW::CKBB_Action);
  fw::Bind(OnMouseExit, "CKBB_MouseExit", MainWindowOf(this), &MW_MW::CKBB_MouseExit);
  Index = 0;
  JoinSet(this, "CKBB");
}

void MW_CTBB::Constructor(int32_t index) { Index = index; }

void MW_CTBB::Constructor() {
  fw::RuntimeMassPropertySetter(this, DesignRecordFor(*this, "CTBB", 1));
  fw::Bind(OnOpen, "CTBB_Open", MainWindowOf(this), &MW_MW::CTBB_Open);
  fw::Bind(OnAction, "CTBB_Action", MainWindowOf(this), &MW_MW::CTBB_Action);
  fw::Bind(OnMouseExit, "CTBB_MouseExit", MainWindowOf(this), &MW_MW::CTBB_MouseExit);
  Index = 0;
  JoinSet(this, "CTBB");
}

void MW_CST::Constructor(int32_t index) { Index = index; }

void MW_CST::Constructor() {
  fw::RuntimeMassPropertySetter(this, DesignRecordFor(*this, "CST", 0));
  Index = 0;
  JoinSet(this, "CST");
}

void MW_RBN::Constructor(int32_t index) { Index = index; }

void MW_RBN::Constructor() {
  fw::RuntimeMassPropertySetter(this, DesignRecordFor(*this, "RBN", 1));
  fw::Bind(OnOpen, "RBN_Open", MainWindowOf(this), &MW_MW::RBN_Open);
  fw::Bind(OnAction, "RBN_Action", MainWindowOf(this), &MW_MW::RBN_Action);
  fw::Bind(OnMouseEnter, "RBN_MouseEnter", MainWindowOf(this), &MW_MW::RBN_MouseEnter);
  fw::Bind(OnMouseExit, "RBN_MouseExit", MainWindowOf(this), &MW_MW::RBN_MouseExit);
  fw::Bind(OnMouseDown, "RBN_MouseDown", MainWindowOf(this), &MW_MW::RBN_MouseDown);
  fw::Bind(OnMouseUp, "RBN_MouseUp", MainWindowOf(this), &MW_MW::RBN_MouseUp);
  Index = 0;
  JoinSet(this, "RBN");
}

void MW_RBC::Constructor(int32_t index) { Index = index; }

void MW_RBC::Constructor() {
  fw::RuntimeMassPropertySetter(this, DesignRecordFor(*this, "RBC", 0));
  fw::Bind(OnOpen, "RBC_Open", MainWindowOf(this), &MW_MW::RBC_Open);
  fw::Bind(OnAction, "RBC_Action", MainWindowOf(this), &MW_MW::RBC_Action);
  fw::Bind(OnMouseEnter, "RBC_MouseEnter", MainWindowOf(this), &MW_MW::RBC_MouseEnter);
  fw::Bind(OnMouseExit, "RBC_MouseExit", MainWindowOf(this), &MW_MW::RBC_MouseExit);
  fw::Bind(OnMouseDown, "RBC_MouseDown", MainWindowOf(this), &MW_MW::RBC_MouseDown);
  Index = 0;
  JoinSet(this, "RBC");
}

void MW_ICV::Constructor(int32_t index) { Index = index; }

void MW_ICV::Constructor() {
  fw::RuntimeMassPropertySetter(this, DesignRecordFor(*this, "ICV", 0));
  fw::Bind(OnMouseExit, "ICV_MouseExit", MainWindowOf(this), &MW_MW::ICV_MouseExit);
  fw::Bind(OnMouseEnter, "ICV_MouseEnter", MainWindowOf(this), &MW_MW::ICV_MouseEnter);
  Index = 0;
  JoinSet(this, "ICV");
}

void MW_SL::Constructor(int32_t index) { Index = index; }

void MW_SL::Constructor() {
  fw::RuntimeMassPropertySetter(this, DesignRecordFor(*this, "SL", 1));
  fw::Bind(OnOpen, "SL_Open", MainWindowOf(this), &MW_MW::SL_Open);
  fw::Bind(OnValueChanged, "SL_ValueChanged", MainWindowOf(this), &MW_MW::SL_ValueChanged);
  fw::Bind(OnMouseDown, "SL_MouseDown", MainWindowOf(this), &MW_MW::SL_MouseDown);
  fw::Bind(OnMouseMove, "SL_MouseMove", MainWindowOf(this), &MW_MW::SL_MouseMove);
  fw::Bind(OnMouseUp, "SL_MouseUp", MainWindowOf(this), &MW_MW::SL_MouseUp);
  Index = 0;
  JoinSet(this, "SL");
}

void MW_PlayCV::Constructor(int32_t index) { Index = index; }

void MW_PlayCV::Constructor() {
  Backdrop = PicturePlayButton();
  fw::RuntimeMassPropertySetter(this, DesignRecordFor(*this, "PlayCV", 0));
  fw::Bind(OnMouseExit, "PlayCV_MouseExit", MainWindowOf(this), &MW_MW::PlayCV_MouseExit);
  fw::Bind(OnMouseEnter, "PlayCV_MouseEnter", MainWindowOf(this), &MW_MW::PlayCV_MouseEnter);
  fw::Bind(OnMouseUp, "PlayCV_MouseUp", MainWindowOf(this), &MW_MW::PlayCV_MouseUp);
  fw::Bind(OnMouseDown, "PlayCV_MouseDown", MainWindowOf(this), &MW_MW::PlayCV_MouseDown);
  Index = 0;
  JoinSet(this, "PlayCV");
}

void MW_NP::Constructor(int32_t index) { Index = index; }

void MW_NP::Constructor() {
  fw::RuntimeMassPropertySetter(this, DesignRecordFor(*this, "NP", 0));
  fw::Bind(OnOpen, "NP_Open", MainWindowOf(this), &MW_MW::NP_Open);
  Index = 0;
  JoinSet(this, "NP");
}

void MW_MBB::Constructor(int32_t index) { Index = index; }

void MW_MBB::Constructor() {
  fw::RuntimeMassPropertySetter(this, DesignRecordFor(*this, "MBB", 0));
  fw::Bind(OnAction, "MBB_Action", MainWindowOf(this), &MW_MW::MBB_Action);
  Index = 0;
  JoinSet(this, "MBB");
}

void MW_EF::Constructor(int32_t index) { Index = index; }

void MW_EF::Constructor() {
  fw::RuntimeMassPropertySetter(this, DesignRecordFor(*this, "EF", 1));
  fw::Bind(OnLostFocus, "EF_LostFocus", MainWindowOf(this), &MW_MW::EF_LostFocus);
  fw::Bind(OnOpen, "EF_Open", MainWindowOf(this), &MW_MW::EF_Open);
  fw::Bind(OnGotFocus, "EF_GotFocus", MainWindowOf(this), &MW_MW::EF_GotFocus);
  fw::Bind(OnTextChange, "EF_TextChange", MainWindowOf(this), &MW_MW::EF_TextChange);
  Index = 0;
  JoinSet(this, "EF");
}

void MW_CordData::Constructor(int32_t index) { Index = index; }

void MW_CordData::Constructor() {
  fw::RuntimeMassPropertySetter(this, DesignRecordFor(*this, "CordData", 1));
  Index = 0;
  JoinSet(this, "CordData");
}

void MW_SystemCV::Constructor(int32_t index) { Index = index; }

void MW_SystemCV::Constructor() {
  Backdrop = PicturerButton();
  fw::RuntimeMassPropertySetter(this, DesignRecordFor(*this, "SystemCV", 0));
  fw::Bind(OnMouseExit, "SystemCV_MouseExit", MainWindowOf(this), &MW_MW::SystemCV_MouseExit);
  fw::Bind(OnMouseEnter, "SystemCV_MouseEnter", MainWindowOf(this), &MW_MW::SystemCV_MouseEnter);
  fw::Bind(OnMouseUp, "SystemCV_MouseUp", MainWindowOf(this), &MW_MW::SystemCV_MouseUp);
  fw::Bind(OnMouseDown, "SystemCV_MouseDown", MainWindowOf(this), &MW_MW::SystemCV_MouseDown);
  fw::Bind(OnMouseDrag, "SystemCV_MouseDrag", MainWindowOf(this), &MW_MW::SystemCV_MouseDrag);
  Index = 0;
  JoinSet(this, "SystemCV");
}

void MW_SLN::Constructor(int32_t index) { Index = index; }

void MW_SLN::Constructor() {
  fw::RuntimeMassPropertySetter(this, DesignRecordFor(*this, "SLN", 0));
  fw::Bind(OnValueChanged, "SLN_ValueChanged", MainWindowOf(this), &MW_MW::SLN_ValueChanged);
  Index = 0;
  JoinSet(this, "SLN");
}

void MW_EFN::Constructor(int32_t index) { Index = index; }

void MW_EFN::Constructor() {
  fw::RuntimeMassPropertySetter(this, DesignRecordFor(*this, "EFN", 0));
  Index = 0;
  JoinSet(this, "EFN");
}

void MW_EFS::Constructor(int32_t index) { Index = index; }

void MW_EFS::Constructor() {
  fw::RuntimeMassPropertySetter(this, DesignRecordFor(*this, "EFS", 0));
  fw::Bind(OnOpen, "EFS_Open", MainWindowOf(this), &MW_MW::EFS_Open);
  Index = 0;
  JoinSet(this, "EFS");
}

void MW_EFF::Constructor(int32_t index) { Index = index; }

void MW_EFF::Constructor() {
  fw::RuntimeMassPropertySetter(this, DesignRecordFor(*this, "EFF", 2));
  Index = 0;
  JoinSet(this, "EFF");
}

void MW_EFR::Constructor(int32_t index) { Index = index; }

void MW_EFR::Constructor() {
  fw::RuntimeMassPropertySetter(this, DesignRecordFor(*this, "EFR", 0));
  Index = 0;
  JoinSet(this, "EFR");
}
