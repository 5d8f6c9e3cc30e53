// Page setup and printing.
//
// PrinterSetup holds the printer and page settings: the printer's name, the
// paper, the orientation and the margins. SetupString is the framework's own
// text form of them, lines separated by LF:
//
//   ChordwellPageSetup 1
//   printer=<name>                          (empty: the default printer)
//   paper=<Qt page-size id>,<width>,<height> (width and height in points)
//   orientation=portrait | landscape
//   margins=<left>,<top>,<right>,<bottom>   (points)
//
// Reading takes what it understands: a text without the first line, an
// unknown key or a value that cannot be read leaves that setting at its
// default, so any text (the empty one included) gives usable settings. The
// defaults are those of a new printer of the system (its default paper,
// A4 or Letter by locale where there is no printer, portrait).
//
// PageSetupDialog shows the page-setup dialog and tells whether the user
// confirmed it (the settings change only then). OpenPrinterDialog shows the
// print dialog for a setup and returns the drawing surface of one print job,
// or nil when the user cancels or the job cannot start (one line on stderr).
//
// The printer's drawing surface has 72 units to the inch; its origin is the
// top-left corner of the printable area and Width × Height is that area.
// NextPage ends the page and starts the next one. The job ends, and the
// document goes to the printer or the file, when the last reference to the
// surface goes.
//
// Responders. Tests, and the offscreen platform, cannot use the dialogs: a
// responder set with SetPrintResponder answers in their place. It receives
// the request with the current settings, may change them (a page-setup
// request keeps the changes when confirmed, a print request prints with
// them), may name a PDF file for a print request to print into, and returns
// true to confirm or false to cancel. On the offscreen platform without a
// responder no dialog is shown, the answer is a cancel and one line goes to
// stderr.
#pragma once

#include <QPageLayout>
#include <QString>
#include <functional>
#include <memory>

#include "framework/Graphics.h"
#include "framework/Ref.h"

class QPrinter;
class QWidget;

namespace fw {

class PrinterSetup {
 public:
  PrinterSetup();

  QString SetupString() const;
  void SetSetupString(const QString& text);

  QString PrinterName() const { return printerName_; }
  void SetPrinterName(const QString& name) { printerName_ = name; }
  const QPageLayout& PageLayout() const { return layout_; }
  void SetPageLayout(const QPageLayout& layout);

  // The printable area in points.
  int PageWidth() const;
  int PageHeight() const;

  // Shows the page-setup dialog for a window (nil for none); true when
  // the user confirmed it.
  bool PageSetupDialog(QWidget* window);

  // Gives a printer these settings.
  void ApplyTo(QPrinter& printer) const;

  // The settings of a new printer of the system.
  static QPageLayout DefaultPageLayout();

 private:
  QString printerName_;
  QPageLayout layout_;
};

class PrinterGraphics : public Graphics {
 public:
  struct Job;
  explicit PrinterGraphics(std::shared_ptr<Job> job);

  // Ends the page and starts a new one; false when the printer refused.
  bool NextPage();
  // Pages begun so far (1 from the start).
  int PageCount() const;
  // The PDF file printed into, "" for a printer.
  QString OutputFile() const;

 private:
  std::shared_ptr<Job> job_;
};

// Shows the print dialog with the setup for a window; the surface of the
// job, or nil.
Shared<PrinterGraphics> OpenPrinterDialog(const PrinterSetup& setup, QWidget* window);

struct PrintRequest {
  enum Kind { PageSetup, Print };
  Kind kind = Print;
  QString printerName;
  QPageLayout layout;
  QString outputFile;  // a PDF file to print into; "" for the printer
};

// nullptr restores the real dialogs.
void SetPrintResponder(std::function<bool(PrintRequest&)> responder);

}  // namespace fw
