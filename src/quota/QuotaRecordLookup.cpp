#include "quota/QuotaRecordLookup.h"

#include <exception>

#include "platform/sys/Paths.h"
#include "quota/QuotaDataFile.h"
#include "quota/QuotaLibraries.h"

namespace hyd {

QuotaLookupOutcome LookUpQuotaRecord(QuotaRecordLookup& lookup, const DataFolder& folder) {
  lookup.QuotaDataLine.clear();
  if (lookup.QuotaLookupNumber == 0 || lookup.QuotaLookupTag.empty()) return QuotaLookupOutcome::NoRequest;
  const QuotaLibrary* library = FindQuotaLibrary(lookup.QuotaLookupTag);
  if (!library) return QuotaLookupOutcome::UnknownLibrary;
  lookup.QuotaDataPath = folder.PathText(library->dataFile);
  try {
    const auto data = folder.Read(library->dataFile);
    if (!data) return QuotaLookupOutcome::MissingFile;
    std::optional<std::string> line = FindQuotaDataLine(*data, lookup.QuotaLookupNumber, kQuotaLookupWidth);
    if (!line) return QuotaLookupOutcome::NotFound;
    lookup.QuotaDataLine = std::move(*line);
    return QuotaLookupOutcome::Found;
  } catch (const std::exception&) {
    lookup.QuotaDataLine.clear();
    return QuotaLookupOutcome::ReadFailed;
  }
}

std::string UnknownLibraryMessage(std::string_view tag) {
  return "没有本定额库：" + std::string(tag) + "，请检查定额库";
}

std::string MissingLibraryFileMessage(std::string_view path) {
  return "文件：" + sys::DisplayPath(path) + "  不存在，请重新安装本软件。";
}

}  // namespace hyd
