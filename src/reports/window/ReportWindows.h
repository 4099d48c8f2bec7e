#pragma once
// The report part's windows and tables on the program object:
//   program.Module<hyd::ReportWindows>().frmdywj        the report window (loaded on first touch)
//   program.Module<hyd::ReportWindows>().Builders       the report builders by number
#include <memory>

#include "platform/ui/FormSlot.h"
#include "reports/window/ReportBuilderTable.h"
#include "reports/window/ReportWindowPageSource.h"
#include "reports/window/frmdywj.h"

namespace hyd {

class HydBudget;

struct ReportWindows {
  explicit ReportWindows(HydBudget& program);
  ReportBuilderTable Builders;
  ui::FormSlot<hyd::frmdywj> frmdywj;

  // The open report window as the preview's page source; nullptr while it is not loaded.
  ReportPageSource* PageSource();

 private:
  std::unique_ptr<ReportWindowPageSource> source_;
  const hyd::frmdywj* sourceWindow_ = nullptr;
};

}  // namespace hyd
