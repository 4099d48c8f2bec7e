#pragma once
// The tender item template picker: the lines of one chapter of the 2007 tender item template,
// or the lines a keyword search keeps, from which the user collects bill items; on 确定 they go
// as item rows of levels 1 to 3 below the worksheet's current row. Created at every opening and
// destroyed when it closes.
#include <string>
#include <vector>

#include "platform/ui/ComboBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Form.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/TextBox.h"

namespace hyd {

class HydBudget;

class frmgclqd : public ui::Form {
 public:
  explicit frmgclqd(HydBudget& program);

  ui::Frame Frame3{"Frame3"};  // 选择章号
  ui::Label Label1{"Label1"};
  ui::ComboBox Combo1{"Combo1"};
  ui::Frame Frame2{"Frame2"};  // 选择项目
  ui::ListBox List1{"List1"};  // with check boxes
  ui::ListBox List3{"List3"};  // hidden: the lines a keyword keeps
  ui::Frame Frame1{"Frame1"};  // 选定的项目
  ui::ListBox List2{"List2"};
  ui::CommandButton Command3{"Command3"};  // 查找
  ui::TextBox Text1{"Text1"};
  ui::CommandButton Command4{"Command4"};  // 添加选择的项目
  ui::CommandButton Command5{"Command5"};  // 清除选定的项目
  ui::CommandButton Command1{"Command1"};  // 确定
  ui::CommandButton Command2{"Command2"};  // 取消

  void Form_Load();
  void Form_Resize();
  void Form_KeyPress(int& keyAscii);
  void Combo1_Click();
  void AddCurrentLine();
  void Command3_Click();
  void Command4_Click();
  void Command5_Click();
  void RemoveSelectedLine();
  void Command1_Click();

 private:
  void ListChapter();
  bool MissingTemplate();  // says so when the file is not there

  HydBudget& program_;
  std::vector<std::string> lines_;  // the template as read at loading
};

}  // namespace hyd
