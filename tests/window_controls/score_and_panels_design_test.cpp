// The design table of controls 121 to 255 and the records it encodes.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <span>

#include "framework/Framework.h"
#include "notes/NoteCV.h"
#include "test_support.h"
#include "window/Design.h"

namespace {

std::unique_ptr<fw::PropertyOwner> Target(const QString& kind) {
  if (kind == "Label") return std::make_unique<fw::Label>();
  if (kind == "Canvas") return std::make_unique<fw::Canvas>();
  if (kind == "NoteCV") return std::make_unique<NoteCV>();
  if (kind == "GroupBox") return std::make_unique<fw::GroupBox>();
  if (kind == "BevelButton") return std::make_unique<fw::BevelButton>();
  if (kind == "Slider") return std::make_unique<fw::Slider>();
  if (kind == "ScrollBar") return std::make_unique<fw::ScrollBar>();
  if (kind == "ListBox") return std::make_unique<fw::ListBox>();
  if (kind == "PopupMenu") return std::make_unique<fw::PopupMenu>();
  if (kind == "PushButton") return std::make_unique<fw::PushButton>();
  if (kind == "TextField") return std::make_unique<fw::TextField>();
  if (kind == "TextArea") return std::make_unique<fw::TextArea>();
  if (kind == "Timer") return std::make_unique<fw::Timer>();
  if (kind == "NotePlayer") return std::make_unique<fw::NotePlayer>();
  return nullptr;
}

const ControlDesign& Design(const char* name, int32_t index = fw::kNoIndex) {
  const ControlDesign* d = FindDesign(QString::fromLatin1(name), index);
  if (!d) throw std::runtime_error(name);
  return *d;
}

QByteArray Record(const char* name, int32_t index = fw::kNoIndex) {
  const ControlDesign& d = Design(name, index);
  auto t = Target(QString::fromLatin1(d.kind));
  return fw::EncodeDesignRecord(*t, d.entries);
}

TEST(ScoreAndPanelsDesign, OneDesignPerControlInCreationOrder) {
  const std::span<const ControlDesign* const> table = std::span(AllDesigns()).subspan(120);
  ASSERT_EQ(table.size(), 135u);
  std::set<std::pair<QString, int32_t>> seen;
  for (size_t i = 0; i < table.size(); ++i) {
    const ControlDesign& d = *table[i];
    EXPECT_EQ(d.creation, int(121 + i));
    EXPECT_TRUE(seen.insert({QString::fromLatin1(d.name), d.index}).second) << d.name << d.index;
    EXPECT_EQ(FindDesign(QString::fromLatin1(d.name), d.index), &d);
  }
  // Every record encodes for its kind and reads back entry by entry.
  for (const ControlDesign* p : table) {
    const ControlDesign& d = *p;
    SCOPED_TRACE(std::string(d.name) + "(" + std::to_string(d.index) + ")");
    auto t = Target(QString::fromLatin1(d.kind));
    ASSERT_TRUE(t) << d.kind;
    const QByteArray rec = fw::EncodeDesignRecord(*t, d.entries);
    const auto back = fw::DecodeDesignRecord(*t, rec);
    ASSERT_EQ(back.size(), d.entries.size());
    for (size_t i = 0; i < back.size(); ++i) EXPECT_EQ(back[i].first, QLatin1String(d.entries[i].name));
    // Applying it to a fresh control leaves the values in place.
    fw::RuntimeMassPropertySetter(t.get(), rec);
    for (const auto& [name, value] : back) EXPECT_EQ(t->GetProperty(name), value) << name.toStdString();
  }
}

TEST(ScoreAndPanelsDesign, RecordBytes) {
  // A single control's index is the smallest Int32, not a negative member index.
  const QByteArray hmcv = Record("HMCV");
  EXPECT_TRUE(hmcv.startsWith(QByteArray("Name \x04\x00\x00\x00HMCVIndex \x00\x00\x00\x80", 23)));
  const QByteArray st24 = Record("ST", 24);
  EXPECT_TRUE(st24.startsWith(QByteArray("Name \x02\x00\x00\x00STIndex \x18\x00\x00\x00Left \x90\x01\x00\x00", 30)));
  // The fixed-pitch font name holds U+2212 and takes 14 bytes.
  EXPECT_TRUE(Record("BBI0").contains(QByteArray("TextFont \x0e\x00\x00\x00Osaka\xe2\x88\x92", 21)));
  // Value: one byte on a bevel button, four on a slider.
  EXPECT_TRUE(Record("MBB", 0).contains(QByteArray("Value \x01MenuValue ", 16)));
  EXPECT_TRUE(Record("SL", 1).contains(QByteArray("Value \x07\x00\x00\x00LineStep ", 19)));
  // Colours: blue, green, red, 0.
  EXPECT_TRUE(Record("ST", 5).contains(QByteArray("TextColor \xff\xff\x00\x00", 14)));
  // A timer's record holds its mode and period only.
  EXPECT_EQ(Record("DelayTimer"), QByteArray("Mode \x00\x00\x00\x00Period \xdc\x05\x00\x00", 20));
  EXPECT_EQ(Record("Ti0"), QByteArray("Mode \x02\x00\x00\x00Period \x00\x00\x00\x00", 20));
  // The progression texts are stored as they are, with their UTF-8 length.
  const QByteArray cd1 = Record("CordData", 1);
  EXPECT_TRUE(cd1.contains(QByteArray("Text \x6f\x01\x00\x00" "Am Dm Am E,", 20)));  // 367 bytes
}

TEST(ScoreAndPanelsDesign, NoteTemplateRecordOrder) {
  const ControlDesign& d = Design("ICV", 0);
  const char* expected[] = {"TabIndex", "TabStop", "DoubleBuffer", "Transparent", "Name", "Index", "Left", "Top",
                            "Width", "Height", "LockLeft", "LockTop", "LockRight", "LockBottom", "TabPanelIndex",
                            "Visible", "HelpTag", "AutoDeactivate", "Enabled", "UseFocusRing", "AcceptFocus",
                            "AcceptTabs", "EraseBackground", "InitialParent", "mX", "mY", "dr", "ve", "doubleCT",
                            "sib", "note", "noteNo", "sf", "position", "nline", "ks", "oldNoteNo"};
  ASSERT_EQ(d.entries.size(), std::size(expected));
  for (size_t i = 0; i < d.entries.size(); ++i) EXPECT_STREQ(d.entries[i].name, expected[i]);
  // The note fields take the widths their class declares.
  const QByteArray rec = Record("ICV", 0);
  EXPECT_TRUE(rec.contains(QByteArray("position \x00nline \x00\x00\x00\x00", 20)));
  EXPECT_TRUE(rec.contains(QByteArray("InitialParent \x03\x00\x00\x00MCVmX ", 24)));
}

TEST(ScoreAndPanelsDesign, RecordForTheWrongKindIsRefused) {
  // The slider's record names a Minimum, which a bevel button does not have.
  fw::BevelButton b;
  EXPECT_THROW(fw::RuntimeMassPropertySetter(&b, Record("SL", 1)), fw::RuntimeException);
  EXPECT_EQ(FindDesign(QStringLiteral("CordData"), 8), nullptr);
  EXPECT_EQ(FindDesign(QStringLiteral("ST"), 14), nullptr);
}

}  // namespace
