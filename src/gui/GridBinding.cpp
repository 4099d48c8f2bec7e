// The grid control on a form: a GridView following the grid's batched host notice.
#include <QTableView>

#include "gui/Bindings.h"
#include "gui/GridView.h"
#include "platform/grid/Grid.h"

namespace gui {

namespace {

class GridBinding : public ControlBinding {
 public:
  GridBinding(FormWindow& w, grid::Grid& g) : ControlBinding(w, g), grid_(g) {
    view_ = new GridView(g);
    SetWidget(view_);
  }
  void ApplyAll() override {
    ControlBinding::ApplyAll();
    view_->Model().Rebuild();
  }
  void ControlDestroyed(ui::Control& control) override {
    view_->Detach();
    ControlBinding::ControlDestroyed(control);
  }
  // The view reads the grid itself: it lets go too.
  void Detach() override {
    view_->Detach();
    ControlBinding::Detach();
  }

 protected:
  void Apply(int aspect) override {
    if (aspect >= grid::kAspectCells) {
      view_->Model().Changed(grid_.Notice());
      return;
    }
    ControlBinding::Apply(aspect);
    if (aspect == ui::kAspectLook || aspect == ui::kAspectGeometry) view_->Model().Rebuild();
  }
  void ApplyLook() override {
    ControlBinding::ApplyLook();
    view_->setToolTip(QString());
    view_->Table()->setToolTip(Widget()->toolTip());
  }

 private:
  grid::Grid& grid_;
  GridView* view_;
};

}  // namespace

std::unique_ptr<ControlBinding> MakeGridBinding(FormWindow& window, ui::Control& control) {
  if (auto* g = dynamic_cast<grid::Grid*>(&control)) return std::make_unique<GridBinding>(window, *g);
  return nullptr;
}

}  // namespace gui
