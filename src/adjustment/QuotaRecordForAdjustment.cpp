#include <exception>

#include "adjustment/AdjustmentComputation.h"
#include "platform/vb/Numbers.h"
#include "quota/QuotaDataFile.h"
#include "quota/QuotaLibraries.h"
#include "quota/QuotaRecordLookup.h"
#include "quota/StoredAdjustment.h"

namespace hyd::adjustment {

namespace {

// The dialog reads a library line by the number its first six characters begin with.
constexpr int kAdjustmentLookupWidth = 6;

std::vector<std::string> SplitRecord(const std::string& line) { return SplitAdjustmentCell(line, 200); }

}  // namespace

double AdjustmentQuotaRecord::FirstNumber() const { return fields.empty() ? 0 : vb::Val(fields.front()); }

AdjustmentQuotaRecord FetchQuotaRecordForAdjustment(const DataFolder& folder, const RowQuotaRecordSource& row,
                                                    double number) {
  AdjustmentQuotaRecord record;
  const QuotaLibrary* library = FindQuotaLibrary(row.libraryTag);
  if (row.libraryTag.empty() || !library) {
    record.messages.push_back(
        {"没有本定额库" + row.libraryTag + "，请检查定额库" + vb::Str(row.row), false, std::string(kProblemTitleText)});
    return record;
  }
  try {
    const auto data = folder.Read(library->dataFile);
    if (!data) {
      record.messages.push_back(
          {MissingLibraryFileMessage(folder.PathText(library->dataFile)), true, std::string(kProblemTitleText)});
    } else if (auto line = FindQuotaDataLine(*data, number, kAdjustmentLookupWidth)) {
      record.found = true;
      record.fields = SplitRecord(*line);
      return record;
    }
  } catch (const std::exception&) {
    record.messages.push_back({"在读取定额数据时出错，请再试试。", false, std::string(kInformationTitleText)});
    return record;
  }
  // Not in the library: the row's own stored record stands in.
  if (row.composition.empty() || row.composition == "|") {
    record.messages.push_back({"没有该定额号，请补充定额后再试试。", false, std::string(kProblemTitleText)});
    return record;
  }
  const std::string line = row.rowKind > 0 ? vb::CStr(row.quotaNumber) + "," + row.composition : row.composition;
  record.found = true;
  record.fields = SplitRecord(line);
  return record;
}

}  // namespace hyd::adjustment
