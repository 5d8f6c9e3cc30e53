// The desktop picture, through the desktop portal of the session bus
// (the service org.freedesktop.portal.Desktop at /org/freedesktop/portal/desktop):
//
//  - SetDesktopPicture hands the picture file to the Wallpaper portal
//    (SetWallpaperFile with the file opened for reading, no preview, the
//    desktop background only). The portal applies it with the desktop's
//    own placement settings, which stay as they were; it sets the picture
//    of the desktop as a whole (the portal has no call for one screen).
//    True when the portal took the request; the picture itself may be set
//    later or refused by the desktop, which the caller is not told.
//  - DesktopPictureURL reads the Settings portal's value "picture-uri" of
//    the namespace "org.gnome.desktop.background", where GNOME-based
//    desktops keep the picture; "" where the desktop does not tell.
//
// Where there is no session bus or no portal, or the portal answers with an
// error, each call writes one line on stderr and gives false or "". A file
// that cannot be opened is not handed on (one line on stderr).
#pragma once

#include <QString>

#include "framework/Files.h"

namespace fw {

bool SetDesktopPicture(const QString& path);
QString DesktopPictureURL();
// The last path component of a picture URL or path, decoded ("" for "").
QString PictureFileNameOf(const QString& urlOrPath);

// The system's folder of desktop pictures: "backgrounds" in the Library
// folder (/usr/share/backgrounds).
FolderItemRef DesktopPicturesFolder();

// The bus the desktop services are asked on: "" for the session bus (the
// default); tests point it at a private bus.
void SetDesktopBusAddress(const QString& address);

}  // namespace fw
