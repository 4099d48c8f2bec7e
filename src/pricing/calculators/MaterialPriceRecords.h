#pragma once
// The arithmetic and the stored text of the material price calculator's four sheets: the
// build-up of a bought material's budget price, the weighted routes and sources, and the record
// of each sheet as ResourceTables keeps it. No window here, so the figures can be checked alone.
#include <string>
#include <string_view>
#include <vector>

namespace hyd::matcalc {

// Columns of the build-up sheet (材料单价), from data row 2.
namespace bu {
inline constexpr int Serial = 0, Name = 1, Code = 2, Unit = 3, Price = 4, Place = 5, Mode = 6, Gross = 7, Rate = 8,
                     Distance = 9, Handling = 10, Handlings = 11, Other = 12, Freight = 13, PriceFreight = 14,
                     LossRate = 15, Loss = 16, StoreRate = 17, Store = 18, Packaging = 19, Budget = 20, Cols = 21,
                     FirstRow = 2;
}

// Columns of the self-produced sheet (自采材料), from data row 2; resource pairs from column 10.
namespace sp {
inline constexpr int Serial = 0, Quota = 1, Quantity = 2, Name = 3, Code = 4, Unit = 5, Yard = 6, SiteFee = 7,
                     Plateau = 8, Difference = 9, FirstPair = 10, FirstRow = 2;
}

// The transport sheet's nine cells of a route and the ex-works sheet's three of a source.
inline constexpr int kTransportCells = 9;
inline constexpr int kSourceCells = 3;

inline constexpr std::string_view kTransportModeList = "汽车|火车|船舶|飞机|马车|拖拉机|手推车|自办运输";

// A computed cell of the build-up and self-produced sheets: Int(x × 1000 + 0.50001) / 1000 as
// plain text, empty for exactly 0.
std::string ThousandthsText(double x);

// One material row's build-up, from the cells' numbers.
struct BuildUpInputs {
  double price = 0, gross = 0, rate = 0, distance = 0, handling = 0, handlings = 0, other = 0;
  double lossRate = 0, storeRate = 0, packaging = 0;
};
struct BuildUpResult {
  double freight = 0, priceFreight = 0, loss = 0, store = 0, budget = 0;
};
// Each step goes on with the unrounded value of the step before.
BuildUpResult BuildUp(const BuildUpInputs& in);

// The five freight inputs that 采用运价 writes, from the routes' cells (columns 1 to 9 each).
struct FreightResult {
  double rate = 0, distance = 0, handling = 0, handlings = 0, other = 0;
};
FreightResult WeightedFreight(const std::vector<std::vector<std::string>>& routes);
// The ex-works price that 采用原价 writes, from the sources' cells (columns 1 to 3 each).
double WeightedPrice(const std::vector<std::vector<std::string>>& sources);
// Int(x × 1000 + 0.5) / 1000 as plain text ("0" for 0): how the adopted freight and price are written.
std::string AdoptedText(double x);

// ---- Stored records ----------------------------------------------------------------------------

// The build-up row's 21 cells, each followed by "┊".
std::string BuildUpEntry(const std::vector<std::string>& cells);
// The 21 cells a stored entry gives back: fields trimmed, "┊" alone counts as empty, the budget
// price as the number it begins with (empty for 0).
std::vector<std::string> BuildUpCells(std::string_view entry);

// A self-produced row: its first ten cells, then the pairs as (code, consumption) when the quota
// number is 10000 or more.
struct SelfProducedPair {
  long code = 0;
  std::string consumption;
};
std::string SelfProducedEntry(const std::vector<std::string>& firstTen, const std::vector<SelfProducedPair>& pairs);
struct SelfProducedRecord {
  std::vector<std::string> cells;  // ten cells as the sheet shows them
  std::vector<SelfProducedPair> pairs;
};
// Every pair is kept up to the end mark (a code of 0 or below), also one whose code no longer
// names a resource, so a confirmation never drops what it cannot show by name.
SelfProducedRecord ReadSelfProducedEntry(std::string_view entry);

// A transport or ex-works record: the code, then every cell of the rows before the first row
// whose key cells are all empty. Empty when there is no such row.
std::string SheetEntry(long code, const std::vector<std::vector<std::string>>& rows,
                       const std::vector<int>& keyCells);
// The rows of a stored record (cellsPerRow cells each, the last row padded), and its code. The
// whole record is read, however many rows it holds.
struct SheetRecord {
  double code = 0;
  std::vector<std::vector<std::string>> rows;
};
SheetRecord ReadSheetEntry(std::string_view entry, int cellsPerRow);

// ---- Scheme lines ------------------------------------------------------------------------------

// "code,name,cell,…" of the row's cells (trimmed).
std::string SchemeLine(long code, std::string_view name, const std::vector<std::string>& cells);
// A cell that a scheme loads "as a number": the text of its leading number, empty for 0.
std::string SchemeNumberText(std::string_view field);

}  // namespace hyd::matcalc
