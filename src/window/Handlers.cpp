// The table of the handlers that the design files may bind: one row per
// member of MW_MW, with the event it serves and the framework class it
// takes. A handler added to MW_MW for a control's event gets its row here
// and its binding in the control's design file.
#include "window/Handlers.h"

#include <map>

#include "app/MW.h"

namespace {

// Each table row makes one instantiation of this function. The event and the member are template
// arguments, not parameters, so every instantiation has the same signature and its address fits
// Handler::bind. HANDLER(fw::RadioButton, Action, RBT_Action) gives name "RBT_Action", event
// "Action", cls "fw::RadioButton" and BindTo<fw::RadioButton, &fw::RadioButton::OnAction,
// &MW_MW::RBT_Action>. A row with a misspelt event or member therefore fails to compile.
template <class C, auto Event, auto Member>
bool BindTo(fw::Control* c, MW_MW* w, const QString& name) {
  // The row fixes the class at compile time, but the control arrives as a plain fw::Control, so
  // its real class is tested here. A control of a class derived from C passes too; a null c gives
  // a null target, just like a control of another class.
  C* target = dynamic_cast<C*>(c);
  // Leave before the event is touched: applying ->* to a null target would be undefined.
  if (!target) return false;
  // Event points to a data member, so target->*Event is the event of this one control, and other
  // controls of the class are unaffected.
  fw::Bind(target->*Event, name, w, Member);
  // True means that the class matched and Bind was called; it says nothing of what Bind made of
  // the name.
  return true;
}

// A row: the class, the event (the class's member On<Event>) and the member.
#define HANDLER(Class, Event, Member) \
  Handler { #Member, #Event, #Class, &BindTo<Class, &Class::On##Event, &MW_MW::Member> }

}  // namespace

// The table is built on the first call, and every call returns the same vector. Its elements stay
// where they are for the rest of the run, which FindHandler relies on, since it hands out pointers
// to them.
const std::vector<Handler>& Handlers() {
  // Several rows may share a class and an event, as RBT_Action, RBN_Action and RBC_Action do, but
  // each member name should stand in one row only because FindHandler looks up by name alone. The
  // order of the rows has no effect on that lookup. Write the class with its fw:: prefix, since
  // the macro turns it into the cls text exactly as written.
  static const std::vector<Handler> table = {
      HANDLER(fw::RadioButton, Action, RBT_Action),
      HANDLER(fw::RadioButton, MouseEnter, RBT_MouseEnter),
      HANDLER(fw::RadioButton, MouseExit, RBT_MouseExit),
      HANDLER(fw::RadioButton, MouseDown, RBT_MouseDown),

      HANDLER(fw::BevelButton, Action, ChangeBB_Action),

      HANDLER(fw::BevelButton, Open, NBB_Open),
      HANDLER(fw::BevelButton, Action, NBB_Action),

      HANDLER(fw::BevelButton, Open, VBB_Open),
      HANDLER(fw::BevelButton, Action, VBB_Action),

      HANDLER(fw::BevelButton, Open, CKBB_Open),
      HANDLER(fw::BevelButton, Action, CKBB_Action),
      HANDLER(fw::BevelButton, MouseExit, CKBB_MouseExit),

      HANDLER(fw::BevelButton, Open, CTBB_Open),
      HANDLER(fw::BevelButton, Action, CTBB_Action),
      HANDLER(fw::BevelButton, MouseExit, CTBB_MouseExit),

      HANDLER(fw::Canvas, MouseDown, PatCV_MouseDown),
      HANDLER(fw::Canvas, ConstructContextualMenu, PatCV_ConstructContextualMenu),
      HANDLER(fw::Canvas, ContextualMenuAction, PatCV_ContextualMenuAction),

      HANDLER(fw::BevelButton, Action, CIBB_Action),

      HANDLER(fw::BevelButton, Action, MCBB_Action),

      HANDLER(fw::RadioButton, Open, RBN_Open),
      HANDLER(fw::RadioButton, Action, RBN_Action),
      HANDLER(fw::RadioButton, MouseEnter, RBN_MouseEnter),
      HANDLER(fw::RadioButton, MouseExit, RBN_MouseExit),
      HANDLER(fw::RadioButton, MouseDown, RBN_MouseDown),
      HANDLER(fw::RadioButton, MouseUp, RBN_MouseUp),

      HANDLER(fw::TextField, GotFocus, EFC_GotFocus),
      HANDLER(fw::TextField, KeyDown, EFC_KeyDown),
      HANDLER(fw::TextField, TextChange, EFC_TextChange),
      HANDLER(fw::TextField, Open, EFC_Open),

      HANDLER(fw::RadioButton, Open, RBC_Open),
      HANDLER(fw::RadioButton, Action, RBC_Action),
      HANDLER(fw::RadioButton, MouseEnter, RBC_MouseEnter),
      HANDLER(fw::RadioButton, MouseExit, RBC_MouseExit),
      HANDLER(fw::RadioButton, MouseDown, RBC_MouseDown),

      HANDLER(fw::Canvas, MouseDrag, KCV_MouseDrag),
      HANDLER(fw::Canvas, MouseDown, KCV_MouseDown),
      HANDLER(fw::Canvas, ConstructContextualMenu, KCV_ConstructContextualMenu),
      HANDLER(fw::Canvas, ContextualMenuAction, KCV_ContextualMenuAction),

      HANDLER(fw::Canvas, MouseDrag, TCV_MouseDrag),
      HANDLER(fw::Canvas, MouseDown, TCV_MouseDown),
      HANDLER(fw::Canvas, ConstructContextualMenu, TCV_ConstructContextualMenu),
      HANDLER(fw::Canvas, ContextualMenuAction, TCV_ContextualMenuAction),

      HANDLER(fw::Canvas, MouseDrag, MCV_MouseDrag),
      HANDLER(fw::Canvas, MouseDown, MCV_MouseDown),
      HANDLER(fw::Canvas, Paint, MCV_Paint),
      HANDLER(fw::Canvas, MouseEnter, MCV_MouseEnter),
      HANDLER(fw::Canvas, ConstructContextualMenu, MCV_ConstructContextualMenu),
      HANDLER(fw::Canvas, ContextualMenuAction, MCV_ContextualMenuAction),
      HANDLER(fw::Canvas, MouseUp, MCV_MouseUp),

      HANDLER(fw::Canvas, MouseExit, ICV_MouseExit),
      HANDLER(fw::Canvas, MouseEnter, ICV_MouseEnter),

      HANDLER(fw::Slider, Open, SL_Open),
      HANDLER(fw::Slider, ValueChanged, SL_ValueChanged),
      HANDLER(fw::Slider, MouseDown, SL_MouseDown),
      HANDLER(fw::Slider, MouseMove, SL_MouseMove),
      HANDLER(fw::Slider, MouseUp, SL_MouseUp),

      HANDLER(fw::ScrollBar, MouseDown, MSB_MouseDown),
      HANDLER(fw::ScrollBar, ValueChanged, MSB_ValueChanged),
      HANDLER(fw::ScrollBar, MouseEnter, MSB_MouseEnter),
      HANDLER(fw::ScrollBar, MouseExit, MSB_MouseExit),
      HANDLER(fw::ScrollBar, Open, MSB_Open),

      HANDLER(fw::Canvas, MouseUp, PianoCV_MouseUp),
      HANDLER(fw::Canvas, MouseExit, PianoCV_MouseExit),
      HANDLER(fw::Canvas, MouseEnter, PianoCV_MouseEnter),
      HANDLER(fw::Canvas, MouseDown, PianoCV_MouseDown),
      HANDLER(fw::Canvas, Open, PianoCV_Open),

      HANDLER(fw::Canvas, MouseExit, PlayCV_MouseExit),
      HANDLER(fw::Canvas, MouseEnter, PlayCV_MouseEnter),
      HANDLER(fw::Canvas, MouseUp, PlayCV_MouseUp),
      HANDLER(fw::Canvas, MouseDown, PlayCV_MouseDown),

      HANDLER(fw::BevelButton, Open, BBI0_Open),
      HANDLER(fw::BevelButton, Action, BBI0_Action),

      HANDLER(fw::BevelButton, Open, BBI1_Open),
      HANDLER(fw::BevelButton, Action, BBI1_Action),

      HANDLER(fw::Canvas, MouseDrag, RMCV_MouseDrag),
      HANDLER(fw::Canvas, MouseDown, RMCV_MouseDown),
      HANDLER(fw::Canvas, ConstructContextualMenu, RMCV_ConstructContextualMenu),
      HANDLER(fw::Canvas, ContextualMenuAction, RMCV_ContextualMenuAction),

      HANDLER(fw::BevelButton, Open, BBI2_Open),
      HANDLER(fw::BevelButton, Action, BBI2_Action),

      HANDLER(fw::BevelButton, Open, BBI3_Open),
      HANDLER(fw::BevelButton, Action, BBI3_Action),

      HANDLER(fw::Timer, Action, Ti2_Action),

      HANDLER(fw::NotePlayer, Open, NP_Open),

      HANDLER(fw::ListBox, DoubleClick, LB0_DoubleClick),
      HANDLER(fw::ListBox, DragRow, LB0_DragRow),
      HANDLER(fw::ListBox, Open, LB0_Open),
      HANDLER(fw::ListBox, CellBackgroundPaint, LB0_CellBackgroundPaint),
      HANDLER(fw::ListBox, MouseDown, LB0_MouseDown),
      HANDLER(fw::ListBox, MouseDrag, LB0_MouseDrag),
      HANDLER(fw::ListBox, MouseUp, LB0_MouseUp),
      HANDLER(fw::ListBox, DropObject, LB0_DropObject),

      HANDLER(fw::BevelButton, Action, MBB_Action),

      HANDLER(fw::TextArea, LostFocus, EF_LostFocus),
      HANDLER(fw::TextArea, Open, EF_Open),
      HANDLER(fw::TextArea, GotFocus, EF_GotFocus),
      HANDLER(fw::TextArea, TextChange, EF_TextChange),

      HANDLER(fw::Timer, Action, Ti0_Action),

      HANDLER(fw::Timer, Action, Ti21_Action),

      HANDLER(fw::Timer, Action, Ti41_Action),

      HANDLER(fw::Canvas, MouseExit, SystemCV_MouseExit),
      HANDLER(fw::Canvas, MouseEnter, SystemCV_MouseEnter),
      HANDLER(fw::Canvas, MouseUp, SystemCV_MouseUp),
      HANDLER(fw::Canvas, MouseDown, SystemCV_MouseDown),
      HANDLER(fw::Canvas, MouseDrag, SystemCV_MouseDrag),

      HANDLER(fw::Timer, Action, DelayTimer_Action),

      HANDLER(fw::PopupMenu, Change, PMS_Change),
      HANDLER(fw::PopupMenu, Open, PMS_Open),

      HANDLER(fw::PushButton, Action, PBS_Action),

      HANDLER(fw::Slider, ValueChanged, SLN_ValueChanged),

      HANDLER(fw::TextField, Open, EFS_Open),

      HANDLER(fw::Timer, Action, Ti4_Action),

      HANDLER(fw::Canvas, MouseDown, BCV_MouseDown),
      HANDLER(fw::Canvas, MouseUp, BCV_MouseUp),
      HANDLER(fw::Canvas, MouseEnter, BCV_MouseEnter),
      HANDLER(fw::Canvas, MouseExit, BCV_MouseExit),
  };
  return table;
}

#undef HANDLER

// The match is exact, in case and in length: "RBT_Action" finds its row, while "rbt_action",
// "Action" and an empty name give nullptr. The result points into the table of Handlers(), so the
// caller must not delete it.
const Handler* FindHandler(std::string_view name) {
  // The lambda runs once, at the first lookup. The keys are views of the rows' name literals,
  // which last as long as the program, so no text is copied. Calling Handlers() in here completes
  // the table before the map, and the map is therefore destroyed first at exit.
  static const std::map<std::string_view, const Handler*> byName = [] {
    std::map<std::string_view, const Handler*> m;
    // The loop variable has to be a reference: with a copy, &h would be the address of a local
    // that is gone after the loop. If two rows had the same name, emplace would keep the first and
    // the later one could not be found by name.
    for (const Handler& h : Handlers()) m.emplace(h.name, &h);
    return m;
  }();
  auto it = byName.find(name);
  return it == byName.end() ? nullptr : it->second;
}
