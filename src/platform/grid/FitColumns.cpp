#include "platform/grid/FitColumns.h"

#include <algorithm>

#include "platform/ui/Application.h"

namespace grid {
namespace {

// Two pixels of frame each side and a vertical scroll bar of 16 pixels, in twips.
constexpr double kFrameAndScrollBar = (2 * 2 + 16) * 15;

}  // namespace

double WidthForAllColumns(const Grid& g) {
  double width = 0;
  for (int c = 0; c < g.Cols(); ++c)
    if (g.IsColShown(c)) width += g.ColWidth(c);
  return width + kFrameAndScrollBar;
}

void WidenToShowColumns(ui::Form& form, const Grid& g) {
  const double lacking = WidthForAllColumns(g) - g.Width();
  if (lacking <= 0) return;
  const double screen = form.App().ScreenWidth();
  const double width = screen > 0 ? std::min(form.Width() + lacking, screen) : form.Width() + lacking;
  if (width > form.Width()) form.Move(form.Left(), form.Top(), width, form.Height());
}

}  // namespace grid
