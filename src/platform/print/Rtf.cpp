#include "platform/print/Rtf.h"

#include <algorithm>
#include <map>

#include "platform/print/Document.h"
#include "platform/text/Utf8.h"

namespace print {
namespace {

std::string Num(double v) { return std::to_string(static_cast<long long>(v + (v < 0 ? -0.5 : 0.5))); }

// Plain ASCII as it is (with RTF's own three characters escaped), the rest as \uN in signed
// 16-bit units, characters beyond the BMP as surrogate pairs. The one fallback character \uc1
// announces is written as the escape \'3f ("?"): a reader that skips the fallback then skips
// exactly that escape, never the character after it (a bare "?" before a digit lost the digit).
std::string Escape(std::string_view s) {
  std::string out;
  auto unit = [&](unsigned u) { out += "\\u" + std::to_string(static_cast<int16_t>(u)) + "\\'3f"; };
  for (size_t i = 0; i < s.size();) {
    size_t n = text::utf8::CharBytes(s, i);
    char32_t c = n == 1 ? static_cast<unsigned char>(s[i]) : text::utf8::Decode(s, i, n);
    i += n;
    if (c == '\\' || c == '{' || c == '}') out += std::string("\\") + static_cast<char>(c);
    else if (c >= 0x20 && c < 0x80) out += static_cast<char>(c);
    else if (c == '\t') out += "\\tab ";
    else if (c == '\n') out += "\\line ";  // a line break inside a cell
    else if (c < 0x20) continue;
    else if (c > 0xFFFF) {
      unit(0xD800 + ((c - 0x10000) >> 10));
      unit(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      unit(c);
    }
  }
  return out;
}

class RtfWriter {
 public:
  explicit RtfWriter(const Document& doc) : doc_(doc) {
    Font(doc.font.name);
    for (const Block& b : doc.Blocks()) {
      if (auto line = std::get_if<TextLine>(&b)) {
        for (const TextPiece& p : line->pieces) Font(p.font.name);
      } else {
        const Table& t = std::get<Table>(b);
        for (int r = 1; r <= t.Rows(); ++r)
          for (int c = 1; c <= t.Cols(); ++c) {
            Font(t.At(r, c).font.name);
            if (auto bc = t.At(r, c).backColor) Colour(*bc);
          }
      }
    }
  }

  std::string Run() {
    std::string out = "{\\rtf1\\ansi\\ansicpg936\\deff0\\uc1\n{\\fonttbl";
    for (auto& [name, index] : fonts_)
      out += "{\\f" + std::to_string(index) + "\\fnil\\fcharset134 " + Escape(name) + ";}";
    out += "}\n{\\colortbl;";
    for (auto& [colour, index] : colourOrder_)
      out += "\\red" + std::to_string(colour & 0xFF) + "\\green" + std::to_string((colour >> 8) & 0xFF) +
             "\\blue" + std::to_string((colour >> 16) & 0xFF) + ";";
    out += "}\n\\paperw" + Num(doc_.PageWidth()) + "\\paperh" + Num(doc_.PageHeight()) +
           "\\margl" + Num(doc_.marginLeft) + "\\margr" + Num(doc_.marginRight) + "\\margt" +
           Num(doc_.marginTop) + "\\margb" + Num(doc_.marginBottom) +
           (doc_.Orientation() == kLandscape ? "\\landscape" : "") + "\n";
    for (const Block& b : doc_.Blocks()) {
      if (auto line = std::get_if<TextLine>(&b)) out += Line(*line);
      else out += TableRtf(std::get<Table>(b));
    }
    return out + "}\n";
  }

 private:
  int Font(const std::string& name) {
    auto [it, added] = fonts_.try_emplace(name, static_cast<int>(fonts_.size()));
    return it->second;
  }
  int Colour(int32_t c) {
    auto it = colours_.find(c);
    if (it != colours_.end()) return it->second;
    int index = static_cast<int>(colours_.size()) + 1;
    colours_[c] = index;
    colourOrder_.emplace_back(c, index);
    return index;
  }
  std::string FontCodes(const ui::FontSpec& f) {
    return "\\f" + std::to_string(Font(f.name)) + "\\fs" + Num(f.size * 2) + (f.bold ? "\\b" : "\\b0") +
           (f.italic ? "\\i" : "\\i0") + (f.underline ? "\\ul" : "\\ulnone") + " ";
  }
  static const char* AlignCode(int align) {
    return align == kAlignCenter ? "\\qc" : align == kAlignRight ? "\\qr" : "\\ql";
  }

  std::string Line(const TextLine& line) {
    std::string out = line.newPage ? "\\page\n\\pard\\plain" : "\\pard\\plain";
    bool mixed = std::any_of(line.pieces.begin(), line.pieces.end(),
                             [&](const TextPiece& p) { return p.align != line.pieces[0].align; });
    if (!mixed) {
      out += AlignCode(line.pieces.empty() ? kAlignLeft : line.pieces[0].align);
      out += "{" + FontCodes(line.font) + "}";
      for (const TextPiece& p : line.pieces) out += "{" + FontCodes(p.font) + Escape(p.text) + "}";
      return out + "\\par\n";
    }
    double width = doc_.PageWidth() - doc_.marginLeft - doc_.marginRight;
    out += "\\ql\\tqc\\tx" + Num(width / 2) + "\\tqr\\tx" + Num(width) + " ";
    for (int align : {kAlignLeft, kAlignCenter, kAlignRight}) {
      if (align != kAlignLeft) out += "\\tab ";
      for (const TextPiece& p : line.pieces)
        if (p.align == align) out += "{" + FontCodes(p.font) + Escape(p.text) + "}";
    }
    return out + "\\par\n";
  }

  std::string TableRtf(const Table& t) {
    if (t.Rows() == 0 || t.Cols() == 0) return {};
    double setTotal = 0;
    int unset = 0;
    for (int c = 1; c <= t.Cols(); ++c) {
      if (auto w = t.ColWidth(c)) setTotal += *w;
      else ++unset;
    }
    double share = unset ? std::max(0.0, (doc_.PageWidth() - doc_.marginLeft - doc_.marginRight - setTotal) / unset) : 0;
    // The anchor of every cell (itself when not covered).
    auto covered = t.Covered();
    std::vector<std::vector<std::pair<int, int>>> anchor(t.Rows(), std::vector<std::pair<int, int>>(t.Cols()));
    for (int r = 1; r <= t.Rows(); ++r)
      for (int c = 1; c <= t.Cols(); ++c) {
        if (covered(r, c)) continue;
        const Cell& a = t.At(r, c);
        for (int rr = r; rr <= std::min(t.Rows(), r + a.rowSpan - 1); ++rr)
          for (int cc = c; cc <= std::min(t.Cols(), c + a.colSpan - 1); ++cc) anchor[rr - 1][cc - 1] = {r, c};
      }
    std::string out;
    for (int r = 1; r <= t.Rows(); ++r) {
      auto height = t.RowHeight(r);
      if (height && *height <= 0) continue;  // hidden
      out += "\\trowd\\trgaph" + Num(kCellPadX) + "\\trleft0";
      out += height ? "\\trrh-" + Num(*height) : std::string("\\trrh0");
      out += "\n";
      double x = 0;
      for (int c = 1; c <= t.Cols(); ++c) {
        auto [ar, ac] = anchor[r - 1][c - 1];
        const Cell& a = t.At(ar, ac);
        if (ar < r) out += "\\clvmrg";
        else if (a.rowSpan > 1) out += "\\clvmgf";
        if (ac < c) out += "\\clmrg";
        else if (a.colSpan > 1) out += "\\clmgf";
        if (a.valign == kVAlignCenter) out += "\\clvertalc";
        else if (a.valign == kVAlignBottom) out += "\\clvertalb";
        Edges e = CellEdges(t, doc_.tableBorder, ar, ac);
        // Inside a span only the span's outer edges are drawn.
        int lastRow = std::min(t.Rows(), ar + a.rowSpan - 1), lastCol = std::min(t.Cols(), ac + a.colSpan - 1);
        if (e.top && r == ar) out += "\\clbrdrt\\brdrs\\brdrw10";
        if (e.left && c == ac) out += "\\clbrdrl\\brdrs\\brdrw10";
        if (e.bottom && r == lastRow) out += "\\clbrdrb\\brdrs\\brdrw10";
        if (e.right && c == lastCol) out += "\\clbrdrr\\brdrs\\brdrw10";
        if (a.backColor) out += "\\clcbpat" + std::to_string(Colour(*a.backColor));
        x += t.ColWidth(c).value_or(share);
        out += "\\cellx" + Num(x) + "\n";
      }
      for (int c = 1; c <= t.Cols(); ++c) {
        const Cell& cell = t.At(r, c);
        bool isAnchor = !covered(r, c);
        out += "\\pard\\plain\\intbl";
        out += AlignCode(cell.align);
        out += "{" + FontCodes(cell.font);
        if (isAnchor) {
          out += Escape(cell.text);
        }
        out += "}\\cell\n";
      }
      out += "\\row\n";
    }
    return out + "\\pard\n";
  }

  const Document& doc_;
  std::map<std::string, int> fonts_;
  std::map<int32_t, int> colours_;
  std::vector<std::pair<int32_t, int>> colourOrder_;
};

}  // namespace

std::string WriteRtf(const Document& document) { return RtfWriter(document).Run(); }

}  // namespace print
