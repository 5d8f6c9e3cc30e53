// The expected control sets of the main window (for each set its members,
// its template and the member class it is made of) and its single
// controls, with their accessors.
#pragma once
#include <functional>
#include <vector>

#include "app/MW.h"
#include "window/ControlSets.h"

// Pairs what the tests expect of the main window with callbacks that reach it, so one loop can
// check sets whose members are of quite different classes. The callbacks trade in fw::Control
// pointers, and a row takes the window as an argument at each call instead of holding one, so the
// same table serves a built window and an empty MW_MW. Both tables are constant, are built at the
// first call and are then shared. A row's numbers describe the window before a test adds members
// to it.
struct SetRow {
  // Compared with the Name of each member found and passed to DesignRecordFor to fetch design
  // values, so it has to match the set's name exactly, case included.
  const char* set;
  // The member whose design values a run-time member takes over. It need not be 0: ST uses 17, and
  // EFF uses 2, so a new EFF member gets index 12 but stands where member 2 was designed. It has
  // to be one of the members below, since the test looks it up and stops if it gets null.
  int32_t templateIndex;
  // The test reads the first character to tell whether a picture is expected, so this may be empty
  // but not null. A named file has to yield the very picture object that PictureByFile returns,
  // not just an equal image.
  const char* templatePicture;  // "" for none
  // May have gaps: ST has 31 members but lacks 14, 15, 18, 19, 29 and 31. The index expected for a
  // new member is therefore the largest entry plus one, 36 + 1 = 37 for ST, and not the number of
  // entries. The list must not be empty, because the tests dereference its maximum.
  std::vector<int32_t> members;  // once the window is built
  // Compared as a sorted list with the names bound on both the template and a new member, so the
  // order written here has no effect on the result. A name listed twice, or one too many, makes
  // the comparison fail. An empty list means that no event the test inspects may be bound.
  std::vector<const char*> handlers;  // bound by every member, in order
  // Gives null for an index the set does not have, negative ones included. A control of another
  // kind registered under the name and index makes the accessor throw IllegalCastException
  // instead.
  std::function<fw::Control*(MW_MW&, int32_t)> lookup;  // the accessor
  // The lookup hands back a plain fw::Control pointer, so the class has to be tested at run time.
  // The dynamic_cast also accepts classes derived from the member class, and gives false for null.
  std::function<bool(fw::Control*)> isMemberClass;
  // Changes the window: the argument-free Constructor() joins the new control to its set under the
  // next index, and it stays there until it is closed. The overload that takes an index is for
  // design members and sets the index alone.
  std::function<fw::Control*(MW_MW&)> makeRunTime;  // New + Constructor()
};

// Returns a reference that stays valid until the program ends, so callers can keep references to
// rows. As the function is inline, the source files that include this header share one table.
inline const std::vector<SetRow>& SetRows() {
  // Rows are filled by position, so a field added to SetRow in the middle shifts the meaning of
  // the values after it in each row. The braces round members list indices: {0} for ICV means one
  // member with index 0, not a vector of length zero.
  static const std::vector<SetRow> rows = {
      {"DCanvas", 0, "Display.png", {0, 1, 2}, {},
       [](MW_MW& w, int32_t i) -> fw::Control* { return w.DCanvas(i).get(); },
       [](fw::Control* c) { return dynamic_cast<MW_DCanvas*>(c) != nullptr; },
       [](MW_MW& w) -> fw::Control* { auto* m = w.New<MW_DCanvas>(); m->Constructor(); return m; }},
      {"ST", 17, "", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 16, 17, 20, 21, 22, 23, 24, 25, 26, 27, 28, 30, 32, 33, 34, 35, 36}, {},
       [](MW_MW& w, int32_t i) -> fw::Control* { return w.ST(i).get(); },
       [](fw::Control* c) { return dynamic_cast<MW_ST*>(c) != nullptr; },
       [](MW_MW& w) -> fw::Control* { auto* m = w.New<MW_ST>(); m->Constructor(); return m; }},
      {"GB", 2, "", {0, 1, 2}, {},
       [](MW_MW& w, int32_t i) -> fw::Control* { return w.GB(i).get(); },
       [](fw::Control* c) { return dynamic_cast<MW_GB*>(c) != nullptr; },
       [](MW_MW& w) -> fw::Control* { auto* m = w.New<MW_GB>(); m->Constructor(); return m; }},
      {"RBT", 0, "", {0, 1}, {"RBT_Action", "RBT_MouseEnter", "RBT_MouseExit", "RBT_MouseDown"},
       [](MW_MW& w, int32_t i) -> fw::Control* { return w.RBT(i).get(); },
       [](fw::Control* c) { return dynamic_cast<MW_RBT*>(c) != nullptr; },
       [](MW_MW& w) -> fw::Control* { auto* m = w.New<MW_RBT>(); m->Constructor(); return m; }},
      {"ChangeBB", 0, "", {0, 1}, {"ChangeBB_Action"},
       [](MW_MW& w, int32_t i) -> fw::Control* { return w.ChangeBB(i).get(); },
       [](fw::Control* c) { return dynamic_cast<MW_ChangeBB*>(c) != nullptr; },
       [](MW_MW& w) -> fw::Control* { auto* m = w.New<MW_ChangeBB>(); m->Constructor(); return m; }},
      {"NBB", 0, "n0.png", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31}, {"NBB_Open", "NBB_Action"},
       [](MW_MW& w, int32_t i) -> fw::Control* { return w.NBB(i).get(); },
       [](fw::Control* c) { return dynamic_cast<MW_NBB*>(c) != nullptr; },
       [](MW_MW& w) -> fw::Control* { auto* m = w.New<MW_NBB>(); m->Constructor(); return m; }},
      {"VBB", 0, "", {0, 1, 2, 3, 4, 5, 6, 7, 8}, {"VBB_Open", "VBB_Action"},
       [](MW_MW& w, int32_t i) -> fw::Control* { return w.VBB(i).get(); },
       [](fw::Control* c) { return dynamic_cast<MW_VBB*>(c) != nullptr; },
       [](MW_MW& w) -> fw::Control* { auto* m = w.New<MW_VBB>(); m->Constructor(); return m; }},
      {"CKBB", 1, "", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, {"CKBB_Open", "CKBB_Action", "CKBB_MouseExit"},
       [](MW_MW& w, int32_t i) -> fw::Control* { return w.CKBB(i).get(); },
       [](fw::Control* c) { return dynamic_cast<MW_CKBB*>(c) != nullptr; },
       [](MW_MW& w) -> fw::Control* { auto* m = w.New<MW_CKBB>(); m->Constructor(); return m; }},
      {"CTBB", 1, "", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28}, {"CTBB_Open", "CTBB_Action", "CTBB_MouseExit"},
       [](MW_MW& w, int32_t i) -> fw::Control* { return w.CTBB(i).get(); },
       [](fw::Control* c) { return dynamic_cast<MW_CTBB*>(c) != nullptr; },
       [](MW_MW& w) -> fw::Control* { auto* m = w.New<MW_CTBB>(); m->Constructor(); return m; }},
      {"CST", 0, "", {0, 1, 2, 3}, {},
       [](MW_MW& w, int32_t i) -> fw::Control* { return w.CST(i).get(); },
       [](fw::Control* c) { return dynamic_cast<MW_CST*>(c) != nullptr; },
       [](MW_MW& w) -> fw::Control* { auto* m = w.New<MW_CST>(); m->Constructor(); return m; }},
      {"RBN", 1, "", {0, 1, 2}, {"RBN_Open", "RBN_Action", "RBN_MouseEnter", "RBN_MouseExit", "RBN_MouseDown", "RBN_MouseUp"},
       [](MW_MW& w, int32_t i) -> fw::Control* { return w.RBN(i).get(); },
       [](fw::Control* c) { return dynamic_cast<MW_RBN*>(c) != nullptr; },
       [](MW_MW& w) -> fw::Control* { auto* m = w.New<MW_RBN>(); m->Constructor(); return m; }},
      {"RBC", 0, "", {0, 1, 2}, {"RBC_Open", "RBC_Action", "RBC_MouseEnter", "RBC_MouseExit", "RBC_MouseDown"},
       [](MW_MW& w, int32_t i) -> fw::Control* { return w.RBC(i).get(); },
       [](fw::Control* c) { return dynamic_cast<MW_RBC*>(c) != nullptr; },
       [](MW_MW& w) -> fw::Control* { auto* m = w.New<MW_RBC>(); m->Constructor(); return m; }},
      {"ICV", 0, "", {0}, {"ICV_MouseExit", "ICV_MouseEnter"},
       [](MW_MW& w, int32_t i) -> fw::Control* { return w.ICV(i).get(); },
       [](fw::Control* c) { return dynamic_cast<MW_ICV*>(c) != nullptr; },
       [](MW_MW& w) -> fw::Control* { auto* m = w.New<MW_ICV>(); m->Constructor(); return m; }},
      {"SL", 1, "", {0, 1}, {"SL_Open", "SL_ValueChanged", "SL_MouseDown", "SL_MouseMove", "SL_MouseUp"},
       [](MW_MW& w, int32_t i) -> fw::Control* { return w.SL(i).get(); },
       [](fw::Control* c) { return dynamic_cast<MW_SL*>(c) != nullptr; },
       [](MW_MW& w) -> fw::Control* { auto* m = w.New<MW_SL>(); m->Constructor(); return m; }},
      {"PlayCV", 0, "PlayButton.png", {0, 1, 2}, {"PlayCV_MouseExit", "PlayCV_MouseEnter", "PlayCV_MouseUp", "PlayCV_MouseDown"},
       [](MW_MW& w, int32_t i) -> fw::Control* { return w.PlayCV(i).get(); },
       [](fw::Control* c) { return dynamic_cast<MW_PlayCV*>(c) != nullptr; },
       [](MW_MW& w) -> fw::Control* { auto* m = w.New<MW_PlayCV>(); m->Constructor(); return m; }},
      {"NP", 0, "", {0, 1}, {"NP_Open"},
       [](MW_MW& w, int32_t i) -> fw::Control* { return w.NP(i).get(); },
       [](fw::Control* c) { return dynamic_cast<MW_NP*>(c) != nullptr; },
       [](MW_MW& w) -> fw::Control* { auto* m = w.New<MW_NP>(); m->Constructor(); return m; }},
      {"MBB", 0, "", {0, 1, 2, 3, 4, 5, 6}, {"MBB_Action"},
       [](MW_MW& w, int32_t i) -> fw::Control* { return w.MBB(i).get(); },
       [](fw::Control* c) { return dynamic_cast<MW_MBB*>(c) != nullptr; },
       [](MW_MW& w) -> fw::Control* { auto* m = w.New<MW_MBB>(); m->Constructor(); return m; }},
      {"EF", 1, "", {0, 1}, {"EF_LostFocus", "EF_Open", "EF_GotFocus", "EF_TextChange"},
       [](MW_MW& w, int32_t i) -> fw::Control* { return w.EF(i).get(); },
       [](fw::Control* c) { return dynamic_cast<MW_EF*>(c) != nullptr; },
       [](MW_MW& w) -> fw::Control* { auto* m = w.New<MW_EF>(); m->Constructor(); return m; }},
      {"CordData", 1, "", {0, 1, 2, 3, 4, 5, 6, 7}, {},
       [](MW_MW& w, int32_t i) -> fw::Control* { return w.CordData(i).get(); },
       [](fw::Control* c) { return dynamic_cast<MW_CordData*>(c) != nullptr; },
       [](MW_MW& w) -> fw::Control* { auto* m = w.New<MW_CordData>(); m->Constructor(); return m; }},
      {"SystemCV", 0, "rButton.png", {0, 1, 2}, {"SystemCV_MouseExit", "SystemCV_MouseEnter", "SystemCV_MouseUp", "SystemCV_MouseDown", "SystemCV_MouseDrag"},
       [](MW_MW& w, int32_t i) -> fw::Control* { return w.SystemCV(i).get(); },
       [](fw::Control* c) { return dynamic_cast<MW_SystemCV*>(c) != nullptr; },
       [](MW_MW& w) -> fw::Control* { auto* m = w.New<MW_SystemCV>(); m->Constructor(); return m; }},
      {"SLN", 0, "", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {"SLN_ValueChanged"},
       [](MW_MW& w, int32_t i) -> fw::Control* { return w.SLN(i).get(); },
       [](fw::Control* c) { return dynamic_cast<MW_SLN*>(c) != nullptr; },
       [](MW_MW& w) -> fw::Control* { auto* m = w.New<MW_SLN>(); m->Constructor(); return m; }},
      {"EFN", 0, "", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {},
       [](MW_MW& w, int32_t i) -> fw::Control* { return w.EFN(i).get(); },
       [](fw::Control* c) { return dynamic_cast<MW_EFN*>(c) != nullptr; },
       [](MW_MW& w) -> fw::Control* { auto* m = w.New<MW_EFN>(); m->Constructor(); return m; }},
      {"EFS", 0, "", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {"EFS_Open"},
       [](MW_MW& w, int32_t i) -> fw::Control* { return w.EFS(i).get(); },
       [](fw::Control* c) { return dynamic_cast<MW_EFS*>(c) != nullptr; },
       [](MW_MW& w) -> fw::Control* { auto* m = w.New<MW_EFS>(); m->Constructor(); return m; }},
      {"EFF", 2, "", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {},
       [](MW_MW& w, int32_t i) -> fw::Control* { return w.EFF(i).get(); },
       [](fw::Control* c) { return dynamic_cast<MW_EFF*>(c) != nullptr; },
       [](MW_MW& w) -> fw::Control* { auto* m = w.New<MW_EFF>(); m->Constructor(); return m; }},
      {"EFR", 0, "", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {},
       [](MW_MW& w, int32_t i) -> fw::Control* { return w.EFR(i).get(); },
       [](fw::Control* c) { return dynamic_cast<MW_EFR*>(c) != nullptr; },
       [](MW_MW& w) -> fw::Control* { auto* m = w.New<MW_EFR>(); m->Constructor(); return m; }},
  };
  return rows;
}

// A control that stands alone under its name. The tests expect its Index to be fw::kNoIndex, and
// there is no class test here because the accessor itself throws when the control is of another
// kind.
struct SingleRow {
  // Shown in failure messages. The lookup does not read it, so a misspelt name would mislead the
  // reader of a failure without changing which control is checked.
  const char* name;
  // Null when nothing is registered under the name, as in a window that has not been built.
  // Repeated calls have to return the same control.
  std::function<fw::Control*(MW_MW&)> lookup;
};

// Built once and shared in the same way as the set table.
inline const std::vector<SingleRow>& SingleRows() {
  // Together the two tables cover the whole built window: 226 set members and these 29 controls
  // make the 255 that the test expects from ControlCount(). Adding a control to the window
  // therefore means changing a table and that number together.
  static const std::vector<SingleRow> rows = {
      {"NPP", [](MW_MW& w) -> fw::Control* { return w.NPP().get(); }},
      {"PatCV", [](MW_MW& w) -> fw::Control* { return w.PatCV().get(); }},
      {"CIBB", [](MW_MW& w) -> fw::Control* { return w.CIBB().get(); }},
      {"MCBB", [](MW_MW& w) -> fw::Control* { return w.MCBB().get(); }},
      {"EFC", [](MW_MW& w) -> fw::Control* { return w.EFC().get(); }},
      {"HMCV", [](MW_MW& w) -> fw::Control* { return w.HMCV().get(); }},
      {"KCV", [](MW_MW& w) -> fw::Control* { return w.KCV().get(); }},
      {"TCV", [](MW_MW& w) -> fw::Control* { return w.TCV().get(); }},
      {"PCV", [](MW_MW& w) -> fw::Control* { return w.PCV().get(); }},
      {"MCV", [](MW_MW& w) -> fw::Control* { return w.MCV().get(); }},
      {"MSB", [](MW_MW& w) -> fw::Control* { return w.MSB().get(); }},
      {"PianoCV", [](MW_MW& w) -> fw::Control* { return w.PianoCV().get(); }},
      {"BBI0", [](MW_MW& w) -> fw::Control* { return w.BBI0().get(); }},
      {"BBI1", [](MW_MW& w) -> fw::Control* { return w.BBI1().get(); }},
      {"RMCV", [](MW_MW& w) -> fw::Control* { return w.RMCV().get(); }},
      {"BBI2", [](MW_MW& w) -> fw::Control* { return w.BBI2().get(); }},
      {"BBI3", [](MW_MW& w) -> fw::Control* { return w.BBI3().get(); }},
      {"Ti2", [](MW_MW& w) -> fw::Control* { return w.Ti2().get(); }},
      {"Data0", [](MW_MW& w) -> fw::Control* { return w.Data0().get(); }},
      {"LB0", [](MW_MW& w) -> fw::Control* { return w.LB0().get(); }},
      {"Ti0", [](MW_MW& w) -> fw::Control* { return w.Ti0().get(); }},
      {"Ti21", [](MW_MW& w) -> fw::Control* { return w.Ti21().get(); }},
      {"Ti41", [](MW_MW& w) -> fw::Control* { return w.Ti41().get(); }},
      {"DelayTimer", [](MW_MW& w) -> fw::Control* { return w.DelayTimer().get(); }},
      {"SpeakerCV", [](MW_MW& w) -> fw::Control* { return w.SpeakerCV().get(); }},
      {"PMS", [](MW_MW& w) -> fw::Control* { return w.PMS().get(); }},
      {"PBS", [](MW_MW& w) -> fw::Control* { return w.PBS().get(); }},
      {"Ti4", [](MW_MW& w) -> fw::Control* { return w.Ti4().get(); }},
      {"BCV", [](MW_MW& w) -> fw::Control* { return w.BCV().get(); }},
  };
  return rows;
}
