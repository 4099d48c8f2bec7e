#pragma once
// The notes files of the quota libraries: section notes (defxsm.dpp, qydesm.dpp), the quota notes
// of the supplementary library (bcdesm.dpp) and the chapter notes of the budget library (zsm.dpp).
#include <optional>
#include <string>
#include <string_view>

#include "quota/LineTable.h"

namespace hyd {

// Section notes: the first line whose first five characters, blanks trimmed, equal the key;
// the note is that line from its fifth character on.
std::optional<std::string> FindSectionNote(const LineTable& notes, std::string_view key);
// The enterprise library's section notes: the enterprise editor writes the key, two blanks and
// the text, whatever the key's length (a numbered heading has five characters), so the line is
// the first whose first word is the key, and the note what follows it, blanks trimmed.
std::optional<std::string> FindEnterpriseSectionNote(const LineTable& notes, std::string_view key);

// Quota notes: the first line whose first seven characters read as the quota number; the note is
// the line from its ninth character on, blanks trimmed (number in 1..7, a separator in 8).
std::optional<std::string> FindQuotaNote(const LineTable& notes, double quotaNumber);

// Chapter notes: a line beginning with "第" and the chapter's single digit ("第1章") opens the
// chapter's note, which runs to the line that opens a higher chapter; lines joined by CR LF.
// Empty when the chapter has no note.
std::string ChapterNote(const LineTable& notes, int chapter);

}  // namespace hyd
