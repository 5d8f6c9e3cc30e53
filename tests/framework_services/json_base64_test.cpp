// The JSON object and Base64.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QJsonDocument>

#include "framework/Base64.h"
#include "framework/Json.h"

using namespace fw;

namespace {

// Checks fw's JSONItem and its Base64 functions against literal texts and bytes. JSON text goes in
// through the constructor or Load, or members through SetValue, and the results are read back by
// name, by index or as the text from ToString. The Base64 tests encode with and without a line
// width and decode the result again. The last test chains both: wrapped Base64 is stored as a
// member, written as text, parsed and decoded to the same bytes. Each test builds its own objects,
// so their order does not matter.
TEST(JsonItem, SetMembersWriteCompactAsciiInOrder) {
  JSONItem j;
  j.SetValue("MWLeft", 12);
  j.SetValue("MWTop", -3);
  j.SetValue("backFlag", 10);
  j.SetValue("printerSetupStr", QJsonValue(QStringLiteral("ab/cd\r\n+=")));
  j.SetValue("MWLeft", 40);  // keeps its place
  j.SetValue("name", QJsonValue(QString::fromUtf8("曲\"\\")));
  EXPECT_EQ(j.ToString(),
            "{\"MWLeft\":40,\"MWTop\":-3,\"backFlag\":10,\"printerSetupStr\":\"ab\\/cd\\r\\n+=\","
            "\"name\":\"\\u66f2\\\"\\\\\"}");
  // Any JSON reader reads it back.
  const QJsonObject o = QJsonDocument::fromJson(j.ToString().toUtf8()).object();
  EXPECT_EQ(o.value("printerSetupStr").toString(), "ab/cd\r\n+=");
  EXPECT_EQ(o.value("name").toString(), QString::fromUtf8("曲\"\\"));
  EXPECT_EQ(o.value("MWLeft").toInt(), 40);
  for (const QChar c : j.ToString()) EXPECT_LT(c.unicode(), 0x80);
}

TEST(JsonItem, ParseLookupAndErrors) {
  JSONItem j(" {\"Sl1Value\":7, \"keyboardFlag\":1, \"extra\":{\"a\":[1,2]}, \"BBI2MenuValue\":2.9,"
             " \"s\":\"12\", \"t\":true, \"n\":null} ");
  // The order is that of the text; a QJsonObject would give the names sorted.
  EXPECT_EQ(j.Names(), QStringList({"Sl1Value", "keyboardFlag", "extra", "BBI2MenuValue", "s", "t", "n"}));
  EXPECT_EQ(j.Count(), 7);
  EXPECT_EQ(j.NameAt(1), "keyboardFlag");
  // One past the last index (0 to 6) gives an empty name instead of throwing.
  EXPECT_EQ(j.NameAt(7), "");
  EXPECT_TRUE(j.HasName("Sl1Value"));
  EXPECT_FALSE(j.HasName("sl1value"));
  EXPECT_EQ(JsonToInteger(j.Value("Sl1Value")), 7);
  // The fraction is cut off, not rounded: 2.9 gives 2, while JsonToText below keeps it.
  EXPECT_EQ(JsonToInteger(j.Value("BBI2MenuValue")), 2);
  EXPECT_EQ(JsonToInteger(j.Value("s")), 12);
  EXPECT_EQ(JsonToInteger(j.Value("t")), 1);
  EXPECT_EQ(JsonToInteger(j.Value("n")), 0);
  EXPECT_EQ(JsonToText(j.Value("Sl1Value")), "7");
  EXPECT_EQ(JsonToText(j.Value("BBI2MenuValue")), "2.9");
  EXPECT_EQ(JsonToText(j.Value("n")), "");
  EXPECT_DOUBLE_EQ(JsonToDouble(j.Value("s")), 12.0);
  // A missing name has three outcomes: Lookup gives the caller's default, Value throws, Child
  // gives an empty object.
  EXPECT_EQ(j.Lookup("missing", 5).toInt(), 5);
  EXPECT_THROW(j.Value("missing"), KeyNotFoundException);
  EXPECT_EQ(j.Child("extra").ToString(), "{\"a\":[1,2]}");
  EXPECT_EQ(j.Child("missing").Count(), 0);
  j.Remove("extra");
  EXPECT_FALSE(j.HasName("extra"));
  EXPECT_EQ(j.Count(), 6);

  // Empty or blank text: an empty object.
  EXPECT_EQ(JSONItem("").Count(), 0);
  EXPECT_EQ(JSONItem(" \r\n\t").ToString(), "{}");
  EXPECT_THROW(JSONItem("{\"a\":"), JSONException);
  // Valid JSON, but the top level must be an object.
  EXPECT_THROW(JSONItem("[1,2]"), JSONException);
  EXPECT_THROW(JSONItem("nonsense"), JSONException);
  // A failed load leaves an empty object.
  JSONItem k("{\"a\":1}");
  EXPECT_THROW(k.Load("{"), JSONException);
  EXPECT_EQ(k.Count(), 0);
}

TEST(JsonItem, RoundTripThroughText) {
  JSONItem j;
  j.SetValue("z", 1);
  j.SetValue("a", QJsonValue(QStringLiteral("x/y")));
  JSONItem back(j.ToString());
  // Sorting would put "a" first, so this pair shows that the order survives the round trip.
  EXPECT_EQ(back.Names(), QStringList({"z", "a"}));
  EXPECT_EQ(back.ToString(), j.ToString());
  EXPECT_EQ(back.Value("a").toString(), "x/y");
}

// Names are read in their order, once each, escaped or not; a text of many
// members is read in time linear in its length (each name was looked for
// among all before it: 100,000 members took over a minute).
TEST(JsonItem, ManyMembersLoadInLinearTime) {
  // 曲 comes twice: it keeps its first place and takes the later value, 4. The nested "d" is not
  // among the outer names.
  JSONItem names(QString::fromUtf8("{\"曲\":1,\"\\u66f2x\":2,\"a\\\"b\":3,\"曲\":4,\"c\":{\"d\":5}}"));
  EXPECT_EQ(names.Names(), QStringList({QString::fromUtf8("曲"), QString::fromUtf8("曲x"), "a\"b", "c"}));
  EXPECT_EQ(JsonToInteger(names.Value(QString::fromUtf8("曲"))), 4);

  constexpr int kMembers = 100000;
  QString text = QStringLiteral("{");
  for (int i = 0; i < kMembers; ++i) text += QStringLiteral("\"m%1\":%1,").arg(i);
  text += QStringLiteral("\"last\":0}");
  QElapsedTimer timer;
  // Started after the text is built, so only the parsing is timed.
  timer.start();
  JSONItem many(text);
  const qint64 ms = timer.elapsed();
  ASSERT_EQ(many.Count(), kMembers + 1);
  EXPECT_EQ(many.NameAt(54321), "m54321");
  EXPECT_EQ(many.NameAt(kMembers), "last");
  // About 70 ms on a loaded machine.
  EXPECT_LT(ms, 3000) << "members are read in quadratic time";
}

TEST(Base64, KnownVectorsAndLines) {
  // The lengths cover each padding case: one byte over a group of three gives "==", two give "=",
  // none gives no padding.
  const std::pair<const char*, const char*> vectors[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"},
  };
  for (const auto& [plain, coded] : vectors) {
    EXPECT_EQ(EncodeBase64(QByteArray(plain)), QString(coded));
    EXPECT_EQ(DecodeBase64(coded), QByteArray(plain));
  }
  QByteArray bytes;
  // Every byte value once. 256 bytes make 86 groups of four characters, 344 in all: four lines of
  // 76 and a last one of 40.
  for (int i = 0; i < 256; ++i) bytes += char(i);
  const QString wrapped = EncodeBase64(bytes, 76);
  const QStringList lines = wrapped.split("\r\n");
  ASSERT_EQ(lines.size(), 5);  // 344 characters
  for (int i = 0; i < 4; ++i) EXPECT_EQ(lines[i].size(), 76);
  EXPECT_EQ(lines[4].size(), 344 - 4 * 76);
  EXPECT_FALSE(wrapped.endsWith("\n"));
  EXPECT_EQ(DecodeBase64(wrapped), bytes);
  // The decoder skips any line separator and blanks, and takes text
  // without padding.
  EXPECT_EQ(DecodeBase64(lines.join("\n")), bytes);
  EXPECT_EQ(DecodeBase64(lines.join("\r")), bytes);
  // Without the blanks this is "Zm9vYmE": four characters give "foo", the remaining three give
  // "ba".
  EXPECT_EQ(DecodeBase64(" Zm9v\n YmE "), QByteArray("fooba"));
  EXPECT_EQ(DecodeBase64("Zm8"), QByteArray("fo"));
  EXPECT_EQ(EncodeBase64(QByteArray("foobar"), 76), "Zm9vYmFy");
  EXPECT_EQ(EncodeBase64(QByteArray("foobar"), 4), "Zm9v\r\nYmFy");
}

TEST(Base64, TextIsEncodedAsUtf8) {
  const QString text = QString::fromUtf8("用紙設定 A4");
  EXPECT_EQ(EncodeBase64(text), QString::fromLatin1(text.toUtf8().toBase64()));
  EXPECT_EQ(EncodeBase64("abc"), "YWJj");
  // The text is 15 bytes in UTF-8, so 20 characters on three lines; the breaks must go before the
  // bytes are read as UTF-8.
  EXPECT_EQ(DecodeBase64Text(EncodeBase64(text, 8)), text);
  EXPECT_EQ(DecodeBase64(""), QByteArray());
}

TEST(JsonBase64, PageSetupStringSurvivesThePreferencesText) {
  QByteArray setup;
  // 37 is odd, so the first 256 steps reach every byte value, zero included; 300 bytes need 400
  // characters and thus several lines.
  for (int i = 0; i < 300; ++i) setup += char((i * 37) & 0xFF);
  JSONItem j;
  j.SetValue("printerSetupStr", QJsonValue(EncodeBase64(setup, 76)));
  const QString fileText = j.ToString();
  // The line breaks inside the Base64 are written as \r\n escapes, so the JSON text stays on one
  // line.
  EXPECT_FALSE(fileText.contains('\n'));
  JSONItem back(fileText);
  EXPECT_EQ(DecodeBase64(back.Value("printerSetupStr").toString()), setup);
  JSONItem empty;
  empty.SetValue("printerSetupStr", QJsonValue(EncodeBase64(QByteArray(), 76)));
  // An empty setup keeps its member, with an empty string as value, and decodes to no bytes.
  EXPECT_EQ(empty.ToString(), "{\"printerSetupStr\":\"\"}");
  EXPECT_TRUE(DecodeBase64(JSONItem(empty.ToString()).Value("printerSetupStr").toString()).isEmpty());
}

}  // namespace
