#include "framework/Picture.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>

#include "framework/Graphics.h"

namespace fw {

namespace {

QString& ResourcesOverride() {
  static QString path;
  return path;
}

int& OpenCount() {
  static int count = 0;
  return count;
}

}  // namespace

Picture::Picture(int width, int height)
    : image_(qMax(width, 1), qMax(height, 1), QImage::Format_RGB32) {
  image_.fill(Qt::white);
}

Picture::Picture(QImage image) : image_(std::move(image)) {}

void Picture::SetTransparent(int t) {
  if (t == transparent_) return;
  transparent_ = t;
  shownValid_ = false;
  shown_ = QImage();
}

const QImage& Picture::Shown() const {
  if (transparent_ != 1) return image_;
  if (!shownValid_) {
    // Pure white (255, 255, 255) becomes fully clear; every other pixel
    // stays as it is.
    QImage img = image_.convertToFormat(QImage::Format_ARGB32);
    const int w = img.width();
    const int h = img.height();
    for (int y = 0; y < h; ++y) {
      QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
      for (int x = 0; x < w; ++x) {
        const QRgb p = line[x];
        if (qAlpha(p) == 255 && (p & 0x00FFFFFFu) == 0x00FFFFFFu) line[x] = qRgba(255, 255, 255, 0);
      }
    }
    shown_ = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    shownValid_ = true;
  }
  return shown_;
}

Graphics Picture::NewGraphics() {
  // Drawing changes the picture, so the shown form is rebuilt on next use.
  return Graphics(&image_, [this] {
    shownValid_ = false;
    shown_ = QImage();
  });
}

PictureRef PictureOpenFromApp(const QString& fileName) {
  ++OpenCount();
  const QString path = ResourcesFolder() + QLatin1Char('/') + fileName;
  if (!QFile::exists(path)) return PictureRef();
  QImageReader reader(path);
  QImage image = reader.read();
  if (image.isNull()) return PictureRef();
  return MakeShared<Picture>(std::move(image));
}

QString ResourcesFolder() {
  if (!ResourcesOverride().isEmpty()) return ResourcesOverride();
  return QCoreApplication::applicationDirPath() + QStringLiteral("/resources");
}

void SetResourcesFolder(const QString& path) { ResourcesOverride() = path; }

int PictureOpenCount() { return OpenCount(); }

}  // namespace fw
