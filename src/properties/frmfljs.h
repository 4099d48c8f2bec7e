#pragma once
// 费率计算: the fee-rate window. The class grid (one row a fee class, the seven measures and
// three indirect components with their totals), the project rates, the standard schemes and the
// fee-rate files. Everything stays in the window until 确定, which writes FeeRateSet and the
// rate columns of every classed worksheet row at once.
#include <string>

#include "platform/grid/Grid.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Form.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Label.h"
#include "platform/ui/TabControl.h"
#include "platform/ui/TextBox.h"
#include "properties/FeeRateFiles.h"

namespace hyd {

class HydBudget;
struct ModPubVar;

class frmfljs : public ui::Form {
 public:
  explicit frmfljs(HydBudget& program);

  grid::Grid VSFlexGrid1{"VSFlexGrid1"};
  ui::Label Label1{"Label1"}, Label2{"Label2"}, Label3{"Label3"}, Label4{"Label4"}, Label5{"Label5"},
      Label6{"Label6"}, Label7{"Label7"}, Label8{"Label8"}, Label9{"Label9"};
  ui::TextBox Text1{"Text1"}, Text2{"Text2"}, Text3{"Text3"}, Text4{"Text4"}, Text5{"Text5"}, Text6{"Text6"},
      Text7{"Text7"};
  ui::ComboBox Combo1{"Combo1"}, Combo2{"Combo2"};
  ui::CheckBox Check1{"Check1"};
  ui::Frame Frame1{"Frame1"}, Frame2{"Frame2"};
  ui::TabControl SSTab2{"SSTab2"};
  ui::CommandButton Command1{"Command1"}, Command2{"Command2"}, Command3{"Command3"}, Command5{"Command5"},
      Command6{"Command6"}, Command7{"Command7"}, Command9{"Command9"}, Command12{"Command12"},
      Command13{"Command13"}, Command14{"Command14"}, Command15{"Command15"}, Command16{"Command16"};

  void Form_Load();
  void Form_KeyPress(int& keyAscii);
  void Form_Resize();
  void Combo1_Click();
  void Combo2_Click();
  void Label2_Click();
  void flbg1yd();
  void VSFlexGrid1_KeyPress(int& keyAscii);
  void VSFlexGrid1_AfterEdit(int row, int col);
  void Subflbgjs();
  void Command1_Click();
  void Command3_Click();
  void Command5_Click();
  void Command6_Click();
  void Command7_Click();
  void Command9_Click();
  void Command12_Click();
  void Command13_Click();
  void Command15_Click();
  void Command16_Click();

  // The class rows of the grid (rows 1 to n).
  int ClassRows() const { return VSFlexGrid1.Rows() - 1; }

 private:
  void BuildControls();
  void ConnectHandlers();
  void ColourTotals();
  void ListSchemes();
  // The loaded classes into the grid (at most 29, with a message beyond), then the colours.
  void FillClasses(const std::vector<properties::LoadedClass>& classes, bool extraEmptyRow = false);
  // The typed rate of a box: nullopt (with the message shown) when it is not a percentage.
  bool RatesAreValid();
  // The cell being edited (or made current) and what it held before, for an entry that is refused.
  void RememberCell(int row, int col);
  int editRow_ = -1, editCol_ = -1;
  std::string editText_;
  void Info(std::string_view text);

  HydBudget& program_;
  ModPubVar& pub_;
};

}  // namespace hyd
