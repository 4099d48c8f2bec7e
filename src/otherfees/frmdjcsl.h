#pragma once
// "单价乘数量": makes an item of the worksheet an item priced as unit price × quantity, from a
// typed price with project fees added, a detail list, a reference price or a formula over
// worksheet cells picked with the mouse; or turns it back into a plain item. Modeless beside the
// worksheet; every write goes to the item it was opened for.
#include "otherfees/NumberCells.h"
#include "platform/grid/Grid.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Form.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/TabControl.h"
#include "platform/ui/TextBox.h"

namespace hyd {

class HydBudget;

class frmdjcsl : public ui::Form {
 public:
  explicit frmdjcsl(HydBudget& program);

  ui::TabControl SSTab1{"SSTab1"};
  ui::Frame Frame1{"Frame1"};  // 输入框
  ui::Label Label1{"Label1"}, Label2{"Label2"}, Label3{"Label3"}, Label5{"Label5"}, Label6{"Label6"};
  ui::TextBox Text4{"Text4"};  // name
  ui::TextBox Text2{"Text2"};  // quantity
  ui::ComboBox Combo1{"Combo1"};
  ui::TextBox Text1{"Text1"};  // unit price
  ui::TextBox Text3{"Text3"};  // quantity × price
  ui::Frame Frame2{"Frame2"};  // 选定费率
  ui::CheckBox Check1{"Check1"}, Check2{"Check2"}, Check3{"Check3"};
  ui::Frame Frame3{"Frame3"};  // 费用计算
  ui::TextBox Text5{"Text5"}, Text6{"Text6"}, Text7{"Text7"};
  grid::Grid VSFlexGrid1{"VSFlexGrid1"};  // details
  ui::ListBox List1{"List1"};             // reference prices
  ui::Frame Frame4{"Frame4"};
  ui::TextBox Text8{"Text8"};  // formula
  ui::CommandButton Command2{"Command2"};
  ui::Label Label4{"Label4"};
  ui::CommandButton Command3{"Command3"};
  ui::CommandButton Command1{"Command1"};

  void Form_Load();
  void Form_KeyPress(int& keyAscii);
  void Form_Unload(int& cancel);
  void Check1_Click();
  void Check2_Click();
  void Check3_Click();
  void Amount_Change();
  void SSTab1_Click(int previousTab);
  void List1_DblClick();
  void VSFlexGrid1_AfterEdit(int row, int col);
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Text8_Change();

  // A click on worksheet cell (row, col) while the window waits for references.
  void PickCell(int row, int col);

 private:
  void BuildControls();
  void PlaceAtTheRow(const grid::Grid& sheet);
  int OpenedRow() const;  // the row of the item, found by its RowId; 0 once it is gone
  std::string ReferenceNote(const std::string& formula) const;
  void Mark(const std::string& formula, bool on);
  void Close();

  HydBudget& program_;
  otherfees::NumberCells numberCells_;
  double openedRowId_ = 0;
  int openedCol_ = 0;
  bool closed_ = false;
};

}  // namespace hyd
