#pragma once
// The material price calculator "材料单价计算": the budget price of a bought material built up
// from its ex-works price, freight, transport loss, purchase and storage fee and packaging
// (材料单价), the yard price of a material quarried or processed on site by a budget quota
// (自采材料), and the weighted routes (运输费用) and sources (原价计算) of one material at a time.
// Modal over the price window, whose resource grid it reads and, on 采用, writes. The sheets are
// rebuilt from ResourceTables at every opening and stored back on 确定.
#include <string>
#include <vector>

#include "otherfees/NumberCells.h"
#include "platform/grid/Grid.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/TabControl.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/TreeView.h"

namespace hyd {

class HydBudget;
struct ModPubVar;
class ResourceTables;
class frmysdj;

class frmcldjjs : public ui::Form {
 public:
  explicit frmcldjjs(HydBudget& program);

  ui::TabControl SSTab1{"SSTab1"};
  grid::Grid VSFlexGrid1{"VSFlexGrid1"};  // build-up of bought materials
  grid::Grid VSFlexGrid2{"VSFlexGrid2"};  // self-produced materials
  grid::Grid VSFlexGrid3{"VSFlexGrid3"};  // transport routes of one material
  grid::Grid VSFlexGrid4{"VSFlexGrid4"};  // supply sources of one material
  ui::TreeView TreeView1{"TreeView1"};
  ui::ListBox List1{"List1"};  // quotas of the chosen section
  ui::ListBox List2{"List2"};  // transport schemes
  ui::ListBox List3{"List3"};  // ex-works schemes
  ui::CommandButton Command1{"Command1"};    // 删除
  ui::CommandButton Command2{"Command2"};    // 确定
  ui::CommandButton Command3{"Command3"};    // 删除本行 (routes)
  ui::CommandButton Command4{"Command4"};    // 采用
  ui::CommandButton Command5{"Command5"};    // 查找方案 (routes)
  ui::CommandButton Command6{"Command6"};    // 采用运价
  ui::CommandButton Command7{"Command7"};    // 删除本行 (sources)
  ui::CommandButton Command8{"Command8"};    // 保存方案 (routes)
  ui::CommandButton Command9{"Command9"};    // 采用原价
  ui::CommandButton Command10{"Command10"};  // 查找方案 (sources)
  ui::CommandButton Command11{"Command11"};  // 保存方案 (sources)
  ui::Label Label1{"Label1"};
  ui::Label Label2{"Label2"};
  ui::Label Label3{"Label3"};
  ui::ComboBox Combo1{"Combo1"};
  ui::TextBox Text1{"Text1"};  // site fee rate of self-produced materials, percent

  void Form_Load();
  void Form_Resize();
  void Form_KeyPress(int& keyAscii);
  void SSTab1_Click();
  void Combo1_Click();

  // Recomputes the build-up sheet, the self-produced sheet, sorts the resource pairs, and stores
  // the transport and ex-works sheets under their material.
  void Bg1yd();
  void Zczljsz();
  void Bglpx();
  void Bg3csh();
  void Ysubc();
  void Yjabc();

  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void Command5_Click();
  void Command6_Click();
  void Command7_Click();
  void Command8_Click();
  void Command9_Click();
  void Command10_Click();
  void Command11_Click();

  void VSFlexGrid1_Click();
  void VSFlexGrid1_AfterRowColChange(int oldRow, int oldCol, int newRow, int newCol);
  void VSFlexGrid1_AfterEdit(int row, int col);
  void VSFlexGrid2_Click();
  void VSFlexGrid2_AfterRowColChange(int oldRow, int oldCol, int newRow, int newCol);
  void VSFlexGrid2_AfterEdit(int row, int col);
  void SheetClick(grid::Grid& g);
  void SheetAfterEdit(grid::Grid& g, int row, int col);
  void SheetAfterRowColChange(grid::Grid& g, int newRow);
  void TreeView1_NodeClick(ui::Node& node);
  void List1_DblClick();
  void List2_DblClick();
  void List3_DblClick();

 private:
  void BuildControls();
  void ConnectHandlers();
  void SetUpBuildUpSheet();
  void SetUpSelfProducedSheet();
  void SetUpSourceSheet();
  void FillMaterialPicker();
  void LoadBuildUpRecords();
  void BuildQuotaTree();
  void LoadSelfProducedRecords();
  // The first build-up row of the code, from row 2; -1 when none.
  int BuildUpRowOf(double code) const;
  void PickBuildUpMaterial(long code);
  void PickSelfProducedMaterial(long code);
  void DeleteMaterialRow(grid::Grid& g, int codeCol);
  void AdoptBuildUp();
  void AdoptSelfProduced();
  void ChooseQuota(const std::string& line);
  // Loads both per-material sheets for the material of build-up row `row`.
  void LoadMaterialSheets(int row);
  // Keeps the routes (transport) or the sources sheet under its material.
  void StoreSheet(bool transport);
  void DeleteSheetRow(grid::Grid& g, grid::Grid& other, const char* question);
  // The material of a routes or sources sheet that the user agrees to adopt; 0 when none.
  double AdoptionCode(const grid::Grid& g, const char* what);
  void SaveScheme(grid::Grid& g, bool transport);
  void ListSchemes(ui::ListBox& list, bool transport);
  void LoadScheme(ui::ListBox& list, grid::Grid& g, bool transport);
  // The resource pair of `code` on the self-produced sheet, appended when the sheet has none;
  // the column of its consumption.
  int PairColumn(long code);
  // Serial numbers of the rows whose code cell holds a code, and the blank last row.
  void Renumber(grid::Grid& g, int codeCol, bool byNumber);
  void Editability1();
  void Editability2(bool afterEdit);
  void Confirm();
  // False, with the cell restored and the user told, when an edited cell that takes a number
  // holds something else; the sheets' other cells are text.
  bool TakeNumberCell(grid::Grid& g, int row, int col);
  // An information box with that title.
  void Message(const std::string& text, const char* title);
  bool Ask(const std::string& text);
  std::string SchemePath(bool transport) const;

  ModPubVar& Pub() const;
  ResourceTables& Tables() const;
  // The price window that opened this one; null when none is open.
  frmysdj* PriceWindow() const;

  HydBudget& program_;
  otherfees::NumberCells numberCells_;
};

}  // namespace hyd
