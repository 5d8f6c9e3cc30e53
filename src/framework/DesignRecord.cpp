/*
 * Translates between property values and a packed record: each entry is a name, a blank and the
 * value's bytes, with numbers low byte first. The bytes carry no type, so decoding and
 * EncodeDesignRecord both look up the declared type in the target's property table. Setting
 * decodes the whole record before touching the target; encoding converts each given value to the
 * declared type and appends it through DesignRecordWriter. Bad names, short records and unfit
 * values surface as exceptions.
 */
#include "framework/DesignRecord.h"

#include <cstring>

#include "framework/Guard.h"

namespace fw {

namespace {

// Shifting gives the same bytes on every machine: 0x00010203 is stored as 03 02 01 00.
void PutU32(QByteArray& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.append(char((v >> (8 * i)) & 0xFF));
}
void PutU64(QByteArray& b, uint64_t v) {
  for (int i = 0; i < 8; ++i) b.append(char((v >> (8 * i)) & 0xFF));
}

// A cursor over bytes it only refers to, which must outlive it. Number and byte reads check the
// length first, so a failing one throws with pos_ unmoved.
class Reader {
 public:
  explicit Reader(const QByteArray& b) : b_(b) {}
  bool AtEnd() const { return pos_ >= b_.size(); }
  void Need(qsizetype n) const {
    if (pos_ + n > b_.size()) throw RuntimeException("design record cut short");
  }
  uint8_t U8() { Need(1); return uint8_t(b_[pos_++]); }
  uint32_t U32() {
    Need(4);
    uint32_t v = 0;
    // Through uint8_t first: a signed char 0xFF would widen to 0xFFFFFFFF and overwrite the higher
    // bytes.
    for (int i = 0; i < 4; ++i) v |= uint32_t(uint8_t(b_[pos_ + i])) << (8 * i);
    pos_ += 4;
    return v;
  }
  uint64_t U64() {
    Need(8);
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v |= uint64_t(uint8_t(b_[pos_ + i])) << (8 * i);
    pos_ += 8;
    return v;
  }
  QByteArray Bytes(qsizetype n) {
    Need(n);
    QByteArray out = b_.mid(pos_, n);
    pos_ += n;
    return out;
  }
  QString Name() {
    const qsizetype start = pos_;
    while (pos_ < b_.size() && b_[pos_] != ' ') ++pos_;
    if (pos_ >= b_.size() || pos_ == start) throw RuntimeException("design record: bad property name");
    QString name = QString::fromLatin1(b_.constData() + start, pos_ - start);
    ++pos_;  // the blank
    return name;
  }

 private:
  const QByteArray& b_;
  qsizetype pos_ = 0;
};

PropValue ReadValue(Reader& r, PropType t) {
  switch (t) {
    case PropType::Boolean: return PropValue(r.U8() != 0);
    case PropType::Byte: return PropValue(r.U8());
    case PropType::Int32: return PropValue(int32_t(r.U32()));
    case PropType::Raw4: return PropValue(r.U32());
    // The top byte is dropped, so alpha becomes 0, opaque: 0x80FF0000 reads as plain red.
    case PropType::Color: return PropValue(Color::FromUInt32(r.U32() & 0x00FFFFFFu));
    case PropType::Single: {
      uint32_t u = r.U32();
      float f;
      std::memcpy(&f, &u, 4);
      return PropValue(f);
    }
    case PropType::Double: {
      uint64_t u = r.U64();
      double d;
      std::memcpy(&d, &u, 8);
      return PropValue(d);
    }
    case PropType::String: {
      // The length counts UTF-8 bytes, not characters: an e with an acute accent, as one code
      // point, counts 2.
      const uint32_t n = r.U32();
      return PropValue(QString::fromUtf8(r.Bytes(qsizetype(n))));
    }
  }
  throw RuntimeException("design record: unknown type");
}

// Converts a value given for a record to the declared type.
PropValue Convert(const PropValue& v, PropType t) {
  // int64_t holds both the int32_t and uint32_t ranges. Fractions are cut toward zero: 2.9 gives
  // 2, -2.9 gives -2.
  auto asInt = [&]() -> int64_t {
    if (auto* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
    if (auto* u = std::get_if<uint8_t>(&v)) return *u;
    if (auto* i = std::get_if<int32_t>(&v)) return *i;
    if (auto* r = std::get_if<uint32_t>(&v)) return *r;
    if (auto* f = std::get_if<float>(&v)) return int64_t(*f);
    if (auto* d = std::get_if<double>(&v)) return int64_t(*d);
    if (auto* c = std::get_if<Color>(&v)) return c->ToUInt32();
    throw RuntimeException("design record: a text given for a number");
  };
  // Floating values go straight through to keep their fraction; all others pass through asInt, so
  // a text throws here as well.
  auto asDouble = [&]() -> double {
    if (auto* f = std::get_if<float>(&v)) return *f;
    if (auto* d = std::get_if<double>(&v)) return *d;
    return double(asInt());
  };
  switch (t) {
    // Because asInt cuts first, 0.5 becomes false.
    case PropType::Boolean: return PropValue(asInt() != 0);
    // Keeps the low 8 bits: 300 becomes 44.
    case PropType::Byte: return PropValue(uint8_t(asInt()));
    case PropType::Int32: return PropValue(int32_t(asInt()));
    case PropType::Raw4: return PropValue(uint32_t(asInt()));
    case PropType::Color:
      if (auto* c = std::get_if<Color>(&v)) return PropValue(*c);
      return PropValue(Color::FromUInt32(uint32_t(asInt())));
    case PropType::Single: return PropValue(float(asDouble()));
    case PropType::Double: return PropValue(asDouble());
    case PropType::String:
      if (auto* s = std::get_if<QString>(&v)) return PropValue(*s);
      throw RuntimeException("design record: a number given for a text");
  }
  return v;
}

}  // namespace

std::vector<std::pair<QString, PropValue>> DecodeDesignRecord(const PropertyOwner& target,
                                                              const QByteArray& record) {
  std::vector<std::pair<QString, PropValue>> out;
  Reader r(record);
  while (!r.AtEnd()) {
    const QString name = r.Name();
    const PropertyOwner::Slot* slot = target.FindProperty(name);
    // Without the declared type the value's length is unknown, so the rest of the record could not
    // be found.
    if (!slot) throw RuntimeException("design record: unknown property " + name.toStdString());
    out.emplace_back(name, ReadValue(r, slot->type));
  }
  return out;
}

void RuntimeMassPropertySetter(PropertyOwner* target, const QByteArray& record) {
  if (!target) throw NilObjectException("RuntimeMassPropertySetter");
  // The whole record is read before anything is set, so that a bad record
  // changes nothing.
  const auto entries = DecodeDesignRecord(*target, record);
  // Set in record order, so of a repeated name the last value is assigned last.
  for (const auto& [name, value] : entries) target->SetProperty(name, value);
}

// The blank is the reader's only end mark, so a name must not contain one.
void DesignRecordWriter::Name(const QString& name) {
  bytes_.append(name.toLatin1());
  bytes_.append(' ');
}

// The typed forms check no target: the property read back must be declared with the same type.
// Int32 of Left with 5 gives 9 bytes: the name, a blank, 05 00 00 00.
DesignRecordWriter& DesignRecordWriter::Boolean(const char* name, bool v) {
  return Entry(QString::fromLatin1(name), PropType::Boolean, v);
}
DesignRecordWriter& DesignRecordWriter::Byte(const char* name, uint8_t v) {
  return Entry(QString::fromLatin1(name), PropType::Byte, v);
}
DesignRecordWriter& DesignRecordWriter::Int32(const char* name, int32_t v) {
  return Entry(QString::fromLatin1(name), PropType::Int32, v);
}
DesignRecordWriter& DesignRecordWriter::Raw4(const char* name, uint32_t v) {
  return Entry(QString::fromLatin1(name), PropType::Raw4, v);
}
DesignRecordWriter& DesignRecordWriter::ColorValue(const char* name, Color v) {
  return Entry(QString::fromLatin1(name), PropType::Color, v);
}
DesignRecordWriter& DesignRecordWriter::Single(const char* name, float v) {
  return Entry(QString::fromLatin1(name), PropType::Single, v);
}
DesignRecordWriter& DesignRecordWriter::Double(const char* name, double v) {
  return Entry(QString::fromLatin1(name), PropType::Double, v);
}
DesignRecordWriter& DesignRecordWriter::String(const char* name, const QString& v) {
  return Entry(QString::fromLatin1(name), PropType::String, v);
}

DesignRecordWriter& DesignRecordWriter::Entry(const QString& name, PropType type, const PropValue& given) {
  // Converted before the name is written, so a value that throws leaves the record as it was;
  // afterwards each std::get below finds its type.
  const PropValue v = Convert(given, type);
  Name(name);
  switch (type) {
    case PropType::Boolean: bytes_.append(char(std::get<bool>(v) ? 1 : 0)); break;
    case PropType::Byte: bytes_.append(char(std::get<uint8_t>(v))); break;
    case PropType::Int32: PutU32(bytes_, uint32_t(std::get<int32_t>(v))); break;
    case PropType::Raw4: PutU32(bytes_, std::get<uint32_t>(v)); break;
    // Alpha is cleared on writing as on reading; a colour's transparency does not survive the
    // record.
    case PropType::Color: PutU32(bytes_, std::get<Color>(v).ToUInt32() & 0x00FFFFFFu); break;
    case PropType::Single: {
      const float f = std::get<float>(v);
      uint32_t u;
      std::memcpy(&u, &f, 4);
      PutU32(bytes_, u);
      break;
    }
    case PropType::Double: {
      const double d = std::get<double>(v);
      uint64_t u;
      std::memcpy(&u, &d, 8);
      PutU64(bytes_, u);
      break;
    }
    case PropType::String: {
      const QByteArray utf8 = std::get<QString>(v).toUtf8();
      PutU32(bytes_, uint32_t(utf8.size()));
      bytes_.append(utf8);
      break;
    }
  }
  return *this;
}

QByteArray EncodeDesignRecord(const PropertyOwner& target, const std::vector<DesignEntry>& entries) {
  DesignRecordWriter w;
  for (const auto& e : entries) {
    const QString name = QString::fromLatin1(e.name);
    const PropertyOwner::Slot* slot = target.FindProperty(name);
    if (!slot) throw RuntimeException("design record: unknown property " + name.toStdString());
    // The declared type decides the form: an int32_t 20 given for a Double property is stored as 8
    // bytes.
    w.Entry(name, slot->type, e.value);
  }
  return w.Bytes();
}

QByteArray EncodeDesignRecord(const PropertyOwner& target, std::initializer_list<DesignEntry> entries) {
  return EncodeDesignRecord(target, std::vector<DesignEntry>(entries));
}

}  // namespace fw
