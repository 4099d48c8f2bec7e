/*
 * Indexes the project's stored compositions by code but searches the shipped tables by lookup,
 * loading those on the first empty entry and keeping them for later calls.
 */
#include "reports/tables/CompositionLines.h"

#include "platform/vb/Error.h"
#include "quota/DataFolder.h"
#include "quota/LineTable.h"
#include "quota/QuotaLibraries.h"
#include "quota/ResourceTables.h"

namespace hyd::tables {
namespace {

std::string FirstLineNumbered(const LineTable* table, double number) {
  if (!table) return {};
  if (auto i = table->FirstNumbered(number)) return (*table)[*i];
  return {};
}

}  // namespace

std::string CompositionLines::Machine(long code, double lookup) {
  const std::string& stored = res_.MachineComposition[ResourceTables::MachineIndex(code)];
  if (!stored.empty()) return stored;
  // A flag marks the read as done because an absent supplementary table leaves its pointer null;
  // testing that pointer would read the files again on later calls.
  if (!machinesRead_) {
    supplementary_ = data_.Read(kSupplementaryMachineTableFile);
    standard_ = data_.Read(kMachineTableFile);
    machinesRead_ = true;
  }
  std::string line = FirstLineNumbered(supplementary_.get(), lookup);
  if (!line.empty()) return line;
  if (!standard_) throw vb::Error(vb::kFileNotFound);
  return FirstLineNumbered(standard_.get(), lookup);
}

const std::string& CompositionLines::Mix(long code, double lookup) {
  std::string& stored = res_.MixComposition[ResourceTables::MixIndex(code)];
  if (!stored.empty()) return stored;
  if (!mixes_) {
    mixes_ = data_.Read(kMixTableFile);
    if (!mixes_) throw vb::Error(vb::kFileNotFound);
  }
  // A miss stores an empty string, so the next call for the same code searches the table again.
  stored = FirstLineNumbered(mixes_.get(), lookup);
  return stored;
}

}  // namespace hyd::tables
