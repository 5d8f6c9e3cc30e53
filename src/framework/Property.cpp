/*
 * Keeps an owner's properties in a list searched front to back, and routes reads and writes by
 * name through each entry's stored getter and setter.
 */
#include "framework/Property.h"

#include "framework/Guard.h"

namespace fw {

void PropertyOwner::DeclareProperty(const QString& name, PropType type,
                                    std::function<void(const PropValue&)> set,
                                    std::function<PropValue()> get) {
  // Overwriting in place keeps names unique, so the search cannot stop at an outdated declaration.
  for (auto& s : slots_) {
    if (s.name == name) {
      s.type = type;
      s.set = std::move(set);
      s.get = std::move(get);
      return;
    }
  }
  slots_.push_back(Slot{name, type, std::move(set), std::move(get)});
}

// The result points into the vector: a later DeclareProperty that appends can leave it dangling.
const PropertyOwner::Slot* PropertyOwner::FindProperty(const QString& name) const {
  for (const auto& s : slots_)
    if (s.name == name) return &s;
  return nullptr;
}

void PropertyOwner::SetProperty(const QString& name, const PropValue& v) {
  const Slot* s = FindProperty(name);
  if (!s) throw RuntimeException("unknown property " + name.toStdString());
  try {
    // Property's setter uses std::get, which never converts: an int32_t given to a bool property
    // throws.
    s->set(v);
  } catch (const std::bad_variant_access&) {
    throw RuntimeException("wrong value type for property " + name.toStdString());
  }
}

PropValue PropertyOwner::GetProperty(const QString& name) const {
  const Slot* s = FindProperty(name);
  if (!s) throw RuntimeException("unknown property " + name.toStdString());
  return s->get();
}

}  // namespace fw
