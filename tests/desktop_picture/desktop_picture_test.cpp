// The desktop picture against a stand-in desktop portal: a private session
// bus (dbus-daemon) on which a portal object, served from its own thread,
// records the calls it gets and answers them as a desktop does.
#include <gtest/gtest.h>

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusUnixFileDescriptor>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QFile>
#include <QMutex>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <map>
#include <memory>

#include "app/MW.h"
#include "framework/Framework.h"
#include "main_window_fixture.h"
#include "test_support.h"

namespace {

// One call as it reached the portal. fileBytes is filled only for SetWallpaperFile with a readable
// descriptor and stays empty for other calls.
struct Call {
  QString interface, member;
  QVariantList args;
  QByteArray fileBytes;  // what the handed file descriptor reads
};

// The portal: Wallpaper.SetWallpaperFile and Settings.Read.
class FakePortal : public QDBusVirtualObject {
 public:
  QString introspect(const QString&) const override { return QString(); }
  // Runs in the portal's thread. Unknown methods, or known ones with the wrong number of
  // arguments, get an error reply and are recorded as well. Returning true tells Qt D-Bus that the
  // message has been dealt with.
  bool handleMessage(const QDBusMessage& m, const QDBusConnection& bus) override {
    Call c{m.interface(), m.member(), m.arguments(), {}};
    QDBusMessage reply;
    if (m.member() == QLatin1String("SetWallpaperFile") && m.arguments().size() == 3) {
      // The bytes have to be read here: fd owns its descriptor and closes it at the end of this
      // block, while the QFile merely borrows it.
      const auto fd = qvariant_cast<QDBusUnixFileDescriptor>(m.arguments()[1]);
      QFile f;
      if (fd.isValid() && f.open(fd.fileDescriptor(), QIODevice::ReadOnly)) c.fileBytes = f.readAll();
      reply = m.createReply(QVariant::fromValue(QDBusObjectPath("/org/freedesktop/portal/desktop/request/1_1/t")));
    } else if (m.member() == QLatin1String("Read") && m.arguments().size() == 2) {
      // pictureUri is set from the test's thread, so reading it needs the lock. This lock ends
      // with the branch; QMutex is not recursive, so holding it on to the push_back below would
      // deadlock.
      QMutexLocker lock(&mutex);
      // Older portals wrap the value twice.
      reply = pictureUri.isEmpty()
                  ? m.createErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                                       QStringLiteral("Requested setting not found"))
                  : m.createReply(QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusVariant(pictureUri)))));
    } else {
      reply = m.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"), m.member());
    }
    {
      // The call is recorded before the reply goes out, so a test that has received its answer
      // already finds the call in Calls().
      QMutexLocker lock(&mutex);
      calls.push_back(c);
    }
    bus.send(reply);
    return true;
  }
  // Returns a copy, which the test can inspect without the lock while the portal's thread goes on
  // recording.
  std::vector<Call> Calls() {
    QMutexLocker lock(&mutex);
    return calls;
  }
  void Clear() {
    QMutexLocker lock(&mutex);
    calls.clear();
  }
  void SetPictureUri(const QString& uri) {
    QMutexLocker lock(&mutex);
    pictureUri = uri;
  }

 private:
  QMutex mutex;
  std::vector<Call> calls;
  QString pictureUri;
};

// A file in the folder with these bytes; its path.
QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
  const QString path = dir.filePath(name);
  // The QFile closes when the function returns, so the bytes are on disk before the caller uses
  // the path.
  QFile f(path);
  if (f.open(QIODevice::WriteOnly)) f.write(bytes);
  return path;
}

// The bus, the thread and the portal are started once and shared by the whole suite, while SetUp
// resets what the portal has recorded and answers. An empty address_ means the bus could not be
// set up, and each test is then skipped.
class DesktopPicture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (tool.isEmpty()) return;
    daemon_ = new QProcess;
    // With --nofork the daemon stays this QProcess's own child, so the kill at the end reaches it.
    // --print-address=1 writes the bus address to standard output, where it is read below.
    daemon_->start(tool, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    if (!daemon_->waitForStarted(5000) || !daemon_->waitForReadyRead(5000)) return;
    address_ = QString::fromUtf8(daemon_->readLine()).trimmed();
    thread_ = new QThread;
    thread_->start();
    portal_ = new FakePortal;
    // Calls to a registered object are delivered in the thread the object lives in. With a thread
    // of its own the portal can answer while the test's thread is blocked waiting for the reply.
    portal_->moveToThread(thread_);
    QDBusConnection bus = QDBusConnection::connectToBus(address_, QStringLiteral("fake-portal"));
    // Each step needs the one before it. If one fails, the address is cleared, so the tests skip
    // instead of failing against half a portal.
    if (!bus.isConnected() || !bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop")) ||
        !bus.registerVirtualObject(QStringLiteral("/org/freedesktop/portal/desktop"), portal_))
      address_.clear();
  }
  // The order matters: the connection goes first so no new calls come in, then the thread is
  // stopped and waited for, and only then is the portal deleted, when no handler can still be
  // running in it.
  static void TearDownTestSuite() {
    QDBusConnection::disconnectFromBus(QStringLiteral("fake-portal"));
    if (thread_) {
      thread_->quit();
      thread_->wait();
    }
    delete portal_;
    delete thread_;
    if (daemon_) {
      daemon_->kill();
      daemon_->waitForFinished(5000);
    }
    delete daemon_;
    portal_ = nullptr;
    thread_ = nullptr;
    daemon_ = nullptr;
  }
  void SetUp() override {
    // GTEST_SKIP returns from SetUp, so portal_, which may be null here, is not touched. TearDown
    // still runs after a skip.
    if (address_.isEmpty()) GTEST_SKIP() << "no private session bus (dbus-daemon is installed by scripts/setup.sh)";
    fw::SetDesktopBusAddress(address_);
    portal_->Clear();
    portal_->SetPictureUri(QString());
  }
  // The bus address is a program-wide setting that outlasts the test, and one test points it at a
  // bus that does not exist.
  void TearDown() override { fw::SetDesktopBusAddress(QString()); }

  static inline QProcess* daemon_ = nullptr;
  static inline QThread* thread_ = nullptr;
  static inline FakePortal* portal_ = nullptr;
  static inline QString address_;
};

TEST_F(DesktopPicture, APictureFileGoesToTheWallpaperPortal) {
  QTemporaryDir dir;
  // The content need not be a picture, as the test only compares bytes. They reach the portal
  // through an open descriptor, so neither the path nor its non-ASCII name has to be sent.
  const QString path = WriteFile(dir, QStringLiteral("夕焼け.png"), "not really a PNG, but its bytes");

  EXPECT_TRUE(fw::SetDesktopPicture(path));
  const auto calls = portal_->Calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].interface, QStringLiteral("org.freedesktop.portal.Wallpaper"));
  EXPECT_EQ(calls[0].member, QStringLiteral("SetWallpaperFile"));
  EXPECT_EQ(calls[0].fileBytes, QByteArray("not really a PNG, but its bytes"));
  // A map nested in a message's arguments arrives still packed as a QDBusArgument, so it needs
  // qdbus_cast rather than a plain toMap().
  const QVariantMap options = qdbus_cast<QVariantMap>(calls[0].args[2]);
  EXPECT_EQ(options.value(QStringLiteral("show-preview")), QVariant(false));
  EXPECT_EQ(options.value(QStringLiteral("set-on")), QVariant(QStringLiteral("background")));
}

TEST_F(DesktopPicture, AFileThatDoesNotExistIsNotHandedOn) {
  testing::internal::CaptureStderr();
  EXPECT_FALSE(fw::SetDesktopPicture(QStringLiteral("/nonexistent/picture.png")));
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("/nonexistent/picture.png"), std::string::npos);
  // Exactly one line break means exactly one line of complaint. The empty call list below shows
  // that the file is checked before the portal is asked.
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
  EXPECT_TRUE(portal_->Calls().empty());
}

TEST_F(DesktopPicture, TheNameOfThePictureShownIsItsLastPathComponent) {
  // The last component is percent-encoded UTF-8: %E5%A4%9C is 夜, %E6%99%AF is 景 and %20 a space.
  // DesktopPictureURL returns it unchanged; GetDesktopImageName decodes it to "夜景 2.jpg".
  portal_->SetPictureUri(QStringLiteral("file:///usr/share/backgrounds/%E5%A4%9C%E6%99%AF%202.jpg"));
  EXPECT_EQ(fw::DesktopPictureURL(), QStringLiteral("file:///usr/share/backgrounds/%E5%A4%9C%E6%99%AF%202.jpg"));
  const auto calls = portal_->Calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].interface, QStringLiteral("org.freedesktop.portal.Settings"));
  EXPECT_EQ(calls[0].args[0].toString(), QStringLiteral("org.gnome.desktop.background"));
  EXPECT_EQ(calls[0].args[1].toString(), QStringLiteral("picture-uri"));

  const auto w = testsupport::BuiltMainWindow();
  EXPECT_EQ(w->GetDesktopImageName(), QStringLiteral("夜景 2.jpg"));

  // A desktop that keeps no picture there: an empty name.
  portal_->SetPictureUri(QString());
  testing::internal::CaptureStderr();
  EXPECT_TRUE(w->GetDesktopImageName().isEmpty());
  EXPECT_FALSE(testing::internal::GetCapturedStderr().empty());

  // A plain path without a scheme works too, and a null string gives an empty name.
  EXPECT_EQ(fw::PictureFileNameOf(QStringLiteral("/home/u/Pictures/a b.png")), QStringLiteral("a b.png"));
  EXPECT_EQ(fw::PictureFileNameOf(QString()), QString());
}

TEST_F(DesktopPicture, RandomPicturesComeFromTheListAndTheBackgroundsFolder) {
  const auto w = testsupport::BuiltMainWindow();
  ASSERT_TRUE(w->desktopPictures.empty());
  testing::internal::CaptureStderr();
  w->DTPicRndSelect();  // an empty list: nothing happens
  EXPECT_TRUE(testing::internal::GetCapturedStderr().empty());
  EXPECT_TRUE(portal_->Calls().empty());

  // The names are looked up in /usr/share/backgrounds; these files are not
  // there, so each choice ends in the line that names the path.
  const QString folder = fw::DesktopPicturesFolder()->NativePath();
  EXPECT_EQ(folder, QStringLiteral("/usr/share/backgrounds"));
  // With a single name in the list the random choice is certain, so the exact path can be expected
  // in the message.
  w->desktopPictures = {QStringLiteral("chordwell-test-夜景.png")};
  testing::internal::CaptureStderr();
  w->DTPicRndSelect();
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find((folder + QStringLiteral("/chordwell-test-夜景.png")).toStdString()), std::string::npos);

  w->desktopPictures = {QStringLiteral("chordwell-test-a.png"), QStringLiteral("chordwell-test-b.png"),
                        QStringLiteral("chordwell-test-c.png")};
  // A fixed seed makes the 300 draws the same on every run.
  w->Rn->SetSeed(5);
  std::map<char, int> drawn;
  for (int i = 0; i < 300; ++i) {
    testing::internal::CaptureStderr();
    w->DTPicRndSelect();
    err = testing::internal::GetCapturedStderr();
    const size_t at = err.find("chordwell-test-");
    ASSERT_NE(at, std::string::npos);
    // "chordwell-test-" has 15 characters, so the one at offset 15 is the a, b or c that tells the
    // three files apart.
    ++drawn[err[at + 15]];
  }
  ASSERT_EQ(drawn.size(), 3u);
  // An even choice gives about 100 draws for each name. The standard deviation is about 8, so the
  // bounds of 60 and 140 leave room for chance but catch a clearly uneven choice.
  for (const auto& [name, n] : drawn) {
    EXPECT_GT(n, 60) << name;
    EXPECT_LT(n, 140) << name;
  }
}

TEST_F(DesktopPicture, WithoutAPortalOrABusOneLineAndNothingSet) {
  QTemporaryDir dir;
  const QString path = WriteFile(dir, QStringLiteral("p.png"), "x");

  // A bus on which nobody serves the portal.
  QDBusConnection::connectToBus(address_, QStringLiteral("fake-portal")).unregisterService(
      QStringLiteral("org.freedesktop.portal.Desktop"));
  // Only the well-known name has been given up; the portal object is still registered on its
  // connection. A call addressed to that name now finds no owner.
  testing::internal::CaptureStderr();
  EXPECT_FALSE(fw::SetDesktopPicture(path));
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("no desktop portal"), std::string::npos);
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
  // connectToBus with a connection name already in use returns that existing connection, here the
  // one from SetUpTestSuite. Taking the service name back lets other tests in the suite reach the
  // portal again.
  QDBusConnection::connectToBus(address_, QStringLiteral("fake-portal")).registerService(
      QStringLiteral("org.freedesktop.portal.Desktop"));

  // No bus at all.
  fw::SetDesktopBusAddress(QStringLiteral("unix:path=/nonexistent/bus"));
  testing::internal::CaptureStderr();
  EXPECT_FALSE(fw::SetDesktopPicture(path));
  EXPECT_TRUE(fw::DesktopPictureURL().isEmpty());
  err = testing::internal::GetCapturedStderr();
  // Two calls were made without a bus, and each writes one line.
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2);
  EXPECT_NE(err.find("no desktop session bus"), std::string::npos);
  EXPECT_TRUE(portal_->Calls().empty());
}

}  // namespace
