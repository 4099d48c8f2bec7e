#pragma once
// The parts of a workbook's package around its sheets and styles.
#include <string>
#include <vector>

#include "platform/xlsx/Worksheet.h"

namespace xlsx::detail {

std::string ContentTypes(int sheets);
std::string PackageRelations();
std::string AppProperties();
// Made now, in UTC.
std::string CoreProperties();
std::string WorkbookRelations(int sheets);
// The sheets' names and order, the active one, and the rows and columns printed on every page.
std::string WorkbookXml(const std::vector<const Worksheet*>& sheets, int active);

}  // namespace xlsx::detail
