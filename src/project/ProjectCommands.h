#pragma once
// The file side of the main window: new, open, save, save as, the recent files and the project
// defaults, working on frmzhuct's worksheet and the program's shared records.
//
// InstallProjectCommands plugs Qddkwj, Xjzjxm, Bcdhk, Subdkwj, SaveAs and wjlbm_Click into the
// program's MainWindowServices, so the start-up stages, the auto-save tick, the close and the
// 文件 menu reach them through frmzhuct.
#include <filesystem>
#include <string>

#include "mainwindow/MainWindowServices.h"
#include "platform/xlsx/Workbook.h"
#include "project/ProjectData.h"

namespace hyd {

class HydBudget;
class frmzhuct;

void InstallProjectCommands(HydBudget& program);

ProjectData ProjectDataOf(frmzhuct& main);

// Saves a workbook of the open project as a new file beside its project file (in the user's own
// folder for a project without one) and returns its path. A workbook that had to go into another
// folder is said with where it went; one that could not be written at all is said with why (a
// full disk) and gives an empty path.
std::string SaveProjectWorkbook(frmzhuct& main, const xlsx::Workbook& book, std::string_view title);

// frmzhuct.Cxcsh: the project defaults, with the controls they touch.
void Cxcsh(frmzhuct& main);
// frmzhuct.Qdxjwj: a new empty project of ProjectKind with its standard rows.
void Qdxjwj(frmzhuct& main);
// frmzhuct.Qddkwj: opens ProjectPath, or the file the open dialog chooses when it is empty.
void Qddkwj(frmzhuct& main);
// frmzhuct.Xjzjxm: the new-project command for NewProjectType (1, 3 or 88).
void Xjzjxm(frmzhuct& main);
// frmzhuct.Subdkwj: the open command (打开). The dialog comes first; Cancel leaves the project as
// it is.
void Subdkwj(frmzhuct& main);
// frmzhuct.Bcdhk: save, with the save dialog when the project has no project file.
SaveOutcome Bcdhk(frmzhuct& main);
// The click of 另存为.
SaveOutcome SaveAs(frmzhuct& main);
// frmzhuct.Subbcwjsj: writes the project to SaveTargetPath.
SaveOutcome Subbcwjsj(frmzhuct& main);
// frmzhuct.Xrwjlb: ProjectPath into the recent-file list.
void Xrwjlb(frmzhuct& main);
// The click of the recent-file entry wjlbm(index).
void wjlbm_Click(frmzhuct& main, int index);

// The question "本项目已改变，是否保存文件？": true to go on (No, or Yes and the save completed).
bool AskToSaveChanges(frmzhuct& main);

}  // namespace hyd
