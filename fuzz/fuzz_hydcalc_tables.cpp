// deps: hyd_hydcalc
// seeds: sjwjb/dhsjz/dhmc.dpp sjwjb/dhsjz/debhmc.dpp sjwjb/dhsjz/desjwj.dpp
// The quick calculator's tables: the resource list it loads with its window, and the quota
// names and data its quota lookup reads. The input takes the place of the one it most resembles;
// the calculator starts, and quota numbers and resource codes taken from the input and from the
// shipped tables are typed into its sheet. A damaged table ends in a message, never a crash.
#include <cstddef>
#include <cstdint>

#include "FuzzHost.h"
#include "FuzzProgram.h"
#include "hydcalc/HydCalc.h"
#include "hydcalc/PricingSheet.h"
#include "platform/sys/SettingsStore.h"
#include "platform/vb/Numbers.h"

namespace {

const std::vector<std::filesystem::path>& Tables() {
  static const std::vector<std::filesystem::path> paths = [] {
    const std::filesystem::path dhsjz = fuzz::ProgramFolderCopy() / "sjwjb" / "dhsjz";
    return std::vector<std::filesystem::path>{dhsjz / "dhmc.dpp", dhsjz / "debhmc.dpp", dhsjz / "desjwj.dpp"};
  }();
  return paths;
}

// A person's entry: click the cell, type, Enter.
void Type(grid::Grid& sheet, int row, int col, const std::string& text) {
  if (sheet.UserClick(row, col) && sheet.UserTypeText(text)) sheet.UserCommit();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::vector<std::string> shipped = [] {
    std::vector<std::string> out;
    for (const auto& path : Tables()) out.push_back(fuzz::ReadFile(path));
    return out;
  }();
  const std::string_view input = fuzz::Bytes(data, size);
  const std::size_t chosen = fuzz::MostResembled(input, shipped);
  fuzz::WriteFile(Tables()[chosen], input);
  {
    fuzz::FuzzHost host;
    const std::filesystem::path folder = fuzz::ProgramFolderCopy();
    hydcalc::HydCalc program(host, folder.string(), sys::SettingsStore(folder / "hydcalc-settings.ini"));
    program.Run();
    grid::Grid& sheet = program.Main->VSFlexGrid1[0];
    // The first fields of a few lines: quota numbers in a data or names file, codes in the list.
    std::vector<std::string> entries{"10001", "20001", "1", "999"};
    const std::vector<std::string> lines = fuzz::Lines(data, size);
    for (std::size_t i = 0; i < lines.size() && entries.size() < 10; i += 1 + lines.size() / 6)
      entries.push_back(lines[i].substr(0, lines[i].find(',')));
    int resourceRow = hydcalc::kFirstResourceRow;
    for (const std::string& entry : entries) {
      Type(sheet, 1, 4, entry);
      Type(sheet, resourceRow, 0, entry);
      Type(sheet, resourceRow, 4, "2");
      if (++resourceRow > hydcalc::kSpareRow) resourceRow = hydcalc::kFirstResourceRow;
    }
  }
  fuzz::WriteFile(Tables()[chosen], shipped[chosen]);
  return 0;
}
