// Pictures decoded ahead while the program starts: an open of a listed file
// gives what reading the file gives, whether a worker finished it, is still
// decoding it or has not come to it yet; each is handed out once, and what
// no one took goes with the prefetch.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <random>

#include "app/Pictures.h"
#include "framework/Picture.h"
#include "test_support.h"
#include "window/Creation.h"

namespace {

struct ResourcesFolderGuard {
  ~ResourcesFolderGuard() { fw::SetResourcesFolder(testsupport::ResourcesDir()); }
};

QImage Direct(const QString& folder, const QString& file) { return QImage(folder + QLatin1Char('/') + file); }

// A folder of its own with one picture file under a name.
struct OwnFolder {
  QTemporaryDir dir;
  void Put(const QString& name, const QColor& colour) {
    QImage img(8, 4, QImage::Format_RGB32);
    img.fill(colour);
    QFile::remove(dir.filePath(name));
    ASSERT_TRUE(img.save(dir.filePath(name), "PNG"));
  }
};

QRgb TopLeft(const fw::PictureRef& p) { return p ? p->Image().pixel(0, 0) : 0; }

}  // namespace

TEST(PicturePrefetch, EveryOpenGivesWhatTheFileGivesInAnyOrder) {
  ResourcesFolderGuard guard;
  fw::SetResourcesFolder(testsupport::ResourcesDir());
  // The window's start pictures: its body, the two large sheets and the
  // designs' pictures, opened in an order of their own while the workers
  // run, so that some are done, some under way and some not begun.
  QStringList files{QStringLiteral("PianoBack0.png"), QStringLiteral("Sheet1.png")};
  files += creation::DesignPictureFiles();
  files.removeDuplicates();
  ASSERT_GT(files.size(), 40);
  for (int round = 0; round < 3; ++round) {
    QStringList order = files;
    std::mt19937 rng(round);
    std::shuffle(order.begin(), order.end(), rng);
    fw::PicturePrefetch prefetch(files);
    const int opened = fw::PictureOpenCount();
    for (const QString& f : order) {
      const fw::PictureRef p = fw::PictureOpenFromApp(f);
      ASSERT_TRUE(p) << f.toStdString();
      EXPECT_EQ(p->Image(), Direct(testsupport::ResourcesDir(), f)) << f.toStdString();
    }
    EXPECT_EQ(fw::PictureOpenCount(), opened + int(order.size()));
  }
}

TEST(PicturePrefetch, AnOpenTakesThePictureTheWorkersDecoded) {
  ResourcesFolderGuard guard;
  OwnFolder own;
  fw::SetResourcesFolder(own.dir.path());
  own.Put(QStringLiteral("a.png"), Qt::red);
  own.Put(QStringLiteral("b.png"), Qt::green);
  fw::PicturePrefetch prefetch({QStringLiteral("a.png"), QStringLiteral("b.png")}, 2);
  prefetch.Finish();
  // Decoded before the files changed: the open gives the decoded pictures
  // without reading the files again.
  own.Put(QStringLiteral("a.png"), Qt::blue);
  ASSERT_TRUE(QFile::remove(own.dir.filePath(QStringLiteral("b.png"))));
  EXPECT_EQ(TopLeft(fw::PictureOpenFromApp(QStringLiteral("a.png"))), QColor(Qt::red).rgb());
  EXPECT_EQ(TopLeft(fw::PictureOpenFromApp(QStringLiteral("b.png"))), QColor(Qt::green).rgb());
  // Handed out: the next opens read the files as they are now.
  EXPECT_EQ(TopLeft(fw::PictureOpenFromApp(QStringLiteral("a.png"))), QColor(Qt::blue).rgb());
  EXPECT_FALSE(fw::PictureOpenFromApp(QStringLiteral("b.png")));
}

TEST(PicturePrefetch, APictureIsHandedOutOnceAndAMissingOneIsRetried) {
  ResourcesFolderGuard guard;
  OwnFolder own;
  fw::SetResourcesFolder(own.dir.path());
  own.Put(QStringLiteral("a.png"), Qt::red);
  {
    fw::PicturePrefetch prefetch({QStringLiteral("a.png"), QStringLiteral("later.png")});
    EXPECT_EQ(TopLeft(fw::PictureOpenFromApp(QStringLiteral("a.png"))), QColor(Qt::red).rgb());
    // The next open reads the file as it is now.
    own.Put(QStringLiteral("a.png"), Qt::blue);
    EXPECT_EQ(TopLeft(fw::PictureOpenFromApp(QStringLiteral("a.png"))), QColor(Qt::blue).rgb());
    // A listed file that is missing opens as nothing, and is read once it
    // is there.
    EXPECT_FALSE(fw::PictureOpenFromApp(QStringLiteral("later.png")));
    own.Put(QStringLiteral("later.png"), Qt::green);
    EXPECT_EQ(TopLeft(fw::PictureOpenFromApp(QStringLiteral("later.png"))), QColor(Qt::green).rgb());
  }
}

TEST(PicturePrefetch, WhatNoOneTookGoesWithThePrefetch) {
  ResourcesFolderGuard guard;
  OwnFolder own;
  fw::SetResourcesFolder(own.dir.path());
  own.Put(QStringLiteral("b.png"), Qt::red);
  {
    fw::PicturePrefetch prefetch({QStringLiteral("b.png")}, 1);
    // Whether or not the worker has got to it, the picture is not taken
    // here.
  }
  own.Put(QStringLiteral("b.png"), Qt::blue);
  EXPECT_EQ(TopLeft(fw::PictureOpenFromApp(QStringLiteral("b.png"))), QColor(Qt::blue).rgb());
}
