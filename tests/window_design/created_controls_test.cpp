// Every control of the main window as its creation leaves it, compared line
// by line with the checked-in record of the window (created_controls.txt).
// A deliberate change of the design updates that file: the test writes what
// the program now creates beside the build and names the first difference.
#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <memory>

#include "app/MW.h"
#include "design_dump.h"
#include "framework/Guard.h"
#include "main_window_fixture.h"
#include "test_support.h"

namespace {

QString ReadUtf8(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return QString();
  return QString::fromUtf8(f.readAll());
}

TEST(CreatedControls, EveryControlMatchesTheRecordedWindow) {
  const int before = fw::ReportedExceptionCount();
  auto w = testsupport::CreatedMainWindow();
  EXPECT_EQ(fw::ReportedExceptionCount(), before);
  ASSERT_EQ(w->ControlCount(), 255);

  const QString actual = DumpCreatedControls(*w);
  const QString expected =
      ReadUtf8(testsupport::SourceDir() + QStringLiteral("/tests/window_design/created_controls.txt"));
  if (actual == expected) return;

  const QString out = testsupport::BinaryDir() + QStringLiteral("/created_controls.actual.txt");
  QFile f(out);
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(actual.toUtf8());
  ASSERT_FALSE(expected.isEmpty()) << "the recorded window is missing; the program's is in " << out.toStdString();
  const QStringList a = actual.split(QLatin1Char('\n'));
  const QStringList e = expected.split(QLatin1Char('\n'));
  for (int i = 0; i < std::max(a.size(), e.size()); ++i) {
    const QString al = i < a.size() ? a[i] : QStringLiteral("<end>");
    const QString el = i < e.size() ? e[i] : QStringLiteral("<end>");
    if (al != el) {
      ADD_FAILURE() << "line " << i + 1 << ": recorded\n  " << el.toStdString() << "\nnow\n  " << al.toStdString()
                    << "\n(the whole dump is in " << out.toStdString() << ")";
      break;
    }
  }
}

}  // namespace
