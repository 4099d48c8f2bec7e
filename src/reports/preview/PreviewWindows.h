#pragma once
// The print preview's part of the program: its window slot, the page builder table, and the
// report window it previews. program.Module<PreviewWindows>() holds one per program.
//
// The report window sets itself as the page source (SetSource); while there is none, or it is not
// loaded, the preview commands fail and the report window's buttons say so.
#include <functional>
#include <memory>

#include "platform/ui/FormSlot.h"
#include "reports/preview/PageLayoutTable.h"
#include "reports/preview/ReportPageSource.h"
#include "reports/preview/frmdyyl.h"

namespace hyd {

class HydBudget;

class PreviewWindows {
 public:
  explicit PreviewWindows(HydBudget& program);

  // Where the preview reads the report from (nullptr: nothing to preview); asked each time a
  // preview window is built.
  void SetSource(std::function<ReportPageSource*()> source) { source_ = std::move(source); }
  ReportPageSource* Source();

  PageLayoutTable Layouts = DefaultPageLayouts();
  ui::FormSlot<hyd::frmdyyl> frmdyyl;

  // 预览: the preview, modal over the report window. Raises when there is nothing to preview.
  void ShowPreview();
  // 打印 and 连打: every sheet through a preview that is loaded, never shown, and unloaded after.
  void PrintAll();
  // 打印本页: the current sheet (of a multi-page sheet its first page) drawn on the hidden
  // preview and printed; a printer failure raises.
  void PrintSheet();

 private:
  // Unloads the hidden preview on every path.
  void UnloadPreview();

  HydBudget& program_;
  std::function<ReportPageSource*()> source_;
};

}  // namespace hyd
