#include "platform/print/Layout.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/print/Document.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Host.h"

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

class Paginator {
 public:
  explicit Paginator(const Document& doc)
      : doc_(doc), host_(doc.Host()), top_(doc.marginTop),
        bottom_(doc.PageHeight() - doc.marginBottom), left_(doc.marginLeft),
        right_(doc.PageWidth() - doc.marginRight) {
    NewPage();
  }

  // A text's width in its font, measured once a layout: a table repeats its units, captions and
  // names on every sheet, and measuring one is shaping it.
  double Width(const ui::FontSpec& font, const std::string& text) {
    std::string key = font.name;
    key += '\x1f';
    key.append(reinterpret_cast<const char*>(&font.size), sizeof font.size);
    key += static_cast<char>(font.bold | font.italic << 1 | font.underline << 2);
    key += text;
    const auto [it, added] = widths_.try_emplace(std::move(key), 0.0);
    if (added) it->second = host_.TextWidth(font, text);
    return it->second;
  }

  std::vector<Page> Run() {
    for (const Block& block : doc_.Blocks()) {
      if (auto line = std::get_if<TextLine>(&block)) LayLine(*line);
      else LayTable(std::get<Table>(block));
    }
    return std::move(pages_);
  }

 private:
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
    double height = host_.TextHeight(line.font);
    for (const TextPiece& p : line.pieces) height = std::max(height, host_.TextHeight(p.font));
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

  void LayTable(const Table& t) {
    if (t.Rows() == 0 || t.Cols() == 0) return;
    auto covered = t.CoverMap();
    // Column widths: unset columns share what the set ones leave (never below nothing).
    std::vector<double> widths(t.Cols());
    double setTotal = 0;
    int unset = 0;
    for (int c = 1; c <= t.Cols(); ++c) {
      if (auto w = t.ColWidth(c)) setTotal += *w;
      else ++unset;
    }
    double share = unset ? std::max(0.0, (right_ - left_ - setTotal) / unset) : 0;
    for (int c = 1; c <= t.Cols(); ++c) widths[c - 1] = t.ColWidth(c).value_or(share);

    // Every anchor cell measured once, unwrapped.
    std::vector<std::vector<double>> measured(t.Rows(), std::vector<double>(t.Cols(), 0));
    for (int r = 1; r <= t.Rows(); ++r)
      for (int c = 1; c <= t.Cols(); ++c)
        if (!covered[r - 1][c - 1] && !t.At(r, c).text.empty())
          measured[r - 1][c - 1] = Width(t.At(r, c).font, t.At(r, c).text);
    FitFigureColumns(t, covered, measured, widths);
    std::vector<double> xs(t.Cols() + 1, left_);
    for (int c = 0; c < t.Cols(); ++c) xs[c + 1] = xs[c] + widths[c];

    // The wrapped text and font of every anchor cell, and the heights of the rows. A figure too
    // wide for its cell is drawn smaller rather than broken; only where even the smallest size
    // does not hold it does it wrap. A cell without room inside its padding (a hidden column)
    // draws nothing, so its text is not on the page at all.
    std::vector<std::vector<std::vector<std::string>>> lines(t.Rows(), std::vector<std::vector<std::string>>(t.Cols()));
    std::vector<std::vector<ui::FontSpec>> fonts(t.Rows(), std::vector<ui::FontSpec>(t.Cols()));
    std::vector<double> heights(t.Rows());
    for (int r = 1; r <= t.Rows(); ++r) {
      double h = host_.TextHeight(t.At(r, 1).font) + 2 * kCellPadY, grown = 0;
      const std::optional<double> fixed = t.RowHeight(r);
      for (int c = 1; c <= t.Cols(); ++c) {
        if (covered[r - 1][c - 1]) continue;
        const Cell& cell = t.At(r, c);
        int lastCol = std::min(t.Cols(), c + cell.colSpan - 1);
        double inner = std::max(0.0, xs[lastCol] - xs[c - 1] - 2 * kCellPadX);
        fonts[r - 1][c - 1] = cell.font;
        if (inner <= 0 || cell.text.empty()) continue;
        std::vector<std::string>& cellLines = lines[r - 1][c - 1];
        const double wide = measured[r - 1][c - 1];
        if (wide > inner && IsFigure(cell.text)) {
          if (auto smaller = ShrunkToFit(cell.font, cell.text, wide, inner)) {
            fonts[r - 1][c - 1] = *smaller;
            cellLines = {cell.text};
          }
        }
        if (cellLines.empty()) {
          if (wide <= inner && cell.text.find_first_of("\r\n") == std::string::npos) cellLines = {cell.text};
          else cellLines = WrapText(host_, cell.font, cell.text, inner, wide);
        }
        if (cell.rowSpan > 1) continue;
        const double need = cellLines.size() * host_.TextHeight(fonts[r - 1][c - 1]) + 2 * kCellPadY;
        h = std::max(h, need);
        if (cellLines.size() > 1) grown = std::max(grown, need);
      }
      // A row of a set height keeps it, unless a cell's lines need more (a single line may sit
      // tighter than its padding): the row then grows to hold them, so nothing wrapped is cut off.
      // A height of 0 stays hidden.
      heights[r - 1] = !fixed ? h : *fixed <= 0 ? 0 : std::max(*fixed, grown);
    }
    // A row-spanned cell that needs more than its rows give grows its last shown row.
    for (int r = 1; r <= t.Rows(); ++r)
      for (int c = 1; c <= t.Cols(); ++c) {
        const Cell& cell = t.At(r, c);
        if (covered[r - 1][c - 1] || cell.rowSpan == 1) continue;
        int lastRow = std::min(t.Rows(), r + cell.rowSpan - 1);
        while (lastRow > r && heights[lastRow - 1] <= 0) --lastRow;
        if (heights[lastRow - 1] <= 0) continue;
        const std::size_t n = lines[r - 1][c - 1].size();
        double need = n * host_.TextHeight(fonts[r - 1][c - 1]) + 2 * kCellPadY, have = 0;
        for (int rr = r; rr <= lastRow; ++rr) have += heights[rr - 1];
        if (need > have && (n > 1 || !t.RowHeight(lastRow))) heights[lastRow - 1] += need - have;
      }

    // Place the rows, page by page.
    std::vector<int> rowPage(t.Rows(), -1);
    std::vector<double> rowY(t.Rows());
    for (int r = 1; r <= t.Rows(); ++r) {
      if (heights[r - 1] <= 0) continue;  // hidden
      Reserve(heights[r - 1]);
      rowPage[r - 1] = static_cast<int>(pages_.size()) - 1;
      rowY[r - 1] = y_;
      y_ += heights[r - 1];
    }

    // Each anchor cell: one piece per page its visible rows fall on; the text goes with the first.
    for (int r = 1; r <= t.Rows(); ++r)
      for (int c = 1; c <= t.Cols(); ++c) {
        if (covered[r - 1][c - 1]) continue;
        const Cell& cell = t.At(r, c);
        int lastRow = std::min(t.Rows(), r + cell.rowSpan - 1);
        int lastCol = std::min(t.Cols(), c + cell.colSpan - 1);
        Edges edges = CellEdges(t, doc_.tableBorder, r, c);
        bool first = true;
        for (int rr = r; rr <= lastRow;) {
          if (rowPage[rr - 1] < 0) { ++rr; continue; }
          int page = rowPage[rr - 1];
          double y0 = rowY[rr - 1], y1 = y0;
          for (; rr <= lastRow && (rowPage[rr - 1] == page || rowPage[rr - 1] < 0); ++rr)
            if (rowPage[rr - 1] == page) y1 = rowY[rr - 1] + heights[rr - 1];
          PageCell pc;
          pc.x = xs[c - 1];
          pc.y = y0;
          pc.width = xs[lastCol] - xs[c - 1];
          pc.height = y1 - y0;
          pc.lineHeight = host_.TextHeight(fonts[r - 1][c - 1]);
          pc.font = fonts[r - 1][c - 1];
          pc.align = cell.align;
          pc.valign = cell.valign;
          pc.backColor = cell.backColor;
          pc.edges = edges;
          if (first) pc.lines = lines[r - 1][c - 1];
          first = false;
          pages_[page].cells.push_back(std::move(pc));
        }
      }
  }

  // The widest figure of each column is held whole where the table has room to spare: a column
  // too narrow for one of its figures takes width from columns wider than anything they hold, and
  // the table keeps its width.
  void FitFigureColumns(const Table& t, const std::vector<std::vector<bool>>& covered,
                        const std::vector<std::vector<double>>& measured, std::vector<double>& widths) const {
    const int cols = t.Cols();
    std::vector<double> content(cols, 0), figure(cols, 0);
    for (int r = 1; r <= t.Rows(); ++r) {
      if (auto h = t.RowHeight(r); h && *h <= 0) continue;
      for (int c = 1; c <= cols; ++c) {
        if (covered[r - 1][c - 1] || t.At(r, c).colSpan > 1 || t.At(r, c).text.empty()) continue;
        const double need = measured[r - 1][c - 1] + 2 * kCellPadX;
        content[c - 1] = std::max(content[c - 1], need);
        if (IsFigure(t.At(r, c).text)) figure[c - 1] = std::max(figure[c - 1], need);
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
  double top_, bottom_, left_, right_;
  double y_ = 0;
  std::vector<Page> pages_;
  std::unordered_map<std::string, double> widths_;
};

// The closing punctuation of Chinese and Latin text.
bool NeverStartsALine(std::string_view c) {
  static constexpr std::string_view kClosing[] = {"）", "】", "》", "」", "』", "〕", "，", "。", "、", "；",
                                                  "：", "！", "？", ")", "]", "}", ",", ".", ";", ":", "!", "?"};
  return std::find(std::begin(kClosing), std::end(kClosing), c) != std::end(kClosing);
}


}  // namespace

std::vector<Page> Paginate(const Document& document) { return Paginator(document).Run(); }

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
