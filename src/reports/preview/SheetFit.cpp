/*
 * Brings a sheet that spills over back onto one page by taking height from its last table. The
 * one-argument form decides whether the sheet qualifies and finds the empty rows at its foot; the
 * other then hides such rows and, if that isn't enough, shrinks the body once. Each change is
 * followed by a new pagination, since only that shows whether the sheet fits.
 */
#include "reports/preview/SheetFit.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>

#include "platform/print/Layout.h"
#include "platform/ui/Host.h"
#include "platform/vb/Error.h"

namespace hyd {

using print::TableSetting;

namespace {

// The lowest edge of any text or cell on the page, 0 for an empty page.
double BottomOf(const print::Page& page) {
  double bottom = 0;
  for (const print::PageText& t : page.texts) bottom = std::max(bottom, t.y + t.height);
  for (const print::PageCell& c : page.cells) bottom = std::max(bottom, c.y + c.height);
  return bottom;
}

}  // namespace

// The reference points into the document's own blocks, so it is good only as long as they are.
const print::Table& LastTable(const print::Document& doc) {
  for (auto it = doc.Blocks().rbegin(); it != doc.Blocks().rend(); ++it)
    if (const auto* t = std::get_if<print::Table>(&*it)) return *t;
  throw vb::Error(vb::kSubscriptOutOfRange);
}


void FitSheetOnOnePage(print::Document& doc, const std::vector<int>& padding, int firstBody, int lastBody) {
  std::size_t hidden = 0;
  bool shrunk = false;
  while (true) {
    double spill = 0;
    {
      // The layout the document keeps (the preview shows it when it fits); let go before the rows
      // change, so that the content is not copied for it.
      print::Pagination pages(doc);
      if (pages.Count() <= 1) return;
      // Adds up how far the content reaches below the top margin on every page after the first.
      for (int p = 1; p < pages.Count(); ++p) spill += std::max(0.0, BottomOf(pages.At(p)) - doc.marginTop);
    }
    // Even an extra page with nothing on it asks for one twip, so each pass gives up at least one
    // row while there are any.
    spill = std::max(spill, 1.0);
    const print::Table& t = LastTable(doc);
    if (hidden < padding.size()) {
      for (double freed = 0; freed < spill && hidden < padding.size();) {
        // Counts from the back of the list, so the lowest row goes first.
        const int r = padding[padding.size() - 1 - hidden++];
        freed += t.RowHeight(r).value_or(0);
        doc.SetTableCell(TableSetting::kRowHeight, 0.0, {r, 1, r, t.Cols()});
      }
      continue;
    }
    // The shrinking is tried once; if the sheet still spills after it, it stays on several pages.
    if (shrunk) return;
    shrunk = true;
    std::vector<int> rows;
    double height = 0;
    for (int r = firstBody; r <= std::min(lastBody, t.Rows()); ++r)
      if (t.RowHeight(r).value_or(0) > 0) {
        rows.push_back(r);
        height += *t.RowHeight(r);
      }
    if (rows.empty() || height <= spill) return;
    // With 9000 twips of body and 900 of spill the factor is 0.9, so a row of 400 becomes 360, but
    // never less than one line in the font of its first cell.
    const double factor = (height - spill) / height;
    for (int r : rows) {
      const double line = doc.Host().TextHeight(t.At(r, 1).font) + 2 * print::kCellPadY;
      doc.SetTableCell(TableSetting::kRowHeight, std::max(line, std::floor(*t.RowHeight(r) * factor)), {r, 1, r, t.Cols()});
    }
  }
}

void FitSheetOnOnePage(print::Document& doc) {
  const auto tables = std::count_if(doc.Blocks().begin(), doc.Blocks().end(),
                                    [](const print::Block& b) { return std::holds_alternative<print::Table>(b); });
  if (tables != 1 || doc.PageCount() <= 1) return;
  const print::Table& t = LastTable(doc);
  // A sheet laid out longer than a page before any row grew stays as it was laid out.
  print::Document bare = doc;
  // Blanking texts without line breaks in the copy takes away the growth from wrapping; cells with
  // breaks of their own keep their lines.
  for (int r = 1; r <= t.Rows(); ++r)
    for (int c = 1; c <= t.Cols(); ++c)
      if (t.At(r, c).text.find_first_of("\r\n") == std::string::npos)
        bare.SetTableCell(TableSetting::kText, std::string(), {r, c});
  if (bare.PageCount() > 1) return;
  std::vector<int> padding;
  // Walks up from the foot to the first row with text and never reaches the header. With 31 rows
  // and text down to row 23, the padding is rows 24 to 31, inserted at the front to stay in
  // top-to-bottom order.
  for (int r = t.Rows(); r >= 2; --r) {
    bool empty = true;
    for (int c = 1; c <= t.Cols() && empty; ++c) empty = t.At(r, c).text.empty();
    if (!empty) break;
    padding.insert(padding.begin(), r);
  }
  FitSheetOnOnePage(doc, padding, 2, t.Rows());
}

}  // namespace hyd
