#pragma once
// 反查项目: the quota rows of the worksheet that consume one resource (ReverseLookupCode), with the
// quantity each consumes, grouped under their item rows in a tree and in a table. It sums
// selected cells, copies the table as text and, on 关闭, marks the ticked rows in the worksheet.
// Modal over the budget unit-price window; built once while it loads.
#include <cstdint>
#include <string>

#include "platform/grid/Grid.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/TreeView.h"

namespace hyd {

class HydBudget;

class frmfcxm : public ui::Form {
 public:
  explicit frmfcxm(HydBudget& program);

  ui::TreeView TreeView1{"TreeView1"};
  grid::Grid VSFlexGrid1{"VSFlexGrid1"};
  ui::CommandButton Command2{"Command2"};  // 复制
  ui::TextBox Text1{"Text1"};              // the total quantity
  ui::Label Label1{"Label1"};              // the sum of the selected cells
  ui::CommandButton Command1{"Command1"};  // 关闭
  ui::MenuItem menufxwj{"menufxwj", "节点菜单"};
  ui::MenuItem menujdzk{"menujdzk", "节点展开"};
  ui::MenuItem menujdss{"menujdss", "节点收缩"};

  // The worksheet row Rgcljxtj examines, and what it found there.
  int32_t LookupRow = 0;
  int16_t LookupCodeFound = 0;
  // The quantity of the looked-up resource in that row (the only element of the legacy
  // per-code array that is ever read).
  double LookupQuantity = 0;

  void Form_Load();
  void Form_Resize();
  void Form_KeyPress(int& keyAscii);
  void Rgcljxtj();
  void GetSelection22(int& row1, int& col1, int& row2, int& col2);
  void SwitchView();
  void Command1_Click();
  void Command2_Click();
  void menujdzk_Click();
  void menujdss_Click();
  void VSFlexGrid1_BeforeRowColChange(int oldRow, int oldCol, int newRow, int newCol, bool& cancel);
  void VSFlexGrid1_AfterRowColChange(int oldRow, int oldCol, int newRow, int newCol);

 private:
  // Every node of the tree expanded or collapsed (节点展开, 节点收缩).
  void SetNodesExpanded(bool expanded);
  long Code() const;
  std::string Unit() const;
  std::string CaptionText() const;

  HydBudget& program_;
};

}  // namespace hyd
