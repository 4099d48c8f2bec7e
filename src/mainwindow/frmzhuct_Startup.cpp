// The main window's load: the program's start-up in fourteen stages. A stage that fails shows its
// own message and ends the load; the window then opens with what was done so far.
#include <exception>
#include <string>

#include "mainwindow/HydBudget.h"
#include "mainwindow/WorksheetShape.h"
#include "mainwindow/frmzhuct.h"
#include "platform/sys/Files.h"
#include "platform/sys/Paths.h"
#include "platform/text/StaleTemporaries.h"
#include "platform/text/TextFile.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "quota/Drglj.h"

namespace hyd {

namespace {

constexpr const char* kProblemTitle = "问题提示";
constexpr const char* kStartupFailure = "在启动主程序时出错，请重新安装软件。";
constexpr const char* kRecentFileList = "\\sjwjb\\dhsjz\\wjlb.dtp";
constexpr int kRecentFileItems = 5;

}  // namespace

ModPubVar& frmzhuct::Pub() const { return program_.ModPubVar; }

void frmzhuct::Subfjdh() { hyd::Subfjdh(Pub().TextRecordBuffer); }

std::string frmzhuct::StageFailureMessage(int stage) const {
  switch (stage) {
    case 2: return "在设置应用程序与文件关联时出错，请重新安装软件。";
    case 4: return "在设置功能窗的功能时出错，请重新安装软件。";
    case 5: return "在读取工料机和混凝土配比数据时出错，请重新安装软件。";
    case 6: return "在设置新建文件夹时出错，请重新安装软件。";
    case 7: return "读取文件时出错，请检查示例文件夹是否存在或重新安装软件。";
    case 8: return "读取文件时出错，请检查项目文件夹是否存在或重新安装软件。";
    case 9: return "在设置软件启动尺寸时出错，请重新安装软件。";
    // The program folder followed by the file's own path, as the messages always named it.
    case 12: return "文件：" + sys::DisplayPath(App().Path() + kRecentFileList) + "  可能损坏或不存在，请重新启动或安装本软件。";
    case 13: return "文件：" + sys::DisplayPath(App().Path() + "\\hydbudget.ini") + "  可能损坏或不存在，请重新启动本软件。";
    default: return kStartupFailure;
  }
}

void frmzhuct::Form_Load() {
  for (int stage = 1; stage <= 14; ++stage) {
    StartupStage = static_cast<int16_t>(stage);
    try {
      RunStartupStage(stage);
    } catch (const std::exception&) {
      // Whatever the stage reached, the worksheet keeps its 31 columns and captions, so that the
      // commands of the window that opens now cannot fault on it.
      try {
        EnsureWorksheetShape(VSFlexGrid1);
      } catch (const std::exception&) {
      }
      GetHost().MsgBox(StageFailureMessage(stage), ui::kOkOnly, ui::kInformation, kProblemTitle);
      RefreshCommandStates();
      return;
    }
  }
  // Commands nobody registered show disabled from the start.
  RefreshCommandStates();
}

void frmzhuct::RunStartupStage(int stage) {
  switch (stage) {
    case 1: HideLowerPaneControls(); break;
    case 2: SetUpControls(); break;
    case 3: ReadSettings(); break;
    case 4: BuildFunctionTree(); break;
    case 5:
      Drglj(Pub().ResourceTables, program_.Data, Pub().DisplaySettings.ResourceListVariant, GetHost());
      break;
    case 6: BuildNewFileBranch(); break;
    case 7: BuildFolderBranch(true); break;
    case 8: BuildFolderBranch(false); break;
    case 9: PlaceTaskPaneAtStart(); break;
    case 10: OpenCommandLineProject(); break;
    case 11: PlaceWindowAndStartProject(); break;
    case 12: ReadRecentFiles(); break;
    case 13: ReadFavouritesAndFinish(); break;
    case 14: Congratulate(); break;
    default: break;
  }
}

void frmzhuct::HideLowerPaneControls() {
  // The quota panels show them again when a quota row becomes current.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Command2, &VSFlexGrid7, &VSFlexGrid8, &List6,
                                                            &Command13, &Command14, &Command8})
    c->SetVisible(false);
  LastClickedGrid = 1;
  Picture1Anchor = kNoDrag;
  Picture2Anchor = kNoDrag;
}

void frmzhuct::ReadSettings() {
  if (Pub().ProjectState.ProjectLoaded != 0) {
    // Loaded again after a project existed: the display settings keep what they hold, and the
    // placement and first project's kind are all 0.
    startupSettings_ = SettingsFileState{};
    startupSettings_.ProjectKind = 0;
    startupSettings_.ProjectSubKind = 0;
    return;
  }
  DisplaySettings& display = Pub().DisplaySettings;
  startupSettings_ = ReadSettingsFile(App().Path(), display);
  const SettingsFileState& s = startupSettings_;
  // A value the grid refuses leaves the grid at the start value.
  try {
    VSFlexGrid1.SetFixedCols(s.FixedColumns);
  } catch (const vb::Error&) {
    VSFlexGrid1.SetFixedCols(1);
  }
  try {
    VSFlexGrid1.SetGridLinesFixed(s.FixedCellLineStyle);
  } catch (const vb::Error&) {
    VSFlexGrid1.SetGridLinesFixed(1);
  }
  asxbh.SetChecked(s.NumberInOrderChecked);
  Menuzdbdj.SetChecked(s.AutoNumberingChecked);
  Menuxsjdxs.SetChecked(s.OutlineFormChecked);
  Toolbar1.Buttons()(35).SetValue(s.InputMethodPressed ? ui::kTbrPressed : ui::kTbrUnpressed);
  Pub().ProjectState.AdjustDialogTab = s.AdjustDialogTab;
  Pub().EnvironmentSpareValue = s.EnvironmentSpareValue;

  VSFlexGrid1.SetBackColor(display.GridBackColor);
  VSFlexGrid1.SetBackColorFixed(display.GridFixedColor);
  VSFlexGrid1.SetGridColor(display.GridLineColor);
  VSFlexGrid1.SetTreeColor(display.NodeColor);
}

void frmzhuct::PlaceTaskPaneAtStart() {
  if (Width() - SSTab1.Width() - 100 > 0) SSTab1.SetLeft(Width() - SSTab1.Width() - 100);
  if (SSTab1.Left() - Pic1.Width() > 0) Pic1.SetLeft(SSTab1.Left() - Pic1.Width());
  Pic1Anchor = kNoDrag;
  PaneLayoutMode = 1;
  Form_Resize();
}

void frmzhuct::OpenCommandLineProject() {
  commandLineProject_ = App().Command();
  if (commandLineProject_.empty()) return;
  Pub().ProjectState.ProjectPath = commandLineProject_;
  VSFlexGrid1.SetRows(35);
  VSFlexGrid1.Clear();
  Qddkwj();
  Qdsbgsz();
  // The opened rows are shown in the outline form again when the switch was on.
  if (Menuxsjdxs.Checked()) {
    Menuxsjdxs.SetChecked(false);
    Menuxsjdxs_Click();
  }
}

void frmzhuct::PlaceWindowAndStartProject() {
  const WindowPlacement& placement = startupSettings_.Placement;
  if (placement.OpensMaximised()) {
    SetWindowState(ui::kWindowMaximized);
  } else {
    SetWindowState(ui::kWindowNormal);
    SetTop(static_cast<float>(placement.Top));
    SetHeight(static_cast<float>(placement.Height));
    SetLeft(static_cast<float>(placement.Left));
    SetWidth(static_cast<float>(placement.Width));
  }
  if (!commandLineProject_.empty()) return;

  // A new project of the kind last used: 1, 2, 5 and 6 an estimate; 3 a bill of quantities, or a
  // free table with sub-kind 88; anything else a free table.
  ProjectState& project = Pub().ProjectState;
  const int16_t kind = startupSettings_.ProjectKind;
  const int16_t subKind = startupSettings_.ProjectSubKind;
  if (kind == 1 || kind == 2 || kind == 5 || kind == 6) {
    project.ProjectKind = 1;
    project.ProjectSubKind = subKind;
    project.NewProjectType = 1;
  } else if (kind == 3 && subKind != 88) {
    project.ProjectKind = 3;
    project.ProjectSubKind = subKind;
    project.NewProjectType = 3;
  } else {
    project.ProjectKind = 3;
    project.ProjectSubKind = 88;
    project.NewProjectType = 88;
  }
  Xjzjxm();
}

void frmzhuct::ReadRecentFiles() {
  const std::string path = App().Path() + kRecentFileList;
  const std::filesystem::path file = sys::NativePath(path);
  // Saves and exports killed part-way (this program's own, earlier runs) leave their temporary
  // files and folders beside the recovery copy, the program's lists and the projects saved last.
  text::RemoveStaleTemporariesIn(sys::NativePath(App().Path()));
  text::RemoveStaleTemporaries(file);
  if (!sys::FileExists(path)) {
    text::WriteTextFile(file, "");
    return;
  }
  int n = 1;
  for (const std::string& line : text::ReadLines(file)) {
    // A line feed inside a line is no path of the list's (a path holds no line break).
    if (line.empty() || line.find('\n') != std::string::npos) continue;
    // The list holds five paths; lines beyond them are passed over rather than ending the
    // start-up.
    if (n > kRecentFileItems) break;
    ui::MenuItem& item = wjlbm(n);
    if (!item.Caption().empty()) continue;
    xl27.SetVisible(true);
    item.SetVisible(true);
    item.SetCaption(line);
    // The project's folder also takes its workbooks, whose killed exports leave private folders.
    text::RemoveStaleTemporariesIn(sys::NativePath(line).parent_path());
    ++n;
  }
}

void frmzhuct::ReadFavouritesAndFinish() {
  FavouriteNumber = 1;
  FavouriteFileKey = 1000;
  StartCount = startupSettings_.StartCount;
  const std::string folder = App().Path();
  if (!SettingsFileExists(folder)) {
    CreateSettingsFile(folder);
    StartCount = 0;
  } else {
    const FavouritesRead favourites = ReadFavourites(folder);
    for (const std::string& entry : favourites.Entries) AddFavouriteFolder(entry);
    if (favourites.StartCount) StartCount = *favourites.StartCount;
  }

  const DisplaySettings& display = Pub().DisplaySettings;
  for (int column : {0, 1, 2, 3, 4, 5, 6, 7, 15, 16, 19})
    VSFlexGrid1.SetColWidth(column, vb::CLng(display.ColumnWidths[column]));
  for (grid::Grid* side : {&VSFlexGrid2, &VSFlexGrid3, &VSFlexGrid5, &VSFlexGrid6, &VSFlexGrid7, &VSFlexGrid8})
    ApplyGridColours(*side);

  StartCount += 1;
  Text1.SetText("\r\n  本软件已启动 " + vb::CStr(StartCount) + " 次\r\n\r\n  非常感谢您的使用！");
  StartupFinished = 1;
}

void frmzhuct::Congratulate() {
  const double thousands = StartCount / 1000;
  if (thousands != vb::Int(thousands)) return;
  GetHost().MsgBox("您使用本软件已经达到" + vb::CStr(StartCount) + "次,恭喜！恭喜！", ui::kOkOnly,
                   ui::kInformation, "信息提示");
}

}  // namespace hyd
