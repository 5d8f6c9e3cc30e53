// The real program started afresh, a dozen times (a start-up thread that
// won the race showed up in about one start of five): its main thread stays
// Qt's main thread whatever the threads it starts meanwhile (the
// synthesiser's, the picture decoders) do. Qt takes the first thread that
// uses it for its main thread and says so on stderr when the application
// object is then made elsewhere; a program in that state gets no events.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "test_support.h"

namespace {

TEST(ProgramStart, QtsMainThreadIsTheProgramsOwn) {
  for (int run = 0; run < 12; ++run) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/.local/share"));
    // No output: the synthesiser's worker says so in one line, once the
    // application object exists.
    env.insert(QStringLiteral("CHORDWELL_AUDIO_DRIVER"), QStringLiteral("none"));
    QProcess program;
    program.setProcessEnvironment(env);
    program.setReadChannel(QProcess::StandardError);
    program.start(testsupport::BinaryDir() + QStringLiteral("/chordwell"), {});
    ASSERT_TRUE(program.waitForStarted(10000));
    QByteArray err;
    while (!err.contains("note player") && program.state() == QProcess::Running) {
      program.waitForReadyRead(10000);
      err += program.readAllStandardError();
    }
    ASSERT_TRUE(err.contains("note player")) << "run " << run << ": " << err.toStdString();
    program.kill();
    program.waitForFinished(10000);
    err += program.readAllStandardError();
    EXPECT_FALSE(err.contains("main() thread")) << "run " << run << ": " << err.toStdString();
  }
}

}  // namespace
