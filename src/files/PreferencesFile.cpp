/*
 * Turns the preference values into JSON text and back, and finds a place for a window that lies
 * off the screens. FileText and ReadFileText share the member names: a name changed in only one of
 * them makes its value drop out at the next start without a message. Reading checks type and
 * 32-bit range only; whether a value makes sense is for PrefFile to decide before it applies it.
 * No state is kept between calls.
 */
#include "files/PreferencesFile.h"

#include <QJsonValue>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "framework/Base64.h"
#include "framework/Json.h"

namespace prefs {

namespace {

constexpr int kBase64LineLength = 76;

// The Undefined default makes a missing member fail the isDouble test just as a string or null
// does.
std::optional<int32_t> Integer(const fw::JSONItem& o, const char* name) {
  const QJsonValue v = o.Lookup(QString::fromLatin1(name), QJsonValue(QJsonValue::Undefined));
  if (!v.isDouble()) return std::nullopt;
  const double d = v.toDouble();
  // JSON numbers arrive as doubles: 3.0 passes as 3, 3.5 gives nothing.
  if (!std::isfinite(d) || d != std::floor(d)) return std::nullopt;
  // Must come before the cast, since converting a double outside the range of int32_t is undefined
  // behaviour.
  if (d < double(std::numeric_limits<int32_t>::min()) || d > double(std::numeric_limits<int32_t>::max()))
    return std::nullopt;
  return int32_t(d);
}

}  // namespace

QString FileText(const Values& v) {
  fw::JSONItem o;
  o.SetValue(QStringLiteral("MWLeft"), int(v.left));
  o.SetValue(QStringLiteral("MWTop"), int(v.top));
  o.SetValue(QStringLiteral("keyboardFlag"), int(v.keyboardFlag));
  o.SetValue(QStringLiteral("Sl0Value"), int(v.volumeStep));
  o.SetValue(QStringLiteral("Sl1Value"), int(v.tempoStep));
  o.SetValue(QStringLiteral("BBI2MenuValue"), int(v.familyRow));
  o.SetValue(QStringLiteral("BBI3MenuValue"), int(v.instrumentRow));
  o.SetValue(QStringLiteral("backFlag"), int(v.backFlag));
  o.SetValue(QStringLiteral("printerSetupStr"), QJsonValue(fw::EncodeBase64(v.pageSetup, kBase64LineLength)));
  return o.ToString();
}

QString WhyNotRead(const fw::RegularFileRead& read) {
  switch (read.status) {
    case fw::RegularFileRead::Read: break;
    case fw::RegularFileRead::Missing: return QStringLiteral("it is missing");
    case fw::RegularFileRead::Folder: return QStringLiteral("it is a folder");
    case fw::RegularFileRead::NotAFile: return QStringLiteral("it is not a regular file");
    case fw::RegularFileRead::TooLarge:
      return QStringLiteral("it is larger than %1 bytes").arg(kMaxFileBytes);
    case fw::RegularFileRead::Unreadable: return QString::fromLocal8Bit(std::strerror(read.error));
  }
  return QString();
}

// The result is cleared first, so after a failure no member is set; error may be null.
bool ReadFileText(const QString& text, Stored* out, QString* error) {
  *out = Stored();
  fw::JSONItem o;
  try {
    o.Load(text);
  } catch (const std::exception& e) {
    if (error) *error = QString::fromUtf8(e.what());
    return false;
  }
  out->left = Integer(o, "MWLeft");
  out->top = Integer(o, "MWTop");
  out->keyboardFlag = Integer(o, "keyboardFlag");
  out->volumeStep = Integer(o, "Sl0Value");
  out->tempoStep = Integer(o, "Sl1Value");
  out->familyRow = Integer(o, "BBI2MenuValue");
  out->instrumentRow = Integer(o, "BBI3MenuValue");
  out->backFlag = Integer(o, "backFlag");
  const QJsonValue page = o.Lookup(QStringLiteral("printerSetupStr"), QJsonValue(QJsonValue::Undefined));
  if (page.isString()) out->pageSetup = fw::DecodeBase64Text(page.toString());
  return true;
}

QPoint PlaceOnScreens(const QRect& window, const QVector<QRect>& screens, const QRect& primaryAvailable) {
  // One shared pixel is enough for the window to stay.
  for (const QRect& s : screens)
    if (s.intersects(window)) return window.topLeft();
  if (primaryAvailable.isEmpty()) return window.topLeft();
  // With an area from 0, 1920 wide, a window of 800 goes to 560; one of 2000 would give -40, which
  // max raises to 0, so its left edge stays visible.
  const int x = primaryAvailable.left() + std::max(0, (primaryAvailable.width() - window.width()) / 2);
  const int y = primaryAvailable.top() + std::max(0, (primaryAvailable.height() - window.height()) / 2);
  return QPoint(x, y);
}

}  // namespace prefs
