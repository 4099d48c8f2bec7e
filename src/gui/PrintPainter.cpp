#include "gui/PrintPainter.h"

#include <QPagedPaintDevice>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include "gui/Fonts.h"

namespace gui {
namespace {

QColor FromLegacy(int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

QFont ScaledFont(const ui::FontSpec& wanted, double dotsPerTwip) {
  QFont f = ToQFont(wanted);
  // A point is 20 twips; pixel sizes keep the text in step with the twip layout on any device.
  f.setPixelSize(std::max(1, static_cast<int>(wanted.size * 20 * dotsPerTwip + 0.5)));
  return f;
}

Qt::Alignment HorizontalOf(int align) {
  return align == print::kAlignCenter ? Qt::AlignHCenter : align == print::kAlignRight ? Qt::AlignRight : Qt::AlignLeft;
}

}  // namespace

void PaintPage(QPainter& p, const print::Page& page, double k) {
  p.save();
  p.fillRect(QRectF(0, 0, page.width * k, page.height * k), Qt::white);
  for (const print::PageCell& cell : page.cells) {
    QRectF r(cell.x * k, cell.y * k, cell.width * k, cell.height * k);
    if (cell.backColor) p.fillRect(r, FromLegacy(*cell.backColor));
  }
  QPen pen(Qt::black);
  pen.setWidthF(std::max(1.0, 15 * k));
  p.setPen(pen);
  for (const print::PageCell& cell : page.cells) {
    QRectF r(cell.x * k, cell.y * k, cell.width * k, cell.height * k);
    if (cell.edges.left) p.drawLine(r.topLeft(), r.bottomLeft());
    if (cell.edges.top) p.drawLine(r.topLeft(), r.topRight());
    if (cell.edges.right) p.drawLine(r.topRight(), r.bottomRight());
    if (cell.edges.bottom) p.drawLine(r.bottomLeft(), r.bottomRight());
  }
  for (const print::PageCell& cell : page.cells) {
    if (cell.lines.empty()) continue;
    p.setFont(ScaledFont(cell.font, k));
    double textHeight = cell.lines.size() * cell.lineHeight;
    double inner = cell.height - 2 * print::kCellPadY;
    double y = cell.y + print::kCellPadY;
    if (cell.valign == print::kVAlignCenter) y += (inner - textHeight) / 2;
    else if (cell.valign == print::kVAlignBottom) y += inner - textHeight;
    p.save();
    p.setClipRect(QRectF(cell.x * k, cell.y * k, cell.width * k, cell.height * k));
    for (const std::string& line : cell.lines) {
      QRectF lr((cell.x + print::kCellPadX) * k, y * k, (cell.width - 2 * print::kCellPadX) * k, cell.lineHeight * k);
      p.drawText(lr, HorizontalOf(cell.align) | Qt::AlignVCenter | Qt::TextDontClip, ToQString(line));
      y += cell.lineHeight;
    }
    p.restore();
  }
  for (const print::PageText& t : page.texts) {
    p.setFont(ScaledFont(t.font, k));
    p.drawText(QRectF(t.x * k, t.y * k, t.width * k, t.height * k), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip,
               ToQString(t.text));
  }
  p.restore();
}

namespace {

QPageLayout PageLayoutOf(const print::Document& document) {
  QPageSize size(QSizeF(document.PageWidth() / 1440 * 72, document.PageHeight() / 1440 * 72), QPageSize::Point);
  if (document.PaperSize() == print::kPaperA4) size = QPageSize(QPageSize::A4);
  if (document.PaperSize() == print::kPaperA3) size = QPageSize(QPageSize::A3);
  QPageLayout layout(size, document.Orientation() == print::kLandscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                     QMarginsF(0, 0, 0, 0));
  layout.setMode(QPageLayout::FullPageMode);
  return layout;
}

}  // namespace

bool PrintJob::Add(const print::Document& document, int copies) {
  if (failed_) return false;
  const std::vector<print::Page> pages = document.Pages();
  if (pages.empty() || copies < 1) return true;
  // A new page layout applies from the next page on; set before the first page or a new page.
  device_.setPageLayout(PageLayoutOf(document));
  if (!painter_.isActive() && (pages_ > 0 || !painter_.begin(&device_))) return !(failed_ = true);
  // The device's dots a twip, from its resolution.
  const double k = device_.logicalDpiX() / 1440.0;
  for (int copy = 0; copy < copies; ++copy)
    for (const print::Page& page : pages) {
      if (pages_ > 0 && !device_.newPage()) return !(failed_ = true);
      PaintPage(painter_, page, k);
      ++pages_;
    }
  return true;
}

bool PrintJob::End() {
  if (!painter_.isActive()) return !failed_;
  return painter_.end() && !failed_;
}

bool PaintDocument(QPagedPaintDevice& device, const print::Document& document, int copies) {
  PrintJob job(device);
  return job.Add(document, copies) && job.End();
}

bool WritePdf(const print::Document& document, const QString& path) {
  QPdfWriter writer(path);
  writer.setResolution(1440 / 2);  // half a twip a dot
  writer.setCreator(QStringLiteral("hydsuite"));
  return PaintDocument(writer, document);
}

}  // namespace gui
