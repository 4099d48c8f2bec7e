#pragma once
// The procedures of the main window that other parts of the program provide: opening and saving
// project files, the worksheet's column set-up, its outline form and a new project. The main
// window calls them at the moments its start-up, close and auto-save name; each one that is not
// installed (a shell built alone, as its own tests build it) does only the least the shell needs.
#include <functional>
#include <string_view>

namespace ui {
class Form;
}

namespace hyd {

class frmzhuct;

// What the save of 文件 > 保存 came to. The ways out of the program and the other commands that
// ask the save question go on only after kSaved (or when the answer was No).
enum class SaveOutcome { kSaved, kCancelled, kFailed };

struct MainWindowServices {
  // Opens the project named by ProjectPath (the command line at start-up); a failure it does not
  // trap is the start-up stage's.
  std::function<void(frmzhuct&)> Qddkwj;
  // Sets the worksheet grid up for the project kind: 31 columns, captions and widths.
  std::function<void(frmzhuct&)> Qdsbgsz;
  // The click of 视图 > 表格形式转换.
  std::function<void(frmzhuct&)> Menuxsjdxs_Click;
  // A new project of NewProjectType.
  std::function<void(frmzhuct&)> Xjzjxm;
  // The save of 文件 > 保存.
  std::function<SaveOutcome(frmzhuct&)> Bcdhk;
  // The open command (文件 > 打开, the tool bar's 打开).
  std::function<void(frmzhuct&)> Subdkwj;
  // The click of 文件 > 另存为.
  std::function<SaveOutcome(frmzhuct&)> SaveAs;
  // The click of the recent-file entry wjlbm(index).
  std::function<void(frmzhuct&, int index)> wjlbm_Click;

  // ---- Workspace: the task pane's new/open and favourites trees ----
  // Connects the trees' clicks once the start-up has built the new/open tree.
  std::function<void(frmzhuct&)> ConnectTaskPaneTrees;
  // frmzhuct.Sxwjjnr: a file saved through the save dialog joins the new/open tree.
  std::function<void(frmzhuct&)> Sxwjjnr;

  // The input box frmsrkl, modal, owned by `owner`: the caller sets InputBoxMode first and reads
  // InputBoxText when it returns.
  std::function<void(ui::Form& owner)> frmsrkl;

  // The note pop-up of the worksheet cell at (row, col), opened by the mouse moving onto it.
  std::function<void(int row, int col)> ShowCellNote;

  // The per-user registration of the project file type, run at every start. The program
  // registers it for the running user; tests replace it so that nothing is written outside their
  // folder.
  std::function<void(std::string_view programFolder)> RegisterFileType;
};

}  // namespace hyd
