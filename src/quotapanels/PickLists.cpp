// The mix list VSFlexGrid7 and the resource list VSFlexGrid8 over the composition pane.
#include <string>

#include "mainwindow/HydBudget.h"
#include "mainwindow/ModPubVar.h"
#include "mainwindow/frmzhuct.h"
#include "platform/text/Str.h"
#include "quota/FieldNumbers.h"
#include "quota/ResourceKinds.h"
#include "quotapanels/PanelCells.h"
#include "quotapanels/QuotaPanelHandlers.h"
#include "quotapanels/QuotaPanelState.h"

namespace hyd::quotapanels {

namespace {

struct ResourceFilter {
  long first, last, first2, last2;
  bool named;
};

// Indexed by filter 1..7.
constexpr ResourceFilter kResourceFilters[] = {
    {0, -1, 0, -1, true},
    {1, 9, 0, -1, true},
    {1, 9, 0, -1, false},
    {10, 999, 4000, 5999, true},
    {10, 999, 4000, 5999, false},
    {410, 499, 0, -1, false},
    {1000, 2499, 0, -1, true},
    {1000, 2499, 0, -1, false},
};

struct MixFilter {
  long namedFirst, namedLast, allFirst, allLast;
};

// Indexed by filter 1..10.
constexpr MixFilter kMixFilters[] = {
    {0, -1, 0, -1},       {550, 921, 922, 929}, {550, 606, 922, 929}, {607, 663, 607, 663},
    {664, 705, 664, 705}, {896, 921, 896, 921}, {730, 796, 922, 929}, {797, 853, 797, 853},
    {854, 895, 854, 895}, {706, 729, 706, 729}, {930, 950, 930, 950},
};

void FillResourceLine(grid::Grid& g, int r, const ResourceTables& tables, long c) {
  g.SetTextMatrix(r, kCode, DecimalText(c));
  g.SetTextMatrix(r, kResourceName, text::Trim(tables.ResourceName[c]));
  g.SetTextMatrix(r, kUnit, text::Trim(tables.ResourceUnit[c]));
  g.SetTextMatrix(r, kLimitPrice, NonZeroText(tables.ResourceLimitPrice[c]));
  g.SetTextMatrix(r, kBudgetPrice, NonZeroText(tables.ResourceBudgetPrice[c]));
}

// The list's row back into the tables (name to budget price in columns 1..4, mark in column 5).
void CopyListRow(ResourceTables& tables, const grid::Grid& list, int r, long c, bool overLimit) {
  tables.ResourceCodes[c] = static_cast<int16_t>(c);
  if (overLimit) {
    SetResourceValues(tables, c, list, r, 1);
  } else {
    tables.ResourceName[c] = Trimmed(list, r, 1);
    tables.ResourceUnit[c] = Trimmed(list, r, 2);
    tables.ResourceLimitPrice[c] = Number(list, r, 3);
    tables.ResourceBudgetPrice[c] = Number(list, r, 4);
  }
  tables.ResourceSupplementMark[c] = static_cast<int16_t>(WholeNumber(list.TextMatrix(r, 5)));
  if (tables.ResourceSupplementMark[c] < 0) tables.ResourceInUse[c] = static_cast<int16_t>(c);
}

}  // namespace

void RefillResourceList(frmzhuct& main, int filter) {
  grid::Grid& list = main.VSFlexGrid8;
  const ResourceTables& tables = main.Pub().ResourceTables;
  try {
    if (filter < 1 || filter > 7) return;
    const ResourceFilter& f = kResourceFilters[filter];
    list.SetRows(1);
    list.SetRows(6);
    for (int r = 1; r < list.Rows(); ++r)
      for (int c = 0; c < list.Cols(); ++c) list.SetTextMatrix(r, c, "");
    int n = 1;
    for (long c = 1; c <= 5999; ++c) {
      const bool inRange = (c >= f.first && c <= f.last) || (c >= f.first2 && c <= f.last2);
      if (!inRange) continue;
      const bool named = !text::Trim(tables.ResourceName[c]).empty();
      if (named != f.named) continue;
      if (n >= list.Rows()) list.SetRows(n + 1);
      FillResourceLine(list, n, tables, c);
      list.SetTextMatrix(n, 5, named ? DecimalText(tables.ResourceSupplementMark[c]) : "-1");
      list.SetRows(n + 2);
      ++n;
    }
    list.SetRows(list.Rows() - 1);
  } catch (...) {
    main.Program().GetHost().MsgBox("在显示人工、材料、机械时出错,请再试试", ui::kOkOnly, ui::kInformation, "信息提示");
  }
}

void RefillMixList(frmzhuct& main, int filter) {
  grid::Grid& list = main.VSFlexGrid7;
  const ResourceTables& tables = main.Pub().ResourceTables;
  try {
    if (filter < 1 || filter > 10) return;
    const MixFilter& f = kMixFilters[filter];
    list.SetRows(1);
    list.SetRows(6);
    int n = 1;
    for (long c = quota::kFirstMixCode; c <= quota::kLastMixCode; ++c) {
      const bool named = c >= f.namedFirst && c <= f.namedLast && !text::Trim(tables.ResourceName[c]).empty();
      const bool any = c >= f.allFirst && c <= f.allLast;
      if (!named && !any) continue;
      if (n >= list.Rows()) list.SetRows(n + 1);
      list.SetTextMatrix(n, 1, DecimalText(c));
      list.SetCell(grid::CellChecked, n, 0, grid::kUnchecked);
      list.SetTextMatrix(n, 2, tables.ResourceName[c]);
      list.SetRows(n + 2);
      ++n;
    }
    list.SetRows(list.Rows() - 1);
  } catch (...) {
    const std::string caption = filter >= 1 && filter <= 10 && main.Menuxshnt.Exists(filter)
                                    ? main.Menuxshnt[filter].Caption()
                                    : std::string();
    main.Program().GetHost().MsgBox("在显示[" + caption + "]时出错,请再试试", ui::kOkOnly, ui::kInformation,
                                    "信息提示");
  }
}

void ChooseMix(frmzhuct& main) {
  grid::Grid& list = main.VSFlexGrid7;
  grid::Grid& g = main.VSFlexGrid5;
  const ResourceTables& tables = main.Pub().ResourceTables;
  try {
    int r = list.Row();
    if (r < 1) r = 1;
    if (r >= list.Rows()) return;
    const bool ticked = list.Cell(grid::CellChecked, r, 0) == grid::kChecked;
    if (Blank(list, r, 2) && ticked) list.SetCell(grid::CellChecked, r, 0, grid::kUnchecked);
    if (list.Col() != 0 && list.Col() != 1) return;
    if (list.Cell(grid::CellChecked, r, 0) != grid::kChecked) return;
    for (int other = 1; other < list.Rows(); ++other) {
      if (other != r && list.Cell(grid::CellChecked, other, 0) == grid::kChecked)
        list.SetCell(grid::CellChecked, other, 0, grid::kUnchecked);
    }
    const long m = Code(list, r, 1);
    if (FindLine(g, m) > 0) {
      main.Program().GetHost().MsgBox("定额消耗量表格中已经有本配合比,请另外选择", ui::kOkOnly, ui::kInformation,
                                      "信息提示");
    } else {
      const int b = g.Row();
      if (b >= 1 && b < g.Rows()) {
        const long placeholder = Code(g, b, kCode);
        if (quota::IsMixPlaceholder(placeholder)) g.SetTextMatrix(b, kReplacedCode, DecimalText(placeholder));
        FillResourceLine(g, b, tables, m);
        g.SetCell(grid::CellBackColor, b, 0, b, g.Cols() - 1, kAddedLineColor);
        list.SetVisible(false);
        g.SetFocus();
      }
    }
    main.Subbg5bc();
  } catch (...) {
    main.Program().GetHost().MsgBox("在选定配合比时出错,请再试试", ui::kOkOnly, ui::kInformation, "信息提示");
  }
}

void MixComposition(frmzhuct& main) {
  grid::Grid& list = main.VSFlexGrid7;
  try {
    const int r = list.Row();
    if (r < 1 || r >= list.Rows()) return;
    const long m = Code(list, r, 1);
    if (!quota::IsMix(m)) return;
    main.Program().Module<QuotaPanelState>().CompositionCode = static_cast<int16_t>(m);
    main.Program().Commands.Run("frmphbzc");
    if (Blank(list, r, 2)) list.SetTextMatrix(r, 2, main.Pub().ResourceTables.ResourceName[m]);
  } catch (...) {
    main.Program().GetHost().MsgBox("在调整混凝土配合比组成时出错,请再试试", ui::kOkOnly, ui::kInformation, "信息提示");
  }
}

void NameMix(frmzhuct& main, int row) {
  try {
    grid::Grid& list = main.VSFlexGrid7;
    const long m = Code(list, row, 1);
    if (m <= 0 || m > ResourceTables::kMaxCode) return;
    ResourceTables& tables = main.Pub().ResourceTables;
    tables.ResourceCodes[m] = static_cast<int16_t>(m);
    tables.ResourceName[m] = Trimmed(list, row, 2);
  } catch (...) {
  }
}

void EditResourceList(frmzhuct& main, int row, int col) {
  try {
    grid::Grid& list = main.VSFlexGrid8;
    const long c = Code(list, row, 0);
    if (col == 0 || c < 1 || c > 5999) return;
    CopyListRow(main.Pub().ResourceTables, list, row, c, true);
  } catch (...) {
  }
}

void AddPickedResource(frmzhuct& main) {
  grid::Grid& list = main.VSFlexGrid8;
  grid::Grid& g = main.VSFlexGrid5;
  ResourceTables& tables = main.Pub().ResourceTables;
  try {
    const int r = list.Row();
    if (r < 1 || r >= list.Rows()) return;
    const long c = Code(list, r, 0);
    if (c < 1 || c > 5999) return;
    if (Number(list, r, 5) < 0) CopyListRow(tables, list, r, c, false);
    if (const int existing = FindLine(g, c); existing > 0) {
      FillResourceLine(g, existing, tables, c);
      main.Program().GetHost().MsgBox("本工料机已经存在不能再添加,请添加其他", ui::kOkOnly, ui::kNoIcon, "信息提示");
      return;
    }
    for (int line = 1; line < g.Rows(); ++line) {
      if (Code(g, line, kCode) == 0) {
        FillResourceLine(g, line, tables, c);
        return;
      }
    }
    int b = g.Row();
    if (b < 1 || b > g.Rows() - 1) b = g.Rows() - 1;
    g.AddItem("", b + 1);
    FillResourceLine(g, b + 1, tables, c);
    g.SetCell(grid::CellBackColor, b + 1, 0, b + 1, g.Cols() - 1, kAddedLineColor);
  } catch (...) {
    main.Program().GetHost().MsgBox("在双击增加工料机时出错,请再试试", ui::kOkOnly, ui::kInformation, "信息提示");
  }
}

void MarkPickRow(frmzhuct& main, bool mixList, int row, int col, bool on) {
  grid::Grid& list = mixList ? main.VSFlexGrid7 : main.VSFlexGrid8;
  try {
    if (row < 0 || col < 0 || row >= list.Rows() || col >= list.Cols()) return;
    if (row >= 1 && list.Cols() > 1)
      list.SetCell(grid::CellBackColor, row, 1, row, list.Cols() - 1, on ? kPickRowColor : 0);
    list.SetCell(grid::CellBackColor, row, 0, on ? kMarkColor : 0);
    list.SetCell(grid::CellBackColor, 0, col, on ? kMarkColor : 0);
  } catch (...) {
    if (on) {
      main.Program().GetHost().MsgBox(mixList ? "在移动表格7时出错，请再试试。" : "在移动表格8时出错，请再试试。",
                                      ui::kOkOnly, ui::kInformation, "问题提示");
    }
  }
}

}  // namespace hyd::quotapanels
