// Checks of the window's design files that no copy of their values could
// make: the counts, one control per name and index, handlers and pictures
// that exist, containers made before their contents, and values that fit the
// declared types of the controls they go to.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <cfloat>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "app/MW.h"
#include "app/Pictures.h"
#include "framework/Framework.h"
#include "main_window_fixture.h"
#include "test_support.h"
#include "window/ControlSets.h"
#include "window/Creation.h"
#include "window/Design.h"
#include "window/DesignData.h"
#include "window/Handlers.h"

namespace {

std::string Label(const ControlDesign& d) { return d.Where().toStdString(); }

// The window after its Layout and CreateControls: the controls the designs
// made, by creation number.
class CreatedWindow : public ::testing::Test {
 protected:
  // One window serves both tests of this suite: it is made before the first and released after the
  // last. They only read it; a test that changed a control would change what the next one sees.
  static void SetUpTestSuite() { window_ = testsupport::CreatedMainWindow(); }
  static void TearDownTestSuite() { window_.reset(); }
  // Creation numbers count from 1 and the window's positions from 0, so the design with creation 1
  // is the control at position 0. This relies on the window holding its controls in the order of
  // the designs.
  static fw::Control* Made(const ControlDesign& d) { return window_->ControlAt(d.creation - 1); }
  static std::unique_ptr<MW_MW> window_;
};
std::unique_ptr<MW_MW> CreatedWindow::window_;

TEST(WindowDesign, CountsOfControlsStepsNamesAndSets) {
  const auto& all = AllDesigns();
  ASSERT_EQ(all.size(), 255u);
  std::map<int, int> perStep;
  std::set<std::string> names, sets;
  for (size_t i = 0; i < all.size(); ++i) {
    const ControlDesign& d = *all[i];
    // The list must be in creation order without gaps, since other tests here pair a design with a
    // control, or with its raw table entry, by this number alone.
    EXPECT_EQ(d.creation, int(i) + 1);
    if (i > 0) {
      EXPECT_GE(d.step, all[i - 1]->step) << Label(d) << ": the steps run in creation order";
    }
    ++perStep[d.step];
    names.insert(d.name);
    // A single control carries kNoIndex, so a name enters the sets only through a member with a
    // real index. Of the 54 names below 25 are sets, which leaves 29 single controls.
    if (d.index != fw::kNoIndex) sets.insert(d.name);
  }
  // Thirty controls in each of the first eight steps, fifteen in the last.
  const std::map<int, int> steps = {{0, 30}, {1, 30}, {2, 30}, {3, 30}, {4, 30},
                                    {5, 30}, {6, 30}, {7, 30}, {8, 15}};
  // Comparing whole maps also catches a control in a step outside 0 to 8, which would add a key.
  // The steps add up to the count above: 8 * 30 + 15 = 255.
  EXPECT_EQ(perStep, steps);
  // One accessor per name, one member class per set.
  EXPECT_EQ(names.size(), 54u);
  EXPECT_EQ(sets.size(), 25u);
  EXPECT_EQ(SetClasses().size(), 25u);
}

TEST(WindowDesign, OneControlPerNameAndIndexAndOneKindPerSet) {
  std::set<std::pair<std::string, int32_t>> seen;
  std::map<std::string, std::string> setKind;
  std::map<std::string, bool> single;
  for (const ControlDesign* design : AllDesigns()) {
    const ControlDesign& d = *design;
    EXPECT_TRUE(seen.insert({d.name, d.index}).second) << Label(d) << " is made twice";
    // The lookup must return the very object in the list, not an equal copy, so addresses are
    // compared.
    EXPECT_EQ(FindDesign(QString::fromLatin1(d.name), d.index), &d);
    const bool isSingle = d.index == fw::kNoIndex;
    // emplace leaves an entry that is already there alone and returns it, so s->second tells what
    // the first control of this name was. With a single ST made first, a later ST(2) would find
    // true there and fail.
    auto [s, fresh] = single.emplace(d.name, isSingle);
    EXPECT_EQ(s->second, isSingle) << Label(d) << ": a name is one single control or one set";
    if (isSingle) continue;
    EXPECT_GE(d.index, 0) << Label(d);
    auto [k, first] = setKind.emplace(d.name, d.kind);
    EXPECT_EQ(k->second, d.kind) << Label(d) << ": the members of a set share their kind";
    // The first member means the first in creation order, not the one with the lowest index: a set
    // made as 3, 0, 1 has member 3 as its template.
    if (first) {
      EXPECT_EQ(SetTemplate(QString::fromLatin1(d.name)), &d) << "the first member is the template";
    }
  }
  // Each set has its class, of the set's kind, and each class its set.
  for (const auto& [set, kind] : setKind) {
    // The two loops check opposite directions: a set without a member class fails here, a class
    // whose set has no members fails in the loop below.
    const SetClass* c = FindSetClass(set);
    ASSERT_NE(c, nullptr) << set << " has no member class";
    EXPECT_EQ(std::string(c->kind), kind) << set;
  }
  for (const SetClass& c : SetClasses()) EXPECT_TRUE(setKind.count(c.set)) << c.set << " has no members";
}

TEST(WindowDesign, EveryBindingNamesAHandlerOfItsEventAndEveryHandlerIsBound) {
  std::set<std::string> used;
  std::map<std::string, std::vector<std::pair<std::string, std::string>>> setBindings;
  for (const ControlDesign* design : AllDesigns()) {
    const ControlDesign& d = *design;
    std::vector<std::pair<std::string, std::string>> mine;
    for (const DesignBinding& b : d.bindings) {
      // The handler is looked up by its text, so a misspelt name in a design shows up here as
      // null. The assertion ends the test before h is read.
      const Handler* h = FindHandler(b.handler);
      ASSERT_NE(h, nullptr) << Label(d) << ": no handler " << b.handler;
      EXPECT_STREQ(h->event, b.event) << Label(d) << ": " << b.handler;
      // A handler is named for the control it serves and the event.
      EXPECT_EQ(std::string(b.handler), std::string(d.name) + "_" + b.event) << Label(d);
      used.insert(b.handler);
      mine.emplace_back(b.event, b.handler);
    }
    if (d.index == fw::kNoIndex) continue;
    // Members made while the program runs take their template's bindings:
    // every member of a set binds the same.
    auto [it, first] = setBindings.emplace(d.name, mine);
    // The vectors are compared in order, so members that bind the same handlers in a different
    // order count as different too.
    if (!first) {
      EXPECT_EQ(it->second, mine) << Label(d) << " binds otherwise than its set's template";
    }
  }
  // The loop above went from designs to handlers; this one goes back, so a row of the handler
  // table that no design mentions fails as well.
  for (const Handler& h : Handlers()) EXPECT_TRUE(used.count(h.name)) << h.name << " is bound by no control";
  std::set<std::string> rows;
  for (const Handler& h : Handlers()) EXPECT_TRUE(rows.insert(h.name).second) << h.name << " has two rows";
  EXPECT_EQ(rows.size(), 117u);

  // A handler refuses a control of another class and binds nothing to it.
  fw::Label label;
  // RBT_Action takes a fw::RadioButton. Given a label, bind answers false and does not throw; the
  // exception with the design line comes from creation::BindHandlers, tested at the end.
  EXPECT_FALSE(FindHandler("RBT_Action")->bind(&label, nullptr, "RBT_Action"));
  EXPECT_FALSE(label.OnOpen.IsBound());
  EXPECT_EQ(FindHandler("NoSuchControl_Action"), nullptr);
}

TEST(WindowDesign, EveryPictureIsInTheCatalogueAndDrawnAndFitsItsControl) {
  int pictures = 0;
  for (const ControlDesign* design : AllDesigns()) {
    const ControlDesign& d = *design;
    for (const DesignPicture& p : d.pictures) {
      ++pictures;
      const PictureEntry* entry = FindPictureEntry(QLatin1String(p.file));
      ASSERT_NE(entry, nullptr) << Label(d) << ": " << p.file << " is not in the catalogue";
      EXPECT_TRUE(QFileInfo::exists(testsupport::ResourcesDir() + "/" + p.file)) << p.file;
      // Being listed and having a file is not enough: the getter must also return a picture that
      // is not nil.
      EXPECT_FALSE(entry->getter().IsNil()) << p.file << " does not load";
      const std::string property = p.property, kind = d.kind;
      if (property == "Backdrop") {
        EXPECT_TRUE(kind == "Canvas" || kind == "NoteCV") << Label(d);
      } else if (property == "Icon") {
        EXPECT_EQ(kind, "BevelButton") << Label(d);
      } else {
        ADD_FAILURE() << Label(d) << ": no picture property " << property;
      }
    }
  }
  // This counts uses, not files: a picture given to two controls counts twice.
  EXPECT_EQ(pictures, 51);
}

// Whether a design value fits the type its control declares.
std::string Misfit(const designdata::Entry& e, fw::PropType t) {
  using designdata::ValueKind;
  using fw::PropType;
  // An empty answer means the value fits; otherwise the text is the reason. The bounds are 64-bit
  // so that the signed and the unsigned 4-byte ranges both fit: 256 for a Byte gives "out of
  // range: 256".
  auto integerIn = [&](int64_t lo, int64_t hi) -> std::string {
    if (e.kind != ValueKind::Integer) return "wants a whole number";
    if (e.integer < lo || e.integer > hi) return "out of range: " + std::to_string(e.integer);
    return "";
  };
  switch (t) {
    case PropType::Boolean: return e.kind == ValueKind::Boolean ? "" : "wants true or false";
    case PropType::Byte: return integerIn(0, 255);
    case PropType::Int32: return integerIn(INT32_MIN, INT32_MAX);
    // Raw4 is four bytes without a sign: 4294967295 fits here but not in an Int32, and -1 fits an
    // Int32 but not here.
    case PropType::Raw4: return integerIn(0, UINT32_MAX);
    case PropType::Color:
      return e.kind == ValueKind::Colour && e.integer >= 0 && e.integer <= 0xFFFFFF ? "" : "wants #RRGGBB";
    case PropType::Single:
      if (e.kind != ValueKind::Real) return "wants a number with a point";
      // The table holds a double, so a finite value can still be too large for a Single: 1e39 is
      // finite but above FLT_MAX, about 3.4e38.
      return std::isfinite(e.real) && std::fabs(e.real) <= FLT_MAX ? "" : "out of the Single range";
    case PropType::Double:
      if (e.kind != ValueKind::Real) return "wants a number with a point";
      return std::isfinite(e.real) ? "" : "not finite";
    case PropType::String: {
      if (e.kind != ValueKind::Text) return "wants a text";
      const QByteArray bytes(e.text, e.length);
      // Decoding replaces invalid bytes with a substitute character, so broken UTF-8 does not come
      // back as the same bytes.
      return QString::fromUtf8(bytes).toUtf8() == bytes ? "" : "not UTF-8";
    }
  }
  return "unknown type";
}

TEST_F(CreatedWindow, EveryValueFitsTheDeclaredTypeOfItsProperty) {
  // The raw table and the designs are walked side by side by position, so the counts must agree
  // before the loop indexes both.
  ASSERT_EQ(designdata::kControlCount, int(AllDesigns().size()));
  for (int i = 0; i < designdata::kControlCount; ++i) {
    const designdata::Control& raw = designdata::kControls[i];
    const ControlDesign& d = *AllDesigns()[size_t(i)];
    fw::Control* c = Made(d);
    for (int j = 0; j < raw.entryCount; ++j) {
      const designdata::Entry& e = raw.entries[j];
      // The slot comes from the created control itself, so the type checked is the one its class
      // declares. A key the class lacks gives null and ends the test here.
      const fw::PropertyOwner::Slot* slot = c->FindProperty(QString::fromLatin1(e.key));
      ASSERT_NE(slot, nullptr) << Label(d) << ": a " << d.kind << " has no " << e.key;
      const std::string why = Misfit(e, slot->type);
      EXPECT_EQ(why, "") << Label(d) << ": " << e.key;
    }
  }
}

TEST_F(CreatedWindow, ContainersAreMadeBeforeTheirContentsAndPagesExist) {
  for (const ControlDesign* design : AllDesigns()) {
    const ControlDesign& d = *design;
    // Controls that are not a RectControl have no container or page and are skipped.
    auto* r = dynamic_cast<fw::RectControl*>(Made(d));
    if (!r) continue;
    // An empty reference means the control lies directly in the window; pages then stays 0 and its
    // page must be 0.
    const QString ref = r->InitialParent.get();
    int32_t pages = 0;
    if (!ref.isEmpty()) {
      fw::RectControl* in = window_->ContainerByReference(ref);
      ASSERT_NE(in, nullptr) << Label(d) << ": no container " << ref.toStdString();
      EXPECT_EQ(r->Container(), in) << Label(d);
      const ControlDesign* made = FindDesign(in->Name.get(), in->Index.get());
      ASSERT_NE(made, nullptr);
      // The strict comparison also rules out a control that names itself as its container.
      EXPECT_LT(made->creation, d.creation) << Label(d) << ": its container is made after it";
      if (auto* panel = dynamic_cast<fw::PagePanel*>(in)) pages = panel->PanelCount.get();
    }
    // On a page panel a control is on one of its pages; elsewhere on none.
    if (pages > 0) {
      EXPECT_GE(r->TabPanelIndex.get(), 1) << Label(d);
      EXPECT_LE(r->TabPanelIndex.get(), pages) << Label(d);
    } else {
      EXPECT_EQ(r->TabPanelIndex.get(), 0) << Label(d);
    }
  }
}

TEST(WindowDesign, CreationRefusesWhatTheProgramDoesNotHaveAndNamesTheDesignLine) {
  MW_MW w;
  fw::Label label;
  fw::Canvas canvas;
  ControlDesign d{1, 0, "ST", 5, "Label", {}, {}, {}, "CreateControls0.design", 12};
  auto refusal = [&](fw::Control* c, auto step) -> std::string {
    try {
      step(c);
    } catch (const fw::RuntimeException& e) {
      return e.what();
    }
    // A step that throws nothing yields this text, which differs from the expected messages and so
    // fails the comparison.
    return "nothing refused";
  };
  const auto bind = [&](fw::Control* c) { creation::BindHandlers(c, d, &w); };
  const auto pictures = [&](fw::Control* c) { creation::GivePictures(c, d); };
  const std::string where = "window design: ST(5) (CreateControls0.design:12): ";

  d.bindings = {{"Action", "ST_Action"}};
  EXPECT_EQ(refusal(&label, bind), where + "the program has no handler ST_Action");
  d.bindings = {{"Open", "RBT_Action"}};
  // The label could not take RBT_Action either, so this also fixes the order of the checks: the
  // wrong event is reported before the wrong class.
  EXPECT_EQ(refusal(&label, bind), where + "RBT_Action serves Action, not Open");
  d.bindings = {{"Action", "RBT_Action"}};
  EXPECT_EQ(refusal(&label, bind), where + "RBT_Action takes a fw::RadioButton");
  d.bindings = {};
  d.pictures = {{"Backdrop", "nothing.png"}};
  EXPECT_EQ(refusal(&canvas, pictures), where + "no picture nothing.png in the catalogue");
  d.pictures = {{"Backdrop", "Display.png"}};
  EXPECT_EQ(refusal(&label, pictures), where + "only a canvas has a Backdrop");
  d.pictures = {{"Icon", "n0.png"}};
  EXPECT_EQ(refusal(&canvas, pictures), where + "only a bevel button has an Icon");
}

}  // namespace
