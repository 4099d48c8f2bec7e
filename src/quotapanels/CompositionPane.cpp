// Editing in the composition pane VSFlexGrid5: codes, resource values, consumption formulas,
// the choice among alternative resources, the mix button and the composition window.
#include <cmath>
#include <string>

#include "calc/CalcProgram.h"
#include "mainwindow/HydBudget.h"
#include "mainwindow/ModPubVar.h"
#include "mainwindow/frmzhuct.h"
#include "platform/text/Str.h"
#include "quota/FieldNumbers.h"
#include "quota/ResourceKinds.h"
#include "quotapanels/PanelCells.h"
#include "quotapanels/QuotaPanelHandlers.h"
#include "quotapanels/QuotaPanelState.h"
#include "shared/Evaluator.h"

namespace hyd::quotapanels {

namespace {

// The text a consumption cell held when its edit began, for a formula that fails.
struct CompositionEditStart {
  explicit CompositionEditStart(HydBudget&) {}
  int row = -1;
  int col = -1;
  std::string text;
};

bool CellEditable(long code, int col) {
  switch (col) {
    case kCode: return code == 0;
    case kResourceName:
    case kUnit:
    case kLimitPrice:
    case kBudgetPrice:
    case kPriceOverride: return code >= 1 && code <= 5999;
    case kQuantityAdjustment:
    case kChoice: return true;
    default: return false;
  }
}

bool IsMixLine(long code) { return quota::IsMixPlaceholder(code) || quota::IsMix(code); }

void EnterCode(frmzhuct& main, int r) {
  grid::Grid& g = main.VSFlexGrid5;
  ResourceTables& tables = main.Pub().ResourceTables;
  long c = Code(g, r, kCode);
  if (c < 0 || c > 5999) {
    g.SetTextMatrix(r, kCode, "");
    c = 0;
  }
  if (c >= 1 && c <= 5999 && tables.ResourceCodes[c] == 0) {
    tables.ResourceCodes[c] = static_cast<int16_t>(c);
    tables.ResourceSupplementMark[c] = -1;
    tables.ResourceInUse[c] = static_cast<int16_t>(c);
  }
  for (int other = 1; other < g.Rows(); ++other) {
    if (other != r && Code(g, other, kCode) == c) {
      main.Program().GetHost().MsgBox("该工料机代号已经存在，请重新输入！", ui::kOkOnly, ui::kInformation, "问题提示");
      g.SetTextMatrix(r, kCode, "");
      g.SetTextMatrix(r, kResourceName, "");
      throw std::runtime_error("duplicate");
    }
  }
  c = Code(g, r, kCode);
  if (c >= 1 && c <= 5999) {
    g.SetTextMatrix(r, kCode, DecimalText(c));
    g.SetTextMatrix(r, kResourceName, tables.ResourceName[c]);
    g.SetTextMatrix(r, kUnit, tables.ResourceUnit[c]);
    g.SetTextMatrix(r, kLimitPrice, NonZeroText(tables.ResourceLimitPrice[c]));
    g.SetTextMatrix(r, kBudgetPrice, NonZeroText(tables.ResourceBudgetPrice[c]));
  }
}

}  // namespace

void SetResourceValues(ResourceTables& tables, long c, const grid::Grid& g, int r, int nameCol) {
  tables.ResourceName[c] = Trimmed(g, r, nameCol);
  tables.ResourceUnit[c] = Trimmed(g, r, nameCol + 1);
  tables.ResourceLimitPrice[c] = Number(g, r, nameCol + 2);
  tables.ResourceBudgetPrice[c] = Number(g, r, nameCol + 3);
  const double limit = tables.ResourceLimitPrice[c];
  const double budget = tables.ResourceBudgetPrice[c];
  // A budget price back at or below the limit leaves no over-limit difference.
  if (limit > 0 && budget > limit) tables.OverLimitDifference[c] = budget - limit;
  else if (budget <= limit) tables.OverLimitDifference[c] = 0;
}

void CompositionBeforeRowColChange(frmzhuct& main, int oldRow, int oldCol) {
  grid::Grid& g = main.VSFlexGrid5;
  try {
    if (oldCol >= 0 && oldCol < g.Cols()) g.SetCell(grid::CellBackColor, 0, oldCol, 0);
    if (g.FixedCols() > 0 && oldRow >= 0 && oldRow < g.Rows()) g.SetCell(grid::CellBackColor, oldRow, 0, 0);
  } catch (...) {
  }
}

void CompositionAfterRowColChange(frmzhuct& main, int newRow, int newCol) {
  grid::Grid& g = main.VSFlexGrid5;
  try {
    if (newRow < 0 || newCol < 0) return;
    const long c = newRow >= 1 ? Code(g, newRow, kCode) : 0;
    g.SetEditable(grid::kEditNone);
    if (newRow >= 1 && CellEditable(c, newCol)) g.SetEditable(grid::kEditKeyboardMouse);
    g.SetToolTipText(newCol == kQuantityAdjustment ? "耗量调整在本列输入"
                     : newCol == kChoice           ? "在[选]列输入符号选择"
                                                   : "");
    g.SetComboList("");
    if (newCol == kResourceName && IsMixLine(c)) g.SetComboList("...");
    g.SetCell(grid::CellBackColor, 0, 0, 0, g.Cols() - 1, 0);
    if (g.FixedCols() > 0) g.SetCell(grid::CellBackColor, newRow, 0, kMarkColor);
    g.SetCell(grid::CellBackColor, 0, newCol, kMarkColor);
  } catch (...) {
  }
}

void CompositionStartEdit(frmzhuct& main, int row, int col) {
  CompositionEditStart& start = main.Program().Module<CompositionEditStart>();
  start.row = row;
  start.col = col;
  start.text = main.VSFlexGrid5.TextMatrix(row, col);
}

void CompositionAfterEdit(frmzhuct& main, int r, int k) {
  grid::Grid& g = main.VSFlexGrid5;
  ModPubVar& pub = main.Pub();
  try {
    if (r < 1 || r >= g.Rows()) return;
    if (k == kCode) {
      EnterCode(main, r);
    } else {
      const long c = Code(g, r, kCode);
      if (c >= 1 && c <= 5999) SetResourceValues(pub.ResourceTables, c, g, r, kResourceName);
    }
    if (k == kQuantityAdjustment) {
      const std::string t = Trimmed(g, r, kQuantityAdjustment);
      if (t.rfind("=", 0) == 0 || t.rfind("＝", 0) == 0) {
        Evaluator& evaluator = calc::MainEvaluator(main.Program());
        evaluator.Evaluate(t.substr(t[0] == '=' ? 1 : std::string("＝").size()), false);
        const double v = FieldNumber(pub.EvaluatorResultText);
        if (evaluator.Error() != 0) {
          // A formula that cannot be evaluated leaves the cell as it was and says why.
          const CompositionEditStart& start = main.Program().Module<CompositionEditStart>();
          g.SetTextMatrix(r, k, start.row == r && start.col == k ? start.text : std::string());
          if (!pub.EvaluatorResultText.empty())
            main.Program().GetHost().MsgBox(pub.EvaluatorResultText, ui::kOkOnly, ui::kInformation, "信息提示");
          return;
        }
        if (v != 0) g.SetTextMatrix(r, k, DecimalText(std::floor(v * 10000 + 0.50001) / 10000));
      }
    }
    if (k == kChoice) {
      g.SetTextMatrix(r, k, "");
      return;
    }
    main.Subbg5bc();
  } catch (...) {
  }
}

void CompositionCellButtonClick(frmzhuct& main) {
  try {
    grid::Grid& g = main.VSFlexGrid5;
    const long c = Code(g, g.Row(), kCode);
    if (!IsMixLine(c)) return;
    if (!main.VSFlexGrid7.Visible()) main.VSFlexGrid7.SetVisible(true);
    main.VSFlexGrid7.SetEditable(grid::kEditKeyboard);
    FillMixListFor(main, c);
  } catch (...) {
  }
}

void FillMixListFor(frmzhuct& main, long c) {
  grid::Grid& mixes = main.VSFlexGrid7;
  const ResourceTables& tables = main.Pub().ResourceTables;
  const bool mortar = quota::IsMortarPlaceholder(c) || quota::IsMortarMix(c);
  const bool concrete = quota::IsConcretePlaceholder(c) || quota::IsConcreteMix(c);
  if (!mortar && !concrete) return;
  mixes.SetRows(1);
  int n = 1;
  const long first = mortar ? quota::kFirstMortarMixCode : quota::kFirstMixCode;
  const long last = mortar ? quota::kLastMixCode : quota::kLastConcreteMixCode;
  for (long code = first; code <= last; ++code) {
    if (concrete && text::Trim(tables.ResourceName[code]).empty() && !(code >= 922 && code <= 929)) continue;
    mixes.SetRows(n + 1);
    mixes.SetTextMatrix(n, 1, DecimalText(code));
    mixes.SetCell(grid::CellChecked, n, 0, grid::kUnchecked);
    mixes.SetTextMatrix(n, 2, tables.ResourceName[code]);
    mixes.SetRows(n + 2);
    ++n;
  }
  if (quota::IsMix(c)) {
    for (int r = 1; r < mixes.Rows(); ++r) {
      if (Code(mixes, r, 1) == c) {
        mixes.SetRow(r);
        mixes.SetTopRow(r < 5 ? 1 : r - 4);
        break;
      }
    }
  }
}

void CompositionClick(frmzhuct& main) {
  grid::Grid& g = main.VSFlexGrid5;
  try {
    main.LastClickedGrid = 5;  // the paste command now fills this grid
    if (main.VSFlexGrid7.Visible()) main.VSFlexGrid7.SetVisible(false);
    if (main.VSFlexGrid8.Visible()) main.VSFlexGrid8.SetVisible(false);
    const int row = g.Row();
    if (row < 1 || row >= g.Rows()) return;
    if (g.Col() == kChoice) {
      const int state = g.Cell(grid::CellChecked, row, kChoice);
      if (state == grid::kCheckNone) g.SetTextMatrix(row, kChoice, "");
      if (state == grid::kChecked) {
        for (int r = 1; r < g.Rows(); ++r) {
          if (r != row && g.Cell(grid::CellChecked, r, kChoice) == grid::kChecked)
            g.SetCell(grid::CellChecked, r, kChoice, grid::kUnchecked);
        }
        const long c = Code(g, row, kCode);
        if (c > 0) {
          for (int r = 1; r < g.Rows(); ++r) {
            if (g.Cell(grid::CellChecked, r, kChoice) != grid::kUnchecked) continue;
            g.SetTextMatrix(r, kQuantityAdjustment, BeginsBracketed(g.TextMatrix(r, kQuotaConsumption)) ? "" : "0");
            g.SetTextMatrix(r, kAdjustedResult, "");
          }
          const int chosen = FindLine(g, c);
          const std::string consumption = g.TextMatrix(chosen, kQuotaConsumption);
          if (BeginsBracketed(consumption)) {
            const std::string afterBracket = text::Mid(text::LTrim(consumption), 2, 10);
            const std::string value = DecimalText(FieldNumber(afterBracket));
            g.SetTextMatrix(chosen, kQuantityAdjustment, value);
            g.SetTextMatrix(chosen, kAdjustedResult, value);
          } else {
            g.SetTextMatrix(chosen, kAdjustedResult, consumption);
            g.SetTextMatrix(chosen, kQuantityAdjustment, "");
          }
        }
      }
    }
    if (g.Cell(grid::CellChecked, row, kChoice) == grid::kChecked) main.Subbg5bc();
  } catch (...) {
  }
}

void CompositionDblClick(frmzhuct& main) {
  grid::Grid& g = main.VSFlexGrid5;
  try {
    const int row = g.Row();
    if (row < 1 || row >= g.Rows() || g.Col() == kChoice) return;
    const long c = Code(g, row, kCode);
    // Machine 1000 and the other machines' line 2499 have no composition of their own.
    const bool machine = quota::IsMachine(c) && c != quota::kFirstMachineCode && c != quota::kOtherMachinesCode;
    if (!quota::IsMix(c) && !machine) return;
    main.Program().Module<QuotaPanelState>().CompositionCode = static_cast<int16_t>(c);
    main.Program().Commands.Run("frmphbzc");
    g.SetTextMatrix(row, kResourceName, main.Pub().ResourceTables.ResourceName[c]);
  } catch (...) {
    main.Program().GetHost().MsgBox("在调整混凝土配合比组成时出错,请再试试", ui::kOkOnly, ui::kInformation, "信息提示");
  }
}

}  // namespace hyd::quotapanels
