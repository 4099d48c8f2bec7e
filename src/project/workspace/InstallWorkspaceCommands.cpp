/*
 * Fills the program's command table with handlers and its service hooks with functions, so that
 * callers can reach the workspace windows and tree code by name. A handler looks up its window or
 * the main form when it runs, not when it is registered. The lambdas that capture program hold it
 * by reference, so it must outlive them.
 */
#include "project/workspace/InstallWorkspaceCommands.h"

#include <exception>

#include "mainwindow/HydBudget.h"
#include "project/workspace/BoqImport.h"
#include "project/workspace/QuotaModuleSave.h"
#include "project/workspace/RawDataExport.h"
#include "project/workspace/WorkspaceTrees.h"
#include "project/workspace/WorkspaceWindows.h"

namespace hyd {

// Each window gets a factory instead of a finished object. The hyd:: prefix is needed because the
// members bear the same names as the window types and hide them here.
WorkspaceWindows::WorkspaceWindows(HydBudget& program)
    : frmbjdemk([&program] { return std::make_unique<hyd::frmbjdemk>(program); }),
      frmdkdemk([&program] { return std::make_unique<hyd::frmdkdemk>(program); }),
      frmdkxmmk([&program] { return std::make_unique<hyd::frmdkxmmk>(program); }) {
  for (ui::MenuItem* item : {&menutjscj, &menusxscj, &menuFavouritesSeparator, &menuscscj}) menuscjcd.Add(*item);
  menuscjcd.SetVisible(false);
}

void InstallWorkspaceCommands(HydBudget& program) {
  program.Services.ConnectTaskPaneTrees = [](frmzhuct& main) { ConnectWorkspaceTrees(main); };
  program.Services.Sxwjjnr = [](frmzhuct& main) { Sxwjjnr(main); };

  CommandTable& commands = program.Commands;
  commands.Register("frmbjdemk", [&program] {
    program.Module<WorkspaceWindows>().frmbjdemk->Show(true, &program.frmzhuct.Get());
  });
  commands.Register("frmdkdemk", [&program] {
    // An exception while the window is built or shown ends in a message here and does not reach
    // whoever ran the command.
    try {
      program.Module<WorkspaceWindows>().frmdkdemk->Show(true, &program.frmzhuct.Get());
    } catch (const std::exception&) {
      program.GetHost().MsgBox("在打开定额模块及添加时出错，请再试试。", ui::kOkOnly, ui::kInformation, "问题提示");
    }
  });
  // A tool window without an owner, floating over the worksheet.
  commands.Register("frmdkxmmk", [&program] { program.Module<WorkspaceWindows>().frmdkxmmk->Show(); });
  commands.Register("gjlswlsmk", [&program] { gjlswlsmk(program.frmzhuct.Get()); });
  commands.Register("menuqdgs1", [&program] { menuqdgs1_Click(program.frmzhuct.Get()); });
  commands.Register("menuqdgs2", [&program] { menuqdgs2_Click(program.frmzhuct.Get()); });
  commands.Register("fzyssj", [&program] { fzyssj_Click(program.frmzhuct.Get()); });
  commands.Register("dyyssj", [&program] { dyyssj_Click(program.frmzhuct.Get()); });
}

}  // namespace hyd
