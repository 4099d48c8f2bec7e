#pragma once
// 风水电计算: the construction prices of electricity (code 500), compressed air (501) and water
// (502) from three tables, one a tab. The inputs live in UtilityPriceInputs, so the tables come
// back as they were left; 确定 stores them and sets the three budget prices, in ResourceTables
// and in the price window's resource table. Modal over the budget unit-price window.
#include <string>

#include "otherfees/NumberCells.h"
#include "platform/grid/Grid.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/TabControl.h"

namespace hyd {

class HydBudget;
class ResourceTables;

// The three tables' data rows (1 to kRows) and the columns of a row's figure, its share and its
// remark, where a machine is chosen.
namespace utility_tables {
inline constexpr int kRows = 17, kValue = 3, kShare = 4, kRemark = 5;
}

class frmfsd : public ui::Form {
 public:
  explicit frmfsd(HydBudget& program);

  ui::TabControl SSTab1{"SSTab1"};
  grid::Grid VSFlexGrid1{"VSFlexGrid1"};  // electricity
  grid::Grid VSFlexGrid2{"VSFlexGrid2"};  // water
  grid::Grid VSFlexGrid3{"VSFlexGrid3"};  // compressed air
  ui::Label Label1{"Label1"};
  ui::CheckBox Check1{"Check1"};           // 水风价采用简化法公式
  ui::CommandButton Command1{"Command1"};  // 确定
  ui::CommandButton Command2{"Command2"};  // 取消

  // Set by a machine pricing run that put a component of the machine into use.
  bool NewResourcesFlag = false;

  void Form_Load();
  void Form_KeyPress(int& keyAscii);
  void Check1_Click();
  void Command1_Click();
  void SSTab1_Click(int previousTab);

  // The table computations.
  void Subbg1bj();
  void Subdjjs();
  void Subbg2bj();
  void Subsjjs();
  void Subbg3bj();
  void Subfjjs();

  // The editors and the after-edit processing of the three tables.
  void VSFlexGrid1_EditorSetUp();
  void VSFlexGrid2_EditorSetUp();
  void VSFlexGrid3_EditorSetUp();
  void VSFlexGrid1_AfterEdit(int row, int col);
  void VSFlexGrid2_AfterEdit(int row, int col);
  void VSFlexGrid3_AfterEdit(int row, int col);

 private:
  ResourceTables& Tables() const;
  // The shift cost of one machine-table line, rounded to cents; puts new components into use.
  double ShiftCost(const std::string& line);
  // A chosen machine as its cell shows it: the code, ", " and its trimmed name.
  std::string MachineCellText(long code) const;
  // The pumps or compressors of rows first..last of a water or air table; the names of the
  // compressors' rows give their output (the sum comes back through output).
  void PriceMachineRows(grid::Grid& g, int first, int last, double* output, int outputLast);
  // After an edit of a machine cell of the water and air tables.
  // False, with the cell restored and the user told, when a figure or share cell holds no number.
  bool TakeFigure(grid::Grid& g, int row, int col);
  void MachineCellEdited(grid::Grid& g, int row, int col, void (frmfsd::*price)());
  // The message that sends the user to 用到项, then 确定.
  void CheckNewResources();
  void RestoreTable(grid::Grid& g, int inputsElement, int machinesElement, const int* machineRows, int machines,
                    void (frmfsd::*price)());
  std::string StoredTable(const grid::Grid& g) const;

  HydBudget& program_;
  // The figure cells refuse what no number holds and keep what they held.
  otherfees::NumberCells numberCells_;
};

}  // namespace hyd
