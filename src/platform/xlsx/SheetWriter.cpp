/*
 * Writes one worksheet as XML into x_: Head puts down all that precedes the rows, Write the rows
 * and cells, Tail all that follows them. Write drives the other two and walks the rows once from
 * top to bottom, advancing through sorted values, merge cells and row settings side by side,
 * because rows and cells must appear in ascending order. Formats are numbered by styles_ along the
 * way, so the workbook's styles can only be written completely after its sheets.
 */
#include "platform/xlsx/SheetWriter.h"

#include <set>

#include "platform/vb/Error.h"

namespace xlsx::detail {
namespace {

// Column widths as the file holds them: the characters' width in pixels of the default font's
// digit (7) with 5 pixels of padding, in 1/256 of a digit.
double FileWidth(double width) {
  constexpr double kDigit = 7, kPadding = 5;
  if (width <= 0) return 0;
  // Below one character the padding shrinks along with the width: 0.5 gives 6 pixels, then 219/256
  // = 0.85546875. At 1 both formulas meet at 12 pixels.
  if (width < 1)
    return static_cast<uint16_t>(static_cast<uint16_t>(width * (kDigit + kPadding) + 0.5) / kDigit * 256.0) / 256.0;
  // A width of 10 gives 70 pixels, 75 with padding, then 2742/256 = 10.7109375. The outer cast
  // fits 16 bits up to a width of 255, which gives 65462.
  return static_cast<uint16_t>((static_cast<uint16_t>(width * kDigit + 0.5) + kPadding) / kDigit * 256.0) / 256.0;
}

}  // namespace

void SheetWriter::Head(const Worksheet& sheet, bool active, const std::map<int, RowSetting>& rowSettings) {
  // The used range: a hint for readers, so the bounds of everything the sheet may write.
  int r1 = kMaxRows + 1, r2 = 0, c1 = kMaxCols + 1, c2 = 0;
  // The bounds start inverted, so the first call sets all four, and r2 still being 0 later means
  // that nothing was taken.
  auto take = [&](int ra, int ca, int rb, int cb) {
    r1 = std::min(r1, ra), r2 = std::max(r2, rb), c1 = std::min(c1, ca), c2 = std::max(c2, cb);
  };
  for (const auto& [cell, text] : sheet.Values()) take(cell.first, cell.second, cell.first, cell.second);
  // Whole rows and columns are left out, as they would stretch the range to the sheet's limits.
  for (const StyleOp& op : sheet.StyleOps())
    if (!op.range.WholeRows() && !op.range.WholeColumns()) take(op.range.row1, op.range.col1, op.range.row2, op.range.col2);
  for (const Range& m : sheet.Merges()) take(m.row1, m.col1, m.row2, m.col2);
  if (!rowSettings.empty()) {
    r1 = std::min(r1, rowSettings.begin()->first), r2 = std::max(r2, rowSettings.rbegin()->first);
    // Rows with settings but no cells at all still need a column for the reference: a height on
    // row 5 alone gives A5.
    if (c2 == 0) c1 = c2 = 1;
  }
  x_ +=
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
      "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
      "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">";
  // Without this flag readers ignore the fitToWidth that Tail writes.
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
  // The set keeps the columns ascending and unique, as the file needs them, even where settings
  // overlap.
  for (const StyleOp& op : sheet.StyleOps())
    if (op.edge == 0 && op.range.WholeColumns())
      for (int c = op.range.col1; c <= op.range.col2 && c <= kMaxCols; ++c) cols.insert(c);
  for (auto& [c, w] : sheet.ColumnWidths()) cols.insert(c);
  if (!cols.empty()) {
    x_ += "<cols>";
    for (int c : cols) {
      auto w = sheet.ColumnWidths().find(c);
      // A column listed only for its look takes the default width and is not marked as custom.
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
  // Left open for the rows that Write adds; Tail closes it.
  x_ += "<sheetData>";
}

// The elements after the rows also have a fixed order: merges, print options, margins, page setup,
// header and footer.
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
    // 72 points make an inch, so 36 points are written as 0.5.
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
    // A height of 0 lets the print run to as many pages down as it needs.
    x_ += "\" fitToHeight=\"0\"";
  }
  x_ += p.orientation == 2 ? " orientation=\"landscape\"/>" : " orientation=\"portrait\"/>";
  // Joins the three parts behind their section codes. With all parts empty the result is empty
  // too, and the element is then left out. The codes themselves count towards the limit checked
  // below.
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
  // Emptied first so that nothing kept from an earlier sheet shows up in this one.
  rows_.clear();
  looks_.clear();
  // Whole rows that have a look or a height of their own: rows of the file even when empty.
  std::map<int, RowSetting> rowSettings;
  // Settings that cover the entire sheet are skipped, as they would otherwise create an entry for
  // every row there is.
  for (const StyleOp& op : sheet.StyleOps())
    if (op.edge == 0 && op.range.WholeRows() && !op.range.WholeColumns())
      for (int r = op.range.row1; r <= op.range.row2; ++r) rowSettings[r];
  for (auto& [r, h] : sheet.RowHeights()) rowSettings[r].height = h;
  // Runs after both loops, so a row listed only for its height gets its format as well.
  for (auto& [r, s] : rowSettings) s.xf = styles_.XfOf(sheet.RowStyle(r));

  Head(sheet, active, rowSettings);

  // The cells of merges, row by row.
  struct MergeCell {
    int r, c;
    const Range* merge;
    bool operator<(const MergeCell& o) const { return r != o.r ? r < o.r : c < o.c; }
  };
  std::vector<MergeCell> merged;
  // Every cell of a merge gets an entry, not just the top left one: B2:C3 gives four.
  for (const Range& m : sheet.Merges())
    for (int r = m.row1; r <= m.row2; ++r)
      for (int c = m.col1; c <= m.col2; ++c) merged.push_back({r, c, &m});
  // Merges side by side come out interleaved by row only after sorting: A1:A2 and B1:B2 are
  // collected as A1, A2, B1, B2 but needed as A1, B1, A2, B2.
  std::sort(merged.begin(), merged.end());

  // The cells: every one with a value or inside a bounded setting, and those of merges, row by
  // row, with the rows that have settings of their own.
  std::vector<Range> areas;
  for (const StyleOp& op : sheet.StyleOps())
    if (!op.range.WholeRows() && !op.range.WholeColumns()) areas.push_back(op.range);
  const auto& values = sheet.Values();
  // With no cells of any kind the first row stays beyond the last and the loop below does not run.
  int firstRow = values.empty() ? kMaxRows + 1 : values.begin()->first.first;
  int lastRow = values.empty() ? 0 : values.rbegin()->first.first;
  for (const Range& a : areas) firstRow = std::min(firstRow, a.row1), lastRow = std::max(lastRow, a.row2);
  if (!merged.empty()) firstRow = std::min(firstRow, merged.front().r), lastRow = std::max(lastRow, merged.back().r);
  auto setting = rowSettings.begin();
  // Writes the rows with settings that lie before row r and have no cells. The iterator only moves
  // forward, so no row is written twice. With heights on rows 2 and 9 and cells in rows 4 to 5,
  // row 2 is written before row 4 and row 9 by the call after the loop.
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
    // A copy looks ahead through the row, while value itself stays at the row's start for the
    // second pass below.
    auto v = value;
    auto a = row.areaCols.begin();
    // Merges two ascending lists of columns, naming a column found in both once: settings in 2 and
    // 3 with values in 3 and 5 give 2, 3, 5.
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
      // Merge cells left of c have neither a value nor a setting, so they are not in cols and are
      // put in here to keep the columns ascending.
      for (; merge != merged.end() && merge->r == r && merge->c < c; ++merge) MergedCell(sheet, *merge->merge, r, merge->c);
      // A merge cell is written by MergedCell alone; the skip keeps it from being written a second
      // time as an ordinary cell.
      if (merge != merged.end() && merge->r == r && merge->c == c) {
        MergedCell(sheet, *merge->merge, r, c);
        ++merge;
        continue;
      }
      while (value != values.end() && value->first < std::make_pair(r, c)) ++value;
      const bool has = value != values.end() && value->first == std::make_pair(r, c);
      const std::string& text = has ? value->second : kEmpty;
      CellLook& look = row.LookAt(*this, sheet, r, c);
      // A cell without text is only worth writing for its look.
      if (text.empty() && look.plain) continue;
      WriteCell(c, text, look);
    }
    // Merge cells right of the last listed column. They must be used up here, or the iterator
    // would stay on this row and no later merge cell would match.
    for (; merge != merged.end() && merge->r == r; ++merge) MergedCell(sheet, *merge->merge, r, merge->c);
    EndRow();
  }
  // The remaining rows with settings, below the last cell, or all of them when the sheet has no
  // cells.
  settingRowsBefore(kMaxRows + 1);
  Tail(sheet);
}

}  // namespace xlsx::detail
