// The control accessors of the main window: each call looks its control up
// again in the window's registry (by name, or by set name and index, the
// index passed on as given) and converts it to the control's kind. Nothing
// found gives nil; a control of another kind is an illegal cast. Each
// accessor returns the framework class of its control's kind in the design
// files (src/window/design/).
#include "app/MW.h"
#include "notes/NoteCV.h"

// The name in the literal is the whole link to the control: the compiler can't check it, so
// renaming a control in the design means changing its literal here too. QStringLiteral lays the
// text out at compile time, which keeps the repeated lookups from building it anew.
fw::Ref<fw::Canvas> MW_MW::DCanvas(int32_t index) {
  return ControlByNameIndex(QStringLiteral("DCanvas"), index).As<fw::Canvas>();
}
// The tuning code writes to two labels of this set: 34 takes the key name and 35 the text of the
// chosen temperament.
fw::Ref<fw::Label> MW_MW::ST(int32_t index) {
  return ControlByNameIndex(QStringLiteral("ST"), index).As<fw::Label>();
}
fw::Ref<fw::GroupBox> MW_MW::GB(int32_t index) {
  return ControlByNameIndex(QStringLiteral("GB"), index).As<fw::GroupBox>();
}
fw::Ref<fw::RadioButton> MW_MW::RBT(int32_t index) {
  return ControlByNameIndex(QStringLiteral("RBT"), index).As<fw::RadioButton>();
}
fw::Ref<fw::BevelButton> MW_MW::ChangeBB(int32_t index) {
  return ControlByNameIndex(QStringLiteral("ChangeBB"), index).As<fw::BevelButton>();
}
// Looked up by name alone, as a control that belongs to no indexed set here.
fw::Ref<fw::PagePanel> MW_MW::NPP() { return ControlByName(QStringLiteral("NPP")).As<fw::PagePanel>(); }
fw::Ref<fw::BevelButton> MW_MW::NBB(int32_t index) {
  return ControlByNameIndex(QStringLiteral("NBB"), index).As<fw::BevelButton>();
}
fw::Ref<fw::BevelButton> MW_MW::VBB(int32_t index) {
  return ControlByNameIndex(QStringLiteral("VBB"), index).As<fw::BevelButton>();
}
fw::Ref<fw::BevelButton> MW_MW::CKBB(int32_t index) {
  return ControlByNameIndex(QStringLiteral("CKBB"), index).As<fw::BevelButton>();
}
fw::Ref<fw::BevelButton> MW_MW::CTBB(int32_t index) {
  return ControlByNameIndex(QStringLiteral("CTBB"), index).As<fw::BevelButton>();
}
fw::Ref<fw::Canvas> MW_MW::PatCV() { return ControlByName(QStringLiteral("PatCV")).As<fw::Canvas>(); }
fw::Ref<fw::BevelButton> MW_MW::CIBB() { return ControlByName(QStringLiteral("CIBB")).As<fw::BevelButton>(); }
fw::Ref<fw::Label> MW_MW::CST(int32_t index) {
  return ControlByNameIndex(QStringLiteral("CST"), index).As<fw::Label>();
}
fw::Ref<fw::BevelButton> MW_MW::MCBB() { return ControlByName(QStringLiteral("MCBB")).As<fw::BevelButton>(); }
// RBT, RBN and RBC are separate sets of radio buttons, so the same index in two of them means two
// different controls.
fw::Ref<fw::RadioButton> MW_MW::RBN(int32_t index) {
  return ControlByNameIndex(QStringLiteral("RBN"), index).As<fw::RadioButton>();
}
fw::Ref<fw::TextField> MW_MW::EFC() { return ControlByName(QStringLiteral("EFC")).As<fw::TextField>(); }
fw::Ref<fw::RadioButton> MW_MW::RBC(int32_t index) {
  return ControlByNameIndex(QStringLiteral("RBC"), index).As<fw::RadioButton>();
}
fw::Ref<fw::Canvas> MW_MW::HMCV() { return ControlByName(QStringLiteral("HMCV")).As<fw::Canvas>(); }
fw::Ref<fw::Canvas> MW_MW::KCV() { return ControlByName(QStringLiteral("KCV")).As<fw::Canvas>(); }
fw::Ref<fw::Canvas> MW_MW::TCV() { return ControlByName(QStringLiteral("TCV")).As<fw::Canvas>(); }
fw::Ref<fw::Canvas> MW_MW::PCV() { return ControlByName(QStringLiteral("PCV")).As<fw::Canvas>(); }
fw::Ref<fw::Canvas> MW_MW::MCV() { return ControlByName(QStringLiteral("MCV")).As<fw::Canvas>(); }
// Converts to NoteCV rather than fw::Canvas, so that callers reach the note's own values such as
// note, ve and sf. MakeTavro and MoveNotes count up from 1 and stop at the first nil, so the
// indices must run without a gap: with notes 1, 2 and 4, the walk ends after 2.
fw::Ref<NoteCV> MW_MW::ICV(int32_t index) {
  return ControlByNameIndex(QStringLiteral("ICV"), index).As<NoteCV>();
}
// Not to be confused with SLN, the deviation sliders of the tuning panel; both return a Slider, so
// a mix-up still compiles.
fw::Ref<fw::Slider> MW_MW::SL(int32_t index) {
  return ControlByNameIndex(QStringLiteral("SL"), index).As<fw::Slider>();
}
fw::Ref<fw::ScrollBar> MW_MW::MSB() { return ControlByName(QStringLiteral("MSB")).As<fw::ScrollBar>(); }
fw::Ref<fw::Canvas> MW_MW::PianoCV() { return ControlByName(QStringLiteral("PianoCV")).As<fw::Canvas>(); }
fw::Ref<fw::Canvas> MW_MW::PlayCV(int32_t index) {
  return ControlByNameIndex(QStringLiteral("PlayCV"), index).As<fw::Canvas>();
}
// The digit is part of the name. BBI0 to BBI3 are four single controls and can't be reached
// through an index in a loop.
fw::Ref<fw::BevelButton> MW_MW::BBI0() { return ControlByName(QStringLiteral("BBI0")).As<fw::BevelButton>(); }
fw::Ref<fw::BevelButton> MW_MW::BBI1() { return ControlByName(QStringLiteral("BBI1")).As<fw::BevelButton>(); }
fw::Ref<fw::Canvas> MW_MW::RMCV() { return ControlByName(QStringLiteral("RMCV")).As<fw::Canvas>(); }
fw::Ref<fw::BevelButton> MW_MW::BBI2() { return ControlByName(QStringLiteral("BBI2")).As<fw::BevelButton>(); }
fw::Ref<fw::BevelButton> MW_MW::BBI3() { return ControlByName(QStringLiteral("BBI3")).As<fw::BevelButton>(); }
fw::Ref<fw::Timer> MW_MW::Ti2() { return ControlByName(QStringLiteral("Ti2")).As<fw::Timer>(); }
fw::Ref<fw::NotePlayer> MW_MW::NP(int32_t index) {
  return ControlByNameIndex(QStringLiteral("NP"), index).As<fw::NotePlayer>();
}
fw::Ref<fw::Label> MW_MW::Data0() { return ControlByName(QStringLiteral("Data0")).As<fw::Label>(); }
fw::Ref<fw::ListBox> MW_MW::LB0() { return ControlByName(QStringLiteral("LB0")).As<fw::ListBox>(); }
fw::Ref<fw::BevelButton> MW_MW::MBB(int32_t index) {
  return ControlByNameIndex(QStringLiteral("MBB"), index).As<fw::BevelButton>();
}
// This set holds text areas, while EFC, EFN, EFS, EFF and EFR are text fields. Using the wrong
// kind in As would make the call fail as an illegal cast.
fw::Ref<fw::TextArea> MW_MW::EF(int32_t index) {
  return ControlByNameIndex(QStringLiteral("EF"), index).As<fw::TextArea>();
}
fw::Ref<fw::Label> MW_MW::CordData(int32_t index) {
  return ControlByNameIndex(QStringLiteral("CordData"), index).As<fw::Label>();
}
// Timers have a name and an accessor apiece, with no index; the digits in Ti0, Ti2, Ti4, Ti21 and
// Ti41 belong to the names.
fw::Ref<fw::Timer> MW_MW::Ti0() { return ControlByName(QStringLiteral("Ti0")).As<fw::Timer>(); }
fw::Ref<fw::Timer> MW_MW::Ti21() { return ControlByName(QStringLiteral("Ti21")).As<fw::Timer>(); }
fw::Ref<fw::Timer> MW_MW::Ti41() { return ControlByName(QStringLiteral("Ti41")).As<fw::Timer>(); }
fw::Ref<fw::Canvas> MW_MW::SystemCV(int32_t index) {
  return ControlByNameIndex(QStringLiteral("SystemCV"), index).As<fw::Canvas>();
}
fw::Ref<fw::Timer> MW_MW::DelayTimer() { return ControlByName(QStringLiteral("DelayTimer")).As<fw::Timer>(); }
fw::Ref<fw::Canvas> MW_MW::SpeakerCV() { return ControlByName(QStringLiteral("SpeakerCV")).As<fw::Canvas>(); }
// PMS_Change picks the temperament by this menu's ListIndex, so the order of its entries must
// match the cases there.
fw::Ref<fw::PopupMenu> MW_MW::PMS() { return ControlByName(QStringLiteral("PMS")).As<fw::PopupMenu>(); }
fw::Ref<fw::PushButton> MW_MW::PBS() { return ControlByName(QStringLiteral("PBS")).As<fw::PushButton>(); }
// Index 0 to 11 is the pitch class from C, as in the four text field sets that follow. ShowRows
// keeps the returned reference while it sets Value and reads it back, which saves a second lookup.
fw::Ref<fw::Slider> MW_MW::SLN(int32_t index) {
  return ControlByNameIndex(QStringLiteral("SLN"), index).As<fw::Slider>();
}
// Shows the deviation from equal temperament in cents, which may exceed what the slider of the
// same row can hold.
fw::Ref<fw::TextField> MW_MW::EFN(int32_t index) {
  return ControlByNameIndex(QStringLiteral("EFN"), index).As<fw::TextField>();
}
// Output and input at once: ShowCents writes the row's cents here, and PBS_Action reads the text
// back as the cents of a new temperament.
fw::Ref<fw::TextField> MW_MW::EFS(int32_t index) {
  return ControlByNameIndex(QStringLiteral("EFS"), index).As<fw::TextField>();
}
// Frequency text of the row. It is filled by ShowRows and by PBS_Action, and left as it was when a
// slider moves.
fw::Ref<fw::TextField> MW_MW::EFF(int32_t index) {
  return ControlByNameIndex(QStringLiteral("EFF"), index).As<fw::TextField>();
}
// Holds a ratio label after a temperament is chosen, but a decimal number after PBS_Action.
fw::Ref<fw::TextField> MW_MW::EFR(int32_t index) {
  return ControlByNameIndex(QStringLiteral("EFR"), index).As<fw::TextField>();
}
fw::Ref<fw::Timer> MW_MW::Ti4() { return ControlByName(QStringLiteral("Ti4")).As<fw::Timer>(); }
fw::Ref<fw::Canvas> MW_MW::BCV() { return ControlByName(QStringLiteral("BCV")).As<fw::Canvas>(); }
