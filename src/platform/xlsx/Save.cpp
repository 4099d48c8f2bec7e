// Writing the model with libxlsxwriter: sheets in their final order, one format per distinct
// cell look, merges written with their anchor's value, and the page set-up.
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <xlsxwriter.h>

#include <cerrno>

#include <map>
#include <set>
#include <system_error>

#include "platform/vb/Error.h"
#include "platform/xlsx/Workbook.h"

namespace xlsx {
namespace {

constexpr int kFileAlreadyExists = 58;

uint8_t BorderOf(const std::optional<int>& line) {
  if (!line || *line == kLineNone) return LXW_BORDER_NONE;
  return *line == kLineDouble ? LXW_BORDER_DOUBLE : LXW_BORDER_THIN;
}

// libxlsxwriter cannot write a header or footer margin of 0; this is 0 to the eye.
double MarginInches(double points) { return points > 0 ? points / 72 : 1e-6; }

class Writer {
 public:
  explicit Writer(lxw_workbook* wb) : wb_(wb) {}

  lxw_format* Format(const Style& s) {
    std::string key = s.Key();
    if (key == Style().Key()) return nullptr;
    auto it = formats_.find(key);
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
    formats_[key] = f;
    return f;
  }

  void Check(lxw_error e) {
    if (e != LXW_NO_ERROR) throw vb::Error(1004, lxw_strerror(e));
  }

  // A number keeps the decimals its text showed ("15.70" shows as 15.70, as the printed table
  // does), unless its look names a format of its own; a cell formatted as text keeps its text.
  void WriteCell(lxw_worksheet* ws, int r, int c, const std::string& text, const Style& style) {
    if (text.empty()) {
      Check(worksheet_write_blank(ws, r - 1, c - 1, Format(style)));
    } else if (IsPlainNumber(text) && style.numberFormat != kTextFormat) {
      const std::size_t point = text.find('.');
      if (point == std::string::npos || !style.numberFormat.empty()) {
        Check(worksheet_write_number(ws, r - 1, c - 1, std::stod(text), Format(style)));
      } else {
        Style shown = style;
        shown.numberFormat = "0." + std::string(text.size() - point - 1, '0');
        Check(worksheet_write_number(ws, r - 1, c - 1, std::stod(text), Format(shown)));
      }
    } else {
      Check(worksheet_write_string(ws, r - 1, c - 1, text.c_str(), Format(style)));
    }
  }

  void Sheet(const Worksheet& sheet, lxw_worksheet* ws) {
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

    // The cells: every one with a value or inside a bounded setting or a merge.
    std::set<std::pair<int, int>> cells;
    for (auto& [rc, v] : sheet.Values()) cells.insert(rc);
    for (const StyleOp& op : sheet.StyleOps())
      if (!op.range.WholeRows() && !op.range.WholeColumns())
        for (int r = op.range.row1; r <= op.range.row2; ++r)
          for (int c = op.range.col1; c <= op.range.col2; ++c) cells.insert({r, c});
    for (const Range& m : sheet.Merges())
      for (int r = m.row1; r <= m.row2; ++r)
        for (int c = m.col1; c <= m.col2; ++c) cells.insert({r, c});

    std::set<std::pair<int, int>> inMerge;
    for (const Range& m : sheet.Merges()) {
      const Style anchor = sheet.StyleAt(m.row1, m.col1);
      Check(worksheet_merge_range(ws, m.row1 - 1, m.col1 - 1, m.row2 - 1, m.col2 - 1, "", Format(anchor)));
      WriteCell(ws, m.row1, m.col1, sheet.Value(m.row1, m.col1), anchor);
      for (int r = m.row1; r <= m.row2; ++r)
        for (int c = m.col1; c <= m.col2; ++c) {
          inMerge.insert({r, c});
          // The hidden cells keep their own borders; their values are not shown.
          if (r != m.row1 || c != m.col1) Check(worksheet_write_blank(ws, r - 1, c - 1, Format(sheet.StyleAt(r, c))));
        }
    }
    for (auto [r, c] : cells)
      if (!inMerge.count({r, c})) {
        std::string v = sheet.Value(r, c);
        const Style style = sheet.StyleAt(r, c);
        if (v.empty() && !Format(style)) continue;
        WriteCell(ws, r, c, v, style);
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
  std::map<std::string, lxw_format*> formats_;
};

}  // namespace

void Workbook::Save(const std::filesystem::path& path) const {
  // libxlsxwriter opens its file by name and follows links: it writes into a folder that only
  // this program can enter, made fresh beside the target, and the whole file is then moved to its
  // name without replacing anything that is there.
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  std::string pattern = (folder / ("." + path.filename().string() + ".~XXXXXX")).string();
  if (::mkdtemp(pattern.data()) == nullptr) throw vb::Error(vb::kPathFileAccess);
  const std::filesystem::path privateFolder(pattern);
  const std::filesystem::path temp = privateFolder / "book.xlsx";
  auto discard = [&] {
    std::error_code ec;
    std::filesystem::remove_all(privateFolder, ec);
  };
  lxw_workbook* wb = workbook_new(temp.c_str());
  if (!wb) {
    discard();
    throw vb::Error(vb::kPathFileAccess);
  }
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
    discard();
    throw;
  }
  if (workbook_close(wb) != LXW_NO_ERROR) {
    discard();
    throw vb::Error(vb::kPathFileAccess);
  }
  if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) != 0) {
    const int err = errno;
    discard();
    throw vb::Error(err == EEXIST ? kFileAlreadyExists : vb::kPathFileAccess);
  }
  discard();
}

}  // namespace xlsx
