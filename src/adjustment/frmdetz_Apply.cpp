/*
 * Runs the adjustment dialog's buttons: works out an adjusted quota from the typed figures, stores
 * it in the current worksheet row, and clears or restores groups of inputs. Subzhtzjs works the
 * combination into VSFlexGrid5 and VSFlexGrid2, Subgljjs prices the composition in VSFlexGrid5,
 * and WriteRow encodes the outcome into the row's cells. Command1_Click needs that order, since
 * the later two read the grids the first one worked on. Command15_Click goes another way: it
 * blanks the row's adjustment cells directly and closes.
 */
#include <exception>
#include <map>

#include "adjustment/frmdetz.h"
#include "insertion/frmdehm.h"
#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "quota/StoredAdjustment.h"
#include "quota/StoredAdjustmentNote.h"
#include "quotapanels/GradeMarks.h"
#include "quotapanels/QuotaPanelState.h"
#include "shared/NumberEntry.h"
#include "shared/WorksheetColumns.h"
#include "worksheet/WorksheetCells.h"

namespace hyd {

namespace col = worksheet_columns;
namespace rc = adjustment::result_col;
namespace mc = adjustment::mix_col;

namespace {

// Spaces alone count as blank, but a typed "0" does not; WriteRow relies on that to keep a zero
// quantity as an adjustment.
bool IsBlank(std::string_view s) { return text::Trim(s).empty(); }
using adjustment::CodeAt;

// The mix rows down to the first without a code.
std::vector<int> MixRows(const grid::Grid& mixes) {
  std::vector<int> rows;
  // A gap ends the list: with codes in rows 1, 2 and 4 the result is {1, 2}.
  for (int r = 1; r < mixes.Rows() && CodeAt(mixes, r, mc::QuotaCode) != 0; ++r) rows.push_back(r);
  return rows;
}

}  // namespace

// False means that a figure was turned down, the combination was not completed or something threw;
// Command1_Click then stores nothing.
bool frmdetz::Subzhtzjs() {
  // The coefficients and measures are looked at before anything is worked out; an auxiliary
  // quota's coefficient may deduct, the others take no negative figure.
  const struct {
    const ui::TextBox& box;
    const char* field;
    EntrySign sign;
  } entries[] = {
      {Text3, "第1个组合定额的系数", EntrySign::kAny},   {Text5, "第2个组合定额的系数", EntrySign::kAny},
      {Text7, "第3个组合定额的系数", EntrySign::kAny},   {Text9, "人工系数", EntrySign::kNotNegative},
      {Text10, "材料系数", EntrySign::kNotNegative},      {Text11, "机械系数", EntrySign::kNotNegative},
      {Text12, "隧洞长度", EntrySign::kNotNegative},      {Text13, "隧洞面积", EntrySign::kNotNegative},
      {Text23, "锚杆折算系数", EntrySign::kNotNegative},  {Text15, "埋石量", EntrySign::kNotNegative},
  };
  for (const auto& e : entries) {
    // Val stops at the first character it cannot read, so "1.2x" would silently become 1.2; the
    // text is therefore examined before any Val below. The first problem ends the calculation
    // while the grids are still untouched.
    if (const std::string problem = NumberEntryProblem(e.box.Text(), e.field, e.sign); !problem.empty()) {
      GetHost().MsgBox(problem, ui::kOkOnly, ui::kInformation, "信息提示");
      return false;
    }
  }
  adjustment::CombinationInputs in;
  // The auxiliary numbers and coefficients go over as typed text, while the special rules are
  // turned into numbers here.
  in.auxiliaryNumbers = {Text2.Text(), Text4.Text(), Text6.Text()};
  in.auxiliaryCoefficients = {Text3.Text(), Text5.Text(), Text7.Text()};
  adjustment::SpecialRules& rules = in.rules;
  rules.rubblePercent = vb::Val(Text15.Text());
  rules.smoothBlasting = Check10.Value() == 1;
  rules.tunnelArea = vb::Val(Text13.Text());
  rules.ventilation = Check3.Value() == 1;
  rules.tunnelLength = vb::Val(Text12.Text());
  rules.tidalBore = Check1.Value() == 1;
  rules.nonTidalBore = Check2.Value() == 1;
  rules.anchor = Check11.Value() == 1;
  rules.anchorFactor = vb::Val(Text23.Text());
  rules.gradeI = Check5.Value() == 1;
  rules.gradeII = Check6.Value() == 1;
  rules.labour = vb::Val(Text9.Text());
  rules.material = vb::Val(Text10.Text());
  rules.machine = vb::Val(Text11.Text());
  try {
    // The callback lets the combination fetch quota records by number. Each call goes through
    // Subdqdesj, which also sets LookupQuotaNumber, LookupFound and CurrentRow and shows the
    // record's own messages.
    const adjustment::CombinationResult outcome = adjustment::CombineAdjustment(
        in, VSFlexGrid5, VSFlexGrid2, [this](double number) { return Subdqdesj(number); },
        program_.ModPubVar.ResourceTables);
    ShowMessages(outcome.messages);
    // Done whether or not an auxiliary quota was refused, because the mix rows may have changed
    // either way.
    if (outcome.mixRowsChanged) RefreshMixLists();
    // The index counts from 0 and is negative when none was refused: 1 is the number in Text4, 2
    // the one in Text6. The tab is switched first, since a control on a hidden tab cannot take the
    // focus.
    if (outcome.refusedAuxiliary >= 0) {
      SSTab1.SetTab(0);
      if (outcome.refusedAuxiliary == 1) Text4.SetFocus();
      if (outcome.refusedAuxiliary == 2) Text6.SetFocus();
    }
    return outcome.done;
  } catch (const std::exception&) {
    // No message here; the false result alone keeps Command1_Click from storing the row.
    return false;
  }
}

// Offers the mixes of typed auxiliary quotas ahead of a full calculation. Only numbers and
// coefficients are passed on; the special rules keep their defaults.
void frmdetz::OfferAuxiliaryPlaceholders() {
  // Form_Load fills the same text boxes, so changes made before the grids are complete must stop
  // here.
  if (!filled_) return;
  try {
    adjustment::CombinationInputs in;
    in.auxiliaryNumbers = {Text2.Text(), Text4.Text(), Text6.Text()};
    in.auxiliaryCoefficients = {Text3.Text(), Text5.Text(), Text7.Text()};
    if (adjustment::ListAuxiliaryPlaceholders(in, VSFlexGrid5, VSFlexGrid2, [this](double number) { return Subdqdesj(number); },
                                              program_.ModPubVar.ResourceTables))
      RefreshMixLists();
  } catch (const std::exception&) {
    // What cannot be read yet is offered by the computation, which says why.
  }
}

// Prices the composition in VSFlexGrid5, so it has to run after Subzhtzjs has worked on that grid.
// BuildUnitPrice is also handed VSFlexGrid7 and VSFlexGrid8.
bool frmdetz::Subgljjs() {
  const ModPubVar& shared = program_.ModPubVar;
  adjustment::UnitPriceInputs in;
  for (int i = 0; i < 7; ++i) in.rates[i] = Text14[i].Text();
  // Val takes the number at the front of the entry: a text such as "3 abc" gives class 3, a blank
  // one 0.
  in.feeClass = vb::FixTo<int>(vb::Val(Combo5.Text()));
  in.buildingLabourFactor = shared.ProjectRecords.ProjectProperties.BuildingLabourFactor;
  in.installLabourFactor = vb::Val(shared.ProjectRecords.ProjectProperties.InstallLabourFactorText);
  in.quotaQuantity =
      worksheet::CellNumber(program_.frmzhuct->VSFlexGrid1, shared.ProjectState.CurrentRow, col::QuotaQuantity);
  adjustment::UnitPriceBuildUp out;
  bool ok = false;
  try {
    ok = adjustment::BuildUnitPrice(VSFlexGrid5, shared.ResourceTables, in, out, &VSFlexGrid7, &VSFlexGrid8);
    // Replaced only on success, so after a failure Text22 still shows the earlier text.
    if (ok) Text22.SetText(out.feeInformation);
  } catch (const std::exception&) {
    ok = false;
  }
  // A false result and an exception both end in this one message, and the editing rules are
  // refreshed in either case.
  if (!ok) GetHost().MsgBox("在进行定额综合调整计算时出错，请检查后再试试。", ui::kOkOnly, ui::kInformation, "信息提示");
  RefreshEditingRules();
  return ok;
}

// Every text first, then every cell: a failure half-way leaves the row as it was.
void frmdetz::WriteRow() {
  ModPubVar& shared = program_.ModPubVar;
  grid::Grid& sheet = program_.frmzhuct->VSFlexGrid1;
  const int R = shared.ProjectState.CurrentRow;
  const ResourceTables& tables = shared.ResourceTables;
  const FeeRateSet& fees = shared.ProjectRecords.FeeRateSet;
  // Keyed by column, so a later assignment replaces an earlier one: Name is set again when a grade
  // mark is added, QuotaComposition when a supplementary quota stays plain. A column without an
  // entry keeps its present text.
  std::map<int, std::string> cells;

  AdjustmentNoteParts note;
  note.combination.auxiliaryNumbers = {Text2.Text(), Text4.Text(), Text6.Text()};
  note.combination.auxiliaryCoefficients = {Text3.Text(), Text5.Text(), Text7.Text()};
  // Only the chosen replacements: a placeholder left as it is stays in the composition.
  for (int r : MixRows(VSFlexGrid2))
    if (CodeAt(VSFlexGrid2, r, mc::Code) != CodeAt(VSFlexGrid2, r, mc::QuotaCode))
      note.combination.mixes.push_back({CodeAt(VSFlexGrid2, r, mc::QuotaCode), vb::Val(VSFlexGrid2.TextMatrix(r, mc::QuotaAmount)),
                                      CodeAt(VSFlexGrid2, r, mc::Code), vb::Val(VSFlexGrid2.TextMatrix(r, mc::Amount))});
  // A reference into note: the settings gathered here serve both the note's wording and the
  // encoded substitution cell.
  QuotaSubstitution& s = note.substitution;
  s.labourCoefficient = vb::Val(Text9.Text());
  s.materialCoefficient = vb::Val(Text10.Text());
  s.machineCoefficient = vb::Val(Text11.Text());
  s.tidalBore = Check1.Value() == 1;
  s.nonTidalBore = Check2.Value() == 1;
  s.tunnelVentilation = Check3.Value() == 1;
  s.smoothBlasting = Check10.Value() == 1;
  s.tunnelLength = vb::Val(Text12.Text());
  s.tunnelSection = vb::Val(Text13.Text());
  s.anchorRods = Check11.Value() == 1;
  s.anchorCoefficient = vb::Val(Text23.Text());
  s.rubblePercent = vb::Val(Text15.Text());
  s.gradeISteel = Check5.Value() == 1;
  s.gradeIISteel = Check6.Value() == 1;

  // The kind has to be settled before the cell texts are built, because a plain kind blanks most
  // of the adjustment cells.
  AdjustmentKindInputs kindInputs;
  kindInputs.auxiliaryNumbers = note.combination.auxiliaryNumbers;
  kindInputs.coefficients = {s.labourCoefficient, s.materialCoefficient, s.machineCoefficient};
  kindInputs.anySpecialSwitch = s.tidalBore || s.nonTidalBore || s.tunnelVentilation || s.smoothBlasting ||
                                s.anchorRods || s.gradeISteel || s.gradeIISteel;
  // Compared as numbers, so "1.50" against "1.5" is no change. One differing row is enough and
  // ends the loop.
  for (int r = 1; r < VSFlexGrid5.Rows() && !kindInputs.anyConsumptionChanged; ++r)
    kindInputs.anyConsumptionChanged =
        vb::Val(VSFlexGrid5.TextMatrix(r, rc::Result)) != vb::Val(VSFlexGrid5.TextMatrix(r, rc::Quota));
  note.kind = DecideAdjustmentKind(kindInputs);
  const int kind = note.kind;

  std::vector<CodeText> composition;
  for (int r = 1; r < VSFlexGrid5.Rows(); ++r) {
    const long code = CodeAt(VSFlexGrid5, r);
    if (code < 1 || code > 5999) continue;
    const grid::TextRef typed = VSFlexGrid5.TextMatrix(r, rc::Typed);
    const std::string quota = text::Trim(VSFlexGrid5.TextMatrix(r, rc::Quota));
    const grid::TextRef result = VSFlexGrid5.TextMatrix(r, rc::Result);
    // Val reads a bracketed amount such as "(2.5)" as 0, so the bracket is tested separately;
    // otherwise such a line could drop out of the stored composition. Lines with nothing typed, no
    // bracket and both amounts 0 are left out.
    if (!IsBlank(typed) || quota.rfind("(", 0) == 0 || vb::Val(quota) != 0 || vb::Val(result) != 0)
      composition.push_back({code, result});
    // A typed quantity goes to two places: as code and text into s, which Form_Load reads back,
    // and with name and quota amount into the note.
    if (!IsBlank(typed)) {
      s.quantityAdjustments.push_back({code, typed});
      note.quantities.push_back({code, tables.ResourceName[code], quota, typed});
    }
  }
  // The same selection of rows as for the combination, this time with the names for the note.
  for (int r : MixRows(VSFlexGrid2))
    if (CodeAt(VSFlexGrid2, r, mc::Code) != CodeAt(VSFlexGrid2, r, mc::QuotaCode))
      note.mixes.push_back({CodeAt(VSFlexGrid2, r, mc::QuotaCode), VSFlexGrid2.TextMatrix(r, mc::QuotaName),
                            CodeAt(VSFlexGrid2, r, mc::Code), VSFlexGrid2.TextMatrix(r, mc::Name)});
  std::vector<CodeValue> prices;
  for (int r = 1; r < VSFlexGrid4.Rows(); ++r) {
    const long code = CodeAt(VSFlexGrid4, r);
    // Column 5 holds the typed price. Blank and 0 both mean that nothing is overridden.
    if (code >= 1 && code <= 5999 && vb::Val(VSFlexGrid4.TextMatrix(r, 5)) != 0)
      prices.push_back({code, vb::Val(VSFlexGrid4.TextMatrix(r, 5))});
  }
  note.priceOverridden = !prices.empty();

  // An unadjusted quota keeps no combination: its mixes are the library's own, not a choice.
  cells[col::QuotaCombination] = kind == kPlainKind ? std::string() : EncodeQuotaCombination(note.combination);
  cells[col::PriceOverrides] = EncodePriceOverrides(prices);
  cells[col::AdjustmentNote] = BuildAdjustmentNote(note);
  // Form_Load takes a row kind of 0 as the sign to fill the dialog from the library record, so the
  // stored adjustment cells are emptied along with the kind.
  if (kind == kPlainKind) {
    cells[col::RowKind] = "";
    cells[col::QuotaSubstitution] = "";
    cells[col::QuotaComposition] = "";
  } else {
    cells[col::RowKind] = EncodeRowKind(kind);
    cells[col::QuotaSubstitution] = EncodeQuotaSubstitution(s);
    cells[col::QuotaComposition] = EncodeAdjustedComposition(composition);
  }

  // Name, unit, quota quantity.
  const std::string prefix = shared.DisplaySettings.QuotaNamePrefix;
  // Kept without the prefix, so that the grade marks below are worked into the bare name and the
  // prefix is added once, in the cell text.
  std::string name = text::Trim(Text20.Text());
  cells[col::Name] = prefix + name;
  cells[col::Unit] = text::Trim(Combo4.Text());
  // A blank or zero quantity makes no entry, and the row keeps the one it has.
  if (vb::Val(Text21.Text()) != 0) cells[col::QuotaQuantity] = vb::CStr(vb::Val(Text21.Text()));

  // Fee class and rates.
  auto classOf = [&](const std::string& t) { return static_cast<long>(vb::CInt(vb::Val(t))); };
  std::string feeText = Combo5.Text();
  long k = classOf(feeText);
  // The range tests come first so that an out-of-range class does not index FeeClassNames. A class
  // that is out of range or has no name gives way to the one stored in the row, which Combo5 then
  // shows.
  if (k < 0 || k > FeeRateSet::kMaxClass || IsBlank(fees.FeeClassNames[k])) {
    feeText = sheet.TextMatrix(R, col::FeeClass);
    Combo5.SetText(feeText);
    k = classOf(feeText);
  }
  // A named class from 1 to 29 brings its rates from the fee table. Otherwise no class is stored
  // and the first three typed rates are used.
  if (k > 0 && k <= 29 && !IsBlank(fees.FeeClassNames[k])) {
    cells[col::FeeClass] = text::Trim(feeText);
    cells[col::MeasuresRate] = vb::CStr(fees.FeeRateTable[FeeRateSet::MeasuresRateIndex(k)]);
    cells[col::SiteFundsRate] = vb::CStr(fees.FeeRateTable[FeeRateSet::SiteRateIndex(k)]);
    cells[col::IndirectRate] = vb::CStr(fees.FeeRateTable[FeeRateSet::IndirectRateIndex(k)]);
  } else {
    cells[col::FeeClass] = "";
    cells[col::MeasuresRate] = vb::CStr(vb::Val(Text14[0].Text()));
    cells[col::SiteFundsRate] = vb::CStr(vb::Val(Text14[1].Text()));
    cells[col::IndirectRate] = vb::CStr(vb::Val(Text14[2].Text()));
  }
  FeeSwitchSet switches{};
  for (int i = 0; i < 7; ++i) switches[i] = Check4[i].Value() == 1;
  cells[col::FeeSwitches] = EncodeFeeSwitches(switches);

  // A supplementary quota keeps its library composition in the row.
  if (worksheet::CellTrimmed(sheet, R, col::LibraryTag) == "补充" && kind == kPlainKind) {
    std::vector<CodeText> pairs;
    for (int r = 1; r < VSFlexGrid5.Rows(); ++r) {
      const long code = CodeAt(VSFlexGrid5, r);
      if (code >= 1 && code <= 5999 &&
          (vb::Val(VSFlexGrid5.TextMatrix(r, rc::Quota)) != 0 || vb::Val(VSFlexGrid5.TextMatrix(r, rc::Result)) != 0))
        pairs.push_back({code, VSFlexGrid5.TextMatrix(r, rc::Result)});
    }
    cells[col::QuotaComposition] =
        EncodeLibraryComposition(worksheet::CellNumber(sheet, R, col::QuotaNumber), pairs);
  }

  // Grades in the name: the largest chosen replacement (a placeholder an auxiliary quota holds for
  // itself is none), then the steel grade beside it, so that both marks stay.
  std::string marked = name;
  // 0 stands for no choice, as data starts at row 1. Only a greater amount replaces the one held,
  // so the earlier of two equal rows wins: amounts 0.3, 0.8 and 0.8 in rows 1 to 3 select row 2.
  int largest = 0;
  for (int r : MixRows(VSFlexGrid2)) {
    if (CodeAt(VSFlexGrid2, r, mc::Code) == 0 || CodeAt(VSFlexGrid2, r, mc::Code) == CodeAt(VSFlexGrid2, r, mc::QuotaCode))
      continue;
    if (largest == 0 || vb::Val(VSFlexGrid2.TextMatrix(r, mc::Amount)) > vb::Val(VSFlexGrid2.TextMatrix(largest, mc::Amount)))
      largest = r;
  }
  if (largest != 0) {
    const quotapanels::MixGrade grade = quotapanels::ReadMixGrade(text::Trim(VSFlexGrid2.TextMatrix(largest, mc::Name)));
    // A mix name that yields no letter or no grade leaves the quota's name unmarked.
    if (grade.letter != 0 && grade.grade != 0) marked = quotapanels::MarkMixGrade(marked, grade.letter, grade.grade);
  }
  if (s.gradeISteel || s.gradeIISteel) marked = quotapanels::MarkSteelGrade(marked, s.gradeISteel ? 2 : 3);
  if (marked != name) cells[col::Name] = prefix + text::Trim(marked);

  for (const auto& [c, value] : cells) sheet.SetTextMatrix(R, c, value);
}

void frmdetz::Command1_Click() {
  try {
    // A refused combination or a failed build-up stores nothing: the dialog stays open.
    if (!Subzhtzjs() || !Subgljjs()) return;
    WriteRow();
    // Reached only after WriteRow has returned, so a failed write does not mark the project as
    // changed.
    ProjectState& project = program_.ModPubVar.ProjectState;
    project.AdjustDialogTab = static_cast<int16_t>(SSTab1.Tab());
    project.ProjectCalculated = 0;
    project.ProjectModified = 1;
    Unload();
  } catch (const std::exception&) {
    // The dialog stays open; the row is as it was.
  }
}

// Leaves without WriteRow. Only the open tab is remembered, for Form_Load to offer next time.
void frmdetz::Command2_Click() {
  program_.ModPubVar.ProjectState.AdjustDialogTab = static_cast<int16_t>(SSTab1.Tab());
  Unload();
}

void frmdetz::Command3_Click() {
  // Set before the window is run, so that the value is in place when it opens.
  program_.Module<QuotaPanelState>().QuotaPickerCaller = 8;
  program_.Commands.Run("frmdehm");
}

// Takes back the selected resource's typed quantity. VSFlexGrid1 displays it in column 4, but
// WriteRow reads VSFlexGrid5, so the line with the same code is cleared there too.
void frmdetz::Command4_Click() {
  try {
    const int r = VSFlexGrid1.Row();
    if (r < 1) return;
    VSFlexGrid1.SetTextMatrix(r, 4, "");
    const long code = CodeAt(VSFlexGrid1, r);
    for (int row = 1; row < VSFlexGrid5.Rows(); ++row)
      if (CodeAt(VSFlexGrid5, row) == code) {
        VSFlexGrid5.SetTextMatrix(row, rc::Typed, "");
        break;
      }
  } catch (const std::exception&) {
    GetHost().MsgBox("在删除调整数量时出错，请再试试。", ui::kOkOnly, ui::kInformation, "信息提示");
  }
}

// Empties the typed quantities in both grids, so that they keep agreeing. The results are not
// worked out again here.
void frmdetz::Command6_Click() {
  try {
    for (int r = 1; r < VSFlexGrid1.Rows(); ++r) VSFlexGrid1.SetTextMatrix(r, 4, "");
    for (int r = 1; r < VSFlexGrid5.Rows(); ++r) VSFlexGrid5.SetTextMatrix(r, rc::Typed, "");
    for (ui::TextBox* box : {&Text8, &Text9, &Text10, &Text11, &Text12, &Text13}) box->SetText("");
    for (ui::CheckBox* check : {&Check1, &Check2, &Check3, &Check5, &Check6, &Check10, &Check11}) check->SetValue(0);
  } catch (const std::exception&) {
    GetHost().MsgBox("在恢复工料机调整数据时出错，请再试试。", ui::kOkOnly, ui::kInformation, "信息提示");
  }
}

// Recalculates with the dialog left open and without WriteRow. The typed fee class is taken up
// first, because Subgljjs reads the class from Combo5.
void frmdetz::Command7_Click() {
  try {
    TakeTypedFeeClass();
    Subzhtzjs();
    Subgljjs();
  } catch (const std::exception&) {
    GetHost().MsgBox("在计算建筑安装工程费时出错，请再试试。", ui::kOkOnly, ui::kInformation, "信息提示");
  }
}

// Columns 0 to 2 hold the quota's own mix and 3 to 5 its replacement. After the copy both codes
// are equal, which WriteRow takes as no replacement.
void frmdetz::Command8_Click() {
  try {
    for (int r = 1; r < VSFlexGrid2.Rows(); ++r)
      for (int c = 0; c < 3; ++c) VSFlexGrid2.SetTextMatrix(r, c + 3, VSFlexGrid2.TextMatrix(r, c));
    Combo3.SetText(Combo2.Text());
  } catch (const std::exception&) {
    GetHost().MsgBox("在恢复配合比代号时出错，请检查后再试试。", ui::kOkOnly, ui::kInformation, "信息提示");
  }
}

// The main quota in Text1 stays; only the three auxiliary numbers, their coefficients and
// descriptions go.
void frmdetz::Command9_Click() {
  try {
    if (GetHost().MsgBox("真的清空除主定额外的所有数据，确定吗？", ui::kYesNo, ui::kQuestion, "") != ui::kAnswerYes) return;
    for (ui::TextBox* box : {&Text2, &Text3, &Text4, &Text5, &Text6, &Text7}) box->SetText("");
    for (ui::Label* label : {&Label12, &Label13, &Label14}) label->SetCaption("");
  } catch (const std::exception&) {
    GetHost().MsgBox("在清空其他组合数据时出错，请再试试。", ui::kOkOnly, ui::kInformation, "信息提示");
  }
}

// Column 2 is the proportion to return to, column 3 the adjusted one that the user may edit.
void frmdetz::Command10_Click() {
  try {
    for (int r = 1; r < VSFlexGrid3.Rows(); ++r) VSFlexGrid3.SetTextMatrix(r, 3, VSFlexGrid3.TextMatrix(r, 2));
  } catch (const std::exception&) {
    GetHost().MsgBox("在恢复混合料配合比时出错，请再试试。", ui::kOkOnly, ui::kInformation, "信息提示");
  }
}

// Only the adjusted proportion of a material takes typing.
void frmdetz::VSFlexGrid3_AfterRowColChange() {
  const int r = VSFlexGrid3.Row();
  // The row is tested before its cell is read, so a grid without a selected line is simply locked.
  const bool editable = r >= 1 && VSFlexGrid3.Col() == 3 && vb::Val(VSFlexGrid3.TextMatrix(r, 0)) > 0;
  VSFlexGrid3.SetEditable(editable ? grid::kEditKeyboardMouse : grid::kEditNone);
}

// Emptying column 5 is enough, as WriteRow reads a blank there as no override.
void frmdetz::Command11_Click() {
  try {
    for (int r = 1; r < VSFlexGrid4.Rows(); ++r) VSFlexGrid4.SetTextMatrix(r, 5, "");
  } catch (const std::exception&) {
    GetHost().MsgBox("在恢复预算价时出错，请再试试。", ui::kOkOnly, ui::kInformation, "信息提示");
  }
}

// The same steps as Command7_Click, but an exception ends them without a message.
void frmdetz::Command12_Click() {
  try {
    TakeTypedFeeClass();
    Subzhtzjs();
    Subgljjs();
  } catch (const std::exception&) {
  }
}

// Returns to the fee class stored in the row, with all seven fees switched on and their rates
// filled in again.
void frmdetz::Command13_Click() {
  try {
    Combo5.SetText(program_.frmzhuct->VSFlexGrid1.TextMatrix(program_.ModPubVar.ProjectState.CurrentRow, col::FeeClass));
    for (int k = 0; k < 7; ++k) {
      Check4[k].SetValue(1);
      FillFeeRate(k);
    }
  } catch (const std::exception&) {
    GetHost().MsgBox("恢复费率号时出错，请再试试。", ui::kOkOnly, ui::kInformation, "信息提示");
  }
}

// Blanks the row's cells rather than the controls, then closes without WriteRow, which would store
// the controls' values again. Name, unit, quantity and rates keep their text.
void frmdetz::Command15_Click() {
  if (GetHost().MsgBox("要清空所有的调整数据，确定吗？", ui::kOkCancel, ui::kInformation, "信息提示") != ui::kAnswerOk) return;
  grid::Grid& sheet = program_.frmzhuct->VSFlexGrid1;
  ProjectState& project = program_.ModPubVar.ProjectState;
  for (int c : {col::RowKind, col::AdjustmentNote, col::QuotaSubstitution, col::QuotaCombination, col::QuotaComposition,
                col::PriceOverrides, col::FeeSwitches})
    sheet.SetTextMatrix(project.CurrentRow, c, "");
  project.ProjectCalculated = 0;
  project.ProjectModified = 1;
  Unload();
}

// The seventh switch and rate are left alone; Form_Load uses that place for the stage coefficient.
void frmdetz::Command22_Click() {
  for (int k = 0; k < 6; ++k) {
    Check4[k].SetValue(0);
    Text14[k].SetText("");
  }
}

}  // namespace hyd
