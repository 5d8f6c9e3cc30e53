/*
 * Fetches the labels' texts from their designs on first use and keeps them in function statics, so
 * later calls search no designs and the returned references stay valid.
 */
#include "window/LongTexts.h"

#include <map>

#include "framework/Control.h"
#include "window/Design.h"

namespace {

// The Text entry of a control's design; empty when there is none.
QString DesignText(const ControlDesign* d) {
  if (!d) return QString();
  for (const fw::DesignEntry& e : d->entries)
    if (QLatin1String(e.name) == QLatin1String("Text"))
      if (const auto* s = std::get_if<QString>(&e.value)) return *s;
  return QString();
}

}  // namespace

const QString& Data0Text() {
  static const QString text = DesignText(FindDesign(QStringLiteral("Data0"), fw::kNoIndex));
  return text;
}

const QString& CordDataText(int k) {
  static const std::map<int, QString> texts = [] {
    std::map<int, QString> t;
    for (const ControlDesign* d : AllDesigns())
      if (QLatin1String(d->name) == QLatin1String("CordData")) t[d->index] = DesignText(d);
    return t;
  }();
  // A miss needs a lasting empty string too, because the function returns a reference.
  static const QString none;
  auto it = texts.find(k);
  return it == texts.end() ? none : it->second;
}
