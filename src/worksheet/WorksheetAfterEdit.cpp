#include "worksheet/WorksheetAfterEdit.h"

#include <cmath>
#include <exception>

#include "platform/grid/GridTypes.h"
#include "platform/text/Str.h"
#include "platform/ui/Host.h"
#include "platform/vb/Numbers.h"
#include "quota/BoqTemplateFile.h"
#include "quota/EnterpriseResources.h"
#include "quota/QuotaNamesFile.h"
#include "shared/CellReferences.h"
#include "shared/WorksheetColumns.h"
#include "shared/NumberEntry.h"
#include "worksheet/InsertedFeeClass.h"
#include "worksheet/QuantityFormula.h"
#include "worksheet/QuotaLibraryChoice.h"
#include "worksheet/WorksheetCells.h"

namespace hyd::worksheet {

namespace {

namespace col = worksheet_columns;

constexpr std::string_view kProblemTitle = "问题提示";
constexpr std::string_view kReservedRowMessage = "本栏为软件保留项，不能改为定额";
constexpr std::string_view kUnderUnitPriceItemMessage = "上一栏的项目设置为单价乘数量\r\n\r\n因此本栏不能为工程定额！";
constexpr std::string_view kQuotaNotFoundMessage =
    "请检查需替换的定额号码，定额库中无法找到该定额号\r\n\r\n现在更改为替换前的定额号。";
constexpr std::string_view kItemRowMessage = "本栏为项目节号或章节小节号，不能改为定额";
constexpr std::string_view kNotAQuantityMessage =
    "数量应为数字，或以“=”开始的计算式，已恢复原来的数量。\r\n\r\n输入的内容：";

// One run of the handler on the grid's current cell.
class AfterEdit {
 public:
  explicit AfterEdit(AfterEditContext& ctx)
      : ctx_(ctx), sheet_(ctx.sheet), state_(ctx.pub.ProjectState), display_(ctx.pub.DisplaySettings),
        row_(ctx.sheet.Row()), col_(ctx.sheet.Col()) {}

  AfterEditOutcome Run() {
    state_.CurrentRow = row_;
    if (ctx_.window.QuotaDropDownOpen) {
      if (row_ == ctx_.window.QuotaDropDownRow && col_ == col::QuotaNumber) return AfterEditOutcome::kIgnored;
      ctx_.window.QuotaDropDownOpen = false;
    }
    level_ = Number(col::Level);
    if (col_ == col::Level && level_ > 50) {
      Set(col::Level, "50");
      level_ = 50;
    }
    if (col_ == col::FeeClass && Number(col::QuotaNumber) >= 1) FeeClass();
    RemoveLevelOfTypedQuota();
    if (col_ == col::QuotaNumber && Text(col::Fixed).empty() && Text(col::Level).empty() &&
        Text(col::ItemNumber).empty()) {
      if (!QuotaNumberBlock()) return AfterEditOutcome::kRefused;
    }
    if (state_.ProjectKind == 3) {
      LevelFromItemNumber();
      BillCode();
    }
    StyleRow();
    RefuseQuotaOnItemRow();
    if (col_ == col::Quantity && !QuantityFormulaStep()) return AfterEditOutcome::kDone;
    if (!NumberEntryTaken()) return AfterEditOutcome::kDone;
    CleanEditedCell();
    if ((col_ == col::Level || col_ == col::ItemNumber) && level_ > 0)
      Set(col::ItemNumber, display_.LevelNamePrefix[LevelIndex(level_)] + Trimmed(col::ItemNumber));
    if (col_ == col::Quantity) NormaliseQuantity();
    if (col_ == col::BuildInstallCost || col_ == col::UnitPrice) AmountEntry();
    OutlineNode();
    if (col_ == col::QuotaNumber && ctx_.showQuotaPanels) ctx_.showQuotaPanels();
    state_.ProjectModified = 1;
    return AfterEditOutcome::kDone;
  }

 private:
  grid::TextRef Text(int c) const { return sheet_.TextMatrix(row_, c); }
  std::string Trimmed(int c) const { return text::Trim(Text(c)); }
  double Number(int c) const { return vb::Val(Text(c)); }
  void Set(int c, std::string_view value) { sheet_.SetTextMatrix(row_, c, value); }
  bool HasStandardIdentifier() const { return Number(col::RowId) < (state_.ProjectKind == 3 ? 50 : 100); }
  static long LevelIndex(double level) { return static_cast<long>(std::lround(level)); }
  void Tell(std::string_view message) { ctx_.host.MsgBox(message, ui::kOkOnly, ui::kInformation, kProblemTitle); }

  // A fee class typed into a quota row brings in its name and three rates. The class is checked
  // against the table before anything is read or written.
  void FeeClass() {
    const FeeRateSet& fees = ctx_.pub.ProjectRecords.FeeRateSet;
    const double k = std::nearbyint(Number(col::FeeClass));
    auto clearAll = [this] {
      for (int c : {col::FeeClass, col::MeasuresRate, col::SiteFundsRate, col::IndirectRate}) Set(c, "");
    };
    if (k < 0 || k > 29) {
      clearAll();
      return;
    }
    const long index = static_cast<long>(k);
    if (text::Trim(fees.FeeClassNames[index]).empty()) {
      clearAll();
      return;
    }
    auto rateText = [&fees](long at) { return fees.FeeRateTable[at] == 0 ? std::string() : DecimalText(fees.FeeRateTable[at]); };
    // Class 0 is written by its name too ("0  不计综合费率", read as 0 = no fees): a row the user
    // chose to charge no fees is told apart from one that never got a class.
    Set(col::FeeClass, fees.FeeClassNames[index]);
    if (index > 0 && display_.ShowFeeRatesInFeeMode == 0) ShowFeeRateView(sheet_);
    // Class 0 writes its own rates too, so the row is not charged with the former class's.
    Set(col::MeasuresRate, rateText(FeeRateSet::MeasuresRateIndex(index)));
    Set(col::SiteFundsRate, rateText(FeeRateSet::SiteRateIndex(index)));
    Set(col::IndirectRate, rateText(FeeRateSet::IndirectRateIndex(index)));
  }

  // A found quota number typed into an unnamed row of level 2 or deeper makes it a quota row.
  void RemoveLevelOfTypedQuota() {
    if (col_ == col::QuotaNumber && level_ > 1 && Number(col::RowId) > 80 && Trimmed(col::ItemNumber).empty() &&
        Trimmed(col::Name).empty() && Number(col::QuotaNumber) > 10000) {
      Set(col::Level, "");
      level_ = 0;
    }
  }

  // False when the number was refused and the handler ends.
  bool QuotaNumberBlock() {
    if (Number(col::RowId) <= 80 && !Trimmed(col::QuotaNumber).empty()) {
      Tell(kReservedRowMessage);
      Set(col::QuotaNumber, "");
      return false;
    }
    if (row_ > 1 && text::Trim(sheet_.TextMatrix(row_ - 1, col::RowKind)) == "DJ") {
      Tell(kUnderUnitPriceItemMessage);
      Set(col::QuotaNumber, "");
      return false;
    }
    if (Number(col::QuotaNumber) < 10000) {
      if (const auto expanded = ExpandQuotaDashForm(Text(col::QuotaNumber))) Set(col::QuotaNumber, DecimalText(*expanded));
    }
    bool searching = false;
    bool found = false;
    const double n = Number(col::QuotaNumber);
    if (n > 10000) {
      Set(col::QuotaNumber, DecimalText(n));
      searching = true;
      found = LookUp(n);
    }
    if (Number(col::QuotaNumber) > 0 && Trimmed(col::LibraryTag).empty()) Set(col::QuotaNumber, "");
    const double now = Number(col::QuotaNumber);
    // A number that names no quota says so, on a row without a tag as well: its row would
    // otherwise stay empty without a word.
    if (!found && (searching || (now > 0 && now <= 10000))) {
      Tell(kQuotaNotFoundMessage);
      const double replaced = ctx_.window.ReplacedQuotaNumber;
      Set(col::QuotaNumber, replaced == 0 ? std::string() : DecimalText(replaced));
    }
    if (found && Number(col::QuotaNumber) > 10000 && ctx_.quantityLinked) LinkQuantity();
    return true;
  }

  bool LookUp(double n) {
    for (const LibraryChoice& choice : QuotaLibraryCandidates(Trimmed(col::LibraryTag), n, state_.ProjectKind))
      if (LookUpIn(choice, n)) return true;
    return false;
  }

  bool LookUpIn(const LibraryChoice& library, double n) {
    const auto names = ctx_.data.Read(library.namesFile);
    if (!names) return false;
    const auto record = FindQuotaName(*names, n);
    if (!record) return false;
    Set(col::Name, display_.QuotaNamePrefix + text::Trim(record->name));
    Set(col::Unit, record->unit);
    Set(col::QuotaQuantity, record->quotaQuantity);
    if (n != ctx_.window.ReplacedQuotaNumber) {
      for (int c : {col::RowKind, col::AdjustmentNote, col::QuotaSubstitution, col::QuotaCombination,
                    col::QuotaComposition, col::PriceOverrides, col::FeeSwitches, col::QuotaProperties})
        Set(c, "");
    }
    Set(col::LibraryTag, library.tag);
    GiveFeeClass(sheet_, row_, ctx_.pub.ProjectRecords);
    if (library.tag == "企业") BringEnterpriseResources(ctx_.pub.ResourceTables, ctx_.data, n);
    sheet_.SetCell(grid::CellAlignment, row_, col::Name, display_.LevelNameAlignment[kQuotaRowLevel]);
    sheet_.SetCell(grid::CellForeColor, row_, col::Name, row_, sheet_.Cols() - 1, display_.LevelTextColor[kQuotaRowLevel]);
    state_.ProjectCalculated = 0;
    return true;
  }

  // With the quantity link on, a quota without a quantity takes its item's (kg items to t quotas
  // by a thousandth).
  void LinkQuantity() {
    for (int r = row_ - 1; r >= 1; --r) {
      if (CellBlank(sheet_, r, col::Fixed) && CellBlank(sheet_, r, col::Level) && CellBlank(sheet_, r, col::ItemNumber))
        continue;
      const std::string unit = CellTrimmed(sheet_, r, col::Unit);
      const double quantity = CellNumber(sheet_, r, col::Quantity);
      if (quantity != 0 && Number(col::Quantity) == 0) {
        Set(col::Quantity, DecimalText(quantity));
        if (unit == "kg" && Trimmed(col::Unit) == "t") Set(col::Quantity, DecimalText(quantity / 1000));
      }
      return;
    }
  }

  void LevelFromItemNumber() {
    if (Number(col::RowId) <= 80 || !Trimmed(col::Level).empty() || col_ != col::ItemNumber) return;
    Set(col::Level, Number(col::ItemNumber) < 1000000 ? "2" : "3");
    level_ = Number(col::Level);
    if (ctx_.outlineForm) MakeNode(level_);
  }

  void BillCode() {
    if (!Trimmed(col::Name).empty() || (col_ != col::Level && col_ != col::ItemNumber)) return;
    int codeCol = col_;
    if (Number(col::Level) >= 100) codeCol = col::Level;
    if (Number(col::ItemNumber) >= 100) codeCol = col::ItemNumber;
    if (col_ == col::ItemNumber && Number(col::ItemNumber) < 10) {
      ExpandBillCodeDashForm();
      codeCol = col::ItemNumber;
    }
    const std::string code = Trimmed(codeCol);
    if (text::Len(code) != 9) return;
    const double codeValue = vb::Val(code);
    if (const auto lines = ctx_.data.Read(quota::kBoqTemplate2007)) {
      if (const auto item = quota::FindBoqItem(*lines, codeValue)) {
        Set(col::Name, item->name);
        // A line without a unit keeps the one the user may have typed.
        if (!item->unit.empty()) Set(col::Unit, item->unit);
      }
    }
    if (col_ != col::ItemNumber) return;
    // The edited row is not counted with the others, so typing its code again keeps its serial.
    int count = 1;
    for (int r = 1; r < sheet_.Rows(); ++r) {
      if (r == row_) continue;
      if (vb::Val(text::Left(text::LTrim(sheet_.TextMatrix(r, col::ItemNumber)), 9)) == codeValue) ++count;
    }
    const std::string serial = DecimalText(count);
    Set(col::ItemNumber, code + (count < 10 ? "00" : count < 100 ? "0" : "") + serial);
  }

  void ExpandBillCodeDashForm() {
    const std::string typed = Trimmed(col::ItemNumber);
    auto findDash = [&typed](std::size_t from, std::size_t& length) {
      const std::size_t ascii = typed.find('-', from);
      const std::size_t wide = typed.find("－", from);
      if (wide != std::string::npos && (ascii == std::string::npos || wide < ascii)) {
        length = std::string_view("－").size();
        return wide;
      }
      length = 1;
      return ascii;
    };
    std::size_t firstLength = 0, secondLength = 0;
    const std::size_t first = findDash(0, firstLength);
    if (first == std::string::npos) return;
    const std::size_t second = findDash(first + firstLength, secondLength);
    if (second == std::string::npos) return;
    const double a = vb::Val(typed.substr(0, first));
    const double b = vb::Val(typed.substr(first + firstLength, second - first - firstLength));
    const double s = vb::Val(typed.substr(second + secondLength));
    auto padded = [](double v, int width) {
      std::string t = DecimalText(v);
      if (width >= 3 && v < 10) return "00" + t;
      if (v < (width >= 3 ? 100 : 10)) return "0" + t;
      return t;
    };
    Set(col::ItemNumber, "50" + padded(a, 2) + padded(b, 2) + padded(s, 3));
  }

  void StyleRow() {
    const int last = sheet_.Cols() - 1;
    if (level_ >= 1 && level_ < 50) {
      const long level = LevelIndex(level_);
      sheet_.SetCell(grid::CellAlignment, row_, col::Name, display_.LevelNameAlignment[level]);
      sheet_.SetCell(grid::CellForeColor, row_, col::Level, row_, last, display_.LevelTextColor[level]);
    } else if (Number(col::QuotaNumber) >= 1) {
      sheet_.SetCell(grid::CellAlignment, row_, col::Name, display_.LevelNameAlignment[kQuotaRowLevel]);
      sheet_.SetCell(grid::CellForeColor, row_, col::Name, row_, last, display_.LevelTextColor[kQuotaRowLevel]);
      Set(col::Name, display_.QuotaNamePrefix + Trimmed(col::Name));
    } else if (level_ == 0 && HasStandardIdentifier()) {
      sheet_.SetCell(grid::CellAlignment, row_, col::Name, grid::kAlignLeftCenter);
      sheet_.SetCell(grid::CellForeColor, row_, col::Level, row_, last, 0);
    }
  }

  void RefuseQuotaOnItemRow() {
    if ((Number(col::RowId) < 80 || level_ > 0) && !Text(col::QuotaNumber).empty() && Number(col::QuotaNumber) >= 0) {
      Tell(kItemRowMessage);
      Set(col::QuotaNumber, "");
    }
  }

  // False when the evaluation failed and the row was given its former quantity back.
  bool QuantityFormulaStep() {
    const std::string typed = Trimmed(col::Quantity);
    if (typed.empty()) return true;
    if (!StartsWithEquals(typed)) {
      // The row keeps what it had, and the user learns why.
      if (const std::string problem = QuantityTextProblem(typed, QuantityIsPriced(sheet_, row_, state_.ProjectKind));
          !problem.empty()) {
        Set(col::Quantity, ctx_.window.QuantityAtEditStart);
        ctx_.host.MsgBox(problem, ui::kOkOnly, ui::kInformation, "信息提示");
        return false;
      }
      Set(col::QuantityFormula, "");
      return true;
    }
    const std::string converted = text::Trim(ConvertFormulaCharacters(typed));
    const std::string expression = text::Mid(converted, 2);
    if (QuantityFormulaCycles(sheet_, row_, expression)) {
      Set(col::Quantity, ctx_.window.QuantityAtEditStart);
      ctx_.host.MsgBox(kQuantityFormulaCycle, ui::kOkOnly, ui::kInformation, "信息提示");
      return false;
    }
    TextRecordBuffer& records = ctx_.pub.TextRecordBuffer;
    records.LineBuffer = expression;
    FormulaContext formula{sheet_, records, state_, ctx_.pub.ProjectCostTotals, ctx_.pub.RowCostResult,
                           ctx_.pub.RowRateVector};
    formula.labourBudgetPrice = ctx_.pub.ResourceTables.ResourceBudgetPrice[1];
    formula.feeAmountDecimals = display_.FeeAmountDecimals;
    formula.messages = [this](std::string_view prompt, std::string_view title) {
      ctx_.host.MsgBox(prompt, ui::kOkOnly, ui::kInformation, title);
    };
    ResolveGridReferences(formula);
    Evaluator& evaluator = FormulaEvaluator();
    evaluator.Evaluate(records.LineBuffer, false);
    const std::string& result = ctx_.pub.EvaluatorResultText;
    if (evaluator.Error() != 0) {
      // A malformed formula keeps the row's former quantity and formula and says why.
      Set(col::Quantity, ctx_.window.QuantityAtEditStart);
      // An arithmetic failure (division by zero) leaves no word to show.
      if (!result.empty()) ctx_.host.MsgBox(result, ui::kOkOnly, ui::kInformation, "信息提示");
      return false;
    }
    const double value = vb::Val(result);
    if (value != 0) {
      // The unit's default serves this formula only: the next one, on another row, has its own.
      std::string decimals = ctx_.window.FormulaDecimalsText;
      if (text::Trim(decimals).empty()) decimals = DefaultDecimals(Trimmed(col::Unit));
      Set(col::QuantityFormula, expression + ": " + text::Trim(decimals));
      Set(col::Quantity, QuantityText(RoundQuantity(value, text::Trim(decimals))));
      if (!ctx_.formulaBoxVisible) ResetCellBorder();
    }
    if (!Trimmed(col::QuantityFormula).empty() &&
        (ctx_.window.FormulaBoxPickMode == 0 || text::Trim(result) == "0") && !ctx_.formulaBoxVisible)
      ResetCellBorder();
    return true;
  }

  Evaluator& FormulaEvaluator() {
    auto& evaluator = ctx_.window.FormulaEvaluator;
    if (!evaluator) {
      ui::Host& host = ctx_.host;
      evaluator = std::make_unique<Evaluator>(ctx_.pub.EvaluatorResultText, [&host] { return host.Now(); },
                                              ctx_.window.Random);
    }
    return *evaluator;
  }

  void ResetCellBorder() {
    sheet_.Select(row_, col_);
    sheet_.CellBorder(display_.GridLineColor, 0, 0, 0, 0, 0, 0);
  }

  void CleanEditedCell() {
    TextRecordBuffer& records = ctx_.pub.TextRecordBuffer;
    records.LineBuffer = Text(col_);
    records.StripBars();
    Set(col_, text::Trim(records.LineBuffer));
    if (col_ == col::Name && Number(col::QuotaNumber) >= 1)
      Set(col::Name, display_.QuotaNamePrefix + text::Trim(records.LineBuffer));
  }

  // An amount typed as "=…" that is no number or one the calculation cannot carry is refused with
  // a word, and the cell keeps what it held (a quantity is looked at with its formula).
  bool NumberEntryTaken() {
    std::string typed = Trimmed(col_);
    std::string problem;
    if ((col_ == col::BuildInstallCost || col_ == col::UnitPrice) && StartsWithEquals(typed)) {
      problem = NumberEntryProblem(text::Mid(typed, 2), col_ == col::UnitPrice ? "单价" : "合价");
    }
    if (problem.empty()) return true;
    Set(col_, ctx_.window.AmountAtEditStart);
    ctx_.host.MsgBox(problem, ui::kOkOnly, ui::kInformation, "信息提示");
    return false;
  }

  void NormaliseQuantity() {
    if (ctx_.pub.ProjectRecords.ProjectProperties.SuspendFormulaRefresh == 0 && ctx_.refreshFormulas)
      ctx_.refreshFormulas();
    if (Number(col::QuotaNumber) < 10000) Set(col::Quantity, Trimmed(col::Quantity));
    else Set(col::Quantity, QuantityText(Number(col::Quantity)));
    if (Number(col::Quantity) == 0) Set(col::Quantity, "");
  }

  void AmountEntry() {
    const std::string typed = Trimmed(col_);
    if (!StartsWithEquals(typed)) return;
    const double amount = vb::Val(text::Mid(typed, 2));
    const bool itemRow = !Trimmed(col::Fixed).empty() || !Trimmed(col::Level).empty() || !Trimmed(col::ItemNumber).empty();
    if (Number(col::RowId) > 80 && itemRow) {
      if (Number(col::Quantity) == 0) Set(col::Quantity, "1");
      if (col_ == col::BuildInstallCost) {
        Set(col::BuildInstallCost, DecimalText(amount));
        Set(col::UnitPrice, DecimalText(Number(col::BuildInstallCost) / Number(col::Quantity)));
      } else {
        Set(col::UnitPrice, DecimalText(amount));
        Set(col::BuildInstallCost, DecimalText(Number(col::UnitPrice) * Number(col::Quantity)));
      }
      Set(col::RowKind, "DJ");
      Set(col::AdjustmentNote, "数×单");
      Set(col::LibraryTag, DecimalText(Number(col::UnitPrice)));
      if (Number(col::QuotaSubstitution) == 1) {
        const auto fields = SplitRecord(Text(col::QuotaSubstitution), Splitter::QuotaRecord);
        std::string record;
        for (std::size_t i = 0; i < 4; ++i)
          record += DecimalText(i < fields.size() ? vb::Val(fields[i]) : 0) + ",";
        Set(col::QuotaSubstitution, record + DecimalText(Number(col::UnitPrice)));
      }
      state_.ProjectCalculated = 0;
      return;
    }
    const double id = Number(col::RowId);
    if (id >= 3 && id <= 49 && col_ == col::BuildInstallCost && state_.ProjectKind != 3 &&
        text::Trim(ctx_.statusHint2) == "双击设置其他费") {
      Set(col::BuildInstallCost, DecimalText(amount));
      Set(col::QuotaComposition, "2," + DecimalText(Number(col::BuildInstallCost)));
      Set(col::RowKind, "8");
      Set(col::AdjustmentNote, "已设置");
      state_.ProjectCalculated = 0;
    }
  }

  void MakeNode(double level) {
    sheet_.SetIsSubtotal(row_, true);
    sheet_.SetRowOutlineLevel(row_, static_cast<int>(std::lround(level)));
  }

  void OutlineNode() {
    if (level_ > 0 && col_ == col::Level) {
      if (ctx_.outlineForm) MakeNode(Number(col::Level));
    } else if (HasStandardIdentifier()) {
      MakeNode(Number(col::Level));
    }
  }

  AfterEditContext& ctx_;
  grid::Grid& sheet_;
  ProjectState& state_;
  const DisplaySettings& display_;
  const int row_;
  const int col_;
  double level_ = 0;
};

}  // namespace

void ShowFeeRateView(grid::Grid& sheet) {
  sheet.SetColWidth(col::MeasuresRate, 800);
  sheet.SetColWidth(col::SiteFundsRate, 0);
  sheet.SetColWidth(col::IndirectRate, 800);
  for (int c : {col::BuildInstallCost, col::UnitPrice, col::EstimateAmount}) sheet.SetColWidth(c, 0);
}

std::string QuantityTextProblem(std::string_view typed, bool priced) {
  if (std::string problem = TooLargeProblem(typed, "工程量"); !problem.empty()) return problem;
  if ((priced || vb::Val(typed) == 0) && !IsPlainNumberText(typed))
    return std::string(kNotAQuantityMessage) + std::string(typed);
  return {};
}

bool QuantityIsPriced(const grid::Grid& sheet, int r, int projectKind) {
  return projectKind == 3 || CellNumber(sheet, r, col::QuotaNumber) >= kFirstQuotaNumber;
}

std::string GridNumberProblem(std::string_view typed, std::string_view field) {
  const std::string trimmed = text::Trim(typed);
  if (trimmed.empty()) return {};
  if (std::string problem = TooLargeProblem(trimmed, field); !problem.empty()) return problem;
  if (IsPlainNumberText(trimmed)) return {};
  return std::string(field) + "应为数字（此处不能用计算式），已恢复原来的内容。\r\n\r\n输入的内容：" + trimmed;
}

AfterEditOutcome RunAfterEdit(AfterEditContext& ctx) {
  if (ctx.sheet.Row() < 1 || ctx.sheet.Col() < 0) return AfterEditOutcome::kIgnored;
  try {
    return AfterEdit(ctx).Run();
  } catch (const std::exception&) {
    // Cells written before the failure keep their text: the project has changed all the same.
    ctx.pub.ProjectState.ProjectModified = 1;
    return AfterEditOutcome::kFailed;
  }
}

}  // namespace hyd::worksheet
