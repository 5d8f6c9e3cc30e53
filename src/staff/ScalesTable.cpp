// The scale table of the Scales menu: caption, group, ascending run and
// descending run of each scale (an empty descending run is the ascending
// run reversed without its first name).
#include "staff/ScalesTable.h"

#include <algorithm>

namespace staff {

// The rows are built once, on the first call, and the returned reference stays valid for the rest
// of the run. A row's position is the index that Scales_Action hands to ScaleString, so moving a
// row changes what a menu item writes; the trailing numbers show that position.
const std::array<ScaleRow, kScaleCount>& ScaleRows() {
  // The outer braces are the std::array, the inner ones its element array. One row too many does
  // not compile, but a missing row does: the last entries would then hold null pointers, and
  // ScaleDescending would have no first name to remove.
  static const std::array<ScaleRow, kScaleCount> rows{{
      {u"\u30E1\u30FC\u30B8\u30E3\u30FC(\u30A4\u30AA\u30CB\u30A2\u30F3)", 1, "C4 D4 E4 F4 G4 A4 B4", ""},  // 0
      {u"\u30CA\u30C1\u30E5\u30E9\u30EB\u30DE\u30A4\u30CA\u30FC(\u30A8\u30AA\u30EA\u30A2\u30F3)", 1, "C4 D4 E4b F4 G4 A4b B4b", ""},  // 1
      {u"\u30CF\u30FC\u30E2\u30CB\u30C3\u30AF\u30DE\u30A4\u30CA\u30FC", 1, "C4 D4 E4b F4 G4 A4b B4", ""},  // 2
      {u"\u30E1\u30ED\u30C7\u30A3\u30C3\u30AF\u30DE\u30A4\u30CA\u30FC", 1, "C4 D4 E4b F4 G4 A4 B4", "B4b A4b G4 F4 E4b D4"},  // 3
      {u"\u30C9\u30EA\u30A2\u30F3", 1, "C4 D4 E4b F4 G4 A4 B4b", ""},  // 4
      {u"\u30D5\u30EA\u30B8\u30A2\u30F3", 1, "C4 D4b E4b F4 G4 A4b B4b", ""},  // 5
      {u"\u30EA\u30C7\u30A3\u30A2\u30F3", 1, "C4 D4 E4 F4# G4 A4 B4", ""},  // 6
      {u"\u30DF\u30AF\u30BD\u30EA\u30C7\u30A3\u30A2\u30F3(\u30B8\u30E3\u30BA)", 1, "C4 D4 E4 F4 G4 A4 B4b", ""},  // 7
      {u"\u30ED\u30AF\u30EA\u30A2\u30F3", 1, "C4 D4b E4b F4 G4b A4b B4b", ""},  // 8
      {u"\u30E1\u30B8\u30E3\u30FC\u30DA\u30F3\u30BF\u30C8\u30CB\u30C3\u30AF(\u87A2\u306E\u5149)", 2, "C4 D4 E4 G4 A4", ""},  // 9
      {u"\u30DE\u30A4\u30CA\u30FC\u30DA\u30F3\u30BF\u30C8\u30CB\u30C3\u30AF", 2, "C4 E4b F4 G4 B4b", ""},  // 10
      {u"\u30D6\u30EB\u30FC\u30CE\u30FC\u30C8(\u30D6\u30EB\u30FC\u30B9)", 2, "C4 D4 E4b F4 G4b A4 B4b", ""},  // 11
      {u"\u30AA\u30EB\u30BF\u30FC\u30C9", 2, "C4 D4b E4b E4 F4# A4b B4b", ""},  // 12
      {u"\u30EA\u30C7\u30A3\u30A2\u30F3\u30C9\u30DF\u30CA\u30F3\u30C8", 2, "C4 D4 E4 F4# G4 A4 B4b", ""},  // 13
      {u"\u30CF\u30FC\u30E2\u30CB\u30C3\u30AF\u30DE\u30A4\u30CA\u30FC(P5th below)", 2, "C4 D4b E4 F4 G4 A4b B4b", ""},  // 14
      {u"\u30DB\u30FC\u30EB\u30C8\u30FC\u30F3", 2, "C4 D4 E4 F4# G4# A4#", ""},  // 15
      {u"\u30C7\u30A3\u30DF\u30CB\u30C3\u30B7\u30E5", 2, "C4 D4 E4b F4 G4b A4b A4 B4", ""},  // 16
      {u"\u30B3\u30F3\u30D3\u30CD\u30FC\u30B7\u30E7\u30F3\u30C7\u30A3\u30DF\u30CB\u30C3\u30B7\u30E5", 2, "C4 D4b E4b E4 G4b G4 A4 B4b", ""},  // 17
      {u"\u30AA\u30FC\u30AE\u30E5\u30E1\u30F3\u30C8\u30B9\u30B1\u30FC\u30EB", 2, "C4 E4b E4 G4 A4b B4", ""},  // 18
      {u"\u30C1\u30A7\u30EC\u30D7\u30CB\u30F3\uFF19\u97F3\u97F3\u968E", 2, "C4 D4b E4b E4 F4 G4 A4b A4 B4", ""},  // 19
      {u"\u967D\u97F3\u968E(\u6C11\u8B21)", 3, "C4 E4b F4 G4 B4b", ""},  // 20
      {u"\u9670\u97F3\u968E(\u90FD\u7BC0)", 3, "C4 D4b F4 G4 B4b", "A4b G4 F4 D4b"},  // 21
      {u"\u5F8B\u97F3\u968E(\u96C5\u697D,\u541B\u304C\u4EE3)", 3, "C4 D4 F4 G4 B4b", "A4 G4 F4 D4"},  // 22
      {u"\u7409\u7403\u97F3\u968E(\u30EC\u3068\u30B7\u304C\u7121\u3044)", 3, "C4 E4 F4 G4 B4", ""},  // 23
      {u"\u4E2D\u56FD\u30B9\u30B1\u30FC\u30EB\uFF08\u30E1\u30B8\u30E3\u30FC\u30DA\u30F3\u30BF\uFF09", 3, "C4 D4 E4 G4 A4", ""},  // 24
      {u"\u30CF\u30EF\u30A4\u30A2\u30F3", 3, "C4 D4 E4b G4 A4", ""},  // 25
      {u"\u30D0\u30EA/\u30B8\u30E3\u30EF", 3, "C4 D4b E4b G4 A4b", ""},  // 26
      {u"\u30D2\u30F3\u30BA\u30FC", 3, "C4 D4b E4 F4# G4 A4b B4", ""},  // 27
      {u"\u30A8\u30B8\u30D7\u30C8", 3, "C4 D4 F4 G4 B4b", ""},  // 28
      {u"\u4E2D\u8FD1\u6771", 3, "C4 D4 E4b F4# G4 A4b B4", ""},  // 29
      {u"\u30DA\u30EB\u30B7\u30E3\u30F3", 3, "C4 D4b E4 F4 G4 A4b B4", ""},  // 30
      {u"\u30AE\u30EA\u30B7\u30E3", 3, "C4 D4 E4b F4# G4 A4 B4b", ""},  // 31
      {u"\u30B8\u30D7\u30B7\u30FC", 3, "C4 D4 E4b F4# G4 A4b B4", ""},  // 32
      {u"\u30CA\u30DD\u30EA\u30BF\u30F3", 3, "C4 D4b E4b F4 G4 A4 B4", ""},  // 33
      {u"\u30B9\u30D1\u30CB\u30C3\u30B7\u30E5", 3, "C4 D4b E4b E4 F4 G4 A4b B4b", ""},  // 34
      {u"\u30CF\u30F3\u30AC\u30EA\u30A2\u30F3", 3, "C4 D4 E4b F4# G4 A4b B4", ""},  // 35
  }};
  return rows;
}

// An accidental stands after the octave digit, as in E4b, so the run is cut at blanks alone and
// each name stays whole for the token built from it.
QStringList ScaleAscending(int32_t index) {
  if (index < 0 || index >= kScaleCount) return {};
  return QString::fromLatin1(ScaleRows()[index].ascending).split(u' ', Qt::SkipEmptyParts);
}

QStringList ScaleDescending(int32_t index) {
  if (index < 0 || index >= kScaleCount) return {};
  // Rows 3, 21 and 22 have a run of their own, because they come down on other pitches than they
  // go up. Such a run starts below C5 and stops above C4, as the derived one does.
  const QString own = QString::fromLatin1(ScaleRows()[index].descending);
  if (!own.isEmpty()) return own.split(u' ', Qt::SkipEmptyParts);
  QStringList run = ScaleAscending(index);
  // The first name is C4, which ScaleString writes itself as the closing note. It has to go before
  // the reversal, while it is still in front: row 9, C4 D4 E4 G4 A4, becomes A4 G4 E4 D4.
  run.removeFirst();
  std::reverse(run.begin(), run.end());
  return run;
}

QString ScaleString(int32_t index) {
  // Both runs are empty for an index outside the table, but the fixed tokens below would still be
  // joined into a string, so the range is tested here as well.
  if (index < 0 || index >= kScaleCount) return {};
  QStringList tokens;
  for (const QString& name : ScaleAscending(index)) tokens << name + QStringLiteral("98");
  // The table's runs stop below C5, so the top of the scale comes from here. Row 9 gives C498 D498
  // E498 G498 A498 C592 0008 C598 A498 G498 E498 D498 C492 0008.
  tokens << QStringLiteral("C592") << QStringLiteral("0008") << QStringLiteral("C598");
  for (const QString& name : ScaleDescending(index)) tokens << name + QStringLiteral("98");
  tokens << QStringLiteral("C492") << QStringLiteral("0008");
  return tokens.join(u' ');
}

// The suffix is written in its own characters, unlike the escaped captions of the table, so the
// compiler has to read this source as UTF-8.
QString ScaleTitle(const QString& caption) { return caption + QStringLiteral("スケール"); }

}  // namespace staff
