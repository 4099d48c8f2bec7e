#pragma once
// 工程属性: the project-properties window. Three two-column grids (工程属性, 其他设置, 可行估算)
// over ProjectProperties and the three project rates of FeeRateSet, the description box, and the
// class table behind 工程类别. The names typed as compiler, reviewer and compiling unit are
// offered again from the name history file.
#include "platform/grid/Grid.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Form.h"
#include "platform/ui/Frame.h"
#include "platform/ui/TabControl.h"
#include "platform/ui/TextBox.h"
#include "properties/NameHistoryFile.h"

namespace hyd {

class HydBudget;
struct ModPubVar;

class frmgczy : public ui::Form {
 public:
  explicit frmgczy(HydBudget& program);

  ui::TabControl SSTab1{"SSTab1"};
  grid::Grid VSFlexGrid1{"VSFlexGrid1"}, VSFlexGrid2{"VSFlexGrid2"}, VSFlexGrid3{"VSFlexGrid3"};
  ui::Frame Frame2{"Frame2"};
  ui::TextBox Text1{"Text1"};
  ui::CommandButton Command1{"Command1"}, Command2{"Command2"}, Command3{"Command3"};

  void Form_Load();
  void Form_KeyPress(int& keyAscii);
  void SSTab1_Click(int previousTab);
  void Command1_Click();
  void Command3_Click();
  // The drop-down list of a grid's current row (and grid 1 row 9's date stamp).
  void RowEntered(grid::Grid& grid);
  void VSFlexGrid2_AfterEdit(int row, int col);

  // What the class table writes into this window: the class into grid 2 row 0 and its profit
  // rate into grid 1 row 5.
  void TakeProjectClass(const std::string& projectClass, const std::string& profit);

  const properties::NameHistory& History() const { return history_; }

 private:
  void BuildControls();
  void SetUpGrid(grid::Grid& grid, int rows);
  std::string ListOf(const grid::Grid& grid, int row) const;
  bool InputIsValid();

  HydBudget& program_;
  ModPubVar& pub_;
  properties::NameHistory history_;
};

}  // namespace hyd
