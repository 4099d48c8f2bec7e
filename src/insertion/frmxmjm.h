#pragma once
// The standard item table picker "工程概、预算项目表": one of the three item tables of an estimate
// as a tree with check boxes; the items, sub-items and details the user collects go, on 确定, as
// item rows of levels 1 to 3 below the worksheet's current row. Created at every opening and
// destroyed when it closes.
#include <string>
#include <string_view>
#include <vector>

#include "insertion/ItemCatalogue.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Form.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/TreeView.h"

namespace hyd {

class HydBudget;

class frmxmjm : public ui::Form {
 public:
  explicit frmxmjm(HydBudget& program);

  ui::Frame Frame2{"Frame2"};  // 选择项目节
  ui::TreeView TreeView1{"TreeView1"};
  ui::Frame Frame1{"Frame1"};  // 选定的项目
  ui::ListBox List2{"List2"};
  ui::Frame Frame3{"Frame3"};  // 工程类别
  ui::OptionButton Option1{"Option1"}, Option2{"Option2"}, Option3{"Option3"};
  ui::Label Label1{"Label1"};
  ui::TextBox Text1{"Text1"};
  ui::CommandButton Command3{"Command3"};  // 添加选择的项目节
  ui::CommandButton Command4{"Command4"};  // 清除选定的项目
  ui::CommandButton Command1{"Command1"};  // 确定
  ui::CommandButton Command2{"Command2"};  // 取消

  void Form_Load();
  void Form_Resize();
  void Form_KeyPress(int& keyAscii);
  // The three tables: 枢纽工程, 引水河道工程, 征地环境部分.
  void LoadCatalogue(int option);
  // The selected node into the list (double-click, Enter, right-button release); `failure` is
  // the message of the way it was asked for.
  void TakeSelectedNode(std::string_view failure);
  void Command3_Click();
  void TreeView1_NodeCheck(ui::Node& node);
  void ListTicked();
  int CurrentPart() const;
  void Command4_Click();
  void RemoveSelectedEntry();
  void Command1_Click();

 private:
  const insertion::CatalogueNode* NodeOf(const ui::Node& node) const;

  HydBudget& program_;
  std::vector<insertion::CatalogueNode> nodes_;  // in the order added to the tree
  std::vector<ui::Node*> treeNodes_;
};

}  // namespace hyd
