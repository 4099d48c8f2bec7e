// deps: hyd_corpnorm
// seeds: sjwjb/qydesj sjwjb/dhsjz/dhmc.dpp sjwjb/dhsjz/hntpb.dpp
// The enterprise library files as the enterprise-quota editor reads them: the names, data, notes
// and combination files into its grids, and the resource files into its resource store. A file
// the editor cannot take raises vb::Error; nothing crashes.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "FuzzInput.h"
#include "corpnorm/LibraryColumns.h"
#include "corpnorm/LibraryFiles.h"
#include "corpnorm/LibraryPaths.h"
#include "corpnorm/ResourceStore.h"
#include "platform/grid/Grid.h"
#include "platform/vb/Error.h"

namespace {

// A grid shaped as the editor shapes its grids.
void Shape(grid::Grid& g) {
  g.SetCols(corp::kGridCols);
  g.SetRows(10);
  g.SetFixedRows(1);
}

const std::string& ProgramFolder() {
  static const fuzz::ScratchFolder folder("hyd_fuzz_corpnorm");
  static const std::string path = folder.Path().string();
  return path;
}

void Put(std::string_view relative, std::string_view bytes) {
  const std::filesystem::path path = corp::LibraryPath(ProgramFolder(), relative);
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string> lines = fuzz::Lines(data, size);
  try {
    grid::Grid quotas("VSFlexGrid2");
    Shape(quotas);
    corp::FillNames(quotas, lines);
    std::vector<std::string> unshown;
    corp::FillData(quotas, lines, &unshown);
    corp::FillNotes(quotas, lines, &unshown);
    corp::CheckQuotaRows(quotas);
    grid::Grid combinations("VSFlexGrid3");
    Shape(combinations);
    corp::FillCombinations(combinations, lines);
    corp::FillCombinationNames(combinations, lines);
  } catch (const vb::Error&) {
  }
  // Every file the resource store reads at start-up holds the input.
  for (std::string_view file : {corp::kCatalogueFile, corp::kMixFile, corp::kResourceFile})
    Put(file, fuzz::Bytes(data, size));
  corp::ResourceStore store;
  try {
    corp::LoadResourceStore(store, ProgramFolder());
    // The lines a tab does not show, as its Open keeps them for the save.
    std::vector<std::string> skipped, damaged;
    corp::ReadLibraryLines(ProgramFolder(), corp::kResourceFile, skipped, &damaged);
  } catch (const vb::Error&) {
  }
  return 0;
}
