#pragma once
// The XML of one sheet, streamed cell by cell into its part of the package.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/xlsx/SheetStyles.h"
#include "platform/xlsx/Worksheet.h"
#include "platform/xlsx/XmlText.h"
#include "platform/xlsx/Zip.h"

namespace xlsx::detail {

inline constexpr double kDefaultColumnWidth = 8.43;  // characters, as a new sheet has them
inline constexpr double kDefaultRowHeight = 15;      // points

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

}  // namespace xlsx::detail
