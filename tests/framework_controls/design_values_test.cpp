// Design values of the control kinds: every entry of their design records
// is declared, with the type that fixes its width in a record, and a
// record applied by name lands in the right property.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

#include "framework/BevelButton.h"
#include "framework/Canvas.h"
#include "framework/DesignRecord.h"
#include "framework/GroupBox.h"
#include "framework/Label.h"
#include "framework/PagePanel.h"
#include "framework/PushButton.h"
#include "framework/RadioButton.h"

using namespace fw;

namespace {

// The record entries of each kind, in record order (transcribed by script
// from the design-record tables; the push button's from its window's
// design values).
const std::map<QString, std::vector<const char*>> kRecordEntries{
    {"Label", {"Name", "Index", "Left", "Top", "Width", "Height", "LockLeft", "LockTop", "LockRight", "LockBottom", "TabPanelIndex", "TabIndex", "TabStop", "Text", "TextAlign", "TextColor", "Multiline", "Enabled", "Visible", "Selectable", "Transparent", "HelpTag", "AutoDeactivate", "TextFont", "TextSize", "TextUnit", "Bold", "Italic", "Underline", "DataSource", "DataField", "InitialParent"}},
    {"Canvas", {"Name", "Index", "Left", "Top", "Width", "Height", "LockLeft", "LockTop", "LockRight", "LockBottom", "TabPanelIndex", "TabIndex", "TabStop", "Visible", "HelpTag", "AutoDeactivate", "Enabled", "UseFocusRing", "AcceptFocus", "AcceptTabs", "DoubleBuffer", "EraseBackground", "Transparent", "InitialParent"}},
    {"Group box", {"Name", "Index", "Left", "Top", "Width", "Height", "LockLeft", "LockTop", "LockRight", "LockBottom", "TabPanelIndex", "TabIndex", "TabStop", "Caption", "Enabled", "Visible", "HelpTag", "AutoDeactivate", "TextFont", "TextSize", "TextUnit", "Bold", "Italic", "Underline", "InitialParent"}},
    {"Radio button", {"Name", "Index", "Left", "Top", "Width", "Height", "LockLeft", "LockTop", "LockRight", "LockBottom", "TabPanelIndex", "TabIndex", "TabStop", "Caption", "Enabled", "Visible", "HelpTag", "AutoDeactivate", "TextFont", "TextSize", "TextUnit", "Bold", "Italic", "Underline", "Value", "InitialParent"}},
    {"Bevel button", {"Name", "Index", "Left", "Top", "Width", "Height", "LockLeft", "LockTop", "LockRight", "LockBottom", "TabPanelIndex", "TabIndex", "TabStop", "InitialParent", "Visible", "HelpTag", "AutoDeactivate", "Enabled", "Caption", "CaptionAlign", "CaptionPlacement", "CaptionDelta", "IconAlign", "IconDX", "IconDY", "Bevel", "HasMenu", "HasBackColor", "BackColor", "TextColor", "Value", "MenuValue", "ButtonType", "AcceptFocus", "TextFont", "TextSize", "TextUnit", "Bold", "Italic", "Underline"}},
    {"Page panel", {"Name", "Index", "Left", "Top", "Width", "Height", "LockLeft", "LockTop", "LockRight", "LockBottom", "TabPanelIndex", "TabIndex", "PanelCount", "Value", "Visible", "HelpTag", "AutoDeactivate", "Enabled", "InitialParent"}},
    {"Push button", {"Name", "Index", "Left", "Top", "Width", "Height", "LockLeft", "LockTop", "LockRight", "LockBottom", "TabPanelIndex", "TabIndex", "TabStop", "Caption", "Default", "Cancel", "ButtonStyle", "Enabled", "Visible", "HelpTag", "AutoDeactivate", "TextFont", "TextSize", "TextUnit", "Bold", "Italic", "Underline", "InitialParent"}},
};

// The record widths by property name (transcribed by script). Value is
// listed under both widths: the kind decides.
const std::map<QString, std::vector<const char*>> kWidths{
    {"1 byte", {"LockLeft", "LockTop", "LockRight", "LockBottom", "TabStop", "Visible", "AutoDeactivate", "Enabled", "UseFocusRing", "AcceptFocus", "AcceptTabs", "DoubleBuffer", "EraseBackground", "Transparent", "Multiline", "Selectable", "TextUnit", "Bold", "Italic", "Underline", "Value", "HasBackColor", "Border", "Password", "ReadOnly", "AutomaticallyCheckSpelling", "LiveScroll", "HasHeading", "ScrollbarHorizontal", "ScrollBarVertical", "ScrollbarVertical", "ShowDropIndicator", "Hierarchical", "EnableDrag", "EnableDragReorder", "RequiresSelection", "ColumnsResizable", "AutoHideScrollbars", "Styled", "HideSelection", "Default", "Cancel"}},
    {"Int32", {"Index", "Left", "Top", "Width", "Height", "TabPanelIndex", "TabIndex", "TextAlign", "Value", "CaptionAlign", "CaptionPlacement", "CaptionDelta", "IconAlign", "IconDX", "IconDY", "Bevel", "HasMenu", "MenuValue", "ButtonType", "PanelCount", "LimitText", "Alignment", "Minimum", "Maximum", "LineStep", "PageStep", "TickStyle", "ColumnCount", "HeadingIndex", "GridLinesHorizontal", "GridLinesVertical", "DefaultRowHeight", "_ScrollWidth", "_ScrollOffset", "SelectionType", "ListIndex", "ButtonStyle", "Mode", "Period", "Instrument", "PanelIndex", "_mIndex", "_mPanelIndex"}},
    {"Color", {"TextColor", "BackColor"}},
    {"Single", {"TextSize"}},
    {"String", {"Name", "HelpTag", "InitialParent", "Text", "TextFont", "DataSource", "DataField", "Caption", "Format", "CueText", "Mask", "ColumnWidths", "InitialValue", "_mInitialParent", "_mName"}},
};

// Builds a control from a key of kRecordEntries. The text must match the key exactly, as in "Group
// box" with its space and small b. A new kind needs both a table row and a branch here.
std::unique_ptr<RectControl> Make(const QString& kind) {
  if (kind == "Label") return std::make_unique<Label>();
  if (kind == "Canvas") return std::make_unique<Canvas>();
  if (kind == "Group box") return std::make_unique<GroupBox>();
  if (kind == "Radio button") return std::make_unique<RadioButton>();
  if (kind == "Bevel button") return std::make_unique<BevelButton>();
  if (kind == "Page panel") return std::make_unique<PagePanel>();
  if (kind == "Push button") return std::make_unique<PushButton>();
  // An unknown kind gives null, which the caller must test before use; the test below does so with
  // ASSERT_TRUE.
  return nullptr;
}

// The type a name must have on a kind, by the width lists.
PropType ExpectedType(const QString& kind, const QString& name) {
  // Has to come before the list searches, since Value stands in two lists. "1 byte" is searched
  // first, so without this line a page panel's Value would be expected as Boolean instead of
  // Int32.
  if (name == "Value") return kind == "Page panel" ? PropType::Int32 : PropType::Boolean;
  // TextUnit is also in the "1 byte" list, which would answer Boolean. The width is the same but
  // the declared type is Byte, so it is settled before the search.
  if (name == "TextUnit") return PropType::Byte;
  // Scans one width list for the name. The list title must be a key of kWidths, as at() throws on
  // an unknown one.
  auto in = [&](const char* list) {
    for (const char* n : kWidths.at(list))
      if (name == QLatin1String(n)) return true;
    return false;
  };
  if (in("1 byte")) return PropType::Boolean;
  if (in("Int32")) return PropType::Int32;
  if (in("Color")) return PropType::Color;
  if (in("Single")) return PropType::Single;
  if (in("String")) return PropType::String;
  // ADD_FAILURE marks the test as failed but does not leave the function, so a value must still be
  // returned. Raw4 is the result of no other branch, which keeps it apart from a real answer.
  ADD_FAILURE() << "no width listed for " << name.toStdString();
  return PropType::Raw4;
}

}  // namespace

// Pins the table sizes, so an entry lost or doubled in an edit shows up here even when the other
// tests still pass. Adding an entry to one of these tables means changing its number too.
TEST(ControlDesignValues, TablesHaveTheirCounts) {
  EXPECT_EQ(kRecordEntries.at("Label").size(), 32u);
  EXPECT_EQ(kRecordEntries.at("Canvas").size(), 24u);
  EXPECT_EQ(kRecordEntries.at("Group box").size(), 25u);
  EXPECT_EQ(kRecordEntries.at("Radio button").size(), 26u);
  EXPECT_EQ(kRecordEntries.at("Bevel button").size(), 40u);
  EXPECT_EQ(kRecordEntries.at("Page panel").size(), 19u);
  EXPECT_EQ(kWidths.at("1 byte").size(), 42u);
  EXPECT_EQ(kWidths.at("Int32").size(), 43u);
  EXPECT_EQ(kWidths.at("String").size(), 15u);
}

// Joins the two tables: kRecordEntries gives the names of each kind, and ExpectedType turns each
// name into the type it must be declared with.
TEST(ControlDesignValues, EveryRecordEntryIsDeclaredWithItsWidthType) {
  for (const auto& [kind, names] : kRecordEntries) {
    auto c = Make(kind);
    ASSERT_TRUE(c) << kind.toStdString();
    for (const char* n : names) {
      const auto* slot = c->FindProperty(QLatin1String(n));
      // Stops the test before slot is read through a null pointer; the message gives the kind and
      // the name that was not found.
      ASSERT_NE(slot, nullptr) << kind.toStdString() << " lacks " << n;
      EXPECT_EQ(int(slot->type), int(ExpectedType(kind, QLatin1String(n)))) << kind.toStdString() << "." << n;
    }
  }
}

// A record that puts a one-byte Value between other entries: each kind
// reads exactly its own width and the entries after it land.
TEST(ControlDesignValues, RecordsApplyWithTheKindsOwnWidths) {
  BevelButton bb;
  // The C++ type of each value matches the declared type of its property: 12.0f for a Single,
  // uint8_t(0) for a Byte, true for a Boolean. The font name holds characters outside ASCII, so
  // its encoded length differs from its character count.
  const QByteArray bbRecord = EncodeDesignRecord(
      bb, {{"Name", QString("NBB")}, {"Index", int32_t(4)}, {"Caption", QString("m/9")},
           {"CaptionAlign", int32_t(3)}, {"TextColor", RGB(1, 2, 3)}, {"Value", true}, {"MenuValue", int32_t(7)},
           {"TextFont", QString::fromUtf8("Osaka\u2212等幅")}, {"TextSize", 12.0f}, {"TextUnit", uint8_t(0)},
           {"Underline", true}});
  // Name, CaptionAlign and TextUnit are not read back below, but they must still be consumed at
  // their right widths for the entries after them to land.
  RuntimeMassPropertySetter(&bb, bbRecord);
  EXPECT_EQ(bb.Index.get(), 4);
  EXPECT_EQ(bb.Caption.get(), "m/9");
  EXPECT_EQ(bb.TextColor.get(), RGB(1, 2, 3));
  EXPECT_TRUE(bb.Value.get());
  // MenuValue follows the one-byte Value directly. A reader that took four bytes for Value would
  // start this entry three bytes late.
  EXPECT_EQ(bb.MenuValue.get(), 7);
  EXPECT_EQ(bb.TextFont.get(), QString::fromUtf8("Osaka\u2212等幅"));
  EXPECT_FLOAT_EQ(bb.TextSize.get(), 12.0f);
  EXPECT_TRUE(bb.Underline.get());

  PagePanel pp;
  // Each name takes its letters plus one separator, so "PanelCount " is 11 bytes. The whole record
  // is 34 bytes; with a one-byte Value it would be 31.
  const QByteArray ppRecord =
      EncodeDesignRecord(pp, {{"PanelCount", int32_t(2)}, {"Value", int32_t(1)}, {"Visible", false}});
  // Value takes four bytes here: "Value " + 4 + "Visible " + 1.
  EXPECT_EQ(ppRecord.size(), 11 + 4 + 6 + 4 + 8 + 1);
  RuntimeMassPropertySetter(&pp, ppRecord);
  EXPECT_EQ(pp.Value.get(), 1);
  // Value counts pages from 0 and ShownPageNumber from 1, so Value 1 shows page 2, the last of the
  // two that PanelCount sets.
  EXPECT_EQ(pp.ShownPageNumber(), 2);
  EXPECT_FALSE(pp.Visible.get());

  RadioButton rb;
  // Here Value is one byte again, under the same name as the page panel's four-byte one. Caption
  // comes after it and lands only if exactly one byte was taken.
  RuntimeMassPropertySetter(&rb, EncodeDesignRecord(rb, {{"Value", true}, {"Caption", QString("Leg")}}));
  EXPECT_TRUE(rb.Value.get());
  EXPECT_EQ(rb.Caption.get(), "Leg");
  // The wrong type by name is refused.
  EXPECT_THROW(rb.SetProperty("Value", PropValue(int32_t(1))), RuntimeException);
  // The reverse case: C++ would turn true into 1 without complaint, but setting by name needs the
  // exact type and throws instead of converting.
  EXPECT_THROW(pp.SetProperty("Value", PropValue(true)), RuntimeException);
}

// Visual properties reach the widget when set.
TEST(ControlDesignValues, VisualPropertiesUpdateTheWidget) {
  // Caption and TextSize are set before the test first asks for the widget, and Value after it, so
  // values must arrive in both orders.
  RadioButton rb;
  rb.Caption = QString("入力");
  rb.TextSize = 10.0f;
  // This pointer is used until the end of the test, so later property changes must update this
  // same widget and not replace it.
  auto* w = rb.Widget();
  ASSERT_NE(w, nullptr);
  // Reads through Qt's property names, which needs no knowledge of the concrete widget class. A
  // name the widget lacks gives an empty value, so the check fails without crashing.
  EXPECT_EQ(w->property("text").toString(), "入力");
  // TextSize arrives as pixels. QFont returns -1 from pixelSize() when the size was set in points,
  // so a point size would fail here.
  EXPECT_EQ(w->font().pixelSize(), 10);
  rb.Value = true;
  EXPECT_TRUE(w->property("checked").toBool());

  PushButton pb;
  pb.Caption = QString("閉じる");
  pb.Default = true;
  EXPECT_EQ(pb.Widget()->property("text").toString(), "閉じる");
  EXPECT_TRUE(pb.Widget()->property("default").toBool());

  // The position and size are set through the RectControl base, one at a time. Each assignment
  // must leave the other three alone for the final rectangle, given as x, y, width and height, to
  // match.
  RectControl* c = &rb;
  c->Left = 20;
  c->Top = 30;
  c->Width = 40;
  c->Height = 50;
  EXPECT_EQ(w->geometry(), QRect(20, 30, 40, 50));
}
