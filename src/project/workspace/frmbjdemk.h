#pragma once
// "编辑模块": composes a quota module from the budget library (预算) or the supplementary library
// (补充) and saves it in the module folder. Modal, owned by the main window.
#include <string>

#include "platform/grid/Grid.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/FileListBox.h"
#include "platform/ui/Form.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TextBox.h"

namespace hyd {

class HydBudget;

class frmbjdemk : public ui::Form {
 public:
  explicit frmbjdemk(HydBudget& program);

  ui::OptionButton Option1{"Option1"};  // 预算定额
  ui::OptionButton Option3{"Option3"};  // 补充定额
  ui::Frame Frame1{"Frame1"};           // 节名称
  ui::ListBox List1{"List1"};
  ui::Frame Frame2{"Frame2"};           // 细目名称
  ui::ListBox List2{"List2"};
  ui::ListBox List3{"List3"};           // saved modules
  ui::Label Label1{"Label1"};
  ui::TextBox Text1{"Text1"};           // the module's name
  ui::Label Label2{"Label2"};
  grid::Grid VSFlexGrid1{"VSFlexGrid1"};  // the module being composed: 19 quota rows
  ui::CommandButton Command3{"Command3"};  // 保存
  ui::CommandButton Command2{"Command2"};  // 删除
  ui::CommandButton Command1{"Command1"};  // 关闭
  ui::FileListBox File1{"File1"};

  void Form_Load();
  void Form_DblClick();
  void Form_KeyPress(int& keyAscii);
  void Option1_Click();
  void Option3_Click();
  void List1_Click();
  void List2_Click();
  void List2_DblClick();
  void List3_Click();
  void VSFlexGrid1_Click();
  void VSFlexGrid1_AfterEdit(int row, int col);
  void Command2_Click();
  void Command3_Click();

 private:
  void FillModuleList();
  void ClearRows();
  std::string BudgetNames() const;
  HydBudget& program_;
};

}  // namespace hyd
