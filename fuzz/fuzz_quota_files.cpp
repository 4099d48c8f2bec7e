// deps: hyd_quota
// seeds: sjwjb
// Every reader of the quota libraries and resource tables (names, data, notes, resource lists,
// machine-shift, mix and adjustable-resource tables) and the stored adjustment cells of quota
// rows, on the same lines: a reading may refuse a line with vb::Error, never crash. The start-up
// load of the resource catalogue reads the input as a file of the data folder.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>

#include "FuzzInput.h"
#include "platform/vb/Error.h"
#include "quota/AdjustableResourcesFile.h"
#include "quota/DataFolder.h"
#include "quota/LibraryFileCache.h"
#include "quota/LineTable.h"
#include "quota/MachineTableFile.h"
#include "quota/MixTableFile.h"
#include "quota/QuotaDataFile.h"
#include "quota/QuotaNamesFile.h"
#include "quota/QuotaNotesFile.h"
#include "quota/ResourceCatalogueLoad.h"
#include "quota/ResourceListFile.h"
#include "quota/ResourceTables.h"
#include "quota/StoredAdjustment.h"
#include "quota/StoredPaneAdjustment.h"

namespace {

// A reading that refuses its input raises vb::Error; that is the readers' failure path.
void Guarded(const std::function<void()>& read) {
  try {
    read();
  } catch (const vb::Error&) {
  }
}

double Leading(std::string_view line) {
  try {
    return hyd::LineTable::LeadingNumber(line, 7);
  } catch (const vb::Error&) {
    return 0;
  }
}

const std::filesystem::path& ProgramFolder() {
  static const fuzz::ScratchFolder folder("hyd_fuzz_quota");
  std::filesystem::create_directories(folder.Path() / "sjwjb" / "dhsjz");
  return folder.Path();
}

// A probe as the code of a machine or mix line, as far as a long holds it: a cast of a number
// beyond that is no reading the program does.
bool FitsLong(double n) { return n > -9.2e18 && n < 9.2e18; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> lines = fuzz::Lines(data, size);
  const std::vector<double> numbers = fuzz::ProbeNumbers(lines, Leading);
  for (const std::string& line : lines) {
    Guarded([&] { hyd::ParseAdjustableResourcesLine(line); });
    Guarded([&] { hyd::ParseMachineLine(line); });
    Guarded([&] { hyd::ParseMixLine(line); });
    Guarded([&] { hyd::ParseQuotaDataLine(line); });
    Guarded([&] { hyd::ParseResourceLine(line); });
    Guarded([&] { hyd::ParseResourceLine(line, true); });
    Guarded([&] { hyd::ClassifyNamesLine(line, 9); });
    Guarded([&] { hyd::ClassifyNamesLine(line, 18); });
    Guarded([&] { hyd::SectionKey(line); });
    // The adjustment cells of a quota row, which a project file brings in.
    Guarded([&] { hyd::DecodeQuotaSubstitution(line); });
    Guarded([&] { hyd::DecodeQuotaCombination(line); });
    Guarded([&] { hyd::ReadCompositionPairs(line, true); });
    Guarded([&] { hyd::ReadCompositionPairs(line, false, hyd::CompositionEnd::CodeNotPositive); });
    Guarded([&] { hyd::ReadPriceOverrides(line); });
    Guarded([&] { hyd::ReadFeeSwitches(line); });
    Guarded([&] { hyd::DecodeQuotaProperties(line); });
    Guarded([&] { hyd::ReadPaneQuantities(line); });
    Guarded([&] { hyd::ReadPaneFeeSwitches(line); });
  }
  const std::string key = lines.empty() ? std::string() : hyd::SectionKey(lines.front());
  const hyd::LineTable table(std::move(lines));
  for (double n : numbers) {
    Guarded([&] { hyd::FindAdjustableResourcesLine(table, n); });
    if (FitsLong(n)) {
      Guarded([&] { hyd::FindMachineLine(&table, &table, static_cast<long>(n)); });
      Guarded([&] { hyd::FindMachineLine(nullptr, &table, static_cast<long>(n)); });
      Guarded([&] { hyd::FindMixLine(table, static_cast<long>(n)); });
    }
    Guarded([&] { hyd::FindQuotaDataLine(table, n); });
    Guarded([&] { hyd::FindQuotaDataLine(table, n, hyd::kQuotaBrowserWidth); });
    Guarded([&] { hyd::FindQuotaName(table, n); });
    Guarded([&] { hyd::FindQuotaNote(table, n); });
  }
  Guarded([&] { hyd::FindSectionNote(table, key); });
  for (int chapter : {1, 2, 9, 10, 18}) {
    Guarded([&] { hyd::ListChapter(table, chapter, 9); });
    Guarded([&] { hyd::ListChapter(table, chapter, 18); });
    Guarded([&] { hyd::ChapterNote(table, chapter); });
  }
  // The resource list as the start-up load reads it from the data folder.
  {
    std::ofstream(ProgramFolder() / "sjwjb" / "dhsjz" / "dhmc.dpp", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  hyd::LibraryFileCache cache;
  const hyd::DataFolder folder(ProgramFolder().string(), cache);
  hyd::ResourceTables tables;
  hyd::LoadResourceCatalogue(tables, folder, 0);
  return 0;
}
