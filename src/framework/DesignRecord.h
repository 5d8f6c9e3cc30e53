// Design records: the byte strings that give a window and each control its
// design values at creation.
//
// A record is a run of entries with nothing between them: the property's
// name in ASCII, one blank, then the value in the width of the property's
// declared type on the target (see PropType). The name alone does not fix
// the width: Value is one byte on a bevel button and four on a page panel.
#pragma once

#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

#include "framework/Property.h"

namespace fw {

// Applies a design record to a window or control. Throws RuntimeException
// for a name that the target does not declare or a record cut short.
void RuntimeMassPropertySetter(PropertyOwner* target, const QByteArray& record);

// Reads a record's entries with the widths that the target's types give.
std::vector<std::pair<QString, PropValue>> DecodeDesignRecord(const PropertyOwner& target,
                                                              const QByteArray& record);

// Builds records entry by entry.
class DesignRecordWriter {
 public:
  DesignRecordWriter& Boolean(const char* name, bool v);
  DesignRecordWriter& Byte(const char* name, uint8_t v);
  DesignRecordWriter& Int32(const char* name, int32_t v);
  DesignRecordWriter& Raw4(const char* name, uint32_t v);
  DesignRecordWriter& ColorValue(const char* name, Color v);
  DesignRecordWriter& Single(const char* name, float v);
  DesignRecordWriter& Double(const char* name, double v);
  DesignRecordWriter& String(const char* name, const QString& v);
  // An entry in the width of the given type.
  DesignRecordWriter& Entry(const QString& name, PropType type, const PropValue& v);

  const QByteArray& Bytes() const { return bytes_; }
  int Length() const { return int(bytes_.size()); }

 private:
  void Name(const QString& name);
  QByteArray bytes_;
};

// One entry of a record to build for a given target: the value is converted
// to the type the target declares (an integer for a Boolean, and so on).
struct DesignEntry {
  const char* name;
  PropValue value;
};
QByteArray EncodeDesignRecord(const PropertyOwner& target, std::initializer_list<DesignEntry> entries);
QByteArray EncodeDesignRecord(const PropertyOwner& target, const std::vector<DesignEntry>& entries);

}  // namespace fw
