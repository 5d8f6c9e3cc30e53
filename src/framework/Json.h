// A JSON object as the framework gives it.
//
// JSONItem holds one JSON object. Members keep the order in which they were
// set (members read from a text keep the order in which they stand there),
// and ToString writes them in that order (members of nested objects in
// name order) as compact text: no blanks or line
// breaks between tokens, "/" escaped as "\/", every character outside ASCII
// and every control character as a \u escape, so the text is plain ASCII.
#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <string>

#include "framework/Guard.h"

namespace fw {

// Raised for a text that is not a JSON object.
class JSONException : public RuntimeException {
 public:
  explicit JSONException(const std::string& what) : RuntimeException("JSONException: " + what) {}
};

// Raised by Value for a name the object does not hold.
class KeyNotFoundException : public RuntimeException {
 public:
  explicit KeyNotFoundException(const std::string& what) : RuntimeException("KeyNotFoundException: " + what) {}
};

class JSONItem {
 public:
  JSONItem() = default;
  // Parses text; an empty or blank text gives an empty object. Throws
  // JSONException for anything that is not one JSON object.
  explicit JSONItem(const QString& text);
  void Load(const QString& text);

  bool HasName(const QString& name) const;
  int Count() const { return int(order_.size()); }
  // The member names in order.
  QStringList Names() const { return order_; }
  QString NameAt(int index) const;  // from 0; "" outside

  // The member's value; KeyNotFoundException when it is missing.
  QJsonValue Value(const QString& name) const;
  // The member's value, or deflt when it is missing.
  QJsonValue Lookup(const QString& name, const QJsonValue& deflt) const;

  // Sets a member (a new name goes to the end, an existing one keeps its
  // place).
  void SetValue(const QString& name, const QJsonValue& v);
  void SetValue(const QString& name, const JSONItem& child);
  void SetValue(const QString& name, const char* text) { SetValue(name, QJsonValue(QString::fromUtf8(text))); }
  void SetValue(const QString& name, int v) { SetValue(name, QJsonValue(v)); }
  void SetValue(const QString& name, int64_t v) { SetValue(name, QJsonValue(qint64(v))); }
  void Remove(const QString& name);

  // A member that is an object, as a JSONItem (empty when missing or not an
  // object).
  JSONItem Child(const QString& name) const;

  // Compact text (see the file comment).
  QString ToString() const;
  QJsonObject ToObject() const { return object_; }

 private:
  QJsonObject object_;
  QStringList order_;
};

// Conversions of member values as the framework converts its variants:
// numbers to integers drop the fraction (saturating at the Int64 ends),
// texts are read as numbers with Val, true is 1; null and other values 0.
int64_t JsonToInteger(const QJsonValue& v);
double JsonToDouble(const QJsonValue& v);
// Texts as they are, numbers as Str writes them, true/false as "True" /
// "False", null as "".
QString JsonToText(const QJsonValue& v);

// The framework's compact text of any JSON value (as JSONItem::ToString).
QString JsonCompactText(const QJsonValue& v);

}  // namespace fw
