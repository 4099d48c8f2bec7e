// The print control of a preview window shown as the preview widget: its document's pages, its
// zoom and zoom modes, and the mouse buttons handed to the model (the right button pops up the
// window's menu there).
#include "gui/Bindings.h"
#include "gui/PreviewWidget.h"
#include "platform/print/PrintView.h"

namespace gui {

namespace {

class PreviewBinding : public ControlBinding {
 public:
  PreviewBinding(FormWindow& w, print::PrintView& view) : ControlBinding(w, view), view_(view) {
    auto* widget = new PreviewWidget();
    SetWidget(widget);
    QObject::connect(widget, &PreviewWidget::MouseDown, widget, [this](int button, int shift, float x, float y) {
      if (!Alive()) return;
      ReportZoom();
      view_.UserMouseDown(button, shift, x, y);
    });
  }
  void ApplyAll() override {
    ControlBinding::ApplyAll();
    ApplyZoom();
    Preview().SetDocument(view_.Doc());
    ReportZoom();
  }

 protected:
  void Apply(int aspect) override {
    ControlBinding::Apply(aspect);
    if (aspect == print::PrintView::kAspectPages) {
      Preview().SetDocument(view_.Doc());
      ReportZoom();
    } else if (aspect == print::PrintView::kAspectZoom) {
      ApplyZoom();
      ReportZoom();
    }
  }
  void ApplyGeometry() override {
    ControlBinding::ApplyGeometry();
    ReportZoom();  // a zoom mode follows the size
  }

 private:
  PreviewWidget& Preview() const { return *static_cast<PreviewWidget*>(Widget()); }
  void ApplyZoom() {
    if (view_.Mode() == print::kZoomFree) Preview().SetZoom(view_.Zoom());
    else Preview().SetMode(view_.Mode());
  }
  // The zoom a mode gave, for the model's zoom steps.
  void ReportZoom() { view_.ZoomApplied(Preview().Zoom()); }

  print::PrintView& view_;
};

}  // namespace

std::unique_ptr<ControlBinding> MakePreviewBinding(FormWindow& window, ui::Control& control) {
  if (auto* view = dynamic_cast<print::PrintView*>(&control)) return std::make_unique<PreviewBinding>(window, *view);
  return nullptr;
}

}  // namespace gui
