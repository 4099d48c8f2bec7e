#pragma once
// 单价乘系数（不保存）: the unit prices of the bill report shown in the report window scaled chapter
// by chapter, or all alike to a target total. Only the report grid changes; choosing the report
// again brings the unscaled prices back. Modal, owned by the report window.
#include "platform/grid/Grid.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"

namespace hyd {

class frmdywj;

class frmdjchxsh : public ui::Form {
 public:
  explicit frmdjchxsh(frmdywj& reports);

  grid::Grid VSFlexGrid1{"VSFlexGrid1"};  // 章号, 章名称, 系数, the hidden chapter marker
  ui::TextBox Text1{"Text1"};             // the target total
  ui::TextBox Text2{"Text2"};             // the report's total
  ui::CommandButton Command1{"Command1"}, Command2{"Command2"};
  ui::Label Label1{"Label1"};

  void Form_Load();
  void Text1_Change();
  void Command1_Click();

 private:
  frmdywj& reports_;
};

}  // namespace hyd
