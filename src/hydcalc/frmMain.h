#pragma once
// The calculator's one window: three pricing sheets on the tabs 文件1..文件3, a tool bar, a
// status bar and the menus 文件, 编辑, 视图, 帮助. Its load restores the placement, sets up the
// sheets and loads the resource list; its unload keeps the placement and ends the program.
#include <string>

#include "hydcalc/PricingSheet.h"
#include "platform/grid/Grid.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/TabControl.h"
#include "platform/ui/Toolbar.h"

namespace hydcalc {

class HydCalc;

inline constexpr char kStartFailureText[] = "在启动窗体时出错，请检查代码。";
inline constexpr char kNoHelpText[] = "无法显示帮助目录，该工程没有相关联的帮助。";

class frmMain : public ui::Form {
 public:
  explicit frmMain(HydCalc& program);

  ui::ImageList imlToolbarIcons{"imlToolbarIcons"};
  ui::Toolbar tbToolBar{"tbToolBar"};
  ui::StatusBar sbStatusBar{"sbStatusBar"};
  ui::TabControl SSTab1{"SSTab1"};
  ui::ControlArray<grid::Grid> VSFlexGrid1{"VSFlexGrid1"};

  ui::MenuItem mnuFile{"mnuFile", "文件(&F)"};
  ui::MenuItem mnuFileNew{"mnuFileNew", "新建(&N)", {'N', ui::kCtrlMask}};
  ui::MenuItem mnuFileOpen{"mnuFileOpen", "打开(&O)..."};
  ui::MenuItem mnuFileClose{"mnuFileClose", "关闭(&C)"};
  ui::MenuItem mnuFileBar0{"mnuFileBar0", "-"};
  ui::MenuItem mnuFileSave{"mnuFileSave", "保存(&S)"};
  ui::MenuItem mnuFileSaveAs{"mnuFileSaveAs", "另存为(&A)..."};
  ui::MenuItem mnuFileSaveAll{"mnuFileSaveAll", "全部保存(&L)"};
  ui::MenuItem mnuFileBar1{"mnuFileBar1", "-"};
  ui::MenuItem mnuFileProperties{"mnuFileProperties", "属性(&I)"};
  ui::MenuItem mnuFileBar2{"mnuFileBar2", "-"};
  ui::MenuItem mnuFilePageSetup{"mnuFilePageSetup", "页面设置(&U)..."};
  ui::MenuItem mnuFilePrintPreview{"mnuFilePrintPreview", "打印预览(&V)"};
  ui::MenuItem mnuFilePrint{"mnuFilePrint", "打印(&P)..."};
  ui::MenuItem mnuFileBar3{"mnuFileBar3", "-"};
  ui::MenuItem mnuFileExit{"mnuFileExit", "退出(&X)"};
  ui::MenuItem mnuEdit{"mnuEdit", "编辑(&E)"};
  ui::MenuItem mnuEditCut{"mnuEditCut", "剪切(&T)", {'X', ui::kCtrlMask}};
  ui::MenuItem mnuEditCopy{"mnuEditCopy", "复制(&C)", {'C', ui::kCtrlMask}};
  ui::MenuItem mnuEditPaste{"mnuEditPaste", "粘贴(&P)", {'V', ui::kCtrlMask}};
  ui::MenuItem mnuEditBar0{"mnuEditBar0", "-"};
  ui::MenuItem MENUexcel{"MENUexcel", "到excel"};
  ui::MenuItem mnuView{"mnuView", "视图(&V)"};
  ui::MenuItem mnuViewToolbar{"mnuViewToolbar", "工具栏(&T)"};
  ui::MenuItem mnuViewStatusBar{"mnuViewStatusBar", "状态栏(&B)"};
  ui::MenuItem mnuViewBar0{"mnuViewBar0", "-"};
  ui::MenuItem mnuViewRefresh{"mnuViewRefresh", "刷新(&R)"};
  ui::MenuItem mnuViewOptions{"mnuViewOptions", "选项(&O)..."};
  ui::MenuItem mnuHelp{"mnuHelp", "帮助(&H)"};
  ui::MenuItem mnuHelpContents{"mnuHelpContents", "帮助主题", {ui::kKeyF1, 0}};
  ui::MenuItem mnuHelpBar0{"mnuHelpBar0", "-"};
  ui::MenuItem mnuHelpAbout{"mnuHelpAbout", "关于(&A) "};

  // The sheet of the tab shown.
  grid::Grid& ShownSheet();

  void Form_Load();
  void Form_Resize();
  void Form_Unload(int& cancel);
  void tbToolBar_ButtonClick(ui::ToolbarButton& button);
  void VSFlexGrid1_AfterEdit(int index, int row, int col);
  void VSFlexGrid1_KeyDownEdit(int index, int row, int col, int& keyCode, int shift);
  void VSFlexGrid1_MouseUp(int index, int button, int shift, float x, float y);

  void mnuFileOpen_Click();
  void mnuFilePageSetup_Click();
  void mnuEditCut_Click();
  void mnuEditCopy_Click();
  void mnuEditPaste_Click();
  void mnuViewToolbar_Click();
  void mnuViewStatusBar_Click();
  void mnuHelpContents_Click();
  void mnuHelpAbout_Click();
  void MENUexcel_Click();

 private:
  void BuildMenus();
  // The shown sheet's defaulted and missing prices in the status bar's first panel.
  void ShowPriceNotice();
  void BuildToolBar();
  void Inform(const std::string& text, const std::string& title);
  // The current cell of the shown sheet, inside the sheet.
  void CurrentCell(grid::Grid& sheet, int& row, int& col);

  HydCalc& program_;
  PricingSheet pricing_;
  int enterRow_ = -1;  // the row whose edit Enter ended, moved on from once the edit is processed
  // The text of the cell whose edit is open, for a price or consumption typed as no number.
  std::string textAtEditStart_;
  int enterSheet_ = -1;
};

}  // namespace hydcalc
