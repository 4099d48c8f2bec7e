#include "corpnorm/ResourceStore.h"

#include <filesystem>

#include "corpnorm/CorpNumbers.h"
#include "corpnorm/CorpSplitters.h"
#include "corpnorm/LibraryColumns.h"
#include "corpnorm/LibraryPaths.h"
#include "platform/text/Str.h"
#include "platform/text/TextFile.h"
#include "platform/vb/Error.h"

namespace corp {

void ResourceStore::Free(long code) {
  if (code < 0 || code > kLastResourceCode) return;
  StoreCode[code] = 0;
  StoreName[code].clear();
  StoreUnit[code].clear();
  StorePrice[code] = 0;
  StoreEnterprise[code] = 0;
  StoreMachineData[code].clear();
}

namespace {

bool StoreRecord(ResourceStore& store, const std::string& record) {
  auto fields = SplitComma5(record);
  long code = WholeOf(FieldOf(fields, 1));
  if (code < 0 || code > kLastResourceCode) return false;
  store.StoreCode[code] = code;
  store.StoreName[code] = FieldOf(fields, 2);
  store.StoreUnit[code] = FieldOf(fields, 3);
  store.StorePrice[code] = ValueOf(FieldOf(fields, 4));
  store.StoreEnterprise[code] = WholeOf(FieldOf(fields, 5));
  return true;
}

bool ReadAll(const std::string& programFolder, std::string_view relative, std::vector<std::string>& lines) {
  try {
    lines = text::ReadLines(LibraryPath(programFolder, relative));
    return true;
  } catch (const vb::Error&) {
    return false;
  }
}

}  // namespace

StartUpReport LoadResourceStore(ResourceStore& store, const std::string& programFolder) {
  StartUpReport report;
  auto skip = [&](std::string_view file, const std::string& line) {
    report.skipped.push_back(std::string(file) + ": " + line);
  };
  std::vector<std::string> lines;
  if (ReadAll(programFolder, kCatalogueFile, lines)) {
    for (const auto& line : lines) {
      if (text::Trim(line).empty()) continue;
      if (!StoreRecord(store, line)) skip(kCatalogueFile, line);
    }
  } else {
    report.ok = false;
  }
  // The mix table is only checked: the editor keeps nothing of it.
  if (ReadAll(programFolder, kMixFile, lines)) {
    for (const auto& line : lines) {
      if (text::Trim(line).empty()) continue;
      long code = WholeOf(FieldOf(SplitComma20(line), 1));
      if (code < 549 || code > 951) skip(kMixFile, line);
    }
  } else {
    report.ok = false;
  }
  if (ReadAll(programFolder, kResourceFile, lines)) {
    for (const auto& line : lines) {
      if (text::Trim(line).empty()) continue;
      auto parts = SplitBar3(line);
      const std::string machine = text::Trim(FieldOf(parts, 2));
      long code = WholeOf(line);
      if (machine != "┊" && ValueOf(machine) != 0) {
        if (code < kFirstMachineCode || code > kLastMachineDataCode) {
          skip(kResourceFile, line);
          report.leftOutResourceLines.push_back(line);
          continue;
        }
        store.StoreMachineData[code] = machine;
      }
      if (!StoreRecord(store, FieldOf(parts, 1))) {
        skip(kResourceFile, line);
        report.leftOutResourceLines.push_back(line);
      } else if (code < 2 || code >= kLastListedCode) {
        report.leftOutResourceLines.push_back(line);
      }
    }
  } else {
    report.ok = false;
  }
  return report;
}

}  // namespace corp
