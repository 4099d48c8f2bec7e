#pragma once
// The expression calculator "表达式计算器": a small top-most tool window that edits the quantity
// formula of one worksheet row. The value follows every change of the expression; a click on a
// worksheet cell while it is open puts a reference to that cell into the expression; 确定 writes
// the rounded value into Quantity and the formula into QuantityFormula of its row.
#include <memory>
#include <string>

#include "platform/ui/ComboBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"
#include "shared/Evaluator.h"

namespace hyd {

class HydBudget;

class frmjsq : public ui::Form {
 public:
  explicit frmjsq(HydBudget& program);

  ui::TextBox Text1{"Text1"};  // the expression
  ui::TextBox Text2{"Text2"};  // the result
  ui::ComboBox Combo1{"Combo1"};  // the decimals
  ui::CommandButton Command1{"Command1"};  // 确定
  ui::CommandButton Command3{"Command3"};  // 取消
  ui::CommandButton Command2{"Command2"};  // 清除
  ui::Label Label1{"Label1"};
  ui::Label Label2{"Label2"};
  ui::Label Label3{"Label3"};
  ui::Label Label4{"Label4"};

  void Form_Load();
  void Form_KeyPress(int& keyAscii);
  void Form_Unload(int& cancel);
  void Text1_Change();
  void Combo1_Click();
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();

  // A worksheet cell clicked while the calculator is in pick mode.
  void PickCell(int row, int col);

  // The worksheet row the calculator writes to; 0 when its row is no longer in the worksheet.
  int CalculatorRow() const;

 private:
  void BuildControls();
  void ConnectHandlers();
  void Evaluate();
  void Unmark(const std::string& formula);
  // Current cell on the row's quantity, its frame back to the grid's lines, pick mode off.
  void LeaveRow();

  HydBudget& program_;
  // Kept by RowId, so that rows inserted or deleted above it while the window is open do not send
  // the result into another row.
  double calculatorRowId_ = 0;
  int calculatorRowAtLoad_ = 0;
  bool evaluating_ = false;
  bool leaving_ = false;
  std::unique_ptr<Evaluator> evaluator_;
};

}  // namespace hyd
