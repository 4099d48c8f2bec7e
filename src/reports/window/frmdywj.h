#pragma once
// The report window "打印报表": it lists the reports of the project's kind, builds the chosen one
// into its report grid VSFlexGrid1 through the report builder table, keeps the page options that
// the preview, the page layouts and the exports read from its controls while it is open, and sends
// the report to the preview, the printer, the clipboard or a workbook.
//
// What the preview and the page layouts read (all only while the window is loaded):
//   VSFlexGrid1                 the report itself, row 0 to the last, every column as text
//   Report().CurrentReportNo    the chosen report's number (1000 while none is chosen)
//   Report().CurrentSheetNo     the sheet on screen (0 reads as 1); Report().SheetCount
//   Label1 / Label3 captions    the sheet indicator / the sheet count ("共 12 页")
//   SheetRangeEnd()             the last sheet, read from Label3 as the preview reads it
//   SheetRule()                 rows per sheet and first data row of the current report
//   Text7 (title), Text12(0..5) (head), Text9/Text10 (foot), Check14/15/16, Combo4..Combo7,
//   Combo10, Check1/2/3/4/19/21, Option14/Option15 (paper), Text3..Text6 (margins, twips), Combo1
//   (layout variant), Combo9/Combo3/Combo8 (item navigators), Label4, Label16
//   NavigatorToFirstEntry()     what the preview's closing does to the item navigator
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/grid/Grid.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TabControl.h"
#include "platform/ui/TypingBox.h"
#include "platform/ui/UpDown.h"
#include "project/ProjectRecords.h"
#include "shared/records/RowCostResult.h"
#include "reports/window/ItemResourceTotals.h"
#include "reports/window/ReportSheets.h"

namespace hyd {

class HydBudget;
class ReportBuilderTable;

class frmdywj : public ui::Form {
 public:
  explicit frmdywj(HydBudget& program);

  HydBudget& Program() const { return program_; }
  // The shared report state (CurrentReportNo, CurrentSheetNo, SheetCount, the five options).
  hyd::ReportSettings& Report() const;
  const ReportBuilderTable& Builders() const;

  // ---- Controls ---------------------------------------------------------------------------
  ui::TabControl SSTab1{"SSTab1"};
  // Tab 0 "报表": frame "选择报表".
  ui::Frame Frame1{"Frame1"};
  ui::ComboBox Combo11{"Combo11"}, Combo1{"Combo1"};
  ui::CheckBox Check5{"Check5"}, Check6{"Check6"}, Check7{"Check7"}, Check8{"Check8"}, Check9{"Check9"},
      Check11{"Check11"}, Check12{"Check12"}, Check17{"Check17"}, Check20{"Check20"}, Check22{"Check22"},
      Check27{"Check27"};
  ui::Label Label3{"Label3"}, Label4{"Label4"};
  // Tab 1 "数据": the report grid and its navigators.
  grid::Grid VSFlexGrid1{"VSFlexGrid1"};
  ui::Label Label1{"Label1"}, Label2{"Label2"}, Label11{"Label11"}, Label16{"Label16"};
  ui::Frame Frame3{"Frame3"}, Frame9{"Frame9"}, Frame10{"Frame10"}, Frame12{"Frame12"};
  ui::ComboBox Combo9{"Combo9"}, Combo3{"Combo3"}, Combo8{"Combo8"};
  ui::TypingBox Text8{"Text8"};
  ui::Label Label8{"Label8"};  // "结转至"
  // Tab 2 "纸张".
  ui::Frame Frame5{"Frame5"}, Frame7{"Frame7"};
  ui::OptionButton Option14{"Option14"}, Option15{"Option15"};
  ui::ComboBox Combo5{"Combo5"};
  // Tab 3 "字体".
  ui::Frame Frame6{"Frame6"}, Frame8{"Frame8"};
  ui::ComboBox Combo4{"Combo4"}, Combo6{"Combo6"}, Combo7{"Combo7"};
  ui::CheckBox Check1{"Check1"}, Check2{"Check2"};
  // Tab 4 "页边距": margins in twips.
  ui::Frame Frame11{"Frame11"};
  ui::TypingBox Text3{"Text3"}, Text4{"Text4"}, Text5{"Text5"}, Text6{"Text6"};
  ui::UpDown UpDown1{"UpDown1"}, UpDown2{"UpDown2"};
  // Tab 5 "标题".
  ui::Frame Frame16{"Frame16"}, Frame13{"Frame13"};
  ui::ComboBox Combo10{"Combo10"};
  ui::CheckBox Check3{"Check3"}, Check4{"Check4"}, Check19{"Check19"}, Check21{"Check21"};
  ui::TypingBox Text11{"Text11"}, Text7{"Text7"};
  // Tab 7 "表头脚".
  ui::Frame Frame14{"Frame14"}, Frame15{"Frame15"};
  ui::ControlArray<ui::TypingBox> Text12{"Text12"};
  ui::CheckBox Check16{"Check16"}, Check14{"Check14"}, Check15{"Check15"};
  ui::TypingBox Text9{"Text9"}, Text10{"Text10"};
  // Tab 8 "分析表".
  ui::Frame Frame18{"Frame18"};
  ui::ListBox List1{"List1"};
  ui::CommandButton Command10{"Command10"};
  ui::Label Label35{"Label35"};
  // Tab 9 "连打".
  ui::Frame Frame19{"Frame19"};
  ui::ListBox List2{"List2"};
  ui::CommandButton Command12{"Command12"}, Command13{"Command13"}, Command14{"Command14"};
  ui::TypingBox Text13{"Text13"};
  // The button row under the tabs.
  // The fixed captions beside the boxes ("上边", "字号", "份数" …).
  ui::ControlArray<ui::Label> FixedCaptions{"FixedCaptions"};
  ui::CommandButton Command2{"Command2"}, Command5{"Command5"}, Command3{"Command3"}, Command4{"Command4"},
      Command6{"Command6"}, Command9{"Command9"}, Command1{"Command1"};

  // The total of the parts as the last build of 附02 left it, unrounded, and the tender price it
  // led to (its layout 3's last row, whatever layout was shown).
  double BillTotalPrice = 0;
  double BillTenderPrice = 0;
  // The tender price 附01 prints under 投标价 and 工程总造价, as its last build or recalculation
  // worked it out from its chapter total (Label16), the day work and the contingency.
  std::string BillTenderText;
  // The unit prices of 附01 changed in the 数据 tab (typed, or by 单价×系数), by worksheet row: while
  // the window holds them, every tender table built in it (附01 in each layout, 附02, 附30 and
  // their workbooks) prices the bill with them. Opening the window afresh drops them.
  std::map<int, double> EditedUnitPrices;
  // The worksheet row of each row of 附01's grid, as its last build laid them out.
  std::vector<int> BillGridRows;
  bool BillGridWindowed = false;  // built for a layout of 31-row windows (2, 5, 6)

  // ---- Item resource totals ------------------------------------------------------------------
  // The worksheet row whose composition Subgljtj totals (rows from 1); set before every call. It
  // is a 32-bit index: an estimate may well run past 32,767 rows.
  int32_t ResourceTotalsRow = 0;
  // What Subgljtj left: the row's quantity of each resource code, slots 1 to 6000.
  ItemResourceTotalsArray ItemResourceTotals;
  // The last call failed half way (it said so): its totals are partial, and the caller's build
  // stops with its own message instead of adding them.
  bool ResourceTotalsFailed = false;
  // The costs of the priced quota rows of the item being analysed, summed member by member; the
  // item analysis sheets set the members they sum to 0 before each item and read them after.
  RowCostResult ItemCostTotals;
  // Totals the composition of worksheet row ResourceTotalsRow for the row's quantity, with the
  // labour coefficients and the section factors in force (PriceAdjustment, set by the caller from
  // the item above the row). Mixes and machines are totalled as themselves, not expanded. A
  // failure says so (信息提示) and leaves what was added before it.
  void Subgljtj();

  // ---- Public procedures -------------------------------------------------------------------
  // Fills the page head and foot texts of the current report.
  void Subbtmcsz();
  // The two foot texts of the current report: the bidder's lines (UsesBidderFoot), else 编制 and
  // 复核 with the compiler's and reviewer's names.
  void SetFootTexts();
  // Corners of the report grid's selected block into the four variables; writes the sum to Label11.
  void GetSelection2(int32_t& row1, int32_t& col1, int32_t& row2, int32_t& col2);
  // The workbook exports of 到Excel: the estimate tables in their own layouts, and 12表 sheet by
  // sheet (reports/excel).
  void dexcel20();
  void dexcel12();

  // ---- Helpers for builders, the preview and the page layouts -----------------------------------
  // Rows per sheet and first data row of the current report (with the variant in Combo1), or none
  // for the reports whose sheets are not cut by rows.
  std::optional<ReportSheetRule> SheetRule() const;
  // Writes SheetCount and the sheet labels Label1 ("第 s页  共 n页") and Label3 ("共 n 页").
  void SetSheetLabels(int sheet, int count);
  // The end of the preview's sheet range: Label3's characters 2 to length − 1, trimmed, as a number.
  int SheetRangeEnd() const;
  // The item navigator of the current report (Combo9, Combo3 or Combo8), or nullptr.
  ui::ComboBox* CurrentNavigator();
  // Puts the current report's navigator back on its first entry; setting its text rebuilds that
  // item's sheet before this returns.
  void NavigatorToFirstEntry();
  // The variant number at the start of Combo1's text (0 when it starts with none).
  int VariantNumber() const;
  // The builds that failed and said so (TableFrame's RunTrapped counts them), so that a walk
  // through the item sheets can tell a sheet that was not built.
  int BuildFailures() const { return buildFailures_; }
  void NoteBuildFailure() { ++buildFailures_; }

  // ---- Handlers (public, so that the batch print, tests and other windows can run them) --------
  void Combo11_Click();
  void Combo1_Click();
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void Command5_Click();
  void Command6_Click();
  void Command9_Click();
  void Command10_Click();
  void Command12_Click();
  void Command13_Click();
  void Command14_Click();
  void List2_Click();
  void SSTab1_Click(int previousTab);
  void Option14_Click();
  void Option15_Click();
  void Text3_Change();
  void Text5_Change();
  void UpDown1_Change();
  void UpDown2_Change();
  void Combo6_Click();
  void Combo9_Change();
  void Combo3_Change();
  void Combo8_Change();
  void Check3_Click();
  void Check5_Click();
  void Check7_Click();
  void Check8_Click();
  void Check9_Click();
  void Check11_Click();
  void Check12_Click();
  void Check14_Click();
  void Check17_Click();
  void Check22_Click();
  void Check27_Click();
  void VSFlexGrid1_Click();
  void VSFlexGrid1_AfterRowColChange();
  void VSFlexGrid1_MouseUp();
  void VSFlexGrid1_AfterEdit();

 private:
  void BuildControls();
  void FormLoad();
  void FormResize();
  void OpenAtReportSize();
  void FormKeyPress(int& keyAscii);
  void StoreOptions();
  void FillAnalysisItems();
  void ApplyPaperRule();
  void ShowOptionsOf(int16_t reportNo);
  void FillVariants(int16_t reportNo);
  void UpdateOutputButtons();
  void FollowCurrentRow();
  void PaperDefaults(bool a3);
  void RemoveQuotaRows();
  void RemoveQuotaRowsTable25();
  // Runs the builder entry of the current report, if it has one of that kind.
  bool RunBuild();
  bool RunItemSheet();
  void Problem(std::string_view text, std::string_view title = "问题提示");

  HydBudget& program_;
  // The five remembered options were put into their boxes (they are stored back at every close).
  bool optionsRestored_ = false;
  // The window's Load is running (the option boxes' reruns wait for the initial report).
  bool loading_ = false;
  // A margin box is moving its up-down control (which must not write the box back).
  bool syncingUpDown_ = false;
  // 清除 and 全选 are ticking the batch list (a tick by code builds no report).
  bool tickingByCode_ = false;
  int buildFailures_ = 0;
};

}  // namespace hyd
