#pragma once
// Mix rows of the price window's mix grid: their pricing from the materials' capped prices, the
// composition text they stand for, and the conversions between sand kinds.
#include <optional>
#include <string>

#include "platform/grid/Grid.h"
#include "quota/ResourceTables.h"

namespace hyd::pricing {

// Prices mix row `r` (codes 550..950) from the prices in `t`: the unrounded budget price and
// difference into `t`, both rounded to cents into the row's price and difference columns; with
// storeComposition, the row's composition into MixComposition. False for a row of another code.
bool PriceMixRow(grid::Grid& g, int r, ResourceTables& t, bool storeComposition = true);

// "code,name,c1,q1,…,-1" of the row: pairs whose code and quantity are not 0, numbers in their
// short form (.35).
std::string MixCompositionText(const grid::Grid& g, int r);

enum class SandTarget { kMedium, kFine, kGradeOne, kGradeTwo, kGradeThree, kPlainCoarse };

struct SandConversion {
  bool priced = false;          // the row was priced (and its composition stored)
  std::string refusal;          // the message of a refused conversion, or empty
};

// Converts the sand of mix row `r` and prices it as the conversions of the mix menu do.
SandConversion ConvertSand(grid::Grid& g, int r, SandTarget target, ResourceTables& t);

}  // namespace hyd::pricing
