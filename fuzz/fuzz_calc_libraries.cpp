// deps: hyd_mainwindow hyd_calc
// seeds: sjwjb/dhsjz sjwjb/bchde sjwjb/ysazde sjwjb/gsazde
// The library tables as the calculation reads them: the input takes the place of the shipped
// library file it most resembles (the longest common start, so a seed replaces its own file),
// then both sample projects are opened and calculated (F5). A damaged table ends the run with a
// message, never a crash.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzProgram.h"
#include "project/ProjectCommands.h"

namespace {

// The library files below sjwjb, with their shipped bytes.
struct Libraries {
  std::vector<std::filesystem::path> paths;
  std::vector<std::string> shipped;
};

const Libraries& Shipped() {
  static const Libraries libraries = [] {
    Libraries out;
    for (const char* library : {"dhsjz", "bchde", "ysazde", "gsazde"})
      for (const auto& entry : std::filesystem::directory_iterator(fuzz::ProgramFolderCopy() / "sjwjb" / library))
        if (entry.is_regular_file() && entry.path().extension() == ".dpp") out.paths.push_back(entry.path());
    std::sort(out.paths.begin(), out.paths.end());
    for (const auto& path : out.paths) out.shipped.push_back(fuzz::ReadFile(path));
    return out;
  }();
  return libraries;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input = fuzz::Bytes(data, size);
  const Libraries& libraries = Shipped();
  const std::size_t chosen = fuzz::MostResembled(input, libraries.shipped);
  const std::filesystem::path& path = libraries.paths[chosen];
  fuzz::WriteFile(path, input);
  {
    fuzz::StartedBudget budget;
    for (const char* sample : {"示例概算.qpj", "示例清单.qpj"}) {
      budget.Program().ModPubVar.ProjectState.ProjectModified = 0;  // no question before the open
      budget.host.AnswerOpenFile((fuzz::ProgramFolderCopy() / u8"示例文件夹" / sample).string());
      hyd::Subdkwj(budget.Main());
      budget.Program().Commands.Run("Gcxmjs");
    }
  }
  fuzz::WriteFile(path, libraries.shipped[chosen]);
  return 0;
}
