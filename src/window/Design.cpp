#include "window/Design.h"

#include <map>
#include <string>
#include <utility>

#include "framework/Guard.h"

const std::vector<const ControlDesign*>& AllDesigns() {
  static const std::vector<const ControlDesign*> all = [] {
    std::vector<const ControlDesign*> out;
    for (const auto& d : DesignTableLayoutI()) out.push_back(&d);
    for (const auto& d : DesignTableLayoutII()) out.push_back(&d);
    return out;
  }();
  return all;
}

const ControlDesign* FindDesign(const QString& name, int32_t index) {
  // Built once: every control's creation and every run-time member looks
  // its design up here.
  static const std::map<std::pair<QString, int32_t>, const ControlDesign*> byName = [] {
    std::map<std::pair<QString, int32_t>, const ControlDesign*> m;
    for (const auto* d : AllDesigns()) m.emplace(std::make_pair(QString::fromLatin1(d->name), d->index), d);
    return m;
  }();
  auto it = byName.find(std::make_pair(name, index));
  return it == byName.end() ? nullptr : it->second;
}

QByteArray DesignRecordFor(const fw::PropertyOwner& target, const QString& name, int32_t index) {
  const ControlDesign* d = FindDesign(name, index);
  if (!d) throw fw::RuntimeException("no design for " + name.toStdString() + "(" + std::to_string(index) + ")");
  return fw::EncodeDesignRecord(target, d->entries);
}
