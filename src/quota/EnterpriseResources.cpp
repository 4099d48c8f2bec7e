#include "quota/EnterpriseResources.h"

#include <exception>
#include <memory>

#include "platform/text/Str.h"
#include "platform/vb/Numbers.h"
#include "quota/FieldNumbers.h"
#include "quota/LineTable.h"
#include "quota/QuotaDataFile.h"
#include "quota/QuotaLibraries.h"
#include "shared/Splitters.h"

namespace hyd {

namespace {

bool Placeholder(const std::string& name) {
  const std::string head = text::Left(name, 4);
  return text::Len(name) >= 4 && (head == "补充材料" || head == "补充机械");
}

// A collection marks every code without a name or number -1; such a code is still vacant, so a
// resource the enterprise editor saves there later is taken.
bool Vacant(const ResourceTables& t, long c) {
  if (!text::Trim(t.ResourceName[c]).empty()) return false;
  return t.ResourceSupplementMark[c] == 0 || t.ResourceCodes[c] == 0;
}

}  // namespace

std::vector<EnterpriseResource> ReadEnterpriseResources(const std::vector<std::string>& lines,
                                                        std::string_view province) {
  std::vector<EnterpriseResource> out;
  const std::string title = text::Trim(province);
  for (const std::string& whole : lines) {
    if (text::Trim(whole).empty()) continue;  // a blank line is no end of the list
    const double leading = LineTable::LeadingNumber(whole);
    std::string line = whole, machine;
    const long bar = text::InStr(line, "┊");
    if (leading >= 1000 && bar > 0) {
      machine = text::Mid(line, bar + 1);
      line = text::Left(line, bar - 1);
    }
    const std::vector<std::string> f = SplitRecord(line, Splitter::QuotaRecord);
    const double c = FieldNumber(FieldOf(f, 1));
    if (c > 0 && c < 2500) {
      out.push_back({vb::CStr(c), text::Trim(FieldOf(f, 2)), text::Trim(FieldOf(f, 3)),
                     vb::CStr(FieldNumber(FieldOf(f, 4))), text::Trim(machine).empty() ? "" : machine});
    }
    if (leading == 0 && text::Trim(whole) != title) break;
  }
  return out;
}

void DefineSupplementary(ResourceTables& t, long c, std::string_view name, std::string_view unit, double price) {
  t.ResourceCodes[c] = static_cast<int16_t>(c);
  t.ResourceName[c] = std::string(name);
  t.ResourceUnit[c] = std::string(unit);
  t.ResourceLimitPrice[c] = price;
  t.ResourceSupplementMark[c] = -1;
}

bool EnterpriseMayTake(const ResourceTables& t, long c) {
  return Placeholder(text::Trim(t.ResourceName[c])) || Vacant(t, c) || t.ResourceSupplementMark[c] < 0;
}

void TakeEnterpriseResource(ResourceTables& t, long c, std::string_view name, std::string_view unit, double price,
                            std::string_view machineData) {
  DefineSupplementary(t, c, name, unit, price);
  if (c > 1000 && vb::Val(machineData) > 0)
    t.MachineComposition[ResourceTables::MachineIndex(c)] = std::to_string(c) + "," + text::Trim(machineData);
}

bool EnterpriseQuotaBrings(const ResourceTables& t, long c) {
  return ResourceTables::IsCode(c) && (Placeholder(text::Trim(t.ResourceName[c])) || Vacant(t, c));
}

namespace {

// A type of this file's own, so that its slot in the library cache is no other reader's.
struct ResourcesByCode {
  std::map<long, EnterpriseResource> byCode;
};

// The list parsed once per version of the file, kept with its lines by the library cache (an
// enterprise quota brought in row by row, as a paste or 项目添加 does, would otherwise parse the
// whole list for every row).
std::shared_ptr<const ResourcesByCode> ParsedResources(const DataFolder& data) {
  std::shared_ptr<const ResourcesByCode> parsed =
      data.Derived<ResourcesByCode>(kEnterpriseResourceFile, [](const LineTable& list) {
        auto out = std::make_shared<ResourcesByCode>();
        for (EnterpriseResource& e : ReadEnterpriseResources(list.Lines(), kEnterpriseProvince)) {
          const long c = WholeNumber(e.code);
          out->byCode.emplace(c, std::move(e));  // the first line of a code counts
        }
        return std::shared_ptr<const ResourcesByCode>(std::move(out));
      });
  return parsed ? parsed : std::make_shared<const ResourcesByCode>();
}

}  // namespace

std::map<long, EnterpriseResource> EnterpriseResourcesByCode(const DataFolder& data) {
  return ParsedResources(data)->byCode;
}

std::vector<long> BringEnterpriseResources(ResourceTables& t, const DataFolder& data, double quotaNumber) {
  std::vector<long> taken;
  try {
    const QuotaLibrary* library = FindQuotaLibrary("企业");
    const auto table = data.Read(library->dataFile);
    if (!table) return taken;
    const std::optional<std::string> line = FindQuotaDataLine(*table, quotaNumber);
    if (!line) return taken;
    const std::shared_ptr<const ResourcesByCode> parsed = ParsedResources(data);
    const std::map<long, EnterpriseResource>& resources = parsed->byCode;
    for (const ResourcePair& pair : ParseQuotaDataLine(*line).pairs) {
      const long c = pair.code;
      const auto it = resources.find(c);
      if (it == resources.end() || !EnterpriseQuotaBrings(t, c)) continue;
      const EnterpriseResource& e = it->second;
      TakeEnterpriseResource(t, c, e.name, e.unit, vb::Val(e.price), e.machineData);
      taken.push_back(c);
    }
  } catch (const std::exception&) {
  }
  return taken;
}

}  // namespace hyd
