#include "platform/print/Layout.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/print/Document.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Host.h"
#include "platform/ui/SameFont.h"

namespace print {
namespace {

// A figure (an amount, a quantity, an item number, a rate): one line of digits, signs and
// separators, which must never lose a character to a break.
bool IsFigure(std::string_view s) {
  bool digit = false;
  for (char ch : s) {
    const unsigned char u = static_cast<unsigned char>(ch);
    if (u >= 0x80 || u <= ' ') return false;
    digit = digit || (ch >= '0' && ch <= '9');
  }
  return digit;
}

// Texts looked up by their bytes without making a string of them.
struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// What the layout settled for one anchor cell: how many lines it draws (0: none; 1: its text,
// unless WrapText gave the lines) and, for a figure drawn smaller to fit, the size.
struct CellPlan {
  int lines = 0;
  int wrapped = -1;  // into TablePlan::wrapped
  double shrunkSize = 0;
};

// A table measured and its rows placed, ready to give each page its cells.
struct TablePlan {
  const Table* table = nullptr;
  int rows = 0, cols = 0;
  CoverMap covered;
  std::vector<double> xs;
  std::vector<CellPlan> cells;  // [(r-1)·cols + c-1]
  std::vector<std::vector<std::string>> wrapped;
  std::vector<double> heights, rowY;
  std::vector<int> rowPage;  // -1: hidden
  int tallestSpan = 1;       // the most rows a cell spans
  // The first row placed on each page from firstPage on; pages the table only passes hold the
  // row of the next page.
  int firstPage = -1;
  std::vector<int> pageStart;
};

class Paginator {
 public:
  // keep: the tables' plans are kept, so that the cells of a page are placed when it is asked
  // for; without it each table's cells are placed as soon as it is planned.
  Paginator(const Document& doc, bool keep)
      : doc_(doc), host_(doc.Host()), keep_(keep), top_(doc.marginTop),
        bottom_(doc.PageHeight() - doc.marginBottom), left_(doc.marginLeft),
        right_(doc.PageWidth() - doc.marginRight) {
    NewPage();
  }

  // A text's width in its font, measured once a layout: a table repeats its units, captions and
  // names on every sheet, and measuring one is shaping it.
  double Width(const ui::FontSpec& font, const std::string& text) {
    FontWidths& f = WidthsOf(font);
    if (const auto it = f.widths.find(std::string_view(text)); it != f.widths.end()) return it->second;
    const double w = host_.TextWidth(font, text);
    f.widths.emplace(text, w);
    return w;
  }

  // Every block laid out: the text lines placed, and the tables planned (and placed, unless kept).
  void Run() {
    for (const Block& block : doc_.Blocks()) {
      if (auto line = std::get_if<TextLine>(&block)) {
        LayLine(*line);
      } else {
        TablePlan plan;
        if (!PlanTable(std::get<Table>(block), plan)) continue;
        if (keep_) plans_.push_back(std::move(plan));
        else PlaceCells(plan, -1);
      }
    }
  }

  std::vector<Page>& Pages() { return pages_; }

  // The cells of page `page` from the kept plans, in the order a whole layout gives them.
  void PlacePage(int page) {
    for (TablePlan& plan : plans_)
      if (plan.firstPage >= 0 && page >= plan.firstPage) PlaceCells(plan, page);
  }

 private:
  struct FontWidths {
    ui::FontSpec font;
    std::unordered_map<std::string, double, TextHash, std::equal_to<>> widths;
  };
  FontWidths& WidthsOf(const ui::FontSpec& font) {
    if (lastWidths_ < widths_.size() && ui::SameFont(widths_[lastWidths_].font, font)) return widths_[lastWidths_];
    for (lastWidths_ = 0; lastWidths_ < widths_.size(); ++lastWidths_)
      if (ui::SameFont(widths_[lastWidths_].font, font)) return widths_[lastWidths_];
    widths_.push_back({font, {}});
    return widths_.back();
  }
  // The host's line height of a font, asked once a font.
  double Height(const ui::FontSpec& font) {
    if (lastHeight_ < heights_.size() && ui::SameFont(heights_[lastHeight_].first, font))
      return heights_[lastHeight_].second;
    for (lastHeight_ = 0; lastHeight_ < heights_.size(); ++lastHeight_)
      if (ui::SameFont(heights_[lastHeight_].first, font)) return heights_[lastHeight_].second;
    heights_.emplace_back(font, host_.TextHeight(font));
    return heights_.back().second;
  }

  void NewPage() {
    Page page;
    page.width = doc_.PageWidth();
    page.height = doc_.PageHeight();
    pages_.push_back(std::move(page));
    y_ = top_;
  }
  // Moves to a new page when height does not fit below what the page already holds.
  void Reserve(double height) {
    if (y_ + height > bottom_ && y_ > top_) NewPage();
  }

  void LayLine(const TextLine& line) {
    if (line.newPage && y_ > top_) NewPage();
    double height = Height(line.font);
    for (const TextPiece& p : line.pieces) height = std::max(height, Height(p.font));
    if (line.pieces.size() == 1 && Width(line.pieces[0].font, line.pieces[0].text) > right_ - left_) {
      const TextPiece& p = line.pieces[0];
      for (const std::string& part : WrapText(host_, p.font, p.text, right_ - left_))
        LayLine(TextLine{{{part, p.font, p.align}}, line.font});
      return;
    }
    Reserve(height);
    // Left pieces run on from the left margin, right pieces end at the right margin, centred
    // pieces sit together in the middle.
    double leftX = left_, rightW = 0, centreW = 0;
    for (const TextPiece& p : line.pieces) {
      double w = Width(p.font, p.text);
      if (p.align == kAlignRight) rightW += w;
      else if (p.align == kAlignCenter) centreW += w;
    }
    double centreX = left_ + (right_ - left_ - centreW) / 2, rightX = right_ - rightW;
    for (const TextPiece& p : line.pieces) {
      double w = Width(p.font, p.text);
      double& x = p.align == kAlignRight ? rightX : p.align == kAlignCenter ? centreX : leftX;
      pages_.back().texts.push_back({x, y_, w, height, p.text, p.font});
      x += w;
    }
    y_ += height;
  }

  // Measures the table, wraps its cells and places its rows on the pages; false for a table
  // without cells, which takes no room.
  bool PlanTable(const Table& t, TablePlan& plan) {
    if (t.Rows() == 0 || t.Cols() == 0) return false;
    const int rows = t.Rows(), cols = t.Cols();
    plan.table = &t;
    plan.rows = rows;
    plan.cols = cols;
    plan.covered = t.Covered();
    const auto& covered = plan.covered;
    // Column widths: unset columns share what the set ones leave (never below nothing).
    std::vector<double> widths(cols);
    double setTotal = 0;
    int unset = 0;
    for (int c = 1; c <= cols; ++c) {
      if (auto w = t.ColWidth(c)) setTotal += *w;
      else ++unset;
    }
    double share = unset ? std::max(0.0, (right_ - left_ - setTotal) / unset) : 0;
    for (int c = 1; c <= cols; ++c) widths[c - 1] = t.ColWidth(c).value_or(share);

    // Every anchor cell measured once, unwrapped.
    std::vector<double> measured(static_cast<std::size_t>(rows) * cols, 0);
    for (int r = 1; r <= rows; ++r)
      for (int c = 1; c <= cols; ++c)
        if (!covered(r, c)) {
          const Cell& cell = t.At(r, c);
          if (!cell.text.empty()) measured[(r - 1) * cols + c - 1] = Width(cell.font, cell.text);
        }
    FitFigureColumns(t, covered, measured, widths);
    plan.xs.assign(cols + 1, left_);
    for (int c = 0; c < cols; ++c) plan.xs[c + 1] = plan.xs[c] + widths[c];
    const std::vector<double>& xs = plan.xs;

    // The lines and font of every anchor cell, and the heights of the rows. A figure too wide
    // for its cell is drawn smaller rather than broken; only where even the smallest size does
    // not hold it does it wrap. A cell without room inside its padding (a hidden column) draws
    // nothing, so its text is not on the page at all.
    plan.cells.assign(static_cast<std::size_t>(rows) * cols, CellPlan{});
    plan.heights.assign(rows, 0);
    std::vector<double>& heights = plan.heights;
    for (int r = 1; r <= rows; ++r) {
      double h = Height(t.At(r, 1).font) + 2 * kCellPadY, grown = 0;
      const std::optional<double> fixed = t.RowHeight(r);
      for (int c = 1; c <= cols; ++c) {
        if (covered(r, c)) continue;
        const Cell& cell = t.At(r, c);
        plan.tallestSpan = std::max(plan.tallestSpan, cell.rowSpan);
        int lastCol = std::min(cols, c + cell.colSpan - 1);
        double inner = std::max(0.0, xs[lastCol] - xs[c - 1] - 2 * kCellPadX);
        if (inner <= 0 || cell.text.empty()) continue;
        CellPlan& cp = plan.cells[(r - 1) * cols + c - 1];
        const double wide = measured[(r - 1) * cols + c - 1];
        if (wide > inner && IsFigure(cell.text)) {
          if (auto smaller = ShrunkToFit(cell.font, cell.text, wide, inner)) {
            cp.shrunkSize = smaller->size;
            cp.lines = 1;
          }
        }
        if (cp.lines == 0) {
          if (wide <= inner && cell.text.find_first_of("\r\n") == std::string::npos) {
            cp.lines = 1;
          } else {
            cp.wrapped = static_cast<int>(plan.wrapped.size());
            plan.wrapped.push_back(WrapText(host_, cell.font, cell.text, inner, wide));
            cp.lines = static_cast<int>(plan.wrapped.back().size());
          }
        }
        if (cell.rowSpan > 1) continue;
        const double need = cp.lines * LineHeight(cell, cp) + 2 * kCellPadY;
        h = std::max(h, need);
        if (cp.lines > 1) grown = std::max(grown, need);
      }
      // A row of a set height keeps it, unless a cell's lines need more (a single line may sit
      // tighter than its padding): the row then grows to hold them, so nothing wrapped is cut off.
      // A height of 0 stays hidden.
      heights[r - 1] = !fixed ? h : *fixed <= 0 ? 0 : std::max(*fixed, grown);
    }
    // A row-spanned cell that needs more than its rows give grows its last shown row.
    for (int r = 1; r <= rows; ++r)
      for (int c = 1; c <= cols; ++c) {
        const Cell& cell = t.At(r, c);
        if (covered(r, c) || cell.rowSpan == 1) continue;
        int lastRow = std::min(rows, r + cell.rowSpan - 1);
        while (lastRow > r && heights[lastRow - 1] <= 0) --lastRow;
        if (heights[lastRow - 1] <= 0) continue;
        const CellPlan& cp = plan.cells[(r - 1) * cols + c - 1];
        double need = cp.lines * LineHeight(cell, cp) + 2 * kCellPadY, have = 0;
        for (int rr = r; rr <= lastRow; ++rr) have += heights[rr - 1];
        if (need > have && (cp.lines > 1 || !t.RowHeight(lastRow))) heights[lastRow - 1] += need - have;
      }

    // Place the rows, page by page.
    plan.rowPage.assign(rows, -1);
    plan.rowY.assign(rows, 0);
    for (int r = 1; r <= rows; ++r) {
      if (heights[r - 1] <= 0) continue;  // hidden
      Reserve(heights[r - 1]);
      const int page = static_cast<int>(pages_.size()) - 1;
      if (plan.firstPage < 0) plan.firstPage = page;
      while (plan.firstPage + static_cast<int>(plan.pageStart.size()) <= page) plan.pageStart.push_back(r);
      plan.rowPage[r - 1] = page;
      plan.rowY[r - 1] = y_;
      y_ += heights[r - 1];
    }
    return true;
  }

  // The line height of a cell's font as drawn; the font is copied only for a figure drawn smaller.
  double LineHeight(const Cell& cell, const CellPlan& cp) {
    return cp.shrunkSize > 0 ? Height(FontOf(cell, cp)) : Height(cell.font);
  }

  static ui::FontSpec FontOf(const Cell& cell, const CellPlan& cp) {
    ui::FontSpec f = cell.font;
    if (cp.shrunkSize > 0) f.size = cp.shrunkSize;
    return f;
  }

  // Each anchor cell: one piece per page its visible rows fall on; the text goes with the first.
  // page -1: every page; else only the pieces on that page, from the anchors that reach it.
  void PlaceCells(TablePlan& plan, int page) {
    const Table& t = *plan.table;
    int fromRow = 1, toRow = plan.rows;
    if (page >= 0) {
      const int k = page - plan.firstPage;
      if (plan.firstPage < 0 || k >= static_cast<int>(plan.pageStart.size())) return;
      fromRow = std::max(1, plan.pageStart[k] - (plan.tallestSpan - 1));
      toRow = k + 1 < static_cast<int>(plan.pageStart.size()) ? plan.pageStart[k + 1] - 1 : plan.rows;
    }
    for (int r = fromRow; r <= toRow; ++r)
      for (int c = 1; c <= plan.cols; ++c) {
        if (plan.covered(r, c)) continue;
        const Cell& cell = t.At(r, c);
        const CellPlan& cp = plan.cells[(r - 1) * plan.cols + c - 1];
        int lastRow = std::min(plan.rows, r + cell.rowSpan - 1);
        int lastCol = std::min(plan.cols, c + cell.colSpan - 1);
        std::optional<Edges> edges;
        bool first = true;
        for (int rr = r; rr <= lastRow;) {
          if (plan.rowPage[rr - 1] < 0) { ++rr; continue; }
          const int on = plan.rowPage[rr - 1];
          double y0 = plan.rowY[rr - 1], y1 = y0;
          for (; rr <= lastRow && (plan.rowPage[rr - 1] == on || plan.rowPage[rr - 1] < 0); ++rr)
            if (plan.rowPage[rr - 1] == on) y1 = plan.rowY[rr - 1] + plan.heights[rr - 1];
          const bool text = first;
          first = false;
          if (page >= 0 && on != page) continue;
          if (!edges) edges = CellEdges(t, doc_.tableBorder, r, c);
          PageCell pc;
          pc.x = plan.xs[c - 1];
          pc.y = y0;
          pc.width = plan.xs[lastCol] - plan.xs[c - 1];
          pc.height = y1 - y0;
          pc.font = FontOf(cell, cp);
          pc.lineHeight = Height(pc.font);
          pc.align = cell.align;
          pc.valign = cell.valign;
          pc.backColor = cell.backColor;
          pc.edges = *edges;
          if (text && cp.lines > 0) {
            if (cp.wrapped < 0) pc.lines.push_back(cell.text);
            else if (keep_) pc.lines = plan.wrapped[cp.wrapped];
            else pc.lines = std::move(plan.wrapped[cp.wrapped]);
          }
          pages_[on].cells.push_back(std::move(pc));
        }
      }
  }

  // The widest figure of each column is held whole where the table has room to spare: a column
  // too narrow for one of its figures takes width from columns wider than anything they hold, and
  // the table keeps its width.
  void FitFigureColumns(const Table& t, const CoverMap& covered,
                        const std::vector<double>& measured, std::vector<double>& widths) const {
    const int cols = t.Cols();
    std::vector<double> content(cols, 0), figure(cols, 0);
    for (int r = 1; r <= t.Rows(); ++r) {
      if (auto h = t.RowHeight(r); h && *h <= 0) continue;
      for (int c = 1; c <= cols; ++c) {
        if (covered(r, c)) continue;
        const Cell& cell = t.At(r, c);
        if (cell.colSpan > 1 || cell.text.empty()) continue;
        const double need = measured[(r - 1) * cols + c - 1] + 2 * kCellPadX;
        content[c - 1] = std::max(content[c - 1], need);
        if (IsFigure(cell.text)) figure[c - 1] = std::max(figure[c - 1], need);
      }
    }
    // Figures first; then a name or caption that would wrap takes what room is left.
    ShareSpareRoom(figure, content, widths);
    std::vector<double> text(cols, 0);
    for (int c = 0; c < cols; ++c) text[c] = content[c] > figure[c] ? content[c] : 0;
    ShareSpareRoom(text, content, widths);
  }

  // Columns narrower than their `need` take width from columns wider than their `content`, as
  // far as that spare room goes, each in proportion; the table keeps its width.
  static void ShareSpareRoom(const std::vector<double>& need, const std::vector<double>& content,
                             std::vector<double>& widths) {
    const std::size_t cols = widths.size();
    double short_ = 0, spare = 0;
    std::vector<double> lack(cols, 0), room(cols, 0);
    for (std::size_t c = 0; c < cols; ++c) {
      if (widths[c] <= 2 * kCellPadX) continue;  // hidden: neither gives nor takes
      lack[c] = std::max(0.0, need[c] - widths[c]);
      // A column gives at most half its width, so that one left empty on a sheet keeps its place.
      room[c] = lack[c] > 0 ? 0 : std::max(0.0, widths[c] - std::max(content[c], widths[c] / 2));
      short_ += lack[c];
      spare += room[c];
    }
    if (short_ <= 0 || spare <= 0) return;
    const double moved = std::min(short_, spare);
    for (std::size_t c = 0; c < cols; ++c) widths[c] += lack[c] * moved / short_ - room[c] * moved / spare;
  }

  // The font a figure of width `wide` is drawn in to fit `inner` twips: the cell's own, half
  // points smaller, down to half its size (and never below 5 points); nullopt when even that is
  // too wide.
  std::optional<ui::FontSpec> ShrunkToFit(const ui::FontSpec& font, const std::string& text, double wide,
                                          double inner) const {
    const double smallest = std::max(5.0, font.size / 2);
    ui::FontSpec f = font;
    f.size = std::floor(font.size * inner / wide * 2) / 2;
    for (; f.size >= smallest; f.size -= 0.5)
      if (host_.TextWidth(f, text) <= inner) return f;
    return std::nullopt;
  }

  const Document& doc_;
  ui::Host& host_;
  const bool keep_;
  double top_, bottom_, left_, right_;
  double y_ = 0;
  std::vector<Page> pages_;
  std::vector<TablePlan> plans_;
  std::vector<FontWidths> widths_;
  std::size_t lastWidths_ = 0;
  std::vector<std::pair<ui::FontSpec, double>> heights_;
  std::size_t lastHeight_ = 0;
};

// The closing punctuation of Chinese and Latin text.
bool NeverStartsALine(std::string_view c) {
  static constexpr std::string_view kClosing[] = {"）", "】", "》", "」", "』", "〕", "，", "。", "、", "；",
                                                  "：", "！", "？", ")", "]", "}", ",", ".", ";", ":", "!", "?"};
  return std::find(std::begin(kClosing), std::end(kClosing), c) != std::end(kClosing);
}


}  // namespace

std::vector<Page> Paginate(const Document& document) {
  Paginator paginator(document, false);
  paginator.Run();
  return std::move(paginator.Pages());
}

int PageCount(const Document& document) { return document.PageCount(); }

// The plans live with the copy of the document they point into.
struct Pagination::Plans {
  explicit Plans(const Document& d) : document(d), paginator(document, true) { paginator.Run(); }
  const Document document;
  Paginator paginator;
  std::vector<bool> placed;
};

namespace {

// What of a document's page set-up a layout reads besides its content.
struct SetUp {
  int orientation, paper, border;
  double left, right, top, bottom;
  bool operator==(const SetUp&) const = default;
};

SetUp SetUpOf(const Document& d) {
  return {d.Orientation(), d.PaperSize(), d.tableBorder, d.marginLeft, d.marginRight, d.marginTop, d.marginBottom};
}

}  // namespace

// A document's kept layout: its pages and the set-up they were laid out for.
struct LaidOut {
  SetUp setUp;
  Pagination pages;
};

Pagination::Pagination(const Document& document) {
  const SetUp setUp = SetUpOf(document);
  if (const auto& kept = document.laidOut_; kept && kept->setUp == setUp) {
    plans_ = kept->pages.plans_;
    return;
  }
  // The copy the plans work on must not keep a layout of its own (nor the one let go now).
  Document copy = document;
  copy.laidOut_.reset();
  plans_ = std::make_shared<Plans>(copy);
  plans_->placed.assign(plans_->paginator.Pages().size(), false);
  document.laidOut_ = std::make_shared<const LaidOut>(LaidOut{setUp, *this});
}

Pagination::~Pagination() = default;
Pagination::Pagination(const Pagination&) = default;
Pagination& Pagination::operator=(const Pagination&) = default;
Pagination::Pagination(Pagination&&) noexcept = default;
Pagination& Pagination::operator=(Pagination&&) noexcept = default;

int Pagination::Count() const { return static_cast<int>(plans_->paginator.Pages().size()); }

const Page& Pagination::Frame(int index) const { return plans_->paginator.Pages().at(index); }

const Page& Pagination::At(int index) {
  Page& page = plans_->paginator.Pages().at(index);
  if (!plans_->placed[index]) {
    plans_->paginator.PlacePage(index);
    plans_->placed[index] = true;
  }
  return page;
}

std::vector<std::string> WrapText(ui::Host& host, const ui::FontSpec& font, std::string_view s,
                                  double width, std::optional<double> measured) {
  std::vector<std::string> out;
  if (s.empty()) return out;
  std::vector<size_t> at;  // where each character of the line begins, and the line's end
  size_t start = 0;
  while (true) {
    size_t brk = s.find_first_of("\r\n", start);
    const std::string_view line = s.substr(start, brk == s.npos ? s.npos : brk - start);
    // Most cells fit their width: one measure instead of a search.
    const bool whole = start == 0 && brk == s.npos;
    if ((whole && measured ? *measured : host.TextWidth(font, line)) <= width) {
      out.emplace_back(line);
    } else {
      at.clear();
      for (size_t i = 0; i < line.size(); i += text::utf8::CharBytes(line, i)) at.push_back(i);
      const size_t chars = at.size();
      at.push_back(line.size());
      const auto piece = [&](size_t from, size_t to) { return line.substr(at[from], at[to] - at[from]); };
      const auto fits = [&](size_t from, size_t to) { return host.TextWidth(font, piece(from, to)) <= width; };
      // Each line takes the most whole characters that fit, and at least one. A line's width grows
      // with its characters: the end is guessed from the characters' own widths added up, then
      // settled by measuring the run to it and one character more (a long remark would otherwise
      // be shaped once for each of its characters), and searched by doubling only where the
      // guess was off.
      std::map<std::string_view, double> own;  // each character's width, measured once
      std::vector<double> sum(chars + 1, 0.0);  // the characters' widths added up to each end
      for (size_t i = 0; i < chars; ++i) {
        const std::string_view c = piece(i, i + 1);
        auto it = own.find(c);
        if (it == own.end()) it = own.emplace(c, host.TextWidth(font, c)).first;
        sum[i + 1] = sum[i] + it->second;
      }
      size_t from = 0;
      while (from < chars) {
        size_t guess = from + 1;
        while (guess < chars && sum[guess + 1] - sum[from] <= width) ++guess;
        size_t good = from + 1;  // fits, or the one character that must go on the line anyway
        size_t bad = chars + 1;  // the first end known not to fit
        if (guess > good) {
          if (fits(from, guess)) good = guess;
          else bad = guess;
        }
        if (bad > chars && good < chars) {
          // Upwards from what fits: one more, then doubling.
          for (size_t step = 1;; step *= 2) {
            const size_t probe = std::min(chars, good + step);
            if (!fits(from, probe)) {
              bad = probe;
              break;
            }
            good = probe;
            if (probe == chars) break;
          }
        } else if (bad <= chars && bad - good > 1) {
          // Downwards from what does not: one fewer, then doubling.
          for (size_t step = 1; bad - good > 1; step *= 2) {
            const size_t probe = bad - std::min(step, bad - good - 1);
            if (fits(from, probe)) {
              good = probe;
              break;
            }
            bad = probe;
          }
        }
        while (bad <= chars && bad - good > 1) {
          const size_t mid = good + (bad - good) / 2;
          (fits(from, mid) ? good : bad) = mid;
        }
        size_t to = good;
        // A closing bracket or a stop never starts a line: the character before it goes along,
        // where the two fit the width and something stays behind.
        if (to < chars && to - from > 1 && NeverStartsALine(piece(to, to + 1)) && fits(to - 1, to + 1)) --to;
        out.emplace_back(piece(from, to));
        from = to;
      }
    }
    if (brk == s.npos) break;
    start = brk + (s.compare(brk, 2, "\r\n") == 0 ? 2 : 1);
  }
  return out;
}

}  // namespace print
