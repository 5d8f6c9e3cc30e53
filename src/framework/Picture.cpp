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

void Picture::Touched() {
  ++version_;
  shownValid_ = false;
  shown_ = QImage();
}

void Picture::SetTransparent(int t) {
  if (t == transparent_) return;
  transparent_ = t;
  Touched();
}

const QImage& Picture::Shown() const {
  if (transparent_ != 1 && !mask_) return image_;
  if (shownValid_ && (!mask_ || mask_->version_ == shownMaskVersion_)) return shown_;
  QImage img = image_.convertToFormat(QImage::Format_ARGB32);
  const int w = img.width();
  const int h = img.height();
  if (transparent_ == 1) {
    // Pure white (255, 255, 255) becomes fully clear; every other pixel
    // stays as it is.
    for (int y = 0; y < h; ++y) {
      QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
      for (int x = 0; x < w; ++x) {
        const QRgb p = line[x];
        if (qAlpha(p) == 255 && (p & 0x00FFFFFFu) == 0x00FFFFFFu) line[x] = qRgba(255, 255, 255, 0);
      }
    }
  }
  if (mask_) {
    const QImage& m = mask_->image_;
    for (int y = 0; y < h && y < m.height(); ++y) {
      QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
      const QRgb* ml = reinterpret_cast<const QRgb*>(m.constScanLine(y));
      for (int x = 0; x < w && x < m.width(); ++x) {
        const int shown = 255 - qGray(ml[x]);
        const QRgb p = line[x];
        line[x] = qRgba(qRed(p), qGreen(p), qBlue(p), qAlpha(p) * shown / 255);
      }
    }
    shownMaskVersion_ = mask_->version_;
  }
  shown_ = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  shownValid_ = true;
  return shown_;
}

Graphics Picture::NewGraphics() {
  // Drawing changes the picture, so the shown form is rebuilt on next use.
  return Graphics(&image_, [this] { Touched(); });
}

Graphics& Picture::Surface() {
  if (!surface_) surface_ = std::make_shared<Graphics>(NewGraphics());
  return *surface_;
}

Shared<Picture> Picture::Mask(bool create) {
  if (!mask_ && create) {
    mask_ = std::make_shared<Picture>(image_.width(), image_.height());
    mask_->image_.fill(Qt::black);
    Touched();
  }
  return Shared<Picture>(mask_);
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
