#pragma once
// The enterprise library files and the grids they come from and go to. The line builders and the
// fillers work on the grids only; WriteLibraryFiles puts a tab's files on disk as one set.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "corpnorm/ResourceStore.h"
#include "platform/grid/Grid.h"

namespace corp {

// ---- Writing -------------------------------------------------------------------------------
// A name, unit or code text as a separator file may hold it: ",", "，" and "┊" become a blank,
// "|" becomes "｜", line breaks become a blank; blanks at the ends trimmed.
std::string FieldText(std::string_view text);
// A note or a record text (a line of its own or its line's tail): line breaks become a blank.
std::string LineText(std::string_view text);

// Brings the resource of an enterprise row of the resource grid into the store, as the resource
// dialog's OK does: a named row becomes the code's enterprise resource, a row whose name was
// emptied frees the code. Rows of budget resources and codes outside 2..2499 change nothing.
void StoreResourceRow(const grid::Grid& resources, int r, ResourceStore& store);

// qydeglj.dpp: the enterprise resources 2..2499 in code order. A code the grid lists is taken
// from its row (written when the row is "企业" and named, which also updates the store); a code
// the grid does not list keeps the store's enterprise resource, so a filtered list loses nothing.
std::vector<std::string> ResourceLines(const grid::Grid& resources, ResourceStore& store);

// Colours "代号" red on quota rows with quantity 0 and "定额说明" red on quota rows with a note
// (both black first). True when no quota row has quantity 0.
bool CheckQuotaRows(grid::Grid& quotas);
std::vector<std::string> NamesLines(const grid::Grid& quotas);
std::vector<std::string> NotesLines(const grid::Grid& quotas);
std::vector<std::string> DataLines(const grid::Grid& quotas);
// qydezh.dpp, ordered by main quota number (rows of equal number keep their grid order), as the
// estimating program's search stops at the first larger number.
std::vector<std::string> CombinationLines(const grid::Grid& combinations);

// Replaces the files (relative names) as one set: every temporary file is written before the
// first is renamed, so a failure leaves all the old files whole. Raises vb::Error.
void WriteLibraryFiles(const std::string& programFolder,
                       const std::vector<std::pair<std::string_view, std::vector<std::string>>>& files);

// ---- Reading -------------------------------------------------------------------------------
// A line that holds a byte sequence the codec could not decode or a control character cannot
// have been written by the editor: it is reported and left out rather than shown as data.
bool IsDamagedLine(std::string_view line);
// The lines of a library file without its damaged ones; each left-out line is added to `skipped`
// as "<file> 第<n>行", and itself to `damaged` when given. Raises vb::Error as text::ReadLines does.
std::vector<std::string> ReadLibraryLines(const std::string& programFolder, std::string_view relative,
                                          std::vector<std::string>& skipped,
                                          std::vector<std::string>* damaged = nullptr);
// Empties a grid to its caption row and 9 empty rows, as it stands before it is first filled.
void ClearGrid(grid::Grid& g);
// The names lines into rows 1..n (then n + 2 rows); an empty list leaves the grid as it was.
void FillNames(grid::Grid& quotas, const std::vector<std::string>& lines);
// Each data / notes line goes to the row of its number, looked for from the row the previous
// line matched and then from the top, so lines out of the names order are kept too. The
// number of lines that matched no row comes back, and the lines themselves in `left` when given.
int FillData(grid::Grid& quotas, const std::vector<std::string>& lines, std::vector<std::string>* left = nullptr);
int FillNotes(grid::Grid& quotas, const std::vector<std::string>& lines, std::vector<std::string>* left = nullptr);
void FillCombinations(grid::Grid& combinations, const std::vector<std::string>& lines);
int FillCombinationNames(grid::Grid& combinations, const std::vector<std::string>& namesLines);

// The value of a quota grid row's "代号" and its classes.
bool IsHeadingNumber(double v);  // a whole multiple of 10000 (0 included)
bool IsQuotaNumber(double v);    // not a whole multiple of 1000

// Renumbers column 0 of rows 1..last.
void Renumber(grid::Grid& g);

}  // namespace corp
