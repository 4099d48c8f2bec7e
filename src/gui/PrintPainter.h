#pragma once
// Draws laid-out print pages with QPainter: the same code for the preview on screen, the printer
// and PDF files. Positions on the page are twips; the painter's device decides how many dots a
// twip is.
#include <QPageLayout>
#include <QPainter>
#include <QString>

#include <memory>
#include <vector>

#include "gui/PdfText.h"
#include "platform/print/Document.h"

class QBuffer;
class QPagedPaintDevice;
class QPdfWriter;

namespace gui {

// The faces of the fonts a painter of pages has drawn with, and their glyphs looked up so far:
// kept by whoever paints page after page (the preview widget, a print job).
class PageFonts {
 public:
  PageFonts();
  ~PageFonts();
  PageFonts(const PageFonts&) = delete;
  PageFonts& operator=(const PageFonts&) = delete;
  class Set;
  Set& Of() { return *set_; }

 private:
  std::unique_ptr<Set> set_;
};

// The rules of a page along the axes (each from one end to the other), in the painter's pen: on
// a screen or image as the filled runs of dots the lines give, elsewhere as the lines.
void DrawRules(QPainter& painter, const QList<QLineF>& lines);

// Draws `page` with its top-left corner at the painter's origin, `dotsPerTwip` device units a
// twip (a 96-dpi screen at 100 % is 96 / 1440). Fonts are sized for that scale too. The text is
// drawn glyph by glyph from the fonts' character maps; `drawn`, when given, notes which
// character each glyph stands for.
void PaintPage(QPainter& painter, const print::Page& page, double dotsPerTwip, PageFonts& fonts,
               DrawnGlyphs* drawn = nullptr);

// The pages of several documents, in order, as one print job on a printer or into a PDF file;
// each document keeps its own paper size and orientation. The job ends with End (or when
// destroyed).
class PrintJob {
 public:
  explicit PrintJob(QPagedPaintDevice& device);
  // Into the PDF file at `path`: painted in memory and written over the file, in one piece, only
  // when the whole job ended well; until then (and on any failure) the file stays as it was.
  explicit PrintJob(const QString& pdfPath);
  ~PrintJob();
  PrintJob(const PrintJob&) = delete;
  PrintJob& operator=(const PrintJob&) = delete;

  // Adds every page of the document, `copies` times over. False when the device could not be
  // painted on (the job is then over and writes nothing).
  bool Add(const print::Document& document, int copies = 1);
  // Laid-out pages on paper of that layout.
  bool Add(const std::vector<print::Page>& pages, const QPageLayout& layout, int copies = 1);
  // False when the device failed or the file could not be written (FileError says why).
  bool End();
  int PageCount() const { return pages_; }
  // A job into a file: its path, and why it was not written (61 a full disk, 76 no such folder,
  // 75 anything else); 0 when written or not yet ended.
  const QString& FilePath() const { return path_; }
  int FileError() const { return fileError_; }

 private:
  QString path_;
  std::unique_ptr<QBuffer> buffer_;
  std::unique_ptr<QPdfWriter> writer_;
  QPagedPaintDevice& device_;
  QPainter painter_;
  PageFonts fonts_;
  DrawnGlyphs drawn_;
  int pages_ = 0;
  bool failed_ = false;
  bool ended_ = false;
  int fileError_ = 0;
};

// Every page of the document onto a printer or PDF writer, one device page each, `copies` times
// over; the device's page size and orientation are set from the document. False when the device
// could not be painted on.
bool PaintDocument(QPagedPaintDevice& device, const print::Document& document, int copies = 1);

// The document as a PDF file at path. False when the file could not be written (the file as it
// was).
bool WritePdf(const print::Document& document, const QString& path);

}  // namespace gui
