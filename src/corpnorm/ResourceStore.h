#pragma once
// The resources the editor knows, by code 0..6010: the budget catalogue overlaid with the
// enterprise list. Filled at start-up, kept up to date by Save and the dialogs.
#include <array>
#include <string>
#include <vector>

namespace corp {

inline constexpr int kLastResourceCode = 6010;
inline constexpr int kFirstMachineCode = 1000;
inline constexpr int kLastMachineDataCode = 2520;

struct ResourceStore {
  static constexpr std::size_t kSize = kLastResourceCode + 1;
  std::vector<long> StoreCode = std::vector<long>(kSize, 0);  // 0: a free code
  std::vector<std::string> StoreName = std::vector<std::string>(kSize);
  std::vector<std::string> StoreUnit = std::vector<std::string>(kSize);
  std::vector<double> StorePrice = std::vector<double>(kSize, 0.0);
  std::vector<long> StoreEnterprise = std::vector<long>(kSize, 0);  // -1 enterprise, 0 budget
  std::vector<std::string> StoreMachineData = std::vector<std::string>(kSize);

  bool Exists(long code) const { return code >= 0 && code <= kLastResourceCode && StoreCode[code] != 0; }
  bool IsEnterprise(long code) const { return Exists(code) && StoreEnterprise[code] != 0; }
  // Frees the code: no later list shows the resource.
  void Free(long code);
};

// What start-up read: every line it could not take is named, and reading goes on past it.
struct StartUpReport {
  bool ok = true;                    // every file was there and readable
  std::vector<std::string> skipped;  // "file: line" of each line left out
  // The lines of the enterprise list that no list shows and Save does not write from the store:
  // those left out, and those of codes outside 2..2499. Save writes them back as they are.
  std::vector<std::string> leftOutResourceLines;
};

// Reads dhmc.dpp, hntpb.dpp and qydeglj.dpp of the program folder into the store.
StartUpReport LoadResourceStore(ResourceStore& store, const std::string& programFolder);

}  // namespace corp
