#pragma once
// 取费列表: the reference table of kinds of works with the bounds of the three classes; the
// column chosen (一类, 二类 or 三类工程) goes into the project-properties window with its profit rate.
#include "platform/grid/Grid.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Form.h"

namespace hyd {

class HydBudget;
class frmgczy;

class frmqflb : public ui::Form {
 public:
  frmqflb(HydBudget& program, frmgczy& properties);

  grid::Grid VSFlexGrid1{"VSFlexGrid1"};
  ui::CommandButton Command1{"Command1"};

  void Form_Load();
  void Form_KeyPress(int& keyAscii);
  void VSFlexGrid1_DblClick();
  void Command1_Click();

 private:
  // Writes the class of the current column into the properties window; false in another column.
  bool TakeCurrentColumn();

  HydBudget& program_;
  frmgczy& properties_;
};

}  // namespace hyd
