// Writing the model with libxlsxwriter: sheets in their final order, one format per distinct
// cell look, merges written with their anchor's value, and the page set-up.
#include <fcntl.h>
#include <sys/statvfs.h>
#include <stdio.h>
#include <stdlib.h>
#include <xlsxwriter.h>

#include <cerrno>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>
#include <set>
#include <system_error>

#include "platform/text/PrivateFolder.h"
#include "platform/text/StaleTemporaries.h"
#include "platform/vb/Error.h"
#include "platform/xlsx/Workbook.h"
#include "platform/xlsx/Worksheet.h"

namespace xlsx {
namespace {

constexpr int kFileAlreadyExists = 58;

uint8_t BorderOf(const std::optional<int>& line) {
  if (!line || *line == kLineNone) return LXW_BORDER_NONE;
  return *line == kLineDouble ? LXW_BORDER_DOUBLE : LXW_BORDER_THIN;
}

// libxlsxwriter cannot write a header or footer margin of 0; this is 0 to the eye.
double MarginInches(double points) { return points > 0 ? points / 72 : 1e-6; }

// A cell's look, its format, and the formats of numbers shown with their own decimals.
struct CellLook {
  Style style;
  lxw_format* format = nullptr;
  std::map<std::size_t, lxw_format*> byDecimals;
};

// Which settings of a sheet reach a cell, one bit a setting (sheets of up to 128 settings).
struct Reach {
  uint64_t bits[2] = {0, 0};
  bool operator==(const Reach&) const = default;
};
struct ReachHash {
  std::size_t operator()(const Reach& r) const { return std::hash<uint64_t>()(r.bits[0] * 31 + r.bits[1]); }
};

class Writer {
 public:
  explicit Writer(lxw_workbook* wb) : wb_(wb) {}

  lxw_format* Format(const Style& s) {
    if (s == Style()) return nullptr;
    auto it = formats_.find(s);
    if (it != formats_.end()) return it->second;
    lxw_format* f = workbook_add_format(wb_);
    if (s.fontName) format_set_font_name(f, s.fontName->c_str());
    if (s.fontSize) format_set_font_size(f, *s.fontSize);
    if (s.bold.value_or(false)) format_set_bold(f);
    if (s.italic.value_or(false)) format_set_italic(f);
    if (s.wrap.value_or(false)) format_set_text_wrap(f);
    if (s.hAlign == kHAlignCenter) format_set_align(f, LXW_ALIGN_CENTER);
    if (s.hAlign == kHAlignLeft) format_set_align(f, LXW_ALIGN_LEFT);
    if (s.hAlign == kHAlignRight) format_set_align(f, LXW_ALIGN_RIGHT);
    if (s.vAlign == kVAlignCenter) format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
    format_set_left(f, BorderOf(s.left));
    format_set_top(f, BorderOf(s.top));
    format_set_right(f, BorderOf(s.right));
    format_set_bottom(f, BorderOf(s.bottom));
    if (!s.numberFormat.empty()) format_set_num_format(f, s.numberFormat.c_str());
    formats_.emplace(s, f);
    return f;
  }

  void Check(lxw_error e) {
    if (e != LXW_NO_ERROR) throw vb::Error(1004, lxw_strerror(e));
  }

  // A number keeps the decimals its text showed ("15.70" shows as 15.70, as the printed table
  // does), unless its look names a format of its own; a cell formatted as text keeps its text.
  void WriteCell(lxw_worksheet* ws, int r, int c, const std::string& text, CellLook& look) {
    if (text.empty()) {
      Check(worksheet_write_blank(ws, r - 1, c - 1, look.format));
    } else if (IsPlainNumber(text) && look.style.numberFormat != kTextFormat) {
      const std::size_t point = text.find('.');
      lxw_format* format = look.format;
      if (point != std::string::npos && look.style.numberFormat.empty()) {
        const std::size_t decimals = text.size() - point - 1;
        auto it = look.byDecimals.find(decimals);
        if (it == look.byDecimals.end()) {
          Style shown = look.style;
          shown.numberFormat = "0." + std::string(decimals, '0');
          it = look.byDecimals.emplace(decimals, Format(shown)).first;
        }
        format = it->second;
      }
      // IsPlainNumber leaves only digits, a sign and a point: read in any locale, rounded to
      // the nearest double as a spreadsheet reads the text. One too large for a double stays text.
      double number = 0;
      const auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), number);
      if (err == std::errc() && end == text.data() + text.size()) {
        Check(worksheet_write_number(ws, r - 1, c - 1, number, format));
      } else {
        Check(worksheet_write_string(ws, r - 1, c - 1, text.c_str(), look.format));
      }
    } else {
      Check(worksheet_write_string(ws, r - 1, c - 1, text.c_str(), look.format));
    }
  }

  CellLook LookOf(const Style& style) { return {style, Format(style), {}}; }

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

  // The cells of rows that the settings meet alike (inside the same settings' rows, on the
  // first or last row of the same ones) have the same looks column by column, and the same
  // bounded settings' columns: found once for every such set of rows.
  struct RowCells {
    std::vector<int> areaCols;        // sorted, each once
    std::vector<CellLook*> looks;     // by column; null until a cell of that column is written
    CellLook& LookAt(Writer& w, const Worksheet& sheet, int r, int c) {
      if (w.StyleOpsUnshared(sheet)) return w.LookAt(sheet, r, c);
      if (looks.size() <= static_cast<std::size_t>(c)) looks.resize(c + 1);
      if (!looks[c]) looks[c] = &w.LookAt(sheet, r, c);
      return *looks[c];
    }
  };

  static bool StyleOpsUnshared(const Worksheet& sheet) { return sheet.StyleOps().size() > 128; }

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

  void Sheet(const Worksheet& sheet, lxw_worksheet* ws) {
    rows_.clear();
    looks_.clear();
    // Whole rows and columns first, so that empty cells in them take their look.
    std::set<int> styledCols, styledRows;
    for (const StyleOp& op : sheet.StyleOps()) {
      if (op.edge != 0) continue;
      if (op.range.WholeColumns())
        for (int c = op.range.col1; c <= op.range.col2 && c <= kMaxCols; ++c) styledCols.insert(c);
      else if (op.range.WholeRows())
        for (int r = op.range.row1; r <= op.range.row2; ++r) styledRows.insert(r);
    }
    for (auto& [c, w] : sheet.ColumnWidths()) styledCols.insert(c);
    for (auto& [r, h] : sheet.RowHeights()) styledRows.insert(r);
    for (int c : styledCols) {
      auto w = sheet.ColumnWidths().find(c);
      double width = w == sheet.ColumnWidths().end() ? LXW_DEF_COL_WIDTH : w->second;
      lxw_row_col_options opt{};
      opt.hidden = width == 0;
      Check(worksheet_set_column_opt(ws, c - 1, c - 1, width, Format(sheet.ColumnStyle(c)), &opt));
    }
    for (int r : styledRows) {
      auto h = sheet.RowHeights().find(r);
      double height = h == sheet.RowHeights().end() ? LXW_DEF_ROW_HEIGHT : h->second;
      lxw_row_col_options opt{};
      opt.hidden = height == 0;
      Check(worksheet_set_row_opt(ws, r - 1, height, Format(sheet.RowStyle(r)), &opt));
    }

    std::set<std::pair<int, int>> inMerge;
    for (const Range& m : sheet.Merges()) {
      CellLook anchor = LookOf(sheet.StyleAt(m.row1, m.col1));
      Check(worksheet_merge_range(ws, m.row1 - 1, m.col1 - 1, m.row2 - 1, m.col2 - 1, "", anchor.format));
      WriteCell(ws, m.row1, m.col1, sheet.Value(m.row1, m.col1), anchor);
      for (int r = m.row1; r <= m.row2; ++r)
        for (int c = m.col1; c <= m.col2; ++c) {
          inMerge.insert({r, c});
          // The hidden cells keep their own borders; their values are not shown.
          if (r != m.row1 || c != m.col1) Check(worksheet_write_blank(ws, r - 1, c - 1, LookAt(sheet, r, c).format));
        }
    }

    // The cells: every one with a value or inside a bounded setting, row by row.
    std::vector<Range> areas;
    for (const StyleOp& op : sheet.StyleOps())
      if (!op.range.WholeRows() && !op.range.WholeColumns()) areas.push_back(op.range);
    const auto& values = sheet.Values();
    int firstRow = values.empty() ? kMaxRows + 1 : values.begin()->first.first;
    int lastRow = values.empty() ? 0 : values.rbegin()->first.first;
    for (const Range& a : areas) firstRow = std::min(firstRow, a.row1), lastRow = std::max(lastRow, a.row2);
    int mergeRow1 = kMaxRows + 1, mergeRow2 = 0;
    for (const Range& m : sheet.Merges()) mergeRow1 = std::min(mergeRow1, m.row1), mergeRow2 = std::max(mergeRow2, m.row2);
    auto value = values.begin();
    std::vector<int> cols;
    static const std::string kEmpty;
    for (int r = firstRow; r <= lastRow; ++r) {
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
      const bool mergeRow = r >= mergeRow1 && r <= mergeRow2;
      for (int c : cols) {
        while (value != values.end() && value->first < std::make_pair(r, c)) ++value;
        const bool has = value != values.end() && value->first == std::make_pair(r, c);
        if (mergeRow && inMerge.count({r, c})) continue;
        const std::string& text = has ? value->second : kEmpty;
        CellLook& look = row.LookAt(*this, sheet, r, c);
        if (text.empty() && !look.format) continue;
        WriteCell(ws, r, c, text, look);
      }
    }

    const PageSetup& p = sheet.pageSetup;
    if (p.orientation == 2) worksheet_set_landscape(ws);
    else worksheet_set_portrait(ws);
    worksheet_set_paper(ws, static_cast<uint8_t>(p.paperSize));
    auto inches = [](const std::optional<double>& pt) { return pt ? *pt / 72 : -1.0; };
    worksheet_set_margins(ws, inches(p.leftMargin), inches(p.rightMargin), inches(p.topMargin),
                          inches(p.bottomMargin));
    auto codes = [](const std::string& l, const std::string& c, const std::string& r) {
      std::string s;
      if (!l.empty()) s += "&L" + l;
      if (!c.empty()) s += "&C" + c;
      if (!r.empty()) s += "&R" + r;
      return s;
    };
    std::string header = codes(p.leftHeader, p.centerHeader, p.rightHeader);
    std::string footer = codes(p.leftFooter, p.centerFooter, p.rightFooter);
    if (header.size() > 255 || footer.size() > 255) throw vb::Error(1004);
    lxw_header_footer_options hOpt{}, fOpt{};
    hOpt.margin = p.headerMargin ? MarginInches(*p.headerMargin) : 0.3;
    fOpt.margin = p.footerMargin ? MarginInches(*p.footerMargin) : 0.3;
    Check(worksheet_set_header_opt(ws, header.c_str(), &hOpt));
    Check(worksheet_set_footer_opt(ws, footer.c_str(), &fOpt));
    if (!p.printTitleRows.empty()) {
      Range r = Range::Parse(p.printTitleRows);
      Check(worksheet_repeat_rows(ws, r.row1 - 1, r.row2 - 1));
    }
    if (!p.printTitleColumns.empty()) {
      Range r = Range::Parse(p.printTitleColumns);
      Check(worksheet_repeat_columns(ws, r.col1 - 1, r.col2 - 1));
    }
    if (p.centerHorizontally) worksheet_center_horizontally(ws);
  }

 private:
  lxw_workbook* wb_;
  std::unordered_map<Style, lxw_format*, StyleHash> formats_;
  std::unordered_map<Reach, CellLook, ReachHash> looks_;  // nodes stay put: RowCells point into it
  std::map<std::vector<uint8_t>, RowCells> rows_;
  std::vector<uint8_t> rowKey_;
  RowCells unsharedRow_;  // a sheet of too many settings: each row found afresh
  CellLook unshared_;
};

}  // namespace

namespace {

int failSavesWith = 0;  // test hook: the errno every save fails with; 0 = none

// What a failed write of the library comes to: a full disk (as errno or the folder's free space
// says) is 61, everything else 75.
[[noreturn]] void RaiseWriteFailure(int err, const std::filesystem::path& folder) {
  struct statvfs fs {};
  const bool full = err == ENOSPC || err == EDQUOT ||
                    (::statvfs(folder.c_str(), &fs) == 0 && (fs.f_bavail == 0 || fs.f_favail == 0));
  throw vb::Error(full ? vb::kDiskFull : vb::kPathFileAccess);
}

}  // namespace

namespace testing {
void FailSavesWith(int err) { failSavesWith = err; }
}  // namespace testing

void Workbook::Save(const std::filesystem::path& path) const {
  // libxlsxwriter opens its file by name and follows links: it writes into a folder that only
  // this program can enter, made fresh beside the target (its own temporary files too, so they
  // take room where the workbook goes, not in the shared temporary folder), and the whole file is
  // then moved to its name without replacing anything that is there.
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
  std::string tmpdir = privateFolder.Path().string();
  lxw_workbook_options options{};
  options.tmpdir = tmpdir.data();
  errno = 0;
  lxw_workbook* wb = failSavesWith ? nullptr : workbook_new_opt(temp.c_str(), &options);
  if (!wb) RaiseWriteFailure(failSavesWith ? failSavesWith : errno, privateFolder.Path());
  try {
    Writer writer(wb);
    for (int i = 0; i < Count(); ++i) {
      lxw_worksheet* ws = workbook_add_worksheet(wb, sheets_[i]->Name().c_str());
      if (!ws) throw vb::Error(1004);
      writer.Sheet(*sheets_[i], ws);
      if (i == active_) worksheet_activate(ws);
    }
  } catch (...) {
    workbook_close(wb);
    throw;
  }
  errno = 0;
  if (workbook_close(wb) != LXW_NO_ERROR) RaiseWriteFailure(errno, privateFolder.Path());
  if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) != 0) {
    const int err = errno;
    throw vb::Error(err == EEXIST ? kFileAlreadyExists : vb::kPathFileAccess);
  }
}

}  // namespace xlsx
