#pragma once
// A question or notice about resources names them: the first few by code and name, then how many
// there are, so that the message stays on the screen and the user knows where to look.
#include <cstddef>
#include <string>
#include <vector>

#include "quota/ResourceTables.h"

namespace hyd {

// "102 中砂、105 碎石…" for the first `shown` codes; when there are more, "……共N种" follows.
std::string NamedCodes(const std::vector<long>& codes, const ResourceTables& tables, std::size_t shown = 10);

// Takes the mix placeholders (269 to 277) out of codes: they stand for a mix still to be chosen,
// which no budget price can stand for. Returns the line that names them for a question about
// prices ("" when there is none).
std::string TakeMixPlaceholders(std::vector<long>& codes, const ResourceTables& tables);

}  // namespace hyd
