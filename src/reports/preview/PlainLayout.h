#pragma once
// The plain page layout: draws any report grid as it stands, for reports that have no layout of
// their own yet. The header row holds the grid's caption row(s); the columns are the grid's
// visible columns at the grid's own widths (shrunk together when the table is wider than the
// page, the page turned to landscape when the table is wider than a portrait page); numeric
// columns are right-aligned. The rows of a sheet are the builder's rows a sheet, sized to fit.
// Reports of one item a sheet hold only that item in the grid: their sheet is drawn from the first
// body row, and the multi-page ones page through the preview's page windows.
#include "reports/preview/PageLayout.h"
#include "reports/preview/SheetTableLayout.h"

namespace hyd {

class PlainLayout : public PageLayout {
 public:
  // rowsPerSheet: as the report's table builder counts its sheets; captionRows: the grid's rows
  // of captions above the body (1 or 2).
  explicit PlainLayout(int rowsPerSheet = 30, int captionRows = 1)
      : rowsPerSheet_(rowsPerSheet), captionRows_(captionRows) {}
  void Draw(frmdyyl& preview) const override;
  void DrawPage(frmdyyl& preview) const override;

  // The description the plain layout draws the current report grid with.
  SheetTableSpec SpecFor(const frmdyyl& preview) const { return SpecFor(preview, rowsPerSheet_); }
  SheetTableSpec SpecFor(const frmdyyl& preview, int rowsPerSheet) const;

 private:
  static int FirstPageRow(const frmdyyl& preview);

  int rowsPerSheet_, captionRows_;
};

}  // namespace hyd
