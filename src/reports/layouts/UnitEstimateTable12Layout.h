#pragma once
// The page layout of table 12 (ylb12, ylb121): the unit estimate sheet of the item shown, in
// portrait pages of 30 body rows under the five header facts and the column captions, the widths
// and heights in plain twips whatever the paper. A sheet longer than a page is paged by the
// preview's page buttons.
#include <string_view>
#include <vector>

#include "reports/preview/PageLayout.h"

namespace hyd {

// The columns of a format (Combo1's text): widths in twips and body alignments, one per table
// column.
struct UnitEstimateColumns {
  std::vector<double> widths;
  std::vector<int> align;
};
UnitEstimateColumns UnitEstimateColumnsOf(std::string_view format);

class UnitEstimateTable12Layout : public PageLayout {
 public:
  void Draw(frmdyyl& preview) const override;
  void DrawPage(frmdyyl& preview) const override;
};

}  // namespace hyd
