// The framework's page setup and print jobs: the setup string both ways,
// the responder in place of the dialogs, and jobs printed into PDF files.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "framework/Printing.h"
#include "test_support.h"

namespace {

// Checks that page settings survive their text form, that a callback can stand in for the print
// dialogs, and that a print job ends up as pages in a PDF file. The string tests write one
// PrinterSetup out and read the text into another. The job tests install a global responder, which
// fills in or refuses a PrintRequest, and then open a job or a page setup through the calls that
// would otherwise show a dialog. Margins given to this helper are in points, so the expected page
// sizes follow by subtraction.
QPageLayout Layout(QPageSize size, QPageLayout::Orientation o, QMarginsF m) {
  return QPageLayout(size, o, m, QPageLayout::Point);
}

// Compares the paper size as well as its id, because custom papers share one id and would look
// equal by that alone.
void ExpectSameSettings(const fw::PrinterSetup& a, const fw::PrinterSetup& b) {
  EXPECT_EQ(a.PrinterName(), b.PrinterName());
  EXPECT_EQ(a.PageLayout().pageSize().id(), b.PageLayout().pageSize().id());
  EXPECT_EQ(a.PageLayout().pageSize().size(QPageSize::Point), b.PageLayout().pageSize().size(QPageSize::Point));
  EXPECT_EQ(a.PageLayout().orientation(), b.PageLayout().orientation());
  EXPECT_EQ(a.PageLayout().margins(QPageLayout::Point), b.PageLayout().margins(QPageLayout::Point));
  EXPECT_EQ(a.PageWidth(), b.PageWidth());
  EXPECT_EQ(a.PageHeight(), b.PageHeight());
}

TEST(PageSetupString, SettingsComeBackFromTheirString) {
  // The cases cover a missing printer name, a non-ASCII one, a fractional margin, no margins, and
  // a custom paper. ExactMatch keeps the 400 by 300 paper from being taken for a standard size
  // close to it.
  const struct {
    QString printer;
    QPageLayout layout;
  } cases[] = {
      {QString(), Layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(28, 28, 28, 28))},
      {QStringLiteral("事務所のプリンタ"),
       Layout(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF(10, 20, 30, 40.5))},
      {QStringLiteral("lp0"), Layout(QPageSize(QPageSize::A5), QPageLayout::Portrait, QMarginsF())},
      {QString(), Layout(QPageSize(QSizeF(400, 300), QPageSize::Point, QString(), QPageSize::ExactMatch),
                         QPageLayout::Portrait, QMarginsF(5, 5, 5, 5))},
  };
  for (const auto& c : cases) {
    fw::PrinterSetup s;
    s.SetPrinterName(c.printer);
    s.SetPageLayout(c.layout);
    const QString text = s.SetupString();
    EXPECT_TRUE(text.startsWith(QLatin1String("ChordwellPageSetup 1\n")));
    fw::PrinterSetup t;
    t.SetSetupString(text);
    ExpectSameSettings(s, t);
    // Writing the reloaded settings must give the same text again, so repeated saving cannot
    // drift.
    EXPECT_EQ(t.SetupString(), text);
  }
  // Letter landscape with those margins: the printable area in points.
  fw::PrinterSetup s;
  s.SetPageLayout(cases[1].layout);
  // Letter is 612 by 792 points, so landscape is 792 wide. The margins are left 10, top 20, right
  // 30, bottom 40.5: the width loses 40, and the height is 551.5, expected as 552 after rounding.
  EXPECT_EQ(s.PageWidth(), 792 - 40);
  EXPECT_EQ(s.PageHeight(), 612 - 60);
}

TEST(PageSetupString, WhatCannotBeReadKeepsTheDefaults) {
  fw::PrinterSetup defaults;
  // The texts fail at different depths: no header, another header number, a header alone,
  // unreadable values, and margins of 500 a side, which are numbers but too large for the page.
  for (const char* text : {"", "garbage", "ChordwellPageSetup 2\norientation=landscape", "ChordwellPageSetup 1",
                           "ChordwellPageSetup 1\npaper=x,y\norientation=sideways\nmargins=-1,0,0,0",
                           "ChordwellPageSetup 1\nmargins=500,500,500,500\nnonsense"}) {
    fw::PrinterSetup s;
    // The object starts away from the defaults, so a pass shows that a failed read resets the
    // settings and does not merely leave them alone.
    s.SetPageLayout(Layout(QPageSize(QPageSize::A3), QPageLayout::Landscape, QMarginsF(1, 1, 1, 1)));
    s.SetPrinterName(QStringLiteral("old"));
    s.SetSetupString(QString::fromLatin1(text));
    SCOPED_TRACE(text);
    ExpectSameSettings(s, defaults);
  }
  // What can be read is taken, the rest stays at the defaults.
  fw::PrinterSetup s;
  // This text ends its lines with CR LF, which must not become part of the values. 9999 is no
  // known paper id, so the paper alone falls back.
  s.SetSetupString(QStringLiteral("ChordwellPageSetup 1\r\norientation=landscape\r\npaper=9999,0,0"));
  EXPECT_EQ(s.PageLayout().orientation(), QPageLayout::Landscape);
  EXPECT_EQ(s.PageLayout().pageSize().id(), defaults.PageLayout().pageSize().id());
}

class PrintJobs : public ::testing::Test {
 protected:
  // The responder is global and may capture a test's locals by reference, so it must not outlive
  // the test. TearDown runs even when an ASSERT leaves the body early.
  void TearDown() override { fw::SetPrintResponder(nullptr); }
  QTemporaryDir dir;
};

TEST_F(PrintJobs, AJobPrintsItsPagesIntoThePdfFile) {
  const QString pdf = dir.filePath(QStringLiteral("job.pdf"));
  std::vector<fw::PrintRequest> asked;
  fw::SetPrintResponder([&](fw::PrintRequest& r) {
    // Copied before outputFile is filled in, so asked holds the request as the framework made it.
    asked.push_back(r);
    r.outputFile = pdf;
    return true;
  });
  fw::PrinterSetup setup;
  setup.SetPageLayout(Layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(36, 36, 36, 36)));
  {
    fw::Shared<fw::PrinterGraphics> g = fw::OpenPrinterDialog(setup, nullptr);
    ASSERT_FALSE(g.IsNil());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].kind, fw::PrintRequest::Print);
    EXPECT_EQ(asked[0].layout.pageSize().id(), QPageSize::A4);
    EXPECT_EQ(g->OutputFile(), pdf);
    // Points over the printable area.
    EXPECT_EQ(g->Width(), 595 - 72);
    EXPECT_EQ(g->Height(), 842 - 72);
    g->SetForeColor(fw::RGB(0, 0, 0));
    g->FillRect(0, 0, 100, 100);
    g->DrawString(QStringLiteral("一ページ目"), 10, 150);
    EXPECT_TRUE(g->NextPage());
    g->FillRect(50, 50, 10, 10);
    EXPECT_EQ(g->PageCount(), 2);
  }  // the job ends with its surface
  QFile f(pdf);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF"));
  // A PDF's page tree states its number of pages as /Count, so the raw bytes prove both pages
  // without a PDF reader.
  EXPECT_TRUE(bytes.contains("/Count 2"));
}

TEST_F(PrintJobs, CancelledOrImpossibleJobsGiveNothing) {
  fw::PrinterSetup setup;
  fw::SetPrintResponder([](fw::PrintRequest&) { return false; });
  EXPECT_TRUE(fw::OpenPrinterDialog(setup, nullptr).IsNil());
  const QString before = setup.SetupString();
  EXPECT_FALSE(setup.PageSetupDialog(nullptr));
  EXPECT_EQ(setup.SetupString(), before);

  // A file that cannot be made.
  fw::SetPrintResponder([](fw::PrintRequest& r) {
    r.outputFile = QStringLiteral("/nonexistent-folder/x/job.pdf");
    return true;
  });
  // The responder confirmed, yet the result is nil, so callers need only this one check for a
  // cancel and for a file that cannot be opened.
  EXPECT_TRUE(fw::OpenPrinterDialog(setup, nullptr).IsNil());

  // Without a responder the offscreen platform shows no dialog: a cancel.
  fw::SetPrintResponder(nullptr);
  EXPECT_TRUE(fw::OpenPrinterDialog(setup, nullptr).IsNil());
  EXPECT_FALSE(setup.PageSetupDialog(nullptr));
}

TEST_F(PrintJobs, AConfirmedPageSetupTakesTheChosenSettings) {
  fw::SetPrintResponder([](fw::PrintRequest& r) {
    // One responder serves both dialogs, and kind tells them apart. What it writes into the
    // request reaches the setup because it returns true.
    EXPECT_EQ(r.kind, fw::PrintRequest::PageSetup);
    r.printerName = QStringLiteral("lp1");
    r.layout = Layout(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF(9, 9, 9, 9));
    return true;
  });
  fw::PrinterSetup setup;
  EXPECT_TRUE(setup.PageSetupDialog(nullptr));
  EXPECT_EQ(setup.PrinterName(), QStringLiteral("lp1"));
  EXPECT_EQ(setup.PageLayout().pageSize().id(), QPageSize::Letter);
  EXPECT_EQ(setup.PageLayout().orientation(), QPageLayout::Landscape);
}

}  // namespace
