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
  PreviewBinding(FormWindow& w, print::PrintView& view) : ControlBinding(w, view) {
    auto* widget = new PreviewWidget();
    SetWidget(widget);
    QObject::connect(widget, &PreviewWidget::MouseDown, widget, [this](int button, int shift, float x, float y) {
      if (!Alive()) return;
      ReportZoom();
      Model().UserMouseDown(button, shift, x, y);
    });
  }
  bool Keepable() const override { return true; }
  void Park() override { Preview().Clear(); }
  void ApplyAll() override {
    ControlBinding::ApplyAll();
    ApplyZoom();
    Preview().SetDocument(Model().Doc());
    ReportZoom();
  }

 protected:
  void Apply(int aspect) override {
    ControlBinding::Apply(aspect);
    if (aspect == print::PrintView::kAspectPages) {
      Preview().SetDocument(Model().Doc());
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
    if (Model().Mode() == print::kZoomFree) Preview().SetZoom(Model().Zoom());
    else Preview().SetMode(Model().Mode());
  }
  // The zoom a mode gave, for the model's zoom steps.
  void ReportZoom() { Model().ZoomApplied(Preview().Zoom()); }

  print::PrintView& Model() const { return static_cast<print::PrintView&>(GetControl()); }
};

}  // namespace

std::unique_ptr<ControlBinding> MakePreviewBinding(FormWindow& window, ui::Control& control) {
  if (auto* view = dynamic_cast<print::PrintView*>(&control)) return std::make_unique<PreviewBinding>(window, *view);
  return nullptr;
}

}  // namespace gui
