#include "reports/layouts/BillGridIndex.h"

#include <algorithm>
#include <map>
#include <string>
#include <string_view>

#include "platform/grid/Grid.h"
#include "platform/ui/Host.h"
#include "platform/ui/SameFont.h"
#include "platform/vb/Numbers.h"
#include "reports/preview/ReportPageSource.h"

namespace hyd {

namespace {

constexpr int kPageColumn = 7;

// Item numbers are digits with dots, dashes and a level prefix: numbers of one length in the
// same characters but for the digits are as wide as each other where every digit is as wide as
// every other (as in the report fonts), so one of each shape is measured, with its digits as the
// widest digit of the font.
// The shape of `number` into `shape`, which keeps its storage.
void ShapeInto(std::string_view number, std::string& shape) {
  shape.assign(number.data(), number.size());
  for (char& ch : shape)
    if (ch >= '0' && ch <= '9') ch = '0';
}

}  // namespace

const BillGridIndex& BillGridIndex::Of(ReportPageSource& source) {
  const grid::Grid& g = source.ReportGrid();
  if (!source.billIndex || !source.billIndex->Indexes(g)) source.billIndex = std::make_shared<BillGridIndex>(g);
  return *source.billIndex;
}

BillGridIndex::BillGridIndex(const grid::Grid& g)
    : grid_(&g), version_(g.TextVersion()), rows_(g.Rows()), cols_(g.Cols()), page_(std::max(g.Rows(), 1)),
      chapterAbove_(std::max(g.Rows(), 1)) {
  int chapter = 0;
  // A sheet's rows stand one after another: the rows of the sheet of the row above are added to
  // without looking it up again.
  std::vector<int>* rowsOfLast = nullptr;
  double last = 0;
  for (int r = 1; r < g.Rows(); ++r) {
    const double v = vb::Val(GridCell(g, r, kPageColumn));
    page_[r] = v;
    if (v >= 1000) chapter = r;
    chapterAbove_[r] = chapter;
    if (!rowsOfLast || v != last) {
      firstRowOf_.try_emplace(v, r);
      rowsOfLast = &rowsOf_[v];
      last = v;
    }
    rowsOfLast->push_back(r);
  }
}

bool BillGridIndex::Indexes(const grid::Grid& g) const {
  return grid_ == &g && version_ == g.TextVersion() && rows_ == g.Rows() && cols_ == g.Cols();
}

int BillGridIndex::ChapterRowOf(int n) const {
  const int opening = FirstRowOf(1000.0 * n), continued = FirstRowOf(n);
  if (opening > 0 && (continued == 0 || opening < continued)) return opening;
  return continued > 0 ? chapterAbove_[continued] : 0;
}

const std::vector<int>& BillGridIndex::RowsOf(int n) const {
  static const std::vector<int> kNone;
  const auto it = rowsOf_.find(static_cast<double>(n));
  return it == rowsOf_.end() ? kNone : it->second;
}

double BillGridIndex::WidestNumber(ui::Host& host, const ui::FontSpec& font) const {
  for (const Widest& w : widest_)
    if (w.host == &host && ui::SameFont(w.font, font)) return w.width;
  // The widest digit of the font stands for every digit; a font whose digits differ in width
  // still gets no number measured narrower than it prints. Told apart on a run of each: widths
  // come in whole pixels, and digits a tenth of a pixel apart measure alike one by one.
  char widestDigit = '0';
  double digitWidth = 0;
  for (char d = '0'; d <= '9'; ++d)
    if (const double w = host.TextWidth(font, std::string(16, d)); w > digitWidth) {
      digitWidth = w;
      widestDigit = d;
    }
  // Each shape once; a row of the shape of the one before it (most rows) is not looked up.
  std::map<std::string, bool> shapes;
  std::string shape, lastShape;
  for (int r = 1; r < rows_; ++r) {
    const grid::TextRef number = grid_->TextMatrix(r, 0);
    if (number.empty()) continue;
    ShapeInto(number, shape);
    if (shape == lastShape && !shapes.empty()) continue;
    shapes.try_emplace(shape, true);
    lastShape.swap(shape);
  }
  double widest = 0;
  for (const auto& [shape, unused] : shapes) {
    std::string sample = shape;
    std::replace(sample.begin(), sample.end(), '0', widestDigit);
    widest = std::max(widest, host.TextWidth(font, sample));
  }
  widest_.push_back({&host, font, widest});
  return widest;
}

int BillGridIndex::FirstRowOf(double v) const {
  const auto it = firstRowOf_.find(v);
  return it == firstRowOf_.end() ? 0 : it->second;
}

}  // namespace hyd
