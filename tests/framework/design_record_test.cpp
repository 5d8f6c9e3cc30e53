// Design records: byte layout, widths by declared type, and application.
#include <gtest/gtest.h>

#include "framework/BevelButton.h"
#include "framework/DesignRecord.h"
#include "framework/Label.h"
#include "framework/PagePanel.h"
#include "framework/Window.h"

using namespace fw;

namespace {

// Each int is cut to its low byte, so values above 127 such as 0x9E can be listed without casts.
QByteArray Bytes(std::initializer_list<int> v) {
  QByteArray b;
  for (int x : v) b.append(char(x));
  return b;
}

// The list order is the byte order of the record. The test relies on Width and Height coming first
// and on Placement directly following MacProcID, so moving entries breaks its byte comparisons.
QByteArray WindowRecord(const Window& w) {
  return EncodeDesignRecord(w, {{"Width", 1580}, {"Height", 670}, {"MinWidth", 64}, {"MinHeight", 64},
                                {"MaxWidth", 32000}, {"MaxHeight", 32000}, {"Frame", 5},
                                {"Title", QString("Chordwell")}, {"CloseButton", false},
                                {"Resizeable", false}, {"MaximizeButton", false}, {"MinimizeButton", false},
                                {"FullScreenButton", false}, {"Composite", false}, {"MacProcID", 0},
                                {"Placement", 1}, {"Visible", true}, {"LiveResize", false},
                                {"FullScreen", false}, {"HasBackColor", true}, {"BackColor", RGB(0, 0, 0)},
                                {"MenuBarVisible", true}});
}

}  // namespace

TEST(DesignRecord, WindowRecordBeginsWithWidthAndHeight) {
  Window w;
  const QByteArray rec = WindowRecord(w);
  // Each entry is the name, one space, then the raw value with its lowest byte first: 1580 is
  // 0x062C, giving 2C 06 00 00, and 670 is 0x029E, giving 9E 02 00 00. Nothing separates a value
  // from the next name, so a reader must know each value's width.
  const QByteArray expected = QByteArray("Width ") + Bytes({0x2C, 0x06, 0x00, 0x00}) + "Height " +
                              Bytes({0x9E, 0x02, 0x00, 0x00});
  EXPECT_EQ(rec.left(expected.size()), expected);
  // MacProcID takes four zero bytes and Title its length first.
  EXPECT_TRUE(rec.contains(QByteArray("MacProcID ") + Bytes({0, 0, 0, 0}) + "Placement "));
  EXPECT_TRUE(rec.contains(QByteArray("Title ") + Bytes({9, 0, 0, 0}) + "Chordwell"));

  RuntimeMassPropertySetter(&w, rec);
  EXPECT_EQ(w.Width.get(), 1580);
  EXPECT_EQ(w.Height.get(), 670);
  EXPECT_EQ(w.Frame.get(), 5);
  EXPECT_EQ(w.Title.get(), "Chordwell");
  EXPECT_FALSE(w.CloseButton.get());
  EXPECT_TRUE(w.HasBackColor.get());
  EXPECT_EQ(w.BackColor.get(), RGB(0, 0, 0));
  // Applying the record must also resize the body widget, not just store the two properties.
  EXPECT_EQ(w.Body()->width(), 1580);
  EXPECT_EQ(w.Body()->height(), 670);
}

TEST(DesignRecord, ValueWidthFollowsTheTargetsDeclaredType) {
  BevelButton bb;
  PagePanel pp;
  const QByteArray onBevel = EncodeDesignRecord(bb, {{"Value", true}, {"MenuValue", 0}});
  const QByteArray onPanel = EncodeDesignRecord(pp, {{"Value", 1}, {"PanelCount", 2}});
  // The name and its space take 6 bytes, so 7 bytes cover a one-byte boolean here and 10 cover the
  // panel's four-byte integer below.
  EXPECT_EQ(onBevel.left(7), QByteArray("Value ") + Bytes({1}));
  EXPECT_EQ(onPanel.left(10), QByteArray("Value ") + Bytes({1, 0, 0, 0}));

  // A record read with the wrong widths would lose its place; read with the
  // target's own types both round-trip.
  RuntimeMassPropertySetter(&bb, onBevel);
  RuntimeMassPropertySetter(&pp, onPanel);
  EXPECT_TRUE(bb.Value.get());
  EXPECT_EQ(pp.Value.get(), 1);
  EXPECT_EQ(pp.PanelCount.get(), 2);
  // Read as a four-byte integer, the panel's Value would swallow 01 and the letters "Men", leaving
  // "uValue" where the next name should start.
  EXPECT_THROW(RuntimeMassPropertySetter(&pp, onBevel), RuntimeException);
}

TEST(DesignRecord, SingleControlIndexAndMinusSignFontName) {
  Label st;
  const QString font = QString::fromUtf8("Osaka\u2212等幅");
  const QByteArray rec = EncodeDesignRecord(st, {{"Index", int32_t(kNoIndex)}, {"TextFont", font},
                                                 {"TextSize", 14.0f}, {"TextColor", RGB(0, 255, 255)}});
  // These bytes are 0x80000000, the lowest 32-bit integer, so the index of a control outside a set
  // cannot be mistaken for member 0.
  EXPECT_EQ(rec.left(10), QByteArray("Index ") + Bytes({0x00, 0x00, 0x00, 0x80}));
  // The length counts UTF-8 bytes, not characters: 5 for "Osaka", 3 for the minus sign and 3 for
  // each of the last two characters make 14. The same string has 8 UTF-16 units, the size checked
  // after reading back.
  const QByteArray fontEntry = QByteArray("TextFont ") + Bytes({14, 0, 0, 0}) + "Osaka" +
                               Bytes({0xE2, 0x88, 0x92}) + font.mid(6).toUtf8();
  EXPECT_TRUE(rec.contains(fontEntry));
  // Color: blue in the lowest byte, red in the third, zero on top.
  EXPECT_TRUE(rec.contains(QByteArray("TextColor ") + Bytes({0xFF, 0xFF, 0x00, 0x00})));

  RuntimeMassPropertySetter(&st, rec);
  EXPECT_EQ(st.Index.get(), kNoIndex);
  EXPECT_EQ(st.TextFont.get(), font);
  EXPECT_EQ(st.TextFont.get().size(), 8);
  EXPECT_FLOAT_EQ(st.TextSize.get(), 14.0f);
  EXPECT_EQ(st.TextColor.get(), RGB(0, 255, 255));
}

TEST(DesignRecord, BadRecordsChangeNothing) {
  Label st;
  st.Left = 5;
  // Left stands before Text on purpose: its entry is still whole when the record is cut, so only a
  // setter that checks everything before applying anything leaves it at 5.
  QByteArray rec = EncodeDesignRecord(st, {{"Left", 40}, {"Text", QString("abc")}});
  // Cut short inside the text.
  EXPECT_THROW(RuntimeMassPropertySetter(&st, rec.left(rec.size() - 1)), RuntimeException);
  EXPECT_EQ(st.Left.get(), 5);
  // A name the target does not declare.
  EXPECT_THROW(RuntimeMassPropertySetter(&st, QByteArray("NoSuch ") + Bytes({1})), RuntimeException);
  // An empty string takes four zero bytes.
  const QByteArray empty = EncodeDesignRecord(st, {{"HelpTag", QString()}});
  EXPECT_EQ(empty, QByteArray("HelpTag ") + Bytes({0, 0, 0, 0}));
  // The uncut record succeeds on the same label, so the earlier failure came from the missing byte
  // and left the label usable.
  EXPECT_NO_THROW(RuntimeMassPropertySetter(&st, rec));
  EXPECT_EQ(st.Left.get(), 40);
  EXPECT_EQ(st.Text.get(), "abc");
}

TEST(DesignRecord, DoubleAndByteWidths) {
  DesignRecordWriter w;
  w.Double("LineHeight", 1.5).Byte("TextUnit", 2).Single("TextSize", 12.0f);
  const QByteArray b = w.Bytes();
  // Only the total is checked: 11 + 8, 9 + 1 and 9 + 4 give 42 bytes, with no terminators or
  // padding between entries.
  EXPECT_EQ(b.size(), int(strlen("LineHeight ") + 8 + strlen("TextUnit ") + 1 + strlen("TextSize ") + 4));
}
