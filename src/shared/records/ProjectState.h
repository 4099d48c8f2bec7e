#pragma once
// The state of the open project that the windows share. One instance, owned by the program
// object; a new or opened project resets the project-scoped members. Row indexes are 32-bit so a
// worksheet of more than 32,767 rows does not overflow them.
#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace hyd {

struct ProjectState {
  int32_t CurrentRow = 0;           // the worksheet row that a command or dialog works on
  int16_t ProjectKind = 0;          // 1 estimate, 3 bill of quantities
  int16_t ProjectSubKind = 0;       // 88 a free table
  int16_t NewProjectType = 0;       // kind of the next new project: 1, 3 or 88
  int16_t ProjectModified = 0;      // 1 while the project has unsaved changes
  int16_t ProjectCalculated = 0;    // 1 once the resources in use were collected after an edit
  std::string ProjectPath;
  int32_t CostRow = 0;              // the input row of the row costing
  int16_t AdjustDialogTab = 0;      // the tab the quota adjustment dialog opens with
  int32_t ProjectLoaded = 0;        // 1 once a project has been created or opened in this run
  double CurrentRowIdentifier = 0;  // the RowId of the row a command or dialog works on
  // True when the open said the file held characters it could not read: the auto-save leaves
  // such a project alone, and only a save the user asks for writes the replacements for good.
  bool OpenedWithDamage = false;

  // Pick mode (8) of the three windows that take a cell reference from a worksheet click.
  int16_t CalculatorPickMode = 0;
  int16_t OtherFeePickMode = 0;
  int16_t UnitPriceRowPickMode = 0;
  // The resource whose using quota rows the reverse lookup lists.
  int32_t ReverseLookupCode = 0;

  // 1 after ResolveGridReferences when one of its references named no row.
  int16_t FormulaReferenceMissing = 0;
  // The formula whose referenced cells MarkFormulaCells / UnmarkFormulaCells colour.
  std::string MarkedFormulaText;
  // The text last marked by a formula box.
  std::string CurrentFormulaText;
  // The worksheet row whose formula the token resolvers work on; their failure message names it.
  int32_t FormulaContextRow = 0;

  // The back colour each marked cell had before its mark, by (RowId, column), so that unmarking
  // gives the user's own fill back.
  std::map<std::pair<int32_t, int32_t>, int32_t> MarkedCellBackColors;
};

}  // namespace hyd
