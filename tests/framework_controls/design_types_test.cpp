// The declared types of the design properties fix their width in design
// records: each kind declares the names its records use, with these types.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "framework/ListBox.h"
#include "framework/NotePlayer.h"
#include "framework/PopupMenu.h"
#include "framework/ScrollBar.h"
#include "framework/Slider.h"
#include "framework/TextArea.h"
#include "framework/TextField.h"

using namespace fw;
using T = PropType;

namespace {

// One row of the table below: a kind's name for failure messages, a way to build it, and the names
// with the types it must declare. The test reads nothing else, so covering another kind takes only
// another row.
struct Kind {
  const char* kind;
  // Returns the base type, so one table can hold lambdas that build different classes. The control
  // is built only when the loop calls this, not when the table is filled.
  std::function<std::unique_ptr<Control>()> make;
  // Names not listed here go unchecked: a control may declare more properties than its row shows
  // and still pass.
  std::vector<std::pair<const char*, PropType>> props;
};

}  // namespace

// Compares the exact type, not just the width. TextUnit must be Byte and Bold must be Boolean,
// though both take one byte, and TextArea's LineHeight is Double where its TextSize is Single.
TEST(DesignTypes, EveryKindDeclaresItsRecordEntries) {
  // Spelling can differ between kinds: TextArea has ScrollbarVertical and ListBox has
  // ScrollBarVertical. Keep each name as its own kind declares it.
  const std::vector<Kind> kinds = {
      {"TextField", [] { return std::make_unique<TextField>(); },
       {{"Border", T::Boolean}, {"Password", T::Boolean}, {"UseFocusRing", T::Boolean},
        {"TextColor", T::Color}, {"BackColor", T::Color}, {"Format", T::String}, {"TextFont", T::String},
        {"TextSize", T::Single}, {"TextUnit", T::Byte}, {"Bold", T::Boolean}, {"CueText", T::String},
        {"Text", T::String}, {"Mask", T::String}, {"ReadOnly", T::Boolean}, {"LimitText", T::Int32},
        {"AcceptTabs", T::Boolean}, {"Alignment", T::Int32}, {"AutomaticallyCheckSpelling", T::Boolean},
        {"DataSource", T::String}, {"DataField", T::String}, {"InitialParent", T::String}}},
      {"TextArea", [] { return std::make_unique<TextArea>(); },
       {{"Multiline", T::Boolean}, {"ScrollbarHorizontal", T::Boolean}, {"ScrollbarVertical", T::Boolean},
        {"Styled", T::Boolean}, {"LineHeight", T::Double}, {"LineSpacing", T::Double},
        {"HideSelection", T::Boolean}, {"TextSize", T::Single}, {"TextColor", T::Color}}},
      {"Slider", [] { return std::make_unique<Slider>(); },
       {{"Value", T::Int32}, {"Minimum", T::Int32}, {"Maximum", T::Int32}, {"LineStep", T::Int32},
        {"PageStep", T::Int32}, {"TickStyle", T::Int32}, {"LiveScroll", T::Boolean}}},
      {"ScrollBar", [] { return std::make_unique<ScrollBar>(); },
       {{"Value", T::Int32}, {"LineStep", T::Int32}, {"LiveScroll", T::Boolean}, {"AcceptFocus", T::Boolean}}},
      {"ListBox", [] { return std::make_unique<ListBox>(); },
       {{"ColumnCount", T::Int32}, {"ColumnWidths", T::String}, {"HasHeading", T::Boolean},
        {"HeadingIndex", T::Int32}, {"InitialValue", T::String}, {"ScrollBarVertical", T::Boolean},
        {"ScrollbarHorizontal", T::Boolean}, {"AutoHideScrollbars", T::Boolean},
        {"GridLinesHorizontal", T::Int32}, {"GridLinesVertical", T::Int32}, {"DefaultRowHeight", T::Int32},
        {"_ScrollWidth", T::Int32}, {"_ScrollOffset", T::Int32}, {"SelectionType", T::Int32},
        {"ShowDropIndicator", T::Boolean}, {"Hierarchical", T::Boolean}, {"EnableDrag", T::Boolean},
        {"EnableDragReorder", T::Boolean}, {"RequiresSelection", T::Boolean},
        {"ColumnsResizable", T::Boolean}, {"TextSize", T::Single}}},
      {"PopupMenu", [] { return std::make_unique<PopupMenu>(); },
       {{"InitialValue", T::String}, {"ListIndex", T::Int32}, {"TextFont", T::String}, {"TextSize", T::Single}}},
      {"NotePlayer", [] { return std::make_unique<NotePlayer>(); },
       {{"Instrument", T::Int32}, {"PanelIndex", T::Int32}, {"TabPanelIndex", T::Int32}, {"_mIndex", T::Int32},
        {"_mInitialParent", T::String}, {"_mName", T::String}, {"_mPanelIndex", T::Int32}}},
  };
  for (const Kind& k : kinds) {
    // Each kind gets a fresh control that lives for one pass of the loop. The slot pointers found
    // below belong to that pass and must not be kept beyond it.
    auto c = k.make();
    for (const auto& [name, type] : k.props) {
      const auto* slot = c->FindProperty(QString::fromLatin1(name));
      // A missing name ends the whole test here, because the next line reads through the pointer.
      // A wrong type is only recorded, so one run can report several of them.
      ASSERT_NE(slot, nullptr) << k.kind << "." << name;
      EXPECT_EQ(slot->type, type) << k.kind << "." << name;
    }
  }
}
