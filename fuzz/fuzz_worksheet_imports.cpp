// deps: hyd_mainwindow hyd_project
// seeds: 示例文件夹
// What comes into the worksheet from outside the open project: another project file read by the
// project module window and its rows referenced (引用, by hand and both automatic ways), and the
// clipboard text pasted as bill rows (清单行插入) and into cells (粘贴) of a name, quota-number
// and quantity column. In a new estimate and a new bill; nothing crashes.
#include <cstddef>
#include <cstdint>

#include "FuzzProgram.h"
#include "platform/ui/CheckBox.h"
#include "project/ProjectCommands.h"
#include "project/workspace/WorkspaceWindows.h"
#include "shared/WorksheetColumns.h"

namespace col = hyd::worksheet_columns;

namespace {

void Reference(fuzz::StartedBudget& budget, const std::string& path) {
  hyd::HydBudget& program = budget.Program();
  program.Commands.Run("frmdkxmmk");
  hyd::frmdkxmmk& window = program.Module<hyd::WorkspaceWindows>().frmdkxmmk.Get();
  budget.host.AnswerOpenFile(path);
  window.Command1.UserClick();
  for (ui::CheckBox* check : {&window.Check1, &window.Check2, &window.Check3}) check->SetValue(ui::kChecked);
  grid::Grid& module = window.VSFlexGrid1;
  grid::Grid& sheet = budget.Main().VSFlexGrid1;
  // A few module rows, each after a worksheet row near the top.
  for (int r = 1; r < module.Rows() && r <= 6; ++r) {
    module.SetRow(r);
    sheet.SetRow(std::min(r, sheet.Rows() - 1));
    window.Command2.UserClick();
  }
  window.AutoReference(true);
  window.AutoReference(false);
  window.Unload();
}

void Paste(fuzz::StartedBudget& budget, std::string_view text) {
  hyd::frmzhuct& main = budget.Main();
  grid::Grid& sheet = main.VSFlexGrid1;
  budget.host.SetClipboard(std::string(text));
  sheet.SetRow(std::min(3, sheet.Rows() - 1));
  main.Subqdhcr();
  for (int column : {col::Name, col::QuotaNumber, col::Quantity}) {
    budget.host.SetClipboard(std::string(text));
    main.LastClickedGrid = 1;
    main.RememberedRow = std::min(2, sheet.Rows() - 1);
    main.RememberedCol = column;
    sheet.Select(main.RememberedRow, column);
    main.niant_Click();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = (fuzz::ProgramFolderCopy() / u8"项目文件夹" / u8"模块.qpj").string();
  fuzz::WriteFile(path, fuzz::Bytes(data, size));
  const std::string text = text::DecodeGb18030(fuzz::Bytes(data, size));
  for (int16_t type : {1, 3}) {
    fuzz::StartedBudget budget;
    budget.Program().ModPubVar.ProjectState.NewProjectType = type;
    hyd::Xjzjxm(budget.Main());
    Reference(budget, path);
    Paste(budget, text);
  }
  return 0;
}
