#pragma once
// The enterprise resources (qydeglj.dpp, written by the enterprise editor) as the open project
// takes them: by 采用企业 of the supplementary editor, and along with an enterprise quota that is
// put into the worksheet, so that its resources have their names, units and prices.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "quota/DataFolder.h"
#include "quota/ResourceTables.h"

namespace hyd {

// The one province of the enterprise list, whose title line does not end the list.
inline constexpr std::string_view kEnterpriseProvince = "九九,企业定额工料机";

// One resource of the enterprise list, as the supplementary editor's enterprise tab shows it.
struct EnterpriseResource {
  std::string code;  // as decimal text
  std::string name, unit, price, machineData;
};
// The resources of qydeglj.dpp's lines: codes 1..2499; reading ends at a line of text that is not
// the province's own title. Blank lines are passed over.
std::vector<EnterpriseResource> ReadEnterpriseResources(const std::vector<std::string>& lines,
                                                        std::string_view province);

// Code c defined in the tables as a supplementary resource (mark -1) of this name, unit and
// limit price.
void DefineSupplementary(ResourceTables& tables, long c, std::string_view name, std::string_view unit,
                         double price);

// Whether an enterprise resource may take code c: its name is a placeholder ("补充材料…",
// "补充机械…"), it is vacant, or it is already supplementary. A code of the shipped library may not.
bool EnterpriseMayTake(const ResourceTables& tables, long c);
// Code c taken as the enterprise resource: a supplementary resource of the open project, and for
// a machine above 1000 whose machine data begin with a fixed cost above 0, its shift composition.
void TakeEnterpriseResource(ResourceTables& tables, long c, std::string_view name, std::string_view unit,
                            double price, std::string_view machineData);

// Whether an enterprise quota brings its resource into code c: the code is vacant or a
// placeholder. A resource the project already has keeps its meaning.
bool EnterpriseQuotaBrings(const ResourceTables& tables, long c);

// The enterprise resources by code; none when the list is missing.
std::map<long, EnterpriseResource> EnterpriseResourcesByCode(const DataFolder& data);

// The enterprise resources the enterprise quota's data line uses, taken into the tables where
// EnterpriseQuotaBrings them. The codes taken; a failure takes nothing more.
std::vector<long> BringEnterpriseResources(ResourceTables& tables, const DataFolder& data, double quotaNumber);

}  // namespace hyd
