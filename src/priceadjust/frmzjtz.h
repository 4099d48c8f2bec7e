#pragma once
// 总价调整: the total price of a priced bill of quantities tuned at the end. Tab 0 scales every
// material price and fee rate by two factors and restores them; tab 1 lists the bill's items with
// their amounts and the labour, material and machine coefficients of their quota rows; tab 2
// analyses one item's quota rows before and after those coefficients. Modal over the main
// window, loaded afresh at every opening; what it did to the project stays when it closes.
#include <array>
#include <string>

#include "platform/grid/Grid.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Label.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/TabControl.h"
#include "platform/ui/TextBox.h"

namespace hyd {

class HydBudget;
struct ModPubVar;

// Columns of the item grid VSFlexGrid1.
namespace item_col {
enum ItemColumn : int {
  Fixed = 0,
  Level = 1,
  Number = 2,
  Name = 3,
  Unit = 4,
  Quantity = 5,
  UnitPrice = 6,
  Amount = 7,
  Labour = 8,
  Material = 9,
  Machine = 10,
  RowId = 11,
  Mark = 12,
  NewUnitPrice = 13,
  NewAmount = 14,
};
inline constexpr int kCount = 15;
}  // namespace item_col

class frmzjtz : public ui::Form {
 public:
  explicit frmzjtz(HydBudget& program);

  ui::TabControl SSTab1{"SSTab1"};
  // 单价费率调整
  ui::Frame Frame3{"Frame3"};
  ui::TextBox Text5{"Text5"};
  ui::Frame Frame1{"Frame1"};
  ui::Label Label1{"Label1"}, Label2{"Label2"};
  ui::TextBox Text1{"Text1"}, Text2{"Text2"};
  ui::Frame Frame2{"Frame2"};
  ui::Label Label3{"Label3"}, Label4{"Label4"};
  ui::TextBox Text3{"Text3"}, Text4{"Text4"};
  ui::Label Label5{"Label5"};
  ui::CommandButton Command1{"Command1"};  // 计算
  ui::CommandButton Command2{"Command2"};  // 恢复
  // 定额调整
  grid::Grid VSFlexGrid1{"VSFlexGrid1"};
  // 其他信息
  ui::Frame Frame5{"Frame5"};
  grid::Grid VSFlexGrid2{"VSFlexGrid2"};
  ui::Frame Frame4{"Frame4"};
  ui::Label Label7{"Label7"}, Label8{"Label8"}, Label9{"Label9"}, Label10{"Label10"}, Label11{"Label11"},
      Label13{"Label13"}, Label14{"Label14"}, Label12{"Label12"};
  ui::ControlArray<ui::TextBox> Text6{"Text6"};
  ui::CommandButton Command6{"Command6"};  // 分析
  // Under the tabs
  ui::CommandButton Command3{"Command3"};  // 确定
  ui::CommandButton Command4{"Command4"};  // 恢复 (the coefficients)
  ui::CommandButton Command5{"Command5"};  // 节同章
  ui::CommandButton Command7{"Command7"};  // 分析
  ui::Label Label6{"Label6"};
  // The item grid's pop-up menu
  ui::MenuItem ztyjcd{"ztyjcd", "右键菜单"};
  ui::MenuItem ztfxdj{"ztfxdj", "分析本行单价"}, menuqbfx{"menuqbfx", "分析全部单价"}, ztsep1{"ztsep1", "-"},
      zthfbx{"zthfbx", "恢复本项单价"}, ztsep2{"ztsep2", "-"}, ztxstz{"ztxstz", "系数与章相同"};

  void Form_Load();
  void Form_KeyPress(int& keyAscii);
  void Form_Resize();
  void SSTab1_Click();
  // 计算 and 恢复 of the price factors.
  void Command1_Click();
  void Command2_Click();
  // 确定: the factors kept, the item coefficients written to the worksheet, closed.
  void Command3_Click();
  void Command4_Click();
  void Command5_Click();
  void Command6_Click();
  void Command7_Click();
  void ztfxdj_Click();
  void menuqbfx_Click();
  void zthfbx_Click();
  void ztxstz_Click();
  void VSFlexGrid1_AfterEdit(int row, int col);
  void VSFlexGrid1_MouseDown(int button, float x, float y);

  // The machine-shift prices rebuilt from their compositions after the prices changed; a refresh
  // that stops part-way is reported.
  void Subjxtbtz();
  // The analysis of the item grid's current row into the analysis grid and 调整后单价.
  void Subdjfx();
  // The boxes, the coefficient note and the editability for the item grid's current row.
  void Subbg1yd();
  // The sum of the selected cells of the active tab's grid into Label6.
  void GetSelection1(int& row1, int& col1, int& row2, int& col2);

  // The analysed unit price of the last analysis (0 when the item has no quantity).
  double AnalysedUnitPrice() const { return analysedPrice_; }

 private:
  void SetUpItemGrid();
  void FillItemRows();
  void WriteSubtotals();
  void SetUpAnalysisGrid();
  // "现单价" and "现金额" of row r from the analysed price.
  void RefreshNewPrice(int r);
  // The price factors and the project calculation of 计算; false when a factor was refused.
  bool ApplyFactors();
  void ShowCalculation();
  // The coefficients of a chapter row onto the section rows below it, from `first` up to the
  // next chapter row (or the total row); all chapters when `oneChapter` is false.
  void CopyChapterCoefficients(int first, bool oneChapter);
  int TotalRow() const { return VSFlexGrid1.Rows() - 1; }

  HydBudget& program_;
  ModPubVar& pub_;
  double analysedPrice_ = 0;
  bool machinesIncomplete_ = false;  // the last machine refresh stopped part-way
};

}  // namespace hyd
