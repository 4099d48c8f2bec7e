// deps: hyd_mainwindow hyd_reports
// seeds: 示例文件夹
// A project file taken through what a user does with it: opened through 打开, calculated (F5),
// every report of its kind built, printed and exported to a workbook (到Excel) from the report
// window, and saved under another name. Whatever the file holds, each step ends in a message or a
// result, never a crash.
#include <cstddef>
#include <cstdint>

#include "FuzzProgram.h"
#include "platform/vb/Error.h"
#include "project/ProjectCommands.h"
#include "reports/window/ReportWindows.h"
#include "reports/window/frmdywj.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path folder = fuzz::ProgramFolderCopy() / u8"项目文件夹";
  const std::string input = (folder / u8"输入.qpj").string();
  const std::string saved = (folder / u8"另存.qpj").string();
  fuzz::WriteFile(input, fuzz::Bytes(data, size));
  fuzz::StartedBudget budget;
  hyd::HydBudget& program = budget.Program();
  hyd::frmzhuct& main = budget.Main();
  budget.host.AnswerOpenFile(input);
  hyd::Subdkwj(main);
  program.Commands.Run("Gcxmjs");
  // As 报表 opens it: not for a project left uncalculated, and the window may refuse to load.
  ui::FormSlot<hyd::frmdywj>& slot = program.Module<hyd::ReportWindows>().frmdywj;
  hyd::frmdywj* reports = nullptr;
  if (program.ModPubVar.ProjectState.ProjectCalculated != 0) {
    try {
      reports = &slot.Get();
    } catch (const vb::Error& e) {
      if (e.Number() != 364) throw;  // the window unloaded itself while loading
    }
  }
  for (int i = 0; reports && slot.IsLoaded() && i < reports->Combo11.ListCount(); ++i) {
    reports->Combo11.SetListIndex(i);
    reports->Combo11_Click();
    reports->Command2_Click();  // 打印
    reports->Command6_Click();  // 到Excel, saved beside the project
  }
  if (slot.IsLoaded()) slot.Get().Unload();
  budget.host.AnswerSaveFile(saved);
  hyd::SaveAs(main);
  // The exported workbooks would fill the disk over a long run.
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().extension() == ".xlsx") std::filesystem::remove(entry.path());
  return 0;
}
