// The build's reader of the design files (tools/windowdesign): what it makes
// of a small design, and the file and line it names for a fault.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "test_support.h"

namespace {

// The result of one run. The table stays empty when the reader left no output file, which is how
// the fault test sees that nothing was written.
struct ReaderRun {
  int exitCode = -1;
  QString errors;
  QString table;
};

// Runs the reader on a design folder of one step and the given progressions.
ReaderRun ReadDesign(const QByteArray& step0, const QByteArray& progressions = "[0]\nC F\n Am G\n[1]\nDm\n") {
  // The folder and its files are deleted when this function returns, so the errors and the table
  // are copied into the result before that.
  QTemporaryDir dir;
  auto write = [&](const QString& name, const QByteArray& text) {
    // The file is closed when f goes out of scope, so its text is on disk before the reader
    // starts.
    QFile f(dir.filePath(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
  };
  write(QStringLiteral("CreateControls0.design"), step0);
  write(QStringLiteral("progressions.txt"), progressions);
  QProcess p;
  p.start(testsupport::BinaryDir() + QStringLiteral("/makewindowdesign"),
          {dir.path(), dir.filePath(QStringLiteral("table.cpp"))});
  // The exit code and the error text count only once the process has ended. A reader that cannot
  // be started, or that runs longer than a minute, fails here.
  EXPECT_TRUE(p.waitForFinished(60000));
  ReaderRun r;
  r.exitCode = p.exitCode();
  r.errors = QString::fromUtf8(p.readAllStandardError());
  QFile out(dir.filePath(QStringLiteral("table.cpp")));
  if (out.open(QIODevice::ReadOnly)) r.table = QString::fromUtf8(out.readAll());
  return r;
}

TEST(DesignFiles, ATableOfTheControlsInOrderWithTheirValues) {
  // The Text entry joins four parts, and the expected length 31 is their sum: 5 for a "b", 1 for
  // the carriage return, 16 hex digits of pi, and 9 for C F, Am G. The space before Am G in the
  // progressions file is dropped.
  const ReaderRun r = ReadDesign(
      "# a comment\n"
      "control ST(3) : Label\n"
      "  Name = \"ST\"\n"
      "  Index = 3\n"
      "  Visible = false\n"
      "  TextColor = #FF0080\n"
      "  TextSize = 12.5\n"
      "  Text = \"a \\\"b\\\"\" \"\\r\" @pi-hex(16) @progressions(0)\n"
      "\n"
      "control Ti0 : Timer\n"
      "  Period = -1\n"
      "  on Action -> Ti0_Action\n"
      "control DCanvas(0) : Canvas\n"
      "  picture Backdrop = Display.png\n"
      "  Index = 0\n");
  ASSERT_EQ(r.exitCode, 0) << r.errors.toStdString();
  EXPECT_TRUE(r.errors.isEmpty());
  // Texts joined, escaped for C++; pi's digits; the progressions with commas.
  EXPECT_TRUE(r.table.contains(
      QStringLiteral(R"({"Text", ValueKind::Text, 0LL, 0, "a \"b\"\r243f6a8885a308d3C F, Am G", 31})")))
      << r.table.toStdString();
  EXPECT_TRUE(r.table.contains(QStringLiteral(R"({"Visible", ValueKind::Boolean, 0LL)")));
  // #FF0080 is stored as one number: 255 * 65536 + 0 * 256 + 128 = 16711808.
  EXPECT_TRUE(r.table.contains(QStringLiteral(R"({"TextColor", ValueKind::Colour, 16711808LL)")));
  EXPECT_TRUE(r.table.contains(QStringLiteral(R"({"TextSize", ValueKind::Real, 0LL, 12.5,)")));
  EXPECT_TRUE(r.table.contains(QStringLiteral(R"({"Period", ValueKind::Integer, -1LL)")));
  EXPECT_TRUE(r.table.contains(QStringLiteral(R"({"Action", "Ti0_Action"})")));
  EXPECT_TRUE(r.table.contains(QStringLiteral(R"({"Backdrop", "Display.png"})")));
  // In creation order, each with its step, file and line.
  const qsizetype st = r.table.indexOf(QStringLiteral(R"({0, "ST", 3, "Label", nullptr, 0, kEntries1, 6, nullptr, 0, "CreateControls0.design", 2})"));
  const qsizetype ti = r.table.indexOf(QStringLiteral(R"({0, "Ti0", INT32_MIN, "Timer", nullptr, 0, kEntries2, 1, kBindings2, 1, "CreateControls0.design", 10})"));
  const qsizetype cv = r.table.indexOf(QStringLiteral(R"({0, "DCanvas", 0, "Canvas", kPictures3, 1, kEntries3, 1, nullptr, 0, "CreateControls0.design", 13})"));
  // indexOf returns -1 for a missing row, so this proves that the first row exists, and the two
  // comparisons after it prove both presence and order.
  EXPECT_GE(st, 0);
  EXPECT_GT(ti, st);
  EXPECT_GT(cv, ti);
  EXPECT_TRUE(r.table.contains(QStringLiteral("const int kControlCount = 3;")));
}

TEST(DesignFiles, AFaultIsRefusedWithItsFileAndLine) {
  struct Case {
    const char* design;
    const char* message;  // after "CreateControls0.design:<line>: "
    // Counted from 1 within the design text. For a conflict between two lines it is the later one,
    // where the reader notices it.
    int line;
  };
  // Some cases sit right at a limit: 4294967296 is one more than four bytes can hold, and section
  // [2] is the first one missing from the default progressions, which have [0] and [1].
  const Case cases[] = {
      {"Left = 3\n", "a design entry before the first control line", 1},
      {"control ST(1) : Label\n  Left = abc\n", "not a value: abc", 2},
      {"control ST(1) : Label\n  Left = 12px\n", "not a value: 12px", 2},
      {"control ST(1) : Label\n  Left = 4294967296\n", "does not fit 4 bytes", 2},
      {"control ST(1) : Label\n  TextColor = #12345\n", "a colour is written #RRGGBB", 2},
      {"control ST(1) : Label\n  Text = \"open\n", "a text without its closing quote", 2},
      {"control ST(1) : Label\n  Text = \"a\\qb\"\n", "unknown escape \\q", 2},
      {"control ST(1) : Label\n  Text = unquoted\n", "not a value: unquoted", 2},
      {"control ST(1) : Label\n  Text = @digits(3)\n", "no long text @digits", 2},
      {"control ST(1) : Label\n  Text = @progressions(2)\n", "progressions.txt has no section [2]", 2},
      {"control ST(1) : Label\n  Text = @pi-hex(0)\n", "@pi-hex takes 1 to", 2},
      {"control ST(1) : Label\n  Left = none\n", "none is the index of a single control", 2},
      {"control ST(1) : Label\n  Left = 1\n  Left = 2\n", "Left stands twice in ST", 3},
      {"control ST(1) : Label\n  Name = \"SX\"\n", "Name must be \"ST\"", 2},
      {"control ST(1) : Label\n  Index = 2\n", "Index must be 1", 2},
      {"control NPP : PagePanel\n  Index = 0\n", "Index must be none", 2},
      {"control ST(1) : Label\ncontrol ST(1) : Label\n", "ST(1) is already made at CreateControls0.design:1", 2},
      {"control ST(1) : Label\ncontrol ST(2) : Canvas\n", "the set ST holds Labels", 2},
      {"control ST : Label\ncontrol ST(2) : Label\n", "ST names both a single control and a set", 2},
      {"control ST(-1) : Label\n", "a member's index is a number from 0", 1},
      {"control ST(1)\n", "control Name(index) : Kind", 1},
      {"control ST(1) : Label\n  on Action RBT_Action\n", "on Event -> Handler", 2},
      {"control ST(1) : Label\n  on Open -> A\n  on Open -> B\n", "binds Open twice", 3},
      {"control ST(1) : Label\n  on Open -> A\n  Left = 1\n", "design entries come before the bindings", 3},
      {"control ST(1) : Label\n  Left = 1\n  picture Icon = a.png\n", "pictures come before", 3},
      {"control ST(1) : Label\n  picture Image = a.png\n", "a picture goes to Backdrop or Icon", 2},
      {"control ST(1) : Label\n  just words\n", "neither a control, a picture, a binding nor Key = value", 2},
  };
  for (const Case& c : cases) {
    // The cases share the same assertions, so the design text is added to a failure to tell which
    // one broke.
    SCOPED_TRACE(c.design);
    const ReaderRun r = ReadDesign(c.design);
    EXPECT_EQ(r.exitCode, 1);
    const QString where = QStringLiteral("CreateControls0.design:%1: ").arg(c.line);
    // The place must open the error output, so nothing may be printed before it. The message is
    // only searched for, and some cases give just a part: "@pi-hex takes 1 to" leaves the upper
    // limit open.
    EXPECT_TRUE(r.errors.startsWith(where)) << r.errors.toStdString();
    EXPECT_TRUE(r.errors.contains(QString::fromUtf8(c.message))) << r.errors.toStdString();
    EXPECT_TRUE(r.table.isEmpty()) << "a table was written";
  }
  // The progressions file has its own faults.
  const ReaderRun comma = ReadDesign("control ST(1) : Label\n", "[0]\nC F, G\n");
  EXPECT_EQ(comma.exitCode, 1);
  EXPECT_TRUE(comma.errors.startsWith(QStringLiteral("progressions.txt:2: one progression per line")))
      << comma.errors.toStdString();
  // The design does not use the progressions, yet the fault is still reported: the file is checked
  // whether or not a text refers to it. Sections must start at [0].
  const ReaderRun order = ReadDesign("control ST(1) : Label\n", "[1]\nC\n");
  EXPECT_TRUE(order.errors.startsWith(QStringLiteral("progressions.txt:1: the sections are [0], [1]")))
      << order.errors.toStdString();
}

}  // namespace
