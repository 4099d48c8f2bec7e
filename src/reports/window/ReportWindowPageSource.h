#pragma once
// The report window as the print preview's page source: the preview and its page layouts read the
// open window's grid, sheets and options through it, and step the item navigators through it.
#include "reports/preview/ReportPageSource.h"

namespace hyd {

class frmdywj;

class ReportWindowPageSource : public ReportPageSource {
 public:
  explicit ReportWindowPageSource(frmdywj& window) : window_(window) {}

  int CurrentReportNo() const override;
  int CurrentSheetNo() const override;
  void SetCurrentSheetNo(int sheet) override;
  int SheetCount() const override;
  const grid::Grid& ReportGrid() const override;
  ReportPageOptions Options() const override;
  void ChooseItem(ItemBox box, int index) override;
  std::string CompileDate() const override;
  std::string ResourceName(int code) const override;
  std::string ResourceUnit(int code) const override;
  double ResourceBudgetPrice(int code) const override;
  ui::Form* OwnerForm() override;

 private:
  frmdywj& window_;
};

}  // namespace hyd
