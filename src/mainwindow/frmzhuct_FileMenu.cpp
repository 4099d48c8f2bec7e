// The 文件 menu's project commands and the tool bar's 新建. The commands
// themselves are the program's project-file procedures, reached through frmzhuct's members.
#include <exception>

#include "mainwindow/HydBudget.h"
#include "mainwindow/ProgramTexts.h"
#include "mainwindow/frmzhuct.h"
#include "platform/sys/Paths.h"
#include "platform/text/Str.h"
#include "platform/text/PathText.h"

namespace hyd {

void frmzhuct::Menuxjwj_Click(int index) {
  try {
    Pub().ProjectState.NewProjectType = index == 1 ? 1 : index == 4 ? 88 : 3;
    Xjzjxm();
  } catch (const std::exception&) {
    GetHost().MsgBox("在新建造价文件时出错，请再试试。", ui::kOkOnly, ui::kInformation, "问题提示");
  }
}

void frmzhuct::dak_Click() {
  try {
    Subdkwj();
  } catch (const std::exception&) {
  }
}

void frmzhuct::baoc_Click() {
  try {
    Bcdhk();
  } catch (const std::exception&) {
  }
}

void frmzhuct::lcw_Click() {
  try {
    SaveAs();
  } catch (const std::exception&) {
  }
}

void frmzhuct::xswjlj_Click() {
  try {
    const std::string path = Pub().ProjectState.ProjectPath;
    const bool showPath = !xswjlj.Checked();
    xswjlj.SetChecked(showPath);
    std::string shown = "[新文件]";
    if (!path.empty()) {
      const std::size_t cut = path.find_last_of("\\/");
      // The full form is the system path, as the caption of an opened file shows it.
      shown = showPath ? text::Utf8Of(sys::NativePath(path))
                       : "[" + text::Trim(cut == std::string::npos ? path : path.substr(cut + 1)) + "]";
    }
    SetCaption(std::string(kProductName) + "    " + shown);
  } catch (const std::exception&) {
  }
}

void frmzhuct::wjlbm_Click(int index) {
  if (program_.Services.wjlbm_Click) program_.Services.wjlbm_Click(*this, index);
}

void frmzhuct::NewProjectOfCurrentKind() {
  // The new project keeps the kind of the one before; a free table (kind 3) becomes an empty bill
  // of quantities. The new-project command reads the kind from NewProjectType, which this button
  // leaves as it was.
  ProjectState& project = Pub().ProjectState;
  const int16_t chosenType = project.NewProjectType;
  project.NewProjectType = project.ProjectKind;
  try {
    Xjzjxm();
  } catch (const std::exception&) {
  }
  project.NewProjectType = chosenType;
}

}  // namespace hyd
