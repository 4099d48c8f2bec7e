#pragma once
// The worksheet of a new project: its standard rows found by RowId, their fixed names, levels and
// numbers (frmzhuct::Subrjbl), the identifiers and markers of a new estimate or bill of
// quantities (the rows of frmzhuct::Qdxjwj), the empty rows of a free table, and the identifier
// repair of an opened project.
#include <cstdint>
#include <string_view>

#include "project/ProjectData.h"

namespace hyd {

// Writes the fixed texts of the standard rows of ProjectKind 1 or 3, found by their RowId.
void WriteStandardRowNames(const ProjectData& data);

// The fixed name of the standard row with this RowId in a project of this kind; empty for a row
// that is not one.
std::string_view StandardRowName(int projectKind, double rowId);

// Empties the worksheet and builds the standard rows of ProjectKind: identifiers, names, level
// prefixes and colours, the "111" markers, and the final identifiers of an estimate's part heads.
void BuildNewProjectRows(const ProjectData& data);

// A bill's fourteen standard rows, as a new bill lays them out (its five parts, then the closing
// rows 8 to 16 up to 投标价), appended below the worksheet's last row. The first of them.
// ProjectKind must be 3.
int AppendBillStandardRows(const ProjectData& data);

// A free table: 19 empty rows with the identifiers 81 to 99.
void BuildFreeTableRows(const ProjectData& data);

// A row identifier's value, and whether its text is a number.
double RowIdentifierOf(std::string_view cell, bool& numeric);

// What a reading of every row saw of their identifiers, so that the repair after it need not
// read them again: it stands while the worksheet's text version is `version` (0: nothing seen).
struct RowIdentifierSurvey {
  uint64_t version = 0;
  double largest = 0;     // the largest identifier, 0 for none
  int firstLacking = -1;  // the first row whose identifier is 0 or no number, -1 none
  int firstTwo = -1;      // the first row whose identifier is 2 (the first standard row of an estimate)
  int firstNine = -1;     // ... 9 (of a bill of quantities)
  void Saw(int row, std::string_view cell);
};

// Rows before the first standard row (RowId 9 for a bill of quantities, 2 otherwise) that have no
// identifier get new ones above every identifier in use and above 80. A survey that stands
// spares the look at every row.
void RepairRowIdentifiers(const ProjectData& data, const RowIdentifierSurvey& survey = {});

}  // namespace hyd
