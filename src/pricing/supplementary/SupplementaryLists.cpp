/*
 * Fills, empties and sorts the editor's grids, prices a quota from its composition, and works out
 * the lines a library file holds after an edit. The sorting functions count on one empty row at
 * the end of a supplementary grid. The line functions touch no file: they take lines and return
 * new ones, finding a record by the number at its start.
 */
#include "pricing/supplementary/SupplementaryLists.h"

#include "platform/text/Str.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "quota/FieldNumbers.h"
#include "quota/LineTable.h"
#include "quota/ResourceTables.h"
#include "shared/Splitters.h"

namespace hyd::supplementary {

std::string PriceText(double price) { return price == 0 ? std::string() : vb::CStr(price); }

void SetResourceRow(grid::Grid& list, int r, bool machine, std::string_view name, long code, std::string_view unit,
                    std::string_view price) {
  list.SetTextMatrix(r, 0, name);
  list.SetTextMatrix(r, 1, std::to_string(code));
  if (!machine) list.SetTextMatrix(r, 2, unit);
  list.SetTextMatrix(r, machine ? 2 : 3, price);
}

void EmptyRow(grid::Grid& g, int r, int lastCol) {
  for (int c = 0; c <= lastCol; ++c) g.SetTextMatrix(r, c, "");
}

void EmptyColumn(grid::Grid& g, int c) {
  for (int r = 1; r < g.Rows(); ++r) g.SetTextMatrix(r, c, "");
}

// The last row is cut off without a look at its cells, so it must be the empty one. With one
// caption row and three entries Rows is 5: it drops to 4, rows 1 to 3 are sorted, and the row
// added back is empty again.
void SortKeepingEmptyRow(grid::Grid& list) {
  if (list.Rows() <= list.FixedRows()) return;
  list.SetRows(list.Rows() - 1);
  if (list.Rows() > list.FixedRows() + 1)
    list.Sort(grid::kSortGenericAscending, list.FixedRows(), list.Rows() - 1, 1, list.Cols() - 1);
  list.SetRows(list.Rows() + 1);
}

void RemoveListRow(grid::Grid& list, int r) {
  EmptyRow(list, r, list.Cols() - 1);
  list.RemoveItem(r);
  SortKeepingEmptyRow(list);
}

double CompositionBasePrice(const grid::Grid& composition, const ResourceTables& t) {
  double sum = 0;
  for (int r = 1; r < composition.Rows(); ++r) {
    const double code = vb::Val(composition.TextMatrix(r, 1));
    if (code == 0) break;
    const long c = WholeNumber(code);
    // The range test comes before c is used as an index. Such a row is passed over, while a code
    // that reads as 0 ends the sum.
    if (code < 0 || !ResourceTables::IsCode(c)) continue;  // stored by nobody, priced by nobody
    sum += vb::Val(composition.TextMatrix(r, 3)) * t.ResourceLimitPrice[c];
  }
  return vb::RoundUp(sum, 2, 0.50001);
}

std::vector<std::string> LinesWithout(const std::vector<std::string>& lines, double key, int width) {
  std::vector<std::string> kept;
  for (const std::string& line : lines)
    if (LineTable::LeadingNumber(line, width) != key) kept.push_back(line);
  return kept;
}

std::vector<std::string> LinesReplacing(const std::vector<std::string>& lines, double key, int width,
                                        const std::string& line) {
  std::vector<std::string> out;
  for (const std::string& old : lines) out.push_back(LineTable::LeadingNumber(old, width) == key ? line : old);
  return out;
}

std::string NoteLine(std::string_view number, std::string_view note) {
  std::string line(number);
  // "90001" has five characters and gets three blanks, so its note starts at the ninth.
  const long length = text::Len(line);
  if (length < 8) line += text::Space(8 - length);
  return line + std::string(note);
}

std::vector<std::string> LinesWithNote(const std::vector<std::string>& lines, std::string_view number,
                                       std::string_view note) {
  const double n = vb::Val(number);
  const std::string added = NoteLine(number, note);
  std::vector<std::string> out;
  bool replaced = false;
  for (const std::string& line : lines) {
    if (text::Trim(line).empty()) continue;
    // If several lines carry the number, each is replaced; the flag only keeps another from being
    // added at the end.
    if (LineTable::LeadingNumber(line, 7) == n) {
      out.push_back(added);
      replaced = true;
    } else {
      out.push_back(line);
    }
  }
  if (!replaced) out.push_back(added);
  return out;
}

}  // namespace hyd::supplementary
