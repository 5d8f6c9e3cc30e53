/*
 * Keeps a page setup (printer name, paper, orientation, margins), turns it into text and back, and
 * opens print jobs drawn in points. Both dialogs take the same path: a responder answers in their
 * place if one is set, a headless platform reports a problem and gives up, and otherwise Qt's
 * dialog is shown. An accepted print goes through Begin, which starts the painter and hands it out
 * in a PrinterGraphics that shares ownership of the job.
 */
#include "framework/Printing.h"

#include <QGuiApplication>
#include <QLocale>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStringList>
#include <QWidget>

#include "framework/Application.h"
#include "framework/Guard.h"

namespace fw {

namespace {

// SetSetupString accepts only a text whose first line equals this one, so changing it makes stored
// setups read as defaults.
const QString kHeader = QStringLiteral("ChordwellPageSetup 1");

// Made at its first use, so a responder can be set at any time. An empty function means that none
// is set.
std::function<bool(PrintRequest&)>& Responder() {
  static std::function<bool(PrintRequest&)> r;
  return r;
}

// Reads "a,b,c,…" as numbers; false when a field is not a number or the
// count differs.
bool ReadNumbers(const QString& text, int count, double* out) {
  const QStringList parts = text.split(QLatin1Char(','));
  if (parts.size() != count) return false;
  for (int i = 0; i < count; ++i) {
    bool ok = false;
    // Numbers read before a bad field stay in out, so it is used only after a true result.
    out[i] = parts[i].trimmed().toDouble(&ok);
    if (!ok) return false;
  }
  return true;
}

// Writes a point as decimal sign whatever the locale; a decimal comma would break the
// comma-separated fields that ReadNumbers splits.
QString Num(double v) { return QString::number(v, 'g', 10); }

QWidget* DialogParent(QWidget* window) { return window ? window->window() : nullptr; }

}  // namespace

void SetPrintResponder(std::function<bool(PrintRequest&)> responder) { Responder() = std::move(responder); }

// ---- Settings

QPageLayout PrinterSetup::DefaultPageLayout() {
  // The default printer's paper comes first, with zero margins. Without one the locale decides:
  // Letter for US measures, else A4.
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (!info.isNull()) {
    const QPageSize size = info.defaultPageSize();
    if (size.isValid()) return QPageLayout(size, QPageLayout::Portrait, QMarginsF(), QPageLayout::Point);
  }
  const bool us = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
  const QPageSize size(us ? QPageSize::Letter : QPageSize::A4);
  // Margins of about a centimetre, as a printer without hardware limits
  // would be given.
  return QPageLayout(size, QPageLayout::Portrait, QMarginsF(28, 28, 28, 28), QPageLayout::Point);
}

PrinterSetup::PrinterSetup() : layout_(DefaultPageLayout()) {}

// An invalid layout is ignored and the current one stays.
void PrinterSetup::SetPageLayout(const QPageLayout& layout) {
  if (layout.isValid()) layout_ = layout;
}

// The printable area already follows orientation and margins: A4 is 595 by 842 points, so margins
// of 28 leave a width of 539 in portrait and 786 in landscape.
int PrinterSetup::PageWidth() const { return qRound(layout_.paintRect(QPageLayout::Point).width()); }
int PrinterSetup::PageHeight() const { return qRound(layout_.paintRect(QPageLayout::Point).height()); }

QString PrinterSetup::SetupString() const {
  const QPageSize size = layout_.pageSize();
  const QSizeF pt = size.size(QPageSize::Point);
  const QMarginsF m = layout_.margins(QPageLayout::Point);
  QStringList lines;
  lines << kHeader;
  lines << QStringLiteral("printer=") + printerName_;
  // The size is written beside the id because a custom paper has no standard id to be found by
  // when the text is read.
  lines << QStringLiteral("paper=%1,%2,%3").arg(int(size.id())).arg(Num(pt.width()), Num(pt.height()));
  lines << QStringLiteral("orientation=") +
               (layout_.orientation() == QPageLayout::Landscape ? QStringLiteral("landscape")
                                                                : QStringLiteral("portrait"));
  lines << QStringLiteral("margins=%1,%2,%3,%4").arg(Num(m.left()), Num(m.top()), Num(m.right()), Num(m.bottom()));
  return lines.join(QLatin1Char('\n'));
}

// Replaces the whole setup. Each field starts from its default, so a missing, unknown or
// unreadable line leaves the default in place, and a wrong header resets everything, the printer
// name included.
void PrinterSetup::SetSetupString(const QString& text) {
  printerName_.clear();
  QPageLayout layout = DefaultPageLayout();
  QStringList lines = text.split(QLatin1Char('\n'));
  for (QString& l : lines)
    if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
  if (lines.isEmpty() || lines.first() != kHeader) {
    layout_ = layout;
    return;
  }
  QPageSize size = layout.pageSize();
  QPageLayout::Orientation orientation = QPageLayout::Portrait;
  QMarginsF margins = layout.margins(QPageLayout::Point);
  for (int i = 1; i < lines.size(); ++i) {
    const QString& line = lines[i];
    // Only the first equals sign splits the line, so a printer name may contain others.
    const int eq = line.indexOf(QLatin1Char('='));
    if (eq < 0) continue;
    const QString key = line.left(eq);
    const QString value = line.mid(eq + 1);
    double v[4];
    if (key == QLatin1String("printer")) {
      printerName_ = value;
    } else if (key == QLatin1String("paper") && ReadNumbers(value, 3, v)) {
      const int id = int(v[0]);
      // A standard id wins over the written size. The size counts only for a custom paper or an id
      // outside this range, and only with sides from 1 to 100000 points.
      if (id >= 0 && id < int(QPageSize::LastPageSize) && id != int(QPageSize::Custom)) {
        size = QPageSize(QPageSize::PageSizeId(id));
      } else if (v[1] >= 1 && v[2] >= 1 && v[1] <= 100000 && v[2] <= 100000) {
        size = QPageSize(QSizeF(v[1], v[2]), QPageSize::Point, QString(), QPageSize::ExactMatch);
      }
    } else if (key == QLatin1String("orientation")) {
      if (value == QLatin1String("landscape")) orientation = QPageLayout::Landscape;
      else if (value == QLatin1String("portrait")) orientation = QPageLayout::Portrait;
    } else if (key == QLatin1String("margins") && ReadNumbers(value, 4, v)) {
      if (v[0] >= 0 && v[1] >= 0 && v[2] >= 0 && v[3] >= 0) margins = QMarginsF(v[0], v[1], v[2], v[3]);
    }
  }
  // Built without margins first, to learn the full size as turned by the orientation. On a page
  // 595 points wide, left and right margins of 300 and 294 add up to 594, which is not below 594,
  // so the default margins are used.
  QPageLayout read(size, orientation, QMarginsF(), QPageLayout::Point);
  // Margins that leave no printable area are not taken.
  const QSizeF full = read.fullRect(QPageLayout::Point).size();
  if (margins.left() + margins.right() < full.width() - 1 && margins.top() + margins.bottom() < full.height() - 1)
    read.setMargins(margins);
  else
    read.setMargins(layout.margins(QPageLayout::Point));
  layout_ = read.isValid() ? read : layout;
}

// The printer is named before the layout is set, because the layout is checked against that
// printer. A name the system no longer lists is passed over, and the printer object keeps its own.
void PrinterSetup::ApplyTo(QPrinter& printer) const {
  if (printer.outputFormat() == QPrinter::NativeFormat && !printerName_.isEmpty() &&
      QPrinterInfo::availablePrinterNames().contains(printerName_))
    printer.setPrinterName(printerName_);
  // Puts the painter's origin at the corner of the printable area, which the width and height
  // given out by Begin rely on.
  printer.setFullPage(false);
  if (!printer.setPageLayout(layout_)) {
    // The printer cannot take these margins: keep its own.
    printer.setPageSize(layout_.pageSize());
    printer.setPageOrientation(layout_.orientation());
  }
}

// A false result leaves the setup as it was: the responder works on a copy in the request, and the
// Qt dialog on a temporary printer that is read back only once accepted.
bool PrinterSetup::PageSetupDialog(QWidget* window) {
  if (auto& r = Responder()) {
    PrintRequest req;
    req.kind = PrintRequest::PageSetup;
    req.printerName = printerName_;
    req.layout = layout_;
    if (!r(req)) return false;
    printerName_ = req.printerName;
    SetPageLayout(req.layout);
    return true;
  }
  if (HeadlessPlatform()) {
    ReportProblem(QStringLiteral("page-setup dialog not shown on the %1 platform (no responder set)")
               .arg(QGuiApplication::platformName()));
    return false;
  }
  QPrinter printer(QPrinter::HighResolution);
  ApplyTo(printer);
  QPageSetupDialog dialog(&printer, DialogParent(window));
  if (dialog.exec() != QDialog::Accepted) return false;
  // With other output than native the name stored earlier is kept.
  if (printer.outputFormat() == QPrinter::NativeFormat) printerName_ = printer.printerName();
  SetPageLayout(printer.pageLayout());
  return true;
}

// ---- Print jobs

struct PrinterGraphics::Job {
  // The painter draws on this printer and must end before it goes. Declared first, the printer is
  // destroyed last, and the destructor ends an active painter before either.
  std::unique_ptr<QPrinter> printer;
  QPainter painter;
  // Starts at 1 because beginning the painter opens the first page.
  int pages = 1;
  int width = 0;
  int height = 0;
  ~Job() {
    if (painter.isActive()) painter.end();
  }
};

// The base is initialised before job_, so job is still whole when its painter is passed on.
// Holding job_ then keeps that painter alive.
PrinterGraphics::PrinterGraphics(std::shared_ptr<Job> job)
    : Graphics(&job->painter, job->width, job->height), job_(std::move(job)) {}

// When the printer refuses a new page the count stays unchanged.
bool PrinterGraphics::NextPage() {
  if (!job_->printer->newPage()) return false;
  ++job_->pages;
  return true;
}

int PrinterGraphics::PageCount() const { return job_->pages; }

QString PrinterGraphics::OutputFile() const {
  return job_->printer->outputFormat() == QPrinter::PdfFormat ? job_->printer->outputFileName() : QString();
}

namespace {

// Begins the job on a prepared printer: the painter in points over the
// printable area.
Shared<PrinterGraphics> Begin(std::unique_ptr<QPrinter> printer) {
  auto job = std::make_shared<PrinterGraphics::Job>();
  job->printer = std::move(printer);
  if (!job->painter.begin(job->printer.get())) {
    ReportProblem(QStringLiteral("the print job could not start (%1)")
               .arg(job->printer->outputFormat() == QPrinter::PdfFormat ? job->printer->outputFileName()
                                                                        : job->printer->printerName()));
    return Shared<PrinterGraphics>();
  }
  // From device dots to points: at 600 dots an inch, one point is 600 / 72, about 8.33 dots.
  const double scale = job->printer->resolution() / 72.0;
  job->painter.scale(scale, scale);
  const QRectF area = job->printer->pageLayout().paintRect(QPageLayout::Point);
  // Cut down, not rounded as in PageWidth, so that the size never exceeds the printable area:
  // 539.6 gives 539 here and 540 there.
  job->width = int(area.width());
  job->height = int(area.height());
  return MakeShared<PrinterGraphics>(job);
}

}  // namespace

// The setup passed in is not changed by what is chosen here. The result is nil when the print is
// refused or cancelled, when no dialog can be shown, or when the job does not start.
Shared<PrinterGraphics> OpenPrinterDialog(const PrinterSetup& setup, QWidget* window) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  if (auto& r = Responder()) {
    PrintRequest req;
    req.kind = PrintRequest::Print;
    req.printerName = setup.PrinterName();
    req.layout = setup.PageLayout();
    if (!r(req)) return Shared<PrinterGraphics>();
    PrinterSetup chosen;
    chosen.SetPrinterName(req.printerName);
    chosen.SetPageLayout(req.layout);
    // The PDF format must be set before ApplyTo, which selects a printer by name only for native
    // output.
    if (!req.outputFile.isEmpty()) {
      printer->setOutputFormat(QPrinter::PdfFormat);
      printer->setOutputFileName(req.outputFile);
    }
    chosen.ApplyTo(*printer);
    return Begin(std::move(printer));
  }
  if (HeadlessPlatform()) {
    ReportProblem(QStringLiteral("print dialog not shown on the %1 platform (no responder set)")
               .arg(QGuiApplication::platformName()));
    return Shared<PrinterGraphics>();
  }
  setup.ApplyTo(*printer);
  QPrintDialog dialog(printer.get(), DialogParent(window));
  // NextPage starts a page at every call and looks at no page range, so the dialog offers neither
  // a range nor a selection.
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  if (dialog.exec() != QDialog::Accepted) return Shared<PrinterGraphics>();
  return Begin(std::move(printer));
}

}  // namespace fw
