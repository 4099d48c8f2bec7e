#pragma once
// What the supplementary editor does to its lists and to the lines of its library files, apart
// from the window: the texts it shows, the order of its lists, and the lines a store, a note or
// a deletion leaves in a file.
#include <string>
#include <string_view>
#include <vector>

#include "platform/grid/Grid.h"
#include "quota/EnterpriseResources.h"

namespace hyd::supplementary {

// The one province the enterprise tab offers, and what the tab reads of its list.
using hyd::kEnterpriseProvince;
using hyd::EnterpriseResource;
using hyd::ReadEnterpriseResources;
using hyd::DefineSupplementary;

// A limit price in a list: the shortest text that keeps the value, empty for 0.
std::string PriceText(double price);

// Row r of a material list (name, code, unit, price) or of a machine list (name, code, price).
void SetResourceRow(grid::Grid& list, int r, bool machine, std::string_view name, long code, std::string_view unit,
                    std::string_view price);

// Columns 0..lastCol of row r emptied.
void EmptyRow(grid::Grid& g, int r, int lastCol);
// Column c emptied below the caption row.
void EmptyColumn(grid::Grid& g, int c);

// A supplementary list in ascending order of column 1 (numbers by value, then the columns to its
// right), its one empty row kept last.
void SortKeepingEmptyRow(grid::Grid& list);
// The same after the entry in row r was emptied: the emptied row and the empty last row are
// dropped before the sort.
void RemoveListRow(grid::Grid& list, int r);

// The base price of the quota in a composition list (column 1 the code, column 3 the consumption
// per quota unit, read down to the first row without a code): each resource's consumption times
// its limit price, summed and rounded half up to the cent. A bracketed consumption counts 0.
double CompositionBasePrice(const grid::Grid& composition, const ResourceTables& tables);

// The lines of a file without those whose leading number is `key`, read from the first `width`
// characters (0: up to the first character that cannot continue a number).
std::vector<std::string> LinesWithout(const std::vector<std::string>& lines, double key, int width = 0);
// The lines with every line of `key` (read from `width` characters) replaced by `line`.
std::vector<std::string> LinesReplacing(const std::vector<std::string>& lines, double key, int width,
                                        const std::string& line);

// A note line: the quota number left-aligned in eight columns, then the note.
std::string NoteLine(std::string_view number, std::string_view note);
// The notes file after a note is saved: blank lines dropped, the quota's line replaced in place,
// or added at the end when it had none.
std::vector<std::string> LinesWithNote(const std::vector<std::string>& lines, std::string_view number,
                                       std::string_view note);

}  // namespace hyd::supplementary
