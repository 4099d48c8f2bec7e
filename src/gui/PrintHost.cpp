// The Qt host's printing: documents to the printer last chosen in the printer dialog (or to the
// file chosen there), through QPrinter, without a dialog of its own. The prints made while one
// command runs go into one job, which ends when control returns to the event loop.
#include <QPrinter>
#include <QTimer>

#include "gui/Fonts.h"
#include "gui/PrintPainter.h"
#include "gui/QtHost.h"
#include "platform/vb/Error.h"

namespace gui {

QPrinter& QtHost::Printer() {
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *printer_;
}

void QtHost::Print(const print::Document& document, std::string_view printerName, int copies) {
  QPrinter& printer = Printer();
  if (!printerName.empty() && ToQString(std::string(printerName)) != printer.printerName()) {
    FinishPrinting();
    printer.setOutputFileName(QString());
    printer.setPrinterName(ToQString(std::string(printerName)));
  }
  if (!printJob_) {
    if (!printer.isValid()) throw vb::Error(482);
    printer.setCopyCount(1);  // the program asks for its copies itself
    printJob_ = std::make_unique<PrintJob>(printer);
    QTimer::singleShot(0, this, [this] { FinishPrinting(); });
  }
  if (!printJob_->Add(document, std::max(1, copies))) {
    printJob_.reset();
    RenewPrinter();
    throw vb::Error(482);
  }
}

void QtHost::FinishPrinting() {
  if (!printJob_) return;
  std::unique_ptr<PrintJob> job = std::move(printJob_);
  const bool ended = job->End();
  job.reset();
  if (!ended) RenewPrinter();
}

// A job whose start or page failed leaves QPrinter active for good ("Cannot be changed while
// printer is active"), so that no later print, nor a choice in the printer dialog, could work
// until the program restarts. The printer chosen, or the file, stays chosen.
void QtHost::RenewPrinter() {
  if (!printer_) return;
  auto fresh = std::make_unique<QPrinter>(QPrinter::HighResolution);
  if (!printer_->outputFileName().isEmpty()) {
    fresh->setOutputFileName(printer_->outputFileName());
  } else if (!printer_->printerName().isEmpty()) {
    fresh->setPrinterName(printer_->printerName());
  }
  fresh->setCopyCount(printer_->copyCount());
  printer_ = std::move(fresh);
}

}  // namespace gui
