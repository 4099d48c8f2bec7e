#pragma once
// The unit price × quantity template of the supplementary library: the quota 99001 of the
// supplementary names (sjwjb\bchde\bcdemc.dpp) that the function tree's 单价乘数量定额 copies.
#include <optional>
#include <string>
#include <vector>

#include "shared/TextRecordBuffer.h"

namespace hyd {

inline constexpr double kUnitPriceTemplate = 99001;

// The template's quota quantity (field 3 of its line split as a quota record, through `buffer`,
// as the shared buffer is used), or nothing when no line is numbered 99001 or the first one has
// an empty field 3 or 4.
std::optional<std::string> UnitPriceTemplateQuantity(const std::vector<std::string>& lines, TextRecordBuffer& buffer);

// The refusal of a typed unit price for the template row, "" when it is taken: a plain number
// above 0 that an amount holds.
std::string UnitPriceAnswerProblem(const std::string& answer);

}  // namespace hyd
