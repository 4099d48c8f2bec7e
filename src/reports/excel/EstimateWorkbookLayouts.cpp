// The workbook layouts of the estimate tables, one row of data each on the frame of
// EstimateWorkbook.cpp. Tables 01, 05, 08 and 10 share one row.
#include "reports/excel/EstimateWorkbook.h"

namespace hyd::excel {
namespace {

using Caption = HeaderCaption;

// The six-column tables: 01 and the item tables 05, 08 and 10.
EstimateWorkbookLayout ItemTable(int16_t reportNo) {
  EstimateWorkbookLayout l;
  l.reportNo = reportNo;
  l.widths = {5, 31, 9.5, 9.5, 9.5, 12};
  l.lastColumn = l.titleFontTo = 6;
  l.centredRows = {4};
  l.centredColumns = "ACDEF";
  l.bodyFontTo = 10;
  l.labelCell = "F3";
  l.label = "单位：元";
  l.headGroupA = false;
  l.textColumns = "A";
  return l;
}

EstimateWorkbookLayout Table02() {
  EstimateWorkbookLayout l;
  l.reportNo = 2;
  l.rowOffset = 5;
  l.earlyMerges = {"A4:A5", "B4:B5", "C4:C5", "D4:D5", "E4:M4", "N4:O4"};
  l.captions = {{"A4", "序号"}, {"B4", "规格名称"}, {"C4", "单位"}, {"D4", "总数量"},
                {"E4", "分    项    统    计"}, {"N4", "场外运输损耗"}};
  l.orientation = 2;
  l.titleRows = "$1:$5";
  l.widths = {4.5, 18, 5, 7.5, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7.5};
  l.lastColumn = l.titleFontTo = 15;
  l.headerLooks = {{"A4:O5", true}};
  l.centredRows = {4};
  l.centredColumns = "AC";
  l.bodyFontTo = 15;
  l.labelCell = "O3";
  l.label = "02表";
  l.textColumns = "A";  // the resource codes under 序号
  return l;
}

// Grid row 0 and the last two grid columns (the page's sums and the quota-row mark) stay out; the
// header is written over rows 4 to 7.
EstimateWorkbookLayout Table03() {
  EstimateWorkbookLayout l;
  l.reportNo = 3;
  l.firstGridRow = 1;
  l.rowOffset = 7;
  l.droppedColumns = 2;
  l.mergeCaptions = true;
  l.captions = {{"A4:A6", "序号"},
                {"B4:B6", "工程名称"},
                {"C4:C6", "单位"},
                {"D4:D6", "工程量"},
                {"E4:K4", "直  接  费（元）"},
                {"E5:H5", "直接工程费"},
                {"E6", "人工费"},
                {"F6", "材料费"},
                {"G6", "机械使用费"},
                {"H6", "小计"},
                {"I5:I6", "措施费"},
                {"J5:J6", "现场经费"},
                {"K5:K6", "合计"},
                {"L4:L6", "间接费（元）"},
                {"M4:M6", "施工技术装备费（元）"},
                {"N4:N6", "利润（元）", -1, Caption::kProfitRate},
                {"O4:O6", "材料补差（元）"},
                {"P4:P6", "税金（元）", -1, Caption::kTaxRate},
                {"Q4:Q6", "定额阶段系数（元）"},
                {"R4:S4", "建安工程费"},
                {"R5:R6", "合计（元）"},
                {"S5:S6", "单价（元）"}};
  l.numberedRow = 7;
  l.orientation = 2;
  l.titleRows = "$1:$7";
  l.widths = {5, 20, 4, 4.5, 6, 5.5, 5.5, 5.5, 6, 6, 6.5, 5.5, 6.5, 6.5, 6.5, 6.5, 6.5, 7, 6.75};
  l.rowHeights = {{"6:6", 28}};
  l.lastColumn = l.titleFontTo = 19;
  l.headerLooks = {{"A4:S6", true, true, false}};
  l.centredRows = {4, 5, 6, 7};
  l.centredColumns = "ACD";
  l.bodyFontSize = 8;
  l.bodyRowsBeyond = 10;
  l.bodyFontTo = 19;
  l.labelCell = "S3";
  l.label = "03表";
  l.textColumns = "A";
  return l;
}

// A header of rows 4 to 7: the two group captions over C–J and K–N, and the grid's own column
// captions in the merged cells, so that the fee-class lines follow from row 8 and the repeated
// title rows hold the whole header.
EstimateWorkbookLayout Table04() {
  EstimateWorkbookLayout l;
  l.reportNo = 4;
  l.firstGridRow = 1;
  l.rowOffset = 7;
  l.mergeCaptions = true;
  l.captions = {{"A4:A7", "", 0}, {"B4:B7", "", 1}, {"C4:J4", "措施费(%)"}, {"K4:N4", "间接费(%)"}};
  const char* columns = "CDEFGHIJKLMN";
  for (int i = 0; columns[i]; ++i) {
    const std::string c(1, columns[i]);
    l.captions.push_back({c + "5:" + c + "7", "", i + 2});
  }
  l.orientation = 2;
  l.titleRows = "$1:$7";
  l.widths = {4.75, 20, 7.25, 7.25, 7.25, 7.25, 7.25, 7.25, 7.25, 7.25, 7.25, 7.25, 7.25, 7.25};
  l.lastColumn = l.titleFontTo = 14;
  l.headerLooks = {{"A4:N7", true, true, false}};
  l.centredRows = {4, 5, 6};
  l.centredColumns = "A";
  l.bodyRowsBeyond = 9;
  l.bodyFontTo = 14;
  l.labelCell = "N3";
  l.label = "04表";
  return l;
}

EstimateWorkbookLayout Table06() {
  EstimateWorkbookLayout l;
  l.reportNo = 6;
  l.firstGridRow = 1;
  l.rowOffset = 5;
  l.earlyMerges = {"A4:A5", "B4:B5", "C4:C5", "D4:D5", "E4:F4", "G4:H4"};
  l.captions = {{"A4", "编号"}, {"B4", "项 目 名 称"}, {"C4", "单位"}, {"D4", "数量"}, {"E4", "单  价"},
                {"G4", "合  价"}, {"E5", "设备"},      {"F5", "安装"}, {"G5", "设备"}, {"H5", "安装"}};
  l.widths = {4.75, 22, 8.5, 6.75, 6.75, 6.75, 10, 10};
  l.lastColumn = l.titleFontTo = 8;
  l.centredRows = {4, 5};
  l.centredColumns = "ACDEFGH";
  l.bodyFontTo = 8;
  l.labelCell = "H3";
  l.label = "单位：元";
  l.headGroupA = false;
  l.textColumns = "A";
  return l;
}

// Two six-column halves side by side; the right half repeats the left one's widths and looks.
EstimateWorkbookLayout Table07() {
  EstimateWorkbookLayout l;
  l.reportNo = 7;
  l.orientation = 2;
  l.widths = {5, 21, 6, 6, 8, 11, 5, 21, 6, 6, 8, 11};
  l.lastColumn = 12;
  l.titleFontTo = 9;
  l.centredRows = {4};
  l.centredColumns = "ACDEFGIJKL";
  l.bodyFontTo = 12;
  l.labelCell = "L3";
  l.label = "07表";
  l.textColumns = "DJ";  // 代 号 of both halves
  return l;
}

// Its "单位：元" lies inside the merged head line A3:D3, which takes the head text after it.
EstimateWorkbookLayout Table09() {
  EstimateWorkbookLayout l;
  l.reportNo = 9;
  l.widths = {7.25, 33, 26, 12};
  l.lastColumn = l.titleFontTo = 4;
  l.centredRows = {4};
  l.centredColumns = "AD";
  l.bodyFontTo = 4;
  l.labelCell = "D3";
  l.label = "单位：元";
  l.headGroupA = false;
  l.textColumns = "A";
  return l;
}

// Row 4 carries the group captions over the grid's two caption rows.
EstimateWorkbookLayout Table11() {
  EstimateWorkbookLayout l;
  l.reportNo = 11;
  l.rowOffset = 5;
  l.earlyMerges = {"A4:A6", "B4:B6", "C4:C6", "D4:D6", "E4:F4", "E5:F5", "G5:H5", "I5:J5", "K5:L5",
                   "M5:N5", "O5:P5", "Q5:R5", "S5:T5", "U5:V5", "G4:X4", "W5:W6", "X5:X6", "Y4:Y6"};
  l.captions = {{"A4", "序号"},           {"B4", "定额号"},
                {"C4", "机械规格名称"},   {"D4", "台班单价（元）"},
                {"E4", "一类费用（元）"}, {"G4", "二  、  三    类    费    用    （元）"},
                {"Y4", "补差（元）"}};
  l.orientation = 2;
  l.titleRows = "$1:$6";
  l.widths = {2.5, 3, 13, 5, 5, 5};
  for (int i = 0; i < 8; ++i) l.widths.insert(l.widths.end(), {3.5, 4.5});
  l.widths.insert(l.widths.end(), {4, 5, 4});
  l.lastColumn = l.titleFontTo = 25;
  l.headerLooks = {{"C4:C6"}, {"A4:Y6", true}};
  l.centredRows = {4, 5, 6};
  l.centredColumns = "ABDEF";
  l.bodyFontSize = 8;
  l.bodyFontTo = 25;
  l.labelCell = "Y3";
  l.label = "11表";
  l.textColumns = "B";  // 定额号
  return l;
}

// The code column C is copied but hidden (width 0).
EstimateWorkbookLayout Table13() {
  EstimateWorkbookLayout l;
  l.reportNo = 13;
  l.earlyMerges = {"A4:A5", "B4:B5", "C4:C5", "D4:D5", "E4:E5", "F4:J4", "K4:K5", "L4:M4", "N4:O4", "P4:P5"};
  l.orientation = 2;
  l.titleRows = "$1:$5";
  l.widths = {3.5, 17, 0, 4.5, 5.5, 6, 10, 10, 10, 6, 6, 6, 6.5, 6, 6.5, 8.5};
  l.lastColumn = l.titleFontTo = 16;
  l.headerLooks = {{"5:5", true, false, false}, {"B4:B5"}};
  l.centredRows = {4, 5};
  l.centredColumns = "ACDEFGHIJKLMNOP";
  l.bodyFontTo = 16;
  l.labelCell = "P3";
  l.label = "13表";
  l.textColumns = "C";  // 代号
  return l;
}

}  // namespace

const std::vector<EstimateWorkbookLayout>& EstimateWorkbookLayouts() {
  static const std::vector<EstimateWorkbookLayout> layouts = {
      ItemTable(1), Table02(), Table03(), Table04(), ItemTable(5), Table06(), Table07(),
      ItemTable(8), Table09(), ItemTable(10), Table11(), Table13(),
  };
  return layouts;
}

const EstimateWorkbookLayout* EstimateWorkbookLayoutOf(int16_t reportNo) {
  for (const EstimateWorkbookLayout& l : EstimateWorkbookLayouts())
    if (l.reportNo == reportNo) return &l;
  return nullptr;
}

}  // namespace hyd::excel
