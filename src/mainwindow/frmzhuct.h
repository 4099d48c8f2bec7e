#pragma once
// The main window: the worksheet grid VSFlexGrid1, the lower quota panes under it, the task pane
// SSTab1 at its right, the cool bar with the two tool bars, the status bar, and the three splitter
// bars between them. Its load runs the program's start-up in fourteen stages; closing it (or
// 文件 > 退出) asks the save question and rewrites the settings file; its timer auto-saves.
//
// The window's own procedures are spread over files named after what they do:
// frmzhuct_Design.cpp (controls), frmzhuct_Panels.cpp (what the start-up puts into them),
// frmzhuct_Startup.cpp, frmzhuct_Layout.cpp, frmzhuct_StatusBar.cpp, frmzhuct_Close.cpp,
// frmzhuct_Help.cpp and frmzhuct_Services.cpp (procedures other parts of the program provide).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "mainwindow/MainWindowServices.h"
#include "mainwindow/PaneLayout.h"
#include "mainwindow/SettingsFile.h"
#include "platform/grid/Grid.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/CoolBar.h"
#include "platform/ui/FileListBox.h"
#include "platform/ui/Form.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/TabControl.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Timer.h"
#include "platform/ui/Toolbar.h"
#include "platform/ui/TreeView.h"

namespace hyd {

class HydBudget;
struct ModPubVar;
struct CommandEntry;
namespace worksheet {
struct WorksheetWindowState;
}

// A splitter bar with no drag under way.
inline constexpr int32_t kNoDrag = 2147483647;

class frmzhuct : public ui::Form {
 public:
  explicit frmzhuct(HydBudget& program);
  ~frmzhuct() override;

  HydBudget& Program() const { return program_; }
  hyd::ModPubVar& Pub() const;

  // ---- Menus --------------------------------------------------------------------------------
  ui::MenuItem MenuFile{"MenuFile", "文件"};
  ui::ControlArray<ui::MenuItem> Menuxjwj{"Menuxjwj"};  // new project: 1 estimate, 3 bill, 4 free table
  ui::MenuItem dak{"dak", "打开"};
  ui::MenuItem baoc{"baoc", "保存", {'S', ui::kCtrlMask}};
  ui::MenuItem lcw{"lcw", "另存为", {'A', ui::kCtrlMask}};
  ui::MenuItem tchu{"tchu", "退出", {'E', ui::kCtrlMask}};
  ui::MenuItem xl27{"xl27", "-"};
  ui::ControlArray<ui::MenuItem> wjlbm{"wjlbm"};  // recent files 1..5
  ui::MenuItem MenuEdit{"MenuEdit", "编辑"};
  ui::MenuItem Menuzdbdj{"Menuzdbdj", "自动编码"};
  ui::MenuItem MenuProject{"MenuProject", "工程"};
  ui::MenuItem MenuQuota{"MenuQuota", "定额"};
  ui::MenuItem MenuFee{"MenuFee", "取费"};
  ui::MenuItem MenuTools{"MenuTools", "工具"};
  ui::MenuItem asxbh{"asxbh", "目节按顺序编号"};
  ui::MenuItem MenuView{"MenuView", "视图"};
  ui::MenuItem cdgjl{"cdgjl", "工具栏"};
  ui::MenuItem cdztl{"cdztl", "状态栏"};
  ui::MenuItem czxdao{"czxdao", "任务窗格"};
  ui::MenuItem Menuxsjdxs{"Menuxsjdxs", "表格形式转换"};
  ui::MenuItem MenuHelp{"MenuHelp", "帮助(&H)"};
  ui::MenuItem bzzt{"bzzt", "帮助主题", {ui::kKeyF1, 0}};
  ui::MenuItem HelpSeparator1{"HelpSeparator1", "-"};
  ui::MenuItem rjzy{"rjzy", "软件主页"};
  ui::MenuItem yjhcw{"yjhcw", "意见或错误"};
  ui::MenuItem HelpSeparator2{"HelpSeparator2", "-"};
  ui::MenuItem about{"about", "关于本程序"};

  // ---- Cool bar and tool bars ---------------------------------------------------------------
  ui::ImageList imlToolbarIcons{"imlToolbarIcons"};
  ui::ImageList ImageList1{"ImageList1"};
  ui::ImageList ImageList2{"ImageList2"};  // trees, and picture 9 of the linked status panel
  ui::CoolBar CoolBar1{"CoolBar1"};
  ui::Toolbar Toolbar2{"Toolbar2"};
  ui::ProgressBar ProgressBar1{"ProgressBar1"};
  ui::Toolbar Toolbar1{"Toolbar1"};
  ui::TextBox Text5{"Text5"};  // the formula box

  // ---- Worksheet and lower panes ------------------------------------------------------------
  grid::Grid VSFlexGrid1{"VSFlexGrid1"};
  ui::TreeView TreeView4{"TreeView4"};
  ui::ImageList ImageList3{"ImageList3"};  // the outline tree's pictures
  ui::PictureBox Pic1{"Pic1"};          // task-pane splitter
  ui::PictureBox Picture1{"Picture1"};  // row splitter
  ui::PictureBox Picture2{"Picture2"};  // lower splitter
  grid::Grid VSFlexGrid5{"VSFlexGrid5"};  // quota composition
  grid::Grid VSFlexGrid7{"VSFlexGrid7"};  // mixes
  grid::Grid VSFlexGrid8{"VSFlexGrid8"};  // resource pick list
  ui::CoolBar CoolBar2{"CoolBar2"};
  ui::Toolbar Toolbar4{"Toolbar4"};
  ui::Toolbar Toolbar3{"Toolbar3"};
  grid::Grid VSFlexGrid6{"VSFlexGrid6"};  // quota properties
  ui::ListBox List6{"List6"};
  ui::CommandButton Command2{"Command2"};
  ui::CommandButton Command8{"Command8"};
  ui::CommandButton Command13{"Command13"};
  ui::CommandButton Command14{"Command14"};

  // ---- Task pane ----------------------------------------------------------------------------
  ui::TabControl SSTab1{"SSTab1"};
  ui::TreeView TreeView1{"TreeView1"};  // new/open tree
  ui::FileListBox File1{"File1"};
  ui::TreeView TreeView5{"TreeView5"};  // favourites
  ui::ListBox List3{"List3"};
  ui::TreeView TreeView3{"TreeView3"};  // function tree
  ui::CommandButton Command1{"Command1"};  // collapse button
  ui::Frame Frame1{"Frame1"};
  grid::Grid VSFlexGrid2{"VSFlexGrid2"};
  ui::Frame Frame3{"Frame3"};
  ui::TextBox Text4{"Text4"};
  ui::ComboBox Combo1{"Combo1"};
  ui::CommandButton Command3{"Command3"};
  ui::CommandButton Command4{"Command4"};
  ui::CommandButton Command7{"Command7"};
  ui::Frame Frame2{"Frame2"};
  ui::TextBox Text2{"Text2"};
  ui::TextBox Text3{"Text3"};
  ui::CommandButton Command5{"Command5"};
  ui::CommandButton Command6{"Command6"};
  ui::Frame Frame4{"Frame4"};
  grid::Grid VSFlexGrid3{"VSFlexGrid3"};
  ui::Image imgSplitter{"imgSplitter"};
  ui::PictureBox picSplitter{"picSplitter"};
  ui::TextBox Text1{"Text1"};  // the information box

  ui::StatusBar StatusBar1{"StatusBar1"};
  ui::Timer Timer1{"Timer1"};  // auto-save, 1000 ms

  // ---- Form-level state ---------------------------------------------------------------------
  int16_t StartupStage = 0;
  double StartCount = 0;
  int16_t StartupFinished = 0;
  int16_t LastClickedGrid = 0;
  int32_t Pic1Anchor = kNoDrag;
  int32_t Picture1Anchor = kNoDrag;
  int32_t Picture2Anchor = kNoDrag;
  int16_t PaneLayoutMode = 0;
  int16_t TaskSplitterTop = 0;
  bool DataSplitterMoving = false;
  int16_t FavouriteNumber = 0;
  int16_t FavouriteFileKey = 0;
  std::string LastSampleFileKey;
  std::string LastProjectFileKey;
  int16_t SaveQuestionAsked = 0;
  double AutosaveElapsedMs = 0;
  int32_t SelectedBlockTop = 0;  // the selection's top and bottom rows, as GetSelection1 last read them
  int32_t SelectedBlockBottom = 0;
  double QuotaNumberAtEditStart = 0;
  int16_t InputMethodFlag = 0;  // behind the tool bar button 输入法
  // The worksheet cell the row refresh and the status-bar click remember.
  int32_t RememberedRow = 0;
  int32_t RememberedCol = 0;

  // ---- Start-up -----------------------------------------------------------------------------
  void Form_Load();
  // Splits LineBuffer at its first "=" or "＝" into FieldArray slots 1 and 2.
  void Subfjdh();
  // Adds the nodes of the task-pane function tree TreeView3.
  void BuildFunctionTree();
  // The failure message of a start-up stage.
  std::string StageFailureMessage(int stage) const;

  // ---- Layout -------------------------------------------------------------------------------
  void Form_Resize();
  void SubFrmcc40();
  void SubFrmcc41();
  void SubFrmcc42();
  void SizeControls(float ghostTop);
  // The panes as they stand now, and back.
  PaneLayout CapturePaneLayout() const;
  void ApplyPaneLayout(const PaneLayout& layout);

  void Pic1_MouseDown(int button, int shift, float x, float y);
  void Pic1_MouseMove(int button, int shift, float x, float y);
  void Pic1_MouseUp(int button, int shift, float x, float y);
  void Picture1_MouseDown(int button, int shift, float x, float y);
  void Picture1_MouseMove(int button, int shift, float x, float y);
  void Picture1_MouseUp(int button, int shift, float x, float y);
  void Picture1_DblClick();
  void Picture2_MouseDown(int button, int shift, float x, float y);
  void Picture2_MouseMove(int button, int shift, float x, float y);
  void Picture2_MouseUp(int button, int shift, float x, float y);
  void imgSplitter_MouseDown(int button, int shift, float x, float y);
  void imgSplitter_MouseMove(int button, int shift, float x, float y);
  void imgSplitter_MouseUp(int button, int shift, float x, float y);
  void Frame4_DblClick();
  void SSTab1_Click(int previousTab);
  void SSTab1_DblClick();
  void cdgjl_Click();
  void cdztl_Click();
  void czxdao_Click();
  void Command1_Click();
  void Toolbar1_ButtonClick(ui::ToolbarButton& button);
  void Toolbar1_ButtonMenuClick(ui::ButtonMenu& menu);

  // ---- 文件 menu: new, open, save, save as, recent files -------------------------------------
  void Menuxjwj_Click(int index);
  void dak_Click();
  void baoc_Click();
  void lcw_Click();
  // 显示文件路径: switches the caption between the full path and the bare file name.
  void xswjlj_Click();
  void wjlbm_Click(int index);
  // The tool bar's 新建: a new project of the current kind.
  void NewProjectOfCurrentKind();

  // ---- Status bar ---------------------------------------------------------------------------
  // The quantity-link switch: panel 6 shows it as "相关" or "不相关". Quota rows added under an
  // item with a quantity of 0 take the item's quantity while it is on.
  bool QuantityLinked() const { return quantityLinked_; }
  void SetQuantityLinked(bool linked);
  void StatusBar1_PanelClick(ui::StatusPanel& panel);
  void StatusBar1_PanelDblClick(ui::StatusPanel& panel);

  // ---- Close, exit and auto-save ------------------------------------------------------------
  void Form_Unload(int& cancel);
  void tchu_Click();
  void Timer1_Timer();

  // ---- Help ---------------------------------------------------------------------------------
  void bzzt_Click();
  void rjzy_Click();
  void about_Click();

  // ---- Procedures other parts of the program provide (MainWindowServices) -------------------
  // Each runs the plugged-in procedure, or does the least the shell needs.
  void Qddkwj();
  void Qdsbgsz();
  void Menuxsjdxs_Click();
  void Xjzjxm();
  // The save of 文件 > 保存; a completed save restarts the auto-save count.
  SaveOutcome Bcdhk();
  // The open command; the dialog comes first.
  void Subdkwj();
  // The save of 文件 > 另存为: always the save dialog.
  SaveOutcome SaveAs();
  // True while a save runs (the auto-save tick then waits).
  bool Saving() const { return saving_; }

  // ---- Commands: menus, tool bars, function tree (frmzhuct_Commands*.cpp, frmzhuct_Toolbars.cpp,
  // frmzhuct_FunctionTree.cpp). A command whose procedure or window another part provides runs
  // through program.Commands and is disabled while nobody has registered it.
  ui::MenuItem cdchex{"cdchex", "撤消", {'Z', ui::kCtrlMask}};
  ui::MenuItem cdhuif{"cdhuif", "恢复", {'Y', ui::kCtrlMask}};
  ui::MenuItem EditSeparator1{"EditSeparator1", "-"};
  ui::MenuItem jianq{"jianq", "剪切", {'X', ui::kCtrlMask}};
  ui::MenuItem fuzhi{"fuzhi", "复制", {'C', ui::kCtrlMask}};
  ui::MenuItem niant{"niant", "粘贴", {'V', ui::kCtrlMask}};
  ui::MenuItem shch{"shch", "删除", {ui::kKeyDelete, ui::kShiftMask}};
  ui::MenuItem EditSeparator2{"EditSeparator2", "-"};
  ui::MenuItem crx{"crx", "插入行", {ui::kKeyF8, 0}};
  ui::MenuItem chrdh{"chrdh", "插入多行"};
  ui::MenuItem fzhih{"fzhih", "复制行"};
  ui::MenuItem scx{"scx", "删除行", {ui::kKeyF9, 0}};
  ui::MenuItem EditSeparator3{"EditSeparator3", "-"};
  ui::MenuItem szmma{"szmma", "设置密码"};
  ui::MenuItem FileSeparator1{"FileSeparator1", "-"};
  ui::MenuItem dyin{"dyin", "打印", {'P', ui::kCtrlMask}};
  ui::MenuItem cddyjsz{"cddyjsz", "打印设置", {'R', ui::kCtrlMask}};
  ui::MenuItem FileSeparator2{"FileSeparator2", "-"};
  ui::MenuItem cdgczy{"cdgczy", "工程属性"};
  ui::MenuItem ProjectSeparator1{"ProjectSeparator1", "-"};
  ui::MenuItem cdtjx{"cdtjx", "添加项目(清单)", {'N', ui::kCtrlMask}};
  ui::MenuItem cdtjxm{"cdtjxm", "添加定额", {'M', ui::kCtrlMask}};
  ui::MenuItem menutjxmj{"menutjxmj", "添加项目节", {ui::kKeyF6, 0}};
  ui::MenuItem ProjectSeparator2{"ProjectSeparator2", "-"};
  ui::MenuItem ysdjh{"ysdjh", "预算单价"};
  ui::MenuItem gcjs{"gcjs", "工程计算", {ui::kKeyF5, 0}};
  ui::MenuItem gcbb{"gcbb", "工程报表"};
  ui::MenuItem pcde{"pcde", "补充定额"};
  ui::MenuItem demk{"demk", "定额模块"};
  ui::MenuItem bjdemk{"bjdemk", "编辑模块"};
  ui::MenuItem dell{"dell", "定额浏览"};
  ui::MenuItem QuotaSeparator1{"QuotaSeparator1", "-"};
  ui::MenuItem cddetz{"cddetz", "定额调整", {'Q', ui::kCtrlMask}};
  ui::MenuItem cdqtfysz{"cdqtfysz", "其它费用设置", {'H', ui::kCtrlMask}};
  ui::MenuItem fljs{"fljs", "费率计算"};
  ui::MenuItem fxqf{"fxqf", "分项取费"};
  ui::MenuItem menugxflsz{"menugxflsz", "各项费率设置"};
  ui::MenuItem zdfxqf{"zdfxqf", "自动取费"};
  ui::MenuItem cdjsq{"cdjsq", "计算器"};
  ui::MenuItem cdbglsz{"cdbglsz", "表格列设置"};
  ui::MenuItem cdlsx{"cdlsx", "表格列属性"};
  ui::MenuItem cdjsxx{"cdjsxx", "计算信息(&D)", {'D', ui::kCtrlMask}};
  ui::MenuItem menuzdyjss{"menuzdyjss", "自定义计算式"};
  ui::MenuItem menuzjtz{"menuzjtz", "总价调整"};
  ui::MenuItem ToolsSeparator1{"ToolsSeparator1", "-"};
  ui::MenuItem cdszbghh{"cdszbghh", "树状表格互换", {'K', ui::kCtrlMask}};
  ui::MenuItem menusxjss{"menusxjss", "刷新计算式", {ui::kKeyF7, 0}};
  ui::MenuItem xswjlj{"xswjlj", "显示文件路径"};
  ui::MenuItem ToolsSeparator2{"ToolsSeparator2", "-"};
  ui::MenuItem bgyssz{"bgyssz", "选项(&O)..."};
  ui::MenuItem ViewSeparator1{"ViewSeparator1", "-"};
  ui::MenuItem cdych{"cdych", "隐藏显示行", {'F', ui::kCtrlMask}};
  ui::MenuItem cdxsh{"cdxsh", "显示行"};
  ui::MenuItem cdqbxs{"cdqbxs", "全部显示"};
  ui::MenuItem cdycxsxmj{"cdycxsxmj", "隐藏显示"};
  ui::ControlArray<ui::MenuItem> Cdycgjxm{"Cdycgjxm"};  // 隐藏1级项目 … 隐藏9级项目
  ui::MenuItem cdycxm{"cdycxm", "隐藏定额"};
  ui::MenuItem cdycbfe{"cdycbfe", "隐藏部分二"};
  ui::MenuItem cdxsqbl{"cdxsqbl", "显示全部列"};
  ui::MenuItem ProjectSeparator3{"ProjectSeparator3", "-"};
  ui::MenuItem gcslql{"gcslql", "清除项目数量"};
  ui::MenuItem qcxmfl{"qcxmfl", "清除定额费率"};
  ui::MenuItem qcxmtz{"qcxmtz", "清除定额调整"};
  ui::MenuItem jshldyx{"jshldyx", "定额数量＝目、节"};
  ui::MenuItem FeeSeparator1{"FeeSeparator1", "-"};
  ui::MenuItem cdhsrcwjc{"cdhsrcwjc", "检查空行和错误行"};
  ui::MenuItem cdxmslqfjc{"cdxmslqfjc", "检查定额数量取费"};
  ui::MenuItem cdxjqjjh{"cdxjqjjh", "小节前加节号"};
  ui::MenuItem yulan{"yulan", "预览", {'U', ui::kCtrlMask}};
  ui::MenuItem drwj{"drwj", "导入文件"};
  ui::MenuItem menuqdgs1{"menuqdgs1", "清单格式1"};
  ui::MenuItem menuqdgs2{"menuqdgs2", "清单格式2"};
  ui::MenuItem fzyssj{"fzyssj", "复制原始数据"};
  ui::MenuItem dyyssj{"dyyssj", "原始数据到Excel"};
  // The items of the worksheet's editing dialogs and cell commands.
  ui::MenuItem yjcdbjwb{"yjcdbjwb", "编辑文本", {'L', ui::kCtrlMask}};
  ui::ControlArray<ui::MenuItem> menudygzt{"menudygzt"};  // 单元格加粗, 单元格斜体, 单元格颜色
  ui::MenuItem cdcrtsfh{"cdcrtsfh", "插入特殊符号"};
  ui::MenuItem EditSeparator4{"EditSeparator4", "-"};
  ui::MenuItem menubgldj{"menubgldj", "表格列冻结"};
  ui::MenuItem cdfhysmc{"cdfhysmc", "恢复项目名称"};
  ui::MenuItem cdtjzxzdj{"cdtjzxzdj", "添加专项暂定金额"};

  // Enables every menu item, tool-bar button and drop-down item by whether its command is
  // registered; run when the window loads and when a menu of the bar opens.
  void RefreshCommandStates();
  // Greys the tool-bar buttons whose command is not registered, after procedures that switch
  // buttons on by the current row: a button follows its command as its menu item does.
  void DisableButtonsWithoutCommands();
  // Runs the entry's command; a failure shows the entry's message.
  void RunCommandEntry(const CommandEntry& entry);
  // The menu item of the bar by name ("Cdycgjxm3", "menudygzt0" for a member of a menu array), or
  // nullptr.
  ui::MenuItem* FindMenuItem(std::string_view name);
  // Whether the command behind a menu item (by its name) can run: its procedures and windows
  // are registered.
  bool MenuCommandAvailable(std::string_view itemName) const;
  void Toolbar2_ButtonClick(ui::ToolbarButton& button);
  void Toolbar2_ButtonMenuClick(ui::ButtonMenu& menu);
  void TreeView3_NodeClick(ui::Node& node);
  void TreeView3_KeyPress(int& keyAscii);
  // Runs the function tree's selected entry, or opens or closes its group.
  void RunSelectedFunction();
  void TreeView3_MouseMove(int button, int shift, float x, float y);
  // The commands of the menus whose steps are the main window's own.
  void gcbb_Click();          // renumber when asked, calculate, then the report window
  void cddyjsz_Click();       // printer set-up
  void cdtjx_Click();         // add items
  void AddQuotaCommand();     // 添加定额 (cdtjxm): the quota browser in add mode
  void dell_Click();          // the quota browser in browse mode
  void cddetz_Click();        // quota adjustment of the current row
  void cdsdetz_Click();       // the same for the outline tree's selected node
  void cdqtfysz_Click();      // other costs of the current row
  void cdsfysz_Click();       // the same for the outline tree's selected node
  void menuzjtz_Click();      // total price adjustment
  void menutjxmj_Click();     // the item insertion tool window, shown or hidden
  void cdjsq_Click();         // the expression calculator for the current row
  void menuzdyjss_Click();    // custom formulas
  // The tool bar's 删除行: the selected block, row by row from its top.
  void DeleteSelectedRows();
  // The tool bar's 输入法 check button.
  void InputMethodButtonClick(ui::ToolbarButton& button);
  // The function tree's own items.
  void ChangeQuotaNumber();       // 改变定额号
  void AddUnitPriceQuotaRow();    // 单价×数量
  void CopyAdjustmentToSameQuotas();  // 批量调整定额
  void RepairRowIds();            // 修复错误行
  void InsertRowAboveWithLevel(); // 增加前行
  void CutRowBlock();             // 行块剪切

  // ---- Worksheet (src/worksheet/frmzhuct_Worksheet*.cpp) -------------------------------------
  // The grid events of VSFlexGrid1, connected by ConnectHandlers.
  void ConnectWorksheetHandlers();
  void VSFlexGrid1_StartEdit(int row, int col, bool& cancel);
  void VSFlexGrid1_AfterEdit(int row, int col);
  void VSFlexGrid1_Click();
  void VSFlexGrid1_DblClick();
  void VSFlexGrid1_MouseUp(int button, int shift, float x, float y);
  void VSFlexGrid1_MouseMove(int button, int shift, float x, float y);
  void VSFlexGrid1_BeforeRowColChange(int oldRow, int oldCol, int newRow, int newCol, bool& cancel);
  void VSFlexGrid1_AfterRowColChange(int oldRow, int oldCol, int newRow, int newCol);
  // The column set-up of the worksheet for the project's kind (plugged in as Qdsbgsz).
  void SetUpWorksheet();
  // The refresh for the current cell: edit state, row commands, hints, row data, information box
  // and quota data list.
  void Bg1yd();
  // Panel 4's row position and row count again, after rows came or went below the current row.
  void ShowRowPosition();
  // The selected block of the worksheet, its statistics in status panel 5.
  void GetSelection1(int& row1, int& col1, int& row2, int& col2);
  // Clears the outline-form check mark and expands every outline node.
  void ZXbsjzk();
  // An empty row below the current row (Chrh) or in its place (Gljcrqh); false when refused.
  bool Chrh();
  bool Gljcrqh();
  void DisableUndoAndRedo();
  // The quota panels for the current row (the quota panels' own procedure, once it exists).
  void Subydde();
  // The quota panels follow the current row: its quota on a quota row, emptied on any other.
  // Also after a command that changed the row or the prices without moving the current row.
  void RefreshQuotaPanels();
  // Bg1yd and the quota panels: what moving to the current row shows, for a command that changed
  // what stands in it (a deleted row, a closed adjustment).
  void RefreshCurrentRow();
  // The window's worksheet state: recorded quota number, formula box, note hover, browser mode.
  worksheet::WorksheetWindowState& Worksheet();
  // The windows a double-click opens; each is empty until its window exists.
  void ShowCalculator();
  void ShowItemTable();
  void ShowItemTemplate();
  void ShowQuotaBrowser();
  void ShowQuotaAdjustment();
  void cdtjxm_Click();
  void ShowUnitPriceRow();
  void ShowInsuranceFees();
  void ShowOtherFees(bool modal);
  // The note pop-up of a worksheet cell; empty until the pop-up window exists.
  void ShowCellNote(int row, int col);

  // ---- Quota panels (src/quotapanels/frmzhuct_*.cpp) -----------------------------------------
  // The events of the lower panes VSFlexGrid5 to VSFlexGrid8, List6, Command2/8/13/14 and the
  // pane tool bar Toolbar4, connected by ConnectHandlers.
  void ConnectQuotaPanelHandlers();
  // Recomputes the adjusted consumptions of the composition pane from the properties pane.
  void Subbg5sx();
  // Stores the panes into the worksheet row they were filled from, and prices that row.
  void Subbg5bc();
  // The pop-up menu 调整菜单 of the mix and resource lists, with their filters.
  ui::MenuItem Menubg56cd{"Menubg56cd", "调整菜单"};
  ui::ControlArray<ui::MenuItem> Menuxshnt{"Menuxshnt"};  // mix filters 1..10
  ui::MenuItem sy62{"sy62", "-"};
  ui::ControlArray<ui::MenuItem> Menuxsglj{"Menuxsglj"};  // resource filters 1..7

  // ---- Worksheet row operations, copy and paste, editing aids, panels, context menu -----------
  // (src/worksheet/frmzhuct_Rows*.cpp, frmzhuct_ContextMenu.cpp, frmzhuct_EditingAids.cpp,
  // frmzhuct_RowDataPanel.cpp, frmzhuct_OutlineTree.cpp)
  // Deletes the current row (in the tree state the selected node's row) into the undo history;
  // false when the row was spared.
  bool shchh();
  // `count` empty rows below the current row, as that many runs of Chrh each below the row it
  // inserted; false when refused.
  bool InsertRowsBelow(int count);
  // Asks for a number of rows and deletes that many from the current row down.
  void cdshdh();
  // Deletes up to `count` rows as that many runs of shchh would; returns how many went.
  int DeleteRows(int count);
  // Before rows first to last go: when an item among them would leave its rows to the item above,
  // asks; true to delete.
  bool ConfirmStrandingDeletion(int first, int last);
  // Rows top to bottom deleted one by one from the top, as that many runs of shchh, after one
  // question for the whole block; stops at a row that is not deleted.
  void DeleteBlockRowByRow(int top, int bottom);
  void VSFlexGrid1_BeforeMoveRow(int row, int& position);
  void cdtddoh_Click();
  void cdqxtd_Click();
  void Subchex();
  void Subhuif();
  // The enabled states of 撤消 and 恢复 (menus and tool-bar buttons) from the history.
  void ShowUndoState();
  void crx_Click();
  void scx_Click();
  void cdxmjfuz();
  void cdxmjnt();
  void Subhkfuz();
  void Subhknt();
  void Subasxbh();
  void Subqdhcr();
  void gljslcdj();
  void Yjcdzqh_Click(int index);
  void jianq_Click();
  void fuzhi_Click();
  void niant_Click();
  // 删除: empties the current column over the selected rows.
  void shch_Click();
  // The look of a row a paste wrote into: its level's, or a quota row's with the name indent.
  void StylePastedRow(int row, int column);
  void PasteIntoComposition(const std::string& text);
  void yjfuzh_Click();
  void yjzxzdje_Click();
  void yjcdbjwb_Click();
  void yjhcw_Click();
  // Pops the context menu 右键菜单 up; 专项暂定金额 is shown for a bill's item rows only.
  void ShowWorksheetContextMenu();
  void VSFlexGrid1_KeyDown(int& keyCode, int shift);
  void VSFlexGrid1_KeyPress(int& keyAscii);
  void VSFlexGrid1_KeyDownEdit(int row, int col, int& keyCode, int shift);
  void VSFlexGrid1_ChangeEdit();
  void List5_Click();
  // The formula box's Enter (write the formula and evaluate it) and Esc; its change moves the
  // tint of the cells the formula names.
  void Text5_KeyDown(int& keyCode, int shift);
  void Text5_Change();
  void VSFlexGrid2_Click();
  void VSFlexGrid2_StartEdit(int row, int col, bool& cancel);
  void VSFlexGrid2_AfterEdit(int row, int col);
  void TreeView4_NodeClick(ui::Node& node);
  void TreeView4_MouseUp(int button, int shift, float x, float y);
  void cdsbjjd_Click();
  void TreeView4_DblClick();
  // 树状表格互换 and the tree's 显示全部数据, 显示节点形式 and 节点全部展开.
  void cdszbghh_Click();
  void cdsxssj_Click();
  void cdsxsxs_Click();
  void cdsjdzk_Click();
  // The worksheet row of an outline-tree node, -1 when none (or the node no longer matches it,
  // and the tree is then built again).
  int OutlineNodeRow(const ui::Node& node);
  // Builds the tree again from the rows, texts as the last build wrote them.
  void RebuildOutlineTree();

  // The context menu's 升级, 降级 (the current row and its block) and 向下等差填充.
  void Menushj_Click();
  void Menujiangj_Click();
  void menuxxdctc_Click();
  // 编辑 > 插入多行 and 复制行.
  void chrdh_Click();
  void fzhih_Click();
  // 视图 > 表格形式转换: the outline form of the grid on or off by the check mark.
  void SwitchTableForm();
  // 视图: 隐藏显示行, 显示行, 全部显示, 隐藏N级项目 and 隐藏定额; the entries' marks back to
  // "shown" for a new worksheet.
  void cdych_Click();
  void cdxsh_Click();
  void cdqbxs_Click();
  void Cdycgjxm_Click(int level);
  void cdycxm_Click();
  void ResetVisibilityEntries();
  // The task pane's 搜索 (Command3 开始, Command4 下一个) and 替换 (Command5, Command6).
  void SearchSheet(bool fromTop);
  // 查询 (Command7): the quota rows that use one resource, into the information box.
  void Command7_Click();
  // 视图 > 隐藏部分二 / 显示部分二 and 显示全部列 (never shown).
  void cdycbfe_Click();
  void cdxsqbl_Click();
  // 工程: the bulk row edits, each after its question.
  void gcslql_Click();
  void qcxmfl_Click();
  void qcxmtz_Click();
  void jshldyx_Click();
  // 取费 > 检查空行和错误行 and 检查定额数量取费; the report goes to the information box and the
  // data-information window.
  void cdhsrcwjc_Click();
  void cdxmslqfjc_Click();
  void ShowCheckReport(const std::string& report);
  // 工具 > 小节前加节号 / 小节前去节号 and 取费 > 添加专项暂定金额, for a bill of quantities.
  void cdxjqjjh_Click();
  void cdtjzxzdj_Click();
  void ReplaceInSheet(bool fromTop);
  void ShowFoundCell(int row, int col);
  // The fee-class pop-up 左键菜单 over a quota row's fee class, its entries and 节同本行费率.
  void ShowFeeClassMenu();
  // The pop-up's entries take the project's class names (after the fee rates are confirmed).
  void RenameFeeClassMenu();
  void fl_Click(int index);
  ui::MenuItem zjcd{"zjcd", "左键菜单"};
  ui::ControlArray<ui::MenuItem> fl{"fl"};
  ui::MenuItem menubfthf{"menubfthf", "节同本行费率"};

  // The context menu of the worksheet, its 增加行 items Yjcdzqh(1..4), and the outline tree's.
  ui::MenuItem yyjcd{"yyjcd", "右键菜单"};
  ui::MenuItem yjjqie{"yjjqie", "剪切(&T)"};
  ui::MenuItem yjfuzh{"yjfuzh", "复制(&C)"};
  ui::MenuItem yjntie{"yjntie", "粘贴(&P)"};
  ui::MenuItem Yjcdzj{"Yjcdzj", "增加行"};
  ui::ControlArray<ui::MenuItem> Yjcdzqh{"Yjcdzqh"};
  ui::MenuItem yjshch{"yjshch", "删除行"};
  ui::MenuItem Menushj{"Menushj", "升级"};
  ui::MenuItem Menujiangj{"Menujiangj", "降级"};
  ui::MenuItem menuxxdctc{"menuxxdctc", "向下等差填充"};
  ui::MenuItem yjcdtjx{"yjcdtjx", "添加项目定额"};
  ui::MenuItem cdcrpzh{"cdcrpzh", "插入批注"};
  ui::MenuItem cddygsx{"cddygsx", "单元格属性"};
  ui::MenuItem yjbjwb{"yjbjwb", "编辑文本"};
  ui::MenuItem cdtddoh{"cdtddoh", "多行拖动"};
  ui::MenuItem cdqxtd{"cdqxtd", "取消多行拖动"};
  ui::MenuItem yjqtfysz{"yjqtfysz", "其他费用设置"};
  ui::MenuItem yjzxzdje{"yjzxzdje", "专项暂定金额"};
  ui::MenuItem cdsxyj{"cdsxyj", "树形右键"};
  ui::MenuItem cdsbjjd{"cdsbjjd", "编辑节点"};
  ui::MenuItem cdsxssj{"cdsxssj", "显示全部数据"};
  ui::MenuItem cdsxsxs{"cdsxsxs", "显示节点形式"};
  ui::MenuItem cdsjdzk{"cdsjdzk", "节点全部展开"};
  ui::MenuItem cdsdetz{"cdsdetz", "定额调整"};
  ui::MenuItem cdsfysz{"cdsfysz", "其他费用设置"};
  ui::ControlArray<ui::MenuItem> ContextMenuSeparator{"ContextMenuSeparator"};
  // The quota drop-down of the quota-number column.
  ui::ListBox List5{"List5"};

 private:
  SaveOutcome GuardedSave(const std::function<SaveOutcome(frmzhuct&)>& save);
  void BuildMenus();
  void BuildToolbars();
  void BuildPanes();
  void BuildTaskPane();
  void BuildStatusBar();
  void ConnectHandlers();

  // The stages of the start-up, each throwing on a failure.
  void RunStartupStage(int stage);
  void HideLowerPaneControls();      // stage 1
  void SetUpControls();              // stage 2
  void ReadSettings();               // stage 3
  void BuildNewFileBranch();         // stage 6
  void BuildFolderBranch(bool sampleFolder);  // stages 7, 8
  void PlaceTaskPaneAtStart();       // stage 9
  void OpenCommandLineProject();     // stage 10
  void PlaceWindowAndStartProject(); // stage 11
  void ReadRecentFiles();            // stage 12
  void ReadFavouritesAndFinish();    // stage 13
  void Congratulate();               // stage 14
  void SetUpSideGrids();
  void AddFavouriteFolder(const std::string& entry);
  void ApplyGridColours(grid::Grid& grid) const;

  // The question "本项目已改变，是否保存文件？": true to go on (No, or Yes with a completed save).
  bool AskToSaveChanges();
  // What the settings file keeps of this window and the shared records, at this moment.
  SettingsFileState ExitSettingsState() const;
  void RewriteSettings();

  void MoveSplitterBar(ui::PictureBox& bar, int32_t& anchor, float coordinate);
  void ReleaseSplitterBar(ui::PictureBox& bar, int32_t& anchor, float coordinate);
  void SplitterReleased(ui::PictureBox& bar);
  void SwitchTaskPane();

  std::string RowInformationMessage() const;

  HydBudget& program_;
  SettingsFileState startupSettings_;  // what stage 3 read, for stages 11 and 13
  std::string commandLineProject_;
  bool quantityLinked_ = false;
  bool saving_ = false;
  std::shared_ptr<worksheet::WorksheetWindowState> worksheet_;
};

}  // namespace hyd
