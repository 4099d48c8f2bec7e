#pragma once
// The row analyser "分析器": the cost analysis of one worksheet row on four tabs (摘要, 建安费,
// 工料费, 机械费), stepping to the previous or next row, amounts per unit of the row, the sum of
// the selected cells and a copy of the tab on show to the clipboard. Modal over the main window;
// opening runs the project calculation and closes again, silently, when it leaves the project
// uncalculated.
#include <array>
#include <string>

#include "calc/CostAnalysis.h"
#include "platform/grid/Grid.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Form.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Label.h"
#include "platform/ui/TabControl.h"
#include "platform/ui/TextBox.h"
#include "platform/vb/Array.h"

namespace hyd {

class HydBudget;

class frmfenxq : public ui::Form {
 public:
  explicit frmfenxq(HydBudget& program);

  ui::TabControl SSTab1{"SSTab1"};
  ui::Frame Frame1{"Frame1"};
  ui::Frame Frame2{"Frame2"};
  std::array<ui::TextBox, 17> Text;    // Text1 .. Text16 (index 0 unused)
  std::array<ui::Label, 17> Captions;  // the label beside each box
  grid::Grid VSFlexGrid1{"VSFlexGrid1"};
  grid::Grid VSFlexGrid2{"VSFlexGrid2"};
  grid::Grid VSFlexGrid3{"VSFlexGrid3"};
  ui::CommandButton Command1{"Command1"};  // 关闭
  ui::CommandButton Command2{"Command2"};  // 下一行
  ui::CommandButton Command3{"Command3"};  // 上一行
  ui::CommandButton Command4{"Command4"};  // 复制
  ui::CommandButton Command5{"Command5"};  // 单位金额
  ui::Label Label17{"Label17"};

  void Form_Load();
  void Form_Resize();
  void Form_KeyPress(int& keyAscii);
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void Command5_Click();
  void SSTab1_Click();
  void GetSelection1(int& top, int& left, int& bottom, int& right);

  // The text 复制 puts on the clipboard for the tab on show.
  std::string CopyText();

 private:
  void BuildControls();
  void ConnectHandlers();
  void Analyse();
  void SetFrameHint();
  void BoxesFromTotals();
  grid::Grid* TabGrid();

  HydBudget& program_;
  calc::AnalysisBoxes boxes_;
  vb::Array<double> AnalysedResourceQuantities = vb::Array<double>(0, 6010);
};

}  // namespace hyd
