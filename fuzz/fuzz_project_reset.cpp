// deps: hyd_mainwindow hyd_project
// seeds: sjwjb/bchde/bcdecl.dpp
// The two files every start and every new or opened project read again: the recent-file list
// wjlb.dtp (the start-up's menu entries, and adding and removing an entry) and the supplementary
// resource list bcdecl.dpp (the project defaults). The input is both; the program starts, makes a
// new estimate and a new bill and keeps its recent files, and nothing crashes.
#include <cstddef>
#include <cstdint>

#include "FuzzProgram.h"
#include "project/ProjectCommands.h"
#include "project/ProjectDefaults.h"
#include "project/RecentFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path folder = fuzz::ProgramFolderCopy();
  const std::filesystem::path recent = folder / "sjwjb" / "dhsjz" / "wjlb.dtp";
  const std::filesystem::path supplementary = folder / "sjwjb" / "bchde" / "bcdecl.dpp";
  // The shipped data has no recent-file list: the program starts without one.
  static const bool hadRecent = std::filesystem::exists(recent);
  static const std::string shippedRecent = fuzz::ReadFile(recent);
  static const std::string shippedSupplementary = fuzz::ReadFile(supplementary);
  fuzz::WriteFile(recent, fuzz::Bytes(data, size));
  fuzz::WriteFile(supplementary, fuzz::Bytes(data, size));
  {
    fuzz::StartedBudget budget;
    for (int16_t type : {1, 3}) {
      budget.Program().ModPubVar.ProjectState.NewProjectType = type;
      budget.Program().ModPubVar.ProjectState.ProjectModified = 0;
      hyd::Xjzjxm(budget.Main());
    }
    const std::vector<std::string> lines = fuzz::Lines(data, size);
    const std::string listed = lines.empty() ? std::string() : lines.front();
    const std::string program = folder.string();
    for (const std::string& path : {listed, (folder / u8"项目文件夹" / u8"新.qpj").string()}) {
      try {
        hyd::AddRecentFile(program, path);
        hyd::RemoveRecentFile(program, path);
      } catch (const vb::Error&) {
        // A list that cannot be written is the caller's message.
      }
    }
  }
  if (hadRecent)
    fuzz::WriteFile(recent, shippedRecent);
  else
    std::filesystem::remove(recent);
  fuzz::WriteFile(supplementary, shippedSupplementary);
  return 0;
}
