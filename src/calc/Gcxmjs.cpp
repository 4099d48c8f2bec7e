// The project calculation (F5) and the collection of resources in use, on the main window.
#include <exception>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "calc/CalcCells.h"
#include "calc/CalcProgram.h"
#include "calc/Calculation.h"
#include "calc/CalculationRun.h"
#include "calc/InexactAmounts.h"
#include "calc/ResourcesInUse.h"
#include "calc/UnpricedRows.h"
#include "calc/UnsetFeeClasses.h"
#include "mainwindow/HydBudget.h"
#include "platform/grid/HeldNotices.h"
#include "platform/vb/Error.h"
#include "quota/NamedCodes.h"
#include "shared/WorksheetColumns.h"

namespace hyd::calc {
namespace {

namespace col = worksheet_columns;

constexpr std::string_view kIncomplete = "计算未完成";
constexpr std::string_view kOutOfMemory = "计算时内存不足，计算未完成；项目文件没有改动。请关闭其他程序后再试试。";

void SetPanel(frmzhuct& main, std::string_view key, std::string_view text) {
  main.StatusBar1.Panels()(std::string(key)).SetText(std::string(text));
}


std::string StatePanelText(const ModPubVar& pub) { return pub.ProjectState.ProjectModified == 1 ? "修改" : "状态"; }

CollectionOutcome Collect(HydBudget& program, ParsedCompositions* compositions = nullptr,
                          ScannedRowNumbers* rowNumbers = nullptr) {
  frmzhuct& main = program.frmzhuct.Get();
  ModPubVar& pub = program.ModPubVar;
  ui::StatusPanel& panel2 = main.StatusBar1.Panels()("stazt2");
  const std::string remembered = panel2.Text();
  panel2.SetText("工料机筛选");
  const bool scans = pub.ProjectState.ProjectCalculated == 0;
  if (scans) SetPanel(main, "stazt1", "处理");
  ResourceCollection in{main.VSFlexGrid1, pub, program.Data, CostingMessage(program),
                        [&main](int row, int last) {
                          if (last <= 0) {
                            main.ProgressBar1.SetVisible(false);
                            return;
                          }
                          if (!main.ProgressBar1.Visible()) {
                            main.ProgressBar1.SetMin(1);
                            main.ProgressBar1.SetMax(last < 1 ? 1 : last);
                            main.ProgressBar1.SetVisible(true);
                          }
                          main.ProgressBar1.SetValue(row);
                        }};
  bool& onlyPrices = program.Module<CalculationState>().OnlyPricesChanged;
  in.keepMarks = scans && onlyPrices;
  in.compositions = compositions;
  in.rowNumbers = rowNumbers;
  in.enterpriseCodes = &program.Module<CalculationState>().EnterpriseCodes;
  in.collected = &program.Module<CalculationState>().Collected;
  onlyPrices = false;
  CollectionOutcome out;
  {
    // The window redraws once, not for every cell the collection writes.
    const grid::HeldNotices held(main.VSFlexGrid1);
    out = CollectResourcesInUse(in);
  }
  if (out.completed) {
    SetPanel(main, "stazt1", StatePanelText(pub));
    panel2.SetText(remembered);
  }
  return out;
}

// The question of resources in use without a budget price; true to go on at once.
void AskForMissingPrices(HydBudget& program) {
  const ResourceTables& res = program.ModPubVar.ResourceTables;
  std::vector<long> materialCodes, machineCodes;
  for (long code = 1; code <= 6000; ++code) {
    if (res.ResourceBudgetPrice[code] != 0) continue;
    const long c = res.ResourceInUse[code];
    if (c == 0) continue;
    if ((c > 0 && c < 1000) || (c > 4000 && c < 6000)) materialCodes.push_back(code);
    else if (c > 999 && c < 2501) machineCodes.push_back(code);
  }
  // A placeholder needs a mix chosen, not a price: the run lists its rows at the end.
  const std::string placeholders = TakeMixPlaceholders(materialCodes, res);
  const std::size_t materials = materialCodes.size(), machines = machineCodes.size();
  if (materials == 0 && machines == 0) return;
  std::string text;
  if (materials != 0 && machines != 0)
    text = "共有" + std::to_string(materials) + "种材料或砼、" + std::to_string(machines) + "种机械未输入预算单价，将按零值计算。";
  else if (materials != 0)
    text = "共有" + std::to_string(materials) + "种材料或砼未输入预算单价，将按零值计算。";
  else
    text = "共有" + std::to_string(machines) + "种机械未输入预算单价，将按零值计算。";
  // Which ones, so that the user knows what to price.
  if (materials != 0) text += "\r\n  材料或砼：" + NamedCodes(materialCodes, res);
  if (machines != 0) text += "\r\n  机械：" + NamedCodes(machineCodes, res);
  text += placeholders;
  text += "\r\n\r\n按是继续计算、否则输入单价后计算。";
  const int answer = program.GetHost().MsgBox(text, ui::kYesNo, ui::kExclamation, "问题提示");
  if (answer == ui::kAnswerNo) {
    // 预算单价: the collection once more, then the unit-price window where the program has one.
    Collect(program);
    program.Commands.Run("frmysdj");
  }
}

// What the printed tables of this run must say: their unit prices lack these rows' unpriced part.
void RememberIncompleteRows(CalculationState& state, const std::vector<UnpricedRow>& rows, const grid::Grid& sheet,
                            const std::vector<std::string>& unsetFeeClasses) {
  constexpr std::size_t kLinesKept = 10;
  state.IncompleteRowCount = rows.size();
  state.UnsetFeeClassLines = unsetFeeClasses;
  state.IncompleteNoticeDue = !rows.empty() || !unsetFeeClasses.empty();
  for (std::size_t i = 0; i < rows.size() && i < kLinesKept; ++i) {
    const UnpricedRowTexts texts = TextsOf(sheet, rows[i]);
    state.IncompleteRowLines.push_back(std::string(texts.name) + "  第" + std::to_string(rows[i].row) + "行  定额" +
                                       std::string(texts.quotaNumber));
  }
}

// What the printed tables of this run must say: these rows' figures have lost their cents.
void RememberInexactRows(CalculationState& state, const std::vector<InexactRow>& rows) {
  constexpr std::size_t kLinesKept = 10;
  state.InexactRowCount = rows.size();
  state.InexactNoticeDue = !rows.empty();
  state.InexactRowLines.clear();
  for (std::size_t i = 0; i < rows.size() && i < kLinesKept; ++i) state.InexactRowLines.push_back(InexactRowText(rows[i]));
}

}  // namespace

void Ysdjsx(HydBudget& program) { Collect(program); }

void Gcxmjs(HydBudget& program) {
  frmzhuct& main = program.frmzhuct.Get();
  ModPubVar& pub = program.ModPubVar;
  CalculationState& state = program.Module<CalculationState>();
  state.LastRunComplete = false;
  state.IncompleteNoticeDue = false;
  state.IncompleteRowCount = 0;
  state.IncompleteRowLines.clear();
  state.UnsetFeeClassLines.clear();
  state.InexactNoticeDue = false;
  state.InexactRowCount = 0;
  state.InexactRowLines.clear();
  const CustomFormulaServices formulas = FormulaServices(program);
  RunContext run{main.VSFlexGrid1, pub, state, formulas, CostingMessage(program), FormulaMessage(program)};
  // Each composition text read once in the run, by the collection and the costing alike.
  ParsedCompositions compositions;
  run.compositions = &compositions;
  bool messageShown = false;
  std::string reason;
  run.collected = &state.Collected;
  try {
    // One walk over the rows' stamps for all that is kept from the last completed run, when a
    // text changed since.
    grid::Grid& sheet = main.VSFlexGrid1;
    if (state.KeptRowNumbersVersion != 0 && state.KeptRowNumbersVersion != sheet.TextVersion() &&
        state.KeptRowStamps.size() == state.KeptRowNumbers.size() && !state.KeptRowStamps.empty())
      run.since = FollowStamps(sheet, state.KeptRowStamps, state.KeptRowNumbersVersion);
    // What the last collection found follows the rows through this run: onto the rows as they
    // stand now, by that walk where it starts from the collection's own stamps, else by the
    // collection itself where it runs.
    if (!state.Collected.Empty() && !state.Collected.Follow(sheet, run.since) && pub.ProjectState.ProjectCalculated != 0)
      state.Collected.Follow(sheet);
    if (pub.ProjectState.ProjectCalculated == 0) {
      CollectionOutcome collected = Collect(program, &compositions, &run.scanned);
      if (!collected.completed) {
        // The collection has said what failed; without the resources in use nothing can be priced.
        messageShown = true;
        throw IncompleteRun{};
      }
      run.ProblemRows = std::move(collected.problemRows);
      AskForMissingPrices(program);
    }
    SetPanel(main, "stazt1", "计算");
    SetPanel(main, "stazt2", "计算建安费");
    const uint64_t versionBeforePasses = main.VSFlexGrid1.TextVersion(), writesBeforePasses = run.textsWritten;
    {
      // The window redraws once, not for every cell the passes write.
      const grid::HeldNotices held(main.VSFlexGrid1);
      RunPricingPass(run);
      RollUpItemsFirstPass(run);
      if (run.Kind() == 3) PriceInsuranceRows(run);
      RollUpItemsSecondPass(run);
      if (run.Kind() == 3 && run.SubKind() == 88) FinishFreeTable(run);
      if (run.Kind() == 1) FillEstimateSummaryRows(run);
      FillBillSummaryRows(run);
      FinalPass(run);
    }
    // What the next run may take as it is, while no text changes: the numbers of every row, and
    // the kept costings where no cell they were found by changed after its row was costed.
    const uint64_t versionAfterPasses = main.VSFlexGrid1.TextVersion();
    if (!run.costedCellsWritten) state.RowCosts.Seal(versionAfterPasses);
    run.versionAfterPasses = versionAfterPasses;
    std::vector<uint64_t> stamps;
    if (run.cache.size() == static_cast<std::size_t>(main.VSFlexGrid1.Rows())) stamps = main.VSFlexGrid1.RowStamps();
    // What each row found in the collection, for the rows as the passes leave them: while the passes'
    // own writes are every change since the collection's stamps, those stand but where it was told.
    if (!state.Collected.Empty()) {
      const bool onlyOwnWrites = state.Collected.Version() == versionBeforePasses &&
                                 versionAfterPasses - versionBeforePasses == run.textsWritten - writesBeforePasses;
      state.Collected.Settle(stamps.empty() ? main.VSFlexGrid1.RowStamps() : stamps, versionAfterPasses, onlyOwnWrites);
    }
    run.UnsetFeeClasses = UnsetFeeClasses(main.VSFlexGrid1, pub.ProjectRecords.FeeRateSet, &run.cache);
    run.InexactRows = RowsWithInexactAmounts(main.VSFlexGrid1, &run.cache);
    ReportOutput report = ComposeCalculationReport(run);
    pub.ProjectCostTotals.CalculationReport = std::move(report.report);  // a long list is not copied again
    main.Text1.SetText(report.shown);
    SetPanel(main, "stazt1", StatePanelText(pub));
    SetPanel(main, "stazt2", run.InexactRows.empty() ? "计算完成" : "计算完成，有金额超出精度");
    state.LastRunComplete = true;
    RememberIncompleteRows(state, run.UnpricedRows, main.VSFlexGrid1, run.UnsetFeeClasses);
    RememberInexactRows(state, run.InexactRows);
    // A total that lacks the cost of some rows must not pass for a finished estimate.
    std::string shortfall = UnpricedRowsMessage(run.UnpricedRows, main.VSFlexGrid1, run.ProblemRows.size(), run.UnsetFeeClasses);
    // A labour price the user never gave prices every row by a figure nobody chose: the report
    // says so, and so does the end of the run, beside what else it left out or on its own.
    if (const std::string labour = DefaultLabourPricesText(pub.ResourceTables); !labour.empty())
      shortfall += shortfall.empty() ? "计算完成，但" + labour : "\r\n\r\n另：" + labour;
    if (!shortfall.empty()) program.GetHost().MsgBox(shortfall, ui::kOkOnly, ui::kExclamation, "问题提示");
    // Nor may a figure whose cents are lost pass for an exact one.
    const std::string inexact = InexactRowsMessage(run.InexactRows);
    if (!inexact.empty()) program.GetHost().MsgBox(inexact, ui::kOkOnly, ui::kExclamation, "问题提示");
    state.LastRunSheetVersion = main.VSFlexGrid1.TextVersion();
    state.LastRunChanges = pub.ProjectState.ProjectModified.Changes();
    state.KeptRowNumbers = std::move(run.cache);
    state.KeptRowStamps = std::move(stamps);
    state.KeptRowNumbersVersion = versionAfterPasses;
    return;
  } catch (const IncompleteRun& e) {
    reason = e.reason;
  } catch (const std::bad_alloc&) {
    // No row is at fault: the project is too large for the memory there is.
    reason = "内存不足";
    program.GetHost().MsgBox(std::string(kOutOfMemory), ui::kOkOnly, ui::kInformation, "问题提示");
    messageShown = true;
  } catch (const std::exception& e) {
    const int32_t row = pub.ProjectState.CostRow;
    grid::Grid& sheet = main.VSFlexGrid1;
    if (row >= 1 && row < sheet.Rows()) {
      const auto* error = dynamic_cast<const vb::Error*>(&e);
      if (error && error->Number() == vb::kSubscriptOutOfRange)
        program.GetHost().MsgBox("定额数据出错,定额号为\r\n" + sheet.TextMatrix(row, col::QuotaNumber) + "\r\n请重新试试",
                                 ui::kOkOnly, ui::kInformation, "问题提示");
      else
        program.GetHost().MsgBox("在计算工程建安费及单价时出错,项目名称为\r\n\r\n" + sheet.TextMatrix(row, col::Name) +
                                     "\r\n\r\n请重新筛选预算单价试试",
                                 ui::kOkOnly, ui::kInformation, "问题提示");
      messageShown = true;
    }
  }
  // A run that stopped part-way must not look like a finished one; the next run starts again
  // with the collection of resources in use, of every row.
  state.Collected.Clear();
  run.collected = nullptr;
  {
    const grid::HeldNotices held(main.VSFlexGrid1);
    run.FlushLevelMarks();  // the rows priced stand at level 99, as the roll-up would have found them
    run.ClearOwedUnitPrices();
  }
  pub.ProjectState.ProjectCalculated = 0;
  std::string text = std::string(" ") + std::string(kIncomplete);
  if (!reason.empty()) text += "：" + reason;
  main.Text1.SetText(text);
  SetPanel(main, "stazt1", StatePanelText(pub));
  SetPanel(main, "stazt2", kIncomplete);
  if (!messageShown)
    program.GetHost().MsgBox(std::string(kIncomplete) + "，请检查工作表后再试试。", ui::kOkOnly, ui::kInformation,
                             "问题提示");
}

bool ResultsCurrent(HydBudget& program) {
  const CalculationState& state = program.Module<CalculationState>();
  const ModPubVar& pub = program.ModPubVar;
  return state.LastRunComplete && pub.ProjectState.ProjectCalculated == 1 &&
         state.LastRunSheetVersion == program.frmzhuct.Get().VSFlexGrid1.TextVersion() &&
         state.LastRunChanges == pub.ProjectState.ProjectModified.Changes();
}

void GcxmjsUnlessCurrent(HydBudget& program) {
  if (!ResultsCurrent(program)) program.Commands.Run("Gcxmjs");
}

}  // namespace hyd::calc
