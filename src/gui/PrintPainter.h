#pragma once
// Draws laid-out print pages with QPainter: the same code for the preview on screen, the printer
// and PDF files. Positions on the page are twips; the painter's device decides how many dots a
// twip is.
#include <QPainter>
#include <QString>

#include "platform/print/Document.h"

class QPagedPaintDevice;

namespace gui {

// Draws `page` with its top-left corner at the painter's origin, `dotsPerTwip` device units a
// twip (a 96-dpi screen at 100 % is 96 / 1440). Fonts are sized for that scale too.
void PaintPage(QPainter& painter, const print::Page& page, double dotsPerTwip);

// The pages of several documents, in order, as one print job on a printer or PDF writer; each
// document keeps its own paper size and orientation. The job ends with End (or when destroyed).
class PrintJob {
 public:
  explicit PrintJob(QPagedPaintDevice& device) : device_(device) {}
  ~PrintJob() { End(); }
  PrintJob(const PrintJob&) = delete;
  PrintJob& operator=(const PrintJob&) = delete;

  // Adds every page of the document, `copies` times over. False when the device could not be
  // painted on (the job is then over).
  bool Add(const print::Document& document, int copies = 1);
  bool End();
  int PageCount() const { return pages_; }

 private:
  QPagedPaintDevice& device_;
  QPainter painter_;
  int pages_ = 0;
  bool failed_ = false;
};

// Every page of the document onto a printer or PDF writer, one device page each, `copies` times
// over; the device's page size and orientation are set from the document. False when the device
// could not be painted on.
bool PaintDocument(QPagedPaintDevice& device, const print::Document& document, int copies = 1);

// The document as a PDF file at path. False when the file could not be written.
bool WritePdf(const print::Document& document, const QString& path);

}  // namespace gui
