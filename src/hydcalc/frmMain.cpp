#include "hydcalc/frmMain.h"

#include <algorithm>
#include <exception>

#include "hydcalc/CalculatorWindowSettings.h"
#include "hydcalc/HydCalc.h"
#include "hydcalc/SheetExport.h"
#include "platform/sys/UserFolders.h"
#include "platform/ui/Keys.h"
#include "platform/text/Str.h"
#include "platform/vb/Error.h"
#include "platform/vb/Numbers.h"
#include "shared/OutsideFiles.h"
#include "platform/text/PathText.h"

namespace hydcalc {

namespace {

constexpr int kSheets = 3;

struct ButtonSpec {
  const char* key;    // also the tool tip
  const char* image;  // the image list's key
  const char* picture;
};

constexpr ButtonSpec kButtons[] = {
    {"新建", "New", "document-new"},        {"打开", "Open", "document-open"},
    {"保存", "Save", "document-save"},      {nullptr, nullptr, nullptr},
    {"打印", "Print", "document-print"},             {nullptr, nullptr, nullptr},
    {"剪切", "Cut", "edit-cut"},            {"复制", "Copy", "edit-copy"},
    {"粘贴", "Paste", "edit-paste"},        {nullptr, nullptr, nullptr},
    {"粗体", "Bold", "format-text-bold"},        {"斜体", "Italic", "format-text-italic"},
    {"下划线", "Underline", "format-text-underline"}, {nullptr, nullptr, nullptr},
    {"左对齐", "Align Left", "format-justify-left"}, {"置中", "Center", "format-justify-center"},
    {"右对齐", "Align Right", "format-justify-right"},
};

}  // namespace

frmMain::frmMain(HydCalc& program)
    : Form(program.App, "frmMain"), program_(program),
      pricing_(program.App.GetHost(), program.Folder, program.Resources) {
  SetCaption(program.App.Title());
  Move(0, 0, 8640, 6525);
  SetWindowState(ui::kWindowMaximized);

  Add(imlToolbarIcons);
  Add(tbToolBar);
  tbToolBar.Move(0, 0, 8640, 360);
  BuildToolBar();
  Add(sbStatusBar);
  sbStatusBar.Move(0, 6255, 8640, 270);
  sbStatusBar.Add(-1, {}, "状态").SetAutoSize(ui::kSbrSpring);
  sbStatusBar.Add(-1, {}).SetStyle(ui::kSbrDate);
  sbStatusBar.Add(-1, {}).SetStyle(ui::kSbrTime);

  Add(SSTab1);
  SSTab1.Move(0, 480, 8295, 5295);
  SSTab1.SetTabs(kSheets);
  for (int i = 0; i < kSheets; ++i) {
    SSTab1.SetTabCaption(i, "文件" + std::to_string(i + 1));
    grid::Grid& sheet = VSFlexGrid1.Load(i);
    // Below the tab strip, which takes the top 320 twips of the tab control.
    sheet.Move(120, 440, 8055, 4815);
  }
  Add(VSFlexGrid1, &SSTab1);
  for (int i = 0; i < kSheets; ++i) SSTab1.Place(VSFlexGrid1[i], i);
  BuildMenus();

  VSFlexGrid1.Connect(&grid::Grid::BeforeEdit, [](int, int row, int col, bool& cancel) {
    if (PricingSheet::IsLabelCell(row, col)) cancel = true;
  });
  VSFlexGrid1.Connect(&grid::Grid::StartEdit, [this](int i, int r, int c, bool&) {
    textAtEditStart_ = VSFlexGrid1[i].TextMatrix(r, c);
  });
  VSFlexGrid1.Connect(&grid::Grid::AfterEdit, [this](int i, int r, int c) { VSFlexGrid1_AfterEdit(i, r, c); });
  VSFlexGrid1.Connect(&grid::Grid::KeyDownEdit, [this](int i, int r, int c, int& key, int shift) {
    VSFlexGrid1_KeyDownEdit(i, r, c, key, shift);
  });
  VSFlexGrid1.Connect(&ui::Control::MouseUp, [this](int i, int button, int shift, float x, float y) {
    VSFlexGrid1_MouseUp(i, button, shift, x, y);
  });
  SSTab1.Click.Connect([this](int) { ShowPriceNotice(); });
  tbToolBar.ButtonClick.Connect([this](ui::ToolbarButton& b) { tbToolBar_ButtonClick(b); });
  Load.Connect([this] { Form_Load(); });
  Resize.Connect([this] { Form_Resize(); });
  UnloadEvent.Connect([this](int& cancel) { Form_Unload(cancel); });
}

void frmMain::BuildToolBar() {
  tbToolBar.SetImageList(&imlToolbarIcons);
  int image = 0;
  for (const ButtonSpec& entry : kButtons) {
    if (!entry.key) {
      tbToolBar.Add(-1, {}, {}, ui::kTbrSeparator);
      continue;
    }
    imlToolbarIcons.Add(-1, entry.image, entry.picture);
    ui::ToolbarButton& button = tbToolBar.Add(-1, entry.key, {}, ui::kTbrDefault, ++image);
    button.SetToolTipText(entry.key);
  }
}

void frmMain::BuildMenus() {
  auto stub = [this](ui::MenuItem& item, std::string handler) {
    item.Click.Connect([this, handler] { GetHost().MsgBox("添加 '" + handler + "' 代码。"); });
  };
  for (ui::MenuItem* item : {&mnuFileNew, &mnuFileOpen, &mnuFileClose, &mnuFileBar0, &mnuFileSave, &mnuFileSaveAs,
                             &mnuFileSaveAll, &mnuFileBar1, &mnuFileProperties, &mnuFileBar2, &mnuFilePageSetup,
                             &mnuFilePrintPreview, &mnuFilePrint, &mnuFileBar3, &mnuFileExit})
    mnuFile.Add(*item);
  for (ui::MenuItem* item : {&mnuEditCut, &mnuEditCopy, &mnuEditPaste, &mnuEditBar0, &MENUexcel}) mnuEdit.Add(*item);
  for (ui::MenuItem* item : {&mnuViewToolbar, &mnuViewStatusBar, &mnuViewBar0, &mnuViewRefresh, &mnuViewOptions})
    mnuView.Add(*item);
  for (ui::MenuItem* item : {&mnuHelpContents, &mnuHelpBar0, &mnuHelpAbout}) mnuHelp.Add(*item);
  for (ui::MenuItem* menu : {&mnuFile, &mnuEdit, &mnuView, &mnuHelp}) AddMenu(*menu);
  mnuViewToolbar.SetChecked(true);
  mnuViewStatusBar.SetChecked(true);

  for (ui::MenuItem* item : {&mnuFileNew, &mnuFileClose, &mnuFileSave, &mnuFileSaveAs, &mnuFileSaveAll,
                             &mnuFileProperties, &mnuFilePrintPreview, &mnuFilePrint, &mnuViewRefresh,
                             &mnuViewOptions})
    stub(*item, item->Name() + "_Click");
  mnuFileOpen.Click.Connect([this] { mnuFileOpen_Click(); });
  mnuFilePageSetup.Click.Connect([this] { mnuFilePageSetup_Click(); });
  mnuFileExit.Click.Connect([this] { Unload(); });
  mnuEditCut.Click.Connect([this] { mnuEditCut_Click(); });
  mnuEditCopy.Click.Connect([this] { mnuEditCopy_Click(); });
  mnuEditPaste.Click.Connect([this] { mnuEditPaste_Click(); });
  MENUexcel.Click.Connect([this] { MENUexcel_Click(); });
  mnuViewToolbar.Click.Connect([this] { mnuViewToolbar_Click(); });
  mnuViewStatusBar.Click.Connect([this] { mnuViewStatusBar_Click(); });
  mnuHelpContents.Click.Connect([this] { mnuHelpContents_Click(); });
  mnuHelpAbout.Click.Connect([this] { mnuHelpAbout_Click(); });
}

grid::Grid& frmMain::ShownSheet() { return VSFlexGrid1[SSTab1.Tab()]; }

void frmMain::ShowPriceNotice() { sbStatusBar.Panels()(1).SetText(PricingSheet::PriceNotice(ShownSheet())); }

void frmMain::Inform(const std::string& text, const std::string& title) {
  GetHost().MsgBox(text, ui::kOkOnly, ui::kInformation, title);
}

void frmMain::Form_Load() {
  try {
    const CalculatorWindowSettings p = ReadPlacement(program_.Settings, App().Title());
    Move(p.left, p.top, p.width, p.height);
    for (int i = 0; i < kSheets; ++i) PricingSheet::SetUp(VSFlexGrid1[i]);
    program_.Resources.Load(program_.Folder);
  } catch (const std::exception&) {
    Inform(kStartFailureText, kInfoTitle);
  }
}

void frmMain::Form_Resize() {
  if (Width() - 120 > 0) SSTab1.SetWidth(Width() - 120);
  if (Height() - 1500 > 0) SSTab1.SetHeight(Height() - 1500);
  for (int i = 0; i < kSheets; ++i) {
    if (SSTab1.Width() - 200 > 0) VSFlexGrid1[i].SetWidth(SSTab1.Width() - 200);
    if (SSTab1.Height() - 560 > 0) VSFlexGrid1[i].SetHeight(SSTab1.Height() - 560);
  }
}

void frmMain::Form_Unload(int&) {
  if (WindowState() != ui::kWindowMinimized) {
    try {
      SavePlacement(program_.Settings, App().Title(), {Left(), Top(), Width(), Height()});
    } catch (const std::exception&) {
      // A store that cannot be written keeps the old placement; closing goes on.
    }
  }
  GetHost().EndProgram();
}

void frmMain::CurrentCell(grid::Grid& sheet, int& row, int& col) {
  row = std::clamp(sheet.Row(), 0, std::max(sheet.Rows() - 1, 0));
  col = std::clamp(sheet.Col(), 0, std::max(sheet.Cols() - 1, 0));
}

void frmMain::tbToolBar_ButtonClick(ui::ToolbarButton& button) {
  const std::string& key = button.Key();
  if (key == "新建") {
    GetHost().MsgBox("添加 '新建' 按钮代码。");
    return;
  }
  if (key == "打开") return mnuFileOpen_Click();
  if (key == "保存") return mnuFileSave.Click();
  if (key == "打印") return mnuFilePrint.Click();
  if (key == "剪切") return mnuEditCut_Click();
  if (key == "复制") return mnuEditCopy_Click();
  if (key == "粘贴") return mnuEditPaste_Click();
  try {
    grid::Grid& sheet = ShownSheet();
    int r = 0, c = 0;
    CurrentCell(sheet, r, c);
    if (key == "粗体") sheet.SetCell(grid::CellFontBold, r, c, !sheet.Cell(grid::CellFontBold, r, c));
    else if (key == "斜体") sheet.SetCell(grid::CellFontItalic, r, c, !sheet.Cell(grid::CellFontItalic, r, c));
    else if (key == "下划线") sheet.SetCell(grid::CellFontUnderline, r, c, !sheet.Cell(grid::CellFontUnderline, r, c));
    else if (key == "左对齐") sheet.SetCell(grid::CellAlignment, r, c, static_cast<int>(grid::kAlignLeftCenter));
    else if (key == "置中") sheet.SetCell(grid::CellAlignment, r, c, static_cast<int>(grid::kAlignCenterCenter));
    else if (key == "右对齐") sheet.SetCell(grid::CellAlignment, r, c, static_cast<int>(grid::kAlignRightCenter));
  } catch (const std::exception&) {
  }
}

void frmMain::VSFlexGrid1_AfterEdit(int index, int row, int col) {
  grid::Grid& sheet = VSFlexGrid1[index];
  // A resource's price and consumption and the ladder's rates are numbers: other text would be
  // read as 0 without a word, so it is refused and the cell keeps what it held.
  if (const std::string problem = PricingSheet::EntryProblem(row, col, sheet.TextMatrix(row, col)); !problem.empty()) {
    sheet.SetTextMatrix(row, col, textAtEditStart_);
    enterSheet_ = enterRow_ = -1;
    Inform(problem, kInfoTitle);
    return;
  }
  pricing_.AfterEdit(sheet, row, col);
  ShowPriceNotice();
  // Enter moves on only once the edited cell has been processed, so the processing sees the
  // cell that was edited.
  if (enterSheet_ == index && enterRow_ == row && row < sheet.Rows() - 1) sheet.SetRow(row + 1);
  enterSheet_ = enterRow_ = -1;
}

void frmMain::VSFlexGrid1_KeyDownEdit(int index, int row, int, int& keyCode, int) {
  if (keyCode != ui::kKeyReturn) return;
  enterSheet_ = index;
  enterRow_ = row;
}

void frmMain::VSFlexGrid1_MouseUp(int index, int button, int, float, float) {
  grid::Grid& sheet = VSFlexGrid1[index];
  try {
    if (sheet.MouseRow() >= 0 && sheet.MouseCol() >= 0) {
      sheet.SetRow(sheet.MouseRow());
      sheet.SetCol(sheet.MouseCol());
    }
  } catch (const std::exception&) {
  }
  if (button == grid::kRightButton) PopupMenu(mnuEdit);
}

void frmMain::mnuFileOpen_Click() {
  ui::FileDialog dialog;
  dialog.title = "打开";
  dialog.filter = "所有文件 (*.*)|*.*";
  // The name chosen is taken, but nothing is opened: the calculator keeps no files.
  GetHost().OpenFile(dialog);
}

void frmMain::mnuFilePageSetup_Click() {
  try {
    GetHost().ChoosePrinter(true, true);
  } catch (const std::exception&) {
  }
}

void frmMain::mnuEditCut_Click() {
  try {
    mnuEditCopy_Click();
    grid::Grid& sheet = ShownSheet();
    int r = 0, c = 0;
    CurrentCell(sheet, r, c);
    if (!PricingSheet::IsLabelCell(r, c)) sheet.SetTextMatrix(r, c, "");
  } catch (const std::exception&) {
  }
}

void frmMain::mnuEditCopy_Click() {
  try {
    grid::Grid& sheet = ShownSheet();
    int r = 0, c = 0;
    CurrentCell(sheet, r, c);
    GetHost().ClipboardClear();
    GetHost().ClipboardSetText(sheet.TextMatrix(r, c));
  } catch (const std::exception&) {
  }
}

void frmMain::mnuEditPaste_Click() {
  try {
    grid::Grid& sheet = ShownSheet();
    int r = 0, c = 0;
    CurrentCell(sheet, r, c);
    // Labels stay as they are, as they do against typing.
    if (!PricingSheet::IsLabelCell(r, c)) sheet.SetTextMatrix(r, c, GetHost().ClipboardGetText());
  } catch (const std::exception&) {
  }
}

void frmMain::mnuViewToolbar_Click() {
  mnuViewToolbar.SetChecked(!mnuViewToolbar.Checked());
  tbToolBar.SetVisible(mnuViewToolbar.Checked());
}

void frmMain::mnuViewStatusBar_Click() {
  mnuViewStatusBar.SetChecked(!mnuViewStatusBar.Checked());
  sbStatusBar.SetVisible(mnuViewStatusBar.Checked());
}

void frmMain::mnuHelpContents_Click() { Inform(kNoHelpText, Caption()); }

void frmMain::mnuHelpAbout_Click() {
  GetHost().MsgBox("版本 " + std::to_string(App().Major()) + "." + std::to_string(App().Minor()) + "." +
                   std::to_string(App().Revision()));
}

void frmMain::MENUexcel_Click() {
  std::string path;
  xlsx::ExportDetour detour;
  try {
    const xlsx::Workbook book = SheetWorkbook(ShownSheet());
    // No project here: the workbook goes into the user's own folder.
    path = text::Utf8Of(
        xlsx::SaveExport(book, {}, sys::DocumentsFolder(), "hydcalc", "单位估价表", GetHost().Now(), &detour));
  } catch (const vb::Error& e) {
    Inform(e.Number() == vb::kDiskFull ? hyd::ExportFailureText(sys::DocumentsFolder(), e.Number()) : kExportFailureText,
           kInfoTitle);
    return;
  } catch (const std::exception&) {
    Inform(kExportFailureText, kInfoTitle);
    return;
  }
  if (detour.taken) Inform(hyd::ExportDetourText(text::Utf8Of(detour.meant), detour.reason, path), kInfoTitle);
  if (!GetHost().ShellOpen(path)) Inform(hyd::SavedWorkbookNotOpenedText("单位估价表", path), kInfoTitle);
}

}  // namespace hydcalc
