#pragma once
// The print preview's part of the program: its window slot, the page builder table, and the
// report window it previews. program.Module<PreviewWindows>() holds one per program.
//
// The report window provides the page source (SetSource); until one is set the preview commands
// say that there is nothing to preview.
#include <functional>

#include "platform/ui/FormSlot.h"
#include "reports/preview/PageLayoutTable.h"
#include "reports/preview/ReportPageSource.h"
#include "reports/preview/frmdyyl.h"

namespace hyd {

class HydBudget;

class PreviewWindows {
 public:
  explicit PreviewWindows(HydBudget& program);

  // Where the preview reads the report from; called each time a preview window is built.
  void SetSource(std::function<ReportPageSource*()> source) { source_ = std::move(source); }
  ReportPageSource* Source() const { return source_ ? source_() : nullptr; }

  PageLayoutTable Layouts = DefaultPageLayouts();
  ui::FormSlot<hyd::frmdyyl> frmdyyl;

  // 预览: the preview, modal over the report window.
  void ShowPreview();
  // 打印: every sheet through a preview that is loaded, never shown, and unloaded afterwards.
  void PrintAll();

 private:
  HydBudget& program_;
  std::function<ReportPageSource*()> source_;
};

}  // namespace hyd
