#pragma once
// The tender item template of a bill of quantities: chapter lines beginning with "第", item and
// sub-item lines whose fields are cut at single blanks (the level-1, level-2 and level-3 code
// columns, one of them filled, then the name and the unit).
#include <string>
#include <string_view>
#include <vector>

#include "quota/BoqTemplateFile.h"

namespace hyd::insertion {

using quota::BoqItem;
using quota::kBoqTemplate2007;
using quota::ReadBoqItem;

// The six chapters of the 2007 template, as the picker's chapter list names them.
const std::vector<std::string>& BoqChapterNames();

// The insurance rows of a bill: 8001 construction all-risks, 8002 third-party liability, 0 for
// any other text. The texts must match exactly.
int InsuranceRowKind(std::string_view text);
// The insurance mark of a template line, the same in every picker and edition: the 2007 template
// repeats the text in its third field, the 2005 and 2003 ones name their "Z" sub-items by it.
int InsuranceRowKind(const BoqItem& item);

// The non-blank lines, as stored, between the chapter line the entry names (its first five
// characters, trimmed) and the next line beginning with "第".
std::vector<std::string> BoqChapterLines(const std::vector<std::string>& lines, std::string_view chapter);

// The lines (as stored) in which the keyword occurs; chapter lines and lines shorter than the
// keyword are not searched.
std::vector<std::string> BoqLinesContaining(const std::vector<std::string>& lines, std::string_view keyword);

// The editions of the template as the item insertion window offers them.
enum class BoqEdition { k2007, k2005, k2003 };
struct BoqEditionInfo {
  const char* choice;  // the window's text for it
  const char* file;
  const char* root;    // the tree's root text
};
const BoqEditionInfo& BoqEditionOf(BoqEdition edition);

// Which node of the window's tree a line becomes; blank lines and lines of no kind are skipped.
enum class BoqLineKind { kNone, kChapter, kItem, kSubItem };
BoqLineKind BoqKindOf(std::string_view line, BoqEdition edition);

// The chapter (1 to 6) the picker opens on for a worksheet row: the first digit of its level,
// then of its number as stored, then its part numeral; 0 when none gives a chapter.
int BoqChapterOfRow(std::string_view fixed, std::string_view level, std::string_view itemNumber);

}  // namespace hyd::insertion
