#include "window/Design.h"

#include "framework/Guard.h"

std::vector<const ControlDesign*> AllDesigns() {
  std::vector<const ControlDesign*> out;
  for (const auto& d : DesignTableLayoutI()) out.push_back(&d);
  for (const auto& d : DesignTableLayoutII()) out.push_back(&d);
  return out;
}

const ControlDesign* FindDesign(const QString& name, int32_t index) {
  for (const auto* d : AllDesigns())
    if (d->index == index && name == QLatin1String(d->name)) return d;
  return nullptr;
}

QByteArray DesignRecordFor(const fw::PropertyOwner& target, const QString& name, int32_t index) {
  const ControlDesign* d = FindDesign(name, index);
  if (!d) throw fw::RuntimeException("no design for " + name.toStdString() + "(" + std::to_string(index) + ")");
  return fw::EncodeDesignRecord(target, d->entries);
}
