#pragma once
// The quota rows a calculation priced without part or all of their cost: a mix placeholder never
// replaced by a mix, a resource used without a budget price, a quota without composition data, a
// costing that failed. The run keeps one list of them; the calculation report lists every row and
// the end of the run says that the total is short, so nothing is left out in silence.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "calc/RowCosting.h"
#include "calc/RowNumbers.h"
#include "platform/grid/Grid.h"
#include "quota/ResourceTables.h"

namespace hyd::calc {

// What a row was priced without, one text for all the rows that lack the same: a long project
// whose rows all lack one price lists that reason for every row without a copy a row.
class SharedReason {
 public:
  SharedReason() = default;
  SharedReason(std::string text) : text_(std::make_shared<const std::string>(std::move(text))) {}
  SharedReason(const char* text) : SharedReason(std::string(text)) {}
  const std::string& Text() const { return text_ ? *text_ : kNone; }
  // The same text, shared: two reasons made from one.
  bool SharedWith(const SharedReason& other) const { return text_ == other.text_; }

 private:
  static inline const std::string kNone;
  std::shared_ptr<const std::string> text_;
};

// A row is listed by its number: its name and quota number are read from the worksheet when the
// list is written (a long project lists tens of thousands of rows, and copying their texts as
// they are priced would cost more than the list itself).
struct UnpricedRow {
  int row = 0;          // the row number the list gives, as the row stood when it was priced
  int at = 0;           // where the row stands now (rows removed above it since move it up)
  SharedReason reason;  // what the row was priced without
};

// The listed row's name and quota number, trimmed, as `sheet` holds them now. The views stand
// until the worksheet next changes.
struct UnpricedRowTexts {
  std::string_view name, quotaNumber;
};
UnpricedRowTexts TextsOf(const grid::Grid& sheet, const UnpricedRow& row);

// What a costing counted at 0, in words, with the codes and names; empty when nothing. `adjusted`:
// the composition is the row's adjusted one, not the library's.
std::string UnpricedReason(const UnpricedResources& unpriced, bool adjusted, const ResourceTables& tables);

// The report's list: its heading, then one numbered line per row; empty when there is no row.
// With `limit`, the first `limit` rows and a line with the count of them all (for the main
// window's information box, which the whole list of a long project would only slow down).
std::string UnpricedRowsSection(const std::vector<UnpricedRow>& rows, const grid::Grid& sheet,
                                std::size_t limit = SIZE_MAX);

// The report's list as the last run wrote it, with the rows it was written from: a run that lists
// the same rows for the same reasons, each the row of that run, its texts unchanged, takes it as
// it stands instead of writing every line again.
class UnpricedRowsSectionKept {
 public:
  // What a run knows of its rows against the last completed run (RunContext's).
  struct Rows {
    const std::vector<RowNumbers>& numbers;  // RowNumbers::unchanged
    const std::vector<int32_t>& from;        // the row of that run each row is (empty: its own)
    uint64_t takenFrom = 0;                  // that run's version, 0 when nothing was taken
    uint64_t version = 0;                    // this run's
  };
  // UnpricedRowsSection(rows, sheet).
  const std::string& Section(const std::vector<UnpricedRow>& rows, const grid::Grid& sheet, const Rows& known);

 private:
  bool Holds(const std::vector<UnpricedRow>& rows, const Rows& known) const;
  std::string text_;
  uint64_t version_ = 0;  // of the run that wrote it
  std::vector<UnpricedRow> rows_;
};

// The message that ends a completed run with unpriced rows, with `otherProblemRows` rows that
// could not be computed as asked, or with fee classes in use that have no rates (lines of
// UnsetFeeClasses); empty when there is none of them.
std::string UnpricedRowsMessage(const std::vector<UnpricedRow>& rows, const grid::Grid& sheet,
                                std::size_t otherProblemRows, const std::vector<std::string>& unsetFeeClasses = {});

// The report's list of the fee classes in use without rates; empty when there is none.
std::string UnsetFeeClassesSection(const std::vector<std::string>& unsetFeeClasses);

// The labour in use that is still priced at the program's default (26) rather than at a price
// the user gave, with its limit price, as one sentence; empty when there is none.
std::string DefaultLabourPricesText(const ResourceTables& tables);

}  // namespace hyd::calc
