/*
 * Asks the desktop portal over D-Bus to set or read the desktop picture. Both requests go through
 * one blocking helper, which picks the bus, sends the call and turns a failure into a reported
 * problem and false. The bus address is shared state, looked up again for each call, so a changed
 * address takes effect with the next request. Taking the file name out of a picture URL needs no
 * bus.
 */
#include "framework/DesktopPicture.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>
#include <QDBusVariant>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QVariantMap>
#include <fcntl.h>
#include <unistd.h>

#include "framework/Guard.h"

namespace fw {

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kWallpaper = QStringLiteral("org.freedesktop.portal.Wallpaper");
const QString kSettings = QStringLiteral("org.freedesktop.portal.Settings");
// The portal may be started on the first call; a desktop that does not
// answer within this time counts as absent.
constexpr int kCallTimeoutMs = 5000;

// A static inside the function exists from the first use on, whichever source file asks first.
QString& BusAddress() {
  static QString address;
  return address;
}

// The connection name contains the address, because Qt hands back an existing connection when the
// name is already taken. Two addresses therefore get two connections, and repeated calls with one
// address share theirs.
QDBusConnection Bus() {
  if (BusAddress().isEmpty()) return QDBusConnection::sessionBus();
  return QDBusConnection::connectToBus(BusAddress(), QStringLiteral("chordwell-desktop-") + BusAddress());
}

// Sends a call to the portal; the reply, or an error reply. Writes the line
// on stderr for a missing bus or portal, or an error.
bool Call(const QString& interface, const QString& method, const QList<QVariant>& args, QDBusMessage* reply,
          const char* what) {
  QDBusConnection bus = Bus();
  if (!bus.isConnected()) {
    ReportProblem(QStringLiteral("no desktop session bus: the desktop picture cannot be %1").arg(QLatin1String(what)));
    return false;
  }
  // The call blocks the calling thread, without handling its events, until the reply arrives or
  // the timeout ends.
  QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, interface, method);
  call.setArguments(args);
  *reply = bus.call(call, QDBus::Block, kCallTimeoutMs);
  if (reply->type() == QDBusMessage::ErrorMessage) {
    const QString name = reply->errorName();
    // These four errors mean that nobody answers for the interface; NoReply is also what a timeout
    // gives. Other errors come from a portal that is there, so its own message is reported too.
    if (name == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown") ||
        name == QLatin1String("org.freedesktop.DBus.Error.NoReply") ||
        name == QLatin1String("org.freedesktop.DBus.Error.UnknownInterface") ||
        name == QLatin1String("org.freedesktop.DBus.Error.UnknownMethod"))
      ReportProblem(QStringLiteral("no desktop portal for the desktop picture (%1): it cannot be %2")
                 .arg(name, QLatin1String(what)));
    else
      ReportProblem(QStringLiteral("the desktop portal refused the desktop picture: %1 %2").arg(name, reply->errorMessage()));
    return false;
  }
  return true;
}

// A settings value arrives as a variant, from older portals as a variant
// inside a variant.
QVariant Unwrapped(QVariant v) {
  // For a string in two variants the loop runs twice and stops at the string. The limit of 4
  // bounds the unwrapping.
  for (int i = 0; i < 4 && v.metaType() == QMetaType::fromType<QDBusVariant>(); ++i)
    v = qvariant_cast<QDBusVariant>(v).variant();
  return v;
}

}  // namespace

void SetDesktopBusAddress(const QString& address) { BusAddress() = address; }

bool SetDesktopPicture(const QString& path) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    ReportProblem(QStringLiteral("the desktop picture %1 cannot be opened; it is not set").arg(path));
    return false;
  }
  const QDBusUnixFileDescriptor file(fd);  // keeps its own copy
  ::close(fd);
  QVariantMap options;
  options.insert(QStringLiteral("show-preview"), false);
  options.insert(QStringLiteral("set-on"), QStringLiteral("background"));
  QDBusMessage reply;
  return Call(kWallpaper, QStringLiteral("SetWallpaperFile"),
              {QString(), QVariant::fromValue(file), options}, &reply, "set");
}

QString DesktopPictureURL() {
  QDBusMessage reply;
  if (!Call(kSettings, QStringLiteral("Read"),
            {QStringLiteral("org.gnome.desktop.background"), QStringLiteral("picture-uri")}, &reply, "read"))
    return QString();
  // first() must not be called on an empty list, and a reply may come without arguments.
  if (reply.arguments().isEmpty()) return QString();
  return Unwrapped(reply.arguments().first()).toString();
}

QString PictureFileNameOf(const QString& urlOrPath) {
  if (urlOrPath.isEmpty()) return QString();
  const QUrl url(urlOrPath);
  if (url.isValid() && !url.scheme().isEmpty() && url.scheme().size() > 1) return url.fileName(QUrl::FullyDecoded);
  return QFileInfo(urlOrPath).fileName();
}

FolderItemRef DesktopPicturesFolder() { return SpecialFolder::Library()->Child(QStringLiteral("backgrounds")); }

}  // namespace fw
