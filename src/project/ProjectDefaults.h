#pragma once
// The defaults every new and every opened project starts from (frmzhuct::Cxcsh without its
// controls): every project-scoped member of the shared records, and the library's supplementary
// resources loaded again from sjwjb\bchde\bcdecl.dpp.
#include <string>
#include <string_view>

#include "project/ProjectData.h"

namespace hyd {

// The supplementary resource list below the program folder.
std::string SupplementaryListPath(std::string_view programFolder);

// Reads the supplementary resources of the list into the tables, untrimmed, as they stand; false
// when the list is missing. A code outside the tables raises vb::Error 9 (the lines before it
// stay read).
bool LoadSupplementaryList(ResourceTables& tables, std::string_view programFolder);

// Resets the records. Returns the message to show when the supplementary list is missing ("" when
// it was read). A failure on the way raises vb::Error; the members after it keep their values.
std::string ResetProjectDefaults(const ProjectData& data, std::string_view programFolder);

// The fee-class names of a new project, classes 0 to 14.
std::string_view DefaultFeeClassName(int feeClass);

}  // namespace hyd
