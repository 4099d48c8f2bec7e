#pragma once
// The files the editor reads and writes, relative to the program folder.
#include <filesystem>
#include <string>
#include <string_view>

#include "quota/QuotaLibraries.h"

namespace corp {

// The names come from the quota library table that hydbudget reads, so both programs always
// agree on where the enterprise library lies.
inline constexpr const hyd::QuotaLibrary& kEnterpriseLibrary = hyd::kQuotaLibraries[4];
static_assert(kEnterpriseLibrary.tag == "企业");

inline constexpr std::string_view kCatalogueFile = "sjwjb\\dhsjz\\dhmc.dpp";
inline constexpr std::string_view kMixFile = hyd::kMixTableFile;
inline constexpr std::string_view kResourceFile = hyd::kEnterpriseResourceFile;
inline constexpr std::string_view kNamesFile = kEnterpriseLibrary.namesFile;
inline constexpr std::string_view kNotesFile = kEnterpriseLibrary.notesFile;
inline constexpr std::string_view kDataFile = kEnterpriseLibrary.dataFile;
inline constexpr std::string_view kCombinationFile = "sjwjb\\qydesj\\qydezh.dpp";
// The folder of the enterprise library, which the editor claims as a whole.
inline constexpr std::string_view kLibraryFolder = "sjwjb\\qydesj";

// The file's path on this system ("\" in the relative name stands between folders).
std::filesystem::path LibraryPath(const std::string& programFolder, std::string_view relative);

}  // namespace corp
