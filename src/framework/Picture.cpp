/*
 * Decodes image files from the resources folder and holds them as pictures with optional white
 * transparency and a mask. Opening a picture first asks the current prefetch for its path and
 * decodes on the calling thread when the prefetch cannot supply it. Prefetch workers and openers
 * share one list of entries under a mutex; an entry leaves the list when it is taken. A picture
 * caches its shown form, which changes discard and the next Shown rebuilds.
 */
#include "framework/Picture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSet>
#include <algorithm>
#include <array>
#include <cstring>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "framework/FileRead.h"
#include "framework/Graphics.h"
#include "framework/Guard.h"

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

// CRC-32 of the PNG chunks (ISO 3309, as zlib computes it).
uint32_t Crc32(const uchar* data, qsizetype size, uint32_t crc = 0) {
  static const auto table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  // This inversion undoes the one at the return, so passing an earlier result as crc continues the
  // checksum over further bytes.
  crc = ~crc;
  for (qsizetype i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

uint32_t BigEndian32(const uchar* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

// Whether the bytes of a PNG file are whole: every chunk complete with its
// checksum, up to the end chunk. A file cut short or damaged is never handed
// to the decoder, whose library writes a bare "libpng error: Read Error"
// on stderr at every try.
bool WholePng(const QByteArray& bytes) {
  static const char kSignature[] = "\x89PNG\r\n\x1a\n";
  if (!bytes.startsWith(QByteArray::fromRawData(kSignature, 8))) return true;  // not a PNG: the decoder decides
  const auto* p = reinterpret_cast<const uchar*>(bytes.constData());
  qsizetype at = 8;
  // A chunk has 12 bytes besides its data: length, type and checksum, 4 each. Running out of bytes
  // before IEND means the file was cut short.
  while (bytes.size() - at >= 12) {
    const uint32_t length = BigEndian32(p + at);
    if (length > uint32_t(bytes.size() - at - 12)) return false;
    const uchar* type = p + at + 4;
    // The checksum covers the type and the data but not the length field, hence the 4 added to
    // length.
    if (Crc32(type, qsizetype(length) + 4) != BigEndian32(type + 4 + length)) return false;
    if (std::memcmp(type, "IEND", 4) == 0) return true;
    // A first chunk with 13 data bytes starts at 8, so the next one starts at 8 + 12 + 13 = 33.
    at += 12 + qsizetype(length);
  }
  return false;
}

// No picture of the program comes near this size.
constexpr int64_t kMaxPictureBytes = int64_t(64) << 20;

QImage Decode(const QString& path) {
  // Only a regular file: a FIFO or a device in a picture's place would
  // hold the program up.
  const RegularFileRead file = ReadRegularFile(path, kMaxPictureBytes);
  // Every failure here comes back as a null image, which is what PictureOpenFromApp tests for.
  if (file.status != RegularFileRead::Read) return QImage();
  const QByteArray& bytes = file.bytes;
  if (!WholePng(bytes)) return QImage();
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, QFileInfo(path).suffix().toLatin1());
  return reader.read();
}

// A picture that does not open is told once a run, whatever asks for it
// again (each draw may).
void TellUnopened(const QString& fileName, const QString& path) {
  static std::mutex mutex;
  static QSet<QString> told;
  {
    std::lock_guard<std::mutex> lock(mutex);
    if (told.contains(path)) return;
    told.insert(path);
  }
  ReportProblem(QFile::exists(path)
                    ? QStringLiteral("the picture %1 in %2 cannot be decoded (damaged or cut short); "
                                     "its place stays empty")
                          .arg(fileName, QFileInfo(path).absolutePath())
                    : QStringLiteral("the picture %1 is missing from %2; its place stays empty")
                          .arg(fileName, QFileInfo(path).absolutePath()));
}

}  // namespace

// Held by shared pointers in the PicturePrefetch, in g_prefetch and in an opening under way, so a
// Take still running keeps it alive when the prefetch is deleted. The mutex guards the entries and
// the stopping flag.
struct PicturePrefetch::State {
  enum class Step { Waiting, Decoding, Done };
  struct Entry {
    QString path;
    Step step = Step::Waiting;
    QImage image;
  };
  std::mutex mutex;
  std::condition_variable done;
  std::vector<Entry> entries;  // in the order given
  bool stopping = false;
  std::vector<std::thread> workers;

  // Claims the first waiting entry under the lock and decodes without it, so other workers and
  // openers can go on meanwhile. A stop is noticed only between pictures.
  void Work() {
    for (;;) {
      std::unique_lock<std::mutex> lock(mutex);
      if (stopping) return;
      auto it = std::find_if(entries.begin(), entries.end(), [](const Entry& e) { return e.step == Step::Waiting; });
      if (it == entries.end()) return;
      it->step = Step::Decoding;
      const QString path = it->path;
      lock.unlock();
      QImage image = Decode(path);
      lock.lock();
      // The entry may have moved meanwhile (others were taken): found anew.
      for (Entry& e : entries)
        if (e.path == path && e.step == Step::Decoding) {
          e.image = std::move(image);
          e.step = Step::Done;
          break;
        }
      // Take and Finish wait on the same condition with different tests, so all waiters are woken.
      done.notify_all();
    }
  }

  // The picture of path, decoded by whoever comes first; false when path is
  // not on the list (or was handed out already).
  bool Take(const QString& path, QImage* out) {
    std::unique_lock<std::mutex> lock(mutex);
    auto find = [&] {
      return std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.path == path; });
    };
    auto it = find();
    if (it == entries.end()) return false;
    if (it->step == Step::Waiting) {
      // Removed before the lock is released, so that no worker claims the same picture while this
      // thread decodes it.
      entries.erase(it);
      lock.unlock();
      *out = Decode(path);
      // True even when the decoding failed; the null image tells the caller, which then does not
      // decode the file a second time.
      return true;
    }
    // The entry is looked up again at each wake, because erasures during the wait invalidate
    // iterators. When two threads wait for one path, the first takes the image and the other finds
    // no entry and returns false.
    done.wait(lock, [&] {
      auto at = find();
      return at == entries.end() || at->step == Step::Done;
    });
    it = find();
    if (it == entries.end()) return false;
    *out = std::move(it->image);
    entries.erase(it);
    return true;
  }
};

namespace {

std::mutex g_prefetchMutex;
std::shared_ptr<PicturePrefetch::State> g_prefetch;

}  // namespace

PicturePrefetch::PicturePrefetch(const QStringList& fileNames, int threads) : state_(std::make_shared<State>()) {
  const QString folder = ResourcesFolder();
  for (const QString& name : fileNames) {
    const QString path = folder + QLatin1Char('/') + name;
    const bool listed = std::any_of(state_->entries.begin(), state_->entries.end(),
                                    [&](const State::Entry& e) { return e.path == path; });
    if (!listed) state_->entries.push_back({path, State::Step::Waiting, QImage()});
  }
  {
    std::lock_guard<std::mutex> lock(g_prefetchMutex);
    g_prefetch = state_;
  }
  // At least one thread, but no more than there are entries: 0 threads for 5 names gives 1, 8
  // threads for 3 names gives 3, and an empty list starts none.
  const int n = std::min<int>(std::max(1, threads), int(state_->entries.size()));
  for (int i = 0; i < n; ++i) state_->workers.emplace_back([s = state_.get()] { s->Work(); });
}

void PicturePrefetch::Finish() {
  std::unique_lock<std::mutex> lock(state_->mutex);
  state_->done.wait(lock, [s = state_.get()] {
    return std::all_of(s->entries.begin(), s->entries.end(),
                       [](const State::Entry& e) { return e.step == State::Step::Done; });
  });
}

PicturePrefetch::~PicturePrefetch() {
  {
    std::lock_guard<std::mutex> lock(g_prefetchMutex);
    // A later prefetch may have taken this place already; its state must stay installed.
    if (g_prefetch == state_) g_prefetch.reset();
  }
  {
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->stopping = true;
  }
  // The workers use a raw pointer to the state, so they must end before it can go. One that is
  // decoding finishes its picture first.
  for (std::thread& t : state_->workers) t.join();
}

Picture::Picture(int width, int height)
    : image_(qMax(width, 1), qMax(height, 1), QImage::Format_RGB32) {
  image_.fill(Qt::white);
}

Picture::Picture(QImage image) : image_(std::move(image)) {}

void Picture::Touched() {
  // A picture that uses this one as its mask compares the version to notice the change.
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
  // Drawing into the mask touches only the mask, not this picture, so the cached form also depends
  // on the mask's version.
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
        // Black in the mask shows a pixel fully and white hides it; a grey of 200 leaves 55 of
        // 255. Pixels beyond a smaller mask keep their alpha. Reading the lines as QRgb relies on
        // the 32-bit image that Mask creates.
        const int shown = 255 - qGray(ml[x]);
        const QRgb p = line[x];
        line[x] = qRgba(qRed(p), qGreen(p), qBlue(p), qAlpha(p) * shown / 255);
      }
    }
    shownMaskVersion_ = mask_->version_;
  }
  // Converted last, because the loops above work on colours not yet multiplied by alpha.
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
    // All black shows everything, so a new mask changes nothing visible until it is drawn on.
    mask_->image_.fill(Qt::black);
    Touched();
  }
  return Shared<Picture>(mask_);
}

PictureRef PictureOpenFromApp(const QString& fileName) {
  // Counts every attempt, including those that fail or are served by the prefetch.
  ++OpenCount();
  const QString path = ResourcesFolder() + QLatin1Char('/') + fileName;
  std::shared_ptr<PicturePrefetch::State> prefetch;
  {
    std::lock_guard<std::mutex> lock(g_prefetchMutex);
    prefetch = g_prefetch;
  }
  QImage image;
  if (!prefetch || !prefetch->Take(path, &image)) image = Decode(path);
  if (image.isNull()) {
    TellUnopened(fileName, path);
    return PictureRef();
  }
  return MakeShared<Picture>(std::move(image));
}

QString ResourcesFolder() {
  if (!ResourcesOverride().isEmpty()) return ResourcesOverride();
  return QCoreApplication::applicationDirPath() + QStringLiteral("/resources");
}

void SetResourcesFolder(const QString& path) { ResourcesOverride() = path; }

int PictureOpenCount() { return OpenCount(); }

}  // namespace fw
