#pragma once
// The other-fee window "第二、三部分 费用计算表": the rule that prices one other-fee row (a rate
// of a cost base, a typed amount, a list of priced entries, a formula, a progressive table),
// loaded from the row's record and written back to that row on 确定. Modeless over the worksheet
// of an estimate, where a click on a worksheet cell puts its reference into the formula box;
// modal in a bill of quantities.
#include <string>

#include "otherfees/NumberCells.h"
#include "platform/grid/Grid.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TabControl.h"
#include "platform/ui/TextBox.h"

namespace hyd {

class HydBudget;

class frmqtfy : public ui::Form {
 public:
  explicit frmqtfy(HydBudget& program);

  ui::TabControl SSTab1{"SSTab1"};
  ui::Frame Frame1{"Frame1"};  // 计算方式
  ui::OptionButton Option1{"Option1"};
  ui::OptionButton Option2{"Option2"};
  ui::OptionButton Option5{"Option5"};
  ui::Frame Frame2{"Frame2"};  // 按费率计算
  ui::Label Label1{"Label1"};  // how the rate is applied
  ui::Label Label2{"Label2"};
  ui::TextBox Text1{"Text1"};  // rate
  ui::ComboBox Combo1{"Combo1"};
  ui::Label Label3{"Label3"};
  ui::TextBox Text3{"Text3"};  // years
  ui::Frame Frame3{"Frame3"};  // 输入金额
  ui::Label Label4{"Label4"};
  ui::TextBox Text2{"Text2"};  // amount
  grid::Grid VSFlexGrid1{"VSFlexGrid1"};  // the list
  ui::ListBox List1{"List1"};
  ui::Frame Frame5{"Frame5"};
  ui::TextBox Text4{"Text4"};  // formula
  ui::ListBox List2{"List2"};  // cost-base tokens
  grid::Grid VSFlexGrid2{"VSFlexGrid2"};  // progressive bands
  ui::CommandButton Command1{"Command1"};
  ui::CommandButton Command2{"Command2"};
  ui::CommandButton Command3{"Command3"};
  ui::CommandButton Command4{"Command4"};
  ui::CommandButton Command5{"Command5"};
  ui::CommandButton Command6{"Command6"};

  void Form_Load();
  void Form_KeyPress(int& keyAscii);
  void Form_Unload(int& cancel);
  void Command1_Click();
  void Command2_Click();
  void Option1_Click();
  void Option2_Click();
  void Option5_Click();
  void SSTab1_Click(int previousTab);
  void Combo1_Click();
  void List2_DblClick();
  void VSFlexGrid1_AfterEdit(int row, int col);
  void VSFlexGrid2_Click();
  void VSFlexGrid2_BeforeEdit(int row, int col, bool& cancel);
  void VSFlexGrid2_AfterEdit(int row, int col);
  void VSFlexGrid2_AfterRowColChange(int oldRow, int oldCol, int newRow, int newCol);

  // 按编制细则: the fees of the compilation rules, each filling the controls with its rule.
  ui::MenuItem menubzbf{"menubzbf", "编制办法"};
  ui::ControlArray<ui::MenuItem> menugzfy{"menugzfy"};
  void Command6_Click();
  void menugzfy_Click(int index);

  // The list grid's editing aids: its pop-up menu, the row moves and the reference list.
  ui::MenuItem menuyjcd{"menuyjcd", "表格菜单"};
  ui::MenuItem menucrh{"menucrh", "插入行"};
  ui::MenuItem menusch{"menusch", "删除行"};
  ui::MenuItem sy1{"sy1", "-"};
  ui::MenuItem menushy{"menushy", "上移"};
  ui::MenuItem menuxy{"menuxy", "下移"};
  void VSFlexGrid1_Click();
  void VSFlexGrid1_MouseUp(int button, int shift, float x, float y);
  void VSFlexGrid1_StartEdit(int row, int col, bool& cancel);
  void menucrh_Click();
  void menusch_Click();
  void menushy_Click();
  void menuxy_Click();
  void Command5_Click();
  void List1_DblClick();
  void List1_MouseUp(int button, int shift, float x, float y);

  // A click on worksheet cell (row, col) while the window waits for references.
  void PickCell(int row, int col);
  // The RowId of the row the window serves.
  double OpenedRowId() const { return openedRowId_; }

 private:
  void BuildControls();
  void BuildPresetMenu();
  void BuildListAids();
  void FillReferenceList();
  void PickReference(const std::string& line);
  bool MoveListRow(int from, int to);
  // The figures typed on the confirmed tab that no rule may take, told before anything is written.
  bool EntriesRefused(int tab);
  void SetUpListGrid();
  void SetUpProgressiveGrid();
  void FillCostBaseList();
  void LoadRecord(int row);
  int OpenedRow() const;  // 0 once the row is gone
  void Finish(int row);

  HydBudget& program_;
  double openedRowId_ = 0;
  std::string baseBeforeEdit_;
  otherfees::NumberCells numberCells_;
};

}  // namespace hyd
