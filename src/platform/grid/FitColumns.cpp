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

double WidthLacking(const ui::Form& form, const Grid& g) {
  const double lacking = WidthForAllColumns(g) - g.Width();
  if (lacking <= 0) return 0;
  const double screen = form.App().ScreenWidth();
  const double width = screen > 0 ? std::min(form.Width() + lacking, screen) : form.Width() + lacking;
  return std::max(0.0, width - form.Width());
}

void WidenToShowColumns(ui::Form& form, const Grid& g) {
  const double more = WidthLacking(form, g);
  if (more > 0) form.Move(form.Left(), form.Top(), form.Width() + more, form.Height());
}

void WidenLayoutToShowColumns(ui::Form& form, Grid& g, std::initializer_list<ui::Control*> holders,
                              std::initializer_list<ui::Control*> followers) {
  const auto more = static_cast<float>(WidthLacking(form, g));
  if (more <= 0) return;
  form.Move(form.Left(), form.Top(), form.Width() + more, form.Height());
  g.SetWidth(g.Width() + more);
  for (ui::Control* c : holders) c->SetWidth(c->Width() + more);
  for (ui::Control* c : followers) c->SetLeft(c->Left() + more);
}

}  // namespace grid
