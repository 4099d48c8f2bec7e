// Writing the model as an .xlsx package: sheets in their final order, one cell format per
// distinct look, merges with their anchor's value, sizes and the page set-up. The parts go
// straight into the zip as they are made (a long sheet's XML never stands whole in memory), the
// sheet data cell by cell, its references and numbers built here.
#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <ctime>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "platform/text/PrivateFolder.h"
#include "platform/text/StaleTemporaries.h"
#include "platform/vb/Error.h"
#include "platform/xlsx/Workbook.h"
#include "platform/xlsx/Worksheet.h"
#include "platform/xlsx/Zip.h"

namespace xlsx {
namespace {

constexpr int kFileAlreadyExists = 58;
constexpr double kDefaultColumnWidth = 8.43;  // characters, as a new sheet has them
constexpr double kDefaultRowHeight = 15;      // points

// ---- XML text ----

// What a byte of text needs: 0 nothing, 1 an entity, 2 the _xHHHH_ escape of control characters
// (which XML 1.0 cannot hold; in an attribute or formula a carriage return too), 3 a look at what
// follows ("_x0041_" in the text itself must stay as it is), 4 a carriage return in a cell's
// text, a line break written as the line feed alone.
// A formula (a defined name's reference) takes no _xHHHH_ escapes.
enum class XmlPlace { kText, kAttribute, kFormula };
struct ByteClasses {
  uint8_t of[256] = {};
  constexpr explicit ByteClasses(XmlPlace place) {
    for (int c = 0; c < 0x20; ++c) of[c] = 2;
    if (place != XmlPlace::kAttribute) Set("\t\n", 0);  // an attribute would turn them into blanks
    Set("&<>", 1);
    if (place == XmlPlace::kAttribute) Set("\"", 1);
    if (place != XmlPlace::kFormula) Set("_", 3);
    if (place == XmlPlace::kText) Set("\r", 4);
  }
  constexpr void Set(const char* bytes, uint8_t k) {
    for (; *bytes; ++bytes) of[static_cast<unsigned char>(*bytes)] = k;
  }
};
constexpr ByteClasses kText(XmlPlace::kText), kAttribute(XmlPlace::kAttribute), kFormula(XmlPlace::kFormula);

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

void AppendEscaped(std::string& out, std::string_view s, const ByteClasses& classes) {
  std::size_t from = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const unsigned char b = static_cast<unsigned char>(s[i]);
    const uint8_t k = classes.of[b];
    if (k == 0) continue;
    if (k == 4) {
      // A line break in a cell is a line feed alone: CR LF and a lone CR become LF (a CR would
      // show as "_x000D_" in other readers).
      out.append(s, from, i - from);
      from = i + 1;
      if (i + 1 >= s.size() || s[i + 1] != '\n') out += '\n';
      continue;
    }
    if (k == 3 && !(i + 6 < s.size() && s[i + 1] == 'x' && IsHex(s[i + 2]) && IsHex(s[i + 3]) && IsHex(s[i + 4]) &&
                    IsHex(s[i + 5]) && s[i + 6] == '_'))
      continue;
    out.append(s, from, i - from);
    from = i + 1;
    switch (b) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '_': out += "_x005F_"; break;
      default: {
        static const char kDigits[] = "0123456789ABCDEF";
        const char code[] = {'_', 'x', '0', '0', kDigits[b >> 4], kDigits[b & 15], '_'};
        out.append(code, sizeof code);
      }
    }
  }
  out.append(s, from, s.size() - from);
}

void AppendText(std::string& out, std::string_view s) { AppendEscaped(out, s, kText); }
void AppendAttribute(std::string& out, std::string_view s) { AppendEscaped(out, s, kAttribute); }

void AppendInt(std::string& out, long long v) {
  char buf[24];
  out.append(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

// A number as its shortest text that reads back as the same double ("0.07", "1e+20").
void AppendNumber(std::string& out, double v) {
  char buf[40];
  out.append(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

// A literal, its length known.
template <std::size_t N>
void Put(std::string& out, const char (&literal)[N]) {
  out.append(literal, N - 1);
}

// "A", "B" … "XFD".
std::string ColumnName(int col) {
  std::string name;
  for (; col > 0; col = (col - 1) / 26) name.insert(name.begin(), static_cast<char>('A' + (col - 1) % 26));
  return name;
}

std::string CellName(int row, int col) { return ColumnName(col) + std::to_string(row); }

// ---- Looks ----

// The formats of the workbook's distinct looks: the fonts, borders and number formats they use
// and one cell format (xf) each, the first being the plain look of a cell nobody formatted.
class Styles {
 public:
  Styles() {
    IdOf(Font{}, fonts_, fontIds_);
    IdOf(Border{}, borders_, borderIds_);
    IdOf(Xf{}, xfs_, xfIds_);
  }

  int XfOf(const Style& s) {
    auto it = byStyle_.find(s);
    if (it != byStyle_.end()) return it->second;
    Xf xf;
    Font font;
    if (s.fontName) font.name = *s.fontName;
    if (s.fontSize) font.size = *s.fontSize;
    font.bold = s.bold.value_or(false);
    font.italic = s.italic.value_or(false);
    xf.font = IdOf(font, fonts_, fontIds_);
    xf.border = IdOf(Border{LineOf(s.left), LineOf(s.right), LineOf(s.top), LineOf(s.bottom)}, borders_, borderIds_);
    if (!s.numberFormat.empty()) {
      auto [f, added] = numFmtIds_.try_emplace(s.numberFormat, kFirstCustomFormat + static_cast<int>(numFmts_.size()));
      if (added) numFmts_.push_back(s.numberFormat);
      xf.numFmt = f->second;
    }
    xf.h = s.hAlign == kHAlignLeft ? 1 : s.hAlign == kHAlignCenter ? 2 : s.hAlign == kHAlignRight ? 3 : 0;
    xf.vCenter = s.vAlign == kVAlignCenter;
    xf.wrap = s.wrap.value_or(false);
    const int id = IdOf(xf, xfs_, xfIds_);
    byStyle_.emplace(s, id);
    return id;
  }

  std::string Xml() const {
    std::string x =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">";
    if (!numFmts_.empty()) {
      x += "<numFmts count=\"" + std::to_string(numFmts_.size()) + "\">";
      for (std::size_t i = 0; i < numFmts_.size(); ++i) {
        x += "<numFmt numFmtId=\"" + std::to_string(kFirstCustomFormat + i) + "\" formatCode=\"";
        AppendAttribute(x, numFmts_[i]);
        x += "\"/>";
      }
      x += "</numFmts>";
    }
    x += "<fonts count=\"" + std::to_string(fonts_.size()) + "\">";
    for (const Font& f : fonts_) {
      x += "<font>";
      if (f.bold) x += "<b/>";
      if (f.italic) x += "<i/>";
      x += "<sz val=\"";
      AppendNumber(x, f.size);
      x += "\"/><name val=\"";
      AppendAttribute(x, f.name);
      x += "\"/><family val=\"2\"/></font>";
    }
    x += "</fonts><fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill>"
         "<fill><patternFill patternType=\"gray125\"/></fill></fills>";
    x += "<borders count=\"" + std::to_string(borders_.size()) + "\">";
    for (const Border& b : borders_) {
      x += "<border>";
      const std::pair<const char*, uint8_t> sides[] = {{"left", b.left}, {"right", b.right}, {"top", b.top}, {"bottom", b.bottom}};
      for (const auto& [side, line] : sides) {
        if (line == 0) {
          x += std::string("<") + side + "/>";
        } else {
          x += std::string("<") + side + " style=\"" + (line == 2 ? "double" : "thin") + "\"><color auto=\"1\"/></" + side + ">";
        }
      }
      x += "<diagonal/></border>";
    }
    x += "</borders><cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>";
    x += "<cellXfs count=\"" + std::to_string(xfs_.size()) + "\">";
    static const char* const kHorizontal[] = {nullptr, "left", "center", "right"};
    for (const Xf& f : xfs_) {
      x += "<xf numFmtId=\"" + std::to_string(f.numFmt) + "\" fontId=\"" + std::to_string(f.font) +
           "\" fillId=\"0\" borderId=\"" + std::to_string(f.border) + "\" xfId=\"0\"";
      const bool aligned = f.h != 0 || f.vCenter || f.wrap;
      if (f.numFmt != 0) x += " applyNumberFormat=\"1\"";
      if (f.font != 0) x += " applyFont=\"1\"";
      if (f.border != 0) x += " applyBorder=\"1\"";
      if (!aligned) {
        x += "/>";
        continue;
      }
      x += " applyAlignment=\"1\"><alignment";
      if (f.h != 0) x += std::string(" horizontal=\"") + kHorizontal[f.h] + "\"";
      if (f.vCenter) x += " vertical=\"center\"";
      if (f.wrap) x += " wrapText=\"1\"";
      x += "/></xf>";
    }
    x += "</cellXfs><cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>"
         "<dxfs count=\"0\"/><tableStyles count=\"0\"/></styleSheet>";
    return x;
  }

 private:
  static constexpr int kFirstCustomFormat = 164;  // below are the spreadsheet's own formats
  struct Font {
    std::string name = "Calibri";
    double size = 11;
    bool bold = false, italic = false;
    auto operator<=>(const Font&) const = default;
  };
  struct Border {
    uint8_t left = 0, right = 0, top = 0, bottom = 0;  // 0 none, 1 thin, 2 double
    auto operator<=>(const Border&) const = default;
  };
  struct Xf {
    int numFmt = 0, font = 0, border = 0;
    int h = 0;  // 0 general, 1 left, 2 centre, 3 right
    bool vCenter = false, wrap = false;
    auto operator<=>(const Xf&) const = default;
  };

  static uint8_t LineOf(const std::optional<int>& line) {
    if (!line || *line == kLineNone) return 0;
    return *line == kLineDouble ? 2 : 1;
  }

  template <typename T>
  static int IdOf(const T& item, std::vector<T>& list, std::map<T, int>& ids) {
    auto [it, added] = ids.try_emplace(item, static_cast<int>(list.size()));
    if (added) list.push_back(item);
    return it->second;
  }

  std::unordered_map<Style, int, StyleHash> byStyle_;
  std::vector<Font> fonts_;
  std::map<Font, int> fontIds_;
  std::vector<Border> borders_;
  std::map<Border, int> borderIds_;
  std::vector<std::string> numFmts_;
  std::map<std::string, int> numFmtIds_;
  std::vector<Xf> xfs_;
  std::map<Xf, int> xfIds_;
};

// A cell's look: its style, its format, and the formats of numbers shown with their own
// decimals (by the number of decimals; -1 not yet made).
struct CellLook {
  Style style;
  int xf = 0;
  bool plain = true;  // no setting at all: an empty cell of this look is not written
  std::vector<int> byDecimals;
};

// Which settings of a sheet reach a cell, one bit a setting (sheets of up to 128 settings).
struct Reach {
  uint64_t bits[2] = {0, 0};
  bool operator==(const Reach&) const = default;
};
struct ReachHash {
  std::size_t operator()(const Reach& r) const { return std::hash<uint64_t>()(r.bits[0] * 31 + r.bits[1]); }
};

// The XML of one sheet, streamed into its part of the package.
class SheetWriter {
 public:
  SheetWriter(Styles& styles, ZipWriter& zip) : styles_(styles), zip_(zip) {}

  void Write(const Worksheet& sheet, bool active);

 private:
  CellLook LookOf(const Style& style) { return {style, styles_.XfOf(style), style == Style(), {}}; }

  // The look of a cell, folded and given its format once for every set of settings that reach
  // cells (a table of thousands of cells has a handful).
  CellLook& LookAt(const Worksheet& sheet, int r, int c) {
    const std::vector<StyleOp>& ops = sheet.StyleOps();
    if (ops.size() > 128) return unshared_ = LookOf(sheet.StyleAt(r, c));
    Reach reach;
    for (std::size_t i = 0; i < ops.size(); ++i)
      if (Covers(ops[i], r, c)) reach.bits[i >> 6] |= uint64_t{1} << (i & 63);
    auto [it, added] = looks_.try_emplace(reach);
    if (added) {
      Style style;
      for (std::size_t i = 0; i < ops.size(); ++i)
        if (reach.bits[i >> 6] & (uint64_t{1} << (i & 63))) style.Apply(ops[i].style);
      it->second = LookOf(style);
    }
    return it->second;
  }

  static bool StyleOpsUnshared(const Worksheet& sheet) { return sheet.StyleOps().size() > 128; }

  // The cells of rows that the settings meet alike (inside the same settings' rows, on the
  // first or last row of the same ones) have the same looks column by column, and the same
  // bounded settings' columns: found once for every such set of rows.
  struct RowCells {
    std::vector<int> areaCols;     // sorted, each once
    std::vector<CellLook*> looks;  // by column; null until a cell of that column is written
    CellLook& LookAt(SheetWriter& w, const Worksheet& sheet, int r, int c) {
      if (StyleOpsUnshared(sheet)) return w.LookAt(sheet, r, c);
      if (looks.size() <= static_cast<std::size_t>(c)) looks.resize(c + 1);
      if (!looks[c]) looks[c] = &w.LookAt(sheet, r, c);
      return *looks[c];
    }
  };

  RowCells& RowAt(const Worksheet& sheet, const std::vector<Range>& areas, int r) {
    const std::vector<StyleOp>& ops = sheet.StyleOps();
    RowCells* row = &unsharedRow_;
    bool added = true;
    if (StyleOpsUnshared(sheet)) {
      unsharedRow_.areaCols.clear();
    } else {
      rowKey_.assign(ops.size(), 0);
      for (std::size_t i = 0; i < ops.size(); ++i) {
        const Range& g = ops[i].range;
        if (r < g.row1 || r > g.row2) continue;
        rowKey_[i] = 1 | (r == g.row1 ? 2 : 0) | (r == g.row2 ? 4 : 0);
      }
      auto found = rows_.try_emplace(rowKey_);
      row = &found.first->second;
      added = found.second;
    }
    if (added) {
      std::vector<int>& cols = row->areaCols;
      for (const Range& a : areas)
        if (r >= a.row1 && r <= a.row2)
          for (int c = a.col1; c <= a.col2; ++c) cols.push_back(c);
      std::sort(cols.begin(), cols.end());
      cols.erase(std::unique(cols.begin(), cols.end()), cols.end());
    }
    return *row;
  }

  // ---- the sheet's XML ----

  // "<c r=\"A" … for column c, built once.
  const std::string& CellOpening(int c) {
    while (cellOpenings_.size() <= static_cast<std::size_t>(c))
      cellOpenings_.push_back("<c r=\"" + ColumnName(static_cast<int>(cellOpenings_.size())));
    return cellOpenings_[c];
  }

  // "\" s=\"12\"" for format 12, "\"" for the plain one, built once.
  const std::string& FormatAttribute(int xf) {
    while (formatAttributes_.size() <= static_cast<std::size_t>(xf)) {
      const std::size_t n = formatAttributes_.size();
      formatAttributes_.push_back(n == 0 ? "\"" : "\" s=\"" + std::to_string(n) + "\"");
    }
    return formatAttributes_[xf];
  }

  // The settings of a whole row: its look's format, its height.
  struct RowSetting {
    int xf = 0;
    double height = kDefaultRowHeight;
  };

  void OpenRow(bool empty) {
    if (rowOpen_) return;
    x_ += "<row r=\"";
    x_ += rowName_;
    x_ += '"';
    if (rowSetting_) {
      if (rowSetting_->xf > 0) {
        x_ += " s=\"";
        AppendInt(x_, rowSetting_->xf);
        x_ += "\" customFormat=\"1\"";
      }
      // A height of 0 hides the row at the sheet's own height; a row of the sheet's own height is
      // written as a row of a new sheet is, without a height of its own.
      if (rowSetting_->height == 0) {
        x_ += " hidden=\"1\"";
      } else if (rowSetting_->height != kDefaultRowHeight) {
        x_ += " ht=\"";
        AppendNumber(x_, rowSetting_->height);
        x_ += "\" customHeight=\"1\"";
      }
    }
    x_ += empty ? "/>" : ">";
    rowOpen_ = !empty;
  }

  void BeginRow(int r, const RowSetting* setting) {
    rowName_.clear();
    AppendInt(rowName_, r);
    rowSetting_ = setting;
    rowOpen_ = false;
  }

  void EndRow() {
    if (rowOpen_) Put(x_, "</row>");
    else if (rowSetting_) OpenRow(true);
    if (x_.size() >= (1 << 16)) FlushXml();
  }

  void FlushXml() {
    zip_.Write(x_);
    x_.clear();
  }

  void CellStart(int c, int xf) {
    OpenRow(false);
    x_.append(CellOpening(c));
    x_.append(rowName_);
    x_.append(FormatAttribute(xf));
  }

  void Blank(int c, int xf) {
    CellStart(c, xf);
    Put(x_, "/>");
  }

  void Text(int c, int xf, std::string_view text) {
    CellStart(c, xf);
    // Inline strings: read by every spreadsheet program, and written as they come.
    const bool keepBlanks = text.front() == ' ' || text.back() == ' ' || text.front() == '\t' || text.back() == '\t' ||
                            text.front() == '\n' || text.back() == '\n' || text.front() == '\r' || text.back() == '\r';
    if (keepBlanks) Put(x_, " t=\"inlineStr\"><is><t xml:space=\"preserve\">");
    else Put(x_, " t=\"inlineStr\"><is><t>");
    AppendText(x_, text);
    Put(x_, "</t></is></c>");
  }

  // A plain decimal as a number cell; false when no double holds it. One of at most 15 digits is
  // written as its own text less the trailing zeros of its decimals ("15.70" is 15.7): every
  // reader makes the same double of it as from_chars does (15 digits and a power of ten of at
  // most 15 are rounded exactly by the plainest parser), with no detour through a double and
  // back. A longer one goes through the nearest double, written as the shortest text that reads
  // back as that double.
  bool Number(int c, int xf, std::string_view text, std::size_t point) {
    const std::size_t digits = text.size() - (text.front() == '-') - (point != std::string_view::npos);
    if (digits <= 15) {
      if (point != std::string_view::npos) {
        while (text.back() == '0') text.remove_suffix(1);
        if (text.back() == '.') text.remove_suffix(1);
      }
      CellStart(c, xf);
      Put(x_, "><v>");
      x_.append(text);
      Put(x_, "</v></c>");
      return true;
    }
    // IsPlainNumber leaves only digits, a sign and a point: read in any locale, rounded to the
    // nearest double as a spreadsheet reads the text.
    double number = 0;
    const auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (err != std::errc() || end != text.data() + text.size()) return false;
    CellStart(c, xf);
    Put(x_, "><v>");
    AppendNumber(x_, number);
    Put(x_, "</v></c>");
    return true;
  }

  // A number keeps the decimals its text showed ("15.70" shows as 15.70, as the printed table
  // does), unless its look names a format of its own; a cell formatted as text keeps its text.
  void WriteCell(int c, const std::string& text, CellLook& look) {
    if (text.empty()) {
      Blank(c, look.xf);
    } else if (IsPlainNumber(text) && look.style.numberFormat != kTextFormat) {
      int xf = look.xf;
      const std::size_t point = text.find('.');
      if (point != std::string::npos && look.style.numberFormat.empty()) {
        const std::size_t decimals = text.size() - point - 1;
        if (look.byDecimals.size() <= decimals) look.byDecimals.resize(decimals + 1, -1);
        if (look.byDecimals[decimals] < 0) {
          Style shown = look.style;
          shown.numberFormat = "0." + std::string(decimals, '0');
          look.byDecimals[decimals] = styles_.XfOf(shown);
        }
        xf = look.byDecimals[decimals];
      }
      // One too large for a double stays text.
      if (!Number(c, xf, text, point)) Text(c, look.xf, text);
    } else {
      Text(c, look.xf, text);
    }
  }

  // A cell of a merge: the anchor shows the merge's value in its look; the others are empty and
  // keep their own borders, or take the anchor's look when they have none of their own.
  void MergedCell(const Worksheet& sheet, const Range& m, int r, int c) {
    const bool anchor = r == m.row1 && c == m.col1;
    CellLook& first = LookAt(sheet, m.row1, m.col1);
    if (anchor) {
      const std::string value = sheet.Value(r, c);
      if (!value.empty() || !first.plain) WriteCell(c, value, first);
      return;
    }
    const int firstXf = first.xf;
    const bool firstPlain = first.plain;
    const CellLook& own = LookAt(sheet, r, c);
    if (!own.plain) Blank(c, own.xf);
    else if (!firstPlain) Blank(c, firstXf);
  }

  void Head(const Worksheet& sheet, bool active, const std::map<int, RowSetting>& rowSettings);
  void Tail(const Worksheet& sheet);

  Styles& styles_;
  ZipWriter& zip_;
  std::string x_;
  std::vector<std::string> cellOpenings_, formatAttributes_;
  std::string rowName_;
  const RowSetting* rowSetting_ = nullptr;
  bool rowOpen_ = false;
  std::unordered_map<Reach, CellLook, ReachHash> looks_;  // nodes stay put: RowCells point into it
  std::map<std::vector<uint8_t>, RowCells> rows_;
  std::vector<uint8_t> rowKey_;
  RowCells unsharedRow_;  // a sheet of too many settings: each row found afresh
  CellLook unshared_;
};

// Column widths as the file holds them: the characters' width in pixels of the default font's
// digit (7) with 5 pixels of padding, in 1/256 of a digit.
double FileWidth(double width) {
  constexpr double kDigit = 7, kPadding = 5;
  if (width <= 0) return 0;
  if (width < 1)
    return static_cast<uint16_t>(static_cast<uint16_t>(width * (kDigit + kPadding) + 0.5) / kDigit * 256.0) / 256.0;
  return static_cast<uint16_t>((static_cast<uint16_t>(width * kDigit + 0.5) + kPadding) / kDigit * 256.0) / 256.0;
}

void SheetWriter::Head(const Worksheet& sheet, bool active, const std::map<int, RowSetting>& rowSettings) {
  // The used range: a hint for readers, so the bounds of everything the sheet may write.
  int r1 = kMaxRows + 1, r2 = 0, c1 = kMaxCols + 1, c2 = 0;
  auto take = [&](int ra, int ca, int rb, int cb) {
    r1 = std::min(r1, ra), r2 = std::max(r2, rb), c1 = std::min(c1, ca), c2 = std::max(c2, cb);
  };
  for (const auto& [cell, text] : sheet.Values()) take(cell.first, cell.second, cell.first, cell.second);
  for (const StyleOp& op : sheet.StyleOps())
    if (!op.range.WholeRows() && !op.range.WholeColumns()) take(op.range.row1, op.range.col1, op.range.row2, op.range.col2);
  for (const Range& m : sheet.Merges()) take(m.row1, m.col1, m.row2, m.col2);
  if (!rowSettings.empty()) {
    r1 = std::min(r1, rowSettings.begin()->first), r2 = std::max(r2, rowSettings.rbegin()->first);
    if (c2 == 0) c1 = c2 = 1;
  }
  x_ +=
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
      "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
      "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">";
  if (sheet.pageSetup.fitToWidth > 0) x_ += "<sheetPr><pageSetUpPr fitToPage=\"1\"/></sheetPr>";
  x_ += "<dimension ref=\"";
  if (r2 == 0) x_ += "A1";
  else if (r1 == r2 && c1 == c2) x_ += CellName(r1, c1);
  else x_ += CellName(r1, c1) + ":" + CellName(r2, c2);
  x_ += active ? "\"/><sheetViews><sheetView tabSelected=\"1\" workbookViewId=\"0\"/></sheetViews>"
               : "\"/><sheetViews><sheetView workbookViewId=\"0\"/></sheetViews>";
  x_ += "<sheetFormatPr defaultRowHeight=\"15\"/>";

  // Columns that have a width or a look of their own.
  std::set<int> cols;
  for (const StyleOp& op : sheet.StyleOps())
    if (op.edge == 0 && op.range.WholeColumns())
      for (int c = op.range.col1; c <= op.range.col2 && c <= kMaxCols; ++c) cols.insert(c);
  for (auto& [c, w] : sheet.ColumnWidths()) cols.insert(c);
  if (!cols.empty()) {
    x_ += "<cols>";
    for (int c : cols) {
      auto w = sheet.ColumnWidths().find(c);
      const double width = w == sheet.ColumnWidths().end() ? kDefaultColumnWidth : w->second;
      const int xf = styles_.XfOf(sheet.ColumnStyle(c));
      x_ += "<col min=\"";
      AppendInt(x_, c);
      x_ += "\" max=\"";
      AppendInt(x_, c);
      x_ += "\" width=\"";
      AppendNumber(x_, FileWidth(width));
      x_ += '"';
      if (xf != 0) {
        x_ += " style=\"";
        AppendInt(x_, xf);
        x_ += '"';
      }
      if (width == 0) x_ += " hidden=\"1\"";
      if (width != kDefaultColumnWidth) x_ += " customWidth=\"1\"";
      x_ += "/>";
    }
    x_ += "</cols>";
  }
  x_ += "<sheetData>";
}

void SheetWriter::Tail(const Worksheet& sheet) {
  x_ += "</sheetData>";
  if (!sheet.Merges().empty()) {
    x_ += "<mergeCells count=\"";
    AppendInt(x_, static_cast<long long>(sheet.Merges().size()));
    x_ += "\">";
    for (const Range& m : sheet.Merges()) x_ += "<mergeCell ref=\"" + CellName(m.row1, m.col1) + ":" + CellName(m.row2, m.col2) + "\"/>";
    x_ += "</mergeCells>";
  }
  const PageSetup& p = sheet.pageSetup;
  if (p.centerHorizontally) x_ += "<printOptions horizontalCentered=\"1\"/>";
  // Margins in inches; those never set are the spreadsheet's defaults.
  auto margin = [&](const char* name, const std::optional<double>& points, double inches) {
    x_ += ' ';
    x_ += name;
    x_ += "=\"";
    AppendNumber(x_, points ? *points / 72 : inches);
    x_ += '"';
  };
  x_ += "<pageMargins";
  margin("left", p.leftMargin, 0.7);
  margin("right", p.rightMargin, 0.7);
  margin("top", p.topMargin, 0.75);
  margin("bottom", p.bottomMargin, 0.75);
  margin("header", p.headerMargin, 0.3);
  margin("footer", p.footerMargin, 0.3);
  x_ += "/><pageSetup";
  if (p.paperSize > 0) {
    x_ += " paperSize=\"";
    AppendInt(x_, p.paperSize);
    x_ += '"';
  }
  if (p.fitToWidth > 0) {
    x_ += " fitToWidth=\"";
    AppendInt(x_, p.fitToWidth);
    x_ += "\" fitToHeight=\"0\"";
  }
  x_ += p.orientation == 2 ? " orientation=\"landscape\"/>" : " orientation=\"portrait\"/>";
  auto codes = [](const std::string& l, const std::string& c, const std::string& r) {
    std::string s;
    if (!l.empty()) s += "&L" + l;
    if (!c.empty()) s += "&C" + c;
    if (!r.empty()) s += "&R" + r;
    return s;
  };
  const std::string header = codes(p.leftHeader, p.centerHeader, p.rightHeader);
  const std::string footer = codes(p.leftFooter, p.centerFooter, p.rightFooter);
  // The spreadsheet's own limit.
  if (header.size() > 255 || footer.size() > 255) throw vb::Error(1004);
  if (!header.empty() || !footer.empty()) {
    x_ += "<headerFooter>";
    if (!header.empty()) {
      x_ += "<oddHeader>";
      AppendText(x_, header);
      x_ += "</oddHeader>";
    }
    if (!footer.empty()) {
      x_ += "<oddFooter>";
      AppendText(x_, footer);
      x_ += "</oddFooter>";
    }
    x_ += "</headerFooter>";
  }
  x_ += "</worksheet>";
  FlushXml();
}

void SheetWriter::Write(const Worksheet& sheet, bool active) {
  rows_.clear();
  looks_.clear();
  // Whole rows that have a look or a height of their own: rows of the file even when empty.
  std::map<int, RowSetting> rowSettings;
  for (const StyleOp& op : sheet.StyleOps())
    if (op.edge == 0 && op.range.WholeRows() && !op.range.WholeColumns())
      for (int r = op.range.row1; r <= op.range.row2; ++r) rowSettings[r];
  for (auto& [r, h] : sheet.RowHeights()) rowSettings[r].height = h;
  for (auto& [r, s] : rowSettings) s.xf = styles_.XfOf(sheet.RowStyle(r));

  Head(sheet, active, rowSettings);

  // The cells of merges, row by row.
  struct MergeCell {
    int r, c;
    const Range* merge;
    bool operator<(const MergeCell& o) const { return r != o.r ? r < o.r : c < o.c; }
  };
  std::vector<MergeCell> merged;
  for (const Range& m : sheet.Merges())
    for (int r = m.row1; r <= m.row2; ++r)
      for (int c = m.col1; c <= m.col2; ++c) merged.push_back({r, c, &m});
  std::sort(merged.begin(), merged.end());

  // The cells: every one with a value or inside a bounded setting, and those of merges, row by
  // row, with the rows that have settings of their own.
  std::vector<Range> areas;
  for (const StyleOp& op : sheet.StyleOps())
    if (!op.range.WholeRows() && !op.range.WholeColumns()) areas.push_back(op.range);
  const auto& values = sheet.Values();
  int firstRow = values.empty() ? kMaxRows + 1 : values.begin()->first.first;
  int lastRow = values.empty() ? 0 : values.rbegin()->first.first;
  for (const Range& a : areas) firstRow = std::min(firstRow, a.row1), lastRow = std::max(lastRow, a.row2);
  if (!merged.empty()) firstRow = std::min(firstRow, merged.front().r), lastRow = std::max(lastRow, merged.back().r);
  auto setting = rowSettings.begin();
  auto settingRowsBefore = [&](int r) {
    for (; setting != rowSettings.end() && setting->first < r; ++setting) {
      BeginRow(setting->first, &setting->second);
      EndRow();
    }
  };
  auto value = values.begin();
  auto merge = merged.begin();
  std::vector<int> cols;
  static const std::string kEmpty;
  for (int r = firstRow; r <= lastRow; ++r) {
    settingRowsBefore(r);
    const bool hasSetting = setting != rowSettings.end() && setting->first == r;
    BeginRow(r, hasSetting ? &setting->second : nullptr);
    if (hasSetting) ++setting;
    RowCells& row = RowAt(sheet, areas, r);
    // The row's cells: its bounded settings' columns and its values' columns, in order.
    while (value != values.end() && value->first.first < r) ++value;
    cols.clear();
    auto v = value;
    auto a = row.areaCols.begin();
    while (a != row.areaCols.end() || (v != values.end() && v->first.first == r)) {
      const bool fromValue = v != values.end() && v->first.first == r && (a == row.areaCols.end() || v->first.second <= *a);
      const int c = fromValue ? v->first.second : *a;
      if (fromValue) {
        if (a != row.areaCols.end() && *a == c) ++a;
        ++v;
      } else {
        ++a;
      }
      cols.push_back(c);
    }
    for (int c : cols) {
      for (; merge != merged.end() && merge->r == r && merge->c < c; ++merge) MergedCell(sheet, *merge->merge, r, merge->c);
      if (merge != merged.end() && merge->r == r && merge->c == c) {
        MergedCell(sheet, *merge->merge, r, c);
        ++merge;
        continue;
      }
      while (value != values.end() && value->first < std::make_pair(r, c)) ++value;
      const bool has = value != values.end() && value->first == std::make_pair(r, c);
      const std::string& text = has ? value->second : kEmpty;
      CellLook& look = row.LookAt(*this, sheet, r, c);
      if (text.empty() && look.plain) continue;
      WriteCell(c, text, look);
    }
    for (; merge != merged.end() && merge->r == r; ++merge) MergedCell(sheet, *merge->merge, r, merge->c);
    EndRow();
  }
  settingRowsBefore(kMaxRows + 1);
  Tail(sheet);
}

// ---- The package around the sheets ----

const char kXmlHead[] = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";

std::string ContentTypes(int sheets) {
  std::string x = kXmlHead;
  x += "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
       "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
       "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
       "<Override PartName=\"/docProps/app.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.extended-properties+xml\"/>"
       "<Override PartName=\"/docProps/core.xml\" ContentType=\"application/vnd.openxmlformats-package.core-properties+xml\"/>"
       "<Override PartName=\"/xl/styles.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"
       "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>";
  for (int i = 1; i <= sheets; ++i)
    x += "<Override PartName=\"/xl/worksheets/sheet" + std::to_string(i) +
         ".xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>";
  x += "</Types>";
  return x;
}

std::string PackageRelations() {
  return std::string(kXmlHead) +
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" Target=\"xl/workbook.xml\"/>"
         "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties\" Target=\"docProps/core.xml\"/>"
         "<Relationship Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/extended-properties\" Target=\"docProps/app.xml\"/>"
         "</Relationships>";
}

std::string AppProperties() {
  return std::string(kXmlHead) +
         "<Properties xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/extended-properties\" "
         "xmlns:vt=\"http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes\">"
         "<Application>Microsoft Excel</Application><DocSecurity>0</DocSecurity><ScaleCrop>false</ScaleCrop>"
         "</Properties>";
}

// Made now, in UTC.
std::string CoreProperties() {
  const std::time_t now = std::time(nullptr);
  std::tm t{};
  ::gmtime_r(&now, &t);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &t);
  return std::string(kXmlHead) +
         "<cp:coreProperties xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/core-properties\" "
         "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" xmlns:dcterms=\"http://purl.org/dc/terms/\" "
         "xmlns:dcmitype=\"http://purl.org/dc/dcmitype/\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
         "<dc:creator></dc:creator><cp:lastModifiedBy></cp:lastModifiedBy>"
         "<dcterms:created xsi:type=\"dcterms:W3CDTF\">" + stamp + "</dcterms:created>"
         "<dcterms:modified xsi:type=\"dcterms:W3CDTF\">" + stamp + "</dcterms:modified></cp:coreProperties>";
}

std::string WorkbookRelations(int sheets) {
  std::string x = kXmlHead;
  x += "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
  for (int i = 1; i <= sheets; ++i)
    x += "<Relationship Id=\"rId" + std::to_string(i) +
         "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"worksheets/sheet" +
         std::to_string(i) + ".xml\"/>";
  x += "<Relationship Id=\"rId" + std::to_string(sheets + 1) +
       "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" Target=\"styles.xml\"/>";
  x += "</Relationships>";
  return x;
}

// A sheet's name in a reference: always quoted, quotes doubled ('it''s'!$1:$3).
std::string SheetReference(const std::string& name) {
  std::string q = "'";
  for (char ch : name) {
    q += ch;
    if (ch == '\'') q += '\'';
  }
  return q + "'!";
}

std::string WorkbookXml(const std::vector<const Worksheet*>& sheets, int active) {
  std::string x = kXmlHead;
  x += "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
       "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
       "<bookViews><workbookView";
  if (active > 0) x += " activeTab=\"" + std::to_string(active) + "\"";
  x += "/></bookViews><sheets>";
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    x += "<sheet name=\"";
    AppendAttribute(x, sheets[i]->Name());
    x += "\" sheetId=\"" + std::to_string(i + 1) + "\" r:id=\"rId" + std::to_string(i + 1) + "\"/>";
  }
  x += "</sheets>";
  // The rows and columns printed on every page: columns first, as the spreadsheet writes them.
  std::string names;
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    const PageSetup& p = sheets[i]->pageSetup;
    if (p.printTitleRows.empty() && p.printTitleColumns.empty()) continue;
    const std::string sheet = SheetReference(sheets[i]->Name());
    std::string ref;
    if (!p.printTitleColumns.empty()) {
      const Range r = Range::Parse(p.printTitleColumns);
      ref += sheet + "$" + ColumnName(r.col1) + ":$" + ColumnName(r.col2);
    }
    if (!p.printTitleRows.empty()) {
      const Range r = Range::Parse(p.printTitleRows);
      if (!ref.empty()) ref += ",";
      ref += sheet + "$" + std::to_string(r.row1) + ":$" + std::to_string(r.row2);
    }
    names += "<definedName name=\"_xlnm.Print_Titles\" localSheetId=\"" + std::to_string(i) + "\">";
    AppendEscaped(names, ref, kFormula);
    names += "</definedName>";
  }
  if (!names.empty()) x += "<definedNames>" + names + "</definedNames>";
  x += "</workbook>";
  return x;
}

int failSavesWith = 0;  // test hook: the errno every save fails with; 0 = none

// What a failed write comes to: a full disk (as errno or the folder's free space says) is 61,
// everything else 75.
[[noreturn]] void RaiseWriteFailure(int err, const std::filesystem::path& folder) {
  struct statvfs fs {};
  const bool full = err == ENOSPC || err == EDQUOT ||
                    (::statvfs(folder.c_str(), &fs) == 0 && (fs.f_bavail == 0 || fs.f_favail == 0));
  throw vb::Error(full ? vb::kDiskFull : vb::kPathFileAccess);
}

// The whole package into `fd`.
void WritePackage(int fd, const std::vector<const Worksheet*>& sheets, int active) {
  ZipWriter zip(fd);
  const int n = static_cast<int>(sheets.size());
  // Everything but the styles is known before the sheets are written; the styles are the looks
  // the sheets used.
  zip.Add("[Content_Types].xml", ContentTypes(n));
  zip.Add("_rels/.rels", PackageRelations());
  zip.Add("docProps/app.xml", AppProperties());
  zip.Add("docProps/core.xml", CoreProperties());
  zip.Add("xl/workbook.xml", WorkbookXml(sheets, active));
  zip.Add("xl/_rels/workbook.xml.rels", WorkbookRelations(n));
  Styles styles;
  for (int i = 0; i < n; ++i) {
    zip.Begin("xl/worksheets/sheet" + std::to_string(i + 1) + ".xml");
    SheetWriter(styles, zip).Write(*sheets[i], i == active);
    zip.End();
  }
  zip.Add("xl/styles.xml", styles.Xml());
  zip.Finish();
}

}  // namespace

namespace testing {
void FailSavesWith(int err) { failSavesWith = err; }
}  // namespace testing

void Workbook::Save(const std::filesystem::path& path) const {
  // The file is written in a folder that only this program can enter, made fresh beside the
  // target (so a planted link is never written through, and the room it takes is taken where the
  // workbook goes), then moved to its name without replacing anything that is there.
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  // Left by exports that were killed part-way.
  text::RemoveStaleTemporariesIn(folder);
  const text::PrivateFolder privateFolder = [&] {
    try {
      return text::PrivateFolder(path);
    } catch (const vb::Error& e) {
      throw vb::Error(e.Number() == vb::kDiskFull ? vb::kDiskFull : vb::kPathFileAccess);
    }
  }();
  const std::filesystem::path temp = privateFolder.Path() / "book.xlsx";
  if (failSavesWith) RaiseWriteFailure(failSavesWith, privateFolder.Path());
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) RaiseWriteFailure(errno, privateFolder.Path());
  std::vector<const Worksheet*> sheets;
  for (const auto& s : sheets_) sheets.push_back(s.get());
  try {
    WritePackage(fd, sheets, active_);
  } catch (const ZipWriteError& e) {
    ::close(fd);
    if (e.err == 0) throw vb::Error(vb::kPathFileAccess);  // too large for a zip
    RaiseWriteFailure(e.err, privateFolder.Path());
  } catch (...) {
    ::close(fd);
    throw;
  }
  if (::close(fd) != 0) RaiseWriteFailure(errno, privateFolder.Path());
  if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) != 0) {
    const int err = errno;
    throw vb::Error(err == EEXIST ? kFileAlreadyExists : vb::kPathFileAccess);
  }
}

}  // namespace xlsx
