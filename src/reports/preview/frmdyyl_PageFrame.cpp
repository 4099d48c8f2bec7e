// The page frame every layout draws its table in: title font, page head, body font, page foot.
#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include "platform/grid/Grid.h"
#include "platform/print/Document.h"
#include "platform/text/Str.h"
#include "platform/ui/Host.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Numbers.h"
#include "reports/preview/frmdyyl.h"

namespace hyd {

namespace {

using print::TableSetting;

constexpr const char* kLineEnd = "\r\n";

bool OneOf(int value, std::initializer_list<int> set) {
  for (int v : set)
    if (v == value) return true;
  return false;
}

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

// A value followed by blanks to 20 bytes in the GBK code page (a Chinese character counts 2).
std::string Padded(const std::string& value) {
  // Equal widths line up the labels of right-aligned head lines in a fixed-pitch font. "单价" counts
  // 4 bytes and gets 16 blanks; a value of 20 bytes or more is returned whole, not cut.
  const long bytes = text::GbkByteLen(value);
  return bytes >= 20 ? value : value + std::string(20 - bytes, ' ');
}

std::string DateParts(const vb::DateTime& now) {
  return std::to_string(now.year) + "年" + std::to_string(now.month) + "月" + std::to_string(now.day) + "日";
}

// A date text cut at the separator that `searched` holds ("-", else "/") and printed with 年月日;
// a text that does not give three pieces is printed whole.
std::string SplitDate(const std::string& date, const std::string& searched) {
  // The separator is taken from searched, so a caller that has cut the time off can still let the
  // whole text decide. "2024-3-5" gives three pieces and prints as 2024年3月5日; "2024.3.5" stays one
  // piece and is returned as it is.
  const std::string separator = searched.find('-') != std::string::npos ? "-" : "/";
  std::vector<std::string> pieces;
  size_t start = 0;
  // The piece after the last separator is stored before the loop ends, so a text without a
  // separator gives one piece. Pieces beyond the third are not printed.
  while (true) {
    const size_t at = date.find(separator, start);
    pieces.push_back(date.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) break;
    start = at + separator.size();
  }
  if (pieces.size() < 3) return date;
  return pieces[0] + "年" + pieces[1] + "月" + pieces[2] + "日";
}

std::string SplitDate(const std::string& date) { return SplitDate(date, date); }

void Inform(ui::Host& host, const char* text, const char* title) {
  host.MsgBox(text, ui::kOkOnly, ui::kInformation, title);
}

}  // namespace

// Sets the font for text added afterwards, so it has to run before the title is added. Name, bold
// and italic change only when A4 or A3 is chosen.
void frmdyyl::Btztsz() {
  try {
    print::Document& doc = vp.Doc();
    const ReportPageOptions o = source_.Options();
    if (o.paperA4 || o.paperA3) {
      doc.font.italic = o.titleItalic;
      doc.font.bold = o.titleBold;
      doc.font.name = o.titleFontName;
    }
    doc.textAlign = print::kAlignCenter;
    const int report = source_.CurrentReportNo();
    // These reports take 16 point on A4 and 22 on A3; those in the next test take 18 on either
    // paper. A report in neither, such as 50 or 60, keeps the size the document has.
    if (OneOf(report, {2, 3, 4, 7, 10, 11, 12, 13, 24, 26, 27, 31, 32})) {
      if (o.paperA4) doc.font.size = 16;
      else if (o.paperA3) doc.font.size = 22;
    } else if (OneOf(report, {1, 5, 6, 8, 9, 21, 22, 23, 25, 28, 29, 30}) || InRange(report, 40, 49) ||
               InRange(report, 51, 54)) {
      doc.font.size = 18;
    }
  } catch (const std::exception&) {
    Inform(GetHost(), "在进行标题字体设置出错，请您检查后再试", "出错提示");
  }
}

// The order matters: the title goes between Btztsz, which sets its font, and Btwbzt, which
// replaces it. The table needs its columns and rows before Bttisz, which reads both back to know
// which cells to format.
void frmdyyl::StartTitledTable(const std::string& title, int cols, int rows) {
  print::Document& doc = vp.Doc();
  Btztsz();
  doc.AddText(title + "\r\n");
  Btwbzt();
  doc.StartTable();
  doc.SetTableCell(TableSetting::kCols, static_cast<double>(cols));
  doc.SetTableCell(TableSetting::kRows, static_cast<double>(rows));
  Bttisz();
}

void frmdyyl::Bttisz() {
  try {
    print::Document& doc = vp.Doc();
    const ReportPageOptions o = source_.Options();
    const int rows = static_cast<int>(std::get<double>(doc.TableCell(TableSetting::kRows)));
    const int cols = static_cast<int>(std::get<double>(doc.TableCell(TableSetting::kCols)));
    // Cells count from 1 and the block runs from its first corner to its last: 7 columns and 31
    // rows give row 1, column 1 to row 31, column 7.
    const print::CellAddress block{1, 1, rows, cols};
    doc.SetTableCell(TableSetting::kFontSize, vb::Val(o.bodyFontSize), block);
    doc.SetTableCell(TableSetting::kFontName, o.bodyFontName, block);
    doc.SetTableCell(TableSetting::kFontBold, false, block);
    doc.SetTableCell(TableSetting::kFontItalic, false, block);
  } catch (const std::exception&) {
    Inform(GetHost(), "在进行表体字体设置出错，请您检查后再试", "出错提示");
  }
}

// Builds a head line from a left text, then right(), then a right text with no line end between
// them; kLineEnd starts the next line. The report number decides whether the texts come from
// headTexts, from row 1 of the report grid or, for report 52, partly from the resource names. A
// report in no branch gets just the closing line end.
void frmdyyl::Btwbzt() {
  print::Document& doc = vp.Doc();
  auto add = [&doc](const std::string& s) { doc.AddText(s); };
  auto left = [&doc] { doc.textAlign = print::kAlignLeft; };
  auto right = [&doc] { doc.textAlign = print::kAlignRight; };
  try {
    const ReportPageOptions o = source_.Options();
    const int report = source_.CurrentReportNo();
    const grid::Grid& grid = source_.ReportGrid();
    const auto& t = o.headTexts;
    auto tm = [&grid](int col) { return grid.TextMatrix(1, col); };
    const std::string n = std::to_string(source_.CurrentSheetNo()), m = std::to_string(source_.SheetCount());
    const std::string sheetText = "第" + n + "页" + "  " + "共" + m + "页   ";

    left();
    doc.font.bold = false;
    doc.font.italic = false;
    doc.font.name = o.bodyFontName;
    const double s = vb::Val(o.bodyFontSize);
    // The listed reports use the body size on A4. The others add half a point while the body is
    // below 8 and take 8 from there on: 7 gives 7.5, 9 gives 8. A3 does this for every report with
    // 10 as the limit: 9 gives 9.5, 12 gives 10.
    if (o.paperA4)
      doc.font.size = OneOf(report, {1, 5, 6, 8, 9, 10, 12, 21, 22}) ? s : (s < 8 ? s + 0.5 : 8);
    else if (o.paperA3)
      doc.font.size = s < 10 ? s + 0.5 : 10;

    // Trim removes blanks only at the ends, so a variant must match the literals below exactly,
    // including the three blanks inside.
    const std::string variant = text::Trim(o.variant);
    const std::string quota = text::Trim(o.analysedQuota);
    if (OneOf(report, {2, 3, 4, 7, 11, 13, 23, 24, 25, 31, 53})) {
      add(t[0] + t[1] + kLineEnd + t[2] + t[3]);
      right();
      add(o.hasPageNumbers ? sheetText + t[5] : t[5]);
    } else if (report == 12 && variant == "3   变体估价表") {
      // This branch must stay ahead of the list below, which also holds report 12 and serves its
      // other variants.
      add(std::string(kLineEnd) + kLineEnd + "项目编号：" + tm(5));
      right();
      add("定额编号：" + Padded(text::Trim(tm(1))));
      left();
      add(kLineEnd + std::string("项目名称：") + tm(0));
      right();
      add("定额单位：" + Padded(tm(3)));
      left();
      add(kLineEnd + std::string("工作内容：") + text::Trim(tm(2)));
      right();
      add("单    价：" + Padded(tm(4)));
    } else if (OneOf(report, {1, 5, 6, 8, 9, 10, 12})) {
      add(t[0] + t[1]);
      right();
      add(t[5]);
    } else if (report == 52) {
      // Val takes the number at the start of the item text, so "1023水泥" gives 1023. A code such as
      // 7000 prints as its own name with an empty unit.
      const long code = std::lround(vb::Val(o.itemText));
      // A code outside the resource tables is printed without a name.
      const bool known = code >= 0 && code <= 6010;
      const std::string name = known ? source_.ResourceName(static_cast<int>(code)) : std::to_string(code);
      const std::string unit = known ? source_.ResourceUnit(static_cast<int>(code)) : std::string();
      add(t[0] + t[1] + kLineEnd + t[2] + name);
      right();
      add(t[4] + unit + "    ");
    } else if (report == 42) {
      // Replaces the limited size chosen above, so report 42 prints its head at the full body
      // size, as report 43 does below.
      doc.font.size = s;
      if (variant == "0   默认单价分析表") {
        add(t[2] + t[3]);
        right();
        add(t[4] + "  " + t[5]);
      } else if (variant == "1   变体单价分析表") {
        add(kLineEnd + std::string("工  作  内  容：") + text::Trim(tm(6)) + kLineEnd + "项  目  编  号：" + tm(0));
        right();
        add("定额编号：" + Padded(quota));
        left();
        add(kLineEnd + std::string("项  目  名  称：") + tm(1));
        right();
        add("单    价：" + Padded(tm(3)));
      } else if (variant == "2   变体单价分析表") {
        add(kLineEnd + std::string("项目编号：") + tm(0));
        right();
        add("定额编号：" + Padded(quota));
        left();
        add(kLineEnd + std::string("项目名称：") + tm(1));
        right();
        add("定额单位：" + Padded(tm(2)));
        left();
        add(kLineEnd + std::string("工作内容：") + text::Trim(tm(6)));
        right();
        add("单    价：" + Padded(tm(3)));
      } else if (variant == "3   变体单价分析表") {
        add(kLineEnd + std::string("项 目 编 号：") + tm(0));
        right();
        add("项 目 名 称：" + Padded(tm(1)));
        left();
        add(kLineEnd + std::string("工 作 内 容：") + text::Trim(tm(6)));
        right();
        add("单       价：" + Padded(tm(3)));
      }
    } else if (report == 43) {
      doc.font.size = s;
      if (!o.otherAnalysisFormat) {
        add(t[2] + t[3]);
        right();
        add(t[4] + "  " + t[5]);
      } else {
        add(kLineEnd + std::string("定  额  编  号：") + quota);
        right();
        // The empty value still takes 20 blanks, so this label lines up with the padded ones under
        // it.
        add("施工措施：" + Padded(""));
        left();
        add(kLineEnd + std::string("项目名称及编号：") + tm(0) + "  " + tm(1));
        right();
        add("定额单位：" + Padded(tm(3)));
        left();
        add(kLineEnd + std::string("工  作  内  容：") + text::Trim(tm(6)));
        right();
        add("单    价：" + Padded(tm(4)));
      }
    } else if (OneOf(report, {21, 22, 26, 27, 28, 29, 30, 32, 40, 41, 44, 45, 46, 47, 48, 49, 51, 54})) {
      // The sheet text is printed here whatever hasPageNumbers says; the first list above does
      // test that option.
      add(t[0] + t[1] + kLineEnd + t[2] + t[3]);
      right();
      add(sheetText);
    }
    add(kLineEnd);
    left();
  } catch (const std::exception&) {
    Inform(GetHost(), "在设置表头文本和字体时出错，请再试试。", "信息提示");
  }
}

void frmdyyl::Bjztsz() {
  try {
    const ReportPageOptions o = source_.Options();
    if (!o.hasFooter) return;
    print::Document& doc = vp.Doc();
    auto add = [&doc](const std::string& s) { doc.AddText(s); };
    const int report = source_.CurrentReportNo();
    const double s = vb::Val(o.bodyFontSize);

    doc.font.size = 2.25;
    add(kLineEnd);  // a thin spacing line under the table
    doc.font.size = 8;
    doc.textAlign = print::kAlignLeft;
    doc.font.bold = false;
    if (o.paperA4) {
      // Same rule as in the page head, 7 giving 7.5 and 9 giving 8, but reports 21 and 22 then
      // take 10.
      doc.font.size = s < 8 ? s + 0.5 : 8;
      if (report == 21 || report == 22) doc.font.size = 10;
    } else if (o.paperA3) {
      doc.font.size = s < 10 ? s + 0.5 : 10;
    }

    // Without styleB no line end comes between the texts, so the two signatures and the date stand
    // left, centre and right on one line. With it, each starts on a new right-aligned line.
    const bool styleB = UsesBidderFoot(o.footerFormatTwo, report, o.projectKind);
    if (!styleB) {
      add(text::Trim(o.signature1));
      doc.textAlign = print::kAlignCenter;
      add(text::Trim(o.signature2));
    } else {
      doc.textAlign = print::kAlignRight;
      add(kLineEnd + o.signature1 + "  ");
      doc.textAlign = print::kAlignRight;
      add(std::string(kLineEnd) + kLineEnd + o.signature2 + "  ");
    }
    doc.textAlign = print::kAlignRight;

    std::string p;
    // For other reports p stays empty and is still joined in below. PageCount marks a sheet of
    // several pages: sheet 3 of 12 with 2 pages gives "第3页 共12页/双页", and more than 2 pages end in
    // 页/多页.
    if (o.hasPageNumbers && (InRange(report, 26, 30) || report == 32 || InRange(report, 40, 49) ||
                             InRange(report, 51, 53))) {
      p = "  第" + std::to_string(source_.CurrentSheetNo()) + "页 共" + std::to_string(source_.SheetCount()) +
          (PageCount == 2 ? "页/双页" : PageCount > 2 ? "页/多页" : "页");
    }

    const vb::DateTime now = GetHost().Now();
    const std::string dateText = vb::ShortDateText(now), timeText = vb::TimeText(now);
    const std::string& choice = o.dateChoice;
    const std::string compile = source_.CompileDate();
    const std::string trimmed = text::Trim(compile);
    const size_t blank = trimmed.find(' ');
    // The choice is compared with whole texts; one that matches none of them prints neither date
    // nor sheet text.
    if (choice == "打印当前日期") {
      add(styleB ? std::string(kLineEnd) + kLineEnd + SplitDate(dateText) + "  " + p + "  "
                 : "日期：" + DateParts(now) + "  " + p + "  ");
    } else if (choice == "打印编制日期") {
      // A compile date without a blank is printed whole; the sheet text is always printed.
      const std::string datePart = trimmed.substr(0, blank);
      if (!styleB) {
        add(trimmed.empty() ? p + "  " : "日期：" + datePart + p + "  ");
      } else {
        // Decided on the whole compile text: "2024-3-5 10:20" prints as 2024年3月5日 without its
        // time, while a text with neither - nor / is printed in full, including what follows a
        // blank.
        const bool split = trimmed.find_first_of("-/") != std::string::npos;
        add(std::string(kLineEnd) + kLineEnd + (split ? SplitDate(datePart, trimmed) : trimmed) + "  " + p + "  ");
      }
    } else if (choice == "打印当前日期时间") {
      add(styleB ? std::string(kLineEnd) + kLineEnd + SplitDate(dateText) + "  " + timeText + p + "    "
                 : "日期：" + DateParts(now) + "  " + timeText + p + "    ");
    } else if (choice == "打印编制日期时间") {
      add(styleB ? std::string(kLineEnd) + kLineEnd + compile + p + "    " : "日期：" + compile + p + "    ");
    } else if (choice == "不打印日期时间") {
      add(styleB ? kLineEnd + p + "    " : p + "    ");
    }
  } catch (const std::exception&) {
    Inform(GetHost(), "在进行表脚字体设置出错，请您检查后再试", "出错提示");
  }
}

}  // namespace hyd
