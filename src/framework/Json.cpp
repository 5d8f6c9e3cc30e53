/*
 * Reads, edits and writes JSON objects whose members keep their order, and converts JSON values to
 * numbers and texts. QJsonObject does not remember the order of its members, so JSONItem keeps the
 * values in object_ and the names in order_, and every change must touch both. Load lets Qt parse
 * the text and then scans the same bytes again for the order of the top-level names. Writing goes
 * through WriteObject and WriteValue, which call each other for nested values.
 */
#include "framework/Json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSet>
#include <cmath>
#include <limits>

#include "framework/Text.h"

namespace fw {

namespace {

// The names of the top-level members in the order in which they stand in
// a text that QJsonDocument has accepted as an object. One pass over the
// text, each name looked up once: linear in the text, however many members
// it holds.
QStringList TopLevelNames(const QByteArray& json) {
  // The scan tracks only strings, brackets and top-level commas, and does no checking of its own,
  // which is why the text must have been parsed first. For {"b":1,"a":{"c":2}} it yields b and a;
  // c is met at depth 2 and passed over.
  QStringList names;
  QSet<QString> seen;
  int depth = 0;
  bool expectKey = false;
  for (qsizetype i = 0; i < json.size(); ++i) {
    const char c = json[i];
    if (c == '"') {
      const qsizetype start = i;
      // Strings are skipped whole, so brackets and commas inside them do not count. A backslash
      // takes the next character with it, so an escaped quote does not end the string.
      for (++i; i < json.size() && json[i] != '"'; ++i)
        if (json[i] == '\\') ++i;
      if (depth == 1 && expectKey) {
        // The view includes both quotes. An escaped name is wrapped in an array, because a
        // QJsonDocument parse is used to decode it; a plain one only loses its quotes.
        const QByteArrayView quoted(json.constData() + start, i - start + 1);
        // A name without escapes is its own UTF-8 text.
        const QString name = quoted.contains('\\')
                                 ? QJsonDocument::fromJson("[" + quoted.toByteArray() + "]").array().at(0).toString()
                                 : QString::fromUtf8(quoted.data() + 1, quoted.size() - 2);
        // A repeated name is listed once, at its first place.
        if (!seen.contains(name)) {
          seen.insert(name);
          names << name;
        }
        // What follows is the member's value, so a string there is not taken for a name. The next
        // comma at depth 1 sets the flag again.
        expectKey = false;
      }
      continue;
    }
    if (c == '{' || c == '[') {
      ++depth;
      expectKey = depth == 1 && c == '{';
    } else if (c == '}' || c == ']') {
      --depth;
    } else if (c == ',' && depth == 1) {
      expectKey = true;
    }
  }
  return names;
}

void WriteString(const QString& s, QString& out) {
  out += u'"';
  for (const QChar ch : s) {
    const char16_t c = ch.unicode();
    switch (c) {
      case u'"': out += QStringLiteral("\\\""); break;
      case u'\\': out += QStringLiteral("\\\\"); break;
      case u'/': out += QStringLiteral("\\/"); break;
      case u'\b': out += QStringLiteral("\\b"); break;
      case u'\f': out += QStringLiteral("\\f"); break;
      case u'\n': out += QStringLiteral("\\n"); break;
      case u'\r': out += QStringLiteral("\\r"); break;
      case u'\t': out += QStringLiteral("\\t"); break;
      default:
        if (c < 0x20 || c > 0x7E)
          out += QStringLiteral("\\u%1").arg(uint(c), 4, 16, QLatin1Char('0'));
        else
          out += ch;
    }
  }
  out += u'"';
}

void WriteValue(const QJsonValue& v, QString& out);

// Only names in order are written. A name that o lacks gives an undefined value, which is written
// as null.
void WriteObject(const QJsonObject& o, const QStringList& order, QString& out) {
  out += u'{';
  bool first = true;
  for (const QString& k : order) {
    if (!first) out += u',';
    first = false;
    WriteString(k, out);
    out += u':';
    WriteValue(o.value(k), out);
  }
  out += u'}';
}

void WriteValue(const QJsonValue& v, QString& out) {
  switch (v.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined: out += QStringLiteral("null"); break;
    case QJsonValue::Bool: out += v.toBool() ? QStringLiteral("true") : QStringLiteral("false"); break;
    case QJsonValue::Double: {
      // Whole numbers as integers; others with the shortest exact digits.
      const QByteArray t = QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact);
      out += QString::fromLatin1(t.mid(1, t.size() - 2));
      break;
    }
    case QJsonValue::String: WriteString(v.toString(), out); break;
    case QJsonValue::Array: {
      out += u'[';
      const QJsonArray a = v.toArray();
      for (qsizetype i = 0; i < a.size(); ++i) {
        if (i) out += u',';
        WriteValue(a.at(i), out);
      }
      out += u']';
      break;
    }
    case QJsonValue::Object: {
      const QJsonObject o = v.toObject();
      WriteObject(o, o.keys(), out);
      break;
    }
  }
}

}  // namespace

JSONItem::JSONItem(const QString& text) { Load(text); }

void JSONItem::Load(const QString& text) {
  // Emptied before parsing, so after an exception the item is empty rather than holding its former
  // members.
  object_ = QJsonObject();
  order_.clear();
  if (text.trimmed().isEmpty()) return;
  const QByteArray bytes = text.toUtf8();
  QJsonParseError err{};
  const QJsonDocument doc = QJsonDocument::fromJson(bytes, &err);
  if (err.error != QJsonParseError::NoError)
    throw JSONException(err.errorString().toStdString() + " at offset " + std::to_string(err.offset));
  if (!doc.isObject()) throw JSONException("the text is not a JSON object");
  object_ = doc.object();
  order_ = TopLevelNames(bytes);
  // A member missing from order_ would be left out by ToString and Count, so any name the scan did
  // not yield is added at the end.
  if (order_.size() != object_.size()) {
    const QSet<QString> listed(order_.cbegin(), order_.cend());
    for (const QString& k : object_.keys())
      if (!listed.contains(k)) order_ << k;
  }
}

bool JSONItem::HasName(const QString& name) const { return object_.contains(name); }

QString JSONItem::NameAt(int index) const {
  return index >= 0 && index < order_.size() ? order_.at(index) : QString();
}

QJsonValue JSONItem::Value(const QString& name) const {
  const auto it = object_.constFind(name);
  if (it == object_.constEnd()) throw KeyNotFoundException(name.toStdString());
  return it.value();
}

// A member whose value is null counts as present: null is returned then, not deflt.
QJsonValue JSONItem::Lookup(const QString& name, const QJsonValue& deflt) const {
  const auto it = object_.constFind(name);
  return it == object_.constEnd() ? deflt : it.value();
}

void JSONItem::SetValue(const QString& name, const QJsonValue& v) {
  // Must come before the insert, after which every name would look like an existing one.
  if (!object_.contains(name)) order_ << name;
  object_.insert(name, v);
}

// Only the child's values are taken over. Its own member order is lost, and later changes to the
// child do not reach this item.
void JSONItem::SetValue(const QString& name, const JSONItem& child) { SetValue(name, QJsonValue(child.object_)); }

void JSONItem::Remove(const QString& name) {
  object_.remove(name);
  order_.removeAll(name);
}

// The result is a separate copy with its names sorted; to keep changes made to it, put it back
// with SetValue.
JSONItem JSONItem::Child(const QString& name) const {
  JSONItem c;
  const QJsonValue v = object_.value(name);
  if (v.isObject()) {
    c.object_ = v.toObject();
    c.order_ = c.object_.keys();
  }
  return c;
}

QString JSONItem::ToString() const {
  QString out;
  WriteObject(object_, order_, out);
  return out;
}

QString JsonCompactText(const QJsonValue& v) {
  QString out;
  WriteValue(v, out);
  return out;
}

int64_t JsonToInteger(const QJsonValue& v) {
  double d = 0;
  switch (v.type()) {
    case QJsonValue::Double: d = v.toDouble(); break;
    case QJsonValue::String: d = Val(v.toString()); break;
    case QJsonValue::Bool: return v.toBool() ? 1 : 0;
    default: return 0;
  }
  // NaN fails both comparisons below and would reach the cast, whose result is undefined for it.
  if (std::isnan(d)) return 0;
  // As a double this constant is 2 to the power 63, one more than the largest int64_t. Hence >=,
  // since casting that value would be undefined. Values in range are cut towards zero: -2.7 gives
  // -2.
  if (d >= 9223372036854775807.0) return std::numeric_limits<int64_t>::max();
  if (d <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
  return int64_t(d);
}

double JsonToDouble(const QJsonValue& v) {
  switch (v.type()) {
    case QJsonValue::Double: return v.toDouble();
    case QJsonValue::String: return Val(v.toString());
    case QJsonValue::Bool: return v.toBool() ? 1 : 0;
    default: return 0;
  }
}

QString JsonToText(const QJsonValue& v) {
  switch (v.type()) {
    case QJsonValue::String: return v.toString();
    case QJsonValue::Double: {
      const double d = v.toDouble();
      // Whole numbers below this bound are exact in a double and print without a point or
      // exponent: 5.0 gives 5. Fractions, larger numbers and infinities go to Str.
      if (d == std::trunc(d) && std::fabs(d) < 9.0e15) return QString::number(qint64(d));
      return Str(d);
    }
    case QJsonValue::Bool: return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QJsonValue::Array:
    case QJsonValue::Object: return JsonCompactText(v);
    default: return QString();
  }
}

}  // namespace fw
