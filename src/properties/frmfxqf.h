#pragma once
// 分项取费: a small floating list of the project's fee classes over the worksheet. A click on a
// class gives the worksheet's current quota row that class and its three rates; the user clicks
// the next row and the next class without closing the list.
#include "platform/ui/Form.h"
#include "platform/ui/ListBox.h"

namespace hyd {

class HydBudget;

class frmfxqf : public ui::Form {
 public:
  explicit frmfxqf(HydBudget& program);

  ui::ListBox List1{"List1"};

  void Form_Load();
  void Form_KeyPress(int& keyAscii);
  void List1_Click();

 private:
  HydBudget& program_;
};

}  // namespace hyd
