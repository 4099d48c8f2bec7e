// The labour-and-material grid and the buttons of the first tab: grid editing, the tab switch,
// reference prices and the two coefficients, and the calculator buttons.
#include <exception>
#include <memory>
#include <vector>

#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/vb/Error.h"
#include "platform/vb/Numbers.h"
#include "pricing/PriceGrids.h"
#include "pricing/frmysdj.h"
#include "quota/FieldNumbers.h"
#include "quota/LineTable.h"
#include "shared/NumberEntry.h"
#include "shared/Splitters.h"

namespace hyd {

using namespace pricing;

namespace {

inline constexpr std::string_view kReferencePriceFile = "sjwjb\\dhsjz\\参考价.ckj";

bool IsDigitKey(int k) { return k >= '0' && k <= '9'; }

void ColourBudget(grid::Grid& g, int r) {
  g.SetCell(grid::CellForeColor, r, g1::Budget, PriceColor(Num(g, r, g1::Limit), Num(g, r, g1::Budget)));
}

}  // namespace

void frmysdj::VSFlexGrid1_KeyPress(int& keyAscii) {
  const int col = VSFlexGrid1.Col();
  // A sign or a point starts the edit too: dropped, "-5" would become 5 without a word (the edit
  // then refuses what a price cannot be).
  if ((col == g1::Limit || col == g1::Budget || col == g1::Extra) && !IsDigitKey(keyAscii) && keyAscii != '-' &&
      keyAscii != '.')
    keyAscii = 0;
}

// Enter in the editor takes the cursor down, but never onto the spare row.
void frmysdj::VSFlexGrid1_KeyDownEdit(int row, int, int& keyCode, int) {
  if (keyCode != ui::kKeyReturn) return;
  grid::Grid& g = VSFlexGrid1;
  keyCode = 0;
  g.FinishEditing(true);
  if (row + 1 < g.Rows() - 1) g.SetRow(row + 1);
}

void frmysdj::VSFlexGrid1_BeforeRowColChange(int row, int col, int, int, bool&) {
  try {
    MarkCurrentCell(VSFlexGrid1, row, col, 1, 1, false);
  } catch (const std::exception&) {
    Fail("在移动表格1时出错，请再试试。", "问题提示");
  }
}

void frmysdj::VSFlexGrid1_AfterRowColChange(int, int, int row, int col) {
  try {
    grid::Grid& g = VSFlexGrid1;
    g.SetEditable(col == g1::Code ? grid::kEditNone : grid::kEditKeyboardMouse);
    if (col == g1::Extra) g.SetToolTipText("另补差是指预算价外计差价");
    if (col == g1::Takes) g.SetToolTipText("参与是指材料参与乘系数");
    MarkCurrentCell(g, row, col, 1, 1, true);
  } catch (const std::exception&) {
    Fail("在移动表格1时出错，请再试试。", "问题提示");
  }
}

// The edited row goes into the tables at once.
void frmysdj::VSFlexGrid1_AfterEdit(int row, int col) {
  try {
    grid::Grid& g = VSFlexGrid1;
    // A price that is no number, or one the calculation cannot carry, or a negative limit or
    // budget price, is refused before it reaches the tables.
    if (col == g1::Limit || col == g1::Budget || col == g1::Extra) {
      const char* field = col == g1::Limit ? "限价" : col == g1::Budget ? "预算价" : "另补差";
      const std::string problem = NumberEntryProblem(g.TextMatrix(row, col), text::Trim(g.TextMatrix(row, g1::Name)) + "的" + field,
                                                     col == g1::Extra ? EntrySign::kAny : EntrySign::kNotNegative);
      if (!problem.empty()) {
        g.SetTextMatrix(row, col, row == editRow_ && col == editCol_ ? editText_ : std::string());
        GetHost().MsgBox(problem, ui::kOkOnly, ui::kInformation, "信息提示");
        return;
      }
    }
    ResourceTables& t = Tables();
    const long c = CodeAt(g, row, g1::Code);
    const double budget = Num(g, row, g1::Budget);
    if (budget != 0) g.SetTextMatrix(row, g1::Budget, vb::CStr(budget));
    if (c <= 0 || c > 6000 || (c >= 1000 && c <= 2500)) g.SetTextMatrix(row, g1::Budget, "");
    if ((c > 0 && c <= 1000) || (c > 4000 && c < 6000)) {
      typedCodes_.insert(c);
      t.ResourceName[c] = text::Trim(g.TextMatrix(row, g1::Name));
      t.ResourceUnit[c] = text::Trim(g.TextMatrix(row, g1::Unit));
      t.ResourceLimitPrice[c] = Num(g, row, g1::Limit);
      t.ResourceBudgetPrice[c] = Num(g, row, g1::Budget);
      ColourBudget(g, row);
      Pub().ProjectState.ProjectModified = 1;
    }
  } catch (const std::exception&) {
    Fail("在为人工、材料预算单价赋值时出错，请再试试。", "问题提示");
  }
}

void frmysdj::VSFlexGrid1_DblClick() {
  try {
    grid::Grid& g = VSFlexGrid1;
    if (g.Row() < 1) return;
    const long code = CodeAt(g, g.Row(), g1::Code);
    Pub().ProjectState.ReverseLookupCode = code;
    if ((code > 0 && code < 1000) || (code > 4000 && code < 6000)) RunWindow("frmfcxm");
  } catch (const std::exception&) {
  }
}

void frmysdj::SSTab1_Click() {
  try {
    const int tab = SSTab1.Tab();
    for (ui::Control* c : {static_cast<ui::Control*>(&Text1), static_cast<ui::Control*>(&Label1),
                           static_cast<ui::Control*>(&Command4)})
      c->SetVisible(tab == 1);
    for (ui::Control* c : std::vector<ui::Control*>{&Text2, &Label2, &Command12, &Command9, &Command10, &Command11,
                                                   &Command13, &Command16, &Check3, &Check4})
      c->SetVisible(tab == 0);
    // 计算配比 shares the place of 计算台班: shown together, only the top one could be pressed, so
    // the first tab keeps 计算台班 there (计算配比 runs on every switch to the mixes). 养路车船 has
    // a place of its own.
    Command14.SetVisible(tab == 0);
    Command15.SetVisible(false);
    for (ui::Control* c : std::vector<ui::Control*>{&Command7, &Command8, &Check1, &Check2}) c->SetVisible(tab == 3);
    if (tab != 0)
      for (ui::Control* c : std::vector<ui::Control*>{&Label3, &Text3, &Label4, &Text4}) c->SetVisible(false);
    if (tab == 1) Command11_Click();
    if (tab == 2) Command15_Click();
  } catch (const std::exception&) {
  }
}

// 参考价: the reference prices of the shipped list, the machine parameters at their reference
// values, every shift priced from its parts. The file is read whole before anything changes.
void frmysdj::Command5_Click() {
  if (GetHost().MsgBox("所有预算单价与参考价相同后，将是不可恢复的。\r\n您确认吗？", ui::kYesNo, ui::kExclamation,
                       "问题提示") != ui::kAnswerYes)
    return;
  try {
    const std::shared_ptr<const LineTable> file = program_.Data.Read(kReferencePriceFile);
    if (!file) throw vb::Error(53);
    struct Reference {
      long code;
      double price;
    };
    std::vector<Reference> prices;
    for (const std::string& line : file->Lines()) {
      const std::vector<std::string> f = SplitRecord(line, Splitter::ResourceRecord);
      const double price = FieldNumber(FieldOf(f, 4));
      if (price != 0) prices.push_back({WholeNumber(FieldOf(f, 1)), price});
    }
    ResourceTables& t = Tables();
    for (long m = 1000; m <= 2500; ++m) t.MachineRoadTaxRow[ResourceTables::MachineIndex(m)].clear();
    grid::Grid& g = VSFlexGrid1;
    const bool keepTyped = Check3.Value() == ui::kChecked;
    for (const Reference& ref : prices) {
      for (int r = 1; r <= g.Rows() - 2; ++r) {
        const long code = CodeAt(g, r, g1::Code);
        if (code > ref.code) break;
        if (code != ref.code) continue;
        const double shown = Num(g, r, g1::Budget);
        // Labour at the program's default price was never entered: it takes the reference.
        const bool entered = shown != 0 && !(ResourceTables::IsDefaultedLabour(code) &&
                                             shown == ResourceTables::kDefaultLabourPrice);
        if (keepTyped && entered) continue;
        g.SetTextMatrix(r, g1::Budget, vb::CStr(ref.price));
      }
    }
    for (int r = 1; r < g.Rows(); ++r) {
      const long code = CodeAt(g, r, g1::Code);
      if (code <= 0) continue;
      t.ResourceBudgetPrice[CheckedCode(code)] = Num(g, r, g1::Budget);
      ColourBudget(g, r);
    }
    Text1.SetText("1");
    Text3.SetText("17");
    Text4.SetText("17");
    Bg2js();
    grid::Grid& m = VSFlexGrid2;
    for (int r = g2::FirstRow; r <= m.Rows() - 2; ++r) {
      SetNumberOrEmpty(m, r, g2::Budget, Num(m, r, g2::RoadTax) + Num(m, r, g2::FixedAdjusted) + Num(m, r, g2::SecondClass));
      if (!keepTyped) {
        m.SetTextMatrix(r, g2::RoadTax, "");
        m.SetTextMatrix(r, g2::Budget, vb::CStr(Num(m, r, g2::FixedAdjusted) + Num(m, r, g2::SecondClass)));
      }
      const std::string unit = text::Trim(m.TextMatrix(r, g2::Unit));
      if (unit == "%" || unit == "％" || unit == "元") m.SetTextMatrix(r, g2::Budget, "1");
      t.ResourceBudgetPrice[CheckedCode(CodeAt(m, r, g2::Code))] = Num(m, r, g2::Budget);
      m.SetCell(grid::CellForeColor, r, g2::Budget, kAboveLimitColor);
    }
    Pub().ProjectState.ProjectModified = 1;
  } catch (const std::exception&) {
    GetHost().MsgBox("所有预算单价同限价时出错，请再试试。", ui::kOkOnly, ui::kInformation, "问题提示");
  }
}

// 调整 beside 材料预算价乘系数: the ticked budget prices times the coefficient.
void frmysdj::Command12_Click() {
  const double k = vb::Val(Text2.Text());
  // An empty or zero coefficient would wipe every ticked price.
  if (!(k > 0)) {
    GetHost().MsgBox("请在“材料预算价乘系数”中输入大于零的系数。", ui::kOkOnly, ui::kInformation, "信息提示");
    return;
  }
  if (GetHost().MsgBox("材料单价乘以系数后，将是不可恢复的。\r\n继续吗？", ui::kYesNo, ui::kExclamation, "问题提示") !=
      ui::kAnswerYes)
    return;
  try {
    grid::Grid& g = VSFlexGrid1;
    ResourceTables& t = Tables();
    for (int r = 1; r <= g.Rows() - 2; ++r) {
      const long c = CodeAt(g, r, g1::Code);
      if (c > 2) {
        if (g.Cell(grid::CellChecked, r, g1::Takes) == grid::kChecked)
          g.SetTextMatrix(r, g1::Budget, vb::CStr(Rounded(Num(g, r, g1::Budget) * k, 3)));
        if (Num(g, r, g1::Budget) == 0) g.SetTextMatrix(r, g1::Budget, "");
        ColourBudget(g, r);
      }
      if (c > 0 && c < 6000) t.ResourceBudgetPrice[c] = Num(g, r, g1::Budget);
    }
    Pub().ProjectState.ProjectModified = 1;
  } catch (const std::exception&) {
  }
}

void frmysdj::Command6_Click() {
  frmsuom& notes = program_.frmsuom.Get();
  notes.SetCaption("voze工程机械台班费用说明");
  notes.Text1.SetVisible(true);
  notes.Text2.SetVisible(false);
  notes.Show(true, this);
}

void frmysdj::Command9_Click() { RunWindow("frmcldjjs"); }

void frmysdj::Command10_Click() {
  grid::Grid& g = VSFlexGrid1;
  const long code = g.Row() >= 1 ? CodeAt(g, g.Row(), g1::Code) : 0;
  Pub().ProjectState.ReverseLookupCode = code;
  if (code >= 1 && code <= 999) RunWindow("frmfcxm");
}

void frmysdj::Command16_Click() {
  try {
    RunWindow("frmfsd");
  } catch (const std::exception&) {
    Fail("在显示风水电价格计算表时出错,请再试试", "信息提示");
  }
}

void frmysdj::Check4_Click() {
  Tables().SelfProducedExtraDifference = Check4.Value() == ui::kChecked ? 1 : 0;
}

// The prices of a price file: only the budget price of a row with a code is typed, digits only.
void frmysdj::VSFlexGrid3_Click() {
  VSFlexGrid3.SetEditable(VSFlexGrid3.Col() == g3::Budget ? grid::kEditKeyboardMouse : grid::kEditNone);
}

void frmysdj::VSFlexGrid3_KeyPress(int& keyAscii) {
  grid::Grid& g = VSFlexGrid3;
  if (g.Col() != g3::Budget) return;
  if (keyAscii == 13 && g.Row() + 1 < g.Rows()) {
    g.SetRow(g.Row() + 1);
    g.SetCol(g3::Budget);
  }
  if (!IsDigitKey(keyAscii)) keyAscii = 0;
}

void frmysdj::VSFlexGrid3_BeforeRowColChange(int row, int col, int, int, bool&) {
  try {
    MarkCurrentCell(VSFlexGrid3, row, col, 1, 1, false);
  } catch (const std::exception&) {
    Fail("在移动表格3时出错，请再试试。", "问题提示");
  }
}

void frmysdj::VSFlexGrid3_AfterRowColChange(int, int, int row, int col) {
  try {
    grid::Grid& g = VSFlexGrid3;
    const bool editable = row >= 1 && Num(g, row, g3::Code) > 0 && col == g3::Budget;
    g.SetEditable(editable ? grid::kEditKeyboardMouse : grid::kEditNone);
    MarkCurrentCell(g, row, col, 1, 1, true);
  } catch (const std::exception&) {
  }
}

}  // namespace hyd
