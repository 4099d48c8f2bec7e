#include "gui/Bindings.h"

namespace gui {

std::unique_ptr<ControlBinding> MakeBinding(FormWindow& window, ui::Control& control) {
  using Factory = std::unique_ptr<ControlBinding> (*)(FormWindow&, ui::Control&);
  // The grid first: it is a control of its own kind, not one of the common ones.
  static const Factory factories[] = {MakeGridBinding, MakeButtonBinding, MakeTextBinding,  MakeListBinding,
                                      MakeTabBinding,  MakeTreeBinding,   MakeBarBinding,   MakeStaticBinding,
                                      MakePreviewBinding};
  for (Factory make : factories)
    if (auto binding = make(window, control)) return binding;
  return nullptr;
}

}  // namespace gui
