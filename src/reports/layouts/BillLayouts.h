#pragma once
// The page layouts of the tender tables of a bill of quantities: 附01 in its seven variants (the
// chapter-paged ones 0, 1, 3 and 4, and the 31-row windows 2, 5 and 6), 附02, 附09, 附10 and the
// three day-work unit-price tables 附10-1 to 附10-3. Each variant is a description drawn by one
// of two procedures; the day-work tables are one procedure with three descriptions. Beside them
// the pages both kinds of project print: 附04, 附05 in its three layouts, and the cover 附30.
#include <string>
#include <vector>

#include "reports/layouts/EstimatePage.h"
#include "reports/preview/PageLayout.h"
#include "reports/preview/PageLayoutTable.h"

namespace hyd {

// Registers the layouts of reports 21 (by variant), 22, 24, 25, 29, 30, 44 to 46 and 60.
void RegisterBillLayouts(PageLayoutTable& table);

// 附01 printed chapter by chapter: the sheet numbers of the report grid's column 7.
struct ChapterBillPlan {
  enum class Title { kPriceList, kNumberAndName, kTitleBox, kChapterBill };
  Title title = Title::kPriceList;
  std::vector<double> widths;      // twips, one per table column; grid columns 0 on are copied
  std::vector<int> bodyAlign;      // one per table column
  int headerRows = 1;
  std::vector<HeaderCell> header;  // the caption cells
  bool ownHead = false;            // the head line of Text12(2) and (3) instead of the page frame's
  bool pageNumberLine = false;     // under the head line, when "有页号" is ticked
  bool grandTotalRow = false;      // "工程总造价" and the bill total right under the captions
  bool closesChapter = true;       // a total row on the sheet where the chapter ends
  std::string closingLabel = "合  计", closingLabelWithoutChapter = "合  计", closingUnit;
  bool closingLabelCentred = true;
  double rowHeight = 360;
};

class ChapterBillLayout : public PageLayout {
 public:
  explicit ChapterBillLayout(ChapterBillPlan shape) : shape_(std::move(shape)) {}
  void Draw(frmdyyl& preview) const override;

 private:
  ChapterBillPlan shape_;
};

// 附01 cut into windows of 31 grid rows, whatever the chapters.
struct WindowBillPlan {
  int tableRows = 34;
  bool grandTotalRow = true;     // row 2: "工程总造价" and the bill total
  bool closingTotal = false;     // the last sheet ends with 标底价 (or the tender price row's name)
  bool shortensNames = true;     // the long-name rule of 截除03表过长的项目名称
};

class WindowBillLayout : public PageLayout {
 public:
  explicit WindowBillLayout(WindowBillPlan shape) : shape_(shape) {}
  void Draw(frmdyyl& preview) const override;

 private:
  WindowBillPlan shape_;
};

// One day-work unit-price table: the grid rows whose item code lies in [firstCode, lastCode).
struct DayWorkPagePlan {
  std::vector<double> widths;
  std::vector<std::string> captions;
  int firstCode = 100, lastCode = 200;
  std::string subtotalLabel;
  int labelSpan = 4;
  std::string errorText;
};

class DayWorkPriceLayout : public PageLayout {
 public:
  explicit DayWorkPriceLayout(DayWorkPagePlan shape) : shape_(std::move(shape)) {}
  void Draw(frmdyyl& preview) const override;

 private:
  DayWorkPagePlan shape_;
};

class TotalPriceLayout : public PageLayout {
 public:
  void Draw(frmdyyl& preview) const override;
};

// 附04: 30 grid rows a sheet, landscape, every size times the paper's scale.
class CheckTableLayout : public PageLayout {
 public:
  void Draw(frmdyyl& preview) const override;
};

// 附05: 31 grid rows a sheet, portrait; widths, body alignment and bold rows by the layout.
class BillFormLayout : public PageLayout {
 public:
  void Draw(frmdyyl& preview) const override;
};

// 附30: the cover's nine lines as paragraphs, without table or page frame.
class CoverLayout : public PageLayout {
 public:
  void Draw(frmdyyl& preview) const override;
};

}  // namespace hyd
