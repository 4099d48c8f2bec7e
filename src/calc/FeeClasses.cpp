/*
 * Assigns fee classes to the quota rows and copies the three rates of each class into the
 * worksheet. Subzdqf turns the project category into a base, asks which rows to take and hands
 * both to AssignFeeClasses. That function works in two passes: it first plans and checks every
 * row, then writes. A problem found while planning comes back as a message with the sheet still
 * untouched, and the project is marked modified only after a run without one.
 */
#include "calc/FeeClasses.h"

#include <cmath>
#include <exception>
#include <vector>

#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/vb/Numbers.h"
#include "project/ProjectRecords.h"
#include "shared/WorksheetColumns.h"
#include "shared/records/ProjectState.h"

namespace hyd::calc {

namespace col = worksheet_columns;

namespace {

// With 50 grid rows the last covered row is 46 for project kinds 1 and 3, and 49 otherwise.
// Sub-kind 88 is tested last because it overrides the kind.
int LastCoveredRow(const grid::Grid& sheet, const ProjectState& state) {
  int n = sheet.Rows() - 1;
  if (state.ProjectKind == 1 || state.ProjectKind == 3) n = sheet.Rows() - 4;
  if (state.ProjectSubKind == 88) n = sheet.Rows() - 1;
  return n;
}

double CellValue(const grid::Grid& sheet, int r, int c) { return vb::Val(sheet.TextMatrix(r, c)); }

// One decision of the planning pass. writeName is false for a row that keeps its class text and
// only has its rates renewed.
struct PlannedRow {
  int row = 0;
  int feeClass = 0;
  bool writeName = false;
};

// A rate of 0 is written as an empty cell.
std::string RateText(double rate) { return rate != 0 ? vb::CStr(rate) : std::string(); }

}  // namespace

std::optional<FeeClassProblem> AssignFeeClasses(grid::Grid& sheet, const FeeRateSet& fees,
                                                const ProjectState& state, const FeeClassRun& run) {
  const int n = LastCoveredRow(sheet, state);
  std::vector<PlannedRow> plan;
  for (int i = 1; i <= n; ++i) {
    const double q = CellValue(sheet, i, col::QuotaNumber);
    if (q < 10000) continue;
    const bool blankClass = text::Trim(sheet.TextMatrix(i, col::FeeClass)).empty();
    // After the answer Yes, a row with any class text is passed over, and its rates stay as they
    // are too.
    if (run.onlyRowsWithoutClass && !blankClass) continue;
    const WorkType type = WorkTypeOf(sheet.TextMatrix(i, col::LibraryTag), q);
    // A row without a known work type has no class to derive, so the class already in its cell is
    // used.
    PlannedRow planned{i, 0, type != WorkType::kNone};
    if (planned.writeName) {
      planned.feeClass = FeeClassOf(type, run.categoryBase);
    } else {
      // The cell is read as a number, so blank or non-numeric text counts as class 0; a fraction
      // goes to the nearest whole class.
      const double k = std::nearbyint(CellValue(sheet, i, col::FeeClass));
      // The class indexes the rate table in the second pass, so it must be in range before it is
      // planned.
      if (k < 0 || k > FeeRateSet::kMaxClass)
        return FeeClassProblem{i, "第" + std::to_string(i) + "行的取费类别“" +
                                      text::Trim(sheet.TextMatrix(i, col::FeeClass)) +
                                      "”不在0到35之间，请改正后再自动取费。"};
      planned.feeClass = static_cast<int>(k);
    }
    plan.push_back(planned);
  }
  // Nothing is written before this point; keep every check that can refuse a row in the loop
  // above.
  for (const PlannedRow& p : plan) {
    if (p.writeName) sheet.SetTextMatrix(p.row, col::FeeClass, fees.FeeClassNames[p.feeClass]);
    sheet.SetTextMatrix(p.row, col::MeasuresRate, RateText(fees.FeeRateTable[FeeRateSet::MeasuresRateIndex(p.feeClass)]));
    sheet.SetTextMatrix(p.row, col::SiteFundsRate, RateText(fees.FeeRateTable[FeeRateSet::SiteRateIndex(p.feeClass)]));
    sheet.SetTextMatrix(p.row, col::IndirectRate, RateText(fees.FeeRateTable[FeeRateSet::IndirectRateIndex(p.feeClass)]));
  }
  return std::nullopt;
}

void Subzdqf(HydBudget& program) {
  ui::Host& host = program.GetHost();
  ModPubVar& pub = program.ModPubVar;
  try {
    const std::string& category = pub.ProjectRecords.ProjectProperties.ProjectCategory;
    const std::optional<int> base = CategoryBase(category);
    if (!base) {
      // An unknown category would silently price every row with category one's classes.
      host.MsgBox("工程类别“" + text::Trim(category) +
                      "”无法识别，自动取费只认一类工程、二类工程和三类工程。" + "\r\n" +
                      "请在工程属性中选定工程类别后再自动取费。",
                  ui::kOkOnly, ui::kInformation, "问题提示");
      return;
    }
    // Yes takes only the rows without a class, No takes all quota rows, and any other answer
    // leaves without a change.
    const int answer = host.MsgBox(std::string("对没有设置项取费(Y),对所有定额按设置分项取费(N)或取消") +
                                       "\r\n\r\n" + "取费后请您再检查一次!(补充定额不参加取费)",
                                   ui::kYesNoCancel, ui::kInformation, "问题提示");
    if (answer != ui::kAnswerYes && answer != ui::kAnswerNo) return;
    const FeeClassRun run{answer == ui::kAnswerYes, *base};
    const std::optional<FeeClassProblem> problem =
        AssignFeeClasses(program.frmzhuct->VSFlexGrid1, pub.ProjectRecords.FeeRateSet, pub.ProjectState, run);
    if (problem) {
      host.MsgBox(problem->message, ui::kOkOnly, ui::kInformation, "问题提示");
      return;
    }
    pub.ProjectState.ProjectModified = 1;
  } catch (const std::exception&) {
    host.MsgBox("在对定额进行自动取费时出错，请再试试。", ui::kOkOnly, ui::kInformation, "问题提示");
  }
}

}  // namespace hyd::calc
