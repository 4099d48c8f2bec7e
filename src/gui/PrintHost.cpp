// The Qt host's printing: documents to the printer last chosen in the printer dialog (or to the
// file chosen there), through QPrinter, without a dialog of its own. The prints made while one
// command runs go into one job, which ends when control returns to the event loop. Where no
// printer is set up, the job goes to a PDF file whose name is asked once for the whole job.
#include <QPrinter>
#include <QPrinterInfo>
#include <QTimer>

#include <algorithm>
#include <filesystem>

#include "gui/Dialogs.h"
#include "gui/Fonts.h"
#include "gui/OnWindows.h"
#include "gui/PrintPainter.h"
#include "gui/QtHost.h"
#include "platform/text/PathText.h"
#include "platform/vb/Error.h"

namespace gui {

QPrinter& QtHost::Printer() {
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *printer_;
}

namespace {

const char* const kNoPrinterInstalled = "本机没有安装打印机，打印时将把报表保存为PDF文件。";

// Neither a file nor a printer the system knows: a fresh machine, or a printer since removed.
bool NoPrinterSetUp(QPrinter& printer) {
  if (!printer.outputFileName().isEmpty()) return false;
  return printer.printerName().isEmpty() || !printer.isValid() ||
         QPrinterInfo::printerInfo(printer.printerName()).isNull();
}

}  // namespace

// Set-up or print, the same dialog: the printers and printing to a file. Windows' dialog is the
// system's own, which lists the printers installed and opens on one of them only: where none is
// installed (Qt's printer is then its PDF writer) it would close at once as if cancelled, and
// 打印设置 would do nothing without a word. The person is told, and the prints go to a PDF file
// asked for as 打印 does on such a machine.
std::optional<ui::PrinterChoice> QtHost::ShowPrinterDialog(bool) {
  QPrinter& printer = Printer();
  if (OnWindows() && printer.outputFormat() != QPrinter::NativeFormat) {
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
      ShowMessage(kNoPrinterInstalled, ui::kOkOnly, ui::kInformation, "信息提示", 1);
      return ui::PrinterChoice{std::string(), std::max(1, printer.copyCount())};
    }
    // A PDF file left on the printer gives way to the printers, which the dialog offers.
    printer.setOutputFileName(QString());
  }
  return RunPrinterDialog(DialogParent(), printer);
}

bool QtHost::StartFallbackPdf(QPrinter& printer, const print::Document& document) {
  ui::FileDialog dialog;
  dialog.title = "打印到文件(PDF)";
  dialog.filter = "PDF(*.pdf)|*.pdf";
  dialog.fileName = (document.name.empty() ? std::string("报表") : document.name) + ".pdf";
  const std::optional<std::string> path = RunFileDialog(DialogParent(), dialog, true);
  if (!path || path->empty()) return false;
  fallbackPrinterName_ = printer.printerName();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(ToQString(*path));
  fallbackPdf_ = true;
  return true;
}

void QtHost::Print(const print::Document& document, std::string_view printerName, int copies) {
  QPrinter& printer = Printer();
  if (!printerName.empty() && ToQString(std::string(printerName)) != printer.printerName()) {
    FinishPrinting();
    printer.setOutputFileName(QString());
    printer.setPrinterName(ToQString(std::string(printerName)));
  }
  if (!printJob_) {
    // A file name refused once stands for the rest of the command: a walk over many sheets
    // asks no more and prints nothing.
    if (printRefused_) return;
    if (NoPrinterSetUp(printer) && !StartFallbackPdf(printer, document)) {
      printRefused_ = true;
      QTimer::singleShot(0, this, [this] { printRefused_ = false; });
      return;
    }
    if (!printer.isValid()) throw vb::Error(482);
    printer.setCopyCount(1);  // the program asks for its copies itself
    // A PDF file is painted apart and written over the name chosen only when the job ends well.
    // Windows' own 打印到文件 ("FILE:") is the printer's: the system asks for that file's name.
    const bool ownPdf = printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
    printJob_ = ownPdf ? std::make_unique<PrintJob>(printer.outputFileName()) : std::make_unique<PrintJob>(printer);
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
  if (!ended && job->FilePath().isEmpty()) RenewPrinter();
  if (job->FileError() != 0) ShowPdfNotWritten(job->FilePath().toStdString(), job->FileError());
  job.reset();
  if (fallbackPdf_) {
    // The file was this job's: the next print asks for its own. The paper, orientation and
    // margins chosen in 打印设置 stay.
    fallbackPdf_ = false;
    if (printer_) {
      printer_->setOutputFileName(QString());
      printer_->setOutputFormat(QPrinter::NativeFormat);
      if (!fallbackPrinterName_.isEmpty()) printer_->setPrinterName(fallbackPrinterName_);
    }
  }
}

// Said as the workbook exports say it; the file that was there before is as it was.
void QtHost::ShowPdfNotWritten(const std::string& path, int reason) {
  std::error_code error;
  const bool kept = std::filesystem::exists(text::PathOf(path), error);
  const std::string old = kept ? "，原有的文件没有改动" : "";
  const std::string text = reason == vb::kDiskFull
                               ? "磁盘已满，PDF文件：" + path + "  没有保存" + old + "。请腾出磁盘空间后再试试。"
                               : "PDF文件：" + path + "  无法写入" + old + "，请检查该文件夹是否存在并可以写入。";
  MsgBox(text, ui::kOkOnly, ui::kInformation, "信息提示");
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
