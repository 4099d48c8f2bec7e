#include "project/workspace/QuotaModuleSave.h"

#include <exception>
#include <filesystem>

#include "mainwindow/HydBudget.h"
#include "platform/sys/Files.h"
#include "platform/sys/Paths.h"
#include "platform/text/Str.h"
#include "project/workspace/QuotaModuleFile.h"
#include "shared/OutsideFiles.h"
#include "shared/WorksheetColumns.h"
#include "worksheet/WorksheetCells.h"
#include "platform/text/PathText.h"

namespace hyd {

namespace {

namespace col = worksheet_columns;

constexpr std::string_view kOutsideFolder = "定额模块只能保存在定额模块文件夹中，请在该文件夹中重新输入模块名称。";

// The module name of the chosen file, or the message that refuses it: the file must lie directly
// in the module folder, and its name must be a plain module name.
struct ChosenModule {
  std::string name;
  std::string problem;
};

ChosenModule CheckChosenPath(const std::string& programFolder, const std::string& chosen) {
  const std::filesystem::path path = sys::NativePath(chosen).lexically_normal();
  const std::filesystem::path folder =
      (sys::NativePath(workspace::QuotaModuleFolder(programFolder)) / "").lexically_normal();
  std::string fileName = text::NameOf(path);
  if ((path.parent_path() / "").lexically_normal() != folder) return {"", std::string(kOutsideFolder)};
  if (text::LCase(text::Right(fileName, std::min<long>(4, text::Len(fileName)))) == ".txt")
    fileName = text::Left(fileName, text::Len(fileName) - 4);
  if (const auto problem = workspace::ModuleNameProblem(fileName)) return {"", *problem};
  return {fileName, ""};
}

}  // namespace

void gjlswlsmk(frmzhuct& main) {
  ui::Host& host = main.Program().GetHost();
  const std::string programFolder = main.App().Path();
  grid::Grid& g = main.VSFlexGrid1;
  std::string target;  // the module file, once chosen
  try {
    ui::FileDialog dialog;
    dialog.filter = "定额模块(*.txt)|*.txt|all files(*.*)|*.*";
    dialog.initDir = programFolder + "\\sjwjb\\定额模块\\";
    const int current = g.Row();
    dialog.fileName = (current >= 1 && current < g.Rows() ? worksheet::CellTrimmed(g, current, col::Name) : "") + ".txt";
    const std::string chosen = host.SaveFile(dialog);
    if (chosen.empty()) return;
    const ChosenModule module = CheckChosenPath(programFolder, chosen);
    if (!module.problem.empty()) {
      host.MsgBox(module.problem, ui::kOkOnly, ui::kInformation, "问题提示");
      return;
    }
    target = workspace::QuotaModulePath(programFolder, module.name);

    const int r = g.Row();
    if (r < 1 || r >= g.Rows() - 1) return;
    if (worksheet::CellBlank(g, r, col::Fixed) && worksheet::CellBlank(g, r, col::Level) &&
        worksheet::CellBlank(g, r, col::ItemNumber))
      return;
    if (!worksheet::IsQuotaRow(g, r + 1)) {
      host.MsgBox("下一行没有定额，不能设置为定额模块。", ui::kOkOnly, ui::kInformation, "问题提示");
      return;
    }
    std::vector<workspace::QuotaModuleLine> lines;
    for (int row = r + 1; row < g.Rows() && worksheet::IsQuotaRow(g, row); ++row) {
      lines.push_back({g.TextMatrix(row, col::QuotaNumber), worksheet::CellTrimmed(g, row, col::Name),
                       g.TextMatrix(row, col::QuotaQuantity), g.TextMatrix(row, col::Unit),
                       g.TextMatrix(row, col::LibraryTag)});
    }
    const std::string folder = workspace::QuotaModuleFolder(programFolder);
    if (!sys::FolderExists(folder)) sys::CreateFolder(folder);
    // A module of that name is replaced only when the user agrees.
    std::error_code ec;
    if (std::filesystem::exists(sys::NativePath(target), ec) &&
        host.MsgBox("该文件已经存在，覆盖它？", ui::kYesNo, ui::kInformation, "问题提示") != ui::kAnswerYes)
      return;
    workspace::WriteQuotaModule(target, lines);
    host.MsgBox("已保存为定额模块，可以随时调用。", ui::kOkOnly, ui::kInformation, "信息提示");
  } catch (const std::exception& e) {
    // A failure ends the command without a message; nothing stays open. A write that failed
    // for a reason of the disk, the folder or the memory is said, or the user would take the
    // module for saved.
    if (const std::string why = FailedSaveText(e, sys::DisplayPath(target), ""); !target.empty() && !why.empty())
      host.MsgBox(why, ui::kOkOnly, ui::kInformation, "问题提示");
  }
}

}  // namespace hyd
