#include "insertion/ItemRows.h"

#include <exception>

#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/ui/Host.h"
#include "platform/vb/Error.h"
#include "shared/WorksheetColumns.h"
#include "worksheet/RowInsertion.h"
#include "worksheet/RowStyle.h"
#include "worksheet/WorksheetCells.h"

namespace hyd::insertion {

namespace col = worksheet_columns;

InsertOutcome InsertPickedRows(HydBudget& program, const std::vector<PickedItemRow>& rows, bool spareInFreeTable) {
  frmzhuct& main = program.frmzhuct.Get();
  grid::Grid& sheet = main.VSFlexGrid1;
  ModPubVar& pub = program.ModPubVar;
  ProjectState& project = pub.ProjectState;
  ProjectProperties& properties = pub.ProjectRecords.ProjectProperties;
  const worksheet::RowInsertionRules rules{project.ProjectKind, project.ProjectSubKind,
                                           static_cast<double>(pub.DisplaySettings.RowHeight)};
  const bool tree = main.TreeView4.Visible();
  const int start = sheet.Row();
  if (!rows.empty() && (start < 1 || !worksheet::MayInsertBelow(sheet, start, rules))) {
    main.GetHost().MsgBox("不能在本行下面添加项目，请选定其他行后再添加。", ui::kOkOnly, ui::kInformation, "问题提示");
    return InsertOutcome::kRefused;
  }
  if (tree) properties.AllowInsertInTreeView = 1;
  try {
    for (const PickedItemRow& item : rows) {
      const int r = sheet.Row();
      if (spareInFreeTable && rules.FreeTable() && r >= sheet.Rows() - 1 && !main.Chrh()) vb::Raise(5);
      sheet.SetRow(r);
      if (!main.Chrh()) vb::Raise(5);
      const int target = r + 1;
      project.ProjectModified = 1;
      if (!item.level.empty()) sheet.SetTextMatrix(target, col::Level, item.level);
      sheet.SetTextMatrix(target, col::ItemNumber, item.itemNumber);
      sheet.SetTextMatrix(target, col::Name, item.name);
      sheet.SetTextMatrix(target, col::Unit, item.unit);
      if (!item.rowKind.empty()) sheet.SetTextMatrix(target, col::RowKind, item.rowKind);
      worksheet::StyleRowByLevel(sheet, target, pub.DisplaySettings, worksheet::QuotaTest::kAfterLevel, col::Fixed);
      if (main.Menuxsjdxs.Checked()) worksheet::MakeOutlineNode(sheet, target);
      if (tree && main.TreeView4.SelectedItem()) {
        ui::Node* selected = main.TreeView4.SelectedItem();
        ui::Node& node = main.TreeView4.Nodes().Add(
            *selected, ui::kTvwNext, worksheet::DecimalText(worksheet::CellNumber(sheet, target, col::RowId)) + "_",
            item.treeText, item.image, item.selectedImage);
        main.TreeView4.SetSelectedItem(&node);
      }
      sheet.SetRow(target);
    }
  } catch (const std::exception&) {
    if (tree) properties.AllowInsertInTreeView = 0;
    return InsertOutcome::kFailed;
  }
  if (tree) properties.AllowInsertInTreeView = 0;
  project.ProjectModified = 1;
  return InsertOutcome::kDone;
}

int InsertDirectRow(HydBudget& program) {
  grid::Grid& sheet = program.frmzhuct->VSFlexGrid1;
  const ModPubVar& pub = program.ModPubVar;
  const int r = pub.ProjectState.CurrentRow + 1;
  sheet.AddItem("", r);
  sheet.SetRowHeight(r, pub.DisplaySettings.RowHeight);
  sheet.SetTextMatrix(r, col::RowId, worksheet::DecimalText(worksheet::NextRowId(sheet)));
  return r;
}

void FinishDirectRow(HydBudget& program, int row, bool spareInFreeTable) {
  grid::Grid& sheet = program.frmzhuct->VSFlexGrid1;
  ModPubVar& pub = program.ModPubVar;
  sheet.SetRow(row);
  const bool freeTable = pub.ProjectState.ProjectKind == 3 && pub.ProjectState.ProjectSubKind == 88;
  if (spareInFreeTable && freeTable && row == sheet.Rows() - 1) {
    sheet.AddItem("");
    sheet.SetRowHeight(row + 1, pub.DisplaySettings.RowHeight);
    sheet.SetTextMatrix(row + 1, col::RowId,
                        worksheet::DecimalText(worksheet::CellNumber(sheet, row, col::RowId) + 1));
  }
  pub.ProjectState.ProjectModified = 1;
}

double RowIdOf(HydBudget& program, int row) {
  const grid::Grid& sheet = program.frmzhuct->VSFlexGrid1;
  return row >= 1 && row < sheet.Rows() ? worksheet::CellNumber(sheet, row, col::RowId) : 0;
}

bool KeptBelow(HydBudget& program, InsertionPath path, int row) {
  const ProjectState& project = program.ModPubVar.ProjectState;
  const double id = RowIdOf(program, row);
  if (project.ProjectKind == 1) {
    const double from = path == InsertionPath::kQuota ? 1 : 2;
    const double to = path == InsertionPath::kCatalogue ? 50 : 32;
    return id >= from && id <= to;
  }
  if (project.ProjectKind == 3) {
    if (path == InsertionPath::kModule && project.ProjectSubKind == 88) return false;
    return id >= 8 && id <= 16;
  }
  return false;
}

}  // namespace hyd::insertion
