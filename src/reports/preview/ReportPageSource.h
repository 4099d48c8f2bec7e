#pragma once
// What the print preview reads of the report window: the report chosen and its sheets, the report
// grid the table builder filled, the options the user set, and the item boxes that the preview
// steps through for the reports of one item a sheet. The report window provides it; tests use a
// fake. The preview and the page layouts only read the grid; they write the current sheet and
// choose items, which makes the report window rebuild its grid.
#include <array>
#include <memory>
#include <string>

#include "platform/grid/Grid.h"

namespace ui {
class Form;
}

namespace hyd {

// A cell of the report grid; "" outside it, so a layout or workbook drawn over the grid of
// another report (or an empty one) reads blanks instead of failing.
inline std::string GridCell(const grid::Grid& g, int r, int c) {
  return r >= 0 && r < g.Rows() && c >= 0 && c < g.Cols() ? g.TextMatrix(r, c) : std::string();
}

// The bidder's foot (投标人 / 法定代表人(或委托代理人)) instead of 编制 / 复核: with "格式二" ticked, on
// the reports that carry a tender, and only in a bill of quantities (ProjectKind 3); an estimate
// is always signed by its compiler and reviewer.
inline bool UsesBidderFoot(bool formatTwo, int reportNo, int projectKind) {
  if (!formatTwo || projectKind != 3) return false;
  for (int n : {12, 21, 22, 28, 41, 42, 43, 54})
    if (n == reportNo) return true;
  return false;
}

// The report window's item boxes that follow the sheet shown.
enum class ItemBox { kCombo9, kCombo3, kCombo8 };

// The report window's options, read afresh for every drawing (texts as the boxes hold them).
struct ReportPageOptions {
  bool paperA4 = true;   // Option14 "A4（210mm×297mm）"
  bool paperA3 = false;  // Option15 "A3（297mm×420mm）"
  std::string marginTop, marginLeft, marginRight;  // Text3, Text5, Text6 (twips)
  std::string titleFontName = "黑体";              // Combo4
  bool titleBold = false, titleItalic = false;     // Check1, Check2
  std::string bodyFontSize = "7";                  // Combo6
  std::string bodyFontName = "宋体";               // Combo7
  int tableFormIndex = 7;                          // Combo5's index, -1 when nothing is chosen
  bool headerShade = false, headerBold = false;    // Check3 "表头阴影", Check21 "表头加粗"
  std::string headerShadeColor = "0";              // HeaderShadeColor, decimal RGB
  std::string title;                               // Text7
  std::array<std::string, 6> headTexts;            // Text12(0) … Text12(5)
  std::string signature1 = "编制：", signature2 = "复核：";  // Text9, Text10
  bool footerFormatTwo = true;                     // Check14 "格式二"
  bool hasFooter = true;                           // Check15 "有页脚"
  bool hasPageNumbers = true;                      // Check16 "有页号"
  std::string dateChoice = "打印当前日期";         // Combo10
  std::string variant;                             // Combo1
  bool hideQuotaColumn = false;                    // Check5 "不显示工程定额" (附05)
  bool otherAnalysisFormat = true;                 // Check22 "其他格式单价分析表"
  bool verticalComposition = false;                // Check17 "改为纵向报表"
  std::string analysedQuota;                       // Label4
  std::string itemText;                            // Combo9's text
  std::string reportTitle;                         // Combo11
  // Estimate layouts: Check4 "截除03表过长的项目名称"; FeeRateSet's ProfitRate and TaxRate (percent).
  bool trimLongNames = true;
  double profitRate = 7, taxRate = 3.41, newFeeRate = 0, stageCoefficient = 1;
  // Table 11: FixedCostFactor, the factor of the machines' first-class costs.
  double fixedCostFactor = 1;
  // Table 12: Check9 "显示补差数据", and PriceDifferenceLineCount as the sheet's build left it.
  bool showPriceDifference = false;
  int priceDifferenceLines = 0;
  // The bill: Label16, the total of its chapters; Check20 "总额无单价数量"; the project's kind and
  // sub-kind, and the name of the worksheet's last row (the tender price row of a bill).
  std::string billTotal;
  std::string tenderPrice;  // what 附01 prints under 投标价 and 工程总造价
  bool lumpSumsWithoutPrices = false;
  int projectKind = 1, projectSubKind = 0;
  std::string lastWorksheetName;
};

class BillGridIndex;

class ReportPageSource {
 public:
  virtual ~ReportPageSource() = default;
  // The bill layouts' index of the report grid, worked out once a build of the grid and kept with
  // the window that owns the grid.
  std::shared_ptr<const BillGridIndex> billIndex;

  virtual int CurrentReportNo() const = 0;
  // The sheet drawn, from 1; the preview writes it.
  virtual int CurrentSheetNo() const = 0;
  virtual void SetCurrentSheetNo(int sheet) = 0;
  // The sheets of the report built, as its table builder counted them.
  virtual int SheetCount() const = 0;
  // The report grid, row 0 the builder's captions.
  virtual const grid::Grid& ReportGrid() const = 0;
  virtual ReportPageOptions Options() const = 0;
  // Assigns the text of entry `index` (from 0) of an item box; the report window rebuilds its grid
  // for that item. An index without an entry changes nothing.
  virtual void ChooseItem(ItemBox box, int index) = 0;
  // 编制日期 of the project properties.
  virtual std::string CompileDate() const = 0;
  // ResourceName / ResourceUnit of a resource code, 0 to 6010.
  virtual std::string ResourceName(int code) const = 0;
  virtual std::string ResourceUnit(int code) const = 0;
  // ResourceBudgetPrice of a resource code, 0 outside 0 to 6010.
  virtual double ResourceBudgetPrice(int code) const = 0;
  // The window the modal preview is owned by (nullptr for none).
  virtual ui::Form* OwnerForm() = 0;
};

}  // namespace hyd
