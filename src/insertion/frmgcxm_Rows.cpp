// The quota library browser's 确定 (the chosen quotas as new rows below the current worksheet
// row), 选定 (the selected quota into the current quota row) and 取消.
#include <exception>
#include <vector>

#include "insertion/QuotaBrowserLists.h"
#include "insertion/frmgcxm.h"
#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/vb/Error.h"
#include "platform/vb/Numbers.h"
#include "quota/EnterpriseResources.h"
#include "shared/Splitters.h"
#include "shared/WorksheetColumns.h"
#include "worksheet/InsertedFeeClass.h"
#include "worksheet/QuantityLink.h"
#include "worksheet/RowInsertion.h"
#include "worksheet/WorksheetCells.h"

namespace hyd {

namespace {

namespace col = worksheet_columns;

constexpr const char* kProblemTitle = "问题提示";

// Name, number, unit, quota quantity and tag of a quota row, with the quota rows' styles.
void WriteQuotaCells(grid::Grid& sheet, int row, const std::vector<std::string>& fields, std::string_view tag,
                     const DisplaySettings& display) {
  sheet.SetTextMatrix(row, col::Name, display.QuotaNamePrefix + text::Trim(FieldOf(fields, 2)));
  sheet.SetTextMatrix(row, col::QuotaNumber, FieldOf(fields, 1));
  sheet.SetTextMatrix(row, col::Unit, FieldOf(fields, 4));
  sheet.SetTextMatrix(row, col::QuotaQuantity, FieldOf(fields, 3));
  sheet.SetTextMatrix(row, col::LibraryTag, tag);
  sheet.SetCell(grid::CellAlignment, row, col::Name, display.LevelNameAlignment[kQuotaRowLevel]);
  if (sheet.Cols() > 1)
    sheet.SetCell(grid::CellForeColor, row, col::Level, row, sheet.Cols() - 1, display.LevelTextColor[kQuotaRowLevel]);
}

}  // namespace

void frmgcxm::Command1_Click() {
  frmzhuct& main = program_.frmzhuct.Get();
  grid::Grid& sheet = main.VSFlexGrid1;
  ModPubVar& pub = program_.ModPubVar;
  ProjectState& project = pub.ProjectState;
  const worksheet::RowInsertionRules rules{project.ProjectKind, project.ProjectSubKind,
                                           static_cast<double>(pub.DisplaySettings.RowHeight)};
  try {
    int j = sheet.Row();
    if (text::Trim(sheet.TextMatrix(j, col::RowKind)) == "DJ")
      GetHost().MsgBox("本项目设置为单价乘数量，\r\n \r\n添加的工程细目将不参加计算。", ui::kOkOnly, ui::kInformation,
                       kProblemTitle);
    // Every chosen quota goes into a row of its own: a current row that takes no row below it is
    // refused before anything is written.
    if (main.TreeView4.Visible() && pub.ProjectRecords.ProjectProperties.AllowInsertInTreeView == 0) {
      main.Chrh();  // says why and inserts nothing
      return;
    }
    if (j < 1 || !worksheet::MayInsertBelow(sheet, j, rules)) {
      GetHost().MsgBox("不能在本行下面添加定额，请选定其他行后再添加。", ui::kOkOnly, ui::kInformation, kProblemTitle);
      return;
    }
    const worksheet::OwningItem item = worksheet::FindOwningItem(sheet, j);
    const bool linked = main.QuantityLinked();
    for (int i = 0; i < List3.ListCount(); ++i) {
      const std::vector<std::string> fields = SplitRecord(List3.List(i), Splitter::QuotaRecord);
      // At the bottom of a free table an empty row stays below the added quotas.
      if (rules.FreeTable() && j >= sheet.Rows() - 1 && !main.Chrh()) vb::Raise(5);
      if (!main.Chrh()) vb::Raise(5);
      const int w = j + 1;
      // The rows written from here on are part of the project, even if a later one fails.
      project.ProjectModified = 1;
      WriteQuotaCells(sheet, w, fields, FieldOf(fields, 5), pub.DisplaySettings);
      sheet.SetTextMatrix(w, col::QuotaComposition, "");
      worksheet::GiveFeeClass(sheet, w, pub.ProjectRecords);
      if (text::Trim(FieldOf(fields, 5)) == "企业") BringEnterpriseResources(pub.ResourceTables, program_.Data, vb::Val(FieldOf(fields, 1)));
      if (linked) worksheet::LinkItemQuantity(sheet, w, item);
      j = w;
      sheet.SetRow(j);
    }
    if (main.TreeView4.Visible()) pub.ProjectRecords.ProjectProperties.AllowInsertInTreeView = 0;
    project.ProjectModified = 1;
    // The new rows' resources are not yet among those in use: the next calculation collects them.
    if (List3.ListCount() > 0) project.ProjectCalculated = 0;
    List3.Clear();
    Hide();
  } catch (const std::exception&) {
    GetHost().MsgBox(rules.FreeTable() ? "在将选定的定额号添加到表格时出错\r\n请在表格中插入足够的行"
                                       : "在将选定的定额号添加到表格时出错",
                     ui::kOkOnly, ui::kInformation, kProblemTitle);
  }
}

void frmgcxm::Command2_Click() {
  try {
    const std::string selected = List2.Text();
    ModPubVar& pub = program_.ModPubVar;
    if (vb::Val(selected) >= 10000 && Mode() == 2) {
      grid::Grid& sheet = program_.frmzhuct->VSFlexGrid1;
      const int row = pub.ProjectState.CurrentRow;
      const std::vector<std::string> fields = SplitRecord(selected, Splitter::QuotaRecord);
      const insertion::BrowserLibrary* library = ChosenLibrary();
      const std::string tag = library ? std::string(library->files.tag) : sheet.TextMatrix(row, col::LibraryTag);
      WriteQuotaCells(sheet, row, fields, tag, pub.DisplaySettings);
      worksheet::GiveFeeClass(sheet, row, pub.ProjectRecords);
      if (text::Trim(tag) == "企业") BringEnterpriseResources(pub.ResourceTables, program_.Data, vb::Val(FieldOf(fields, 1)));
      for (int c : {col::RowKind, col::AdjustmentNote, col::QuotaSubstitution, col::QuotaCombination,
                    col::QuotaComposition, col::PriceOverrides})
        sheet.SetTextMatrix(row, c, "");
      pub.ProjectState.ProjectCalculated = 0;
      pub.ProjectState.ProjectModified = 1;
    }
    List3.Clear();
    Hide();
  } catch (const std::exception&) {
    Unload();
  }
}

void frmgcxm::Command3_Click() {
  try {
    List3.Clear();
    Hide();
  } catch (const std::exception&) {
    Unload();
  }
}

}  // namespace hyd
