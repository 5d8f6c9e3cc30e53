/*
 * Turns the build's constant design tables into ControlDesign objects and answers lookups on them.
 * AllDesigns converts the whole table on its first call; FindDesign and SetTemplate each fill a
 * map from that list on their own first use. All three hand out pointers to the same unchanging
 * objects. Values stay typed until DesignRecordFor encodes them for a target.
 */
#include "window/Design.h"

#include <map>
#include <string>
#include <utility>

#include "framework/Control.h"
#include "framework/Guard.h"
#include "window/DesignData.h"

namespace {

fw::PropValue ValueOf(const designdata::Entry& e) {
  using designdata::ValueKind;
  switch (e.kind) {
    case ValueKind::Boolean: return fw::PropValue(e.integer != 0);
    case ValueKind::Real: return fw::PropValue(e.real);
    // 0xFF8000 gives red 255, green 128 and blue 0.
    case ValueKind::Colour:
      return fw::PropValue(fw::RGB(int((e.integer >> 16) & 0xFF), int((e.integer >> 8) & 0xFF), int(e.integer & 0xFF)));
    case ValueKind::Text: return fw::PropValue(QString::fromUtf8(e.text, e.length));
    // 2147483647 stays signed and 2147483648 becomes unsigned; values must fit in 32 bits, as the
    // casts keep no more.
    case ValueKind::Integer: break;
  }
  // Four bytes either way: above the Int32 range only an unsigned value fits.
  if (e.integer > INT32_MAX) return fw::PropValue(uint32_t(e.integer));
  return fw::PropValue(int32_t(e.integer));
}

ControlDesign FromData(const designdata::Control& c, int creation) {
  // Filled by position, so the values must follow the field order of ControlDesign. Names and
  // files are kept as pointers into the tables, not as copies of the text.
  ControlDesign d{creation, c.step, c.name, c.index, c.kind, {}, {}, {}, c.file, c.line};
  for (int i = 0; i < c.pictureCount; ++i) d.pictures.push_back({c.pictures[i].property, c.pictures[i].file});
  d.entries.reserve(size_t(c.entryCount));
  for (int i = 0; i < c.entryCount; ++i) d.entries.push_back(fw::DesignEntry{c.entries[i].key, ValueOf(c.entries[i])});
  for (int i = 0; i < c.bindingCount; ++i) d.bindings.push_back({c.bindings[i].event, c.bindings[i].handler});
  return d;
}

}  // namespace

QString ControlDesign::Label() const {
  const QString n = QString::fromLatin1(name);
  return index == fw::kNoIndex ? n : QStringLiteral("%1(%2)").arg(n).arg(index);
}

QString ControlDesign::Where() const {
  return QStringLiteral("%1 (%2:%3)").arg(Label(), QString::fromLatin1(file)).arg(line);
}

const std::vector<const ControlDesign*>& AllDesigns() {
  // Must be complete before the pointer list below is built: growing this vector afterwards could
  // move the designs and leave those pointers dangling.
  static const std::vector<ControlDesign> designs = [] {
    std::vector<ControlDesign> out;
    out.reserve(size_t(designdata::kControlCount));
    for (int i = 0; i < designdata::kControlCount; ++i) out.push_back(FromData(designdata::kControls[i], i + 1));
    return out;
  }();
  static const std::vector<const ControlDesign*> all = [] {
    std::vector<const ControlDesign*> out;
    for (const ControlDesign& d : designs) out.push_back(&d);
    return out;
  }();
  return all;
}

const ControlDesign* FindDesign(const QString& name, int32_t index) {
  // Built once: every control's creation and every run-time member looks
  // its design up here.
  static const std::map<std::pair<QString, int32_t>, const ControlDesign*> byName = [] {
    std::map<std::pair<QString, int32_t>, const ControlDesign*> m;
    for (const ControlDesign* d : AllDesigns()) m.emplace(std::make_pair(QString::fromLatin1(d->name), d->index), d);
    return m;
  }();
  auto it = byName.find(std::make_pair(name, index));
  return it == byName.end() ? nullptr : it->second;
}

// For members created in the order 2, 3, 1, 0 the template is member 2, not member 0, because
// emplace ignores a name already present.
const ControlDesign* SetTemplate(const QString& set) {
  static const std::map<QString, const ControlDesign*> templates = [] {
    std::map<QString, const ControlDesign*> m;
    for (const ControlDesign* d : AllDesigns())
      if (d->index != fw::kNoIndex) m.emplace(QString::fromLatin1(d->name), d);  // the first one stays
    return m;
  }();
  auto it = templates.find(set);
  return it == templates.end() ? nullptr : it->second;
}

QByteArray DesignRecordFor(const fw::PropertyOwner& target, const QString& name, int32_t index) {
  // Name and index must both match; a member without a design of its own does not fall back to its
  // set's template here.
  const ControlDesign* d = FindDesign(name, index);
  if (!d) throw fw::RuntimeException("no design for " + name.toStdString() + "(" + std::to_string(index) + ")");
  return fw::EncodeDesignRecord(target, d->entries);
}
