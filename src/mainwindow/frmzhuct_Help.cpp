// The help menu: the help file, the home page and the about box.
#include <exception>

#include "mainwindow/HydBudget.h"
#include "mainwindow/ProgramTexts.h"
#include "mainwindow/frmzhuct.h"
#include "platform/sys/Files.h"
#include "platform/sys/Paths.h"

namespace hyd {

void frmzhuct::bzzt_Click() {
  try {
    const std::string path = sys::JoinPath(App().Path(), kHelpFileName);
    // Without the file, or without a program on this desktop that opens it, the user is told
    // so rather than left wondering why nothing happened.
    if (!sys::FileExists(path)) {
      GetHost().MsgBox("没有找到帮助文件：" + sys::DisplayPath(path), ui::kOkOnly, ui::kInformation, "信息提示");
      return;
    }
    if (!GetHost().ShellOpen(path, "open", ""))
      GetHost().MsgBox("无法打开帮助文件：" + sys::DisplayPath(path) + "\r\n请安装能够打开该文件的阅读程序。", ui::kOkOnly,
                       ui::kInformation, "信息提示");
  } catch (const std::exception&) {
  }
}

void frmzhuct::rjzy_Click() {
  try {
    GetHost().ShellOpen(kHomePageAddress, "Open", App().Path());
  } catch (const std::exception&) {
  }
}

void frmzhuct::about_Click() {
  try {
    program_.frmAbout->Show(true, this);
  } catch (const std::exception&) {
  }
}

}  // namespace hyd
