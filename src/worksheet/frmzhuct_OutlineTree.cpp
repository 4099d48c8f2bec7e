// The outline tree's events: a node click selects its worksheet row, the right button opens the
// tree's menu 树形右键, 编辑节点 edits the node's row.
#include <exception>

#include "mainwindow/HydBudget.h"
#include "mainwindow/frmzhuct.h"
#include "shared/WorksheetColumns.h"
#include "worksheet/OutlineTree.h"

namespace hyd {

namespace col = worksheet_columns;

int frmzhuct::OutlineNodeRow(const ui::Node& node) {
  const int row = worksheet::FindOutlineNodeRow(VSFlexGrid1, node);
  // A node that no longer names its row means the tree is out of date.
  if (row < 0 && worksheet::OutlineKeyRowId(node.Key()) != 0) {
    const std::string key = node.Key();
    worksheet::BuildOutlineTree(TreeView4, VSFlexGrid1);
    TreeView4.SetSelectedItem(TreeView4.Nodes().Find(key));
  }
  return row;
}

void frmzhuct::TreeView4_NodeClick(ui::Node& node) {
  try {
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

void frmzhuct::cdsbjjd_Click() {
  try {
    if (ui::Node* node = TreeView4.SelectedItem()) {
      const int row = OutlineNodeRow(*node);
      if (row >= 1) {
        VSFlexGrid1.Select(row, col::Name);
        Pub().ProjectState.CurrentRow = row;
      }
    }
    yjcdbjwb_Click();
  } catch (const std::exception&) {
  }
}

}  // namespace hyd
