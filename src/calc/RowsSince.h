#pragma once
// The worksheet's rows as they stand against their stamps (grid::Grid::RowStamp) of an earlier
// moment: one walk over the stamps, which everything kept from that moment follows (the row
// numbers of the last completed run, what the collection found in each row).
#include <cstdint>
#include <span>
#include <vector>

#include "platform/grid/Grid.h"

namespace hyd::calc {

struct RowsSince {
  uint64_t version = 0;       // the text version of the moment followed from
  uint64_t at = 0;            // the grid's text version when walked
  std::size_t rowsThen = 0;   // the stamps kept then
  std::vector<uint64_t> now;  // every row's stamp at `at`
  // Every row where it was but for rows written or made since (stamps later than `version`),
  // which `written` lists in order.
  bool inPlace = false;
  std::vector<int32_t> written;
  // Not in place: the row of that moment that each row is, -1 a row written or made since.
  std::vector<int32_t> from;

  // Whether this is the walk of `sheet` as it stands from the `rows` stamps kept at version
  // `since` (no grid shows a version another shows: the stamps are the same).
  bool Of(const grid::Grid& sheet, uint64_t since, std::size_t rows) const {
    return version != 0 && version == since && at == sheet.TextVersion() && rowsThen == rows;
  }
};

// The rows of `sheet` against the stamps `then` kept at text version `version` (each row's, no
// two alike).
RowsSince FollowStamps(const grid::Grid& sheet, std::span<const uint64_t> then, uint64_t version);

}  // namespace hyd::calc
