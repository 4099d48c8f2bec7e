/*
 * Shows the project record in three grids and a description box and writes it back when the user
 * confirms. Form_Load fills the cells from ProjectProperties and FeeRateSet, and the user edits
 * the cells, not the record. Picking a class or stage also proposes a profit rate or stage
 * coefficient in another cell. Command1_Click first runs InputIsValid, then gathers the cells into
 * a copy, replaces the record and updates the name history file. Rows are addressed by literal
 * number throughout, so captions, loading, checking and saving must agree on the row order.
 */
#include "properties/frmgczy.h"

#include <exception>
#include <filesystem>

#include "mainwindow/HydBudget.h"
#include "platform/sys/Paths.h"
#include "platform/text/Str.h"
#include "platform/text/TextFile.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Numbers.h"
#include "properties/DialogFrame.h"
#include "properties/InstallPropertiesCommands.h"
#include "properties/PropertyInput.h"

namespace hyd {

namespace {

// Marks the caption cell of the current row. The value has blue in its high byte and red in its
// low byte, as VB colours do.
constexpr int32_t kCurrentCaptionColour = 0x80C0FF;  // RGB(255, 192, 128)

// The index is the grid row. Form_Load, ListOf, InputIsValid and Command1_Click use the same
// numbers, so a caption inserted in the middle shifts them all.
constexpr const char* kGrid1Captions[] = {"项  目  名  称", "编  制  范  围", "合  同  段  号", "项  目  规  模",
                                          "施工技术装备费(%)", "利       润(%)", "综 合 税 金(%)", "编    制    人",
                                          "复    核    人", "编  制  日  期", "编  制  单  位"};
// Rows 7 and 10 have no caption but are not spare space: they show and save SpareProjectText1 and
// SpareProjectText2.
constexpr const char* kGrid2Captions[] = {"工  程  类  别", "投  资  类  型", "新 建 、 改 建", "工  程  类  型",
                                          "定额 阶段 系数", "建筑 人工 系数", "安装 人工 系数", "",
                                          "建设 单位 名称", "养 路 费 标 准", ""};
constexpr const char* kGrid3Captions[] = {"年价格上涨率(%)", "投资估算编制年度", "机械使用费上涨"};

// One list for each of rows 0 to 3 of the second grid; ListOf indexes this array by row. The stage
// and class texts must match, letter for letter, those compared in ProfitOfClass,
// CoefficientOfStage and StageDefault.
constexpr const char* kGrid2Lists[] = {
    "|一类工程|二类工程|三类工程",
    "|可行性研究估算|概算项目|预算项目|工程量清单",
    "|新建|扩建|改建|除险加固",
    "|水利水电枢纽|引水工程|河道堤防工程|排涝闸、水闸、泵站|单项建筑物|围垦工程|其他水利工程",
};
constexpr const char* kRoadFeeList = "|0,不计养路费|1,浙江省养路费标准|2,浙江车船使用税标准";
constexpr const char* kYearList = "1996|1997|1998|1999|2000|2001|2002|2003|2004|2005|2006|2007|2008|2009";
constexpr const char* kProvinceList = "青海|新疆|西藏|其他省市";

// A zero rate shows as an empty cell. Saving reads the cell with vb::Val, which gives 0 for empty
// text, so the rate survives the round trip.
std::string RateOrEmpty(double rate) { return rate == 0 ? std::string() : vb::CStr(rate); }

// The profit rate a class of works proposes, "" for any other text.
std::string ProfitOfClass(const std::string& projectClass) {
  // The class table holds the same three pairs in kChoices of frmqflb.cpp. Change both together,
  // or the proposed profit depends on how the class was picked.
  const std::string t = text::Trim(projectClass);
  return t == "一类工程" ? "7" : t == "二类工程" ? "6" : t == "三类工程" ? "5" : "";
}

// The stage coefficient a stage proposes (the stage as it stands), "" for any other text.
std::string CoefficientOfStage(const std::string& stage) {
  return stage == "可行性研究估算" ? "1.1" : stage == "概算项目" ? "1.05" : stage == "预算项目" ? "1" : stage == "工程量清单" ? "1" : "";
}

// The coefficient the project reader derives from the stage when the typed one reads 0.
double StageDefault(const std::string& stage) {
  // Unlike CoefficientOfStage, an unknown or empty stage gives 1 here, because saving needs a
  // number to replace the zero.
  return stage == "可行性研究估算" ? 1.1 : stage == "概算项目" ? 1.05 : 1;
}

}  // namespace

frmgczy::frmgczy(HydBudget& program) : Form(program.App, "frmgczy"), program_(program), pub_(program.ModPubVar) {
  properties::SetFixedDialogFrame(*this, "工程属性", 5100, 6300);
  BuildControls();
}

void frmgczy::BuildControls() {
  Add(SSTab1);
  SSTab1.Move(120, 120, 4800, 3900);
  SSTab1.SetTabs(3);
  const char* tabs[] = {"工程属性", "其他设置", "可行估算"};
  // The position in this array is the tab number, and InputIsValid relies on the same pairing when
  // it brings a faulty cell to the front.
  grid::Grid* grids[] = {&VSFlexGrid1, &VSFlexGrid2, &VSFlexGrid3};
  for (int t = 0; t < 3; ++t) {
    SSTab1.SetTabCaption(t, tabs[t]);
    Add(*grids[t], &SSTab1);
    SSTab1.Place(*grids[t], t);
    grids[t]->Move(120, 420, 4560, 3360);
  }
  Add(Frame2);
  Frame2.SetCaption("说明");
  Frame2.Move(120, 4080, 4800, 1200);
  Add(Text1, &Frame2);
  Text1.Move(80, 260, 4640, 860);
  Text1.SetMultiLine(true);
  Text1.SetScrollBars(2);
  Add(Command3);
  Command3.SetCaption("工程类别");
  Command3.Move(120, 5400, 1100, 380);
  Add(Command1);
  Command1.SetCaption("确定");
  Command1.Move(2640, 5400, 1100, 380);
  Add(Command2);
  Command2.SetCaption("取消");
  Command2.Move(3820, 5400, 1100, 380);

  Load.Connect([this] { Form_Load(); });
  KeyPress.Connect([this](int& keyAscii) { Form_KeyPress(keyAscii); });
  SSTab1.Click.Connect([this](int previous) { SSTab1_Click(previous); });
  Command1.Click.Connect([this] { Command1_Click(); });
  Command2.Click.Connect([this] { Unload(); });
  Command3.Click.Connect([this] { Command3_Click(); });
  // The handlers copy the pointer g, since the array itself ends with this method. The grids it
  // points to are members and live as long as the form.
  for (grid::Grid* g : grids) {
    g->Click.Connect([this, g] { RowEntered(*g); });
    g->AfterRowColChange.Connect([this, g](int, int, int newRow, int) {
      RowEntered(*g);
      if (newRow >= 0 && newRow < g->Rows()) g->SetCell(grid::CellBackColor, newRow, 0, kCurrentCaptionColour);
    });
    g->BeforeRowColChange.Connect([this, g](int oldRow, int, int, int, bool&) {
      // The old row can be -1, or past the end once the row count has shrunk, hence the range
      // check before its highlight is taken off.
      if (oldRow >= 0 && oldRow < g->Rows()) g->SetCell(grid::CellBackColor, oldRow, 0, 0);
      if (g != &VSFlexGrid1) RowEntered(*g);
    });
  }
  VSFlexGrid2.AfterEdit.Connect([this](int r, int c) { VSFlexGrid2_AfterEdit(r, c); });
  // The main window's 输入法 button down: every edit starts with the input method switched.
  for (grid::Grid* g : grids)
    g->StartEdit.Connect([this](int, int, bool&) {
      if (program_.frmzhuct->Toolbar1.Buttons()(35).Value() == ui::kTbrPressed) GetHost().ToggleInputMethod();
    });
}

// With no fixed row, row 0 is already a data row. Column 0 is fixed for the captions, which leaves
// column 1 as the one column to edit.
void frmgczy::SetUpGrid(grid::Grid& g, int rows) {
  const DisplaySettings& display = pub_.DisplaySettings;
  g.SetCols(2);
  g.SetRows(rows);
  g.SetFixedRows(0);
  g.SetFixedCols(1);
  g.SetColWidth(0, 1900);
  g.SetColWidth(1, 2600);
  g.SetColAlignment(0, grid::kAlignLeftCenter);
  g.SetColAlignment(1, grid::kAlignLeftCenter);
  g.SetEditable(grid::kEditKeyboard);
  g.SetBackColor(display.GridBackColor);
  g.SetBackColorFixed(display.GridFixedColor);
  g.SetGridColor(display.GridLineColor);
}

void frmgczy::Form_Load() {
  ProjectProperties& p = pub_.ProjectRecords.ProjectProperties;
  const FeeRateSet& fees = pub_.ProjectRecords.FeeRateSet;
  try {
    // A project without a stage gets its kind's: the record itself, even when the window is
    // cancelled.
    if (text::Trim(p.ProjectStage).empty()) {
      // Kinds other than 1 and 3 leave the stage empty. This must come before the second grid is
      // filled, or the grid would show the old empty stage.
      if (pub_.ProjectState.ProjectKind == 1) p.ProjectStage = "预算项目";
      else if (pub_.ProjectState.ProjectKind == 3) p.ProjectStage = "工程量清单";
    }
    SetUpGrid(VSFlexGrid1, 11);
    // Listed in the order of kGrid1Captions, as the loop below pairs the two by index.
    const std::string grid1[] = {p.ProjectName,   p.CompileScope,  p.ContractSection, p.ProjectScale,
                                 RateOrEmpty(fees.NewFeeRate), RateOrEmpty(fees.ProfitRate), RateOrEmpty(fees.TaxRate),
                                 p.CompiledBy,    p.ReviewedBy,    p.CompileDate,     p.CompilingUnit};
    for (int r = 0; r < 11; ++r) {
      VSFlexGrid1.SetTextMatrix(r, 0, kGrid1Captions[r]);
      VSFlexGrid1.SetTextMatrix(r, 1, grid1[r]);
    }
    // The text is what the user typed and is shown as it stands; the number replaces it only when
    // the text reads as 0.
    if (vb::Val(p.StageCoefficientText) == 0) p.StageCoefficientText = vb::StrTrim(p.StageCoefficient);
    if (vb::Val(p.BuildingLabourFactorText) == 0) {
      const double f = p.BuildingLabourFactor;
      // vb::StrTrim writes a fraction without its leading zero, so 0.85 comes out as .85 and the
      // added "0" makes it 0.85. From 1 upwards CStr needs no such help, and a factor of 0 or less
      // leaves the text alone.
      if (f > 0 && f < 1) p.BuildingLabourFactorText = "0" + vb::StrTrim(f);
      else if (f >= 1) p.BuildingLabourFactorText = vb::CStr(f);
    }
    SetUpGrid(VSFlexGrid2, 11);
    const std::string grid2[] = {p.ProjectCategory,      p.ProjectStage,          p.NewOrRebuild,
                                 p.WorksType,            p.StageCoefficientText,  p.BuildingLabourFactorText,
                                 p.InstallLabourFactorText, p.SpareProjectText1,  p.OwnerName,
                                 p.RoadFeeStandard,      p.SpareProjectText2};
    for (int r = 0; r < 11; ++r) {
      VSFlexGrid2.SetTextMatrix(r, 0, kGrid2Captions[r]);
      VSFlexGrid2.SetTextMatrix(r, 1, grid2[r]);
    }
    // Ten rows are laid out but three carry values; the rest stay blank and are not read on
    // saving.
    SetUpGrid(VSFlexGrid3, 10);
    const std::string grid3[] = {vb::CStr(p.AnnualPriceRise), vb::CStr(p.EstimateYear), p.MachineCostRise};
    for (int r = 0; r < 3; ++r) {
      VSFlexGrid3.SetTextMatrix(r, 0, kGrid3Captions[r]);
      VSFlexGrid3.SetTextMatrix(r, 1, grid3[r]);
    }
    // Each grid opens on its first row, which has no caption row above it.
    for (grid::Grid* g : {&VSFlexGrid1, &VSFlexGrid2, &VSFlexGrid3}) {
      g->SetTopRow(0);
      g->Select(0, 1);
    }
    Text1.SetText(p.ProjectDescription);
    SSTab1.SetTabEnabled(1, true);
    // The third tab cannot be opened, yet its grid is filled above because Command1_Click reads it
    // back. Left blank, it would save AnnualPriceRise and EstimateYear as 0.
    SSTab1.SetTabEnabled(2, false);
    Command3.SetVisible(false);

    const std::string path = properties::NameHistoryFilePath(App().Path());
    const std::filesystem::path file = sys::NativePath(path);
    // On first use the file is created with its starting lines and history_ stays empty, so the
    // name cells offer no list yet.
    if (!std::filesystem::exists(file)) text::WriteLines(file, properties::NewNameHistoryLines());
    else history_ = properties::ReadNameHistory(text::ReadLines(file));
  } catch (const std::exception&) {
    // The window opens as far as it was filled.
  }
}

void frmgczy::Form_KeyPress(int& keyAscii) {
  properties::ConfirmOrClose(*this, keyAscii, [this] { Command1_Click(); });
}

// The class button shows on tab 1 alone, the tab that holds the class cell. Form_Load hides it at
// the start.
void frmgczy::SSTab1_Click(int) { Command3.SetVisible(SSTab1.Tab() == 1); }

std::string frmgczy::ListOf(const grid::Grid& g, int row) const {
  if (&g == &VSFlexGrid1) {
    const std::vector<std::string>* lists[] = {&history_.CompiledByHistory, &history_.ReviewedByHistory, nullptr,
                                               &history_.CompilingUnitHistory};
    // Row 7 maps to index 0, row 8 to 1 and row 10 to 3. Row 9, the date, would reach the nullptr
    // at index 2, so it has to be turned away here.
    if (row < 7 || row > 10 || row == 9) return {};
    std::string list;
    for (const std::string& name : *lists[row - 7]) {
      // The names end at the first empty entry: A, B, empty gives "|A|B", and an empty first entry
      // gives no list at all.
      if (name.empty()) break;
      list += "|" + name;
    }
    return list;
  }
  if (&g == &VSFlexGrid2) {
    if (row >= 0 && row <= 3) return kGrid2Lists[row];
    return row == 9 ? kRoadFeeList : "";
  }
  return row == 1 ? kYearList : row == 2 ? kProvinceList : "";
}

// Runs on a click and after each move of the current cell, because the grid has one combo list
// that must be replaced as the row changes. A row without choices gets an empty list, which clears
// the one left by the row before.
void frmgczy::RowEntered(grid::Grid& g) {
  try {
    const int row = g.Row();
    g.SetComboList(ListOf(g, row));
    // The date is stamped into an empty cell only, so a typed date is never overwritten.
    if (&g == &VSFlexGrid1 && row == 9 && text::Trim(g.TextMatrix(9, 1)).empty()) {
      const vb::DateTime now = GetHost().Now();
      // Month and day are not padded: the third month prints as 3, not 03.
      g.SetTextMatrix(9, 1, std::to_string(now.year) + "年" + std::to_string(now.month) + "月" +
                                std::to_string(now.day) + "日 " + vb::TimeText(now));
    }
  } catch (const std::exception&) {
  }
}

// Proposes values after an edit: class 二类工程 puts 6 into the profit cell of the first grid, stage
// 概算项目 puts 1.05 into row 4 of this one. Text that is not in the lists changes nothing, so a rate
// typed earlier stays.
void frmgczy::VSFlexGrid2_AfterEdit(int row, int) {
  const std::string cell = VSFlexGrid2.TextMatrix(row, 1);
  if (row == 0) {
    if (const std::string profit = ProfitOfClass(cell); !profit.empty()) VSFlexGrid1.SetTextMatrix(5, 1, profit);
  } else if (row == 1) {
    if (const std::string c = CoefficientOfStage(cell); !c.empty()) VSFlexGrid2.SetTextMatrix(4, 1, c);
  }
}

// Writes both cells directly instead of relying on VSFlexGrid2_AfterEdit to derive the profit.
void frmgczy::TakeProjectClass(const std::string& projectClass, const std::string& profit) {
  VSFlexGrid2.SetTextMatrix(0, 1, projectClass);
  VSFlexGrid1.SetTextMatrix(5, 1, profit);
}

bool frmgczy::InputIsValid() {
  struct Check {
    grid::Grid* grid;
    int tab, row;
    std::string problem;
  };
  // Each problem text is worked out while the array is built; an empty one means the cell passed.
  // The loop then reports the first in this order and stops, so the user sees one message at a
  // time.
  const Check checks[] = {
      {&VSFlexGrid1, 0, 4, properties::PercentageProblem(VSFlexGrid1.TextMatrix(4, 1), "施工技术装备费")},
      {&VSFlexGrid1, 0, 5, properties::PercentageProblem(VSFlexGrid1.TextMatrix(5, 1), "利润")},
      {&VSFlexGrid1, 0, 6, properties::PercentageProblem(VSFlexGrid1.TextMatrix(6, 1), "综合税金")},
      {&VSFlexGrid2, 1, 4, properties::CoefficientProblem(VSFlexGrid2.TextMatrix(4, 1), "定额阶段系数")},
      {&VSFlexGrid2, 1, 5, properties::CoefficientProblem(VSFlexGrid2.TextMatrix(5, 1), "建筑人工系数")},
      {&VSFlexGrid2, 1, 6, properties::CoefficientProblem(VSFlexGrid2.TextMatrix(6, 1), "安装人工系数")},
  };
  for (const Check& c : checks) {
    if (c.problem.empty()) continue;
    GetHost().MsgBox(c.problem, ui::kOkOnly, ui::kInformation, "信息提示");
    // The tab is switched before the cell is selected, so that the selected cell is in view.
    if (SSTab1.TabEnabled(c.tab)) SSTab1.SetTab(c.tab);
    c.grid->Select(c.row, 1);
    return false;
  }
  return true;
}

void frmgczy::Command1_Click() {
  if (!InputIsValid()) return;
  ProjectProperties& record = pub_.ProjectRecords.ProjectProperties;
  // The new values are gathered first and written together, so nothing is half taken.
  ProjectProperties p = record;
  FeeRateSet& fees = pub_.ProjectRecords.FeeRateSet;
  const auto cell = [](const grid::Grid& g, int r) { return g.TextMatrix(r, 1); };
  try {
    p.ProjectName = cell(VSFlexGrid1, 0);
    p.CompileScope = cell(VSFlexGrid1, 1);
    p.ContractSection = cell(VSFlexGrid1, 2);
    p.ProjectScale = cell(VSFlexGrid1, 3);
    const double newFee = vb::Val(cell(VSFlexGrid1, 4)), profit = vb::Val(cell(VSFlexGrid1, 5)),
                 tax = vb::Val(cell(VSFlexGrid1, 6));
    p.CompiledBy = cell(VSFlexGrid1, 7);
    p.ReviewedBy = cell(VSFlexGrid1, 8);
    p.CompileDate = cell(VSFlexGrid1, 9);
    p.CompilingUnit = cell(VSFlexGrid1, 10);
    p.ProjectDescription = text::Trim(Text1.Text());
    p.ProjectCategory = cell(VSFlexGrid2, 0);
    p.ProjectStage = cell(VSFlexGrid2, 1);
    p.NewOrRebuild = cell(VSFlexGrid2, 2);
    p.WorksType = cell(VSFlexGrid2, 3);
    p.StageCoefficientText = cell(VSFlexGrid2, 4);
    p.BuildingLabourFactorText = cell(VSFlexGrid2, 5);
    p.InstallLabourFactorText = cell(VSFlexGrid2, 6);
    p.SpareProjectText1 = cell(VSFlexGrid2, 7);
    p.OwnerName = cell(VSFlexGrid2, 8);
    // Compared before the next line overwrites the old standard. Trimming keeps a difference in
    // outer spaces from counting as a change.
    const bool roadFeeChanged = text::Trim(cell(VSFlexGrid2, 9)) != text::Trim(p.RoadFeeStandard);
    p.RoadFeeStandard = cell(VSFlexGrid2, 9);
    p.SpareProjectText2 = cell(VSFlexGrid2, 10);
    // A coefficient left empty or 0 would price every amount at nothing: it is read as the
    // project file's reader reads it, from the stage, and 0.85 for the labour factors.
    p.StageCoefficient = vb::Val(p.StageCoefficientText);
    // The typed text is left as it was: an empty cell at stage 概算项目 saves the number 1.05, and the
    // next Form_Load shows that number because the text reads 0.
    if (p.StageCoefficient == 0) p.StageCoefficient = StageDefault(p.ProjectStage);
    // Here the text itself is replaced, and before the number is read from it, so
    // BuildingLabourFactor also becomes 0.85.
    if (vb::Val(p.BuildingLabourFactorText) == 0) p.BuildingLabourFactorText = "0.85";
    if (vb::Val(p.InstallLabourFactorText) == 0) p.InstallLabourFactorText = "0.85";
    p.BuildingLabourFactor = vb::Val(p.BuildingLabourFactorText);
    p.AnnualPriceRise = vb::Val(cell(VSFlexGrid3, 0));
    p.EstimateYear = vb::Val(cell(VSFlexGrid3, 1));
    p.MachineCostRise = cell(VSFlexGrid3, 2);

    // The cells have all been read by now, so an exception while reading them leaves the record
    // untouched. From here on p is moved from; use record instead, as the history update does.
    record = std::move(p);
    fees.NewFeeRate = newFee;
    fees.ProfitRate = profit;
    fees.TaxRate = tax;
    // Only a new road fee standard marks the project as not calculated; other edits just mark it
    // as modified.
    if (roadFeeChanged) pub_.ProjectState.ProjectCalculated = 0;
    pub_.ProjectState.ProjectModified = 1;
  } catch (const std::exception&) {
    Unload();
    return;
  }
  try {
    const std::filesystem::path file = sys::NativePath(properties::NameHistoryFilePath(App().Path()));
    // The names come from the saved record, and history_ is the history as it was read when the
    // window opened.
    const std::string rewritten = properties::RewriteNameHistory(
        text::ReadLines(file), history_, record.CompiledBy, record.ReviewedBy, record.CompilingUnit);
    text::WriteTextFile(file, rewritten + "\r\n");
  } catch (const std::exception&) {
    // The history stays as it was; the properties are taken all the same.
  }
  Unload();
}

void frmgczy::Command3_Click() {
  try {
    // Passes this window along so that the table can write the chosen class back through
    // TakeProjectClass.
    ShowProjectClassTable(program_, *this);
  } catch (const std::exception&) {
  }
}

}  // namespace hyd
