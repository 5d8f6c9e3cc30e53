// The main window's control lookup, its control sets and the note clones,
// on the real window.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <algorithm>
#include <climits>
#include <memory>

#include "app/MW.h"
#include "app/Pictures.h"
#include "notes/NoteCV.h"
#include "set_table.h"
#include "main_window_fixture.h"
#include "test_support.h"
#include "window/ControlSets.h"
#include "window/Design.h"

namespace {

using BuiltWindow = testsupport::BuiltWindowTest;

// The picture that a set's template carries: a canvas's backdrop or a bevel
// button's icon.
fw::PictureRef PictureOf(fw::Control* c) {
  // Any control that is neither a canvas nor a bevel button yields an empty reference, and so does
  // a null pointer, since dynamic_cast passes null through. The template test relies on that empty
  // result for sets without a picture.
  if (auto* cv = dynamic_cast<fw::Canvas*>(c)) return cv->Backdrop.get();
  if (auto* bb = dynamic_cast<fw::BevelButton*>(c)) return bb->Icon.get();
  return fw::PictureRef();
}

// The names of the handlers bound to a control's events, sorted.
std::vector<QString> BoundHandlers(fw::Control* c) {
  // The casts below are separate ifs, not an else chain, so a control contributes the events of
  // every level it derives from: a canvas adds the RectControl events and then its own. An event
  // type that is not listed here is invisible to the comparison with the set table.
  std::vector<QString> out;
  // The parameter is auto because events of different types pass through here. Unbound events are
  // left out, while a name bound to two events appears twice, so the comparison also counts
  // bindings.
  auto add = [&out](const auto& ev) {
    if (ev.IsBound()) out.push_back(ev.HandlerName());
  };
  add(c->OnOpen);
  add(c->OnClose);
  if (auto* r = dynamic_cast<fw::RectControl*>(c)) {
    add(r->OnMouseEnter);
    add(r->OnMouseExit);
    add(r->OnMouseMove);
    add(r->OnGotFocus);
    add(r->OnLostFocus);
  }
  if (auto* x = dynamic_cast<fw::Canvas*>(c)) {
    add(x->OnPaint);
    add(x->OnMouseDown);
    add(x->OnMouseDrag);
    add(x->OnMouseUp);
    add(x->OnDoubleClick);
    add(x->OnKeyDown);
    add(x->OnKeyUp);
    add(x->OnConstructContextualMenu);
    add(x->OnContextualMenuAction);
  }
  if (auto* x = dynamic_cast<fw::BevelButton*>(c)) add(x->OnAction);
  if (auto* x = dynamic_cast<fw::RadioButton*>(c)) {
    add(x->OnAction);
    add(x->OnMouseDown);
    add(x->OnMouseUp);
  }
  if (auto* x = dynamic_cast<fw::Slider*>(c)) {
    add(x->OnValueChanged);
    add(x->OnMouseDown);
    add(x->OnMouseDrag);
    add(x->OnMouseUp);
  }
  if (auto* x = dynamic_cast<fw::TextArea*>(c)) {
    add(x->OnTextChange);
    add(x->OnKeyDown);
  }
  if (auto* x = dynamic_cast<fw::TextField*>(c)) {
    add(x->OnTextChange);
    add(x->OnKeyDown);
  }
  // Sorting frees the result from the order of the casts above; the expected list is sorted the
  // same way before the two are compared.
  std::sort(out.begin(), out.end());
  return out;
}

// Serves failure messages only; equality is decided on the PropValue itself. Two different colours
// therefore both print as "colour" although they compare unequal.
QString Show(const fw::PropValue& v) {
  return std::visit(
      [](const auto& x) -> QString {
        using T = std::decay_t<decltype(x)>;
        // The branches must be if constexpr: the lambda is instantiated for each alternative of
        // the variant, and QString::number would not compile for a QString or a colour. A bool
        // prints as 1 or 0.
        if constexpr (std::is_same_v<T, QString>) return '"' + x + '"';
        else if constexpr (std::is_same_v<T, fw::Color>) return QStringLiteral("colour");
        else return QString::number(x);
      },
      v);
}

// A design value of a control's design record, in the target's type.
fw::PropValue DesignValue(const fw::PropertyOwner& target, const char* set, int32_t index, const char* prop) {
  // The target is needed to decode the record into the types of its properties; the control's
  // present values are not what is returned.
  for (const auto& [name, v] : fw::DecodeDesignRecord(target, DesignRecordFor(target, set, index)))
    if (name == QLatin1String(prop)) return v;
  // ASSERT macros need a function returning void, so a missing property is recorded as a non-fatal
  // failure and the caller goes on with a default-constructed value.
  ADD_FAILURE() << set << "(" << index << ") has no design value " << prop;
  return fw::PropValue();
}

}  // namespace

// ---------------------------------------------------------------- lookup

TEST_F(BuiltWindow, EverySetHoldsExactlyItsMembersAndNothingElseIsFound) {
  for (const SetRow& row : SetRows()) {
    SCOPED_TRACE(row.set);
    // Dereferencing the result needs at least one member in the row.
    const int32_t last = *std::max_element(row.members.begin(), row.members.end());
    // The extremes of int32_t and a far index are tried beside the dense range from -3 to last +
    // 3. For ST, whose last index is 36, that means -3 to 39 and also 136, so the gaps inside the
    // set are covered as well as both ends.
    std::vector<int32_t> probes = {INT32_MIN, INT32_MIN + 1, -1000, INT32_MAX, last + 100};
    for (int32_t i = -3; i <= last + 3; ++i) probes.push_back(i);
    for (int32_t i : probes) {
      const bool expected = std::count(row.members.begin(), row.members.end(), i) > 0;
      fw::Control* c = nullptr;
      // The assignment sits inside the macro so that a lookup which throws for an absent index
      // fails here with that index, instead of ending the test without it.
      ASSERT_NO_THROW(c = row.lookup(*w, i)) << "index " << i;
      ASSERT_EQ(c != nullptr, expected) << "index " << i;
      // For an index outside the set, finding nothing is the whole expectation; the checks below
      // need a control.
      if (!c) continue;
      EXPECT_EQ(c->Index.get(), i);
      EXPECT_EQ(c->Name.get(), QLatin1String(row.set));
      EXPECT_TRUE(row.isMemberClass(c)) << "index " << i << " is not of its set's class";
      EXPECT_EQ(row.lookup(*w, i), c) << "a second call finds another control";
    }
  }
  // The cases the rest of the program leans on.
  EXPECT_TRUE(w->ICV(0));
  // These indices are written out instead of being taken from the table, so an error in the table
  // cannot hide them. ICV must hold index 0 alone after the build, because new notes are numbered
  // from 1.
  EXPECT_FALSE(w->ICV(1));
  EXPECT_FALSE(w->ICV(-1));
  EXPECT_TRUE(w->ST(13));
  EXPECT_TRUE(w->ST(16));
  for (int32_t gap : {14, 15, 18, 19, 29, 31, 37}) EXPECT_FALSE(w->ST(gap)) << gap;
  EXPECT_TRUE(w->NBB(31));
  EXPECT_FALSE(w->NBB(32));
  EXPECT_FALSE(w->SL(2));
  EXPECT_FALSE(w->SL(-1));
  EXPECT_FALSE(w->EFR(12));
}

TEST_F(BuiltWindow, SingleControlsAreFoundAgainAtEveryCall) {
  for (const SingleRow& row : SingleRows()) {
    SCOPED_TRACE(row.name);
    fw::Control* c = row.lookup(*w);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(row.lookup(*w), c);
    EXPECT_EQ(c->Index.get(), fw::kNoIndex);
  }
  EXPECT_EQ(w->MCV().get(), w->MCV().get());
  // The typed accessor and the lookup by name must lead to the same object; the cast to the base
  // class makes the two pointers comparable.
  EXPECT_EQ(w->Ti0().get(), static_cast<fw::Control*>(w->ControlByName("Ti0").get()));
  EXPECT_EQ(w->NP(1)->Index.get(), 1);
  // The count is checked after the lookups, which must find controls and never create any.
  EXPECT_EQ(w->ControlCount(), 255);
}

TEST(Accessors, NothingFoundIsNilAndAnotherKindIsAnIllegalCast) {
  MW_MW empty;  // not built: its registry holds only what the test adds
  for (const SetRow& row : SetRows()) EXPECT_EQ(row.lookup(empty, 0), nullptr) << row.set;
  for (const SingleRow& row : SingleRows()) EXPECT_EQ(row.lookup(empty), nullptr) << row.name;

  auto* label = empty.New<fw::Label>();
  // The name alone decides what the accessor finds, so a label registered as MCV is found and then
  // fails the cast to the accessor's kind.
  empty.AddControl("MCV", label);
  EXPECT_THROW(empty.MCV(), fw::IllegalCastException);
  auto* canvas = empty.New<fw::Canvas>();
  // The index is set before the control is added, so that it is registered as member 0 of ST.
  canvas->Index = 0;
  empty.AddControl("ST", canvas);
  EXPECT_THROW(empty.ST(0), fw::IllegalCastException);
  // The misfit at index 0 does not disturb other indices: with nothing found there is nothing to
  // cast, and the result is nil, not an exception.
  EXPECT_FALSE(empty.ST(1));
  // A class derived from the kind is returned unchanged.
  auto* note = empty.New<MW_ICV>();
  note->Constructor(0);
  empty.AddControl("ICV", note);
  EXPECT_EQ(empty.ICV(0).get(), static_cast<NoteCV*>(note));
}

// ---------------------------------------------------------- control sets

TEST_F(BuiltWindow, RunTimeMemberOfEverySetTakesItsTemplateButNotItsIndex) {
  const auto opened = [](const QString& p) {
    // Set by the note control's own open behaviour when it joins.
    return p == "Left" || p == "Top" || p == "noteNo" || p == "ve" || p == "dr" || p == "note";
  };
  for (const SetRow& row : SetRows()) {
    SCOPED_TRACE(row.set);
    fw::Control* tmpl = row.lookup(*w, row.templateIndex);
    ASSERT_NE(tmpl, nullptr);
    // The new index follows the highest one and does not fill gaps. ST lacks 14 and 15, yet its
    // next member gets 37.
    const int32_t next = *std::max_element(row.members.begin(), row.members.end()) + 1;

    fw::Control* c = nullptr;
    ASSERT_NO_THROW(c = row.makeRunTime(*w));
    // The QPointer turns null when the object is destroyed, which lets the end of the loop tell a
    // closed control from a deleted one.
    QPointer<fw::Control> keep(c);
    EXPECT_TRUE(row.isMemberClass(c));
    EXPECT_EQ(c->TrueWindow(), w.get());
    EXPECT_EQ(c->Index.get(), next);
    EXPECT_EQ(row.lookup(*w, next), c);
    EXPECT_EQ(c->Name.get(), QLatin1String(row.set));
    // The newcomer must not displace its template, which has to stay findable under its own index.
    EXPECT_EQ(row.lookup(*w, row.templateIndex), tmpl);
    EXPECT_EQ(tmpl->Index.get(), row.templateIndex);

    // The expected values come from the design record, not from the live template, whose state may
    // have changed since the window opened. Index is skipped because it must differ.
    for (const auto& [name, v] : fw::DecodeDesignRecord(*c, DesignRecordFor(*c, row.set, row.templateIndex))) {
      if (name == "Index" || (QLatin1String(row.set) == "ICV" && opened(name))) continue;
      const fw::PropValue now = c->GetProperty(name);
      EXPECT_TRUE(now == v) << name.toStdString() << " is " << Show(now).toStdString() << ", template "
                            << Show(v).toStdString();
    }

    const fw::PictureRef pic = PictureOf(c);
    // The first character is tested, so an empty file name marks a set without a picture; the
    // pointer itself must not be null.
    if (*row.templatePicture) {
      ASSERT_TRUE(pic) << "no template picture";
      EXPECT_EQ(pic.get(), PictureByFile(row.templatePicture).get());
    } else {
      EXPECT_FALSE(pic);
    }

    std::vector<QString> expected(row.handlers.begin(), row.handlers.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(BoundHandlers(c), expected);
    // Checking the template too shows that design members and run-time members end up with the
    // same bindings, though they are made in different ways.
    EXPECT_EQ(BoundHandlers(tmpl), expected) << "the design member binds other handlers";

    // Closing takes the control out of the lookup at once, but the object lives on until its
    // deferred deletion. No event loop runs here, so the test delivers those events itself.
    c->Close();
    EXPECT_EQ(row.lookup(*w, next), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(keep.isNull());
  }
}

TEST_F(BuiltWindow, TemplatesAreTheFirstCreatedMembersNotTheMembersWithIndexZero) {
  auto* st = w->New<MW_ST>();
  st->Constructor();
  // ST's template is member 17, not member 0. The text, visibility and container expected below
  // are those of the template.
  EXPECT_EQ(st->Index.get(), 37);
  EXPECT_EQ(st->Text.get(), QStringLiteral("楽譜読み込み中"));
  EXPECT_FALSE(st->Visible.get());
  EXPECT_EQ(st->Container(), w->DCanvas(0).get());

  struct Case {
    const char* set;
    int32_t templateIndex;
    std::function<fw::RectControl*()> make;
    int32_t expectedIndex;
  };
  // ST expects 38 because the label made above has already taken 37. The other sets still have
  // only their design members, so SL, with members 0 and 1, continues at 2.
  const Case cases[] = {
      {"ST", 17, [&] { auto* m = w->New<MW_ST>(); m->Constructor(); return m; }, 38},
      {"SL", 1, [&] { auto* m = w->New<MW_SL>(); m->Constructor(); return m; }, 2},
      {"EF", 1, [&] { auto* m = w->New<MW_EF>(); m->Constructor(); return m; }, 2},
      {"EFF", 2, [&] { auto* m = w->New<MW_EFF>(); m->Constructor(); return m; }, 12},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.set);
    fw::RectControl* m = k.make();
    EXPECT_EQ(m->Index.get(), k.expectedIndex);
    // The template and the member with index 0 stand at different places;
    // the new member stands where the template does.
    const auto left = DesignValue(*m, k.set, k.templateIndex, "Left");
    const auto top = DesignValue(*m, k.set, k.templateIndex, "Top");
    // Guards the test itself: if the template and member 0 shared both coordinates, the two checks
    // below could not tell which of them was copied.
    EXPECT_FALSE(left == DesignValue(*m, k.set, 0, "Left") && top == DesignValue(*m, k.set, 0, "Top"));
    EXPECT_TRUE(fw::PropValue(m->Left.get()) == left);
    EXPECT_TRUE(fw::PropValue(m->Top.get()) == top);
  }
}

TEST_F(BuiltWindow, ApplyingTheTemplateRaisesNoHandler) {
  // The mode radio's template selects it, which raises Action; the window's
  // handler for member 0 switches the poller Ti0 on. Values come before
  // bindings, so a new member reaches no handler while it is made.
  ASSERT_TRUE(std::get<bool>(DesignValue(*w->RBT(0), "RBT", 0, "Value")));
  // The handler is first shown to work on the design member, moving Mode from 0 to 2. Without this
  // step, the Mode of 0 expected after the construction would prove nothing.
  w->Ti0()->Mode = 0;
  w->RBT(0)->Value = true;
  ASSERT_EQ(w->Ti0()->Mode.get(), 2) << "the mode handler does not react to member 0";
  // Reset so that any Action raised during the construction below would show as a changed Mode.
  w->Ti0()->Mode = 0;
  auto* rb = w->New<MW_RBT>();
  rb->Constructor();
  EXPECT_TRUE(rb->Value.get());
  EXPECT_EQ(rb->Index.get(), 2);
  EXPECT_EQ(w->Ti0()->Mode.get(), 0);
  EXPECT_EQ(rb->OnAction.HandlerName(), QStringLiteral("RBT_Action"));

  // The same for the tempo slider, whose template sets a value and whose
  // handler writes the tempo into ST(5).
  const int32_t templateValue = std::get<int32_t>(DesignValue(*w->SL(1), "SL", 1, "Value"));
  ASSERT_NE(templateValue, 0);
  w->ST(5)->Text = "probe";
  // Picks a value that differs from the template's: 3 becomes 4, and anything else becomes 3.
  w->SL(1)->Value = templateValue == 3 ? 4 : 3;
  ASSERT_NE(w->ST(5)->Text.get(), QStringLiteral("probe")) << "the tempo slider's handler wrote no tempo";
  // The marker is restored after the handler has overwritten it; if it survives the construction,
  // no tempo was written.
  w->ST(5)->Text = "probe";
  auto* sl = w->New<MW_SL>();
  sl->Constructor();
  EXPECT_EQ(sl->Value.get(), templateValue);
  EXPECT_EQ(w->ST(5)->Text.get(), QStringLiteral("probe"));
}

TEST(ControlSets, RunTimeConstructorNeedsTheMainWindow) {
  {
    // The argument-less constructor copies a template and joins a window, so it throws when the
    // control belongs to none.
    MW_ICV loose;  // no window at all
    EXPECT_THROW(loose.Constructor(), fw::NilObjectException);
  }
  fw::Window plain;
  plain.Build();
  auto* note = plain.New<MW_ICV>();
  // Here a window exists but is not the main window, which the note's handlers need. The lookup
  // that follows shows that the failed construction left no half-made member behind.
  EXPECT_THROW(note->Constructor(), fw::NilObjectException);
  EXPECT_FALSE(plain.ControlByNameIndex("ICV", 0));
  delete note;
  // A set whose template binds nothing needs its window only to join it.
  auto* label = plain.New<MW_ST>();
  ASSERT_NO_THROW(label->Constructor());
  EXPECT_EQ(plain.ControlByNameIndex("ST", label->Index.get()).get(), static_cast<fw::Control*>(label));
}

TEST(ControlSets, DesignMemberConstructorSetsTheIndexOnly) {
  MW_MW empty;
  auto* st = empty.New<MW_ST>();
  // The overload with an index neither names the control nor applies design values or bindings,
  // and it does not register it either: ST(17) stays nil although the label carries index 17.
  st->Constructor(17);
  EXPECT_EQ(st->Index.get(), 17);
  EXPECT_TRUE(st->Name.get().isEmpty());
  EXPECT_TRUE(st->Text.get().isEmpty());
  EXPECT_FALSE(empty.ST(17));
  auto* np = empty.New<MW_NP>();
  np->Constructor(1);
  EXPECT_EQ(np->Index.get(), 1);
  EXPECT_FALSE(np->OnOpen.IsBound());
  // Neither control has joined the window's registry, so the test deletes both itself.
  delete st;
  delete np;
}

// ----------------------------------------------------------- note clones

TEST_F(BuiltWindow, NewNoteTakesTheNextIndexAndTheTemplateValues) {
  NoteCV* tmpl = w->ICV(0);
  ASSERT_TRUE(tmpl);
  // The template's own open behaviour ran when the window opened; a new note
  // does not copy what the template has become.
  EXPECT_EQ(tmpl->note.get(), QStringLiteral("C494"));
  EXPECT_EQ(tmpl->Left.get(), 120);
  // These non-zero values make the zero checks below meaningful: a copy of the live template would
  // carry 5 and 30 into the new note.
  tmpl->sf = 5;
  tmpl->nline = 30;

  NoteCV* n = NewNote(*w);
  EXPECT_NE(dynamic_cast<MW_ICV*>(n), nullptr);
  EXPECT_EQ(n->Index.get(), 1);
  EXPECT_EQ(w->ICV(1).get(), n);
  EXPECT_EQ(tmpl->Index.get(), 0);
  EXPECT_FALSE(n->Visible.get());
  EXPECT_FALSE(n->IsShown());
  EXPECT_EQ(n->Width.get(), 15);
  EXPECT_EQ(n->Height.get(), 35);
  EXPECT_EQ(n->Container(), w->MCV().get());
  EXPECT_FALSE(n->Backdrop.get());
  for (int32_t v : {n->sf.get(), n->sib.get(), n->ks.get(), n->nline.get(), n->doubleCT.get(), n->mX.get(),
                    n->mY.get(), n->oldNoteNo.get()})
    EXPECT_EQ(v, 0);
  EXPECT_FALSE(n->position.get());
  // The framework runs the note control's open behaviour as the note joins,
  // before its creator goes on.
  EXPECT_EQ(n->Left.get(), 120);
  EXPECT_EQ(n->Top.get(), 117);
  EXPECT_EQ(n->noteNo.get(), 60);
  EXPECT_EQ(n->ve.get(), QStringLiteral("9"));
  EXPECT_EQ(n->dr.get(), QStringLiteral("4"));
  EXPECT_EQ(n->note.get(), QStringLiteral("C494"));

  // The template stays at 0 and the first note at 1, so the second must become 2, with nothing
  // beyond it.
  NoteCV* second = NewNote(*w);
  EXPECT_EQ(second->Index.get(), 2);
  EXPECT_EQ(w->ICV(2).get(), second);
  EXPECT_FALSE(w->ICV(3));
  EXPECT_FALSE(tmpl->IsShown());
}

TEST_F(BuiltWindow, ClosingANoteMovesTheLaterNotesDown) {
  NoteCV* a = NewNote(*w);
  NoteCV* b = NewNote(*w);
  NoteCV* c = NewNote(*w);
  // The notes hold 1, 2 and 3. Closing the middle one leaves a at 1 and moves c from 3 to 2, so
  // the indices stay without gaps and the next new note gets 3 again.
  b->Close();
  EXPECT_EQ(w->ICV(1).get(), a);
  EXPECT_EQ(w->ICV(2).get(), c);
  EXPECT_EQ(c->Index.get(), 2);
  EXPECT_FALSE(w->ICV(3));
  EXPECT_EQ(NewNote(*w)->Index.get(), 3);

  // Clearing the score: close ICV(1) until there is none.
  int closed = 0;
  // The loop ends only because each close moves the following notes down to index 1. Three passes
  // remove a, c and the note made just above; the template at 0 is never touched.
  while (w->ICV(1)) {
    w->ICV(1)->Close();
    ++closed;
  }
  EXPECT_EQ(closed, 3);
  EXPECT_TRUE(w->ICV(0));
  EXPECT_EQ(NewNote(*w)->Index.get(), 1);
  // Delivers the pending deletions while the window still exists.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(BuiltWindow, TwentiethNoteIsFoundExactlyWhenItExists) {
  // Nineteen notes take the indices 1 to 19, so 20 is the first free one and must be nil until the
  // next note is made.
  for (int i = 1; i <= 19; ++i) NewNote(*w);
  EXPECT_FALSE(w->ICV(20));
  NoteCV* twentieth = NewNote(*w);
  EXPECT_EQ(w->ICV(20).get(), twentieth);
  // A walk from 1 stops at the first missing index.
  int walked = 0;
  // Such a walk counts all notes only while the indices have no gaps, which closing a note
  // preserves.
  for (int32_t i = 1; w->ICV(i); ++i) ++walked;
  EXPECT_EQ(walked, 20);
}

TEST_F(BuiltWindow, NoteClosingItselfInsideItsOwnMouseEnterHandler) {
  NewNote(*w);
  NoteCV* self = NewNote(*w);
  NoteCV* after = NewNote(*w);
  // Moves self from 2 to 1 and after from 3 to 2, so the handler works with an index that differs
  // from the one the note was created with.
  w->ICV(1)->Close();  // self is now ICV(1)
  ASSERT_EQ(self->Index.get(), 1);

  const int reportsBefore = fw::ReportedExceptionCount();
  bool ran = false;
  // The lambda captures locals by reference, which holds because the event is sent and handled
  // within this test body.
  self->OnMouseEnter.Bind("ICV_MouseEnter", [&](fw::Control* c) {
    ran = true;
    auto* note = static_cast<NoteCV*>(c);
    // The handler finds the member again by its index.
    EXPECT_EQ(MW().ICV(note->Index.get()).get(), note);
    // The note leaves the set during this call, so after has moved down to index 1 by the time the
    // next lines look it up.
    note->Close();
    // Still a live object until the handler has returned, out of the set.
    EXPECT_TRUE(note->IsClosed());
    // Writing a property of a closed note must still work, since a handler may go on using its
    // control after closing it.
    note->Visible = false;
    EXPECT_EQ(MW().ICV(1).get(), after);
    EXPECT_FALSE(MW().ICV(2));
  });
  QPointer<fw::Control> watch(self);
  QEvent enter(QEvent::Enter);
  ASSERT_NE(self->Widget(), nullptr);
  // sendEvent delivers synchronously, so the handler has finished when the next line runs. A
  // posted event would still be waiting.
  QCoreApplication::sendEvent(self->Widget(), &enter);
  EXPECT_TRUE(ran);
  EXPECT_EQ(fw::ReportedExceptionCount(), reportsBefore);
  // The object outlives its handler and goes only with the deferred deletion delivered next;
  // destroying it inside Close would leave the handler and the widget's event delivery with a
  // dangling pointer.
  EXPECT_FALSE(watch.isNull());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(watch.isNull());
  EXPECT_EQ(after->Index.get(), 1);
  EXPECT_EQ(w->ICV(1).get(), after);
}
