// The outline tree: 树状表格互换 swaps the worksheet for it, a node click selects its worksheet
// row, a double-click opens the row's dialog, the right button opens the tree's menu 树形右键 with
// 编辑节点, 显示全部数据, 显示节点形式 and 节点全部展开.
#include <algorithm>
#include <exception>

#include "mainwindow/HydBudget.h"
#include "mainwindow/frmzhuct.h"
#include "shared/WorksheetColumns.h"
#include "worksheet/OutlineTree.h"
#include "worksheet/WorksheetCells.h"
#include "worksheet/WorksheetWindowState.h"

namespace hyd {

namespace col = worksheet_columns;
using worksheet::OutlineTexts;

namespace {

// The tree style with and without tree lines (plus/minus, pictures and text in both).
constexpr int kStyleWithLines = 7;
constexpr int kStyleWithoutLines = 3;

worksheet::OutlineProject OutlineProjectOf(const ModPubVar& pub) {
  return {pub.ProjectState.ProjectKind, pub.ProjectState.ProjectSubKind};
}

void ShowRoot(ui::TreeView& tree) {
  ui::Node* root = tree.Nodes().Find(worksheet::kOutlineRootKey);
  if (root == nullptr) return;
  tree.SetSelectedItem(root);
  root->SetExpanded(true);
}

void Problem(frmzhuct& window, std::string_view text) {
  window.GetHost().MsgBox(text, ui::kOkOnly, ui::kInformation, "问题提示");
}

}  // namespace

void frmzhuct::cdszbghh_Click() {
  try {
    if (!cdszbghh.Checked()) {
      // Back to the grid: the parent column and the status text stay as the tree left them.
      TreeView4.SetVisible(false);
      VSFlexGrid1.SetVisible(true);
      cdszbghh.SetChecked(true);
      return;
    }
    VSFlexGrid1.SetVisible(false);
    TreeView4.SetVisible(true);
    cdszbghh.SetChecked(false);
    grid::Grid& sheet = VSFlexGrid1;
    const int parentColumn = worksheet::EnsureOutlineParentColumn(sheet);
    TreeView4.Nodes().Clear();
    TreeView4.Nodes().Add(std::string(worksheet::kOutlineRootKey), std::string(worksheet::kOutlineRootText), 1, 2);

    const int last = sheet.Rows() - 1;
    if (last >= 1) {
      // The bar needs a range of more than one value.
      ProgressBar1.SetMax(std::max(last, 2));
      ProgressBar1.SetMin(1);
      ProgressBar1.SetValue(1);
      ProgressBar1.SetVisible(true);
    }
    worksheet::WriteOutlineParents(sheet, parentColumn, OutlineProjectOf(Pub()),
                                   [this](int row) { ProgressBar1.SetValue(row); });
    ProgressBar1.SetVisible(false);

    Worksheet().OutlineTreeTexts = OutlineTexts::kSwitch;
    worksheet::AddOutlineNodes(TreeView4, sheet, parentColumn, OutlineProjectOf(Pub()), OutlineTexts::kSwitch);
    ShowRoot(TreeView4);
    StatusBar1.Panels()("stazt5").SetText("请不要进行插入和删除行操作！");
  } catch (const std::exception&) {
    Problem(*this, "在进行树状表格互换时出错，请再试试");
  }
}

void frmzhuct::RebuildOutlineTree() {
  grid::Grid& sheet = VSFlexGrid1;
  const int parentColumn = worksheet::EnsureOutlineParentColumn(sheet);
  worksheet::WriteOutlineParents(sheet, parentColumn, OutlineProjectOf(Pub()));
  worksheet::AddOutlineNodes(TreeView4, sheet, parentColumn, OutlineProjectOf(Pub()), Worksheet().OutlineTreeTexts);
  ShowRoot(TreeView4);
}

int frmzhuct::OutlineNodeRow(const ui::Node& node) {
  const int row = worksheet::FindOutlineNodeRow(VSFlexGrid1, node);
  // A node that no longer names its row means the tree is out of date.
  if (row < 0 && worksheet::OutlineKeyRowId(node.Key()) != 0) {
    Worksheet().OutlineNodeWasStale = true;
    // The rebuilt tree selects its root: the node chosen stood for a row that is no longer there.
    RebuildOutlineTree();
  }
  return row;
}

void frmzhuct::TreeView4_NodeClick(ui::Node& node) {
  try {
    Worksheet().OutlineNodeWasStale = false;
    const int row = OutlineNodeRow(node);
    if (row < 1) return;
    VSFlexGrid1.Select(row, col::Name);
    Pub().ProjectState.CurrentRow = row;
  } catch (const std::exception&) {
  }
}

void frmzhuct::TreeView4_MouseUp(int button, int /*shift*/, float /*x*/, float /*y*/) {
  try {
    if (button != 2) return;
    for (ui::MenuItem* item : cdsxyj.Items()) {
      if (!item->IsSeparator()) item->SetEnabled(program_.Commands.Has(item->Name()));
    }
    PopupMenu(cdsxyj);
  } catch (const std::exception&) {
  }
}

void frmzhuct::TreeView4_DblClick() {
  try {
    ProjectState& project = Pub().ProjectState;
    const grid::Grid& sheet = VSFlexGrid1;
    ui::Node* node = TreeView4.SelectedItem();
    if (node == nullptr || Worksheet().OutlineNodeWasStale) return;
    // The root names no row: the dialog is that of the row that was current before.
    if (worksheet::OutlineKeyRowId(node->Key()) != 0) {
      const int found = OutlineNodeRow(*node);
      // A node whose row has gone or changed opens nothing rather than another row's dialog.
      if (found < 1) return;
      VSFlexGrid1.Select(found, col::Name);
      project.CurrentRow = found;
    }
    const int row = project.CurrentRow;
    if (row < 1 || row >= sheet.Rows()) return;

    if (worksheet::IsQuotaRow(sheet, row)) {
      if (worksheet::CellNumber(sheet, row, col::RowKind) >= 1 && worksheet::CellBlank(sheet, row, col::QuotaProperties))
        ShowQuotaAdjustment();
      return;
    }
    if (worksheet::CellTrimmed(sheet, row, col::RowKind) == "DJ") {
      ShowUnitPriceRow();
      return;
    }
    const double id = worksheet::CellNumber(sheet, row, col::RowId);
    const bool bill = project.ProjectKind == 3;
    if (id < 80) {
      if (bill && project.ProjectSubKind != 88) {
        if (id == 9 || id == 12 || id == 13 || id == 14) ShowOtherFees(true);
      } else if (project.ProjectKind == 1) {
        if (worksheet::CellNumber(sheet, row, col::PriceOverrides) == 111) ShowOtherFees(true);
        return;
      }
    }
    if (bill) {
      const double kind = worksheet::CellNumber(sheet, row, col::RowKind);
      if (kind == 8001 || kind == 8002 || id == 15) ShowInsuranceFees();
    }
  } catch (const std::exception&) {
    Problem(*this, "在双击节点时出错，请再试试。");
  }
}

void frmzhuct::cdsbjjd_Click() {
  try {
    if (ui::Node* node = TreeView4.SelectedItem()) {
      const bool namesRow = worksheet::OutlineKeyRowId(node->Key()) != 0;
      const int row = OutlineNodeRow(*node);
      // A node whose row has gone or changed edits nothing rather than another row; the root
      // edits the current row.
      if (namesRow && row < 1) return;
      if (row >= 1) {
        VSFlexGrid1.Select(row, col::Name);
        Pub().ProjectState.CurrentRow = row;
      }
    }
    yjcdbjwb_Click();
  } catch (const std::exception&) {
  }
}

void frmzhuct::cdsxssj_Click() {
  try {
    const bool full = !cdsxssj.Checked();
    cdsxssj.SetChecked(full);
    const OutlineTexts texts = full ? OutlineTexts::kDataFull : OutlineTexts::kDataShort;
    Worksheet().OutlineTreeTexts = texts;
    // The parents are those of the last build; the parent pass does not run again.
    worksheet::AddOutlineNodes(TreeView4, VSFlexGrid1, worksheet::OutlineParentColumn(VSFlexGrid1),
                               OutlineProjectOf(Pub()), texts);
    ShowRoot(TreeView4);
  } catch (const std::exception&) {
    Problem(*this, "在显示节点全部数据时出错，请再试试。");
  }
}

void frmzhuct::cdsxsxs_Click() {
  try {
    const bool lines = TreeView4.Style() == kStyleWithLines;
    TreeView4.SetStyle(lines ? kStyleWithoutLines : kStyleWithLines);
    cdsxsxs.SetChecked(!lines);
  } catch (const std::exception&) {
    Problem(*this, "在设置节点形状时出错，请再试试。");
  }
}

void frmzhuct::cdsjdzk_Click() {
  try {
    ui::TreeNodes& nodes = TreeView4.Nodes();
    const bool collapse = cdsjdzk.Checked();
    cdsjdzk.SetChecked(!collapse);
    // In the order the nodes were added; the first of them, the root, stays open.
    for (int i = collapse ? 2 : 1; i <= nodes.Count(); ++i) {
      ui::Node& node = nodes(i);
      if (node.Expanded() == collapse) node.SetExpanded(!collapse);
    }
  } catch (const std::exception&) {
    Problem(*this, "将节点全部展开时出错，请再试试。");
  }
}

}  // namespace hyd
