#include "gui/PrintPainter.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRawFont>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "gui/Fonts.h"
#include "platform/text/PathText.h"
#include "platform/text/TextFile.h"
#include "platform/vb/Error.h"
#include "platform/ui/SameFont.h"

namespace gui {
namespace {

QColor FromLegacy(int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// A point is 20 twips; pixel sizes keep the text in step with the twip layout on any device.
int PixelSizeOf(const ui::FontSpec& wanted, double dotsPerTwip) {
  return std::max(1, static_cast<int>(wanted.size * 20 * dotsPerTwip + 0.5));
}

QFont ScaledFont(const ui::FontSpec& wanted, double dotsPerTwip) {
  QFont f = ToQFont(wanted);
  f.setPixelSize(PixelSizeOf(wanted, dotsPerTwip));
  return f;
}

Qt::Alignment HorizontalOf(int align) {
  return align == print::kAlignCenter ? Qt::AlignHCenter : align == print::kAlignRight ? Qt::AlignRight : Qt::AlignLeft;
}

// ---- Fonts -------------------------------------------------------------------------------

struct Glyph {
  quint32 index = 0;
  qreal advance = 0;
  int notedIn = 0;  // the DrawnGlyphs that has it
};

// One font file at one pixel size, and the glyphs of the characters looked up in it so far
// (glyph 0: the font has none for it).
class Face {
 public:
  explicit Face(QRawFont raw) : raw_(std::move(raw)), ascent_(raw_.ascent()), descent_(raw_.descent()) {}

  Glyph& Of(char32_t c) {
    auto [it, added] = glyphs_.try_emplace(c);
    if (added) {
      const char32_t one[] = {c};
      const QString s = QString::fromUcs4(one, 1);
      quint32 index[2] = {0, 0};
      int count = 2;
      if (raw_.glyphIndexesForChars(s.constData(), static_cast<int>(s.size()), index, &count) && count == 1 &&
          index[0] != 0) {
        QPointF advance;
        raw_.advancesForGlyphIndexes(index, &advance, 1, QRawFont::UseDesignMetrics);
        it->second.index = index[0];
        it->second.advance = advance.x();
      }
    }
    return it->second;
  }

  void Note(Glyph& g, char32_t c, DrawnGlyphs& drawn) {
    if (g.notedIn == drawn.Id()) return;
    if (postscriptName_.isEmpty()) postscriptName_ = PostscriptNameOf(raw_);
    drawn.Note(raw_, postscriptName_, g.index, c);
    g.notedIn = drawn.Id();
  }

  const QRawFont& Raw() const { return raw_; }
  qreal Ascent() const { return ascent_; }
  qreal Descent() const { return descent_; }

 private:
  QRawFont raw_;
  qreal ascent_, descent_;
  QByteArray postscriptName_;
  std::unordered_map<char32_t, Glyph> glyphs_;
};

// A font of the pages at one pixel size: its own face, and the CJK face its family list falls
// back on for characters the first lacks.
struct PageFont {
  ui::FontSpec asked;
  int pixels = 0;
  QFont font;
  std::unique_ptr<Face> own, fallback;
  bool slanted = false;  // italic asked for, the face upright: drawn slanted

  bool Is(const ui::FontSpec& s, int px) const {
    return px == pixels && ui::SameFont(s, asked);
  }
};

}  // namespace

namespace {

// Two faces are one when their name tables are (family and style are named there). Not through
// familyName(): the Windows font database makes engines with no family, where it reads past an
// empty list; without name tables, one engine is one face.
bool SameFace(const QRawFont& a, const QRawFont& b) {
  const QByteArray names = a.fontTable("name");
  if (names.isEmpty() && b.fontTable("name").isEmpty()) return a == b;
  return names == b.fontTable("name") && a.styleName() == b.styleName();
}

}  // namespace

// The fonts of the pages drawn so far, kept from page to page so that a page looks up only the
// characters no page drew before it.
class PageFonts::Set {
 public:
  PageFont& Of(const ui::FontSpec& asked, int pixels) {
    if (last_ && last_->Is(asked, pixels)) return *last_;
    for (auto& f : fonts_)
      if (f->Is(asked, pixels)) return *(last_ = f.get());
    auto f = std::make_unique<PageFont>();
    f->asked = asked;
    f->pixels = pixels;
    f->font = ToQFont(asked);
    f->font.setPixelSize(pixels);
    QRawFont own = QRawFont::fromFont(f->font);
    QRawFont cjk = QRawFont::fromFont(f->font, QFontDatabase::SimplifiedChinese);
    if (own.isValid()) f->own = std::make_unique<Face>(own);
    if (cjk.isValid() && (!own.isValid() || !SameFace(cjk, own)))
      f->fallback = std::make_unique<Face>(cjk);
    const QRawFont& first = own.isValid() ? own : cjk;
    f->slanted = asked.italic && first.style() == QFont::StyleNormal;
    fonts_.push_back(std::move(f));
    return *(last_ = fonts_.back().get());
  }

  // Every zoom of the preview gives sizes of its own: the fonts are let go now and then.
  void Trim() {
    if (fonts_.size() <= 64) return;
    fonts_.clear();
    last_ = nullptr;
  }

 private:
  std::vector<std::unique_ptr<PageFont>> fonts_;
  PageFont* last_ = nullptr;
};

PageFonts::PageFonts() : set_(std::make_unique<Set>()) {}
PageFonts::~PageFonts() = default;

namespace {

// The code points of UTF-8 text; a byte that starts no character stands for U+FFFD.
template <typename F>
void ForEachCodePoint(const std::string& s, F&& f) {
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char b = static_cast<unsigned char>(s[i]);
    int n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    char32_t c = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
    if (n == 0 || i + n > s.size()) {
      f(char32_t{0xFFFD});
      ++i;
      continue;
    }
    bool ok = true;
    for (int j = 1; j < n; ++j) {
      const unsigned char t = static_cast<unsigned char>(s[i + j]);
      ok = ok && (t & 0xC0) == 0x80;
      c = (c << 6) | (t & 0x3F);
    }
    f(ok ? c : char32_t{0xFFFD});
    i += ok ? n : 1;
  }
}

// ---- Text --------------------------------------------------------------------------------

struct Placed {
  Face* face;
  quint32 glyph;
  QPointF at;
};

// The glyphs of a page gathered per face, drawn in one run each.
class TextRuns {
 public:
  explicit TextRuns(DrawnGlyphs* drawn) : drawn_(drawn) {}

  // Places one line of text in the box (device units), vertically centred; false when a
  // character has no glyph in either face (the line is then the caller's to draw).
  bool Line(QPainter& p, PageFont& font, const std::string& text, const QRectF& box, int align, const QRectF& clip,
            bool squeezes) {
    line_.clear();
    Face* metrics = font.own ? font.own.get() : font.fallback.get();
    if (!metrics) return false;
    qreal x = 0;
    bool whole = true;
    ForEachCodePoint(text, [&](char32_t c) {
      if (!whole) return;
      Face* face = font.own.get();
      Glyph* g = face ? &face->Of(c) : nullptr;
      if ((!g || g->index == 0) && font.fallback) {
        face = font.fallback.get();
        g = &face->Of(c);
      }
      if (!g || g->index == 0) {
        whole = false;
        return;
      }
      if (drawn_) face->Note(*g, c, *drawn_);
      line_.push_back({face, g->index, QPointF(x, 0)});
      x += g->advance;
    });
    if (!whole) return false;
    if (line_.empty()) return true;
    // The layout measured the line on the screen's metrics; where the page's glyphs come out
    // wider than the box it was given, the line is drawn narrower rather than cut at the rule.
    const qreal squeeze = squeezes && x > box.width() && box.width() > 0 ? box.width() / x : 1;
    const qreal width = x * squeeze;
    qreal left = box.left();
    if (align == print::kAlignCenter) left += (box.width() - width) / 2;
    else if (align == print::kAlignRight) left = box.right() - width;
    const qreal baseline = box.top() + (box.height() - metrics->Ascent() - metrics->Descent()) / 2 + metrics->Ascent();
    constexpr qreal kSlack = 0.01;
    const bool overflows = left < clip.left() - kSlack || left + width > clip.right() + kSlack ||
                           baseline - metrics->Ascent() < clip.top() - kSlack ||
                           baseline + metrics->Descent() > clip.bottom() + kSlack;
    for (Placed& g : line_) g.at += QPointF(left, baseline);
    if (!overflows && !font.slanted && !font.asked.underline && squeeze == 1) {
      for (const Placed& g : line_) {
        Batch& b = BatchOf(g.face);
        b.glyphs.push_back(g.glyph);
        b.positions.push_back(g.at);
      }
      return true;
    }
    // A line that needs its own clip, slant or underline is drawn now.
    p.save();
    if (overflows) p.setClipRect(clip, Qt::IntersectClip);
    if (squeeze != 1) {
      p.translate(left, 0);
      p.scale(squeeze, 1);
      p.translate(-left, 0);
    }
    if (font.slanted) {
      // Slanted about the baseline, as an oblique face leans.
      p.translate(0, baseline);
      p.shear(-0.2, 0);
      p.translate(0, -baseline);
    }
    for (Face* face : {font.own.get(), font.fallback.get()}) {
      if (!face) continue;
      QList<quint32> glyphs;
      QList<QPointF> positions;
      for (const Placed& g : line_)
        if (g.face == face) glyphs.push_back(g.glyph), positions.push_back(g.at);
      if (glyphs.isEmpty()) continue;
      QGlyphRun run;
      run.setRawFont(face->Raw());
      run.setGlyphIndexes(glyphs);
      run.setPositions(positions);
      run.setUnderline(font.asked.underline);
      p.drawGlyphRun(QPointF(0, 0), run);
    }
    p.restore();
    return true;
  }

  void Flush(QPainter& p) {
    for (Batch& b : batches_) {
      if (b.glyphs.isEmpty()) continue;
      QGlyphRun run;
      run.setRawFont(b.face->Raw());
      run.setGlyphIndexes(b.glyphs);
      run.setPositions(b.positions);
      p.drawGlyphRun(QPointF(0, 0), run);
    }
    batches_.clear();
  }

 private:
  struct Batch {
    Face* face;
    QList<quint32> glyphs;
    QList<QPointF> positions;
  };
  Batch& BatchOf(Face* face) {
    if (lastBatch_ < batches_.size() && batches_[lastBatch_].face == face) return batches_[lastBatch_];
    for (lastBatch_ = 0; lastBatch_ < batches_.size(); ++lastBatch_)
      if (batches_[lastBatch_].face == face) return batches_[lastBatch_];
    batches_.push_back({face, {}, {}});
    return batches_.back();
  }

  DrawnGlyphs* drawn_;
  std::vector<Placed> line_;
  std::vector<Batch> batches_;
  std::size_t lastBatch_ = 0;
};

// A line the fonts cannot draw glyph by glyph (a character neither face has): as Qt lays it out,
// with whatever font it finds.
void DrawLaidOut(QPainter& p, const ui::FontSpec& font, double k, const std::string& text, const QRectF& box, int align,
                 const QRectF& clip) {
  p.save();
  p.setClipRect(clip, Qt::IntersectClip);
  p.setFont(ScaledFont(font, k));
  p.drawText(box, HorizontalOf(align) | Qt::AlignVCenter | Qt::TextDontClip, ToQString(text));
  p.restore();
}

// ---- Rules -------------------------------------------------------------------------------

// The rules of a page along one direction, gathered per line (a row's top, a column's side) and
// joined where the cells' rules meet, so that each is drawn once. Twips.
class Rules {
 public:
  // A rule along the line at `at` (y of a horizontal rule, x of a vertical one), from `from` to
  // `to` the other way.
  void Add(double at, double from, double to) {
    // The cells' sums round apart by far less than the quarter twip a line is told by.
    auto [it, added] = lineOf_.try_emplace(std::llround(at * 4), lines_.size());
    if (added) lines_.push_back({at, {}});
    lines_[it->second].spans.push_back({from, to});
  }

  template <typename F>
  void Each(F&& draw) {
    constexpr double kMeet = 0.5;  // twips
    for (Line& line : lines_) {
      // Cells come row by row: a line's rules are mostly in order already.
      auto before = [](const Span& a, const Span& b) { return a.from < b.from; };
      if (!std::is_sorted(line.spans.begin(), line.spans.end(), before))
        std::sort(line.spans.begin(), line.spans.end(), before);
      Span joined = line.spans.front();
      for (const Span& s : line.spans) {
        if (s.from <= joined.to + kMeet) {
          joined.to = std::max(joined.to, s.to);
          continue;
        }
        draw(line.at, joined.from, joined.to);
        joined = s;
      }
      draw(line.at, joined.from, joined.to);
    }
  }

 private:
  struct Span {
    double from, to;
  };
  struct Line {
    double at;
    std::vector<Span> spans;
  };
  std::unordered_map<long long, std::size_t> lineOf_;
  std::vector<Line> lines_;
};

// The pixels Qt's raster engine sets for a solid line one dot wide (its cosmetic stroker, no
// rounding of old): the coordinates cut to 26.6 fixed point toward zero, the cross axis floored,
// the run along the line from the start's dot to the end's, half a dot added at each end for the
// square cap. Only lines along an axis are asked for; an empty rectangle for none.
QRect RuleDots(const QPointF& a, const QPointF& b) {
  const auto fixed = [](qreal v) { return static_cast<int>(v * 64.); };
  int x1 = fixed(a.x()), y1 = fixed(a.y()), x2 = fixed(b.x()), y2 = fixed(b.y());
  if (x1 == x2 && y1 == y2) return {};  // shorter than a 64th of a dot: the stroker draws nothing
  if (std::abs(x2 - x1) >= std::abs(y2 - y1)) {  // along x (the stroker's horizontal case)
    if (x1 > x2) std::swap(x1, x2);
    const int from = ((x1 - 32) + 32) >> 6, to = ((x2 + 32) + 32) >> 6;
    return QRect(from, y1 >> 6, to - from, 1);
  }
  if (y1 > y2) std::swap(y1, y2);
  const int from = ((y1 - 32) + 32) >> 6, to = ((y2 + 32) + 32) >> 6;
  return QRect(x1 >> 6, from, 1, to - from);
}

}  // namespace

void DrawRules(QPainter& p, const QList<QLineF>& lines) {
  if (lines.isEmpty()) return;
  // The raster engine strokes a one-dot line dot by dot; filled as rectangles, the same dots are a
  // run of a row each. Elsewhere (a PDF file, a printer, a scaled painter, a wider pen) the lines
  // are drawn as lines.
  const QTransform device = p.deviceTransform();
  const QPen& pen = p.pen();
  const bool dots = p.paintEngine() && p.paintEngine()->type() == QPaintEngine::Raster &&
                    device.type() <= QTransform::TxTranslate && pen.style() == Qt::SolidLine &&
                    pen.brush().style() == Qt::SolidPattern && pen.color().alpha() == 255 &&
                    pen.capStyle() == Qt::SquareCap && pen.widthF() <= 1 && !p.testRenderHint(QPainter::Antialiasing) &&
                    p.compositionMode() == QPainter::CompositionMode_SourceOver;
  if (!dots) {
    p.drawLines(lines);
    return;
  }
  // Each line is stroked on its own and the pen is opaque: which way they are drawn, and in what
  // order, does not change a dot.
  QList<QLineF> others;  // a dot, a slanted line, or one far off: the stroker's own cases
  std::vector<QRect> runs;
  runs.reserve(static_cast<std::size_t>(lines.size()));
  constexpr qreal kFar = 1 << 20;  // dots; the stroker clips such lines before its fixed point
  for (const QLineF& l : lines) {
    const QPointF a = device.map(l.p1()), b = device.map(l.p2());
    const bool far = std::max({std::abs(a.x()), std::abs(a.y()), std::abs(b.x()), std::abs(b.y())}) > kFar;
    if (l.p1() == l.p2() || (l.x1() != l.x2() && l.y1() != l.y2()) || far) others.push_back(l);
    else runs.push_back(RuleDots(a, b));
  }
  p.save();
  p.setWorldTransform(QTransform());
  // What is left of the device's mapping once the world's is gone: a whole number of dots (the
  // widget's place in its window's backing store).
  const QTransform base = p.deviceTransform();
  const QPoint shift(static_cast<int>(base.dx()), static_cast<int>(base.dy()));
  const bool whole = base.type() <= QTransform::TxTranslate && base.dx() == shift.x() && base.dy() == shift.y();
  if (whole) {
    const QColor colour = pen.color();
    for (const QRect& r : runs)
      if (!r.isEmpty()) p.fillRect(r.translated(-shift), colour);
  }
  p.restore();
  if (!whole) others = lines;
  if (!others.isEmpty()) p.drawLines(others);
}

void PaintPage(QPainter& p, const print::Page& page, double k, PageFonts& pageFonts, DrawnGlyphs* drawn) {
  p.save();
  p.fillRect(QRectF(0, 0, page.width * k, page.height * k), Qt::white);
  for (const print::PageCell& cell : page.cells)
    if (cell.backColor) p.fillRect(QRectF(cell.x * k, cell.y * k, cell.width * k, cell.height * k), FromLegacy(*cell.backColor));

  Rules across, down;
  for (const print::PageCell& c : page.cells) {
    if (c.edges.top) across.Add(c.y, c.x, c.x + c.width);
    if (c.edges.bottom) across.Add(c.y + c.height, c.x, c.x + c.width);
    if (c.edges.left) down.Add(c.x, c.y, c.y + c.height);
    if (c.edges.right) down.Add(c.x + c.width, c.y, c.y + c.height);
  }
  QList<QLineF> lines;
  across.Each([&](double y, double from, double to) { lines.push_back(QLineF(from * k, y * k, to * k, y * k)); });
  down.Each([&](double x, double from, double to) { lines.push_back(QLineF(x * k, from * k, x * k, to * k)); });
  QPen pen(Qt::black);
  pen.setWidthF(std::max(1.0, 15 * k));
  p.setPen(pen);
  DrawRules(p, lines);

  PageFonts::Set& fonts = pageFonts.Of();
  fonts.Trim();
  TextRuns runs(drawn);
  for (const print::PageCell& cell : page.cells) {
    if (cell.lines.empty()) continue;
    PageFont& font = fonts.Of(cell.font, PixelSizeOf(cell.font, k));
    double textHeight = cell.lines.size() * cell.lineHeight;
    double inner = cell.height - 2 * print::kCellPadY;
    double y = cell.y + print::kCellPadY;
    if (cell.valign == print::kVAlignCenter) y += (inner - textHeight) / 2;
    else if (cell.valign == print::kVAlignBottom) y += inner - textHeight;
    const QRectF clip(cell.x * k, cell.y * k, cell.width * k, cell.height * k);
    for (const std::string& line : cell.lines) {
      const QRectF box((cell.x + print::kCellPadX) * k, y * k, (cell.width - 2 * print::kCellPadX) * k, cell.lineHeight * k);
      y += cell.lineHeight;
      // A line wholly outside its cell is not drawn, nor written into the file's text.
      if (!box.intersects(clip)) continue;
      if (!runs.Line(p, font, line, box, cell.align, clip, true)) DrawLaidOut(p, cell.font, k, line, box, cell.align, clip);
    }
  }
  // Flowing text is never clipped: its box is the page.
  const QRectF paper(-1e6, -1e6, 2e6, 2e6);
  for (const print::PageText& t : page.texts) {
    PageFont& font = fonts.Of(t.font, PixelSizeOf(t.font, k));
    const QRectF box(t.x * k, t.y * k, t.width * k, t.height * k);
    if (!runs.Line(p, font, t.text, box, print::kAlignLeft, paper, false)) DrawLaidOut(p, t.font, k, t.text, box, print::kAlignLeft, paper);
  }
  runs.Flush(p);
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

QPdfWriter& NewPdfWriter(std::unique_ptr<QBuffer>& buffer, std::unique_ptr<QPdfWriter>& writer) {
  buffer = std::make_unique<QBuffer>();
  buffer->open(QIODevice::WriteOnly);
  writer = std::make_unique<QPdfWriter>(buffer.get());
  writer->setResolution(1440 / 2);  // half a twip a dot
  writer->setCreator(QStringLiteral("hydsuite"));
  return *writer;
}

}  // namespace

PrintJob::PrintJob(QPagedPaintDevice& device) : device_(device) {}

PrintJob::PrintJob(const QString& pdfPath) : path_(pdfPath), device_(NewPdfWriter(buffer_, writer_)) {}

PrintJob::~PrintJob() {
  if (!ended_) End();
}

bool PrintJob::Add(const print::Document& document, int copies) {
  if (failed_ || ended_) return false;
  return Add(document.Pages(), PageLayoutOf(document), copies);
}

bool PrintJob::Add(const std::vector<print::Page>& pages, const QPageLayout& layout, int copies) {
  if (failed_ || ended_) return false;
  if (pages.empty() || copies < 1) return true;
  // A new page layout applies from the next page on; set before the first page or a new page.
  device_.setPageLayout(layout);
  if (!painter_.isActive() && (pages_ > 0 || !painter_.begin(&device_))) return !(failed_ = true);
  // The device's dots a twip, from its resolution.
  const double k = device_.logicalDpiX() / 1440.0;
  for (int copy = 0; copy < copies; ++copy)
    for (const print::Page& page : pages) {
      if (pages_ > 0 && !device_.newPage()) return !(failed_ = true);
      PaintPage(painter_, page, k, fonts_, writer_ ? &drawn_ : nullptr);
      ++pages_;
    }
  return true;
}

bool PrintJob::End() {
  if (ended_) return !failed_ && fileError_ == 0;
  ended_ = true;
  if (painter_.isActive() && !painter_.end()) failed_ = true;
  if (failed_ || !writer_) return !failed_;
  // A job of no page writes no file.
  if (pages_ == 0) return true;
  try {
    const QByteArray pdf = MendTextLayer(buffer_->data(), drawn_);
    text::WriteFileAtomic(text::PathOf(ToStd(path_)), std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
  } catch (const vb::Error& e) {
    fileError_ = e.Number();
  } catch (const std::exception&) {
    fileError_ = vb::kPathFileAccess;
  }
  return fileError_ == 0;
}

bool PaintDocument(QPagedPaintDevice& device, const print::Document& document, int copies) {
  PrintJob job(device);
  return job.Add(document, copies) && job.End();
}

bool WritePdf(const print::Document& document, const QString& path) {
  PrintJob job(path);
  return job.Add(document) && job.End();
}

}  // namespace gui
